#!/usr/bin/env python3
"""Writes a translation of the program's texts (a Qt Linguist .ts file) as a
data script of the web edition: the page loads it as a script rather than
fetching a JSON file, since a page opened from a folder may not fetch its
own files.

    translation.py LANGUAGE TS_FILE OUTPUT

The script calls lscData("translation-LANGUAGE", {context: {source:
translation}}); a source that says different things in one context is
written as the source, a byte 4 and its disambiguation, as Qt keeps it. A
text left unfinished or taken out of the sources is not written, so that
the page shows its source, as the program does.
"""
import json
import sys
import xml.etree.ElementTree as ElementTree


def translations(path):
    contexts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        texts = contexts.setdefault(context.findtext("name"), {})
        for message in context.iter("message"):
            translation = message.find("translation")
            if message.get("numerus") == "yes":
                sys.exit(f"{path}: plural forms are not read here")
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
                continue
            key = message.findtext("source")
            if message.findtext("comment"):
                key += "\x04" + message.findtext("comment")
            texts[key] = translation.text
    return contexts


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    language, source, output = sys.argv[1:]
    value = json.dumps(translations(source), ensure_ascii=False, separators=(",", ":"), sort_keys=True)
    with open(output, "w", encoding="utf-8") as out:
        out.write(f'lscData("translation-{language}", {value});\n')


if __name__ == "__main__":
    main()
