"""The kinds of manifest entry: a picture (with its Arabic variant when it carries words), a sprite sheet packed
from frames, and a sound. Each turns into jobs: one output file and the recipe that makes it."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "art"))
import kit  # noqa: E402

SHEET_WIDTH = 2048  # pixels; frames are packed on shelves no wider than this, and no higher
FRAME_GAP = 2  # pixels between frames, so that filtering never bleeds a neighbour in


def arabic_path(path):
    stem, dot, extension = path.rpartition(".")
    return f"{stem}_ar.{extension}" if dot else f"{path}_ar"


class Job:
    """One file to make: `kind` is "svg" (a picture or a sheet's picture), "text" or "sound"."""

    def __init__(self, path, kind, recipe, family):
        self.path = path
        self.kind = kind
        self.recipe = recipe
        self.family = family


class Picture:
    """A picture of `size` points drawn by `draw(w, h, words, lang)`. With Arabic words, a second file (at
    `ar_path`, by default the path with "_ar" before the extension) carries them."""

    def __init__(self, path, size, draw, en=None, ar=None, ar_path=None, family=None):
        self.path, self.size, self.draw = path, size, draw
        self.en, self.ar = en, ar
        self.ar_path = ar_path or (arabic_path(path) if ar is not None else None)
        self.family = family or (path.split("/")[0] if "/" in path else "Table")

    def variants(self):
        yield self.path, self.en, "en"
        if self.ar_path:
            yield self.ar_path, self.ar, "ar"

    def jobs(self):
        w, h = self.size
        for path, words, lang in self.variants():
            svg = kit.document(w, h, self.draw(w, h, words, lang))
            yield Job(path, "svg", svg, self.family)


class Frame:
    def __init__(self, name, size, draw):
        self.name, self.size, self.draw = name, size, draw


class Sheet:
    """A sprite sheet: frames packed on shelves into one picture, and the property list that names them."""

    def __init__(self, plist, frames, family=None):
        self.plist, self.frames = plist, frames
        self.family = family or "Sheets"

    def picture_path(self):
        return self.plist[: -len("plist")] + "png"

    def layout(self):
        """Pixel rectangles of the frames, in order, and the sheet's pixel size: of the shelf widths that end
        after a frame of the first shelf, the one that gives the smallest picture no higher than SHEET_WIDTH,
        so that no row of empty slots is kept in memory."""
        sizes = [tuple(kit.pixels(v) for v in frame.size) for frame in self.frames]
        limits, x = [], 0
        for fw, _ in sizes:
            x += fw
            if limits and x > SHEET_WIDTH:
                break
            limits.append(x)
            x += FRAME_GAP
        packings = [self.shelve(sizes, limit) for limit in reversed(limits)]
        fitting = [packed for packed in packings if packed[1][1] <= SHEET_WIDTH] or packings[:1]
        return min(fitting, key=lambda packed: packed[1][0] * packed[1][1])

    @staticmethod
    def shelve(sizes, limit):
        """The frames placed in order on shelves no wider than `limit`."""
        x = y = shelf = width = 0
        places = []
        for fw, fh in sizes:
            if x and x + fw > limit:
                x, y, shelf = 0, y + shelf + FRAME_GAP, 0
            places.append((x, y, fw, fh))
            x += fw + FRAME_GAP
            shelf = max(shelf, fh)
            width = max(width, x)
        return places, (width, y + shelf)

    def jobs(self):
        places, (width, height) = self.layout()
        body = "".join(
            f'<svg x="{x}" y="{y}" width="{fw}" height="{fh}" viewBox="0 0 {f.size[0]} {f.size[1]}" '
            f'preserveAspectRatio="none">{f.draw(f.size[0], f.size[1], None, "en")}</svg>'
            for f, (x, y, fw, fh) in zip(self.frames, places)
        )
        svg = (
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"><defs>{kit.shared_defs()}</defs>'
            f"{body}</svg>"
        )
        yield Job(self.picture_path(), "svg", svg, self.family)
        yield Job(self.plist, "text", self.property_list(places, width, height), self.family)

    def property_list(self, places, width, height):
        entries = "".join(
            f"<key>{kit.esc(f.name)}</key><dict>"
            f"<key>frame</key><string>{{{{{x},{y}}},{{{fw},{fh}}}}}</string>"
            f"<key>offset</key><string>{{0,0}}</string><key>rotated</key><false/>"
            f"<key>sourceSize</key><string>{{{fw},{fh}}}</string></dict>\n"
            for f, (x, y, fw, fh) in zip(self.frames, places)
        )
        texture = os.path.basename(self.picture_path())
        return (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<plist version="1.0"><dict>\n<key>frames</key><dict>\n{entries}</dict>\n'
            f"<key>metadata</key><dict><key>format</key><integer>2</integer>"
            f"<key>size</key><string>{{{width},{height}}}</string>"
            f"<key>textureFileName</key><string>{texture}</string></dict>\n</dict></plist>\n"
        )


class Copy:
    """An installed file shipped as it is (the open faces that the font table maps the game's fonts to)."""

    def __init__(self, path, source, family="Fonts"):
        self.path, self.source, self.family = path, source, family

    def jobs(self):
        info = os.stat(self.source) if os.path.exists(self.source) else None
        stamp = f"{self.source}:{info.st_size}:{int(info.st_mtime)}" if info else self.source
        yield Job(self.path, "copy", stamp, self.family)


class Sound:
    """A sound made by a list of commands (argument lists) run in a scratch folder; the last one writes
    "out", which becomes the file."""

    def __init__(self, path, commands, family="Sounds"):
        self.path, self.commands, self.family = path, commands, family

    def jobs(self):
        yield Job(self.path, "sound", self.commands, self.family)
