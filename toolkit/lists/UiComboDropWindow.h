#pragma once
// The pop-up window of a combo: its visible items as rows, hover, wheel scrolling, a click picks.
#include <vector>

#include "toolkit/core/CWindowWnd.h"

class CComboUI;

class UiComboDropWindow : public CWindowWnd {
public:
    explicit UiComboDropWindow(CComboUI& combo) : combo_(combo) {}
    ~UiComboDropWindow() override;

    // Shows the rows below the combo (above when there is no room); false with no visible item or no window.
    bool Open();
    void Close();
    // Centre of the item's row in client coordinates, scrolled into view; false when it is not shown.
    bool PointOfItem(int index, POINT& client);

protected:
    const wchar_t* ClassNameToRegister() const override { return L"UiComboDrop"; }
    LRESULT DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Row {
        int item;
        int top, height;   // pixels, from the top of the content
    };

    RECT ViewRect() const;
    bool HasScrollBar() const;
    RECT RowRect(const Row& row) const;
    int RowAt(POINT client) const;   // position in rows_, -1 for none
    void ScrollTo(int offset);
    void ScrollIntoView(const Row& row);
    void PaintAll(HDC dc, const RECT& client);

    CComboUI& combo_;
    std::vector<Row> rows_;
    int contentHeight_ = 0;
    int scroll_ = 0;
    int hot_ = -1;
    bool pressed_ = false, trackingLeave_ = false;
};
