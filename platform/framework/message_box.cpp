/*
 * Settles the owner and caption of a message box and hands it to the installed toolkit, which
 * shows it and supplies the answer.
 */
#include "platform/framework/message_box.h"

#include <string>

#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"
#include "platform/toolkit/toolkit.h"

int AfxMessageBox(std::string_view text, unsigned type) {
    return ShowMessageBox(AfxGetActiveDialog(), text, nullptr, type);
}

int ShowMessageBox(CWnd* owner, std::string_view text, const char* caption, unsigned type) {
    std::string shownCaption;
    if (caption != nullptr) {
        shownCaption = caption;
    } else if (const CWinApp* app = AfxGetApp()) {
        shownCaption = app->m_pszAppName;
    } else {
        shownCaption = kDefaultMessageCaption;
    }
    Toolkit* toolkit = GetToolkit();
    // With no toolkit there is nobody to press a button, so a yes/no box answers IDYES and other
    // button sets IDOK; the mask keeps icon bits out of the comparison.
    if (toolkit == nullptr) return (type & MB_BUTTON_MASK) == MB_YESNO ? IDYES : IDOK;
    return toolkit->MessageBox(owner, std::string(text), shownCaption, type);
}
