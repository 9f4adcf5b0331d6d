#!/usr/bin/env python3
"""Copies one face out of a TrueType/OpenType collection (.ttc) into a standalone font file.

A collection shares tables between its faces; the standalone file gets its own copy of every
table the face uses, so any font loader can open it as face 0. The font data is not changed.

  ttc_face.py COLLECTION INDEX OUTPUT
"""

import struct
import sys


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def extract(blob, index):
    if blob[:4] != b"ttcf":
        raise ValueError("not a font collection")
    count = struct.unpack(">I", blob[8:12])[0]
    if not 0 <= index < count:
        raise ValueError("face %d not in 0..%d" % (index, count - 1))
    base = struct.unpack(">I", blob[12 + 4 * index:16 + 4 * index])[0]
    flavor, ntables = struct.unpack(">IH", blob[base:base + 6])
    records = []
    for i in range(ntables):
        tag, _, off, length = struct.unpack(">4sIII", blob[base + 12 + 16 * i:base + 28 + 16 * i])
        records.append((tag, blob[off:off + length]))
    records.sort(key=lambda r: r[0])
    # Binary-search helpers of the table directory, as the format defines them.
    pow2 = 1
    while pow2 * 2 <= ntables:
        pow2 *= 2
    header = struct.pack(">IHHHH", flavor, ntables, pow2 * 16, pow2.bit_length() - 1, ntables * 16 - pow2 * 16)
    offset = 12 + 16 * ntables
    directory, body = b"", b""
    head_at = None
    for tag, data in records:
        if tag == b"head":
            data = data[:8] + b"\0\0\0\0" + data[12:]  # checkSumAdjustment is recomputed below
            head_at = offset + len(body)
        directory += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    out = bytearray(header + directory + body)
    if head_at is not None:
        struct.pack_into(">I", out, head_at + 8, (0xB1B0AFBA - checksum(bytes(out))) & 0xFFFFFFFF)
    return bytes(out)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as f:
        blob = f.read()
    try:
        data = extract(blob, int(sys.argv[2]))
    except ValueError as e:
        sys.exit("ttc_face: %s: %s" % (sys.argv[1], e))
    with open(sys.argv[3], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
