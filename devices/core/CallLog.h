#pragma once
// The call log of one library: a line "Name(args)=result" per call, the last 10000 calls.
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <string>

namespace vq {

// One argument as the log shows it: ints in decimal, NULL as 0, a small input buffer in hex
// ("{02 FD}"), any other pointer as "*".
class LogArg {
public:
    LogArg(int value) : kind_(Kind::Int), value_(value) {}
    LogArg(const void* pointer) : kind_(Kind::Pointer), pointer_(pointer) {}
    static LogArg Bytes(const void* buffer, int length) {
        LogArg arg(buffer);
        arg.kind_ = Kind::Bytes;
        arg.value_ = length;
        return arg;
    }
    void AppendTo(std::string& line) const;

private:
    enum class Kind { Int, Pointer, Bytes };
    Kind kind_;
    int value_ = 0;
    const void* pointer_ = nullptr;
};

std::string FormatCall(const char* name, std::initializer_list<LogArg> args);

class CallLog {
public:
    void Add(std::string line);
    void Clear() {
        lines_.clear();
        bytes_ = 0;
    }
    // Copies the log, one line per call, NUL-terminated and cut to `size`; returns the size
    // the whole log needs including the NUL. With no buffer only the size is told, without
    // joining the lines: watchers ask for it while the library's lock is held.
    int CopyTo(char* buffer, int size) const;

private:
    static constexpr std::size_t kMaxLines = 10000;
    std::deque<std::string> lines_;
    std::size_t bytes_ = 0;   // of the lines with their line ends
};

}  // namespace vq
