#pragma once

#include <functional>
#include <string>
#include <string_view>

// What became of reading a file, or of testing that a file or directory can be read.
struct FileAccess {
    enum class Outcome {
        Readable,    // it can be read (ReadWholeFile: the contents are complete)
        Missing,     // nothing is at the path (no file, no link)
        Unreadable,  // something is there that cannot be read as a file
    };
    Outcome outcome = Outcome::Missing;
    // The path as the file system was given it: absolute, in the platform's form.
    std::string resolvedPath;
    // For Missing and Unreadable: the system's error text ("Permission denied", "Is a
    // directory"), or what the path names when it is no regular file ("a FIFO").
    std::string reason;
};

// Reads the regular file at `path` (Windows form) from start to end into `contents`.
// Never waits on a FIFO or a device and never changes what is at the path. `contents`
// is empty unless the outcome is Readable.
FileAccess ReadWholeFile(const std::string& path, std::string& contents);

// The bytes of a file, one piece after another (ReadFileInBlocks).
using FileBlockSink = std::function<void(std::string_view block)>;

// Reads the regular file at `path` as ReadWholeFile does, but hands its contents to
// `block` piece by piece, in order, instead of holding them whole: a reader that keeps
// little of what it read needs no room for the file. A piece is valid only during its
// call. When the outcome is not Readable, the pieces handed (if any) are not the whole
// file.
FileAccess ReadFileInBlocks(const std::string& path, const FileBlockSink& block);

// Tests as ReadWholeFile would read, opening the file and closing it again unread.
FileAccess CheckReadableFile(const std::string& path);

// Tests that `path` (Windows form) names a directory that can be listed. Unreadable
// says "Not a directory" for anything else that is there.
FileAccess CheckDirectory(const std::string& path);
