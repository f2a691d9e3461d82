#pragma once

#include <string_view>

#include "platform/framework/afx_types.h"

class CWnd;

// A modal message box owned by the active dialog, captioned with the application's name.
// `type` holds the MB_ buttons and icon. Answers IDOK, IDYES or IDNO; without a toolkit,
// the first button's answer.
int AfxMessageBox(std::string_view text, unsigned type = MB_OK);

// The message box behind CWnd::MessageBox and AfxMessageBox: a null caption means the
// application's name (or kDefaultMessageCaption without an application).
int ShowMessageBox(CWnd* owner, std::string_view text, const char* caption, unsigned type);
