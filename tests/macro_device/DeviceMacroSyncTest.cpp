// The device copies of bound macros against the simulated devices: after a rename, change, delete
// or failed change the simulator's macro store (421x) or macro area (58K family) and its button
// tables hold exactly the bytes the device formats and button codes give.
#include <atomic>
#include <span>
#include <thread>

#include "../access/AccessFixture.h"
#include "assign/KeyEditChip421x.h"
#include "assign/MacroPlacement421x.h"
#include "core/access/DeviceAccess58K.h"
#include "core/access/DeviceMacroArea58K.h"
#include "core/data/DeviceRecordNames.h"
#include "macro/device/DeviceMacroSync.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

MacroEntryPtr Macro(const wchar_t* name, Bytes bytes) {
    auto entry = std::make_shared<MacroEntry>();
    entry->name = name;
    entry->bytes = std::move(bytes);
    return entry;
}

// A name as the devices store it: UTF-16 units high byte first, zero padded.
Bytes BigEndianName(const wchar_t* name, std::size_t bytes) {
    Bytes field(bytes, 0);
    for (std::size_t i = 0; name[i] && 2 * i + 1 < bytes; ++i) {
        field[2 * i] = static_cast<std::uint8_t>(name[i] >> 8);
        field[2 * i + 1] = static_cast<std::uint8_t>(name[i] & 0xFF);
    }
    return field;
}

// ---- 421x: the macro store packed from image byte 800, records of a 16-bit length (low byte
// first), 16 name bytes and the data; buttons at 112 + 64 * table + 4 * button.

struct StoredMacro {
    Bytes name, data;
    bool operator==(const StoredMacro&) const = default;
};

std::vector<StoredMacro> MacroStore421x(const std::vector<BYTE>& image) {
    std::vector<StoredMacro> store;
    for (std::size_t at = 800; at + 2 <= image.size();) {
        const std::size_t length = image[at] | image[at + 1] << 8;
        if (length == 0 || at + 18 + length > image.size()) break;
        store.push_back({Bytes(image.begin() + at + 2, image.begin() + at + 18),
                         Bytes(image.begin() + at + 18, image.begin() + at + 18 + length)});
        at += 18 + length;
    }
    return store;
}

ButtonCode421x ImageButton421x(const std::vector<BYTE>& image, int table, int button) {
    const std::size_t at = 112 + 64 * table + 4 * button;
    return {image[at], image[at + 1], image[at + 2], image[at + 3]};
}

ButtonCode421x MacroButton421x(int slot) { return {16, 0, static_cast<std::uint8_t>(slot), 0}; }

struct Chip421xCase {
    const char* name;
    Chip id;
    const KeyEditChip421x& editor;
    const DeviceMacroSync& sync;
    int lastTable;        // 2, the 4230 1
    std::size_t maxData;  // 224, the 4230 488
};

const Chip421xCase kChips421x[] = {
    {"4217", k4217, kKeyEdit4217, DeviceMacroSync_4217, 2, 224},
    {"4219", k4219, kKeyEdit4219, DeviceMacroSync_4219, 2, 224},
    {"4230", k4230, kKeyEdit4230, DeviceMacroSync_4230, 1, 488},
};

// 421x macros: key A down and up; key B with a 100 ms delay; a left click.
const Bytes kMacroA = {0x82, 0x04, 0x02, 0x04, 0xFC, 0x00};
const Bytes kMacroB = {0x82, 0x05, 0xFE, 0x00, 0x64, 0x02, 0x05, 0xFC, 0x00};
const Bytes kMacroC = {0xA1, 0x21, 0xFC, 0x00};
const Bytes kMacroA2 = {0xFD, 0x03, 0x82, 0x06, 0xFE, 0x01, 0x2C, 0x02, 0x06, 0xFC, 0x00};

class DeviceMacroSync421xTest : public AccessTest {
protected:
    void ReadTables(const Chip421xCase& c) {
        for (int t = 0; t <= c.lastTable; ++t) ASSERT_TRUE(c.editor.access.ReadButtonTables(t, 16));
    }
    // What the button editor does when the user binds the macro to the button.
    void Bind(const Chip421xCase& c, const MacroEntryPtr& macro, int table, int button) {
        const auto code = MacroPlacement421x(c.editor, table, button).PlaceMacro(macro);
        ASSERT_TRUE(code);
        c.editor.record.buttonTables[table][button].code = *code;
        ASSERT_TRUE(c.editor.access.WriteButton(table, button));
    }
    struct ButtonAt {
        int table, button;
        ButtonCode421x code;
    };
    void ExpectButtons(const Chip421xCase& c, std::initializer_list<ButtonAt> buttons) {
        const std::vector<BYTE> image = Sim(c.id).Image();
        for (const ButtonAt& b : buttons) {
            SCOPED_TRACE(testing::Message() << "table " << b.table << " button " << b.button);
            EXPECT_EQ(b.code, ImageButton421x(image, b.table, b.button));
            EXPECT_EQ(b.code, c.editor.record.buttonTables[b.table][b.button].code);
        }
    }
    void ExpectStore(const Chip421xCase& c, const std::vector<StoredMacro>& expected) {
        EXPECT_EQ(expected, MacroStore421x(Sim(c.id).Image()));
    }
};

