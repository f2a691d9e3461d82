#pragma once

#include <string>
#include <string_view>
#include <vector>

class CWnd;

// How a line of a read-only text window is marked: a toolkit colours added and removed
// lines (of a difference) apart from the others.
enum class TextLineKind { Plain, Added, Removed };

struct TextWindowLine {
    std::string text;
    TextLineKind kind = TextLineKind::Plain;
    friend bool operator==(const TextWindowLine&, const TextWindowLine&) = default;
};

// Shows `lines` in a modal, read-only text window owned by `owner` (null: the active
// dialog) under `caption`, and returns when the user has closed it (Esc or the close
// box). Answers false, showing nothing, without a toolkit.
bool ShowTextWindow(CWnd* owner, std::string_view caption,
                    const std::vector<TextWindowLine>& lines);
