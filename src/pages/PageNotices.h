#pragma once
// The notices without a sender that every mouse page answers alike: its connection lost or its
// device read (the page refreshes), a profile update (a connected page's window is laid out
// again; nothing is re-read) and a language change (a connected page shows its texts again).
#include <atomic>
#include <functional>

#include "toolkit/UiToolkit.h"

struct PageNoticeAnswers {
    const wchar_t* connectErrorNotice;
    const wchar_t* readNotice;
    std::function<void()> refreshPage;
    std::function<void()> refreshTexts;
    std::function<void()> profileUpdated = {};  // optional: a connected page's own step before it is laid out again
};

void AnswerPageNotice(const UiString& type, std::atomic<int>& connected, CPaintManagerUI& manager,
                      const PageNoticeAnswers& answers);

// Opens `address` with the shell's "open" verb, only as a web address, never as a local program.
void OpenWebAddress(const UiString& address);
