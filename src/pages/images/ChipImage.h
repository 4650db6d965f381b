#pragma once
// What the configuration-image operations need to know about one chip: the image size, its
// default images and the library calls that read and write the whole image.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct ChipImage {
    const wchar_t* chipName;  // "4217", for traces
    std::size_t imageSize;    // 2048; the 58K in driver mode 40960
    // Default images of profiles 1 to 3, each beginning with the separator: "\KLTM4217BData_Cfg1.bin";
    // none for a profile without one (the keyboard has one image).
    std::array<const wchar_t*, 3> defaultImages;

    // Device open before the image is read; none where the read runs on the open connection.
    int (*openForSave)();
    int (*save)(std::span<std::uint8_t> image);
    // Bytes of the chip's own inside a saved image; none for chips whose image is opaque.
    void (*stampSavedImage)(std::span<std::uint8_t> image);
    // Device open before the image is written (it may take bytes of the image); none for chips
    // that write on the open connection.
    int (*openForWrite)(std::span<const std::uint8_t> image);
    int (*write)(std::span<const std::uint8_t> image, int mode);
    // What the program keeps of an image the device accepted; none when nothing.
    void (*takeWrittenImage)(std::span<const std::uint8_t> image);
};

extern const ChipImage kChipImage58K, kChipImage58KDriver, kChipImage4217, kChipImage4219, kChipImage4230, kChipImage832;
