#pragma once
// A fresh macro data directory per test: the temporary folder is pointed at <scratch>\Temp\, so
// the macro data directory is <scratch>\Vasqorn_MacroBin, and every store container starts empty.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/TestSupport.h"
#include "core/data/AppPaths.h"
#include "core/data/DeviceSettings.h"
#include "core/data/MacroChips.h"

class DataDirFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = std::make_unique<TestSupport::ScratchDir>(L"data");
        wchar_t previous[MAX_PATH + 1] = {};
        GetEnvironmentVariableW(L"TMP", previous, MAX_PATH);
        previousTemp_ = previous;
        temp_ = scratch_->Path() + L"Temp\\";
        CreateDirectoryW(temp_.c_str(), nullptr);
        TestSupport::RedirectTempPath(temp_);
        for (auto chip : {MacroChip::Mouse58K, MacroChip::Mouse58KDriver, MacroChip::Mouse4217, MacroChip::Mouse4219,
                          MacroChip::Mouse4230})
            MacroStoreOf(chip) = {};
        KeyboardMacroList.clear();
        DeviceSettings_832 = {};
    }
    void TearDown() override {
        TestSupport::RedirectTempPath(previousTemp_);
        scratch_.reset();
    }
    // <scratch>\Vasqorn_MacroBin, without a trailing separator.
    std::wstring DataDir() const { return scratch_->Path() + L"Vasqorn_MacroBin"; }
    const std::wstring& Scratch() const { return scratch_->Path(); }

private:
    std::unique_ptr<TestSupport::ScratchDir> scratch_;
    std::wstring temp_, previousTemp_;
};

inline std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}
