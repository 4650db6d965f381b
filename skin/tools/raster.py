"""A tiny anti-aliased raster canvas and PNG writer (stdlib only) for drawing the skin's images."""
import math
import struct
import zlib


def hex_colour(text, alpha=1.0):
    """'#RRGGBB' -> (r, g, b, a) with components 0..1."""
    text = text.lstrip('#')
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0, alpha)


def mix(c1, c2, t):
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


class Canvas:
    """Straight-alpha RGBA floats; every shape is drawn from a signed distance with 1 px of smoothing."""

    def __init__(self, width, height, fill=(0.0, 0.0, 0.0, 0.0)):
        self.width, self.height = width, height
        self.px = [list(fill) for _ in range(width * height)]

    def blend(self, x, y, colour, coverage):
        a = colour[3] * coverage
        if a <= 0.0:
            return
        p = self.px[y * self.width + x]
        out_a = a + p[3] * (1.0 - a)
        if out_a <= 0.0:
            return
        for i in range(3):
            p[i] = (colour[i] * a + p[i] * p[3] * (1.0 - a)) / out_a
        p[3] = out_a

    def shade(self, box, distance, paint):
        """Runs distance(x, y) over the box; paint(x, y) gives the colour where the distance is <= 0."""
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)))):
                d = distance(x + 0.5, y + 0.5)
                coverage = min(1.0, max(0.0, 0.5 - d))
                if coverage > 0.0:
                    self.blend(x, y, paint(x, y), coverage)

    # Shapes -----------------------------------------------------------------------------------------
    def rounded_rect(self, l, t, r, b, radius, paint):
        cx, cy = (l + r) / 2.0, (t + b) / 2.0
        hx, hy = (r - l) / 2.0 - radius, (b - t) / 2.0 - radius

        def dist(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
            return outside + min(max(qx, qy), 0.0) - radius
        self.shade((l - 1, t - 1, r + 1, b + 1), dist, as_paint(paint))

    def rounded_frame(self, l, t, r, b, radius, width, paint):
        cx, cy = (l + r) / 2.0, (t + b) / 2.0
        hx, hy = (r - l) / 2.0 - radius, (b - t) / 2.0 - radius

        def dist(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            d = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
            return abs(d + width / 2.0) - width / 2.0
        self.shade((l - 1, t - 1, r + 1, b + 1), dist, as_paint(paint))

    def circle(self, cx, cy, radius, paint):
        self.shade((cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1),
                   lambda x, y: math.hypot(x - cx, y - cy) - radius, as_paint(paint))

    def ring(self, cx, cy, radius, width, paint, start=None, end=None):
        """A ring; with start/end (radians, clockwise from 12 o'clock) only that arc."""
        def dist(x, y):
            d = abs(math.hypot(x - cx, y - cy) - radius) - width / 2.0
            if start is not None:
                angle = math.atan2(x - cx, -(y - cy)) % (2 * math.pi)
                if not (start <= angle <= end):
                    return 1.0
            return d
        r = radius + width
        self.shade((cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1), dist, as_paint(paint))

    def line(self, x0, y0, x1, y1, width, paint):
        """A capsule from (x0, y0) to (x1, y1)."""
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9

        def dist(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - width / 2.0
        pad = width + 1
        self.shade((min(x0, x1) - pad, min(y0, y1) - pad, max(x0, x1) + pad, max(y0, y1) + pad),
                   dist, as_paint(paint))

    def polygon(self, points, paint):
        """A filled convex or concave polygon (even-odd), edges smoothed."""
        xs, ys = [p[0] for p in points], [p[1] for p in points]

        def dist(x, y):
            inside = False
            best = 1e9
            n = len(points)
            for i in range(n):
                ax, ay = points[i]
                bx, by = points[(i + 1) % n]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    inside = not inside
                ex, ey = bx - ax, by - ay
                t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / ((ex * ex + ey * ey) or 1e-9)))
                best = min(best, math.hypot(x - (ax + t * ex), y - (ay + t * ey)))
            return -best if inside else best
        self.shade((min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1), dist, as_paint(paint))

    # Output -----------------------------------------------------------------------------------------
    def save(self, path):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for p in self.px[y * self.width:(y + 1) * self.width]:
                rows.extend(int(round(max(0.0, min(1.0, c)) * 255)) for c in p)
        write_png(path, self.width, self.height, bytes(rows))


def as_paint(paint):
    return paint if callable(paint) else (lambda x, y: paint)


def vertical_gradient(top_y, bottom_y, top, bottom):
    span = float(bottom_y - top_y) or 1.0
    return lambda x, y: mix(top, bottom, max(0.0, min(1.0, (y - top_y) / span)))


def write_png(path, width, height, raw_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', header))
        f.write(chunk(b'IDAT', zlib.compress(raw_rows, 9)))
        f.write(chunk(b'IEND', b''))
