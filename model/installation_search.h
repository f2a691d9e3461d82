#pragma once

#include <string>

// Whether the file at `path` (Windows form) can be opened for reading. An empty path is
// false without touching the file system; a directory is not a file.
bool fileExists(const std::string& path);

// Looks up the relative `name` along the installation's search path. Answers 0 and sets
// `result` to the full path when it is found; 1 when it is not (or the search failed);
// -1 when the search facility could not be initialised, in which case the next call
// tries to initialise it again. Each failure leaves its "SPI_ERROR: ..." text in
// lastSearchErrorText(). The search handle, once made, is kept for the life of the
// process.
int findInstallationFile(const char* name, std::string& result);

// The text of the last failure of findInstallationFile; "" before any failure.
const std::string& lastSearchErrorText();

// Releases the search handle, so that the next findInstallationFile initialises the
// search anew with the current search path. For tests.
void resetInstallationSearch();
