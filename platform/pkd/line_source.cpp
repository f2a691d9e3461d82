#include "platform/pkd/line_source.h"

#include <cstring>

namespace pkd {

bool LineSource::refill() {
    // Through the stream, which turns a failed read (of a directory, say) into its bad
    // state instead of an exception.
    in_.read(block_, sizeof block_);
    const std::streamsize got = in_.gcount();
    at_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    return end_ > 0;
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
