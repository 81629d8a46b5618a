"""Counts every character of a file with collections.Counter, as a short
Python script would: a comparison for the command line's report."""

import collections
import sys

path, encoding = sys.argv[1], sys.argv[2]
counts = collections.Counter()
with open(path, encoding=encoding, errors="replace", newline="") as text:
    while chunk := text.read(1 << 20):
        counts.update(chunk)
letters = sum(n for c, n in counts.items() if "A" <= c <= "Z" or "a" <= c <= "z")
print(letters, sum(counts.values()))
