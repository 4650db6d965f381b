#!/usr/bin/env python3
"""Draws every image of the skin into skin/ (run: python3 skin/tools/make_images.py).

One dark theme: graphite panels, a cyan accent, soft edges. Images that the layouts stretch are drawn
small and used with nine-grid corners.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from raster import Canvas, hex_colour, mix, vertical_gradient, write_png  # noqa: E402
from theme import (ACCENT, ACCENT_DEEP, CLEAR, DANGER, EDGE, IMAGE, PANEL, PANEL_HI, RECORD, TEXT,  # noqa: E402
                   TEXT_DIM, TRACK, bar_pair, edged, save)



# Main window background: drawn row by row, it is the one large image.
def main_background(width=1310, height=749, header=64, footer=40):
    top, bottom = hex_colour('#11151C'), hex_colour('#0A0D12')
    head_top, head_bottom = hex_colour('#1A202A'), hex_colour('#141921')
    foot = hex_colour('#0E1218')
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        if y < header:
            base = mix(head_top, head_bottom, y / header)
        elif y >= height - footer:
            base = foot
        else:
            base = mix(top, bottom, (y - header) / (height - header - footer))
        for x in range(width):
            r, g, b = base[0], base[1], base[2]
            if header <= y < height - footer:
                # A faint cyan glow from the top right and diagonal light strokes behind the panels.
                glow = max(0.0, 1.0 - math.hypot((x - width * 0.85) / 700.0, (y - header) / 420.0))
                stroke = 1.0 if (x + y * 2) % 96 < 2 and x > width * 0.55 else 0.0
                lift = glow * glow * 0.10 + stroke * 0.012 * glow
                r, g, b = r + ACCENT[0] * lift, g + ACCENT[1] * lift, b + ACCENT[2] * lift
            if y == header - 1:
                # The accent line under the header fades out towards both ends.
                t = math.sin(math.pi * x / width) ** 0.6
                r, g, b = mix((r, g, b), ACCENT[:3], 0.85 * t)
            elif y == height - footer:
                r, g, b = mix((r, g, b), EDGE[:3], 0.9)
            rows.extend((int(min(1.0, r) * 255), int(min(1.0, g) * 255), int(min(1.0, b) * 255), 255))
    path = os.path.join(IMAGE, 'main_bk.png')
    os.makedirs(IMAGE, exist_ok=True)
    write_png(path, width, height, bytes(rows))


def logo():
    c = Canvas(40, 40)
    hexagon = [(20 + 18 * math.cos(math.radians(a)), 20 + 18 * math.sin(math.radians(a)))
               for a in range(-90, 270, 60)]
    c.polygon(hexagon, vertical_gradient(2, 38, ACCENT, ACCENT_DEEP))
    # A stylised mouse: body outline, wheel and the split between the two buttons.
    c.rounded_frame(13, 9, 27, 31, 7, 2.2, hex_colour('#0B1016'))
    c.line(20, 10, 20, 17, 2.0, hex_colour('#0B1016'))
    c.rounded_rect(18.8, 13, 21.2, 17.5, 1.2, hex_colour('#F8FAFC'))
    save(c, 'Image/logo.png')


def title_button(glyph, hot_fill, name):
    for state, fill, ink in (('normal', CLEAR, TEXT_DIM), ('hot', hot_fill, TEXT),
                             ('pushed', mix(hot_fill, (0, 0, 0, 1), 0.25), TEXT)):
        c = Canvas(32, 32)
        if fill[3] > 0:
            c.rounded_rect(2, 2, 30, 30, 6, fill)
        glyph(c, ink)
        save(c, 'Image/%s_%s.png' % (name, state))


def close_glyph(c, ink):
    c.line(11, 11, 21, 21, 1.8, ink)
    c.line(21, 11, 11, 21, 1.8, ink)


def minimize_glyph(c, ink):
    c.line(10.5, 16.5, 21.5, 16.5, 1.8, ink)


def chevron(c, cx, cy, ink, size=4.0):
    c.line(cx - size, cy - size / 2, cx, cy + size / 2, 1.8, ink)
    c.line(cx, cy + size / 2, cx + size, cy - size / 2, 1.8, ink)


def combo_images():
    for state, edge, fill in (('normal', EDGE, PANEL), ('hot', ACCENT_DEEP, PANEL_HI),
                              ('pushed', ACCENT, PANEL_HI)):
        c = Canvas(64, 34)
        edged(c, 7, edge, fill, lift=0.03)
        chevron(c, 48, 17, ACCENT if state != 'normal' else TEXT_DIM)
        save(c, 'Image/combo_%s.png' % state)


def pill(name, edge, fill, width=96, height=30):
    c = Canvas(width, height)
    edged(c, height / 2 - 1, edge, fill)
    save(c, name)


def language_pills():
    pill('Image/lang_normal.png', EDGE, PANEL)
    pill('Image/lang_hot.png', ACCENT_DEEP, PANEL_HI)
    pill('Image/lang_pushed.png', ACCENT, mix(PANEL_HI, ACCENT, 0.25))


def action_buttons():
    top, bottom = hex_colour('#2AE0F5'), hex_colour('#0EA5C6')
    for state, shift in (('normal', 0.0), ('hot', 0.12), ('pushed', -0.18)):
        c = Canvas(120, 36)
        lighten = (lambda col: mix(col, (1, 1, 1, 1), shift)) if shift >= 0 else \
                  (lambda col: mix(col, (0, 0, 0, 1), -shift))
        c.rounded_rect(0.5, 0.5, 119.5, 35.5, 8, vertical_gradient(0, 36, lighten(top), lighten(bottom)))
        save(c, 'Image/btn_primary_%s.png' % state)
    for state, edge, fill in (('normal', EDGE, PANEL), ('hot', TEXT_DIM, PANEL_HI),
                              ('pushed', TEXT_DIM, PANEL)):
        c = Canvas(120, 36)
        edged(c, 8, edge, fill)
        save(c, 'Image/btn_secondary_%s.png' % state)


def panel(name, size=48, radius=12, accent_bar=False):
    c = Canvas(size, size)
    c.rounded_rect(0.5, 0.5, size - 0.5, size - 0.5, radius, EDGE)
    c.rounded_rect(1.5, 1.5, size - 1.5, size - 1.5, radius - 1,
                   vertical_gradient(0, size, PANEL_HI, PANEL))
    if accent_bar:
        c.rounded_rect(radius, 1.5, size - radius, 4.5, 1.5, ACCENT)
    save(c, name)


def warning_icon():
    c = Canvas(56, 56)
    c.circle(28, 28, 26, mix(ACCENT, (0, 0, 0, 1), 0.72))
    c.ring(28, 28, 24, 2.5, ACCENT)
    c.line(28, 16, 28, 31, 4.0, TEXT)
    c.circle(28, 39, 2.6, TEXT)
    save(c, 'Image/msg_icon.png')


def spinner():
    c = Canvas(112, 112)
    c.ring(56, 56, 44, 8, TRACK)
    steps = 48
    for i in range(steps):
        a0 = (i / steps) * 1.5 * math.pi
        a1 = ((i + 1) / steps) * 1.5 * math.pi + 0.02
        c.ring(56, 56, 44, 8, mix(ACCENT_DEEP, ACCENT, i / steps)[:3] + (i / steps,), a0, a1)
    head = 1.5 * math.pi
    c.circle(56 + 44 * math.sin(head), 56 - 44 * math.cos(head), 5.5, hex_colour('#A5F3FC'))
    # The device in the middle of the ring.
    c.rounded_frame(45, 36, 67, 76, 11, 2.5, TEXT_DIM)
    c.line(56, 38, 56, 50, 2.0, TEXT_DIM)
    c.rounded_rect(54.5, 43, 57.5, 49, 1.5, ACCENT)
    save(c, 'Image/progress_spinner.png')


def progress_track():
    bar_pair('Image/progress_track.png', 'Image/progress_fill.png', 0, 8, 4)


def keycaps():
    for name, edge, top, face in (('key_normal', EDGE, hex_colour('#262E3B'), hex_colour('#1B212B')),
                                  ('key_change', ACCENT, mix(hex_colour('#1B3A45'), ACCENT, 0.15),
                                   hex_colour('#123039'))):
        for suffix, width in (('', 52), ('_Spacebar', 260)):
            c = Canvas(width, 52)
            c.rounded_rect(0.5, 0.5, width - 0.5, 51.5, 8, edge)
            c.rounded_rect(1.5, 1.5, width - 1.5, 50.5, 7, hex_colour('#10141A'))
            c.rounded_rect(3.5, 2.5, width - 3.5, 44.5, 6, vertical_gradient(2, 45, top, face))
            if suffix:
                save(c, 'Image/%s%s.png' % (name, suffix))
            else:
                save(c, 'Image/%s.png' % name, '%s.png' % name)


def record_buttons():
    for name, ring_colour, inner in (('recbtn_nr', EDGE, 'dot'), ('recbtn_dn', RECORD, 'square')):
        c = Canvas(120, 36)
        fill = PANEL if inner == 'dot' else mix(PANEL, RECORD, 0.22)
        c.rounded_rect(0.5, 0.5, 119.5, 35.5, 17.5, ring_colour)
        c.rounded_rect(1.5, 1.5, 118.5, 34.5, 16.5, fill)
        if inner == 'dot':
            c.circle(18, 18, 6, RECORD)
        else:
            c.rounded_rect(12.5, 12.5, 23.5, 23.5, 2, TEXT)
        save(c, 'Image/%s.png' % name, '%s.png' % name)
    # The 4230 pages' record button: a square button in the same two states.
    for name, recording in (('MacroBtnS_01', False), ('MacroBtnS_03', True)):
        c = Canvas(36, 36)
        c.rounded_rect(0.5, 0.5, 35.5, 35.5, 8, RECORD if recording else EDGE)
        c.rounded_rect(1.5, 1.5, 34.5, 34.5, 7, mix(PANEL, RECORD, 0.22) if recording else PANEL)
        if recording:
            c.rounded_rect(12.5, 12.5, 23.5, 23.5, 2, TEXT)
        else:
            c.circle(18, 18, 6.5, RECORD)
        save(c, 'Image/%s.png' % name)


def main():
    main_background()
    logo()
    title_button(close_glyph, DANGER, 'close')
    title_button(minimize_glyph, hex_colour('#2A3443'), 'min')
    combo_images()
    language_pills()
    action_buttons()
    panel('Image/panel_bk.png')
    panel('Image/dialog_bk.png', accent_bar=True)
    warning_icon()
    spinner()
    progress_track()
    keycaps()
    record_buttons()


if __name__ == '__main__':
    main()