StoredMacro Stored(const wchar_t* name, const Bytes& data) { return {BigEndianName(name, 16), data}; }

TEST_F(DeviceMacroSync421xTest, RenameChangeAndDeleteKeepDeviceAndButtonsInStep) {
    for (const Chip421xCase& c : kChips421x) {
        SCOPED_TRACE(c.name);
        ReadTables(c);
        const MacroEntryPtr a = Macro(L"Alpha", kMacroA), b = Macro(L"Bravo", kMacroB), cc = Macro(L"Charlie", kMacroC);
        const int t = c.lastTable;
        Bind(c, a, 0, 2);
        Bind(c, b, 1, 3);
        Bind(c, b, 0, 5);
        Bind(c, cc, t, 4);
        ASSERT_EQ((std::vector<int>{1, 2, 3}), (std::vector<int>{a->deviceIndex, b->deviceIndex, cc->deviceIndex}));

        b->name = L"Bx";
        c.sync.Rename(b);
        ExpectStore(c, {Stored(L"Alpha", kMacroA), Stored(L"Bx", kMacroB), Stored(L"Charlie", kMacroC)});
        ExpectButtons(c, {{0, 2, MacroButton421x(1)}, {1, 3, MacroButton421x(2)}, {t, 4, MacroButton421x(3)}});

        // A longer macro goes to the end of the list; every button follows its macro.
        a->bytes = kMacroA2;
        c.sync.Replace(a);
        ExpectStore(c, {Stored(L"Bx", kMacroB), Stored(L"Charlie", kMacroC), Stored(L"Alpha", kMacroA2)});
        ExpectButtons(c, {{0, 2, MacroButton421x(3)}, {1, 3, MacroButton421x(1)}, {0, 5, MacroButton421x(1)},
                          {t, 4, MacroButton421x(2)}});
        EXPECT_EQ(3, a->deviceIndex);
        ASSERT_EQ(3u, c.editor.record.deviceMacroList.size());
        EXPECT_EQ(a, c.editor.record.deviceMacroList.back()) << "the device list holds the page's entry";

        // Deleting Bx clears its buttons: table 0 to 00 00 00 00, the others to 00 01 01 00.
        c.sync.Remove(b);
        ExpectStore(c, {Stored(L"Charlie", kMacroC), Stored(L"Alpha", kMacroA2)});
        ExpectButtons(c, {{0, 2, MacroButton421x(2)}, {1, 3, {0, 1, 1, 0}}, {0, 5, {0, 0, 0, 0}},
                          {t, 4, MacroButton421x(1)}});
        EXPECT_EQ(-1, b->deviceIndex);
    }
}

TEST_F(DeviceMacroSync421xTest, MacrosFromFilesAndRefusedCallsLeaveTheDeviceAlone) {
    const Chip421xCase& c = kChips421x[0];
    ReadTables(c);
    const MacroEntryPtr bound = Macro(L"Bound", kMacroA), fromFile = Macro(L"File", kMacroB);
    Bind(c, bound, 0, 1);
    const std::vector<BYTE> before = Sim(c.id).Image();
    const int calls = Calls(c.id, nullptr);

    fromFile->bytes = kMacroC;
    c.sync.Rename(fromFile);
    c.sync.Replace(fromFile);
    c.sync.Remove(fromFile);
    EXPECT_EQ(calls, Calls(c.id, nullptr)) << "a macro with device index -1 makes no call";

    const struct {
        const char* what;
        const char* failing;
        int result;
        void (*operation)(const DeviceMacroSync&, const MacroEntryPtr&);
    } kRefusals[] = {
        {"length check refuses the change", "Device_Check_Change_Macro_Length_4217", 2,
         [](const DeviceMacroSync& s, const MacroEntryPtr& e) { s.Replace(e); }},
        {"library refuses the delete of a change", "Device_Set_Macro_Data_4217", 1,
         [](const DeviceMacroSync& s, const MacroEntryPtr& e) { s.Replace(e); }},
        {"library refuses the delete", "Device_Set_Macro_Data_4217", 1,
         [](const DeviceMacroSync& s, const MacroEntryPtr& e) { s.Remove(e); }},
    };
    bound->bytes = kMacroA2;
    for (const auto& r : kRefusals) {
        SCOPED_TRACE(r.what);
        ASSERT_EQ(0, Sim(c.id).FailExport(r.failing, r.result, 1));
        r.operation(c.sync, bound);
        EXPECT_EQ(before, Sim(c.id).Image());
        EXPECT_EQ(1, bound->deviceIndex);
        EXPECT_EQ(MacroButton421x(1), ButtonTables_4217[0][1].code);
        ASSERT_EQ(1u, DeviceMacroList_4217.size());
    }
}

