#!/usr/bin/env python3
"""Draws the images of the 421x mouse pages (p421x_*.png) and of the colour picker (picker_*.png)
into skin/Image (run: python3 skin/tools/make_page421x_images.py). Same dark theme as the shell."""
import colorsys
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from raster import Canvas, hex_colour, mix, vertical_gradient, write_png  # noqa: E402
from theme import (ACCENT, ACCENT_DEEP, EDGE, IMAGE, INK, PANEL, PANEL_HI, TEXT, TEXT_DIM, TRACK,  # noqa: E402
                   WHITE, bar_pair, edged, save)


def section_tabs():
    """Section labels: a quiet tab and its selected look with an accent underline."""
    for state, fill, edge, bar in (('normal', PANEL, EDGE, None), ('hot', PANEL_HI, ACCENT_DEEP, None),
                                   ('pushed', mix(PANEL_HI, ACCENT, 0.14), ACCENT, ACCENT)):
        c = Canvas(120, 40)
        edged(c, 9, edge, fill, lift=0.04)
        if bar:
            c.rounded_rect(22, 34, 98, 37, 1.5, bar)
        save(c, 'Image/p421x_tab_%s.png' % state)


def card():
    c = Canvas(48, 48)
    c.rounded_rect(0.5, 0.5, 47.5, 47.5, 12, EDGE)
    c.rounded_rect(1.5, 1.5, 46.5, 46.5, 11, vertical_gradient(0, 48, hex_colour('#1A202B'), hex_colour('#131820')))
    save(c, 'Image/p421x_card.png')


def level_options():
    """The DPI level choice: a round radio with a glowing dot when chosen."""
    for state, ring, dot in (('normal', TEXT_DIM, None), ('hot', ACCENT_DEEP, None), ('selected', ACCENT, ACCENT),
                             ('disabled', EDGE, None)):
        c = Canvas(22, 22)
        c.ring(11, 11, 8, 1.8, ring)
        if dot:
            c.circle(11, 11, 8.5, dot[:3] + (0.18,))
            c.circle(11, 11, 4.2, dot)
        save(c, 'Image/p421x_radio_%s.png' % state)


def sliders():
    bar_pair('Image/p421x_slider_track.png', 'Image/p421x_slider_fore.png', 1, 7, 3)
    for state, fill in (('normal', TEXT), ('hot', WHITE)):
        c = Canvas(18, 18)
        c.circle(9, 9, 8, ACCENT)
        c.circle(9, 9, 5.5, fill)
        save(c, 'Image/p421x_thumb_%s.png' % state)


def rate_icons():
    """Report-rate icons: n bars of rising height; the selected look lights them in the accent."""
    for rate in range(1, 5):
        for state, fill, bars, edge in (('off', PANEL, TEXT_DIM, EDGE),
                                        ('on', mix(PANEL_HI, ACCENT, 0.16), ACCENT, ACCENT)):
            c = Canvas(64, 48)
            c.rounded_rect(0.5, 0.5, 63.5, 47.5, 9, edge)
            c.rounded_rect(1.5, 1.5, 62.5, 46.5, 8, fill)
            for i in range(4):
                height = 8 + i * 6
                x = 17 + i * 8
                ink = bars if i < rate else TRACK
                c.rounded_rect(x, 38 - height, x + 5, 38, 1.5, ink)
            save(c, 'Image/p421x_rate%d_%s.png' % (rate, state))


def mouse_art():
    """The device picture of the page: a mouse seen from above with its DPI light."""
    w, h = 180, 260
    c = Canvas(w, h)
    c.circle(w / 2, h / 2 + 10, 92, ACCENT[:3] + (0.06,))
    body = vertical_gradient(20, 240, hex_colour('#2B3442'), hex_colour('#141920'))
    c.rounded_rect(40, 24, 140, 240, 48, EDGE)
    c.rounded_rect(42, 26, 138, 238, 46, body)
    c.line(90, 28, 90, 100, 2.0, INK)
    c.rounded_rect(84, 48, 96, 80, 6, INK)
    c.rounded_rect(86.5, 51, 93.5, 77, 3.5, vertical_gradient(50, 78, hex_colour('#3A4556'), hex_colour('#222A36')))
    c.rounded_rect(85, 92, 95, 104, 3, ACCENT)
    c.rounded_rect(52, 196, 128, 200, 2, ACCENT[:3] + (0.65,))
    save(c, 'Image/p421x_mouse.png')


def picker_rainbow(width=256, height=192):
    """Hue left to right (0 to 360 degrees), saturation bottom to top, at lightness 0.5."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        s = (height - y) / float(height)
        for x in range(width):
            r, g, b = colorsys.hls_to_rgb(x / float(width), 0.5, s)
            rows.extend((int(r * 255), int(g * 255), int(b * 255), 255))
    write_png(os.path.join(IMAGE, 'picker_rainbow.png'), width, height, bytes(rows))


def picker_cursor():
    c = Canvas(16, 16)
    c.ring(8, 8, 6, 2.6, INK)
    c.ring(8, 8, 6, 1.4, WHITE)
    save(c, 'Image/picker_cursor.png')


def picker_thumb():
    c = Canvas(28, 12)
    c.rounded_rect(1, 1, 27, 11, 4, INK)
    c.rounded_rect(2.5, 2.5, 25.5, 9.5, 3, TEXT)
    save(c, 'Image/picker_thumb.png')


def picker_track():
    """The lightness slider's vertical track (and its filled part, in the accent)."""
    for name, ink in (('Image/picker_track.png', TRACK), ('Image/picker_track_fill.png', ACCENT_DEEP)):
        c = Canvas(28, 64)
        c.rounded_rect(12, 0, 16, 64, 2, ink)
        save(c, name)


def picker_frame():
    c = Canvas(48, 48)
    c.rounded_rect(0.5, 0.5, 47.5, 47.5, 10, ACCENT_DEEP)
    c.rounded_rect(1.5, 1.5, 46.5, 46.5, 9, vertical_gradient(0, 48, PANEL_HI, PANEL))
    c.rounded_rect(10, 1.5, 38, 4, 1.2, ACCENT)
    save(c, 'Image/picker_bk.png')


if __name__ == '__main__':
    section_tabs()
    card()
    level_options()
    sliders()
    rate_icons()
    mouse_art()
    picker_rainbow()
    picker_cursor()
    picker_thumb()
    picker_track()
    picker_frame()
