"""The skin's palette and drawing helpers, shared by every drawing script: graphite panels and one
cyan accent; images are written into the skin folder."""
import os

from raster import Canvas, hex_colour, mix, vertical_gradient

ACCENT = hex_colour('#22D3EE')
ACCENT_DEEP = hex_colour('#0E7490')
DANGER = hex_colour('#E5484D')
RECORD = hex_colour('#F43F5E')
TEXT = hex_colour('#E6EAF0')
TEXT_DIM = hex_colour('#8D97A8')
PANEL = hex_colour('#161B24')
PANEL_HI = hex_colour('#1D2430')
PANEL_LO = hex_colour('#10141B')
EDGE = hex_colour('#2A3443')
INK = hex_colour('#0B0F15')
TRACK = hex_colour('#232B38')
CLEAR = (0.0, 0.0, 0.0, 0.0)
WHITE = (1.0, 1.0, 1.0, 1.0)

SKIN = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
IMAGE = os.path.join(SKIN, 'Image')


def save(canvas, *names):
    """Writes the canvas as each of the named files, named from the skin folder ('Image/x.png')."""
    for name in names:
        path = os.path.join(SKIN, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        canvas.save(path)


def edged(c, radius, edge, fill, lift=0.0):
    """The whole canvas as a rounded card: a 1 px edge round the fill; with a lift, the fill
    lightens by that much towards the top."""
    w, h = c.width, c.height
    c.rounded_rect(0.5, 0.5, w - 0.5, h - 0.5, radius, edge)
    paint = vertical_gradient(1, h - 1, mix(fill, WHITE, lift), fill) if lift else fill
    c.rounded_rect(1.5, 1.5, w - 1.5, h - 1.5, radius - 1, paint)


def bar_pair(track_name, fill_name, top, bottom, radius):
    """A 64 x 8 bar: the empty track and the accent fill, which deepens towards the left."""
    for name, paint in ((track_name, TRACK), (fill_name, lambda x, y: mix(ACCENT_DEEP, ACCENT, x / 64.0))):
        c = Canvas(64, 8)
        c.rounded_rect(0, top, 64, bottom, radius, paint)
        save(c, name)
