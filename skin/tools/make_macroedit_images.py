#!/usr/bin/env python3
"""Draws the images of the macro step and name dialogs into skin/Image/macroedit_*.png
(run: python3 skin/tools/make_macroedit_images.py).

The dialogs reuse the skin's dialog panel, buttons and drop-down list; what they add is the entry
field, drawn square so that the native edit, which paints the field colour while a value is typed,
fills it without a seam.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from raster import Canvas  # noqa: E402
from theme import ACCENT_DEEP, EDGE, PANEL_LO, save  # noqa: E402


def entry_field():
    """A recessed field: the field colour, a 1 px edge and an accent line along the bottom."""
    c = Canvas(32, 40, PANEL_LO)
    c.rounded_rect(0, 0, 32, 1, 0, EDGE)
    c.rounded_rect(0, 39, 32, 40, 0, EDGE)
    c.rounded_rect(0, 0, 1, 40, 0, EDGE)
    c.rounded_rect(31, 0, 32, 40, 0, EDGE)
    c.rounded_rect(4, 36, 28, 38, 0, ACCENT_DEEP)
    save(c, 'Image/macroedit_field.png')


def main():
    entry_field()


if __name__ == '__main__':
    main()