TEST_F(DeviceMacroSync421xTest, AFailedAppendLeavesNoButtonOnAnotherMacro) {
    for (const Chip421xCase& c : kChips421x) {
        SCOPED_TRACE(c.name);
        ReadTables(c);
        const MacroEntryPtr grown = Macro(L"Grown", kMacroA), next = Macro(L"Next", kMacroC);
        Bind(c, grown, 0, 0);
        Bind(c, next, 0, 1);
        Bind(c, next, 1, 6);
        // Fill the store (1248 bytes, 18 a record besides the data) until the grown macro cannot
        // be appended even once its old copy is gone.
        std::size_t used = 2 * 18 + kMacroA.size() + kMacroC.size();
        const Bytes full(c.maxData, 0x11);
        std::vector<Bytes> fillers;
        while (used + 18 + full.size() <= 1248) fillers.push_back(full), used += 18 + full.size();
        fillers.push_back(Bytes(1248 - used - 18 - 10, 0x22));  // 10 bytes stay free
        used += 18 + fillers.back().size();
        for (const Bytes& filler : fillers) ASSERT_TRUE(c.editor.access.AppendMacro(*Macro(L"fill", filler)));
        ASSERT_TRUE(c.editor.access.ReadDeviceMacros());
        c.editor.record.deviceMacroList[0] = grown;
        c.editor.record.deviceMacroList[1] = next;
        ASSERT_LT(1248 - used + 18 + kMacroA.size(), 18 + c.maxData);

        // The device's length check lets it through (a success without effect), the append fails.
        grown->bytes = full;
        ASSERT_EQ(0, Sim(c.id).FailExport((std::string("Device_Check_Change_Macro_Length_") + c.name).c_str(), 0, 1));
        c.sync.Replace(grown);

        // Slot 1 now belongs to Next: the grown macro's button is cleared, Next's buttons follow it.
        std::vector<StoredMacro> expected = {Stored(L"Next", kMacroC)};
        for (const Bytes& filler : fillers) expected.push_back(Stored(L"fill", filler));
        ExpectStore(c, expected);
        ExpectButtons(c, {{0, 0, {0, 0, 0, 0}}, {0, 1, MacroButton421x(1)}, {1, 6, MacroButton421x(1)}});
        EXPECT_EQ(-1, grown->deviceIndex);
    }
}

TEST_F(DeviceMacroSync421xTest, AWorkerOnTheSameChipNeverSeesAChangeHalfDone) {
    const Chip421xCase& c = kChips421x[0];
    ReadTables(c);
    const MacroEntryPtr a = Macro(L"A", kMacroA), b = Macro(L"B", kMacroB), cc = Macro(L"C", kMacroC);
    Bind(c, a, 0, 0);
    Bind(c, b, 0, 1);
    Bind(c, cc, 0, 2);
    Sim(c.id).SetLatencyMs(1);  // widens the gap between the delete and the append
    std::atomic<bool> done{false};
    std::atomic<int> reads{0}, gaps{0};
    std::thread worker([&] {
        // One call at a time, as a worker makes them: is there a third macro?
        while (!done) {
            if (dll.Chip4217().Device_Check_Change_Macro_Length(2, 1) == 1) ++gaps;
            ++reads;
            Sleep(0);  // a critical section is not fair: leave the changes a chance to take it
        }
    });
    for (int i = 0; i < 3; ++i) {
        a->bytes = i % 2 ? kMacroA : kMacroA2;
        c.sync.Replace(a);
        // Let the worker in between two changes.
        for (const int seen = reads; reads < seen + 2;) std::this_thread::yield();
    }
    done = true;
    worker.join();
    EXPECT_EQ(0, gaps.load()) << "the device list was seen with the changed macro deleted but not yet appended";
    EXPECT_EQ(3u, MacroStore421x(Sim(c.id).Image()).size());
}

