#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Sends the process's standard output to a temporary file while it lives; text() gives
// what was written so far.
class StdoutCapture {
  public:
    StdoutCapture() {
        std::fflush(stdout);
        file_ = std::tmpfile();
        saved_ = ::dup(STDOUT_FILENO);
        ::dup2(::fileno(file_), STDOUT_FILENO);
    }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    ~StdoutCapture() {
        restore();
        std::fclose(file_);
    }

    std::string text() {
        restore();
        std::string captured;
        std::rewind(file_);
        int c = 0;
        while ((c = std::fgetc(file_)) != EOF) captured += static_cast<char>(c);
        return captured;
    }

  private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    std::FILE* file_ = nullptr;
    int saved_ = -1;
};
