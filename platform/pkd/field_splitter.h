#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pkd {

// Splits one line of a packaged file into its fields: blanks (space, tab) separate
// fields, a field is a bare word or a value in double quotes (\" and \\ stand for " and
// \), and '#' outside quotes starts a comment that runs to the end of the line. A line of
// only blanks and comments gives no fields. Fields are views of the line, or of the
// splitter for a quoted value with escapes: they hold until the next split and while
// the line does. One splitter serves a whole file without an allocation per line.
class FieldSplitter {
  public:
    // False with `message` set (and the fields in no particular state) when the line
    // breaks these rules or holds a control byte.
    bool split(std::string_view line, std::string& message) {
        fields_.clear();
        if (line.size() <= kShortLine && splitShortPlain(line)) return true;
        return splitAny(line, message);
    }
    const std::vector<std::string_view>& fields() const { return fields_; }

  private:
    // Lines up to this long that hold only words, quoted values without escapes and
    // blanks (most lines of a packaged file) are split a word of bytes at a step.
    static constexpr std::size_t kShortLine = 64;

    // Splits such a line; false, with the fields in no particular state, for any other
    // line, which the full split then reads (and finds its problem, if it has one).
    bool splitShortPlain(std::string_view line);
    // Splits any line, byte by byte.
    bool splitAny(std::string_view line, std::string& message);
    bool readQuoted(std::string_view line, std::size_t& at, std::string& message);
    // Sets `message` to the problem of `line`: `problem`, found at some byte, unless the
    // line holds a control byte. Answers false.
    static bool fail(std::string_view line, const char* problem, std::string& message);

    std::vector<std::string_view> fields_;
    // The values of quoted fields with escapes, each once unescaped.
    std::string unescaped_;
};

}  // namespace pkd
