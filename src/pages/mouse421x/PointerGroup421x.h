#pragma once
// The page's group of Windows pointer settings (precision, pointer speed, double-click speed,
// wheel lines or whole screens). Changes are applied to the system at once; nothing goes to the
// device. The refresh sets the controls silently, so loading a page never changes the settings.
#include "pages/mouse421x/PageControls421x.h"

namespace PointerGroup421x {

void Refresh(const PageControls421x& page);
// True when the notification was one of the group's.
bool Notice(const PageControls421x& page, const UiString& type, CControlUI* sender);

}  // namespace PointerGroup421x
