#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The differences between two texts, line by line, as a unified diff.
struct TextDiff {
    // "--- oldLabel" and "+++ newLabel" lines, then "@@ -a,b +c,d @@" hunks with three
    // lines of context; empty when the texts are equal.
    std::string unified;
    std::size_t linesAdded = 0;
    std::size_t linesRemoved = 0;

    bool same() const { return linesAdded == 0 && linesRemoved == 0; }
};

// Compares `oldText` with `newText` line by line. A line ends after its line feed; a
// last line without one is marked "\ No newline at end of file", as patch tools expect.
//
// Common leading and trailing lines are set aside first. The rest is compared by the
// shortest edit script (fewest lines removed and added) when that has at most a
// thousand lines, which costs about one pass for few changes among a million lines.
// Otherwise the rest is split on the lines that occur once in each side, taken in the
// order of both, and each stretch between them is compared again the same way; a long
// stretch without such a line is reported as removed and added whole. Time and memory
// stay close to linear in the texts' length.
TextDiff diffTexts(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                   std::string_view newLabel);
