#pragma once

#include <string>

// What went wrong while loading packaged files. Only the first problem of a load is kept.
enum class pkdErrorKind {
    None,       // the load succeeded
    Io,         // a file could not be opened or read (line 0)
    Header,     // the first record is not the file's FORMAT record
    Syntax,     // a line cannot be split into fields (quotes, escapes, control bytes, length)
    Record,     // the first field names no record of this file
    Fields,     // a record has the wrong number of fields, or an empty name
    Order,      // a record stands where it has no object to belong to
    Reference,  // a record names a part, instance or pin that was never defined
    Duplicate,  // a record defines a name that its scope already holds
};

// A load problem: the file as it was named to the load, its 1-based line (0 when the
// problem is not about one line) and a message for a person.
struct pkdError {
    pkdErrorKind kind = pkdErrorKind::None;
    std::string file;
    int line = 0;
    std::string message;
};
