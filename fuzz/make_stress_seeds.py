#!/usr/bin/env python3
"""Adds stress seeds to a working corpus: each seed file of the target with a 100 000-character
line, with 5 000 more lines, with a line of 5 000 fields, binary bytes and an empty file.

    fuzz/make_stress_seeds.py fuzz/corpus/hdr /tmp/work/hdr/corpus
"""
import os
import sys

src, dst = sys.argv[1], sys.argv[2]
os.makedirs(dst, exist_ok=True)


def put(name, data):
    with open(os.path.join(dst, name), "wb") as f:
        f.write(data)


put("stress_empty", b"")
put("stress_binary", bytes(range(256)) * 4)
for name in sorted(os.listdir(src)):
    with open(os.path.join(src, name), "rb") as f:
        data = f.read()
    lines = data.split(b"\n")
    mid = len(lines) // 2
    put(name + ".longline", b"\n".join(lines[:mid] + [lines[mid].rstrip(b"\r") + b"x" * 100000 + b"\r"] + lines[mid:]))
    extra = (lines[-2] if len(lines) > 1 else data).rstrip(b"\r") + b"\r\n"
    put(name + ".manylines", data + extra * max(1, min(5000, 150000 // max(1, len(extra)))))
    put(name + ".manyfields", b"\n".join(lines[:mid] + [b"," * 5000 + b"\r"] + lines[mid + 1:]))
    put(name + ".nul", data.replace(b",", b"\0,", 3))
