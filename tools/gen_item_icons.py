#!/usr/bin/env python3
"""Draws an icon for every item asset and points the asset at it.

Every assets/ItemConfig/<Item>.json gets assets/Textures/ItemIcon/<Item>.png:
64 x 64, one symbol on a dark disc whose rim tells the item's rarity (Normal grey,
Rare cyan, Epic gold), sometimes with a small second symbol in a corner badge.
The item record's "Icon" is set to "Textures/ItemIcon/<Item>"; nothing else in
the file changes. The symbols are those of the skill icons (gen_skill_icons.py).
Running it again writes only what changed. Deterministic, standard library only:
    python3 tools/gen_item_icons.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_skill_icons  # noqa: E402
from paint import Canvas, circle, stable_hash  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
CONFIG = os.path.join(ASSETS, "ItemConfig")
OUT = os.path.join(ASSETS, "Textures", "ItemIcon")

RIM = {"Normal": "#bbbbbb", "Rare": "#00ffff", "Epic": "#f5c542"}

# Item asset -> symbol, or (symbol, badge).
ICONS = {
    "Scallion": ("wheat", "sun"), "CharonsAshes": "skull", "BottledSun": ("flask", "sun"),
    "SolarPanel": ("grid", "sun"), "GhostHand": "glove", "BurningBlood": ("heart", "flame"),
    "SnakeRing": ("ribbon", "cards_plus"), "ShatteredCore": ("gem", "shield"), "LeafGreenHeart": ("heart", "clover"),
    "NewLeaf": ("fallleaf", "chevrons"), "FragilePact": ("book", "skull"), "VerdantBlessing": ("clover", "heart"),
    "Cola": ("can", "coins"), "HeFeiShui": ("flask", "drop"), "Wire": ("bolt", "chevrons"),
    "Pill": ("syringe", "shield"), "Poop": ("bacteria", "fist"), "Sunglasses": ("mask", "cards_plus"),
    "ToiletPaper": ("ribbon", "fist"), "Symbiote": ("mycelium", "drop"), "FirstAidKit": ("cross", "buffer"),
    "Kettle": ("can", "shield"), "CoralRemains": ("branch", "shield"), "PowerBank": ("battery", "bolt"),
    "TransportTruck": ("walk", "cards_plus"), "PoopChocolate": ("heart", "boost"), "SmallRoundShield": "shield",
    "UsurySunDebt": ("coins", "sun"), "WitherContract": ("book", "rotleaf"), "ShatteredGlass": ("mirror", "thorns"),
    "Baguette": ("wheat", "power_temp"), "FirePea": ("pea", "flame"), "Doll": ("gift", "cards_plus"),
    "Socks": ("ribbon", "shield"), "Candy": ("gift", "heart"), "BrokenPushcart": ("wall", "shield"),
    "PeaceFlag": ("ribbon", "hexshield"), "Mouse": ("ball", "fist"), "Bomb": ("bomb", "burst"),
    "Tombstone": ("skull", "recycle"), "HybridSeed": ("merge", "sun"), "Chromosome": "dna",
    "CompoundX": ("atom", "cards_plus"), "Death3000": ("skull", "storm"), "MemoryStick": ("battery", "coins"),
    "FrostShard": ("ice", "walk"), "ToxicIce": ("ice", "drop"), "Impurity": ("crystalball", "bolt"),
    "QuanJiaFu": ("hexshield", "merge"), "Scissor": ("scissors", "fist"),
}


def assets():
    return sorted(f[:-5] for f in os.listdir(CONFIG) if f.endswith(".json"))


def icon(rarity, entry):
    main, badge = (entry, None) if isinstance(entry, str) else entry
    rim = RIM.get(rarity, RIM["Normal"])
    c = Canvas(64)
    c.fill(circle(50, 50, 47), "#1c1a24", line=rim, lw=3.0)
    if badge is None:
        gen_skill_icons.draw(c, main, 50, 50, 36)
    else:
        gen_skill_icons.draw(c, main, 44, 44, 32)
        c.fill(circle(75, 75, 21), "#1c1a24", line=rim, lw=2.4)
        gen_skill_icons.draw(c, badge, 75, 75, 15)
    return c


def point_at_icon(path, data, value):
    if data["item"].get("Icon") == value:
        return False
    data["item"]["Icon"] = value
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=2)
        f.write("\n")
    os.replace(path + ".tmp", path)
    return True


def main():
    os.makedirs(OUT, exist_ok=True)
    drawn = pointed = 0
    for asset in assets():
        path = os.path.join(CONFIG, asset + ".json")
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        entry = ICONS.get(asset)
        if entry is None:
            names = gen_skill_icons.all_symbols()
            entry = names[stable_hash(asset) % len(names)]
            print("  not in ICONS, symbol picked: %s -> %s" % (asset, entry))
        rarity = data["item"].get("rarity", "Normal")
        drawn += gen_skill_icons.write_if_changed(icon(rarity, entry), os.path.join(OUT, asset + ".png"))
        pointed += point_at_icon(path, data, "Textures/ItemIcon/" + asset)
    print("%d item assets: %d icons drawn anew, %d assets pointed at their icon" % (len(assets()), drawn, pointed))


if __name__ == "__main__":
    main()
