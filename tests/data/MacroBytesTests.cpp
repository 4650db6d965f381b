#include <gtest/gtest.h>

#include <vector>

#include "core/data/MacroBytes.h"

namespace {

using ByteList = std::vector<std::uint8_t>;

MacroEntry EntryOf(ByteList bytes) {
    MacroEntry entry;
    entry.bytes = std::move(bytes);
    return entry;
}

TEST(MacroBytes, SwapBytePairsSwapsEveryUnitAndLeavesAnOddByte) {
    struct Case { const char* what; ByteList in, out; };
    const Case cases[] = {
        {"two units", {0x41, 0x00, 0x42, 0x00}, {0x00, 0x41, 0x00, 0x42}},
        {"odd tail stays", {0x01, 0x02, 0x03}, {0x02, 0x01, 0x03}},
        {"one byte", {0x7F}, {0x7F}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ByteList bytes = c.in;
        SwapBytePairs(bytes);
        EXPECT_EQ(bytes, c.out);
        SwapBytePairs(bytes);
        EXPECT_EQ(bytes, c.in);
    }
}

// 421x: cut after the 0x00 that ends the event walk; 58K: flag, length and the length's worth.
TEST(MacroBytes, TrimsCutAMacroToItsEncodedLength) {
    struct Case { const char* what; void (*trim)(MacroEntry&); ByteList in, out; };
    const Case cases[] = {
        {"421x repeat, press, delay, release, end pair", TrimMacro421x,
         {0xFD, 0x05, 0x82, 0x04, 0xFE, 0x00, 0x64, 0x02, 0x04, 0xFC, 0x00, 0x00, 0x00, 0x00},
         {0xFD, 0x05, 0x82, 0x04, 0xFE, 0x00, 0x64, 0x02, 0x04, 0xFC, 0x00}},
        // The 00 inside the delay is a value byte, not the end.
        {"421x delay high byte zero is skipped", TrimMacro421x, {0xFE, 0x00, 0x10, 0x00, 0x99}, {0xFE, 0x00, 0x10, 0x00}},
        {"421x three-byte move", TrimMacro421x, {0x04, 0x00, 0x00, 0xA1, 0x00, 0x55}, {0x04, 0x00, 0x00, 0xA1, 0x00}},
        {"421x first byte zero keeps it", TrimMacro421x, {0x00, 0x82, 0x04}, {0x00}},
        {"421x no zero where an event starts", TrimMacro421x, {0x82, 0x00, 0xFE, 0x01, 0x00}, {}},
        {"421x walk runs off the end mid-event", TrimMacro421x, {0xA1, 0xFE, 0x00}, {}},
        {"421x empty entry", TrimMacro421x, {}, {}},
        {"58K macro then zeros", TrimMacro58K, {0x01, 0x04, 0xFD, 0x00, 0xFC, 0xA7, 0x00, 0x00},
         {0x01, 0x04, 0xFD, 0x00, 0xFC, 0xA7}},
        {"58K shorter than its length keeps all", TrimMacro58K, {0x01, 0x09, 0xFD}, {0x01, 0x09, 0xFD}},
        {"58K one byte unchanged", TrimMacro58K, {0x01}, {0x01}},
        {"58K length zero", TrimMacro58K, {0x00, 0x00, 0x33}, {0x00, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto entry = EntryOf(c.in);
        c.trim(entry);
        EXPECT_EQ(entry.bytes, c.out);
    }
}

TEST(MacroBytes, ChecksumSumsFromByteOneAndXors5A) {
    EXPECT_EQ(MacroChecksum(ByteList{0x01, 0x04, 0xFD, 0x00, 0xFC}), 0xA7);
    EXPECT_EQ(MacroChecksum(ByteList{0x99}), 0x5A);
    EXPECT_EQ(MacroChecksum(ByteList{}), 0x5A);
    EXPECT_EQ(MacroChecksum(ByteList{0x00, 0xFF, 0x01}), 0x00 ^ 0x5A);  // wraps modulo 256
}

TEST(MacroBytes, NameLookupIsExactAndCopyKeepsNamesAndSlotsOnly) {
    auto a = std::make_shared<MacroEntry>(MacroEntry{L"Jump", {1, 2, 3}, 4});
    auto b = std::make_shared<MacroEntry>(MacroEntry{L"Fire", {9}, -1});
    const MacroList source = {a, nullptr, b};
    EXPECT_TRUE(MacroNameInList(L"Jump", source));
    EXPECT_FALSE(MacroNameInList(L"jump", source));

    auto kept = std::make_shared<MacroEntry>();
    MacroList target = {kept};
    CopyMacroList(target, source);
    ASSERT_EQ(target.size(), 2u);
    EXPECT_EQ(target[0]->name, L"Jump");
    EXPECT_EQ(target[0]->deviceIndex, 4);
    EXPECT_TRUE(target[0]->bytes.empty());
    EXPECT_NE(target[0], a);  // new entries, the source stays untouched
    EXPECT_EQ(a->bytes.size(), 3u);
    EXPECT_EQ(target[1]->name, L"Fire");
    EXPECT_EQ(kept.use_count(), 1);  // dropped from the target, not destroyed under us
}

}  // namespace
