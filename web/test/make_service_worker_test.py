#!/usr/bin/env python3
"""The service worker's writer (web/make_service_worker.py) on a small site of its own: the worker
it writes from the page's template lists the files, holds each one's SHA-256, and names a cache
that changes with any byte of any file it lists, whether kept on the first visit or later, and
with no file it does not list.

  make_service_worker_test.py
"""
import hashlib
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

WEB = pathlib.Path(__file__).resolve().parents[1]
FIRST = {"index.html": b"<!doctype html><p>page</p>", "korvane.js": b"var x = 1;\n" * 40,
         "fonts/A.woff2": bytes(range(256))}
LATER = {"fonts/A-rest.woff2": bytes(range(255, -1, -1))}
UNLISTED = {"notes.txt": b"not the page's"}


class WrittenWorker(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.site = pathlib.Path(folder.name)
        for name, data in {**FIRST, **LATER, **UNLISTED}.items():
            (self.site / name).parent.mkdir(parents=True, exist_ok=True)
            (self.site / name).write_bytes(data)

    def write(self):
        """The worker as the build writes it: (cache name, first files, later files, hashes)."""
        worker = self.site / "sw.js"
        subprocess.run([sys.executable, WEB / "make_service_worker.py", WEB / "page/sw.js", self.site,
                        worker, *(self.site / f for f in FIRST), "--later",
                        *(self.site / f for f in LATER)], check=True)
        text = worker.read_text(encoding="utf-8")
        value = lambda pattern: re.search(pattern, text).group(1)
        return (value(r"const cacheName = '([^']*)'"),
                json.loads(value(r"const files = (\[[^\]]*\]);")),
                json.loads(value(r"const later = new Set\((\[[^\]]*\])")),
                json.loads(value(r"Object\.entries\((\{[^}]*\})\)")))

    def test_lists_each_file_with_its_sha256(self):
        name, first, later, hashes = self.write()
        self.assertRegex(name, r"^korvane-[0-9a-f]{16}$")
        self.assertEqual((first, later), (sorted(FIRST), sorted(LATER)))
        self.assertEqual(hashes, {f: hashlib.sha256(d).hexdigest() for f, d in {**FIRST, **LATER}.items()})

    def test_any_byte_of_any_listed_file_names_a_new_cache(self):
        name, _, _, hashes = self.write()
        for file, data in {**FIRST, **LATER}.items():
            for at in (0, len(data) // 2, len(data) - 1):
                with self.subTest(file=file, byte=at):
                    changed = bytearray(data)
                    changed[at] ^= 1
                    (self.site / file).write_bytes(changed)
                    new_name, _, _, new_hashes = self.write()
                    (self.site / file).write_bytes(data)
                    self.assertNotEqual(new_name, name)
                    self.assertEqual({f for f in hashes if hashes[f] != new_hashes[f]}, {file})

    def test_contents_swapped_between_files_names_a_new_cache(self):
        name = self.write()[0]
        a, b = self.site / "fonts/A.woff2", self.site / "fonts/A-rest.woff2"
        a.write_bytes(LATER["fonts/A-rest.woff2"])
        b.write_bytes(FIRST["fonts/A.woff2"])
        self.assertNotEqual(self.write()[0], name)

    def test_a_file_it_does_not_list_leaves_the_name(self):
        name = self.write()[0]
        (self.site / "notes.txt").write_bytes(b"changed")
        self.assertEqual(self.write()[0], name)


if __name__ == "__main__":
    unittest.main()
