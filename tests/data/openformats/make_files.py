#!/usr/bin/env python3
"""Writes the small crossword files of other programs' kinds that the import tests read: each
shows one case (rebus squares, a diagramless grid, bytes before a .puz header, a barred ipuz,
JSONP, enumerations, clues that name no single answer). Run it from this folder; the files are
kept beside it so that the tests and the fuzz seeds need no Python."""

import json
import struct


def cksum(data, c=0):
    for b in data:
        c = ((c >> 1) | ((c & 1) << 15)) & 0xFFFF
        c = (c + b) & 0xFFFF
    return c


def puz(width, height, solution, clues, title=b"", author=b"", copyright=b"", notes=b"",
        puzzle_type=1, sections=(), version=b"1.3\0", before=b""):
    """solution: the grid row by row as bytes ('.' or ':' for blocks); clues in the format's order."""
    state = bytes(b if b in b".:" else ord("-") for b in solution)
    header_region = struct.pack("<BBHHH", width, height, len(clues), puzzle_type, 0)

    def strings_sum(c):
        for text in (title, author, copyright):
            if text:
                c = cksum(text + b"\0", c)
        for clue in clues:
            c = cksum(clue, c)
        if notes:
            c = cksum(notes + b"\0", c)
        return c

    cib = cksum(header_region)
    whole = strings_sum(cksum(state, cksum(solution, cib)))
    parts = [cib, cksum(solution), cksum(state), strings_sum(0)]
    key = b"ICHEATED"
    low = bytes(key[i] ^ (parts[i] & 0xFF) for i in range(4))
    high = bytes(key[i + 4] ^ (parts[i] >> 8) for i in range(4))
    header = struct.pack("<H", whole) + b"ACROSS&DOWN\0" + struct.pack("<H", cib) + low + high
    header += version + b"\0\0" + b"\0\0" + b"\0" * 12 + header_region
    assert len(header) == 0x34
    body = solution + state
    for text in (title, author, copyright):
        body += text + b"\0"
    for clue in clues:
        body += clue + b"\0"
    body += notes + b"\0"
    for name, data, *broken in sections:
        stored = cksum(data) ^ (0xFFFF if broken else 0)
        body += name + struct.pack("<HH", len(data), stored) + data + b"\0"
    return before + header + body


def write(name, data):
    with open(name, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


def ipuz(o, wrap=None):
    text = json.dumps(o, ensure_ascii=False, indent=1)
    return wrap % text if wrap else text


# A rebus square: the third square of 1-Across holds STAR, written in the grid as its S.
rebus_grid = bytes([0, 0, 1, 0, 0, 0, 0, 0, 0, 0])
write("rebus.puz", puz(5, 2, b"NOSCH..E..", [b"Request at a laundry", b"Look hard"], title=b"Rebus",
                       sections=[(b"GRBS", rebus_grid), (b"RTBL", b" 0:STAR;")]))
# Its table does not give the square's answer.
write("rebus-no-answer.puz", puz(5, 2, b"NOSCH..E..", [b"Request at a laundry", b"Look hard"],
                                 sections=[(b"GRBS", rebus_grid), (b"RTBL", b" 5:STAR;")]))
# Its rebus grid is damaged: the section's checksum does not hold.
write("rebus-damaged.puz", puz(5, 2, b"NOSCH..E..", [b"Request at a laundry", b"Look hard"],
                               sections=[(b"GRBS", rebus_grid, "broken"), (b"RTBL", b" 0:STAR;")]))
# A diagramless puzzle writes its blocks as ':'.
write("diagramless.puz", puz(3, 3, b"CAT::O::P", [b"Pet that purrs", b"Spinning toy"], puzzle_type=0x0401))
# Fifteen bytes before the header, as some downloads carry them.
write("prefixed.puz", b"\x00" * 3 + b"GARBAGE-BYTES" [:12] + puz(3, 3, b"CAT..O..P", [b"Pet that purrs", b"Spinning toy"]))
# An answer of several words, its lengths after the clue.
write("enumerated.puz", puz(8, 1, b"ICECREAM", [b"Cold treat (3,5)"]))

# A barred grid without blocks: a bar after the T ends 1-Across at CAT, and one after the L
# (named once, as a style) ends 5-Across at OWL.
write("barred.ipuz", ipuz({
    "version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
    "dimensions": {"width": 4, "height": 2}, "title": "Barred",
    "styles": {"endsword": {"barred": "R"}},
    "puzzle": [[1, 2, {"cell": 3, "style": {"barred": "R"}}, 4],
               [5, 0, {"cell": 0, "style": "endsword"}, 0]],
    "solution": [["C", "A", "T", "S"], ["O", "W", "L", "O"]],
    "clues": {"Across": [[1, "Pet that purrs"], [5, "Night bird"]], "Down": [[4, "Thus"]]}}))
# The same grid with the bars on the left of the squares after them.
write("barred-left.ipuz", ipuz({
    "version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
    "dimensions": {"width": 4, "height": 2},
    "puzzle": [[1, 2, 3, {"cell": 4, "style": {"barred": "L"}}],
               [5, 0, 0, {"cell": 0, "style": {"barred": "L"}}]],
    "solution": [["C", "A", "T", "S"], ["O", "W", "L", "O"]],
    "clues": {"Across": [[1, "Pet that purrs"], [5, "Night bird"]], "Down": [[4, "Thus"]]}}))

small = {"version": "http://ipuz.org/v1", "kind": ["http://ipuz.org/crossword#1"],
         "dimensions": {"width": 3, "height": 3},
         "puzzle": [[1, 0, 2], ["#", "#", 0], ["#", "#", 0]],
         "solution": [["C", "A", "T"], ["#", "#", "O"], ["#", "#", "P"]],
         "clues": {"Across": [[1, "Pet that purrs"]], "Down": [[2, "Spinning toy"]]}}
# JSONP ended as a statement, with a semicolon and blanks around it.
write("jsonp-semicolon.ipuz", ipuz(small, "ipuz(%s) ;\n\n"))
# A clue that joins two answers, numbered "2-3".
joined = json.loads(json.dumps(small))
joined["clues"]["Down"] = [["2-3", "Spinning toy"]]
write("joined-clue.ipuz", ipuz(joined))
# A second set of Across clues beside the first.
two_sets = json.loads(json.dumps(small))
two_sets["clues"]["Across:Easy"] = [[1, "Kitten's mother"]]
write("two-clue-sets.ipuz", ipuz(two_sets))
# A solution that leaves a letter of an answer out.
unsolved = json.loads(json.dumps(small))
unsolved["solution"][2][2] = None
write("incomplete-solution.ipuz", ipuz(unsolved))
# An answer of several words with its enumeration beside the clue.
write("enumerated.ipuz", ipuz({
    "version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
    "dimensions": {"width": 8, "height": 1}, "showenumerations": True,
    "puzzle": [[1, 0, 0, 0, 0, 0, 0, 0]], "solution": [list("ICECREAM")],
    "clues": {"Across": [{"number": 1, "clue": "Cold treat", "enumeration": "3,5"}]}}))
