// Mutated and truncated bytes through every decoder, built with bounds-checked containers: no
// crash, no hang, no read past the bytes; what a decoder gives encodes within the capacity, with
// its end, to bytes that decode to the same steps; a repeat change keeps the steps.
#include <chrono>
#include <random>

#include "MacroFormatFixture.h"
#include "macro/format/DeviceMacroFormat_421x.h"
#include "macro/format/DeviceMacroFormat_58K.h"
#include "macro/format/DeviceMacroFormat_832.h"
#include "macro/format/MouseMacroFormat.h"

namespace {

constexpr int kCasesPerDecoder = 10000;
constexpr auto kBudget = std::chrono::seconds(60);

struct FuzzTarget {
    const char* name;
    const DeviceMacroFormat* format;
    int repeatModes;  // the repeat modes 0 .. n - 1 write a repeat part
    bool keyboard;
};

const FuzzTarget kTargets[] = {
    {"4217", &MacroFormat_4217, 2, false}, {"4219", &MacroFormat_4219, 2, false},
    {"4230", &MacroFormat_4230, 4, false}, {"58K", &MacroFormat_58K, 2, false},
    {"58K_Driver", &MacroFormat_58K_Driver, 2, false}, {"832", &MacroFormat_832, 3, true},
};

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Between(0, 255)); }

private:
    std::mt19937 engine_;
};

// A valid macro of random steps of every kind the format writes, at most `maxSteps` of them.
Bytes RandomMacro(const FuzzTarget& target, int maxSteps, Random& random) {
    const DeviceMacroFormat& f = *target.format;
    MacroStepNode root;
    const int steps = random.Between(maxSteps / 4, maxSteps);
    for (int i = 0; i < steps; ++i) {
        const bool press = random.Between(0, 1) == 1;
        switch (random.Between(0, 4)) {
            case 0: AppendStep(root, f.KeyStep(press, random.Byte())); break;
            case 1: AppendStep(root, f.ButtonStep(press, static_cast<MacroMouseButton>(random.Between(0, 4)))); break;
            case 2: AppendStep(root, f.DelayStep(random.Between(0, 70000))); break;
            case 3:
                for (const MacroStep& s : f.MoveSteps(random.Between(-130, 130), random.Between(-130, 130))) AppendStep(root, s);
                break;
            default:
                if (!target.keyboard) AppendStep(root, ModifierStep(press, static_cast<std::uint8_t>(random.Byte() & 0x8F)));
                break;
        }
    }
    return f.Encode(root, {random.Between(0, target.repeatModes), random.Between(0, 300), random.Between(0, 1)});
}

Bytes Mutate(Bytes bytes, Random& random) {
    static const std::uint8_t kTelling[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x7F, 0x80,
                                            0x81, 0x82, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};
    const int mutations = random.Between(1, 4);
    for (int m = 0; m < mutations; ++m) {
        switch (random.Between(0, 6)) {
            case 0: bytes.resize(random.Below(bytes.size() + 1)); break;  // truncated anywhere
            case 1:
                if (!bytes.empty()) bytes[random.Below(bytes.size())] = random.Byte();
                break;
            case 2:
                if (!bytes.empty()) bytes[random.Below(bytes.size())] = kTelling[random.Below(std::size(kTelling))];
                break;
            case 3: {
                const std::size_t at = random.Below(bytes.size() + 1), count = random.Below(9);
                for (std::size_t i = 0; i < count; ++i) bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), random.Byte());
                break;
            }
            case 4:
                if (!bytes.empty()) {
                    const std::size_t at = random.Below(bytes.size());
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + random.Below(9))));
                }
                break;
            case 5: {  // noise, now and then longer than any data field
                bytes.resize(random.Below(random.Between(0, 40) == 0 ? 2600 : 64));
                for (auto& b : bytes) b = random.Byte();
                break;
            }
            default:
                if (bytes.size() > 1) bytes[1] = random.Byte();  // the 58K length byte, a repeat byte
                break;
        }
    }
    return bytes;
}

