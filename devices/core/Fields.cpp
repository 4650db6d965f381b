#include "devices/core/Fields.h"

#include "devices/core/FactoryImage.h"

namespace vq {
namespace {

template <class T>
bool AllSet(std::initializer_list<T*> outs) {
    for (T* out : outs)
        if (!out) return false;
    return true;
}

}  // namespace

int GetByteInts(const char* name, Log log, int offset, std::initializer_list<int*> outs, bool isSigned) {
    return Device().Call(name, log, CallKind::Plain, [&](Session& s) {
        if (!s.image.Contains(offset, static_cast<int>(outs.size())) || !AllSet(outs)) return -1;
        int at = offset;
        for (int* out : outs) *out = isSigned ? s.image.S8(at++) : s.image.U8(at++);
        return 0;
    });
}

int GetBytes(const char* name, Log log, int offset, std::initializer_list<BYTE*> outs) {
    return Device().Call(name, log, CallKind::Plain, [&](Session& s) {
        if (!s.image.Contains(offset, static_cast<int>(outs.size())) || !AllSet(outs)) return -1;
        int at = offset;
        for (BYTE* out : outs) *out = static_cast<BYTE>(s.image.U8(at++));
        return 0;
    });
}

int SetBytes(const char* name, Log log, int offset, std::initializer_list<int> values) {
    return Device().Call(name, log, CallKind::Plain, [&](Session& s) {
        if (!s.image.Contains(offset, static_cast<int>(values.size()))) return -1;
        int at = offset;
        for (int value : values) s.image.Set8(at++, value);
        return 0;
    });
}

int SetByteInRange(const char* name, int value, int offset, int lo, int hi) {
    return SetBytes(name, {value}, value >= lo && value <= hi ? offset : -1, {value});
}

int GetWord(const char* name, Log log, int offset, int* out, bool isSigned) {
    return Device().Call(name, log, CallKind::Plain, [&](Session& s) {
        if (!s.image.Contains(offset, 2) || !out) return -1;
        *out = isSigned ? s.image.S16(offset) : s.image.U16(offset);
        return 0;
    });
}

int SetWord(const char* name, Log log, int offset, int value) {
    return Device().Call(name, log, CallKind::Plain, [&](Session& s) {
        if (!s.image.Contains(offset, 2)) return -1;
        s.image.Set16(offset, value);
        return 0;
    });
}

int GetBuffer(const char* name, Log log, int offset, int length, BYTE* out) {
    return Device().Call(name, log, CallKind::Plain, [&](Session& s) {
        if (!s.image.Contains(offset, length) || !out) return -1;
        s.image.CopyOut(offset, length, out);
        return 0;
    });
}

int SetBuffer(const char* name, Log log, int offset, int length, const BYTE* in) {
    return Device().Call(name, log, CallKind::Plain, [&](Session& s) {
        if (!s.image.Contains(offset, length) || !in) return -1;
        s.image.CopyIn(offset, length, in);
        return 0;
    });
}

int Open(const char* name, Log log, int vid, int pid) {
    return Device().Call(name, log, CallKind::Plain,
                         [&](Session& s) { return s.IdsMatch(vid, pid) ? 0 : -1; });
}

int LoadRead(const char* name) {
    return Device().Call(name, {}, CallKind::Plain, [&](Session& s) {
        return HasValidHeader(s.image.Data(), s.image.Size(), s.chip) ? 0 : kVqBlankDevice;
    });
}

int Commit(const char* name, Log log) {
    return Device().Call(name, log, CallKind::Plain, [](Session&) { return 0; });
}

int RegisterDeviceCallback(const char* name, VqDeviceEventProc proc, void* context) {
    return Device().Call(name, {reinterpret_cast<const void*>(proc), context}, CallKind::Registration,
                         [&](Session& s) {
                             s.SetDeviceCallback(proc, context);
                             return 0;
                         });
}

int RegisterResetCallback(const char* name, VqResetProc proc, void* context) {
    return Device().Call(name, {reinterpret_cast<const void*>(proc), context}, CallKind::Registration,
                         [&](Session& s) {
                             s.SetResetCallback(proc, context);
                             return 0;
                         });
}

int ReadWholeImage(const char* name, Log log, BYTE* out, int length) {
    return Device().Call(name, log, CallKind::Plain, [&](Session& s) {
        if (!out || length != s.image.Size()) return -1;
        s.image.CopyOut(0, length, out);
        return 0;
    });
}

int WriteWholeImage(const char* name, Log log, const BYTE* in, int length, CallKind kind) {
    return Device().Call(name, log, kind, [&](Session& s) {
        if (!in || length < s.chip.minImageWrite || length > s.image.Size()) return -1;
        s.image.CopyIn(0, length, in);
        s.image.Fill(length, s.image.Size() - length, 0);
        return 0;
    });
}

}  // namespace vq
