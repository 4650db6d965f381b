// Decode + encode of 100,000 macros per device macro format, against a plain copy of the same
// bytes: the cost of turning a macro into captioned steps and back. Prints ratios; never fails.
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "macro/format/DeviceMacroFormat_421x.h"
#include "macro/format/DeviceMacroFormat_58K.h"
#include "macro/format/DeviceMacroFormat_832.h"
#include "macro/format/MouseMacroFormat.h"

namespace {

constexpr int kMacros = 100000;
constexpr int kRounds = 5;

struct Target {
    const char* name;
    const DeviceMacroFormat* format;
    MacroRepeatSettings settings;
};

// A recorded macro of `keys` key strokes with their delays, and a click and a move: the shape a
// recording leaves, cut by the encoder at the capacity.
MacroBytes RecordedMacro(const DeviceMacroFormat& f, const MacroRepeatSettings& settings, int keys) {
    MacroStepNode root;
    for (int i = 0; i < keys; ++i) {
        AppendStep(root, f.KeyStep(true, static_cast<std::uint8_t>(0x04 + i % 26)));
        AppendStep(root, f.DelayStep(80 + i));
        AppendStep(root, f.KeyStep(false, static_cast<std::uint8_t>(0x04 + i % 26)));
        AppendStep(root, f.DelayStep(120));
    }
    AppendStep(root, f.ButtonStep(true, MacroMouseButton::Left));
    AppendStep(root, f.DelayStep(50));
    AppendStep(root, f.ButtonStep(false, MacroMouseButton::Left));
    for (const MacroStep& step : f.MoveSteps(-5, 12)) AppendStep(root, step);
    return f.Encode(root, settings);
}

void Run(const Target& target) {
    const DeviceMacroFormat& f = *target.format;
    // Macros of 1 to 32 key strokes, as a user's store holds them.
    std::vector<MacroBytes> macros;
    std::size_t totalBytes = 0;
    for (int keys = 1; keys <= 32; ++keys) {
        macros.push_back(RecordedMacro(f, target.settings, keys));
        totalBytes += macros.back().size();
    }
    std::vector<double> codec, copy;
    std::size_t sink = 0, steps = 0;
    for (int round = 0; round < kRounds; ++round) {
        double start = BenchSeconds();
        for (int i = 0; i < kMacros; ++i) {
            const MacroBytes& bytes = macros[static_cast<std::size_t>(i) % macros.size()];
            const DecodedMacro decoded = f.Decode(bytes, target.settings);
            steps += decoded.root->children.size();
            sink += f.Encode(*decoded.root, decoded.settings).size();
        }
        codec.push_back(BenchSeconds() - start);
        start = BenchSeconds();
        for (int i = 0; i < kMacros; ++i) {
            const MacroBytes plain = macros[static_cast<std::size_t>(i) % macros.size()];
            sink += plain.size() + plain[plain.size() / 2];
        }
        copy.push_back(BenchSeconds() - start);
    }
    const double codecMs = BenchMedian(codec) * 1000, copyMs = BenchMedian(copy) * 1000;
    std::printf("%-11s %6zu bytes, %4zu steps a macro on average: decode+encode %8.1f ms, copy %6.1f ms, ratio %6.1f (%zu)\n",
                target.name, totalBytes / macros.size(), steps / (kRounds * static_cast<std::size_t>(kMacros)), codecMs,
                copyMs, copyMs > 0 ? codecMs / copyMs : 0.0, sink % 10);
}

}  // namespace

int main() {
    const Target targets[] = {
        {"4217", &MacroFormat_4217, {0, 3, 0}},      {"4219", &MacroFormat_4219, {1, 1, 0}},
        {"4230", &MacroFormat_4230, {2, 1, 0}},      {"58K", &MacroFormat_58K, {0, 2, 0}},
        {"58K_Driver", &MacroFormat_58K_Driver, {1, 1, 1}}, {"832", &MacroFormat_832, {0, 5, 0}},
    };
    std::printf("macro formats: %d macros per format, median of %d rounds\n", kMacros, kRounds);
    for (const Target& target : targets) Run(target);
    return 0;
}
