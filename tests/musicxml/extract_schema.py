#!/usr/bin/env python3
"""Takes the MusicXML 3.1 schema (musicxml.xsd with the xml.xsd and xlink.xsd it imports) out
of Debian's MuseScore 3 program, which carries them as Qt resources, plainly or compressed with
zlib, and writes them into a directory with the imports pointing at the files beside it, so
that xmllint checks a file with no network.
Usage: extract_schema.py PROGRAM DIRECTORY; exit status 1 when a schema is missing."""

import os
import re
import sys
import zlib


def name_of(text):
    if b"<xs:schema" not in text:
        return None
    if b'targetNamespace="http://www.w3.org/XML/1998/namespace"' in text:
        return "xml.xsd"
    if b'targetNamespace="http://www.w3.org/1999/xlink"' in text:
        return "xlink.xsd"
    if b"MusicXML" in text and b'name="score-partwise"' in text:
        return "musicxml.xsd"
    return None


def schemas(data):
    found = {}
    # Resources stored as they are.
    for end in re.finditer(rb"</xs:schema>", data):
        start = data.rfind(b"<?xml", 0, end.start())
        if start >= 0:
            text = data[start:end.end()] + b"\n"
            found.setdefault(name_of(text), text)
    # Compressed ones: a zlib stream after the resource's 4-byte length.
    for start in re.finditer(rb"\x78[\x01\x5e\x9c\xda]", data):
        try:
            text = zlib.decompressobj().decompress(data[start.start():start.start() + 4000000])
        except zlib.error:
            continue
        found.setdefault(name_of(text), text)
    found.pop(None, None)
    return found


def main():
    program, directory = sys.argv[1], sys.argv[2]
    with open(program, "rb") as f:
        found = schemas(f.read())
    missing = {"musicxml.xsd", "xml.xsd", "xlink.xsd"} - found.keys()
    if missing:
        print("not found in " + program + ": " + ", ".join(sorted(missing)))
        return 1
    found["musicxml.xsd"] = re.sub(rb'schemaLocation="[^"]*/(xml|xlink)\.xsd"',
                                   rb'schemaLocation="\1.xsd"', found["musicxml.xsd"])
    os.makedirs(directory, exist_ok=True)
    for name, text in found.items():
        with open(os.path.join(directory, name), "wb") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
