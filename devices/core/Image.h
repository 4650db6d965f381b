#pragma once
// A view of a device image that reads and writes its fields and remembers whether any byte
// changed, so an unchanged image is never rewritten.
#include <cstdint>
#include <cstring>
#include <vector>

namespace vq {

class Image {
public:
    explicit Image(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    int Size() const { return static_cast<int>(bytes_.size()); }
    bool Contains(int offset, int length) const {
        return offset >= 0 && length >= 0 && offset <= Size() - length;
    }
    const std::uint8_t* Data() const { return bytes_.data(); }

    int U8(int offset) const { return bytes_[offset]; }
    int S8(int offset) const { return static_cast<std::int8_t>(bytes_[offset]); }
    int U16(int offset) const { return bytes_[offset] | bytes_[offset + 1] << 8; }
    int S16(int offset) const { return static_cast<std::int16_t>(U16(offset)); }

    void Set8(int offset, int value) { Store(offset, static_cast<std::uint8_t>(value)); }
    void Set16(int offset, int value) {
        Store(offset, static_cast<std::uint8_t>(value));
        Store(offset + 1, static_cast<std::uint8_t>(value >> 8));
    }
    void CopyOut(int offset, int length, std::uint8_t* out) const {
        std::memcpy(out, bytes_.data() + offset, length);
    }
    void CopyIn(int offset, int length, const std::uint8_t* in) {
        for (int i = 0; i < length; ++i) Store(offset + i, in[i]);
    }
    void Fill(int offset, int length, std::uint8_t value) {
        for (int i = 0; i < length; ++i) Store(offset + i, value);
    }
    void Move(int to, int from, int length) {   // overlapping ranges allowed
        if (length <= 0 || to == from) return;
        std::memmove(bytes_.data() + to, bytes_.data() + from, length);
        changed_ = true;
    }

    bool Changed() const { return changed_; }

private:
    void Store(int offset, std::uint8_t value) {
        if (bytes_[offset] == value) return;
        bytes_[offset] = value;
        changed_ = true;
    }

    std::vector<std::uint8_t>& bytes_;
    bool changed_ = false;
};

}  // namespace vq
