#pragma once
// The page's three fire keys (count, time, continue flag): the refresh from the record, the limits
// of the edits, and the write of command 4 + k. The values are taken from the controls on the
// user-interface thread when the command is raised; the write worker uses that copy.
#include <array>
#include <mutex>

#include "assign/FireKeyGroup421x.h"
#include "pages/mouse421x/PageControls421x.h"

class FireGroup421x {
public:
    static constexpr int kFireKeys = 3;
    static constexpr int kFirstCommand = 4;  // fire key k (0 to 2) is command 4 + k

    explicit FireGroup421x(const DeviceAccess421x& access) : access_(access) {}

    void Refresh(const PageControls421x& page) const;
    // True when the notification was one of the group's.
    bool Notice(const PageControls421x& page, const UiString& type, CControlUI* sender, const RaiseCommand421x& raise);
    // Command 4 + key; write worker.
    bool Write(int key);

private:
    void Raise(const PageControls421x& page, int n, const RaiseCommand421x& raise);

    const DeviceAccess421x& access_;
    std::mutex lock_;
    std::array<FireKeyValues, kFireKeys> raised_{};
};
