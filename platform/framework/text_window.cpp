/*
 * Passes the lines to the installed toolkit for display, filling in the active dialog as owner
 * when the caller names none.
 */
#include "platform/framework/text_window.h"

#include "platform/framework/dialog.h"
#include "platform/toolkit/toolkit.h"

bool ShowTextWindow(CWnd* owner, std::string_view caption,
                    const std::vector<TextWindowLine>& lines) {
    Toolkit* toolkit = GetToolkit();
    if (toolkit == nullptr) return false;
    if (owner == nullptr) owner = AfxGetActiveDialog();
    toolkit->ShowTextWindow(owner, std::string(caption), lines);
    return true;
}
