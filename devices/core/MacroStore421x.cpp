#include "devices/core/MacroStore421x.h"

#include "devices/core/Layout421x.h"

namespace vq {

MacroStore421x::MacroStore421x(Image& image) : image_(image), end_(l421x::kMacroStore) {
    while (end_ + 2 <= image_.Size()) {
        const int length = image_.U16(end_);
        if (length == 0 || end_ + kHeadBytes + length > image_.Size()) break;
        records_.push_back(end_);
        end_ += kHeadBytes + length;
    }
}

bool MacroStore421x::Append(const std::uint8_t* name, const std::uint8_t* data, int length) {
    if (kHeadBytes + length > FreeBytes()) return false;
    image_.Set16(end_, length);
    image_.CopyIn(end_ + 2, kNameBytes, name);
    image_.CopyIn(end_ + kHeadBytes, length, data);
    records_.push_back(end_);
    end_ += kHeadBytes + length;
    return true;
}

void MacroStore421x::Remove(int position) {
    const int start = records_[position];
    const int size = kHeadBytes + Length(position);
    image_.Move(start, start + size, end_ - start - size);
    image_.Fill(end_ - size, size, 0);
    records_.erase(records_.begin() + position);
    for (int i = position; i < Count(); ++i) records_[i] -= size;
    end_ -= size;
}

}  // namespace vq
