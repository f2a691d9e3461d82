#pragma once

#include <cstddef>
#include <string>

// The framework's file class, on a path in Windows form. Opening answers by result and
// never throws; a closed CFile ignores reads and writes.
class CFile {
  public:
    // Open flags, with the framework's values. Sharing flags are accepted and have no
    // effect: this platform has no sharing restrictions.
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    // Closes the file if it is open.
    ~CFile();

    // Opens the regular file at `path`. Writing needs modeCreate to make a missing file;
    // modeCreate empties an existing one unless modeNoTruncate is given. A directory
    // never opens. False when the file cannot be opened; a file already open is closed
    // first.
    bool Open(const std::string& path, unsigned flags);
    bool IsOpen() const { return fd_ >= 0; }
    // Reads up to `size` bytes; answers how many were read (0 at the end or on error).
    std::size_t Read(void* buffer, std::size_t size);
    // Reads from the current position to the end into `contents`; false on a read error.
    bool ReadAll(std::string& contents);
    // Writes all `size` bytes; false when any of them could not be written.
    bool Write(const void* buffer, std::size_t size);
    void Close();

  private:
    int fd_ = -1;
};