bool EndsWhole(const FuzzTarget& target, const Bytes& bytes) {
    if (target.keyboard) return !bytes.empty() && bytes.back() == 0x06;
    if (target.format == &MacroFormat_58K) return bytes.size() >= 4 && bytes[1] + 2u == bytes.size();
    if (target.format == &MacroFormat_58K_Driver) return bytes.size() >= 5 && (bytes[1] << 8 | bytes[2]) + 3u == bytes.size();
    return bytes.size() >= 2 && bytes[bytes.size() - 2] == 0xFC && bytes.back() == 0x00;
}

// `valid`: the input is an encoder's own macro, so its repeat part is the only one.
void FuzzOne(const FuzzTarget& target, const Bytes& input, bool valid, Random& random) {
    const DeviceMacroFormat& f = *target.format;
    const MacroRepeatSettings current{random.Between(-1, 5), random.Between(1, 255), random.Between(0, 1)};
    // An exact-size copy: any read past the input trips the container checks.
    const Bytes bytes(input.begin(), input.end());
    const DecodedMacro decoded = f.Decode(bytes, current);
    const auto steps = StepsOf(*decoded.root);
    ASSERT_LE(steps.size(), bytes.size());
    for (const auto& node : decoded.root->children) {
        ASSERT_EQ(node->level, 0);
        ASSERT_EQ(node->text.rfind(L"{x 4}{i ", 0), 0u);
    }

    const Bytes encoded = f.Encode(*decoded.root, decoded.settings);
    ASSERT_LE(encoded.size(), f.Capacity());
    ASSERT_TRUE(EndsWhole(target, encoded));
    const auto again = StepsOf(*f.Decode(encoded, current).root);
    ASSERT_LE(again.size(), steps.size());
    ASSERT_TRUE(std::equal(again.begin(), again.end(), steps.begin()));
    if (f.EncodedSize(*decoded.root, decoded.settings) <= f.Capacity()) {
        ASSERT_EQ(again.size(), steps.size());
    }

    Bytes changed = bytes;
    const MacroRepeatSettings wanted{random.Between(0, target.repeatModes - 1), random.Between(1, f.MaxRepeatCount()),
                                     random.Between(0, 1)};
    if (f.ApplyRepeatSettings(changed, wanted)) {
        ASSERT_LE(changed.size(), std::max(bytes.size(), f.Capacity()));
        const DecodedMacro after = f.Decode(changed, current);
        ASSERT_EQ(StepsOf(*after.root), steps);
        ASSERT_TRUE(after.repeatRead);
        if (valid) {
            ASSERT_EQ(after.settings.repeatMode, wanted.repeatMode);
        }
    } else {
        ASSERT_EQ(changed, bytes);
        ASSERT_FALSE(valid && bytes.size() + 3 <= f.Capacity());
    }
}

}  // namespace

TEST_F(MacroFormatTest, DecodersSurviveMutatedAndTruncatedBytes) {
    Random random(20261231);
    const auto end = std::chrono::steady_clock::now() + kBudget;
    for (const FuzzTarget& target : kTargets) {
        SCOPED_TRACE(target.name);
        // Short macros, and now and then one filled to the capacity (the encoder cuts it there).
        std::vector<Bytes> seeds;
        for (int i = 0; i < 12; ++i) seeds.push_back(RandomMacro(target, 24, random));
        const Bytes full = RandomMacro(target, static_cast<int>(target.format->Capacity()), random);
        int ran = 0;
        for (; ran < kCasesPerDecoder && std::chrono::steady_clock::now() < end; ++ran) {
            SCOPED_TRACE(ran);
            const Bytes& seed = random.Below(64) == 0 ? full : seeds[random.Below(seeds.size())];
            const bool valid = ran % 16 == 0;
            FuzzOne(target, valid ? seed : Mutate(seed, random), valid, random);
            if (HasFatalFailure()) return;
        }
        // A run cut short by the time budget has not shown what it must.
        EXPECT_EQ(ran, kCasesPerDecoder);
    }
}
