#pragma once

#include <string>

#include "platform/framework/files/file_access.h"

// The three files of a packaged design, in the order its import reads them.
inline constexpr const char* kPackagedFiles[] = {"pstchip.dat", "pstxprt.dat", "pstxnet.dat"};

// Tests a packaged-design directory as its import reads it: the directory, then its
// three files in the order they are read. Answers the first that cannot be read (its
// resolved path and the system's reason), or Readable when all of them can.
FileAccess checkPackagedSource(const std::string& directory);
