#!/usr/bin/env python3
# Reads a screenshot in binary PPM form (import -depth 8 ppm:FILE) for the
# end-to-end scripts.
#   screen_pixels.py SHOT pixel X Y               -> "r g b"
#   screen_pixels.py SHOT count X Y W H R G B     -> how many pixels are R G B
import sys
data = open(sys.argv[1], "rb").read()
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace(): at += 1
    end = at
    while not data[end:end + 1].isspace(): end += 1
    fields.append(data[at:end]); at = end
at += 1
width, height = int(fields[1]), int(fields[2])
if fields[0] != b"P6" or fields[3] != b"255":
    sys.exit("screenshot: not an 8-bit PPM")
def rgb(x, y):
    i = at + 3 * (y * width + x)
    return tuple(data[i:i + 3])
args = [int(a) for a in sys.argv[3:]]
if sys.argv[2] == "pixel":
    print(*rgb(args[0], args[1]))
else:  # count X Y W H R G B
    x0, y0, w, h, colour = args[0], args[1], args[2], args[3], tuple(args[4:7])
    print(sum(rgb(x, y) == colour for y in range(y0, y0 + h) for x in range(x0, x0 + w)))
