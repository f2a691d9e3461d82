#pragma once

#include <cstddef>
#include <istream>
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
    // After TooLong the source is spent.
    Result next(std::string_view& line);
    // The 1-based number of the line last handed out (or refused).
    int lineNumber() const { return lineNumber_; }

  private:
    // Reads the next block; false at the end of the stream or when it cannot be read
    // (the stream is then bad).
    bool refill();
    // Gathers the line that starts at at_ and runs past the end of the block.
    Result nextAcrossBlocks(std::string_view& line);

    std::istream& in_;
    int lineNumber_ = 0;
    bool spent_ = false;
    char block_[64 * 1024];
    std::size_t at_ = 0;   // the next unread byte of block_
    std::size_t end_ = 0;  // one past the last byte read into block_
    std::string across_;   // a line that ran over the end of a block
};

}  // namespace pkd
