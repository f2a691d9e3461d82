#pragma once

#include <string>

// Captures what the process writes to standard output (C stdio, C++ streams and the
// file descriptor itself) from construction until finish(), which restores standard
// output and answers the captured bytes. The destructor restores it too.
class StdoutCapture {
  public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    std::string finish();

  private:
    int savedFd_ = -1;
    int captureFd_ = -1;
    std::string captured_;
};
