#pragma once
// The toolkit tests' window: a real layout window built from a scratch skin folder of the test's own,
// shown without activation at the top-left of the screen, reading back the pixels it paints.
// Linked into a test, it also puts the toolkit's instance for the whole run and shuts it down after.
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "toolkit/core/UiTest.h"
#include "toolkit/core/WindowImplBase.h"

// A scratch skin folder; it is the resource path from its construction on.
class ScratchSkin {
public:
    // Layouts get the size `width` x `height` unless WriteLayout names one, and `head` (e.g. a default
    // font) before their body.
    ScratchSkin(const wchar_t* tag, int width, int height, std::string head = "");
    const std::wstring& Path() const { return dir_.Path(); }
    // Writes `body` as the layout file `name`, inside a Window element.
    void WriteLayout(const std::wstring& name, const std::string& body, int width = 0, int height = 0) const;
    bool WriteFile(const std::wstring& name, const std::string& bytes) const;

private:
    TestSupport::ScratchDir dir_;
    int width_, height_;
    std::string head_;
};

// The client area as the window paints it.
struct Picture {
    int width = 0, height = 0;
    std::vector<DWORD> pixels;
    DWORD At(POINT client) const;   // 0xRRGGBB; 0xFFFFFFFF outside
};

// What the window of `manager` paints into its client area.
Picture RenderWindow(CPaintManagerUI& manager, HWND window);

class LayoutWindow : public WindowImplBase {
public:
    LayoutWindow(const ScratchSkin& skin, std::wstring layout) : skin_(skin), layout_(std::move(layout)) {}
    ~LayoutWindow() override;

    bool Open();
    CControlUI* Find(const UiString& name) { return UiTest::Find(Handle(), name); }
    template <class T> T* Get(const UiString& name) { return dynamic_cast<T*>(Find(name)); }
    // The notices recorded since the last call.
    std::vector<std::string> TakeNotices();
    Picture Render();
    // Colour (0xRRGGBB) the window paints at a client point.
    DWORD PixelAt(POINT client) { return Render().At(client); }

protected:
    const wchar_t* ClassNameToRegister() const override { return L"ToolkitTestWindow"; }
    UiString LayoutFileName() override { return layout_; }
    UiString SkinDirectory() override { return skin_.Path(); }
    void Record(std::string notice) { notices_.push_back(std::move(notice)); }

private:
    const ScratchSkin& skin_;
    std::wstring layout_;
    std::vector<std::string> notices_;
};

// ASCII of a text, '?' for every other character.
std::string Narrow(const std::wstring& text);
