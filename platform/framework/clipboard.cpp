/*
 * Passes clipboard text to and from the installed toolkit, which is looked up anew on each call
 * and may be absent.
 */
#include "platform/framework/clipboard.h"

#include "platform/toolkit/toolkit.h"

bool SetClipboardText(std::string_view text) {
    Toolkit* toolkit = GetToolkit();
    if (toolkit == nullptr) return false;
    toolkit->WriteClipboardText(std::string(text));
    return true;
}

bool GetClipboardText(std::string& text) {
    Toolkit* toolkit = GetToolkit();
    return toolkit != nullptr && toolkit->ReadClipboardText(text);
}
