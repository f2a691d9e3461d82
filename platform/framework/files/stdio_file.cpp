#include "platform/framework/files/stdio_file.h"

#include <sys/stat.h>

#include <string>

#include "platform/framework/files/windows_path.h"

std::FILE* OpenStdioFile(const std::string& path, const char* mode) {
    // The C library knows no "t"; text and binary mode are alike on this platform.
    std::string cMode;
    for (const char* c = mode; *c != '\0'; ++c) {
        if (*c != 't') cMode += *c;
    }
    std::FILE* file = std::fopen(ResolveWindowsPath(path).c_str(), cMode.c_str());
    if (file == nullptr) return nullptr;
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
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
    file_ = nullptr;
    return closed;
}
