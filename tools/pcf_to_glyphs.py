#!/usr/bin/env python3
"""Converts the Terminus 8x14 bold PCF font into the glyph table of the emulated screen.

Reads a (gzip-compressed) PCF file, looks up the glyph of every code page 437 character
through Unicode and writes src/platform/machine/font_table.cpp: 256 glyphs of 14 rows, a byte per
row with the leftmost pixel in the high bit, and the code page 437 -> Unicode table.

    python3 tools/pcf_to_glyphs.py [font.pcf.gz] [output.cpp]
    python3 tools/pcf_to_glyphs.py --show 1 2 3 ...   (prints glyphs as ASCII art)

Standard library only. The result is a modified version of the font and stays under the
SIL Open Font Licence 1.1 (see third_party/font).
"""

import gzip
import struct
import sys

DEFAULT_FONT = "/usr/share/fonts/X11/misc/ter-u14b_unicode.pcf.gz"
DEFAULT_OUTPUT = "src/platform/machine/font_table.cpp"
WIDTH = 8
HEIGHT = 14

# Code page 437 as the PC shows it: 0 is blank, 1..31 and 127 are the graphic symbols of the
# display adapter's character set, 255 is the no-break space.
CP437 = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
] + list(range(0x20, 0x7F)) + [0x2302] + [
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
]
assert len(CP437) == 256

# Codes drawn blank whatever the font holds (the font may give U+0000 a box).
BLANK_CODES = {0, 32, 255}

# PCF table types and format bits.
PCF_PROPERTIES = 1 << 0
PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8
PCF_COMPRESSED_METRICS = 0x100
PCF_BYTE_MASK = 1 << 2  # set: most significant byte first
PCF_BIT_MASK = 1 << 3  # set: most significant bit first


class Reader:
    """Reads one PCF table, in the byte order its format word names."""

    def __init__(self, data, offset):
        self.data = data
        self.pos = offset
        (self.format,) = struct.unpack_from("<i", data, offset)
        self.pos += 4
        self.order = ">" if self.format & PCF_BYTE_MASK else "<"

    def read(self, code):
        values = struct.unpack_from(self.order + code, self.data, self.pos)
        self.pos += struct.calcsize(self.order + code)
        return values

    def skip(self, count):
        self.pos += count


