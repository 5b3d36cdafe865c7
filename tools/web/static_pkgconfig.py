#!/usr/bin/env python3
"""Rewrites the pkg-config files of a folder for static linking only.

    tools/web/static_pkgconfig.py PKGCONFIG_FOLDER

Every library of the browser build is static, so what a library needs
privately (Libs.private, Requires.private) the program links too: the private
lines join the public ones. Running it again changes nothing.
"""
import pathlib
import sys

KEYS = ("Libs", "Requires")


def flatten(text):
    lines = text.splitlines()
    fields = {key: [] for key in KEYS}
    kept = []
    for line in lines:
        for key in KEYS:
            name = next((n for n in (key + ".private", key) if line.startswith(n + ":")), None)
            if name:
                fields[key].append(line[len(name) + 1:].strip())
                break
        else:
            kept.append(line)
    for key in KEYS:
        words = " ".join(p for p in fields[key] if p)
        if key == "Requires":
            modules = [m.strip() for m in words.replace(",", " , ").split(" , ") if m.strip()]
            words = ", ".join(dict.fromkeys(modules))
        if words:
            kept.append(f"{key}: {words}")
    return "\n".join(kept) + "\n"


def main():
    for pc in sorted(pathlib.Path(sys.argv[1]).glob("*.pc")):
        pc.write_text(flatten(pc.read_text()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
