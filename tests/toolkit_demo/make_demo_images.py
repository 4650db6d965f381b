#!/usr/bin/env python3
"""Writes the demo skin's images (PNG and one animated GIF) into the folder given as the only argument.

Shapes are drawn with antialiased signed-distance coverage; only the standard library is used."""
import math
import os
import struct
import sys
import zlib


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]   # straight RGBA, 0..1

    def blend(self, x, y, rgba, coverage):
        a = rgba[3] * coverage
        if a <= 0:
            return
        p = self.px[y * self.w + x]
        out_a = a + p[3] * (1 - a)
        for i in range(3):
            p[i] = (rgba[i] * a + p[i] * p[3] * (1 - a)) / out_a if out_a > 0 else 0
        p[3] = out_a

    def shape(self, distance, rgba, box=None):
        """Fills where distance(x, y) < 0, with a one-pixel antialiased edge."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        for y in range(max(0, int(y0) - 1), min(self.h, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0) - 1), min(self.w, int(math.ceil(x1)) + 1)):
                d = distance(x + 0.5, y + 0.5)
                coverage = min(1.0, max(0.0, 0.5 - d))
                if coverage > 0:
                    self.blend(x, y, rgba, coverage)

    def round_rect(self, x0, y0, x1, y1, r, rgba):
        def d(x, y):
            qx = abs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - r)
            qy = abs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - r)
            outside = math.hypot(max(qx, 0), max(qy, 0))
            return outside + min(max(qx, qy), 0) - r
        self.shape(d, rgba, (x0, y0, x1, y1))

    def circle(self, cx, cy, r, rgba):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - r, rgba, (cx - r, cy - r, cx + r, cy + r))

    def line(self, ax, ay, bx, by, width, rgba):
        def d(x, y):
            vx, vy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
            return math.hypot(x - (ax + t * vx), y - (ay + t * vy)) - width / 2
        pad = width
        self.shape(d, rgba, (min(ax, bx) - pad, min(ay, by) - pad, max(ax, bx) + pad, max(ay, by) + pad))

    def vgradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = [top[i] + (bottom[i] - top[i]) * t for i in range(4)]
            for x in range(self.w):
                self.px[y * self.w + x] = list(c)

    def png(self):
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for x in range(self.w):
                rows.extend(int(round(max(0.0, min(1.0, v)) * 255)) for v in self.px[y * self.w + x])

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
                chunk(b"IEND", b""))


def rgba(hex_colour, alpha=1.0):
    v = int(hex_colour.lstrip("#"), 16)
    return [((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255, alpha]


ACCENT = "#3D8BFD"


def panel(w, h, fill, border=None, r=5, alpha=1.0):
    c = Canvas(w, h)
    if border:
        c.round_rect(0, 0, w, h, r, rgba(border, alpha))
        c.round_rect(1, 1, w - 1, h - 1, r - 1, rgba(fill, alpha))
    else:
        c.round_rect(0, 0, w, h, r, rgba(fill, alpha))
    return c


def nav_selected():
    c = panel(40, 36, "#262C3A", r=6)
    c.round_rect(0, 6, 4, 30, 2, rgba(ACCENT))
    return c


def window_button(glyph, hot, close):
    c = Canvas(40, 40)
    if hot:
        c.round_rect(4, 6, 36, 34, 5, rgba("#E5484D" if close else "#2E3440"))
    colour = rgba("#FFFFFF" if hot else "#AEB4BF")
    if glyph == "x":
        c.line(15, 15, 25, 25, 1.6, colour)
        c.line(25, 15, 15, 25, 1.6, colour)
    else:
        c.line(14, 20, 26, 20, 1.6, colour)
    return c


def check(selected):
    c = Canvas(18, 18)
    if selected:
        c.round_rect(1, 1, 17, 17, 4, rgba(ACCENT))
        c.line(5, 9.5, 8, 12.5, 2, rgba("#FFFFFF"))
        c.line(8, 12.5, 13.5, 5.5, 2, rgba("#FFFFFF"))
    else:
        c.round_rect(1, 1, 17, 17, 4, rgba("#5A6270"))
        c.round_rect(2.5, 2.5, 15.5, 15.5, 3, rgba("#1C1F26"))
    return c


def thumb(hot):
    c = Canvas(18, 18)
    c.circle(9, 9, 8.5, rgba("#FFFFFF" if hot else "#E6E9EF"))
    c.circle(9, 9, 4, rgba(ACCENT))
    return c


def dpi_chip(colour, selected):
    c = panel(90, 40, "#232833" if selected else "#1D2028", ACCENT if selected else "#2C313C", r=6)
    c.circle(16, 20, 5, rgba(colour))
    return c


def fold_arrow(open_):
    c = Canvas(16, 16)
    colour = rgba("#8A919E")
    if open_:
        c.line(4.5, 6.5, 8, 10, 1.6, colour)
        c.line(8, 10, 11.5, 6.5, 1.6, colour)
    else:
        c.line(6.5, 4.5, 10, 8, 1.6, colour)
        c.line(10, 8, 6.5, 11.5, 1.6, colour)
    return c


def combo_field(hot):
    c = panel(60, 28, "#1A1D23", "#4A5262" if hot else "#353B47", r=4)
    colour = rgba("#C9CED6" if hot else "#8A919E")
    c.line(42.5, 12, 46, 15.5, 1.6, colour)
    c.line(46, 15.5, 49.5, 12, 1.6, colour)
    return c


def logo():
    c = Canvas(24, 24)
    c.round_rect(5, 1, 19, 23, 7, rgba(ACCENT))
    c.round_rect(7, 3, 17, 21, 5, rgba("#1B1E24"))
    c.line(12, 5, 12, 10, 2, rgba("#6FB1FF"))
    return c


def gif_frames():
    """Six frames of a pulsing green dot, as palette indexes over a 16x16 image."""
    palette = [(0x1E, 0x21, 0x28)] + [(int(0x1E + (0x6F - 0x1E) * t), int(0x21 + (0xCF - 0x21) * t),
                                        int(0x28 + (0x97 - 0x28) * t)) for t in [i / 6 for i in range(1, 8)]]
    frames = []
    for f in range(6):
        radius = 3 + 2.5 * (0.5 - 0.5 * math.cos(f / 6 * 2 * math.pi))
        pixels = []
        for y in range(16):
            for x in range(16):
                d = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
                level = 0 if d > radius else min(7, 1 + int(6 * (1 - d / radius) + 1))
                pixels.append(level)
        frames.append(pixels)
    return palette, frames


def lzw_uncompressed(indexes, min_code_size=3):
    """GIF LZW data that never grows the table: a clear code before the table would widen the codes."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    bits, nbits, out = 0, 0, bytearray()

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 255)
            bits >>= 8
            nbits -= 8

    limit = (1 << width) - end - 2
    emit(clear)
    for i, value in enumerate(indexes):
        if i and i % limit == 0:
            emit(clear)
        emit(value)
    emit(end)
    if nbits:
        out.append(bits & 255)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        part = out[i:i + 255]
        blocks.append(len(part))
        blocks.extend(part)
    return bytes([min_code_size]) + bytes(blocks) + b"\x00"


