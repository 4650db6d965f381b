/*
 * Formats calls as text and keeps them in a bounded queue. FormatCall joins the name and the
 * arguments, each LogArg adding its own text, and CallLog stores finished lines. A running byte
 * count lets CopyTo tell the needed size without walking the queue. Nothing here locks, so callers
 * must serialise access.
 */
#include "devices/core/CallLog.h"

#include <cstdio>
#include <cstring>

namespace vq {
namespace {
constexpr int kMaxLoggedBytes = 8;
}

void LogArg::AppendTo(std::string& line) const {
    if (kind_ == Kind::Int) {
        line += std::to_string(value_);
        return;
    }
    if (!pointer_) {
        line += '0';
        return;
    }
    // A negative or large length is shown as "*", so the loop below reads at most 8 bytes.
    if (kind_ == Kind::Pointer || value_ < 0 || value_ > kMaxLoggedBytes) {
        line += '*';
        return;
    }
    const auto* bytes = static_cast<const unsigned char*>(pointer_);
    line += '{';
    for (int i = 0; i < value_; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, i ? " %02X" : "%02X", bytes[i]);
        line += hex;
    }
    line += '}';
}

std::string FormatCall(const char* name, std::initializer_list<LogArg> args) {
    std::string line = name;
    line += '(';
    bool first = true;
    for (const LogArg& arg : args) {
        if (!first) line += ',';
        first = false;
        arg.AppendTo(line);
    }
    line += ')';
    return line;
}

void CallLog::Add(std::string line) {
    if (lines_.size() == kMaxLines) {
        bytes_ -= lines_.front().size() + 1;
        lines_.pop_front();
    }
    bytes_ += line.size() + 1;
    lines_.push_back(std::move(line));
}

int CallLog::CopyTo(char* buffer, int size) const {
    if (!buffer || size <= 0) return static_cast<int>(bytes_) + 1;
    std::string all;
    all.reserve(bytes_);
    for (const std::string& line : lines_) {
        all += line;
        all += '\n';
    }
    // With the log "ab\n" and size 3, two characters and the NUL are copied and 4 is returned.
    const int n = static_cast<int>(all.size()) < size ? static_cast<int>(all.size()) : size - 1;
    std::memcpy(buffer, all.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(all.size()) + 1;
}

}  // namespace vq
