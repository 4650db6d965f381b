#include "pages/DevicePage.h"

DevicePage::~DevicePage() {
    if (CPaintManagerUI* manager = FetchManager()) manager->RemoveNotificationListener(this);
    // Whichever of the main window and its pages goes first ends the message loop.
    PostQuitMessage(0);
}

void DevicePage::InitialisationHook() {
    FetchManager()->AddNotificationListener(this);
}

bool DevicePage::LoadFromDevice() {
    Connected = OpenChipDevice(chip_.chip) == 0 ? 1 : 0;
    return Connected == 1;
}

void DevicePage::ReceiveNotification(UiNotification& notification) {
    if (UiEqualsNoCase(notification.type, chip_.connectErrorNotice)) Connected = 0;
}
