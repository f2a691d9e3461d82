#pragma once

#include <QString>

#include <string>
#include <string_view>

// Cells and fields hold bytes. On screen they read as UTF-8 where the bytes are valid
// UTF-8 and as Latin-1 otherwise, so that any byte sequence shows as something.

// The text shown for `bytes`.
QString bytesToDisplayText(std::string_view bytes);

// The bytes for text the user typed: always UTF-8.
std::string displayTextToBytes(const QString& text);

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, at most
// U+10FFFF).
bool isValidUtf8(std::string_view bytes);
