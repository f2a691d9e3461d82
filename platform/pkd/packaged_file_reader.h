#pragma once

#include <istream>
#include <string>

#include "platform/pkd/packaged_design.h"
#include "platform/pkd/pkd_error.h"

namespace pkd {

// The three packaged files. The part file refers to the chip file's parts and the net
// file to the part file's instances, so they are read in this order.
enum class PackagedFile { Chip, Part, Net };

// Streams the records of one packaged file (see docs/packaged-design.md) from `in` into
// `design`. Returns false at the first problem, with `error` naming `fileName`, the line
// and what is wrong; the records before it stay in `design`. Never throws on any bytes.
bool readPackagedFile(PackagedFile which, std::istream& in, const std::string& fileName,
                      PackagedDesign& design, pkdError& error);

}  // namespace pkd
