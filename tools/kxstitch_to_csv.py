#!/usr/bin/env python3
"""Converts a KXStitch floss scheme (XML) into a Huefinder thread list (CSV).

Usage: kxstitch_to_csv.py SCHEME.xml OUT.csv TITLE [--neutral-spread N]

The thread numbers, names and RGB values are facts of the thread makers'
ranges; KXStitch's schemes (Debian package kxstitch-common,
usr/share/kxstitch/schemes/) are a convenient, carefully kept source.
With --neutral-spread N only the threads whose largest and smallest component
differ by at most N are kept (the monochrome range).
Output: Windows-1252, CRLF lines, a "#Title=" line, then
Number,Name,Red,Green,Blue,Colour with Colour = R + 256*G + 65536*B.
"""
import argparse
import sys
import xml.etree.ElementTree as ET

# Characters the code page lacks, and the comma that would split a column.
REPLACEMENTS = {"\u2011": "-", "\u2010": "-", ",": " "}


def clean(text):
    text = (text or "").strip()
    for bad, good in REPLACEMENTS.items():
        text = text.replace(bad, good)
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scheme")
    parser.add_argument("output")
    parser.add_argument("title")
    parser.add_argument("--neutral-spread", type=int, default=None)
    args = parser.parse_args()

    root = ET.parse(args.scheme).getroot()
    lines = ["#Title=" + args.title]
    for floss in root.iter("floss"):
        number = clean(floss.findtext("name"))
        name = clean(floss.findtext("description"))
        colour = floss.find("color")
        r, g, b = (int(colour.findtext(c)) for c in ("red", "green", "blue"))
        if args.neutral_spread is not None and max(r, g, b) - min(r, g, b) > args.neutral_spread:
            continue
        lines.append(f"{number},{name},{r},{g},{b},{r + 256 * g + 65536 * b}")
    with open(args.output, "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
    print(f"{args.output}: {len(lines) - 1} threads", file=sys.stderr)


if __name__ == "__main__":
    main()
