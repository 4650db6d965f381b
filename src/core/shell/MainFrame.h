#pragma once
// The program's one top-level window: builds "XML\main_frame.xml" with the pages its catalog names,
// reads the layout's hidden configuration, applies the first language, runs the read and write
// workers with their progress box and handles HID device arrival and removal.
#include <array>
#include <atomic>
#include <memory>

#include "core/shell/PageCatalog.h"
#include "toolkit/UiToolkit.h"

class ReadProgress;

// Which pages a worker serves; each page's selector is its slot in the main window.
enum WorkerSelector : int {
    kAllPages = 0,
    kKeyboardPage = 1,
    kPage58K = 2,
    kPage58KDriver = 3,
    kPage4217 = 4,
    kPage4219 = 5,
    kPage4230 = 6,
};
inline constexpr int kPageSlots = 7;   // slot 0 unused: kAllPages names them all

// A page as a worker sees it.
struct WorkerPage {
    ShellPage* page = nullptr;
    void (*write)(ShellPage& page, int code) = nullptr;
};

// The parameter of a worker thread: made by StartWorker, owned and freed by the worker.
struct WorkerBlock {
    HWND window = nullptr;
    int code = 0;   // the request's command code
    std::array<WorkerPage, kPageSlots> pages{};   // in load order; empty slots are skipped
    // Set once the user closes the window: the read worker stops at the next page.
    std::shared_ptr<const std::atomic<bool>> closePending;
    // The main window while it lives: a read worker hands each page back to it once the page is read.
    MainFrame* frame = nullptr;
    std::weak_ptr<const int> frameAlive;
};

class MainFrame final : public WindowImplBase {
public:
    static constexpr wchar_t kLayoutFile[] = L"XML\\main_frame.xml";
    explicit MainFrame(PageCatalog catalog);
    ~MainFrame() override;

    // Starts parsing the window's layout, its pages' and the progress box's on the toolkit's helper
    // thread, so building the window finds them read. The program calls it before the window system
    // starts up; the constructor calls it too and finds them pending then.
    static void ReadAhead(PageCatalog catalog);

    // Starts a worker for the selected pages. While one runs, a read is queued and runs after it
    // ends (several queued reads run as one); a write is dropped.
    void StartWorker(int selector, LPTHREAD_START_ROUTINE threadProc, int code);
    static DWORD WINAPI ReadAllThreadProc(void* block);
    static DWORD WINAPI WriteThreadProc(void* block);

    void OnDeviceArrival();
    void RecheckDevices();
    void RegisterHidNotification();
    void ApplyLanguage(const UiString& fileName);

    // A worker runs; the progress box is open exactly as long, and the window takes no input.
    bool IsBusy() const { return workerRunning_; }
    // A worker runs that serves the page of `selector` (UI thread).
    bool WorkerServes(int selector) const;
    // A worker runs that serves the page on show.
    bool WorkerServesShownPage() const;
    const ReadProgress* ProgressBox() const { return progressBox_; }
    // The user closed the window while a worker ran; loaders stop at their next step. Any thread.
    bool ClosePending() const { return closePending_->load(); }

    // The page in a selector's slot; none when the layout has no tag for it.
    ShellPage* Page(int selector) const;
    CControlUI* PageControl(int selector) const;

    // The progress box tells its owner when it goes.
    void ForgetProgressBox(const ReadProgress* box);

protected:
    const wchar_t* ClassNameToRegister() const override { return L"Tarnvale"; }
    LRESULT DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AfterFinalMessage(HWND window) override;
    void LayoutRead(const UiLayoutDocument& layout) override;
    void OnLayoutReady() override;
    UiString LayoutFileName() override { return kLayoutFile; }
    void ReceiveNotification(UiNotification& notification) override;
    CControlUI* MakeCustomControl(const wchar_t* tag) override;

private:
    // When the progress box opens: at once, or once the first drawing of this window, under way, is done.
    enum class BoxShows { AtOnce, AfterFirstDrawing };
    // Posted to this window for a box that opens after the first drawing.
    static constexpr UINT kOpenProgressBoxMessage = WM_APP + 0x160;

    WorkerBlock MakeWorkerBlock(unsigned pageMask, int code) const;
    void StartWorkerFor(unsigned pageMask, LPTHREAD_START_ROUTINE threadProc, int code,
                        BoxShows boxShows = BoxShows::AtOnce);
    void StartReadOnWindowInit(int code);
    void RunQueuedReads();
    // The read worker has read the page of `slot`: it no longer serves it.
    void ReleasePage(int slot);
    void OpenProgressBox();
    void OnOpenProgressBoxMessage();
    void CloseProgressBox(WPARAM wParam, LPARAM lParam);   // the box closes itself on 1002
    void EndWorker(WPARAM wParam, LPARAM lParam);
    void OnWriteRequest(int selector, LPARAM code);
    void OnUpdateProfile(WPARAM wParam, LPARAM lParam);
    void OnDeviceChange(WPARAM event, LPARAM header);
    void PostDeviceUpdate();
    bool OnClose(WPARAM code);
    void RaiseQueued(const wchar_t* type);

    void ApplyStartLanguage();
    void RememberLanguageFonts();
    void ChooseLanguageName(const UiString& name);
    void OnLanguageItemClick(CControlUI* sender);
    void OnLanguageComboChoice(CControlUI* combo);
    void OnDeviceComboChoice(CControlUI* combo);
    int LanguageItemCount();

    const PageCatalog catalog_;
    ReadProgress* progressBox_ = nullptr;
    HDEVNOTIFY deviceNotification_ = nullptr;
    std::array<WorkerPage, kPageSlots> pages_{};
    std::array<CControlUI*, kPageSlots> pageControls_{};

    // The busy state belongs to the worker: device changes while it runs wait for its end, and the
    // 1002s that device handling posts are counted so that none of them ends the worker's state.
    bool workerRunning_ = false;
    unsigned workerPages_ = 0;    // the running worker's pages, one bit per selector
    unsigned queuedReads_ = 0;    // reads asked for while it runs
    bool enableAfterWorker_ = false;
    int pendingDeviceUpdates_ = 0;
    bool arrivalDeferred_ = false;
    bool recheckDeferred_ = false;
    bool closeDeferred_ = false;
    WPARAM deferredCloseCode_ = 0;
    std::shared_ptr<std::atomic<bool>> closePending_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// True while a worker of `window`, when it is the main window, serves the page of `selector`
// (kAllPages: any page). For the panels and editors that know only their owner window: after a
// modal box returns they write the chip's record only when no worker is using it.
bool MainFrameWorkerServes(const CWindowWnd& window, int selector);
