#pragma once
// The settings page of the 832 keyboard: the keyboard drawn as key buttons ("KB_%02X" in
// "key_button_container"), its two profiles, the key editor on a key or the FN layer, the LED
// settings of the current profile, and export, import and reset of its 2048-byte image. Edits stay
// in the keyboard's device-data record until the write button sends everything at once.
//
// Threads: the load runs on the read worker (and on the user-interface thread for an import) and
// the write-all on the write worker; the control changes they cause are posted to the
// user-interface thread. Export, import and reset run on the user-interface thread and are dropped
// while a worker runs, like write requests.
#include <memory>
#include <mutex>

#include "core/data/KeyTable.h"
#include "pages/DevicePage.h"
#include "pages/keyboard/KeyButtonImages.h"

class CDialogKeySetting final : public DevicePage {
public:
    // Starts parsing the page's layout ahead of the page's attachment.
    static void ReadAhead();
    explicit CDialogKeySetting(MainFrame& owner);
    ~CDialogKeySetting() override;

    // Opens the keyboard and reads both profiles, both LED records and the profile index; true
    // when everything was read. The page counts as connected whenever the keyboard opened.
    bool LoadFromDevice() override;
    // Sends both profiles, the profile index, the macro slots and both LED records, then has the
    // keyboard reload; true when the keyboard took all of it. Write worker.
    bool WriteAllToDevice();

protected:
    void TakeLayoutValues(const UiLayoutDocument& layout) override;
    void OnControlsBuilt() override;
    void ReceiveNotification(UiNotification& notification) override;

private:
    void RefreshPage();
    void RefreshKeyImages();
    void ShowLedSettings();
    void EditKey(KeyRecord* record);
    void EditFnKey();
    void OpenMacroManager();
    void OnClick(const UiString& name);
    void OnLedNotice(const UiString& type, CControlUI* sender);

    void ExportConfigToFile();
    void ImportFromChosenFile();
    void ResetKeyboardToDefault();
    void ImportConfigFromFile(const UiString& path);
    // The keyboard opens for an export or import; shows "*081" when it does not.
    bool OpenForImage();
    void ShowLoading(bool shown);
    void ShowMessage(const wchar_t* textId);

    KeyTable& CurrentKeyMap() const;
    CControlUI* Control(const UiString& name) const;
    template <class T>
    T* ControlAs(const UiString& name, const wchar_t* kind) const {
        CControlUI* control = Control(name);
        return control ? static_cast<T*>(control->AsInterface(kind)) : nullptr;
    }
    void PostToPage(std::function<void()> action);

    KeyButtonImages keyImages_;
    // One device conversation at a time: the load, the write-all and the image transfers.
    std::mutex deviceLock_;
    // Closures posted from the workers run only while the page lives.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
