#pragma once
// The program's one top-level window: builds "XML\main_frame.xml" with one page per chip, reads the
// layout's hidden configuration, applies the first language, runs the read and write workers with
// their progress box and handles HID device arrival and removal.
#include "toolkit/UiToolkit.h"

class CDialogKeySetting;
class CDialogMouse58KSetting;
class CDialogMouse58KDriverSetting;
class CDialogMouse4217Setting;
class CDialogMouse4219Setting;
class CDialogMouse4230Setting;
class ReadProgress;

// One page per chip, each none when the layout has no tag for it (or a worker does not serve it).
struct ChipPages {
    CDialogKeySetting* keyboard = nullptr;
    CDialogMouse58KSetting* mouse58K = nullptr;
    CDialogMouse4217Setting* mouse4217 = nullptr;
    CDialogMouse4219Setting* mouse4219 = nullptr;
    CDialogMouse4230Setting* mouse4230 = nullptr;
    CDialogMouse58KDriverSetting* mouse58KDriver = nullptr;
};

// The parameter of a worker thread: made by StartWorker, owned and freed by the worker.
struct WorkerBlock {
    HWND window = nullptr;
    int code = 0;   // the request's command code
    ChipPages pages;
};

// Which pages a worker serves.
enum WorkerSelector : int {
    kAllPages = 0,
    kKeyboardPage = 1,
    kPage58K = 2,
    kPage58KDriver = 3,
    kPage4217 = 4,
    kPage4219 = 5,
    kPage4230 = 6,
};

class MainFrame final : public WindowImplBase {
public:
    MainFrame();
    ~MainFrame() override;

    void StartWorker(int selector, LPTHREAD_START_ROUTINE threadProc, int code);
    static DWORD WINAPI ReadAllThreadProc(void* block);
    static DWORD WINAPI WriteThreadProc(void* block);

    void OnDeviceArrival();
    void RecheckDevices();
    void RegisterHidNotification();
    void ApplyLanguage(const UiString& fileName);

    // A worker runs; the progress box is open exactly as long.
    bool IsBusy() const { return workerRunning_; }
    const ReadProgress* ProgressBox() const { return progressBox_; }

    CDialogKeySetting* KeyboardPage() const { return pages_.keyboard; }
    CDialogMouse58KSetting* Page58K() const { return pages_.mouse58K; }
    CDialogMouse58KDriverSetting* Page58KDriver() const { return pages_.mouse58KDriver; }
    CDialogMouse4217Setting* Page4217() const { return pages_.mouse4217; }
    CDialogMouse4219Setting* Page4219() const { return pages_.mouse4219; }
    CDialogMouse4230Setting* Page4230() const { return pages_.mouse4230; }

protected:
    const wchar_t* ClassNameToRegister() const override { return L"Tarnvale"; }
    LRESULT DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AfterFinalMessage(HWND window) override;
    void OnLayoutReady() override;
    UiString LayoutFileName() override { return L"XML\\main_frame.xml"; }
    void ReceiveNotification(UiNotification& notification) override;
    CControlUI* MakeCustomControl(const wchar_t* tag) override;

private:
    WorkerBlock MakeWorkerBlock(int selector, int code) const;
    void OpenProgressBox();
    void CloseProgressBox(WPARAM wParam, LPARAM lParam);   // the box closes itself on 1002
    void OnWriteRequest(int selector, LPARAM code);
    void OnUpdateProfile(WPARAM wParam, LPARAM lParam);
    void OnDeviceChange(WPARAM event, LPARAM header);
    void PostDeviceUpdate();
    bool OnClose(WPARAM code);
    void RaiseQueued(const wchar_t* type);

    void ApplyStartLanguage();
    void RememberLanguageFonts();
    void OnLanguageItemClick(CControlUI* sender);
    void OnLanguageComboChoice(CControlUI* combo);
    void OnDeviceComboChoice(CControlUI* combo);
    int LanguageItemCount();

    ReadProgress* progressBox_ = nullptr;
    HDEVNOTIFY deviceNotification_ = nullptr;
    ChipPages pages_;

    // The busy state belongs to the worker: device changes while it runs wait for its end, and the
    // 1002s that device handling posts are counted so that none of them ends the worker's state.
    bool workerRunning_ = false;
    int pendingDeviceUpdates_ = 0;
    bool arrivalDeferred_ = false;
    bool recheckDeferred_ = false;
    bool closeDeferred_ = false;
    WPARAM deferredCloseCode_ = 0;
};
