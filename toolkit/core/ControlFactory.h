#pragma once
// Creates the toolkit control of a layout tag.
#include <string_view>

#include "toolkit/core/CControlUI.h"

// A new control for a toolkit tag (letter case ignored); none for any other tag.
CControlUI* UiCreateToolkitControl(std::wstring_view tag);
