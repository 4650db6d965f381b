#pragma once
// The 421x macro store: records packed from byte 800, each a 16-bit length n, 16 name bytes
// and n data bytes; a zero length or the end of the image ends the list.
#include <cstdint>
#include <vector>

#include "devices/core/Image.h"

namespace vq {

class MacroStore421x {
public:
    explicit MacroStore421x(Image& image);

    int Count() const { return static_cast<int>(records_.size()); }
    int FreeBytes() const { return image_.Size() - end_; }
    // Record `position` (0-based): its name and data offsets and its data length.
    int NameOffset(int position) const { return records_[position] + 2; }
    int DataOffset(int position) const { return records_[position] + 2 + kNameBytes; }
    int Length(int position) const { return image_.U16(records_[position]); }

    // False when the record does not fit.
    bool Append(const std::uint8_t* name, const std::uint8_t* data, int length);
    // Closes the gap; later records move up one position.
    void Remove(int position);

    static constexpr int kNameBytes = 16, kHeadBytes = 2 + kNameBytes;

private:
    Image& image_;
    std::vector<int> records_;   // offsets of the length fields
    int end_;                    // first byte after the last record
};

}  // namespace vq
