#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Opens the file at a path in Windows form with the C library's `mode` ("r", "w", "a",
// with "+" and "t"/"b" as fopen takes them; text and binary mode are the same here).
// Null when it cannot be opened or names a directory.
std::FILE* OpenStdioFile(const std::string& path, const char* mode);

// The framework's text file: lines in, lines out. Lines are written ending in "\n";
// lines read may end in "\n" or "\r\n", and neither ending is part of the line read.
class CStdioFile {
  public:
    CStdioFile() = default;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;
    ~CStdioFile();

    // `mode` as for OpenStdioFile. False when the file cannot be opened.
    bool Open(const std::string& path, const char* mode);
    bool IsOpen() const { return file_ != nullptr; }
    // Reads the next line into `line`; false at the end of the file (a last line
    // without a line break is still read).
    bool ReadString(std::string& line);
    // Writes `text` as it is; false when it could not be written.
    bool WriteString(std::string_view text);
    // Closes the file; false when buffered output could not be written.
    bool Close();

  private:
    std::FILE* file_ = nullptr;
};
