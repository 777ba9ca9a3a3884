#!/usr/bin/env python3
"""Writes bit_positions.txt, the golden table of the decoder bit positions.

The tables below are typed from the bit layout of the XC4003 and XC4005
apart from the C++ tables of xc4000/device.cc (the anchors) and
xc4000/decoder_bits.cc (the offsets), and the arithmetic is written out
again here, so that a typo in either place changes some line of the table
that the tests compare with.

    python3 xc4000/testdata/bit_positions.py > xc4000/testdata/bit_positions.txt
"""

# Anchor of each CLB column (frame) and row (offset), from column/row 1.
BASE = {
    "XC4003": [(366, 104), (330, 94), (294, 84), (258, 74), (222, 64),
               (185, 53), (149, 43), (113, 33), (77, 23), (41, 13)],
    "XC4005": [(510, 144), (474, 134), (438, 124), (402, 114), (366, 104),
               (330, 94), (294, 84), (257, 73), (221, 63), (185, 53),
               (149, 43), (113, 33), (77, 23), (41, 13)],
}
BITS_PER_FRAME = {"XC4003": 126, "XC4005": 166}

# (frame, offset) of bit0 and bit1 from the anchor, by decoder line, then
# by edge T, R, B, L.
OFFSETS = {
    "LOG": [
        [((6, 4), (6, 3)), ((1, 6), (1, 7)), ((12, 4), (12, 5)), ((13, 7), (13, 6))],
        [((5, 4), (5, 3)), ((4, 5), (4, 4)), ((11, 4), (11, 5)), ((19, 6), (19, 7))],
        [((11, 4), (11, 3)), ((2, 6), (2, 7)), ((5, 4), (5, 5)), ((17, 5), (17, 4))],
        [((12, 4), (12, 3)), ((8, 7), (8, 6)), ((6, 4), (6, 5)), ((20, 6), (20, 7))],
    ],
    "IO1": [
        [((8, 3), (8, 4)), ((1, 4), (1, 5)), ((14, 5), (14, 4)), ((13, 4), (13, 5))],
        [((3, 3), (3, 4)), ((6, 4), (6, 5)), ((9, 5), (9, 4)), ((19, 5), (19, 4))],
        [((9, 3), (9, 4)), ((2, 5), (2, 4)), ((3, 5), (3, 4)), ((15, 4), (15, 5))],
        [((14, 3), (14, 4)), ((8, 4), (8, 5)), ((8, 5), (8, 4)), ((20, 4), (20, 5))],
    ],
    "IO2": [
        [((7, 3), (7, 4)), ((0, 5), (0, 6)), ((13, 5), (13, 4)), ((14, 5), (14, 6))],
        [((4, 3), (4, 4)), ((5, 6), (5, 5)), ((10, 5), (10, 4)), ((18, 6), (18, 5))],
        [((10, 3), (10, 4)), ((3, 6), (3, 5)), ((4, 5), (4, 4)), ((16, 6), (16, 5))],
        [((13, 3), (13, 4)), ((7, 5), (7, 6)), ((7, 5), (7, 4)), ((21, 5), (21, 6))],
    ],
}
KIND = {"IO1": 0x00, "IO2": 0x80, "LOG": 0x40}
EDGES = "TRBL"
DRIVERS = ("IO1", "IO2", "LOG")


def anchor(device, row, col, edge):
    """The anchor frame and offset of a record, row and column from 1."""
    base = BASE[device]
    if edge == "T":
        return base[col - 1][0], base[0][1] + 10
    if edge == "R":
        return 4, base[row - 1][1]
    if edge == "B":
        return base[col - 1][0], 0
    return base[0][0] + 36, base[row - 1][1]


def bit_bytes(device, frame, offset, driver):
    total = frame * BITS_PER_FRAME[device] + offset + 40
    byte = total // 8
    return byte // 256, byte % 256, total % 8 + KIND[driver]


def line(device, row, col, edge, driver, decoder_line):
    fx, ox = anchor(device, row, col, edge)
    pair = OFFSETS[driver][decoder_line - 1][EDGES.index(edge)]
    values = []
    for frame, offset in pair:
        values += bit_bytes(device, fx + frame, ox + offset, driver)
    return "%s R%dC%d %s %s %d: %s" % (
        device, row, col, edge, driver, decoder_line,
        " ".join("%02x" % v for v in values))


def main():
    print("# device clb edge driver line: bit0 high low third, bit1 high low third")
    print("# Worked out from the bit layout tables by bit_positions.py, not by the")
    print("# program, so that a typo in any table entry changes some line here:")
    print("# all 48 connections at two CLBs of each device, one on each side of the")
    print("# middle of the array, then every column (top edge) and every row (right")
    print("# edge) of each device.")
    clbs = {"XC4003": [(2, 3), (8, 9)], "XC4005": [(3, 2), (12, 13)]}
    for device in ("XC4003", "XC4005"):
        for row, col in clbs[device]:
            for decoder_line in range(1, 5):
                for edge in EDGES:
                    for driver in DRIVERS:
                        print(line(device, row, col, edge, driver, decoder_line))
    for device in ("XC4003", "XC4005"):
        grid = len(BASE[device])
        for col in range(1, grid + 1):
            print(line(device, 1, col, "T", "IO1", 2))
        for row in range(1, grid + 1):
            print(line(device, row, 1, "R", "LOG", 3))


if __name__ == "__main__":
    main()
