/*
 * Runs a modal message box described by the platform's type bits and answers with a command id.
 * Icon and buttons come from separate bit fields, so they combine freely. Only MB_YESNO gives two
 * buttons; any other button code gets a lone OK.
 */
#include "platform/toolkit/qt/message_box.h"

#include <QMessageBox>

#include "platform/framework/afx_types.h"
#include "platform/toolkit/qt/byte_text.h"

namespace {

// The platform's icon codes in the MB_ICON_MASK nibble.
constexpr unsigned iconHand = 0x10;
constexpr unsigned iconQuestion = 0x20;
constexpr unsigned iconAsterisk = 0x40;

QMessageBox::Icon iconFor(unsigned type) {
    switch (type & MB_ICON_MASK) {
        case iconHand:
            return QMessageBox::Critical;
        case iconQuestion:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case iconAsterisk:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

int runMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                  unsigned type) {
    QMessageBox box(parent);
    box.setWindowTitle(bytesToDisplayText(caption));
    box.setText(bytesToDisplayText(text));
    // Keeps Qt from detecting markup, so a message holding tags is shown literally.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(iconFor(type));
    const bool yesNo = (type & MB_BUTTON_MASK) == MB_YESNO;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Esc or closing the box thus counts as No and returns IDNO.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // With a single button there is no choice to report, so the answer is not looked at.
    if (!yesNo) return IDOK;
    return answer == QMessageBox::Yes ? IDYES : IDNO;
}
