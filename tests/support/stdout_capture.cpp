/*
 * Points the standard output descriptor at an unlinked temporary file, then restores the saved
 * duplicate and reads the file back from its start. Once savedFd_ is -1, finish() only returns the
 * text already gathered, so the destructor may follow an explicit call.
 */
#include "tests/support/stdout_capture.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <iostream>

StdoutCapture::StdoutCapture() {
    std::cout.flush();
    fflush(stdout);
    char name[] = "/tmp/propflow-stdout-XXXXXX";
    captureFd_ = mkstemp(name);
    if (captureFd_ < 0) return;
    unlink(name);
    savedFd_ = dup(STDOUT_FILENO);
    dup2(captureFd_, STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture() { finish(); }

std::string StdoutCapture::finish() {
    if (savedFd_ < 0) return captured_;
    // Text still buffered must reach the file before the descriptor is switched back.
    std::cout.flush();
    fflush(stdout);
    dup2(savedFd_, STDOUT_FILENO);
    close(savedFd_);
    savedFd_ = -1;

    lseek(captureFd_, 0, SEEK_SET);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(captureFd_, buffer, sizeof buffer)) > 0) {
        captured_.append(buffer, static_cast<std::size_t>(n));
    }
    close(captureFd_);
    captureFd_ = -1;
    return captured_;
}
