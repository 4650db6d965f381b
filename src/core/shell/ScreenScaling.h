#pragma once
// Very wide primary displays get the whole toolkit at 150 %.

// Scale in percent for the width of a full-screen window's client area on the primary display.
inline int ScalePercentForScreenWidth(int fullScreenWidth) {
    return fullScreenWidth > 2560 ? 150 : 100;
}
