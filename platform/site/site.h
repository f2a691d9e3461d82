#pragma once

#include <cstddef>
#include <string>

// The host's common library: start-up and the search along the installation's search
// path. The search path is the list of directories in the environment variable
// DRAFTON_SEARCH_PATH (separated by ":"), followed by the installation's data directory.

// Opaque handle of an initialised search; zero means unset.
using srchHandle = void*;

// Result codes of the search calls. Zero is success.
inline constexpr int SRCH_OK = 0;
inline constexpr int SRCH_NO_DIRECTORY = 1;      // no directory of the search path exists
inline constexpr int SRCH_NOT_FOUND = 2;         // no directory of the path holds the name
inline constexpr int SRCH_BUFFER_TOO_SMALL = 3;  // the found path does not fit the buffer
inline constexpr int SRCH_BAD_ARGUMENT = 4;      // null or unset handle, name or buffer

// Prepares the common library for a process. Answers 0; the arguments are not kept.
int siteInit(int* argc, char** argv);

// Reads the search path now and keeps it in a new handle stored at `*handle`. Answers
// SRCH_OK, or SRCH_NO_DIRECTORY (leaving `*handle` unchanged) when none of its
// directories exists, or SRCH_BAD_ARGUMENT for a null `handle`.
int srchInitialize(srchHandle* handle);

// Looks for the relative `name` in each directory of the handle's search path, in order.
// On SRCH_OK `buffer` holds the full path of the first file found, zero-terminated. A
// found path that needs more than `size` bytes answers SRCH_BUFFER_TOO_SMALL; a name
// found nowhere answers SRCH_NOT_FOUND. The buffer is only written on success.
int srchFind(srchHandle handle, const char* name, char* buffer, std::size_t size);

// Releases a handle made by srchInitialize; a null handle is ignored.
void srchTerminate(srchHandle handle);

// A fixed text describing `code`; never null.
const char* srchErrorMessage(int code);

// The installation's data directory: the directory of the binary holding this library
// followed by the relative path fixed at build time. Empty when that binary cannot be
// found.
std::string siteDataDirectory();
