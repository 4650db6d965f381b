#!/usr/bin/env python3
"""Draws the LED animation of the 58K pages (Image/p58k_led.gif): the mouse seen from above, its
light strip and logo running through the colours (run: python3 skin/tools/make_page58k_images.py).
Same dark theme as the shell; the frames are opaque on the card colour, as GIF has no alpha."""
import colorsys
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from raster import Canvas, hex_colour, mix, vertical_gradient  # noqa: E402
from theme import EDGE, INK, SKIN  # noqa: E402

CARD = hex_colour('#171C26')
FRAMES = 10
DELAY_CS = 12
WIDTH, HEIGHT = 214, 260


def frame(hue):
    glow = colorsys.hsv_to_rgb(hue, 0.85, 1.0) + (1.0,)
    c = Canvas(WIDTH, HEIGHT, CARD)
    cx = WIDTH / 2
    for radius, alpha in ((104, 0.05), (84, 0.07), (66, 0.08)):
        c.circle(cx, 140, radius, glow[:3] + (alpha,))
    body = vertical_gradient(20, 244, hex_colour('#2B3442'), hex_colour('#141920'))
    c.rounded_rect(cx - 52, 20, cx + 52, 244, 50, EDGE)
    c.rounded_rect(cx - 50, 22, cx + 50, 242, 48, body)
    c.line(cx, 24, cx, 100, 2.0, INK)
    c.rounded_rect(cx - 6, 46, cx + 6, 80, 6, INK)
    c.rounded_rect(cx - 3.5, 49, cx + 3.5, 77, 3.5, vertical_gradient(48, 78, hex_colour('#3A4556'), hex_colour('#222A36')))
    # Side strips and logo in the running colour.
    c.rounded_rect(cx - 49, 110, cx - 45, 210, 2, glow)
    c.rounded_rect(cx + 45, 110, cx + 49, 210, 2, glow)
    c.circle(cx, 176, 12, glow[:3] + (0.35,))
    c.ring(cx, 176, 9, 2.2, glow)
    c.rounded_rect(cx - 38, 224, cx + 38, 228, 2, mix(glow, INK, 0.25))
    return c


def quantise(canvas):
    """A palette of the frame's 256 most frequent colours (5 bits a channel) and each pixel's
    nearest entry."""
    def rgb(p):
        return tuple(int(round(max(0.0, min(1.0, p[i])) * 255)) for i in range(3))
    pixels = [rgb(p) for p in canvas.px]
    counts = {}
    for r, g, b in pixels:
        key = (r >> 3, g >> 3, b >> 3)
        counts[key] = counts.get(key, 0) + 1
    keys = sorted(counts, key=counts.get, reverse=True)[:256]
    palette = [((r << 3) | 4, (g << 3) | 4, (b << 3) | 4) for r, g, b in keys]
    nearest = {}
    index = bytearray()
    for r, g, b in pixels:
        key = (r >> 3, g >> 3, b >> 3)
        if key not in nearest:
            nearest[key] = min(range(len(palette)), key=lambda i: (palette[i][0] - r) ** 2 + (palette[i][1] - g) ** 2 +
                               (palette[i][2] - b) ** 2)
        index.append(nearest[key])
    palette += [(0, 0, 0)] * (256 - len(palette))
    # The card colour itself stays see-through, so the frame has no edge on the card's gradient.
    background = rgb(CARD)
    clear = nearest.get((background[0] >> 3, background[1] >> 3, background[2] >> 3), 255)
    return palette, bytes(index), clear


def lzw(indexes):
    """GIF LZW data of 8-bit pixels in 255-byte sub-blocks; the table restarts when it is full."""
    clear, end = 256, 257
    out = bytearray()
    bits, count, width = 0, 0, 9

    def emit(code):
        nonlocal bits, count
        bits |= code << count
        count += width
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8

    table = {}
    emit(clear)
    prefix = indexes[0]
    for value in indexes[1:]:
        key = (prefix, value)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix)
        next_code = 258 + len(table)
        if next_code < 4096:
            table[key] = next_code
            if next_code == (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table.clear()
            width = 9
        prefix = value
    emit(prefix)
    emit(end)
    if count:
        out.append(bits & 0xFF)
    blocks = bytearray()
    for start in range(0, len(out), 255):
        chunk = out[start:start + 255]
        blocks.append(len(chunk))
        blocks += chunk
    return bytes(blocks) + b'\x00'


def write_gif(path, frames):
    with open(path, 'wb') as f:
        f.write(b'GIF89a' + struct.pack('<HHBBB', WIDTH, HEIGHT, 0x00, 0, 0))
        f.write(b'\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00')
        for canvas in frames:
            palette, indexes, clear = quantise(canvas)
            f.write(b'\x21\xF9\x04' + struct.pack('<BHB', 0x09, DELAY_CS, clear) + b'\x00')
            f.write(b'\x2C' + struct.pack('<HHHHB', 0, 0, WIDTH, HEIGHT, 0x87))
            f.write(bytes(v for rgb in palette for v in rgb))
            f.write(b'\x08' + lzw(indexes))
        f.write(b'\x3B')


if __name__ == '__main__':
    write_gif(os.path.join(SKIN, 'Image', 'p58k_led.gif'), [frame(n / FRAMES) for n in range(FRAMES)])
