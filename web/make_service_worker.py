#!/usr/bin/env python3
"""Writes the page's service worker from its template: the list of the site's files to keep on
the first visit, those kept only once the page has fetched them, each file's SHA-256 (the
worker keeps and serves only those bytes), and a cache version taken from all their names and
contents, so any change names a new cache.

Usage: make_service_worker.py <template> <site dir> <output> <file in site dir>...
                              [--later <file in site dir>...]
"""
import hashlib
import json
import pathlib
import sys


def main():
    template, site, output, *files = sys.argv[1:]
    first, later = files, []
    if "--later" in files:
        split = files.index("--later")
        first, later = files[:split], files[split + 1:]
    site = pathlib.Path(site)

    def names(paths):
        return sorted(pathlib.Path(f).resolve().relative_to(site.resolve()).as_posix() for f in paths)

    digest = hashlib.sha256()
    hashes = {}
    for name in sorted(names(first) + names(later)):
        data = (site / name).read_bytes()
        digest.update(f"{name}\0{len(data)}\0".encode())
        digest.update(data)
        hashes[name] = hashlib.sha256(data).hexdigest()
    text = pathlib.Path(template).read_text(encoding="utf-8")
    for placeholder, value in (("@KORVANE_CACHE_VERSION@", digest.hexdigest()[:16]),
                               ("/* @KORVANE_CACHE_FILES@ */", ", ".join(json.dumps(n) for n in names(first))),
                               ("/* @KORVANE_LATER_FILES@ */", ", ".join(json.dumps(n) for n in names(later))),
                               ("/* @KORVANE_FILE_HASHES@ */",
                                ", ".join(f"{json.dumps(n)}: {json.dumps(h)}" for n, h in hashes.items()))):
        if placeholder not in text:
            sys.exit(f"{template}: no {placeholder}")
        text = text.replace(placeholder, value)
    pathlib.Path(output).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