class Font:
    """The parts of a PCF font the table needs: metrics, bitmaps, encodings, ascent."""

    def __init__(self, data):
        if data[:4] != b"\x01fcp":
            raise ValueError("not a PCF font")
        (count,) = struct.unpack_from("<i", data, 4)
        self.tables = {}
        for i in range(count):
            kind, _fmt, _size, offset = struct.unpack_from("<iiii", data, 8 + 16 * i)
            self.tables[kind] = offset
        self.data = data
        self.metrics = self._read_metrics()
        self.bitmaps = self._read_bitmaps()
        self.encoding = self._read_encodings()
        self.ascent = self._read_ascent()

    def _table(self, kind):
        if kind not in self.tables:
            raise ValueError("PCF table %d missing" % kind)
        return Reader(self.data, self.tables[kind])

    def _read_metrics(self):
        r = self._table(PCF_METRICS)
        metrics = []
        if r.format & PCF_COMPRESSED_METRICS:
            (count,) = r.read("h")
            for _ in range(count):
                lsb, rsb, width, ascent, descent = (v - 0x80 for v in r.read("5B"))
                metrics.append((lsb, rsb, width, ascent, descent))
        else:
            (count,) = r.read("i")
            for _ in range(count):
                lsb, rsb, width, ascent, descent, _attr = r.read("6h")
                metrics.append((lsb, rsb, width, ascent, descent))
        return metrics

    def _read_bitmaps(self):
        r = self._table(PCF_BITMAPS)
        (count,) = r.read("i")
        offsets = r.read("%di" % count)
        sizes = r.read("4i")
        pad_index = r.format & 3
        data = self.data[r.pos:r.pos + sizes[pad_index]]
        row_pad = 1 << pad_index
        unit = 1 << ((r.format >> 4) & 3)
        msb_bytes = bool(r.format & PCF_BYTE_MASK)
        msb_bits = bool(r.format & PCF_BIT_MASK)
        glyphs = []
        for index in range(count):
            lsb, rsb, _width, ascent, descent = self.metrics[index]
            width = rsb - lsb
            row_bytes = ((width + 7) // 8 + row_pad - 1) // row_pad * row_pad
            rows = []
            for y in range(ascent + descent):
                start = offsets[index] + y * row_bytes
                raw = bytearray(data[start:start + row_bytes])
                if unit > 1 and msb_bytes != msb_bits:
                    for u in range(0, row_bytes, unit):
                        raw[u:u + unit] = raw[u:u + unit][::-1]
                if not msb_bits:
                    raw = bytearray(int("{:08b}".format(b)[::-1], 2) for b in raw)
                rows.append([(raw[x // 8] >> (7 - x % 8)) & 1 for x in range(width)])
            glyphs.append(rows)
        return glyphs

    def _read_encodings(self):
        r = self._table(PCF_BDF_ENCODINGS)
        min2, max2, min1, max1, default = r.read("5h")
        span = max2 - min2 + 1
        count = span * (max1 - min1 + 1)
        indices = r.read("%dH" % count)
        encoding = {}
        self.default_char = default
        for i, glyph in enumerate(indices):
            if glyph != 0xFFFF:
                encoding[((i // span + min1) << 8) | (i % span + min2)] = glyph
        return encoding

    def _read_ascent(self):
        kind = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in self.tables else PCF_ACCELERATORS
        r = self._table(kind)
        r.skip(8)  # seven flags and a pad byte
        ascent, _descent = r.read("2i")
        return ascent

    def glyph(self, code_point):
        """The 8x14 cell of `code_point` as 14 row bytes, or None when the font lacks it."""
        index = self.encoding.get(code_point)
        if index is None:
            return None
        lsb, _rsb, _width, ascent, _descent = self.metrics[index]
        cell = [0] * HEIGHT
        top = self.ascent - ascent
        for y, row in enumerate(self.bitmaps[index]):
            for x, bit in enumerate(row):
                cx, cy = x + lsb, y + top
                if bit and 0 <= cx < WIDTH and 0 <= cy < HEIGHT:
                    cell[cy] |= 0x80 >> cx
        return cell


def build_table(font):
    """Returns (glyphs, notes): the 256 glyphs and a line for each code the font lacks."""
    glyphs, notes = [], []
    for code, point in enumerate(CP437):
        if code in BLANK_CODES:
            glyphs.append([0] * HEIGHT)
            continue
        cell = font.glyph(point)
        if cell is None:
            # The font's own replacement glyph (its default character) stands in.
            cell = font.glyph(font.default_char) or [0] * HEIGHT
            notes.append("code %d: the font lacks U+%04X, its default glyph stands in"
                         % (code, point))
        glyphs.append(cell)
    return glyphs, notes


def duplicates(glyphs):
    seen = {}
    for code, cell in enumerate(glyphs):
        seen.setdefault(tuple(cell), []).append(code)
    return [codes for codes in seen.values() if len(codes) > 1]


def ascii_art(cell):
    return ["".join("#" if row & (0x80 >> x) else "." for x in range(WIDTH)) for row in cell]


def write_table(path, glyphs, source):
    lines = [
        "// The text font: code page 437 in Terminus 8x14 bold, converted by",
        "// tools/pcf_to_glyphs.py from %s." % source.rsplit("/", 1)[-1],
        "// A modified version of Terminus Font (c) Dimitar Toshkov Zhekov, under the SIL Open",
        "// Font Licence 1.1 (third_party/font). Generated; regenerate instead of editing.",
        '#include "platform/machine/font.h"',
        "",
        "namespace twl {",
        "",
        "namespace {",
        "",
        "// A byte per pixel row, the leftmost pixel in the high bit.",
        "constexpr Glyph kGlyphs[256] = {",
    ]
    for code, cell in enumerate(glyphs):
        rows = ", ".join("0x%02X" % b for b in cell)
        lines.append("    {%s},  // %d" % (rows, code))
    lines += ["};", "", "constexpr char32_t kUnicode[256] = {"]
    # Twelve to a line, as clang-format lays the table out.
    for start in range(0, 256, 12):
        lines.append("    " + ", ".join("0x%04X" % p for p in CP437[start:start + 12]) + ",")
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        "const Glyph& FontGlyph(unsigned char code) {",
        "  return kGlyphs[code];",
        "}",
        "",
        "char32_t Cp437ToUnicode(unsigned char code) {",
        "  return kUnicode[code];",
        "}",
        "",
        "}  // namespace twl",
        "",
    ]
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines))


def main(argv):
    if argv[1:2] == ["--show"]:
        font = Font(gzip.open(DEFAULT_FONT).read())
        glyphs, _ = build_table(font)
        codes = [int(a) for a in argv[2:]] or list(range(1, 32))
        for code in codes:
            print("%d U+%04X" % (code, CP437[code]))
            print("\n".join(ascii_art(glyphs[code])))
        return 0
    source = argv[1] if len(argv) > 1 else DEFAULT_FONT
    output = argv[2] if len(argv) > 2 else DEFAULT_OUTPUT
    raw = open(source, "rb").read()
    font = Font(gzip.decompress(raw) if raw[:2] == b"\x1f\x8b" else raw)
    glyphs, notes = build_table(font)
    write_table(output, glyphs, source)
    for note in notes:
        print(note)
    for codes in duplicates(glyphs):
        print("identical glyphs: " + " ".join(str(c) for c in codes))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