def gif():
    palette, frames = gif_frames()
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", 16, 16, 0xF2, 0, 0))
    for r, g, b in palette:
        data.extend((r, g, b))
    data.extend(b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00")
    for pixels in frames:
        data.extend(b"\x21\xF9\x04\x00" + struct.pack("<H", 12) + b"\x00\x00")
        data.extend(b"\x2C" + struct.pack("<HHHHB", 0, 0, 16, 16, 0))
        data.extend(lzw_uncompressed(pixels))
    data.append(0x3B)
    return bytes(data)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    images = {
        "logo.png": logo(),
        "nav_hot.png": panel(40, 36, "#20242D", r=6),
        "nav_sel.png": nav_selected(),
        "btn_n.png": panel(40, 30, "#262A33", "#343A46"),
        "btn_h.png": panel(40, 30, "#2E3440", "#454D5C"),
        "btn_p.png": panel(40, 30, "#1F232B", "#343A46"),
        "btn_acc_n.png": panel(40, 30, ACCENT),
        "btn_acc_h.png": panel(40, 30, "#5A9DFF"),
        "btn_acc_p.png": panel(40, 30, "#2F6FCC"),
        "close_n.png": window_button("x", False, True),
        "close_h.png": window_button("x", True, True),
        "min_n.png": window_button("-", False, False),
        "min_h.png": window_button("-", True, False),
        "check_n.png": check(False),
        "check_s.png": check(True),
        "track.png": panel(40, 6, "#2C313C", r=3),
        "track_fore.png": panel(40, 6, ACCENT, r=3),
        "thumb.png": thumb(False),
        "thumb_h.png": thumb(True),
        "progress_fore.png": panel(40, 10, "#6FCF97", r=5),
        "progress_bk.png": panel(40, 10, "#2C313C", r=5),
        "field.png": panel(40, 28, "#1A1D23", "#353B47", r=4),
        "field_h.png": panel(40, 28, "#1A1D23", "#4A5262", r=4),
        "dpi_red.png": dpi_chip("#E5484D", False), "dpi_red_s.png": dpi_chip("#E5484D", True),
        "dpi_green.png": dpi_chip("#6FCF97", False), "dpi_green_s.png": dpi_chip("#6FCF97", True),
        "dpi_blue.png": dpi_chip("#3D8BFD", False), "dpi_blue_s.png": dpi_chip("#3D8BFD", True),
        "dpi_amber.png": dpi_chip("#F2C94C", False), "dpi_amber_s.png": dpi_chip("#F2C94C", True),
        "combo.png": combo_field(False),
        "combo_h.png": combo_field(True),
        "fold_open.png": fold_arrow(True),
        "fold_closed.png": fold_arrow(False),
        "card.png": panel(40, 40, "#1C1F26", "#272C36", r=8),
    }
    for name, canvas in images.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(canvas.png())
    with open(os.path.join(out, "pulse.gif"), "wb") as f:
        f.write(gif())


if __name__ == "__main__":
    main()
