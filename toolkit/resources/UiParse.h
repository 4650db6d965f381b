#pragma once
// Parsing of attribute values: colours, numbers, booleans and attribute lists.
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>

#include "toolkit/resources/UiString.h"

// "#AARRGGBB", "0xAARRGGBB" or "#RRGGBB" (alpha FF); false and `argb` untouched otherwise.
bool UiParseColor(std::wstring_view text, DWORD& argb);
// "true" in any letter case; everything else is false.
bool UiParseBool(std::wstring_view text);
// Exactly `count` comma-separated decimal integers ("l,t,r,b", blanks allowed);
// false and `out` untouched when malformed or out of the int range.
bool UiParseInts(std::wstring_view text, int* out, int count);
bool UiParseInt(std::wstring_view text, int& out);
// Blank-separated name="value" / name='value' pairs; "&quot;" stands for a double quote.
// Parsing stops at the first malformed pair, keeping the pairs before it.
std::vector<std::pair<UiString, UiString>> UiParseAttributeList(std::wstring_view text);
