// The Property Flow Setup dialog on the Qt toolkit, offscreen, through the loaded module
// as the host runs it: the time to open on 1,000,000 entries until the dialog is shown,
// and Apply (every row shown) as a ratio to the same Apply on the headless toolkit,
// measured in the same run.
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench/bench_tables.h"
#include "bench/ratio_report.h"
#include "bench/staged_module.h"
#include "host/properties_host.h"
#include "platform/framework/win_app.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "platform/toolkit/qt/qt_toolkit.h"
#include "resources/resource_ids.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each side's fastest of as many Applies, so that neither has more chances at a quiet
// moment of the machine.
constexpr int kAppliesPerDialog = 5;

QAbstractButton* buttonNamed(QWidget& dialog, const QString& text) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == text) return button;
    }
    return nullptr;
}

// Calls `act` with the dialog as soon as Qt shows it, from the event loop.
void whenShown(const std::function<void(QWidget&)>& act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
    });
    poll->start(0);
}

// Opens the dialog on `project` in Qt, runs `act` in it and cancels it; answers the
// seconds until it was shown.
double runQtDialog(const GeneratedProject& project, const std::function<void(QWidget&)>& act) {
    QtToolkit toolkit;
    SetToolkit(&toolkit);
    Clock::time_point shown;
    whenShown([&](QWidget& dialog) {
        shown = Clock::now();
        act(dialog);
        if (QAbstractButton* cancel = buttonNamed(dialog, "Cancel")) cancel->click();
    });
    const Clock::time_point start = Clock::now();
    const PropertiesOutcome outcome = callOnProperties(stagedModule(), project.workDirectory());
    SetToolkit(nullptr);
    if (!outcome.called) {
        std::printf("the dialog did not open: %s\n", outcome.error.c_str());
        std::exit(1);
    }
    return std::chrono::duration<double>(shown - start).count();
}

// Apply, then whatever Qt does before it waits again (the view's repaint among it).
double timeQtApply(QWidget& dialog) {
    QAbstractButton* apply = buttonNamed(dialog, "Apply");
    if (apply == nullptr) return 0;
    return secondsOf([&] {
        apply->click();
        QApplication::processEvents();
    });
}

double headlessApply(const GeneratedProject& project) {
    HeadlessToolkit toolkit;
    double best = 1e300;
    toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, [&](ScriptedDialog& dialog) {
        for (int round = 0; round < kAppliesPerDialog; ++round) {
            best = std::min(best, secondsOf([&] { dialog.press(IDC_APPLY); }));
        }
        dialog.press(IDC_SETUP_CANCEL);
    });
    callOnProperties(stagedModule(), project.workDirectory());
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    CWinApp host("Qt dialog goals");

    {
        GeneratedProject large(1'000'000);
        double best = 1e300;
        for (int round = 0; round < 3; ++round) {
            best = std::min(best, runQtDialog(large, [](QWidget&) {}));
        }
        printSeconds("open on 1,000,000 entries in the Qt dialog (offscreen, until shown)", best,
                     "<= 500 ms");
    }

    GeneratedProject project(100'000);
    RatioTimes apply{1e300, 1e300};
    for (int round = 0; round < 3; ++round) {
        runQtDialog(project, [&](QWidget& dialog) {
            for (int i = 0; i < kAppliesPerDialog; ++i) {
                apply.work = std::min(apply.work, timeQtApply(dialog));
            }
        });
        apply.baseline = std::min(apply.baseline, headlessApply(project));
    }
    printRatio("Apply (every row shown), 100,000 entries, Qt", "the same Apply headless", apply,
               "<= 1.2");
    return 0;
}
