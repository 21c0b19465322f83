#!/usr/bin/env python3
"""Writes the texts and pictures of one language as a data script of the web
edition: the help texts and figures, and the start picture.

    pictures.py LANGUAGE HELP_FOLDER START_PICTURE OUTPUT

The script calls lscData("pictures-LANGUAGE", {texts: {file: text},
pictures: {file: svg}, start: svg}). For a language other than Russian a
file of the help folder's subfolder of that name takes the place of the
file of the same name, as the program's help does.
"""
import json
import os
import sys


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    language, folder, start, output = sys.argv[1:]
    own = os.path.join(folder, language) if language != "ru" else None
    value = {"texts": {}, "pictures": {}, "start": read(start)}
    for name in sorted(os.listdir(folder)):
        kind = {".txt": "texts", ".svg": "pictures"}.get(os.path.splitext(name)[1])
        if kind is None:
            continue
        translated = os.path.join(own, name) if own else None
        value[kind][name] = read(translated if translated and os.path.exists(translated) else os.path.join(folder, name))
    with open(output, "w", encoding="utf-8") as out:
        text = json.dumps(value, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
        out.write(f'lscData("pictures-{language}", {text});\n')


if __name__ == "__main__":
    main()
