/*
 * Opens C streams on paths in Windows form and moves text through them. The mode string is
 * stripped and turned into open flags, and the descriptor is then wrapped in a stream. CStdioFile
 * owns at most one stream; a null pointer means closed.
 */
#include "platform/framework/files/stdio_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/framework/files/regular_file.h"
#include "platform/framework/files/windows_path.h"

std::FILE* OpenStdioFile(const std::string& path, const char* mode) {
    // The C library knows no "t"; text and binary mode are alike on this platform.
    std::string cMode;
    for (const char* c = mode; *c != '\0'; ++c) {
        if (*c != 't') cMode += *c;
    }
    bool plus = cMode.find('+') != std::string::npos;
    int flags = 0;
    switch (cMode.empty() ? 'r' : cMode.front()) {
        case 'r':
            flags = plus ? O_RDWR : O_RDONLY;
            break;
        case 'w':
            flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
            break;
        case 'a':
            flags = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
            break;
        default:
            return nullptr;
    }
    int fd = OpenRegularFile(ResolveWindowsPath(path).c_str(), flags);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, cMode.c_str());
    // fdopen takes over the descriptor only when it succeeds, so after a failure it must be closed
    // here.
    if (file == nullptr) ::close(fd);
    return file;
}

CStdioFile::~CStdioFile() { Close(); }

bool CStdioFile::Open(const std::string& path, const char* mode) {
    Close();
    file_ = OpenStdioFile(path, mode);
    return file_ != nullptr;
}

bool CStdioFile::ReadString(std::string& line) {
    line.clear();
    if (file_ == nullptr) return false;
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file_)) != EOF) {
        any = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    // A "\r" goes only when a "\n" ended the line: "ab\r\n" gives "ab", but a last line "ab\r" at
    // the end of the file keeps it.
    if (!line.empty() && line.back() == '\r' && c == '\n') line.pop_back();
    return any;
}

bool CStdioFile::WriteString(std::string_view text) {
    if (file_ == nullptr) return false;
    return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
}

bool CStdioFile::Close() {
    if (file_ == nullptr) return true;
    bool closed = std::fclose(file_) == 0;
    // fclose ends the stream even when it fails; clearing the pointer keeps the destructor from
    // closing it again.
    file_ = nullptr;
    return closed;
}
