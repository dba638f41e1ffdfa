// The system's text: a length-prefixed single-byte string of at most 255
// characters in the Windows-1252 code page ("°" is the byte 0xB0).
// Every name, unit, origin and message is one of these; nobody writes a
// length byte by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kx {

class ShortString {
public:
    static constexpr std::size_t Capacity = 255;

    ShortString() = default;
    ShortString(const char* s) { assign(s ? std::string_view(s) : std::string_view()); }
    ShortString(std::string_view s) { assign(s); }
    ShortString(const std::string& s) { assign(std::string_view(s)); }

    // Reads a length-prefixed buffer (length byte, then the characters).
    static ShortString fromBuffer(const unsigned char* buf) {
        ShortString r;
        if (buf) r.assign(std::string_view(reinterpret_cast<const char*>(buf + 1), buf[0]));
        return r;
    }

    void assign(std::string_view s) {
        len_ = static_cast<std::uint8_t>(s.size() > Capacity ? Capacity : s.size());
        if (len_) std::memcpy(data_, s.data(), len_);
    }

    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    const char* data() const { return data_; }
    std::string_view view() const { return {data_, len_}; }
    std::string str() const { return std::string(data_, len_); }
    char operator[](std::size_t i) const { return data_[i]; }

    // Appends, cutting at 255 characters as the platform's strings do.
    ShortString& operator+=(std::string_view s) {
        std::size_t room = Capacity - len_;
        std::size_t n = s.size() < room ? s.size() : room;
        if (n) std::memcpy(data_ + len_, s.data(), n);
        len_ = static_cast<std::uint8_t>(len_ + n);
        return *this;
    }
    ShortString& operator+=(const ShortString& s) { return *this += s.view(); }
    ShortString& operator+=(const char* s) { return *this += std::string_view(s); }
    ShortString& operator+=(char c) { return *this += std::string_view(&c, 1); }

    friend ShortString operator+(ShortString a, std::string_view b) { return a += b; }
    friend ShortString operator+(ShortString a, const ShortString& b) { return a += b.view(); }
    friend ShortString operator+(ShortString a, const char* b) { return a += b; }

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.view() == b.view(); }
    friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const ShortString& a, const char* b) { return a.view() == std::string_view(b); }

    // Keeps at most n characters.
    void truncate(std::size_t n) {
        if (n < len_) len_ = static_cast<std::uint8_t>(n);
    }
    // Position of the first c, or -1.
    int find(char c) const {
        const void* p = len_ ? std::memchr(data_, c, len_) : nullptr;
        return p ? static_cast<int>(static_cast<const char*>(p) - data_) : -1;
    }
    // Removes count characters from position pos (0-based).
    void erase(std::size_t pos, std::size_t count) {
        if (pos >= len_) return;
        if (count > len_ - pos) count = len_ - pos;
        std::memmove(data_ + pos, data_ + pos + count, len_ - pos - count);
        len_ = static_cast<std::uint8_t>(len_ - count);
    }

    // Writes into a caller's length-prefixed buffer of ErrMsgMax characters
    // (0..255; anything outside is clamped). A null buffer is left alone.
    void toBuffer(unsigned char* buf, std::int32_t maxLen) const {
        if (!buf) return;
        std::size_t cap = maxLen <= 0 ? 0 : (maxLen > 255 ? 255 : static_cast<std::size_t>(maxLen));
        std::size_t n = len_ < cap ? len_ : cap;
        buf[0] = static_cast<unsigned char>(n);
        if (n) std::memcpy(buf + 1, data_, n);
    }

private:
    std::uint8_t len_ = 0;
    char data_[Capacity];
};

// Message-buffer helpers of the common calling form.
inline void ClearMsg(unsigned char* ErrMsg) {
    if (ErrMsg) ErrMsg[0] = 0;
}
inline void SetMsg(unsigned char* ErrMsg, std::int32_t ErrMsgMax, const ShortString& s) {
    s.toBuffer(ErrMsg, ErrMsgMax);
}
inline ShortString GetMsg(const unsigned char* ErrMsg) { return ShortString::fromBuffer(ErrMsg); }
inline bool MsgEmpty(const unsigned char* ErrMsg) { return !ErrMsg || ErrMsg[0] == 0; }

// ASCII-only upper-casing and trimming (trim drops bytes <= 0x20 at both ends).
ShortString UpperCase(const ShortString& s);
ShortString Trim(const ShortString& s);

}  // namespace kx
