#include "platform/pkd/line_source.h"

#include <cstring>
#include <limits>

namespace pkd {
namespace {

std::string_view withoutCr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

bool LineSource::refill() {
    // Through the stream, which turns a failed read (of a directory, say) into its bad
    // state instead of an exception.
    in_.read(block_, sizeof block_);
    const std::streamsize got = in_.gcount();
    at_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    return end_ > 0;
}

LineSource::Result LineSource::next(std::string_view& line) {
    line = {};
    if (spent_ || (at_ == end_ && !refill())) return Result::End;
    // Past the largest int the number stays there rather than wrap.
    if (lineNumber_ < std::numeric_limits<int>::max()) ++lineNumber_;
    const char* start = block_ + at_;
    const auto* found = static_cast<const char*>(std::memchr(start, '\n', end_ - at_));
    if (found == nullptr) return nextAcrossBlocks(line);
    const auto length = static_cast<std::size_t>(found - start);
    if (length > kMaxLineLength) {
        spent_ = true;
        return Result::TooLong;
    }
    at_ += length + 1;
    line = withoutCr({start, length});
    return Result::Line;
}

LineSource::Result LineSource::nextAcrossBlocks(std::string_view& line) {
    across_.clear();
    for (;;) {
        const char* start = block_ + at_;
        const auto* found = static_cast<const char*>(std::memchr(start, '\n', end_ - at_));
        const std::size_t length =
            found != nullptr ? static_cast<std::size_t>(found - start) : end_ - at_;
        if (across_.size() + length > kMaxLineLength) {
            spent_ = true;
            return Result::TooLong;
        }
        across_.append(start, length);
        at_ += length;
        if (found != nullptr) {
            ++at_;  // the line break
            break;
        }
        if (!refill()) break;
    }
    line = withoutCr(across_);
    return Result::Line;
}

}  // namespace pkd
