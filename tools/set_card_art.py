#!/usr/bin/env python3
"""Points every card config at its picture and every skill asset at its icon.

Sets "CardArt" of assets/CardConfig/<Type>.json to "Textures/CardArt/<Type>" when that
picture exists (added after "CardName" if the key is missing), and "Icon" of each
assets/SkillConfig/**.json to "Textures/SkillIcon/<Asset>" when that icon exists.
Only that one line of a file changes, so the rest of its formatting stays as it is.
    python3 tools/set_card_art.py
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))


def exists(resource):
    return os.path.exists(os.path.join(ASSETS, resource + ".png"))


def set_key(text, key, value, after):
    line = '"%s": %s' % (key, json.dumps(value, ensure_ascii=False))
    pattern = re.compile(r'"%s"\s*:\s*"(?:[^"\\]|\\.)*"' % re.escape(key))
    if pattern.search(text):
        return pattern.sub(lambda m: line, text, count=1)
    anchor = re.compile(r'^([ \t]*)"%s"\s*:.*?,[ \t]*$' % re.escape(after), re.M)
    m = anchor.search(text)
    if not m:
        raise ValueError("no \"%s\" line to put \"%s\" after" % (after, key))
    return text[:m.end()] + "\n" + m.group(1) + line + "," + text[m.end():]


def update(path, key, value, after):
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    new = set_key(text, key, value, after)
    json.loads(new)
    if new != text:
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(new)
        return True
    return False


def main():
    changed = 0
    cards = os.path.join(ASSETS, "CardConfig")
    for file in sorted(os.listdir(cards)):
        if not file.endswith(".json"):
            continue
        path = os.path.join(cards, file)
        with open(path, encoding="utf-8") as f:
            card_type = json.load(f)["CardType"]
        art = "Textures/CardArt/" + card_type
        if exists(art):
            changed += update(path, "CardArt", art, "CardName")
    skills = os.path.join(ASSETS, "SkillConfig")
    for folder, _, files in sorted(os.walk(skills)):
        for file in sorted(files):
            if not file.endswith(".json"):
                continue
            icon = "Textures/SkillIcon/" + file[:-5]
            if exists(icon):
                changed += update(os.path.join(folder, file), "Icon", icon, "ShouldHideIcon")
    print("%d files changed" % changed)


if __name__ == "__main__":
    main()
