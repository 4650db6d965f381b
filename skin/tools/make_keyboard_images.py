#!/usr/bin/env python3
"""Draws the keyboard page's busy animation into skin/Image/loading.gif
(run: python3 skin/tools/make_keyboard_images.py).

A ring of eight dots with a bright head going round, in the skin's cyan accent. The frames are
drawn with the skin's rasteriser and written as a looping GIF with one transparent colour.
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from raster import Canvas, mix  # noqa: E402
from theme import ACCENT, TRACK  # noqa: E402

SIZE = 28
FRAMES = 8
DELAY_CS = 8          # hundredths of a second per frame
LEVELS = 32           # shades between the track colour and the accent
TRANSPARENT = 0


def frame(step):
    c = Canvas(SIZE, SIZE)
    for dot in range(FRAMES):
        age = (step - dot) % FRAMES
        colour = mix(ACCENT, TRACK, age / (FRAMES - 1.0))
        angle = dot * 2 * math.pi / FRAMES
        c.circle(SIZE / 2 + 10 * math.sin(angle), SIZE / 2 - 10 * math.cos(angle), 2.6 if age else 3.2, colour)
    return c


def palette():
    colours = [(0, 0, 0)]
    for i in range(LEVELS):
        r, g, b = mix(ACCENT, TRACK, i / (LEVELS - 1.0))[:3]
        colours.append((int(r * 255), int(g * 255), int(b * 255)))
    colours += [(0, 0, 0)] * (128 - len(colours))
    return colours


def indexes(c):
    """Palette index of every pixel: transparent below half coverage, else the nearest shade."""
    out = bytearray()
    shades = palette()[1:LEVELS + 1]
    for p in c.px:
        if p[3] < 0.5:
            out.append(TRANSPARENT)
            continue
        rgb = [v * 255 for v in p[:3]]
        best = min(range(LEVELS), key=lambda i: sum((a - b) ** 2 for a, b in zip(rgb, shades[i])))
        out.append(best + 1)
    return bytes(out)


def lzw(pixels):
    """7-bit LZW data that never grows past 8-bit codes: a clear code before the table fills."""
    clear, end = 128, 129
    codes = [clear]
    for n, p in enumerate(pixels):
        if n and n % 120 == 0:
            codes.append(clear)
        codes.append(p)
    codes.append(end)
    data = bytes(codes)   # every code is 8 bits wide, so the bit stream is the byte stream
    blocks = b''.join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
    return bytes([7]) + blocks + b'\x00'


def gif(path):
    out = bytearray(b'GIF89a' + struct.pack('<HHBBB', SIZE, SIZE, 0xF6, 0, 0))
    for r, g, b in palette():
        out += bytes([r, g, b])
    out += b'\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00'
    for step in range(FRAMES):
        out += b'\x21\xF9\x04' + struct.pack('<BHBB', 0x09, DELAY_CS, TRANSPARENT, 0)
        out += b'\x2C' + struct.pack('<HHHHB', 0, 0, SIZE, SIZE, 0)
        out += lzw(indexes(frame(step)))
    out += b'\x3B'
    with open(path, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    gif(os.path.join(here, '..', 'Image', 'loading.gif'))
