#pragma once
// An animated picture: plays the frames of its `bkimage` GIF with their delays, looping.
#include "toolkit/core/CControlUI.h"
#include "toolkit/resources/UiImage.h"

class CGifAnimUI : public CControlUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    // Needs the control in a manager's tree and a GIF of two frames or more; otherwise nothing happens.
    void StartAnimation();
    // Stops and shows frame 0 again.
    void StopAnimation();
    bool IsAnimating() const { return animating_; }
    int CurrentFrame() const { return frame_; }

    void PutAttribute(const UiString& name, const UiString& value) override;
    void ProcessEvent(UiEvent& event) override;

protected:
    void OnAttached() override;
    void PaintImages(HDC dc) override;

private:
    const UiGifFrames* Frames() const;
    void ScheduleFrame();

    bool autoPlay_ = false, animating_ = false;
    int frame_ = 0;
};
