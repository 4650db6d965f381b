#pragma once
// A progress bar and the slider built on it.
#include "toolkit/controls/CLabelUI.h"

// A bar filled for `value` between `min` and `max` (from the left, or from the bottom with hor="false").
class CProgressUI : public CLabelUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    // Each setter keeps the value inside the range; none raises anything.
    void PutMinValue(int value);
    int FetchMinValue() const { return min_; }
    void PutMaxValue(int value);
    int FetchMaxValue() const { return max_; }
    void PutValue(int value);
    int FetchValue() const { return value_; }
    void PutHorizontal(bool horizontal);
    bool IsHorizontal() const { return horizontal_; }
    void PutForeImage(const UiString& description);

    void PutAttribute(const UiString& name, const UiString& value) override;

protected:
    void PaintImages(HDC dc) override;
    // The part of `rc` the value fills (in the slider: up to the thumb centre).
    virtual RECT FilledPart(const RECT& rc) const;
    // The look without images: a filled bar here, a track in the slider.
    virtual void PaintDefaultBar(HDC dc);

private:
    int min_ = 0, max_ = 100, value_ = 0;
    bool horizontal_ = true;
    UiString foreImage_;
};

// A progress bar with a thumb: dragging it or pressing on the track sets the value.
class CSliderUI : public CProgressUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    void PutThumbSize(SIZE pixels);
    SIZE FetchThumbSize() const;
    // Thumb rectangle for the current value, client pixels.
    RECT ThumbRect() const;
    // Centre of the thumb when it shows `value` (clamped to the range), client pixels.
    POINT ThumbCentreFor(int value) const;

    bool TakesFocus() const override { return true; }
    bool TakesClicks() const override { return true; }
    void PutAttribute(const UiString& name, const UiString& value) override;
    void ProcessEvent(UiEvent& event) override;

protected:
    void PaintImages(HDC dc) override;
    RECT FilledPart(const RECT& rc) const override;
    void PaintDefaultBar(HDC dc) override;

private:
    // Where the thumb centre stands at the minimum, and how far it travels to the maximum.
    POINT TravelStart() const;
    int TravelLength() const;
    int ValueAtPoint(POINT pt) const;
    // The release: "valuechanged" when the value differs from the one before the press.
    void EndPress();
    void PaintDefaultThumb(HDC dc, const RECT& thumb) const;

    UiDim thumbWidth_ = UiDim::FromLayout(10), thumbHeight_ = UiDim::FromLayout(10);
    UiString thumbImage_, thumbHotImage_, thumbPushedImage_;
    bool pressed_ = false, thumbHot_ = false;
    int valueAtPress_ = 0;
    POINT grabOffset_{};   // pointer minus thumb centre at the press, so the thumb does not jump
};
