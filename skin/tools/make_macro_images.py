#!/usr/bin/env python3
"""Draws the images of the macro step list and its pop-up menu into skin/ (run:
python3 skin/tools/make_macro_images.py): the step icons (macroicons.png), the menu's shadow
(menu_bk.png) and the menu's item icons (Image/menu_icons.png)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from raster import Canvas, hex_colour  # noqa: E402
from theme import ACCENT, DANGER, PANEL, TEXT, TEXT_DIM, save  # noqa: E402

AMBER = hex_colour('#FBBF24')
GREEN = hex_colour('#34D399')
VIOLET = hex_colour('#A78BFA')


def arrow(c, x, tip_y, tail_y, paint, width=1.8):
    """A vertical arrow in the 16 px cell at x, pointing from the tail to the tip."""
    head = 3.5 if tip_y > tail_y else -3.5
    c.line(x + 8, tail_y, x + 8, tip_y, width, paint)
    c.line(x + 4.5, tip_y - head, x + 8, tip_y, width, paint)
    c.line(x + 11.5, tip_y - head, x + 8, tip_y, width, paint)


def macro_icons():
    """18 pieces of 16 x 16: 0 delay, 1 release, 2 press, 3 move; the rest are spare dots."""
    c = Canvas(18 * 16, 16)
    # 0 delay: a clock.
    c.ring(8, 8, 5.5, 1.6, AMBER)
    c.line(8, 8, 8, 4.5, 1.4, AMBER)
    c.line(8, 8, 10.5, 9.5, 1.4, AMBER)
    # 1 release: arrow up off a key top; 2 press: arrow down onto it.
    arrow(c, 16, 3, 11, GREEN)
    c.line(16 + 3.5, 13.5, 16 + 12.5, 13.5, 1.4, GREEN)
    arrow(c, 32, 11, 2.5, ACCENT)
    c.line(32 + 3.5, 13.5, 32 + 12.5, 13.5, 1.4, ACCENT)
    # 3 move: a four-way cross.
    x = 48
    c.line(x + 8, 2.5, x + 8, 13.5, 1.5, VIOLET)
    c.line(x + 2.5, 8, x + 13.5, 8, 1.5, VIOLET)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        tip = (x + 8 + dx * 5.5, 8 + dy * 5.5)
        c.line(tip[0], tip[1], tip[0] - dx * 2.5 - dy * 2.5, tip[1] - dy * 2.5 - dx * 2.5, 1.4, VIOLET)
        c.line(tip[0], tip[1], tip[0] - dx * 2.5 + dy * 2.5, tip[1] - dy * 2.5 + dx * 2.5, 1.4, VIOLET)
    for i in range(4, 18):
        c.circle(i * 16 + 8, 8, 2.5, TEXT_DIM)
    save(c, 'Image/macroicons.png', 'macroicons.png')


def menu_shadow(width=160, height=120, border=8):
    """The menu's shadow: the menu covers all but the outer 8 px, where a soft shadow fades out,
    a little deeper below than above. The left 40 px stay unstretched (the layout's corner)."""
    c = Canvas(width, height)
    inner = (border, border, width - border, height - border)
    radius = 4.0
    for y in range(height):
        for x in range(width):
            # Distance from the menu's rounded rectangle, lowered by 2 px so the shadow falls downward.
            qx = max(inner[0] + radius - (x + 0.5), (x + 0.5) - (inner[2] - radius), 0.0)
            qy = max(inner[1] + radius - (y - 1.5), (y - 1.5) - (inner[3] - radius), 0.0)
            d = math.hypot(qx, qy) - radius
            inside = inner[0] <= x < inner[2] and inner[1] <= y < inner[3]
            if inside:
                c.px[y * width + x] = list(PANEL[:3]) + [1.0]
            elif d < border:
                t = max(0.0, 1.0 - max(d, 0.0) / border)
                c.px[y * width + x] = [0.0, 0.0, 0.0, 0.8 * t ** 1.6]
    save(c, 'menu_bk.png')


def menu_icons():
    """6 pieces of 16 x 16 for the menu items: 0 new, 1 rename or edit, 2 new folder, 3 delete,
    4 import, 5 export."""
    c = Canvas(6 * 16, 16)
    # 0 new: a plus.
    c.line(8, 3, 8, 13, 1.8, ACCENT)
    c.line(3, 8, 13, 8, 1.8, ACCENT)
    # 1 rename / edit: a pencil.
    x = 16
    c.line(x + 4, 12, x + 11.5, 4.5, 3.0, TEXT)
    c.line(x + 4.5, 11.5, x + 11, 5, 1.2, PANEL)
    c.line(x + 3, 13, x + 4.2, 11.8, 1.6, TEXT)
    # 2 new folder: a folder with a plus.
    x = 32
    c.rounded_frame(x + 1.5, 4.5, x + 14.5, 13.5, 1.5, 1.4, AMBER)
    c.line(x + 2, 4.5, x + 6.5, 4.5, 2.0, AMBER)
    c.line(x + 8, 7, x + 8, 11.5, 1.4, AMBER)
    c.line(x + 5.75, 9.25, x + 10.25, 9.25, 1.4, AMBER)
    # 3 delete: a bin.
    x = 48
    c.line(x + 3, 4.5, x + 13, 4.5, 1.6, DANGER)
    c.line(x + 6.5, 2.8, x + 9.5, 2.8, 1.6, DANGER)
    c.rounded_frame(x + 4.3, 5.5, x + 11.7, 14, 1.5, 1.5, DANGER)
    c.line(x + 8, 7.5, x + 8, 12, 1.2, DANGER)
    # 4 import: an arrow down into a tray; 5 export: an arrow up out of it.
    for x, tip, tail in ((64, 10, 2), (80, 2.5, 10)):
        arrow(c, x, tip, tail, GREEN if x == 64 else ACCENT, 1.6)
        c.line(x + 2.5, 10.5, x + 2.5, 13.5, 1.5, TEXT_DIM)
        c.line(x + 2.5, 13.5, x + 13.5, 13.5, 1.5, TEXT_DIM)
        c.line(x + 13.5, 10.5, x + 13.5, 13.5, 1.5, TEXT_DIM)
    save(c, 'Image/menu_icons.png')


def main():
    macro_icons()
    menu_shadow()
    menu_icons()


if __name__ == '__main__':
    main()
