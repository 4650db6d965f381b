// Mutated and truncated files through every reader of the data layer: no crash, no read past a
// buffer (containers are bounds-checked in this build), and the next write gives a valid file.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "../toolkit_fuzz/FuzzBudget.h"
#include "DataDirFixture.h"
#include "core/data/DriverTempData.h"
#include "core/data/KeyboardDefaults.h"
#include "core/data/MacroDataStore.h"
#include "core/data/MacroFiles.h"

namespace {

using ByteList = std::vector<std::uint8_t>;

constexpr int kIterations = 10000;
// Far above the seconds the run takes, below the test's time-out.
constexpr auto kBudget = std::chrono::seconds(200);

struct Seeds {
    std::vector<std::string> macroFiles;  // by chip, then the keyboard file
    std::string image, driverMode;
};

std::string AsString(const ByteList& bytes) { return std::string(bytes.begin(), bytes.end()); }

Seeds MakeSeeds() {
    Seeds seeds;
    const MacroList macros = {
        std::make_shared<MacroEntry>(MacroEntry{L"Alpha", {0xFD, 0x00, 0x82, 0x04, 0xFE, 0x00, 0x20, 0x02, 0x04, 0xFC, 0x00}, -1}),
        std::make_shared<MacroEntry>(MacroEntry{L"Beta macro", {0x01, 0x06, 0xFD, 0x00, 0xA1, 0x21, 0xFC, 0x9E}, -1}),
        std::make_shared<MacroEntry>(MacroEntry{L"G", {0x04, 0x00, 0x05, 0x00}, -1}),
    };
    for (auto chip : {MacroChip::Mouse58K, MacroChip::Mouse58KDriver, MacroChip::Mouse4217, MacroChip::Mouse4219,
                      MacroChip::Mouse4230})
        seeds.macroFiles.push_back(AsString(EncodeMacroRecords(macros, FilesOf(chip).layout)));
    seeds.macroFiles.push_back(AsString(EncodeMacroRecords(macros, kKeyboardMacroLayout)));
    seeds.image.assign(2048, '\0');
    for (std::size_t i = 0; i < seeds.image.size(); ++i) seeds.image[i] = static_cast<char>(i * 13);
    seeds.driverMode = Bytes({1, 2, 0xFF, 4});
    return seeds;
}

std::string Mutate(std::string bytes, std::mt19937& random) {
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    switch (pick(5)) {
        case 0: bytes.resize(pick(bytes.size())); break;  // truncated
        case 1: bytes.append(pick(600), static_cast<char>(pick(255))); break;
        case 2: bytes.clear(); break;
        case 3:
            if (pick(400) == 0) bytes.append(kMacroFileCapacity + pick(3000), '\x41');  // past every buffer
            break;
        default: break;
    }
    const std::size_t flips = pick(12);
    for (std::size_t i = 0; i < flips && !bytes.empty(); ++i) bytes[pick(bytes.size() - 1)] = static_cast<char>(pick(255));
    return bytes;
}

// The list the reader produced is written as whole records with its names, and that file is
// stable: read back and written again it is the same to the byte. Every eighth list goes through
// a real file write; the rest are checked on the bytes the writer would write.
void ExpectRewriteIsValid(const MacroList& list, const MacroRecordLayout& layout, MacroTrim trim,
                          const std::wstring& path, bool throughFile) {
    for (const auto& entry : list) {
        ASSERT_FALSE(entry->name.empty());
        ASSERT_LE(entry->name.size(), layout.nameSize / 2);
        ASSERT_LE(entry->bytes.size(), layout.dataSize);
        if (trim == MacroTrim::Trim421x && !entry->bytes.empty()) {
            ASSERT_EQ(entry->bytes.back(), 0x00);
        }
    }
    std::string written = AsString(EncodeMacroRecords(list, layout));
    if (throughFile) {
        ASSERT_TRUE(WriteMacroStoreFile(list, path, false, L"", layout.dataSize, layout.nameSize));
        ASSERT_EQ(TestSupport::ReadFileBytes(path), written);
    }
    ASSERT_EQ(written.size(), list.size() * layout.RecordSize());
    const auto back = DecodeMacroRecords(ByteList(written.begin(), written.end()), layout, trim);
    ASSERT_EQ(back.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(back[i]->name, list[i]->name);
    ASSERT_EQ(AsString(EncodeMacroRecords(back, layout)), written);
}

class DataFuzz : public DataDirFixture {};

TEST_F(DataFuzz, EveryReaderSurvivesMutatedFiles) {
    const Seeds seeds = MakeSeeds();
    std::mt19937 random(20261231);
    auto& store = MacroDataStore::GetInstance();
    const std::wstring input = Scratch() + L"input.bin", output = Scratch() + L"output.hex";
    constexpr MacroChip kChips[] = {MacroChip::Mouse58K, MacroChip::Mouse58KDriver, MacroChip::Mouse4217,
                                    MacroChip::Mouse4219, MacroChip::Mouse4230};

    ASSERT_TRUE(EnsureMacroDataDirectory());
    const FuzzBudget budget(kBudget);
    int i = 0;
    for (; i < kIterations && !HasFatalFailure() && !budget.Passed(); ++i) {
        SCOPED_TRACE(i);
        const int reader = i % 9;
        const std::size_t chipIndex = static_cast<std::size_t>(i / 9) % 5;
        const MacroChip chip = kChips[chipIndex];
        const auto& files = FilesOf(chip);
        const std::string* seed = reader == 7 ? &seeds.image : reader == 8 ? &seeds.driverMode
                                  : reader == 5 ? &seeds.macroFiles[5] : &seeds.macroFiles[chipIndex];
        ASSERT_TRUE(TestSupport::WriteFileBytes(input, Mutate(*seed, random)));

        switch (reader) {
            case 0: case 1: {  // store file import
                MacroStoreOf(chip).library.clear();
                store.LoadMacroFile(chip, input, true);
                ExpectRewriteIsValid(MacroStoreOf(chip).library, files.layout, files.trim, output, i % 8 == 0);
                break;
            }
            case 2: case 3: {  // library folder file
                MacroStoreOf(chip).folders.clear();
                store.LoadMacroFolderFile(chip, input, L"Folder.hex");
                ExpectRewriteIsValid(MacroStoreOf(chip).folders.at(L"Folder.hex"), files.layout, files.trim, output, i % 8 == 0);
                break;
            }
            case 4: {  // single-macro import
                MacroList list;
                ReadMacroFile(input, list, files.layout.dataSize, files.layout.nameSize, files.singleFileKind);
                ASSERT_LE(list.size(), 1u);
                ExpectRewriteIsValid(list, files.layout, TrimForKind(files.singleFileKind), output, i % 8 == 0);
                break;
            }
            case 5: case 6: {  // keyboard macro file
                KeyboardMacroList.clear();
                store.LoadKeyboardMacros(input, true);
                ExpectRewriteIsValid(KeyboardMacroList, kKeyboardMacroLayout, MacroTrim::None, output, i % 8 == 0);
                break;
            }
            case 7: {  // keyboard default image
                KeyboardImage image{};
                KeyTable keys, fn1, fn2;
                if (ReadKeyboardImage(input, image)) {
                    BuildKeyTable(image, kProfile1KeyOffset, static_cast<int>(i % 400) - 100, keys);
                    BuildFnKeyTables(image, fn1, fn2);
                    ASSERT_LE(keys.size(), 152u);
                    ASSERT_EQ(fn1.size(), 12u);
                }
                break;
            }
            case 8: {  // driver-mode file
                const auto bytes = ReadDriverTempFile(input);
                ASSERT_TRUE(WriteDriverTempFile(L"mode.bin", bytes));
                ASSERT_EQ(ReadDriverTempFile(DataDir() + L"\\mode.bin"), bytes);
                break;
            }
        }
    }
    if (!HasFatalFailure()) budget.ExpectAllRan("data files", i, kIterations);
}

}  // namespace
