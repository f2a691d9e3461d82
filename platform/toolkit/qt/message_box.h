#pragma once

#include <string>

class QWidget;

// Shows a modal message box over `parent` (may be null) with `text`, the window caption
// `caption`, and the buttons and icon of the platform `type` (MB_OK or MB_YESNO, and an
// MB_ICON... value). Texts are bytes, shown as byte_text.h says. Answers IDOK, IDYES or
// IDNO; a Yes/No box closed without a choice answers IDNO.
int runMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                  unsigned type);
