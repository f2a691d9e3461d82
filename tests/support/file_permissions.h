#pragma once

#include <functional>

// Runs `body` so that file permissions apply to it as to an ordinary user, whoever runs
// the tests. For an ordinary user `body` runs here. The superuser reads and writes every
// file whatever its mode, so for it `body` runs in a child process that has given up the
// file-access override (its user stays the same, and still owns what it made); the test
// fails when a check inside `body` failed there, and the child's output shows which.
void runWithFilePermissions(const std::function<void()>& body);
