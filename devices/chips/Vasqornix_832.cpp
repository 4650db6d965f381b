// Export table of Vasqornix_832.dll, the 832 keyboard.
#include "devices/core/Fields.h"
#include "devices/core/Keyboard832.h"

namespace k = vq::k832;

// Picks the keyboard row: a 2048-byte image, header code 1, two profiles and no event callbacks.
const vq::ChipInfo& vq::ThisChip() { return ChipInfoOf(Chip::Keyboard832); }

extern "C" {
// Calls the general vq::Open directly; the ids appear twice because the braced list is for the log
// and the rest are the real arguments.
int __stdcall InitMCUDevice(int vid, int pid) { return vq::Open(__func__, {vid, pid}, vid, pid); }
int __stdcall Device_GetProFileData(int profile, BYTE* block) { return k::GetProfile(__func__, profile, block); }
int __stdcall Device_WriteProFileData(int profile, const BYTE* block) {
    return k::WriteProfile(__func__, profile, block);
}
// The factory image keeps a four-byte LED record per profile, with bytes 1 and 2 set to 2 and 4.
int __stdcall Device_GetLedData(int profile, BYTE* type, BYTE* speed, BYTE* brightness, BYTE* sync) {
    return k::GetLed(__func__, profile, type, speed, brightness, sync);
}
int __stdcall Device_WriteLedData(int profile, int type, int speed, int brightness, int sync) {
    return k::WriteLed(__func__, profile, type, speed, brightness, sync);
}
int __stdcall Device_GetMacroData(int slot, BYTE* name, BYTE* data) { return k::GetMacro(__func__, slot, name, data); }
int __stdcall Device_WriteMacroData(int slot, const BYTE* name, const BYTE* data) {
    return k::WriteMacro(__func__, slot, name, data);
}
int __stdcall Device_GetProFileIndex(int* index) { return k::GetProfileIndex(__func__, index); }
int __stdcall Device_WriteProFileIndex(int index) { return k::WriteProfileIndex(__func__, index); }
// The caller gives no length, so the buffer must hold the full 2048 bytes, the image size in the
// chip row.
int __stdcall Device_ReadEEPromData(BYTE* image) { return vq::ReadWholeImage(__func__, {image}, image, 2048); }
int __stdcall Device_WriteEEpromData(const BYTE* image) {
    return vq::WriteWholeImage(__func__, {image}, image, 2048, vq::CallKind::Plain);
}
// Commits without passing an image or a profile.
int __stdcall Device_ReloadDevice(void) { return vq::Commit(__func__, {}); }
}
