/*
 * Runs the framework's modal dialogs, message boxes, menus and help pages as Qt widgets. The
 * windows of running dialogs form a stack, innermost last: RunModalLoop pushes and pops it around
 * exec, and EndModalLoop finds the dialog's window there and finishes it. Widget lookups, the
 * choice of a parent for a new modal window and the sync after a posted task read the same stack.
 */
#include "platform/toolkit/qt/qt_toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QMetaObject>

#include "platform/framework/dialog.h"
#include "platform/framework/file_dialog.h"
#include "platform/framework/menu.h"
#include "platform/toolkit/qt/byte_text.h"
#include "platform/toolkit/qt/dialog_units.h"
#include "platform/toolkit/qt/dialog_window.h"
#include "platform/toolkit/qt/explorer_file_dialog.h"
#include "platform/toolkit/qt/focus_return.h"
#include "platform/toolkit/qt/help_window.h"
#include "platform/toolkit/qt/message_box.h"
#include "platform/toolkit/qt/popup_menu.h"
#include "platform/toolkit/qt/text_window.h"

namespace {

// The templates' font: "MS Sans Serif" 8 points, or the desktop font at that size.
constexpr const char* kTemplateFontName = "MS Sans Serif";
constexpr int kTemplateFontSize = 8;

}  // namespace

QtToolkit::QtToolkit() {
    SetDialogBaseUnits(dialogBaseUnitsOf(dialogFont(kTemplateFontName, kTemplateFontSize)));
}

QtToolkit::~QtToolkit() {
    // The QPointer is null if the help window has already been deleted. One that has a Qt parent
    // is left for that parent to delete.
    if (help_ && help_->parent() == nullptr) delete help_;
}

DialogWindow* QtToolkit::windowOf(const CDialog& dialog) const {
    for (auto it = running_.rbegin(); it != running_.rend(); ++it) {
        if (&(*it)->dialog() == &dialog) return *it;
    }
    return nullptr;
}

DialogWindow* QtToolkit::innermostWindow() const {
    return running_.empty() ? nullptr : running_.back();
}

QWidget* QtToolkit::widgetOf(const CWnd& window) const {
    for (auto it = running_.rbegin(); it != running_.rend(); ++it) {
        if (QWidget* widget = (*it)->widgetOf(window)) return widget;
    }
    return nullptr;
}

// Tries the top-level window that shows the owner, then the innermost running dialog, then Qt's
// active modal widget, which may be null. An owner that no running dialog shows is treated like a
// null owner.
QWidget* QtToolkit::parentFor(const CWnd* owner) const {
    if (owner != nullptr) {
        if (QWidget* widget = widgetOf(*owner)) return widget->window();
    }
    if (DialogWindow* innermost = innermostWindow()) return innermost;
    return QApplication::activeModalWidget();
}

void QtToolkit::RunModalLoop(CDialog& dialog) {
    // A dialog ended within OnInitDialog never shows.
    if (dialog.IsEnded()) return;
    const FocusReturn focusReturn;
    DialogWindow window(dialog, parentFor(dialog.GetParent()), remembersLayout_);
    // The stack holds a pointer to a local, so it must be popped before this function returns.
    // Nested loops end innermost first, so the last entry after exec is again this window.
    running_.push_back(&window);
    window.exec();
    running_.pop_back();
    // The window and the peers of the dialog's children go here, before the framework
    // destroys the windows.
}

void QtToolkit::EndModalLoop(CDialog& dialog) {
    // A dialog whose window is not on the stack needs no action: RunModalLoop checks IsEnded
    // before it opens one.
    if (DialogWindow* window = windowOf(dialog)) window->finish(dialog.GetModalResult());
}

int QtToolkit::MessageBox(CWnd* owner, const std::string& text, const std::string& caption,
                          unsigned type) {
    const FocusReturn focusReturn;
    return runMessageBox(parentFor(owner), text, caption, type);
}

int QtToolkit::RunFileDialog(CFileDialog& dialog) {
    if (dialog.IsExplorerStyle()) {
        const FocusReturn focusReturn;
        return runExplorerFileDialog(dialog, parentFor(dialog.GetParent()));
    }
    // The older style is a framework dialog with child windows, run like any other.
    RunModalLoop(dialog);
    // Any result other than IDOK is reported as IDCANCEL.
    return dialog.GetModalResult() == IDOK ? IDOK : IDCANCEL;
}

unsigned QtToolkit::TrackPopupMenu(const CMenu& menu, CPoint screenPoint, CWnd* owner) {
    const FocusReturn focusReturn;
    return runPopupMenu(menu, QPoint(screenPoint.x, screenPoint.y), parentFor(owner));
}

void QtToolkit::Post(std::function<void()> task) {
    // The queued connection matters: on the same thread a default invokeMethod would call the task
    // at once, inside the notification that posted it.
    QMetaObject::invokeMethod(
        qApp,
        [this, task = std::move(task)] {
            // The innermost window is looked up only after the task, which may itself have opened
            // or ended a dialog.
            task();
            // A posted command may have changed any window of the dialog it went to.
            if (DialogWindow* window = innermostWindow()) window->syncAfterUserAction();
        },
        Qt::QueuedConnection);
}

CPoint QtToolkit::ClientToScreen(const CWnd& window, CPoint clientPoint) {
    if (const QWidget* widget = widgetOf(window)) {
        const QPoint global = widget->mapToGlobal(QPoint(clientPoint.x, clientPoint.y));
        return CPoint{global.x(), global.y()};
    }
    // A window that no running dialog shows has no widget, so the framework's own geometry
    // answers.
    return window.FrameworkClientToScreen(clientPoint);
}

void QtToolkit::WriteClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(bytesToDisplayText(text));
}

bool QtToolkit::ReadClipboardText(std::string& text) {
    const QString shown = QGuiApplication::clipboard()->text();
    if (shown.isEmpty()) return false;
    text = displayTextToBytes(shown);
    return true;
}

void QtToolkit::ShowTextWindow(CWnd* owner, const std::string& caption,
                               const std::vector<TextWindowLine>& lines) {
    runTextWindow(caption, lines, parentFor(owner));
}

void QtToolkit::showHelpPage(const std::string& title, const std::string& html) {
    // Created on first use, and again if the earlier window was deleted and the QPointer became
    // null.
    if (!help_) help_ = new HelpWindow(parentFor(nullptr));
    help_->showPage(bytesToDisplayText(title), bytesToDisplayText(html));
}

HelpWindow* QtToolkit::helpWindow() const { return help_.data(); }