// ---- 58K family: the area from image byte 256, each macro's 32-byte name at offset o and its
// data at o + 32 (address o + 33, the driver mode o + 32); buttons at 80 + 36 * profile + 3 * button.

struct Chip58KCase {
    const char* name;
    Chip id;
    const DeviceAccess58KFamily& access;
    const DeviceMacroSync& sync;
    bool (*place)(const MacroEntryPtr&, int&);
    int addressAfterOffset;
    std::size_t lengthBytes;  // length field: 1 byte, the driver mode 2
    std::size_t maxData;      // 224, the driver mode 2016
    int areaBytes;            // 1024, the driver mode 40448
};

const Chip58KCase kChips58K[] = {
    {"58K", k58K, DeviceAccess_58K, DeviceMacroSync_58K, PlaceDeviceMacro_58K, 33, 1, 224, 1024},
    {"58K_Driver", k58KDriver, DeviceAccess_58K_Driver, DeviceMacroSync_58K_Driver, PlaceDeviceMacro_58K_Driver, 32,
     2, 2016, 40448},
};

// A 58K-family macro of `size` bytes: stop flag, length field covering the rest, then `fill`.
Bytes Macro58K(const Chip58KCase& c, std::size_t size, std::uint8_t fill) {
    Bytes bytes(size, fill);
    bytes[0] = 1;
    const std::size_t length = size - 1 - c.lengthBytes;
    if (c.lengthBytes == 1) {
        bytes[1] = static_cast<std::uint8_t>(length);
    } else {
        bytes[1] = static_cast<std::uint8_t>(length >> 8);
        bytes[2] = static_cast<std::uint8_t>(length & 0xFF);
    }
    return bytes;
}

ButtonCode58K ImageButton58K(const std::vector<BYTE>& image, int profile, int button) {
    const std::size_t at = 80 + 36 * profile + 3 * button;
    return {image[at], image[at + 1], image[at + 2]};
}

ButtonCode58K MacroButton58K(int type, int address) {
    return {static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(address >> 8),
            static_cast<std::uint8_t>(address & 0xFF)};
}

class DeviceMacroSync58KTest : public AccessTest {
protected:
    void Prepare(const Chip58KCase& c) {
        c.access.Record().buttonCount = 12;
        ASSERT_TRUE(c.access.ReadButtonTables(0, 12) && c.access.ReadButtonTables(1, 12));
    }
    // What the button editor does when the user binds the macro to the button.
    void Bind(const Chip58KCase& c, const MacroEntryPtr& macro, int profile, int button, int type = 6) {
        int address = 0;
        ASSERT_TRUE(c.place(macro, address));
        c.access.Record().buttonTables[profile][button].code = MacroButton58K(type, address);
        ASSERT_TRUE(c.access.WriteButtonTables(12));
    }
    // The area holds these macros packed from its start.
    void ExpectArea(const Chip58KCase& c, std::initializer_list<std::pair<const wchar_t*, const Bytes*>> macros) {
        const std::vector<BYTE> image = Sim(c.id).Image();
        std::size_t offset = 256;
        for (const auto& [name, bytes] : macros) {
            SCOPED_TRACE(testing::Message() << "macro at offset " << offset);
            EXPECT_EQ(BigEndianName(name, 32), Bytes(image.begin() + offset, image.begin() + offset + 32));
            EXPECT_EQ(*bytes, Bytes(image.begin() + offset + 32, image.begin() + offset + 32 + bytes->size()));
            offset += 32 + bytes->size();
        }
    }
    int Address(const Chip58KCase& c, int offset) { return offset + c.addressAfterOffset; }
};

