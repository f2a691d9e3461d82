#pragma once

#include <string>
#include <string_view>

// The system clipboard's text, through the installed toolkit (the headless toolkit keeps
// it in memory). Text is bytes, as in the files and the cells.

// Puts `text` on the clipboard in place of what it held. False without a toolkit.
bool SetClipboardText(std::string_view text);

// The clipboard's text in `text`. False, leaving `text` alone, without a toolkit or when
// the clipboard holds no text.
bool GetClipboardText(std::string& text);
