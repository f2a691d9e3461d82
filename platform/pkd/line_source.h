#pragma once

#include <cstddef>
#include <cstring>
#include <istream>
#include <limits>
#include <string>
#include <string_view>

namespace pkd {

// Hands out the lines of a stream one at a time, so that a file of any size is read
// with one line and one block of 64 KiB in memory: the stream is read a block at a
// time, not a character at a time. A line ends at LF; one CR before it is dropped. The
// stream must outlive the source, which may have read beyond the last line handed out.
class LineSource {
  public:
    // Lines longer than this are refused rather than held: no packager writes them, and
    // a damaged file must not make the reader grow without bound.
    static constexpr std::size_t kMaxLineLength = 64 * 1024;

    enum class Result { Line, End, TooLong };

    explicit LineSource(std::istream& in) : in_(in) {}

    // Reads the next line into `line`, a view of the source's block (or, for a line that
    // runs over the end of a block, of its own copy) that holds until the next call.
    // After TooLong the source is spent. Inline: it is called for every line.
    Result next(std::string_view& line) {
        line = {};
        if (spent_ || (at_ == end_ && !refill())) return Result::End;
        // Past the largest int the number stays there rather than wrap.
        if (lineNumber_ < std::numeric_limits<int>::max()) ++lineNumber_;
        const char* start = block_ + at_;
        const auto* found = static_cast<const char*>(std::memchr(start, '\n', end_ - at_));
        if (found == nullptr) return nextAcrossBlocks(line);
        // Shorter than the block, so never too long.
        const auto length = static_cast<std::size_t>(found - start);
        at_ += length + 1;
        line = withoutCr({start, length});
        return Result::Line;
    }
    // The 1-based number of the line last handed out (or refused).
    int lineNumber() const { return lineNumber_; }

  private:
    // `line` without the one CR that may end it.
    static std::string_view withoutCr(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }
    // Reads the next block; false at the end of the stream or when it cannot be read
    // (the stream is then bad).
    bool refill();
    // Gathers the line that starts at at_ and runs past the end of the block.
    Result nextAcrossBlocks(std::string_view& line);

    std::istream& in_;
    int lineNumber_ = 0;
    bool spent_ = false;
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    static_assert(kBlockBytes <= kMaxLineLength,
                  "a line found inside one block is short enough to be held");
    char block_[kBlockBytes];
    std::size_t at_ = 0;   // the next unread byte of block_
    std::size_t end_ = 0;  // one past the last byte read into block_
    std::string across_;   // a line that ran over the end of a block
};

}  // namespace pkd
