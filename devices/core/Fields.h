#pragma once
// Export bodies shared by every chip: fields of one or more bytes, the device open, the load
// read, commits, callback registration and whole-image copies. `offset` < 0 marks a bad
// index: the call is still counted and logged, and returns -1.
#include <initializer_list>

#include "devices/core/Simulator.h"

namespace vq {

inline Simulator& Device() { return Simulator::Get(); }
using Log = std::initializer_list<LogArg>;

// Consecutive bytes from `offset` into int outputs (signed: as signed bytes).
int GetByteInts(const char* name, Log log, int offset, std::initializer_list<int*> outs,
                bool isSigned = false);
// Consecutive bytes from `offset` into byte outputs.
int GetBytes(const char* name, Log log, int offset, std::initializer_list<BYTE*> outs);
// Consecutive bytes from `offset`, each value kept to its low 8 bits.
int SetBytes(const char* name, Log log, int offset, std::initializer_list<int> values);
// One byte that only takes lo..hi.
int SetByteInRange(const char* name, int value, int offset, int lo, int hi);
// A 16-bit little-endian field.
int GetWord(const char* name, Log log, int offset, int* out, bool isSigned = false);
int SetWord(const char* name, Log log, int offset, int value);
// Exactly `length` bytes of a buffer field.
int GetBuffer(const char* name, Log log, int offset, int length, BYTE* out);
int SetBuffer(const char* name, Log log, int offset, int length, const BYTE* in);

int Open(const char* name, Log log, int vid, int pid);
// 0, or the blank-device result while the image header is invalid.
int LoadRead(const char* name);
// Succeeds whenever the device is present and changes nothing.
int Commit(const char* name, Log log);
int RegisterDeviceCallback(const char* name, VqDeviceEventProc proc, void* context);
int RegisterResetCallback(const char* name, VqResetProc proc, void* context);
// The whole image; `length` must equal its size.
int ReadWholeImage(const char* name, Log log, BYTE* out, int length);
// Replaces the image with `length` bytes (minImageWrite to imageSize, the rest zero).
int WriteWholeImage(const char* name, Log log, const BYTE* in, int length, CallKind kind);

}  // namespace vq
