"""Writes the names that each file of the theme holds, so that a first start reads only the files it uses.

theme_names.py THEME_FOLDER OUTPUT. A line "D<TAB>folder<TAB>size<TAB>mtime in ns" notes each folder, which
tells whether files came or went since. A line "F<TAB>file<TAB>size<TAB>mtime in ns<TAB>keys" starts a file,
with the number of its "K" lines, so that the client makes room for them at once;
"K<TAB>1|0<TAB>name<TAB>offset<TAB>length" follows for each member that is not null, 1 when its value is a record,
with the place of its value's text in the file in bytes, so that a member is parsed alone; in a file of styles
"S<TAB>1|0<TAB>name" follows for each member of such a record. A file whose names this could misread (a
backslash anywhere, a name repeated, a tab or line feed in a name) is only named, by "X<TAB>file", and the client
reads it as it would without this list.
"""

import json
import os
import sys


def pairs(items):
    names = [name for name, _ in items]
    if len(set(names)) != len(names):
        raise ValueError("a name is repeated")
    return Record(items)


class Record(list):
    pass


def plain(name):
    return "\t" not in name and "\n" not in name and "\r" not in name


def describe(folder, name):
    path = os.path.join(folder, name)
    with open(path, "rb") as file:
        raw = file.read()
    if b"\\" in raw:
        return None
    try:
        record = json.loads(raw.decode("utf-8"), object_pairs_hook=pairs)
    except ValueError:
        return None
    if not isinstance(record, Record):
        return None
    stat = os.stat(path)
    lines = []
    spans = value_spans(raw)
    for key, value in record:
        if value is None:
            continue
        if not plain(key):
            return None
        offset, length = spans[key]
        lines.append(f"K\t{int(isinstance(value, Record))}\t{key}\t{offset}\t{length}")
        if name.startswith("styles") and isinstance(value, Record):
            for inner, inner_value in value:
                if not plain(inner):
                    return None
                if inner_value is not None:
                    lines.append(f"S\t{int(isinstance(inner_value, Record))}\t{inner}")
    keys = sum(line.startswith("K") for line in lines)
    return [f"F\t{name}\t{stat.st_size}\t{stat.st_mtime_ns}\t{keys}"] + lines


def value_spans(raw):
    """The offset and length in bytes of the text of each member's value of the record that `raw` holds."""
    text = raw.decode("utf-8")
    decoder = json.JSONDecoder(object_pairs_hook=pairs)
    blanks = " \t\n\r"
    spans = {}
    counted, bytes_before = 0, 0

    def offset_of(at):
        nonlocal counted, bytes_before
        bytes_before += len(text[counted:at].encode("utf-8"))
        counted = at
        return bytes_before

    at = 0
    while text[at] in blanks:
        at += 1
    at += 1  # the record's brace
    while True:
        while text[at] in blanks or text[at] == ",":
            at += 1
        if text[at] == "}":
            return spans
        key, at = json.decoder.scanstring(text, at + 1)
        while text[at] in blanks or text[at] == ":":
            at += 1
        _, end = decoder.raw_decode(text, at)
        start = offset_of(at)
        spans[key] = (start, offset_of(end) - start)
        at = end


def main():
    folder, output = sys.argv[1], sys.argv[2]
    names = []
    lines = ["theme names 4"]
    for root, folders, files in os.walk(folder):
        folders.sort()
        stat = os.stat(root)
        lines.append(f"D\t{os.path.relpath(root, folder)}\t{stat.st_size}\t{stat.st_mtime_ns}")
        for file in files:
            if file.endswith(".json"):
                names.append(os.path.relpath(os.path.join(root, file), folder))
    for name in sorted(names):
        lines.extend(describe(folder, name) or [f"X\t{name}"])
    partial = output + ".partial"
    with open(partial, "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")
    os.replace(partial, output)


main()
