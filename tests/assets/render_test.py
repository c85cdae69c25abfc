"""The asset renderer on a small manifest of its own: it makes only what changed, removes what left the manifest,
packs sheet frames without overlap, and gives every entry of the real manifest a size and an output of its own."""

import os
import sys
import tempfile
import unittest
from unittest import mock

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "assets", "tool")
sys.path.insert(0, TOOL)

import render  # noqa: E402
from entries import Frame, Picture, Sheet  # noqa: E402


def square(colour):
    return lambda w, h, words, lang: f'<rect width="{w}" height="{h}" fill="{colour}"/>'


def small_manifest(colour="#c43c3c", with_blue=True):
    entries = [
        Picture("Misc/red.png", (12, 9), square(colour), en="Red", ar="أحمر"),
        Picture("Background0.jpg", (30, 20), square("#136b6a")),
        Sheet("Tiles.plist", [Frame(f"tile{i}.png", (40 + i * 30, 30), square("#d9a441")) for i in range(8)]),
    ]
    if with_blue:
        entries.append(Picture("blue.png", (10, 10), square("#2f6fc4")))
    return entries


class RenderTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.out = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def render(self, entries):
        with mock.patch.object(render.manifest, "entries", lambda: iter(entries)):
            with mock.patch("builtins.print") as printed:
                self.assertTrue(render.render(self.out, workers=4))
        return printed.call_args_list[-1].args[0]

    def test_makes_only_what_changed_and_removes_what_left(self):
        self.assertIn("made 6 of 6", self.render(small_manifest()))
        self.assertIn("made 0 of 6", self.render(small_manifest()))
        # A new colour changes both variants of that picture and nothing else; a removed entry is deleted.
        self.assertIn("made 2 of 5", self.render(small_manifest("#2fa392", with_blue=False)))
        self.assertFalse(os.path.exists(os.path.join(self.out, "IMAGES", "blue.png")))
        os.remove(os.path.join(self.out, "IMAGES", "Misc", "red_ar.png"))
        self.assertIn("made 1 of 5", self.render(small_manifest("#2fa392", with_blue=False)))

    def test_pictures_have_their_size_at_eight_thirds_of_a_pixel_per_point(self):
        self.render(small_manifest())
        import contact

        cases = [("IMAGES/Misc/red.png", (32, 24)), ("IMAGES/Misc/red_ar.png", (32, 24)), ("IMAGES/Background0.jpg", (80, 53))]
        for path, size in cases:
            with open(os.path.join(self.out, path), "rb") as stream:
                self.assertEqual(contact.picture_size(stream.read()), size, path)

    def test_sheet_frames_lie_inside_the_picture_without_overlapping(self):
        sheet = small_manifest()[2]
        places, (width, height) = sheet.layout()
        self.assertLessEqual(width, 2048)
        for i, (x, y, w, h) in enumerate(places):
            self.assertLessEqual(x + w, width)
            self.assertLessEqual(y + h, height)
            for x2, y2, w2, h2 in places[i + 1 :]:
                self.assertTrue(x + w <= x2 or x2 + w2 <= x or y + h <= y2 or y2 + h2 <= y)
        plist = next(job for job in sheet.jobs() if job.path.endswith(".plist")).recipe
        self.assertEqual(plist.count("<key>frame</key>"), len(places))

    def test_every_entry_of_the_manifest_has_a_size_and_a_path_of_its_own(self):
        paths = render.all_jobs()  # raises when two entries make one path
        self.assertGreater(len(paths), 500)
        for entry in render.manifest.entries():
            for w, h in [getattr(entry, "size", (1, 1))] + [f.size for f in getattr(entry, "frames", [])]:
                self.assertGreater(w, 0, entry)
                self.assertGreater(h, 0, entry)


if __name__ == "__main__":
    unittest.main()
