#!/usr/bin/env python3
"""Splits each face of the page's font in two and writes their @font-face rules into the page's
stylesheet.

The first part holds the Windows Latin characters (code page 1252): every text the window, its
error box and its notices write, and whatever a French or English keyboard types. It is the only
part a visit loads. The second part holds the rest of the face, under a unicode-range the
browser fetches only when the page shows one of those characters (a Greek or Cyrillic text typed
into a field, shown again by its box). Nothing of the face is left out and no glyph is changed:
outlines, hinting, kerning and names are kept as they are.

Usage: split_fonts.py <stylesheet template> <stylesheet> <licence notice> <fonts dir>
                      <family> <face ttf>:<weight>...
Writes <fonts dir>/<face>.ttf and <face>-rest.ttf (WOFF2 is made of them afterwards), the
notice as <fonts dir>/LICENSE.txt, and the stylesheet with its "/* @FONT_FACES@ */" replaced.
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# What code page 1252 maps to, beyond Basic Latin and Latin-1 (which it holds whole).
WINDOWS_LATIN = (
    list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))
    + [0x152, 0x153, 0x160, 0x161, 0x178, 0x17D, 0x17E, 0x192, 0x2C6, 0x2DC]
    + [0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022]
    + [0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122])

NOTICE = """\
The page's font is Liberation Sans ({version}), from Debian's fonts-liberation package, under
the licence below. The page's build (web/split_fonts.py in Korvane's sources) changed it: each
face is split in two files, <face>.woff2 with the Windows Latin characters and <face>-rest.woff2
with the others, both compressed as WOFF2. No glyph was changed or left out.

"""

def ranges(codes):
    """unicode-range text for a set of code points: U+20-7E, U+A0, ..."""
    codes = sorted(codes)
    out, start = [], None
    for i, c in enumerate(codes):
        if start is None:
            start = c
        if i + 1 == len(codes) or codes[i + 1] != c + 1:
            out.append(f"U+{start:X}" if start == c else f"U+{start:X}-{c:X}")
            start = None
    return ", ".join(out)


def write_part(source, codes, output):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = True
    options.legacy_kern = True
    options.hinting_tables = ["*"]
    options.drop_tables += ["FFTM"]  # FontForge's time stamps, of no use to a browser
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    font.save(output)


def main():
    template, stylesheet, licence, fonts, family, *faces = sys.argv[1:]
    fonts = pathlib.Path(fonts)
    fonts.mkdir(parents=True, exist_ok=True)
    rules, version = [], ""
    for face in faces:
        path, weight = face.rsplit(":", 1)
        name = pathlib.Path(path).stem
        font = TTFont(path)
        version = font["name"].getDebugName(5) or version
        covered = set(font.getBestCmap())
        first = covered & set(WINDOWS_LATIN)
        rest = covered - first
        for part, codes in ((name, first), (f"{name}-rest", rest)):
            write_part(path, codes, fonts / f"{part}.ttf")
            rules.append(f'@font-face {{\n  font-family: "{family}";\n'
                         f'  src: url("fonts/{part}.woff2") format("woff2");\n'
                         f'  font-weight: {weight};\n  unicode-range: {ranges(codes)};\n}}')
    text = pathlib.Path(template).read_text(encoding="utf-8")
    placeholder = "/* @FONT_FACES@ */"
    if placeholder not in text:
        sys.exit(f"{template}: no {placeholder}")
    pathlib.Path(stylesheet).write_text(text.replace(placeholder, "\n".join(rules)), encoding="utf-8")
    notice = NOTICE.format(version=version.strip())
    (fonts / "LICENSE.txt").write_text(
        notice + pathlib.Path(licence).read_text(encoding="utf-8"), encoding="utf-8")


if __name__ == "__main__":
    main()