TEST_F(DeviceMacroSync58KTest, RenameChangeAndDeleteRepackTheAreaAndMoveTheButtons) {
    for (const Chip58KCase& c : kChips58K) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        const Bytes bytesA = Macro58K(c, 20, 0xAA), bytesB = Macro58K(c, 30, 0xBB), bytesC = Macro58K(c, 12, 0xCC);
        const Bytes bytesA2 = Macro58K(c, 50, 0xA2);
        const MacroEntryPtr a = Macro(L"Alpha", bytesA), b = Macro(L"Bravo", bytesB), cc = Macro(L"Charlie", bytesC);
        Bind(c, a, 0, 3);
        Bind(c, b, 1, 4, 14);
        Bind(c, b, 0, 5);
        Bind(c, cc, 0, 6);
        ExpectArea(c, {{L"Alpha", &bytesA}, {L"Bravo", &bytesB}, {L"Charlie", &bytesC}});

        b->name = L"Bravo two";
        c.sync.Rename(b);
        ExpectArea(c, {{L"Alpha", &bytesA}, {L"Bravo two", &bytesB}, {L"Charlie", &bytesC}});

        // The changed macro goes last; the others move up to the start of the area.
        a->bytes = bytesA2;
        c.sync.Replace(a);
        ExpectArea(c, {{L"Bravo two", &bytesB}, {L"Charlie", &bytesC}, {L"Alpha", &bytesA2}});
        const int atB = Address(c, 256), atC = Address(c, 256 + 32 + 30), atA = Address(c, 256 + 64 + 42);
        std::vector<BYTE> image = Sim(c.id).Image();
        const struct {
            int profile, button;
            ButtonCode58K code;
        } kAfterReplace[] = {{0, 3, MacroButton58K(6, atA)}, {1, 4, MacroButton58K(14, atB)},
                             {0, 5, MacroButton58K(6, atB)}, {0, 6, MacroButton58K(6, atC)}};
        for (const auto& e : kAfterReplace) {
            SCOPED_TRACE(testing::Message() << "profile " << e.profile << " button " << e.button);
            EXPECT_EQ(e.code, ImageButton58K(image, e.profile, e.button));
        }
        EXPECT_EQ(atA, a->deviceIndex);

        c.sync.Remove(b);
        ExpectArea(c, {{L"Charlie", &bytesC}, {L"Alpha", &bytesA2}});
        image = Sim(c.id).Image();
        const int movedC = Address(c, 256), movedA = Address(c, 256 + 32 + 12);
        const struct {
            int profile, button;
            ButtonCode58K code;
        } kAfterRemove[] = {{0, 3, MacroButton58K(6, movedA)}, {1, 4, {0, 0, 0}}, {0, 5, {0, 0, 0}},
                            {0, 6, MacroButton58K(6, movedC)}};
        for (const auto& e : kAfterRemove) {
            SCOPED_TRACE(testing::Message() << "profile " << e.profile << " button " << e.button);
            EXPECT_EQ(e.code, ImageButton58K(image, e.profile, e.button));
        }
        EXPECT_EQ(-1, b->deviceIndex);
    }
}

TEST_F(DeviceMacroSync58KTest, AChangeThatNoLongerFitsClearsItsButtonsAndFreesItsAddress) {
    for (const Chip58KCase& c : kChips58K) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        const Bytes small = Macro58K(c, 10, 0x5A), grownBytes = Macro58K(c, c.maxData, 0x6B);
        const MacroEntryPtr grown = Macro(L"Grown", small);
        Bind(c, grown, 0, 1);
        Bind(c, grown, 1, 2, 14);
        // Full-size macros after it, then one that leaves room for the small macro only.
        const int fullRecord = 32 + static_cast<int>(c.maxData);
        int used = 32 + 10;
        std::vector<MacroEntryPtr> fillers;
        while (used + fullRecord + 32 + 10 <= c.areaBytes) {
            // Into the map past the grown macro's address; the next placement packs them.
            fillers.push_back(Macro(L"full", Macro58K(c, c.maxData, 0x11)));
            c.access.Record().deviceMacroMap[100000 + static_cast<int>(fillers.size())] = fillers.back();
            used += fullRecord;
        }
        const MacroEntryPtr last = Macro(L"Last", Macro58K(c, 20, 0x22));
        Bind(c, last, 0, 7);
        ASSERT_GT(used + 52 + fullRecord - 42, c.areaBytes) << "the grown macro must not fit";

        grown->bytes = grownBytes;
        c.sync.Replace(grown);
        const std::vector<BYTE> image = Sim(c.id).Image();
        EXPECT_EQ((ButtonCode58K{0, 0, 0}), ImageButton58K(image, 0, 1));
        EXPECT_EQ((ButtonCode58K{0, 0, 0}), ImageButton58K(image, 1, 2));
        EXPECT_EQ(-1, grown->deviceIndex);
        // The others moved up by the small macro's record; the last one's button follows.
        const int lastAddress = Address(c, 256 + static_cast<int>(fillers.size()) * fullRecord);
        EXPECT_EQ(MacroButton58K(6, lastAddress), ImageButton58K(image, 0, 7));
        EXPECT_EQ(lastAddress, last->deviceIndex);

        // The grown macro no longer has an address: removing it leaves the others on the device.
        c.sync.Remove(grown);
        EXPECT_EQ(image, Sim(c.id).Image());
    }
}

}  // namespace
