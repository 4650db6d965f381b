"""The skin's palette, shared by every drawing script: graphite panels and one cyan accent."""
from raster import hex_colour

ACCENT = hex_colour('#22D3EE')
ACCENT_DEEP = hex_colour('#0E7490')
DANGER = hex_colour('#E5484D')
RECORD = hex_colour('#F43F5E')
TEXT = hex_colour('#E6EAF0')
TEXT_DIM = hex_colour('#8D97A8')
PANEL = hex_colour('#161B24')
PANEL_HI = hex_colour('#1D2430')
EDGE = hex_colour('#2A3443')
TRACK = hex_colour('#232B38')
CLEAR = (0.0, 0.0, 0.0, 0.0)
