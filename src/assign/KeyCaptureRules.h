#pragma once
// What the button editors' key capture keeps of a raw keyboard record and how the captured key and
// the modifier boxes are shown.
#include <optional>

#include "core/keys/KeyCodes.h"

// The device key code of a key release (left and right modifiers told apart); none for presses
// and for the Alt and Win keys, which the modifier boxes stand for.
std::optional<DeviceKeyCode> CapturedKey(const RAWKEYBOARD& key);

// The key's name behind the ticked prefixes, in front-most order Win, Shift, Alt, Ctrl.
UiString CapturedKeyText(DeviceKeyCode key, bool ctrl, bool alt, bool shift, bool win);

// The shown key text after a modifier box named `name` ("Ctrl", "Alt", "Shift", "Win") was clicked;
// `wasTicked` is the box's state before the click.
UiString EditModifierPrefix(const UiString& text, const UiString& name, bool wasTicked);
