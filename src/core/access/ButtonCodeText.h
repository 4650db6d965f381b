#pragma once
// The display text of a mouse button's assignment, one function per chip. Most codes show the
// language text of an id; key codes are composed from the fixed key names; macro codes show the
// macro's name. Showing also updates the record where the pages rely on it: a 421x fire-key code
// sets the matching fire key's continue flag, a fire-macro code stores its parameter, and a 58K
// macro code reads a macro missing from the device macro map.
#include <cstdint>

#include "toolkit/resources/UiString.h"

UiString ButtonCodeText_4217(int type, int b1, int b2, int b3);
UiString ButtonCodeText_4219(int type, int b1, int b2, int b3);
UiString ButtonCodeText_4230(int type, int b1, int b2, int b3);
UiString ButtonCodeText_58K(int type, int b1, int b2);
UiString ButtonCodeText_58K_Driver(int type, int b1, int b2);
