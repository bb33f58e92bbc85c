#!/usr/bin/env python3
"""Writes a 24-bit BMP as a PNG with the same pixels, every pixel of the colour of the bitmap's
bottom-left pixel made fully transparent, as the window leaves those pixels undrawn.
Usage: bmp_to_png.py <in.bmp> <out.png>"""
import struct
import sys
import zlib


def read_bmp(path):
    data = open(path, 'rb').read()
    offset, = struct.unpack_from('<I', data, 10)
    width, height, _, bits, compression = struct.unpack_from('<iiHHI', data, 18)
    if bits != 24 or compression != 0:
        sys.exit(f'{path}: not an uncompressed 24-bit bitmap')
    stride = (width * 3 + 3) & ~3
    bottom_up = height > 0
    height = abs(height)
    rows = []
    for y in range(height):
        stored = height - 1 - y if bottom_up else y
        row = data[offset + stored * stride: offset + stored * stride + width * 3]
        rows.append([(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]) for x in range(width)])
    return width, height, rows


def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


def main():
    width, height, rows = read_bmp(sys.argv[1])
    transparent = rows[-1][0]
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for pixel in row:
            raw.extend(pixel)
            raw.append(0 if pixel == transparent else 255)
    png = (b'\x89PNG\r\n\x1a\n'
           + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
           + chunk(b'IDAT', zlib.compress(bytes(raw), 9))
           + chunk(b'IEND', b''))
    open(sys.argv[2], 'wb').write(png)


main()
