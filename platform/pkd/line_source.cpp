#include "platform/pkd/line_source.h"

#include <limits>

namespace pkd {

LineSource::Result LineSource::next(std::string& line) {
    line.clear();
    std::streambuf* buffer = in_.rdbuf();
    if (buffer == nullptr || !in_.good()) return Result::End;
    using Traits = std::streambuf::traits_type;
    int c = buffer->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
        in_.setstate(std::ios::eofbit);
        return Result::End;
    }
    // Past the largest int the number stays there rather than wrap.
    if (lineNumber_ < std::numeric_limits<int>::max()) ++lineNumber_;
    while (!Traits::eq_int_type(c, Traits::eof()) && Traits::to_char_type(c) != '\n') {
        if (line.size() == kMaxLineLength) {
            in_.setstate(std::ios::failbit);
            return Result::TooLong;
        }
        line += Traits::to_char_type(c);
        c = buffer->sbumpc();
    }
    if (Traits::eq_int_type(c, Traits::eof())) in_.setstate(std::ios::eofbit);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Result::Line;
}

}  // namespace pkd
