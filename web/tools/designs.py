#!/usr/bin/env python3
"""Writes the windows' designs, as lsc-render --designs writes them into a
folder, as one data script of the web edition.

    designs.py FOLDER OUTPUT

The script calls lscData("designs", {index, windows: {name: design}}), the
index and every window the index names.
"""
import json
import os
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, output = sys.argv[1:]

    def read(name):
        with open(os.path.join(folder, f"{name}.json"), encoding="utf-8") as source:
            return json.load(source)

    index = read("index")
    value = {"index": index, "windows": {name: read(name) for name in index["windows"]}}
    with open(output, "w", encoding="utf-8") as out:
        text = json.dumps(value, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
        out.write(f'lscData("designs", {text});\n')


if __name__ == "__main__":
    main()
