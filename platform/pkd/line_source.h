#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace pkd {

// Hands out the lines of a stream one at a time, so that a file of any size is read
// with one line in memory. A line ends at LF; one CR before it is dropped. The stream
// must outlive the source.
class LineSource {
  public:
    // Lines longer than this are refused rather than held: no packager writes them, and
    // a damaged file must not make the reader grow without bound.
    static constexpr std::size_t kMaxLineLength = 64 * 1024;

    enum class Result { Line, End, TooLong };

    explicit LineSource(std::istream& in) : in_(in) {}

    // Reads the next line into `line`. After TooLong the source is spent.
    Result next(std::string& line);
    // The 1-based number of the line last handed out (or refused).
    int lineNumber() const { return lineNumber_; }

  private:
    std::istream& in_;
    int lineNumber_ = 0;
};

}  // namespace pkd
