#!/usr/bin/env python3
"""Draws the images of the mouse button editors into skin/Image/keyedit_*.png
(run: python3 skin/tools/make_keyedit_images.py).

Same dark theme as the rest of the skin: graphite panels, a cyan accent, soft edges.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from raster import Canvas, mix, vertical_gradient  # noqa: E402
from theme import ACCENT, ACCENT_DEEP, EDGE, PANEL, PANEL_HI, PANEL_LO, TEXT_DIM, edged, save  # noqa: E402


def tabs():
    """Function tabs of the left column: flat, a lit edge when hot, an accent bar when chosen."""
    for state, fill, edge, bar in (('normal', PANEL, None, None), ('hot', PANEL_HI, EDGE, None),
                                   ('selected', mix(PANEL_HI, ACCENT, 0.12), ACCENT_DEEP, ACCENT)):
        c = Canvas(48, 34)
        if edge:
            edged(c, 7, edge, fill)
        else:
            c.rounded_rect(0.5, 0.5, 47.5, 33.5, 7, fill)
        if bar:
            c.rounded_rect(3.0, 7.0, 6.0, 27.0, 1.5, bar)
        save(c, 'Image/keyedit_tab_%s.png' % state)


def boxes():
    """Modifier check boxes: an empty square and a ticked one."""
    for state in ('off', 'on'):
        c = Canvas(18, 18)
        edged(c, 4, ACCENT if state == 'on' else EDGE, ACCENT if state == 'on' else PANEL_LO)
        if state == 'on':
            c.line(4.5, 9.5, 7.5, 12.5, 2.0, PANEL_LO)
            c.line(7.5, 12.5, 13.5, 5.5, 2.0, PANEL_LO)
        save(c, 'Image/keyedit_check_%s.png' % state)


def key_field():
    """The field that shows the captured key: a recessed panel with an accent underline."""
    c = Canvas(48, 48)
    c.rounded_rect(0.5, 0.5, 47.5, 47.5, 9, EDGE)
    c.rounded_rect(1.5, 1.5, 46.5, 46.5, 8, vertical_gradient(0, 48, PANEL_LO, PANEL))
    c.rounded_rect(9.0, 43.0, 39.0, 45.0, 1.0, ACCENT_DEEP)
    save(c, 'Image/keyedit_key_field.png')


def list_panel():
    """Background of the function lists, the macro tree and the LED switch lists."""
    c = Canvas(32, 32)
    edged(c, 7, EDGE, PANEL_LO)
    save(c, 'Image/keyedit_list_bk.png')


def folder_buttons():
    """Tree folder toggles: a chevron pointing right (collapsed) or down (open)."""
    for state in ('collapsed', 'expanded'):
        c = Canvas(16, 16)
        if state == 'collapsed':
            c.line(6, 4, 10, 8, 1.8, TEXT_DIM)
            c.line(10, 8, 6, 12, 1.8, TEXT_DIM)
        else:
            c.line(4, 6, 8, 10, 1.8, ACCENT)
            c.line(8, 10, 12, 6, 1.8, ACCENT)
        save(c, 'Image/keyedit_folder_%s.png' % state)


def main():
    tabs()
    boxes()
    key_field()
    list_panel()
    folder_buttons()


if __name__ == '__main__':
    main()
