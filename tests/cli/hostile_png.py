#!/usr/bin/env python3
"""Writes a PNG of 64 x 64 grey pixels, sound or made hostile:
hostile_png.py KIND OUT  with KIND one of
  sound        a plain 64 x 64 picture
  longtext     a tEXt chunk that declares 0x7fffffff bytes, in a file of under 1 KB
  bomb         image data that inflates to 1 GiB behind the 64 rows the header declares
  textbomb     a zTXt chunk that inflates to 1 GiB
  euro         a description in an iTXt chunk with a character the editor has not
  longitxt     a description in an iTXt chunk of 15 MB, every character one the editor has not
  trailing     a sound 1024 x 1024 RGBA16 icon whose image data goes on with zeros to 15 MiB
  trailingsheet  the same for a 10240 x 1024 sheet of ten
"""
import struct
import sys
import zlib


def chunk(kind, data, length=None):
    length = len(data) if length is None else length
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", length) + kind + data + struct.pack(">I", crc)


def squeezed_zeros(start, blocks_in_all):
    """start, then blocks of 1 MiB of zeros, as one zlib stream; blocks_in_all(head, block) says
    how many blocks from the lengths of the first part and of one more block. After a full flush
    each block of zeros compresses alike from the second on, so it is made once and repeated, and
    the checksum is carried on over the zeros not passed through the compressor."""
    squeeze = zlib.compressobj(9)
    zeros = bytes(1 << 20)
    head = squeeze.compress(start) + squeeze.flush(zlib.Z_FULL_FLUSH)
    head += squeeze.compress(zeros) + squeeze.flush(zlib.Z_FULL_FLUSH)
    block = squeeze.compress(zeros) + squeeze.flush(zlib.Z_FULL_FLUSH)
    count = blocks_in_all(len(head), len(block))
    tail = squeeze.flush()  # the last block, then the checksum of the two blocks seen
    checksum = int.from_bytes(tail[-4:], "big")
    low, high = checksum & 0xFFFF, checksum >> 16
    high = (high + (count - 2) * len(zeros) * low) % 65521  # zeros leave the low sum as it is
    return head + block * (count - 1) + tail[:-4] + struct.pack(">I", high << 16 | low)


def gigabyte_of_zeros(start=b""):
    return squeezed_zeros(start, lambda head, block: 1024)


def rows_then_zeros(rows, size):
    """The rows, compressed, then zeros until the compressed data is about `size` bytes."""
    return squeezed_zeros(rows, lambda head, block: 1 + (size - head) // block)


def trailing(width):
    """A width x 1024 RGBA16 picture of one grey, its data gone on with zeros."""
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", width, 1024, 16, 6, 0, 0, 0))
    row = b"\0" + b"\x80\x00\x80\x00\x80\x00\xff\xff" * width
    data = rows_then_zeros(row * 1024, 15 << 20)
    idat = b"".join(chunk(b"IDAT", data[at:at + (1 << 20)]) for at in range(0, len(data), 1 << 20))
    return b"\x89PNG\r\n\x1a\n" + header + idat + chunk(b"IEND", b"")


def png(kind):
    if kind == "trailing":
        return trailing(1024)
    if kind == "trailingsheet":
        return trailing(10240)
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", 64, 64, 8, 0, 0, 0, 0))
    rows = b"".join(b"\0" + bytes([(x * 4) & 255 for x in range(64)]) for _ in range(64))
    out = b"\x89PNG\r\n\x1a\n" + header
    if kind == "longtext":
        out += chunk(b"tEXt", b"Comment\0" + b"x" * 800, 0x7FFFFFFF)
        return out
    if kind == "textbomb":
        out += chunk(b"zTXt", b"Comment\0\0" + gigabyte_of_zeros())
    if kind == "longitxt":
        out += chunk(b"iTXt", b"Description\0\0\0\0\0" + "\u20ac".encode() * (5 << 20))
    if kind == "euro":
        out += chunk(b"iTXt", b"Description\0\0\0\0\0" + "Price 5 \u20ac, \u00bd off".encode())
    if kind == "bomb":
        data = gigabyte_of_zeros(rows)
    else:
        data = zlib.compress(rows, 9)
    return out + chunk(b"IDAT", data) + chunk(b"IEND", b"")


with open(sys.argv[2], "wb") as out:
    out.write(png(sys.argv[1]))
