"""Advance widths of the installed faces, read from their cmap and hmtx tables, to fit captions to a box."""

import functools
import struct

FACES = {
    "latin": "/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf",
    "arabic": "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
}


def _tables(data):
    count = struct.unpack_from(">H", data, 4)[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        tables[tag.decode()] = (offset, length)
    return tables


def _cmap(data, offset):
    """Code point -> glyph index from the format 4 subtable of the Unicode BMP encoding."""
    count = struct.unpack_from(">H", data, offset + 2)[0]
    for i in range(count):
        platform, encoding, sub = struct.unpack_from(">HHI", data, offset + 4 + 8 * i)
        start = offset + sub
        if struct.unpack_from(">H", data, start)[0] == 4 and (platform, encoding) in ((3, 1), (0, 3), (0, 4)):
            return _format4(data, start)
    return {}


def _format4(data, start):
    segments = struct.unpack_from(">H", data, start + 6)[0] // 2
    ends = struct.unpack_from(f">{segments}H", data, start + 14)
    starts = struct.unpack_from(f">{segments}H", data, start + 16 + 2 * segments)
    deltas = struct.unpack_from(f">{segments}h", data, start + 16 + 4 * segments)
    range_at = start + 16 + 6 * segments
    ranges = struct.unpack_from(f">{segments}H", data, range_at)
    mapping = {}
    for s in range(segments):
        for code in range(starts[s], ends[s] + 1):
            if code == 0xFFFF:
                continue
            if ranges[s] == 0:
                glyph = (code + deltas[s]) & 0xFFFF
            else:
                at = range_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                glyph = struct.unpack_from(">H", data, at)[0]
                glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
            mapping[code] = glyph
    return mapping


@functools.lru_cache(maxsize=None)
def _face(kind):
    with open(FACES[kind], "rb") as stream:
        data = stream.read()
    tables = _tables(data)
    units = struct.unpack_from(">H", data, tables["head"][0] + 18)[0]
    metrics = struct.unpack_from(">H", data, tables["hhea"][0] + 34)[0]
    advances = list(struct.unpack_from(">" + "Hh" * metrics, data, tables["hmtx"][0])[0::2])
    return _cmap(data, tables["cmap"][0]), advances, units


def width(text, size, kind="latin"):
    """The width of one line of `text` at `size`, in the units of `size`."""
    cmap, advances, units = _face(kind)
    total = 0
    for char in text:
        glyph = cmap.get(ord(char), 0)
        total += advances[min(glyph, len(advances) - 1)]
    # Joined Arabic letters are narrower than their isolated forms.
    shrink = 0.88 if kind == "arabic" else 1.0
    return total * size / units * shrink
