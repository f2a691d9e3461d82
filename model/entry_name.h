#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

// The name of a table entry: a string of bytes in 16 bytes, half a std::string, because
// a table may hold a million of them. Names of up to 15 bytes (nearly every property
// name) stand in the object itself; longer ones in memory of their own, released with
// the name. The bytes are always followed by a terminating zero.
class EntryName {
  public:
    EntryName() noexcept { setInlineSize(0); }
    EntryName(std::string_view text) { assignFresh(text); }  // converts as a string does
    EntryName(const EntryName& other) { assignFresh(other.view()); }
    EntryName(EntryName&& other) noexcept;
    EntryName& operator=(const EntryName& other);
    EntryName& operator=(EntryName&& other) noexcept;
    EntryName& operator=(std::string_view text);
    ~EntryName() { release(); }
    void clear() noexcept {
        release();
        setInlineSize(0);
    }

    std::size_t size() const noexcept { return isLong() ? longSize() : kInlineCapacity - tag(); }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return isLong() ? longData() : bytes_; }
    // The bytes with their terminating zero, for the matchers that take C strings.
    const char* c_str() const noexcept { return data(); }
    std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }  // as a string does
    std::string str() const { return std::string(view()); }
    // The most bytes copyTo() writes: 16 for a name held in the object, else its size.
    std::size_t copySize() const noexcept { return isLong() ? longSize() : sizeof bytes_; }
    // Puts the bytes at `out`, which has room for copySize() bytes, and answers their end
    // there. A name held in the object goes in one copy of all its 16 bytes, whatever
    // its size: the writers put a table's names out so, one after the other.
    char* copyTo(char* out) const noexcept {
        if (isLong()) {
            std::memcpy(out, longData(), longSize());
            return out + longSize();
        }
        std::memcpy(out, bytes_, sizeof bytes_);
        return out + (kInlineCapacity - tag());
    }

    friend bool operator==(const EntryName& a, const EntryName& b) noexcept {
        return a.view() == b.view();
    }
    friend bool operator==(const EntryName& a, std::string_view b) noexcept {
        return a.view() == b;
    }

  private:
    static constexpr std::size_t kInlineCapacity = 15;
    // The last byte: for an inline name the room left (15 - size), so that it is the
    // terminating zero of a full one; kLong for a name held elsewhere, whose pointer and
    // 32-bit size stand in the first twelve bytes.
    static constexpr unsigned char kLong = 0x80;

    unsigned char tag() const noexcept { return static_cast<unsigned char>(bytes_[15]); }
    bool isLong() const noexcept { return tag() == kLong; }
    const char* longData() const noexcept {
        const char* data;
        std::memcpy(&data, bytes_, sizeof data);
        return data;
    }
    std::size_t longSize() const noexcept {
        std::uint32_t size;
        std::memcpy(&size, bytes_ + sizeof(char*), sizeof size);
        return size;
    }
    void setInlineSize(std::size_t size) noexcept;
    // Takes `text` into a name that holds no memory of its own.
    void assignFresh(std::string_view text);
    void release() noexcept;

    alignas(8) char bytes_[16];
};

std::ostream& operator<<(std::ostream& out, const EntryName& name);
