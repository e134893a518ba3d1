#!/usr/bin/env python3
"""Draws an icon for every skill, tag and buff asset into assets/Textures/SkillIcon/<Asset>.png.

64 x 64 (a fifth of a card on the card's icon strip), one symbol of symbols.py on a
dark disc whose rim tells the kind: buffs blue, tags green, skills bronze.
Deterministic, standard library only:
    python3 tools/gen_skill_icons.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import symbols  # noqa: E402
from paint import Canvas, circle  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Textures", "SkillIcon")

# Asset path under SkillConfig (without .json) -> symbol.
ICONS = {
    "Attack": "pea",
    "ArmorBreak": "armor_break",
    "AttackIndiscriminate": "burst",
    "Move": "walk",
    "Moveable": "drag",
    "RepeatAttack": "two_peas",
    "SnowPeaShooter": "snow_pea",
    "ThreeAttack": "three_peas",
    "Buff/AntiVenom": "antivenom",
    "Buff/BuffSunBean": "bean_sun",
    "Buff/Buffer": "buffer",
    "Buff/BufferTemp": "buffer_temp",
    "Buff/Electricity": "bolt",
    "Buff/Freeze": "snowflake",
    "Buff/HardSkin": "hardskin",
    "Buff/Ice": "ice",
    "Buff/PotentialAccumulationTemp": "accumulate_temp",
    "Buff/Power": "fist",
    "Buff/TempPower": "power_temp",
    "Buff/Thron": "thorns",
    "Buff/Venom": "drop",
    "Tag/AttackRange": "range",
    "Tag/Inherit": "inherit",
    "Tag/NoLawnPlanting": "no_lawn",
}

RIM = {"Buff": "#5aa8f0", "Tag": "#6ab04c", "": "#c8903a"}


def icon(asset):
    kind = asset.split("/")[0] if "/" in asset else ""
    c = Canvas(64)
    c.fill(circle(50, 50, 47), "#1c1a24", line=RIM[kind], lw=3.0)
    symbols.draw(c, ICONS[asset], 50, 50, 36)
    return c


def main():
    for asset in ICONS:
        icon(asset).save(os.path.join(OUT, asset.split("/")[-1] + ".png"))
    print("%d icons in %s" % (len(ICONS), os.path.relpath(OUT)))


if __name__ == "__main__":
    main()
