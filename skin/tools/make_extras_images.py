#!/usr/bin/env python3
"""Draws the images of the LED strip editor (led_*.png) and of the rapid-fire panels (fire_*.png)
into skin/Image (run: python3 skin/tools/make_extras_images.py). Same dark theme as the shell; the
sliders and round options use the 421x page's images."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from raster import Canvas, mix, vertical_gradient  # noqa: E402
from theme import ACCENT, ACCENT_DEEP, EDGE, INK, PANEL, PANEL_HI, TEXT, TEXT_DIM, WHITE, edged, save  # noqa: E402


def check_boxes():
    """A rounded box; ticked it fills with the accent and shows a dark tick."""
    for state in ('off', 'on'):
        c = Canvas(20, 20)
        if state == 'on':
            c.rounded_rect(1, 1, 19, 19, 4.5, vertical_gradient(1, 19, ACCENT, ACCENT_DEEP))
            c.line(5.5, 10.5, 8.7, 13.8, 2.2, INK)
            c.line(8.7, 13.8, 14.6, 6.6, 2.2, INK)
        else:
            c.rounded_frame(1, 1, 19, 19, 4.5, 1.6, TEXT_DIM)
        save(c, 'Image/led_check_%s.png' % state, 'Image/fire_check_%s.png' % state)


def swatch_ring():
    """Drawn over a colour choice when it is the chosen one."""
    c = Canvas(24, 24)
    c.rounded_frame(0.5, 0.5, 23.5, 23.5, 5, 2.4, WHITE)
    c.rounded_frame(3, 3, 21, 21, 3.5, 1.2, INK)
    save(c, 'Image/led_swatch_ring.png')


def preset_buttons():
    """The preset buttons of the rapid-fire panels: a card with a small crosshair at the left."""
    for state, fill, edge, mark in (('normal', PANEL, EDGE, TEXT_DIM), ('hot', PANEL_HI, ACCENT_DEEP, TEXT),
                                    ('pushed', mix(PANEL_HI, ACCENT, 0.16), ACCENT, ACCENT)):
        c = Canvas(124, 44)
        edged(c, 9, edge, fill, lift=0.04)
        c.ring(18, 22, 6, 1.4, mark)
        c.line(18, 12, 18, 17, 1.4, mark)
        c.line(18, 27, 18, 32, 1.4, mark)
        c.line(8, 22, 13, 22, 1.4, mark)
        c.line(23, 22, 28, 22, 1.4, mark)
        save(c, 'Image/fire_preset_%s.png' % state)


if __name__ == '__main__':
    check_boxes()
    swatch_ring()
    preset_buttons()
