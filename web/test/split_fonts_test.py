#!/usr/bin/env python3
"""The built page's font: every character of the Windows Latin set (code page 1252, as Python's
own codec decodes it) is in the part of each face that every visit loads, both in that file's
character map and in its @font-face rule's unicode-range, and in no other part's range, so the
browser never fetches the rest of a face for one of them.

  KORVANE_SITE=<build>/site split_fonts_test.py
Reads the served WOFF2 files (fontTools with Brotli).
"""
import os
import pathlib
import re
import unittest
import unicodedata

from fontTools.ttLib import TTFont

SITE = pathlib.Path(os.environ.get("KORVANE_SITE", pathlib.Path(__file__).parents[2] / "build-web/site"))


def windows_latin():
    """Every printable character code page 1252 holds: its bytes 0x20 to 0xFF, decoded."""
    chars = set()
    for byte in range(0x20, 0x100):
        try:
            c = bytes([byte]).decode("cp1252")
        except UnicodeDecodeError:
            continue  # a byte the code page leaves undefined
        if unicodedata.category(c) != "Cc":
            chars.add(ord(c))
    return chars


def faces():
    """Each @font-face rule of the stylesheet: (file, the code points of its unicode-range)."""
    css = (SITE / "korvane.css").read_text(encoding="utf-8")
    out = []
    for rule in re.findall(r"@font-face\s*{([^}]*)}", css):
        src = re.search(r'url\("([^"]+)"\)', rule).group(1)
        codes = set()
        for part in re.search(r"unicode-range:([^;]+);", rule).group(1).split(","):
            first, _, last = part.strip().removeprefix("U+").partition("-")
            codes.update(range(int(first, 16), int(last or first, 16) + 1))
        out.append((src, codes))
    return out


class WindowsLatinPart(unittest.TestCase):
    def test_every_windows_latin_character_is_in_the_part_every_visit_loads(self):
        latin = windows_latin()
        self.assertIn(0x20AC, latin)  # the codec's, not a list of ours: the euro sign at 0x80
        rules = faces()
        firsts = [(src, codes) for src, codes in rules if not src.endswith("-rest.woff2")]
        self.assertEqual(sorted(src for src, _ in firsts),
                         ["fonts/LiberationSans-Bold.woff2", "fonts/LiberationSans-Regular.woff2"])
        for src, codes in firsts:
            with self.subTest(src):
                mapped = set(TTFont(SITE / src).getBestCmap())
                self.assertEqual(sorted(f"U+{c:04X}" for c in latin - mapped), [], "not in the file")
                self.assertEqual(sorted(f"U+{c:04X}" for c in latin - codes), [], "not in its range")
        for src, codes in rules:
            if src.endswith("-rest.woff2"):
                with self.subTest(src):
                    self.assertEqual(sorted(f"U+{c:04X}" for c in latin & codes), [])


if __name__ == "__main__":
    unittest.main()
