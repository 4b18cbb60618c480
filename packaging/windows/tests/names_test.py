#!/usr/bin/env python3
"""The names of the saver programs as the built files carry them, against
savers/SaverNames.h: string 1 of each .scr in Japanese and in English, the
FileDescription of its two version blocks and their versions (the
project's), and the setup's list of programs (Savers.nsh).

    names_test.py SaverNames.h BIN_DIR Savers.nsh VERSION
"""
import re
import struct
import sys

RT_STRING, RT_VERSION = 6, 16
JAPANESE, ENGLISH_US = 0x411, 0x409


def table(path):
    rows = re.findall(r'\{\.program = "([a-z0-9]+)", \.english = "([^"]+)", \.japanese = "([^"]+)"\},',
                      open(path, encoding="utf-8").read())
    return {program: (english, japanese) for program, english, japanese in rows}


class Resources:
    """The resource tree of a PE file: {(type, name, language): bytes}."""

    def __init__(self, path):
        data = open(path, "rb").read()
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        assert data[pe:pe + 4] == b"PE\0\0", path
        sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        directories = optional + (96 if magic == 0x10B else 112)
        rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
        for i in range(sections):
            at = optional + optional_size + 40 * i
            size, address, _, raw = struct.unpack_from("<IIII", data, at + 8)
            if address <= rva < address + size:
                # File offset = address - section's address + section's raw offset.
                self.delta = raw - address
                break
        else:
            raise ValueError(f"{path}: no resources")
        self.data = data
        self.start = rva + self.delta
        self.items = {}
        self.walk(self.start, ())

    def walk(self, at, path):
        named, ids = struct.unpack_from("<12xHH", self.data, at)
        for i in range(named + ids):
            key, offset = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
            if offset & 0x80000000:
                self.walk(self.start + (offset & 0x7FFFFFFF), path + (key,))
            else:
                rva, size = struct.unpack_from("<II", self.data, self.start + offset)
                self.items[path + (key,)] = self.data[rva + self.delta:rva + self.delta + size]


def string(resources, number, language):
    block = resources.items.get((RT_STRING, number // 16 + 1, language))
    if block is None:
        return None
    at = 0
    for index in range(16):
        length = struct.unpack_from("<H", block, at)[0]
        text = block[at + 2:at + 2 + 2 * length].decode("utf-16-le")
        if index == number % 16:
            return text
        at += 2 + 2 * length
    return None


def version_strings(resources):
    """{block key: {name: value}} of the version information's StringFileInfo."""
    info = [v for k, v in resources.items.items() if k[0] == RT_VERSION]
    assert info, "no version information"
    data = info[0]

    def node(at):
        length, value_length, kind = struct.unpack_from("<HHH", data, at)
        end_key = at + 6
        while data[end_key:end_key + 2] != b"\0\0":
            end_key += 2
        key = data[at + 6:end_key].decode("utf-16-le")
        value_at = (end_key + 2 + 3) & ~3
        value_size = value_length * 2 if kind == 1 else value_length
        value = data[value_at:value_at + value_size]
        children, child = [], (value_at + value_size + 3) & ~3
        while child < at + length:
            sub = node(child)
            children.append(sub)
            child = (child + sub[3] + 3) & ~3
        return key, value, children, length

    strings = {}
    for key, _, children, _ in node(0)[2]:
        if key != "StringFileInfo":
            continue
        for block, _, entries, _ in children:
            strings[block] = {k: v.decode("utf-16-le").rstrip("\0") for k, v, _, _ in entries}
    return strings


def main():
    names_h, bin_dir, nsh, version = sys.argv[1:5]
    names = table(names_h)
    failures = []

    def check(what, got, want):
        if got != want:
            failures.append(f"{what}: {got!r}, not {want!r}")

    nsh_rows = dict((p, (e, j)) for p, e, j in re.findall(
        r'!insertmacro \$\{MACRO\} ([a-z0-9]+) "([^"]*)" "([^"]*)"', open(nsh, encoding="utf-8").read()))
    check("the setup's programs", sorted(nsh_rows), sorted(names))
    for program, (english, japanese) in names.items():
        check(f"setup: {program}", nsh_rows.get(program), (english, japanese))
        resources = Resources(f"{bin_dir}/{program}.scr")
        check(f"{program}.scr string 1 (Japanese)", string(resources, 1, JAPANESE), japanese)
        check(f"{program}.scr string 1 (English)", string(resources, 1, ENGLISH_US), english)
        blocks = version_strings(resources)
        for block, name in (("041104B0", japanese), ("040904B0", english)):
            entries = blocks.get(block, {})
            check(f"{program}.scr version {block} FileDescription", entries.get("FileDescription"), name)
            check(f"{program}.scr version {block} FileVersion", entries.get("FileVersion"), version + ".0")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(names)} programs, {len(failures)} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
