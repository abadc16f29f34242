#!/usr/bin/env python3
"""The browser's copy of the baked art (web/shrink_art.py) on a bake of the test's own: pictures come out as
palette PNGs of the same size, other files byte for byte; a second run redoes only what changed since, all
of it when the settings changed; art gone from the bake leaves the copy."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SHRINK = ROOT / "web" / "shrink_art.py"
sys.path.insert(0, str(ROOT / "tools" / "art"))
import pngio  # noqa: E402


def header(path):
    """(width, height, colour type) from a PNG's IHDR."""
    data = path.read_bytes()
    width, height, _, colour = struct.unpack(">IIBB", data[16:26])
    return width, height, colour


def cartoon(path, width=96, height=64):
    """Flat colour areas with soft edges, like the baked art: many RGBA values, few real colours."""
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            inside = (x - width / 2) ** 2 + (y - height / 2) ** 2 < (height / 3) ** 2
            edge = min(255, max(0, int(255 - 40 * abs(((x - width / 2) ** 2 + (y - height / 2) ** 2) ** 0.5 - height / 3))))
            pixels += bytes((240, 120 + x % 3, 180, 255)) if inside else bytes((90, 40, 70, edge))
    pngio.write_rgba(path, width, height, pixels)


class ShrinkArt(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix="styleduel-shrink-")
        top = Path(self.scratch.name)
        self.bake, self.copy = top / "baked", top / "baked-web"
        (self.bake / "sprites").mkdir(parents=True)
        (self.bake / "audio").mkdir()
        cartoon(self.bake / "sprites" / "dress.png")
        cartoon(self.bake / "sprites" / "top.png", 80, 80)
        (self.bake / "audio" / "click.wav").write_bytes(b"RIFF" + os.urandom(500))

    def tearDown(self):
        self.scratch.cleanup()

    def shrink(self):
        subprocess.run([sys.executable, str(SHRINK), str(self.bake), str(self.copy)], check=True)

    def stamps(self):
        return {p.relative_to(self.copy): p.stat().st_mtime_ns for p in self.copy.rglob("*") if p.is_file()}

    def test_pictures_become_palettes_of_the_same_size_and_other_files_are_copied(self):
        self.shrink()
        for name in ("dress.png", "top.png"):
            source, copy = self.bake / "sprites" / name, self.copy / "sprites" / name
            self.assertEqual(header(copy)[:2], header(source)[:2], name)
            self.assertEqual(header(copy)[2], 3, f"{name} is a palette PNG")
            self.assertLess(copy.stat().st_size, source.stat().st_size, name)
        self.assertEqual((self.copy / "audio" / "click.wav").read_bytes(), (self.bake / "audio" / "click.wav").read_bytes())
        self.assertEqual(sorted(p.name for p in self.copy.parent.iterdir()), ["baked", "baked-web", "baked-web.settings"],
                         "the settings live beside the copy, not in it")

    def test_a_second_run_redoes_only_what_changed(self):
        self.shrink()
        before = self.stamps()
        changed = self.bake / "sprites" / "dress.png"
        cartoon(changed, 120, 40)
        later = max(before.values()) + 1_000_000_000
        os.utime(changed, ns=(later, later))
        self.shrink()
        after = self.stamps()
        self.assertEqual({name for name in after if after[name] != before[name]}, {Path("sprites/dress.png")})
        self.assertEqual(header(self.copy / "sprites" / "dress.png")[:2], (120, 40), "the new picture, not the old")

    def test_changed_settings_redo_everything(self):
        self.shrink()
        before = self.stamps()
        settings = self.copy.parent / "baked-web.settings"
        settings.write_text("pngquant --quality 0-100 --speed 1\n")
        self.shrink()
        after = self.stamps()
        self.assertTrue(all(after[name] != before[name] for name in before), "every file done again")
        self.assertNotEqual(settings.read_text(), "pngquant --quality 0-100 --speed 1\n")

    def test_art_removed_from_the_bake_leaves_the_copy(self):
        self.shrink()
        (self.bake / "sprites" / "top.png").unlink()
        self.shrink()
        self.assertFalse((self.copy / "sprites" / "top.png").exists())
        self.assertTrue((self.copy / "sprites" / "dress.png").exists())

    def test_a_picture_pngquant_cannot_shrink_is_copied_as_it_is(self):
        # One pixel: no palette PNG is smaller than the plain one.
        tiny = self.bake / "sprites" / "dot.png"
        pngio.write_rgba(tiny, 1, 1, bytes((1, 2, 3, 4)))
        self.shrink()
        self.assertEqual((self.copy / "sprites" / "dot.png").read_bytes(), tiny.read_bytes())


if __name__ == "__main__":
    unittest.main()
