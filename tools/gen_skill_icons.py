#!/usr/bin/env python3
"""Draws an icon for every skill, tag and buff asset and points the asset at it.

Every assets/SkillConfig/**/<Asset>.json gets assets/Textures/SkillIcon/<Asset>.png:
64 x 64 (a fifth of a card on the card's icon strip), one symbol on a dark disc
whose rim tells the kind (buffs blue, tags green, skills bronze), sometimes with a
small second symbol in a corner badge that tells it from its neighbours. The
asset's "Icon" line is then set to "Textures/SkillIcon/<Asset>"; nothing else in
the file changes.

The symbol comes from ICONS below; an asset not listed there (a new one) gets the
symbol of the first keyword of its name or description in KEYWORDS, else one
picked by a hash of its file name, and is reported so that it can be given a
proper entry. Running it again writes only what changed, so it is safe to run
whenever assets are added. Deterministic, standard library only:
    python3 tools/gen_skill_icons.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import symbols  # noqa: E402
from paint import Canvas, circle, stable_hash  # noqa: E402
from set_card_art import update  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
CONFIG = os.path.join(ASSETS, "SkillConfig")
OUT = os.path.join(ASSETS, "Textures", "SkillIcon")
put, INK = symbols.put, symbols.INK


# --- symbols only icons use ---

def s_skull(c, p, r):
    head = p.circle(0, -0.18, 0.68) | p.rect(0, 0.5, 0.4, 0.3, 0.1)
    head = head - p.ellipse(-0.28, -0.12, 0.18, 0.2) - p.ellipse(0.28, -0.12, 0.18, 0.2)
    put(c, head - p.poly([(0, 0.1), (-0.1, 0.3), (0.1, 0.3)]), "#ecebe4", r)
    for u in (-0.18, 0.0, 0.18):
        c.fill(p.rect(u, 0.62, 0.025, 0.14), INK)


def s_bomb(c, p, r):
    put(c, p.circle(-0.1, 0.18, 0.68), "#34495e", r)
    put(c, p.rect(0.3, -0.42, 0.2, 0.14, 0.04, deg=-40), "#7f8c8d", r)
    c.fill(p.line([(0.42, -0.56), (0.55, -0.8), (0.75, -0.78)], 0.05), "#c9a36b")
    put(c, p.star(0.78, -0.78, 0.26, 0.1, 8), "#ffb52e", r, shadow=False)
    c.fill(p.ellipse(-0.35, -0.05, 0.16, 0.1, -40), "#ffffff", alpha=0.5)


def s_mine(c, p, r):
    put(c, p.ellipse(0, 0.3, 0.85, 0.6) & p.rect(0, 0.0, 1.0, 0.42), "#8d6e4b", r)
    put(c, p.rect(0, 0.5, 0.95, 0.12, 0.06), "#5d4037", r)
    put(c, p.capsule(0, -0.12, 0, -0.55, 0.07), "#7f8c8d", r, shadow=False)
    put(c, p.circle(0, -0.62, 0.17), "#e74c3c", r, shadow=False)


def s_hook(c, p, r):
    put(c, p.capsule(0.22, -0.85, 0.22, 0.2, 0.1), "#cfd8dc", r, shadow=False)
    put(c, p.arc(-0.12, 0.2, 0.34, 0.2, 0, 180), "#b0bec5", r, shadow=False)
    put(c, p.poly([(-0.6, 0.25), (-0.36, -0.25), (-0.3, 0.25)]), "#b0bec5", r, shadow=False)
    put(c, p.circle(0.2, -0.95, 0.1), "#90a4ae", r, shadow=False)


def s_book(c, p, r):
    put(c, p.rect(0, 0.05, 0.8, 0.62, 0.08), "#7b3f2a", r)
    c.fill(p.rect(-0.38, 0.0, 0.36, 0.55, 0.04), "#fdf6e3")
    c.fill(p.rect(0.38, 0.0, 0.36, 0.55, 0.04), "#fdf6e3")
    for v in (-0.3, -0.1, 0.1, 0.3):
        c.fill(p.rect(-0.38, v, 0.24, 0.025), "#b0a58f")
        c.fill(p.rect(0.38, v, 0.24, 0.025), "#b0a58f")


def s_melon(c, p, r):
    put(c, p.ellipse(0, 0.08, 0.82, 0.7), "#2e8b3a", r)
    for u in (-0.45, 0.0, 0.45):
        c.fill(p.ellipse(u, 0.08, 0.1, 0.66), "#1e5e27")
    put(c, p.capsule(0, -0.62, 0.12, -0.86, 0.06), "#8b5a2b", r, shadow=False)


def s_scissors(c, p, r):
    put(c, p.ellipse(0.15, -0.3, 0.62, 0.12, -55), "#cfd8dc", r)
    put(c, p.ellipse(-0.15, -0.3, 0.62, 0.12, 55), "#b0bec5", r)
    for u in (-0.42, 0.42):
        put(c, p.circle(u, 0.5, 0.26) - p.circle(u, 0.5, 0.13), "#e74c3c", r, shadow=False)
    c.fill(p.circle(0, -0.05, 0.06), INK)


OWN = {name[2:]: fn for name, fn in globals().items() if name.startswith("s_")}


def draw(c, name, cx, cy, r):
    if name in OWN:
        OWN[name](c, symbols.P(cx, cy, r), r)
    else:
        symbols.draw(c, name, cx, cy, r)


# Asset path under SkillConfig (without .json) -> symbol, or (symbol, badge).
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
    "Buff/Mirror": "mirror",
    "Buff/Overload": ("battery", "burst"),
    "Tag/AttackRange": "range",
    "Tag/Inherit": "inherit",
    "Tag/NoLawnPlanting": "no_lawn",
    # shooting
    "Attack_Poisonous": ("pea", "drop"),
    "VenomAttack": ("drop", "pea"),
    "ElectronicAttack": ("pea", "bolt"),
    "SunAttack": ("pea", "sun"),
    "BigShroom": "beam",
    "ElectricPumeShroom": ("beam", "bolt"),
    "WaterMelon": "melon",
    "WinterMelon": ("melon", "snowflake"),
    "ScaredyShroom": "bubble",
    "Hunter": "bow",
    "Scissor": "scissors",
    "Fragile": ("heart", "armor_break"),
    "BloodDrink": ("fangs", "heart"),
    # sun and money
    "GenerateSun": "sun",
    "TwinSun": "leaf_sun",
    "SunShroom": ("sun", "boost"),
    "GoldBloom": "gem",
    "BankShroom": "coins",
    "RedWarmShroom": ("flame", "sun"),
    "SunBean": ("bean_sun", "skull"),
    "SunDefence": "shield_sun",
    "SunNuts": ("wall", "sun"),
    # power and armour
    "BurnBlood": "fangs",
    "DevilMode": ("fist", "flame"),
    "EvilShooter": ("fist", "fangs"),
    "Revenage": ("fist", "skull"),
    "RevengeNuts": ("shield", "skull"),
    "RenZhiPianCha": ("fist", "split"),
    "RZPC": ("split", "coins"),
    "Producer": ("leaf_sun", "sun"),
    "活动根须": ("roots", "drag"),
    "Dirty": "rotleaf",
    "DefenseRadish": "hexshield",
    "ElectricRadish": ("shield", "bolt"),
    "HoloProtect": "sword_shield",
    "HoloEndurian": "crosshair",
    "Nail": ("thorns", "shield"),
    "PoisonousNail": ("thorns", "drop"),
    "TorchWood": "flame",
    # poison, lightning, cold
    "PoisonAccumulate": "drop_arrow",
    "PoisonousPotato": "flask",
    "ExtraPoisonTrigger": "biohazard",
    "VenomShroom": "drops2",
    "WeedkillerZombie": "spray",
    "LightningReed": "storm",
    "ElectrostaticInduction": "atom",
    "Charge": "battery",
    "IceShroom": ("snowflake", "burst"),
    # healing and growing
    "Heal": "cross",
    "Medic": "syringe",
    "Bless": "ribbon",
    "WuRan": ("heart", "fist"),
    "Grow": "branch",
    "Sprout": "clover",
    "SelfReproduction": "dna",
    "Colnoy": "mycelium",
    "MiniShroom": "split",
    "SmallShoorm": "huddle",
    "Slime": "melt",
    # moving
    "BruteForce": "hammer",
    "Crazy": "chevrons",
    "MoveSwap": ("walk", "boost"),
    "MoveSlow": ("walk", "snow_up"),
    "Boss1": ("tophat", "walk"),
    "GhostMove": "mask",
    "HyponMove": "crystalball",
    "HypnoSpore": ("crystalball", "drop"),
    "FisherZombie": "hook",
    "SeaweedZombie": "waves",
    "EscapeRoot": "uproot",
    "XuanFeng": "spiral",
    # placing, dying, drawing
    "CherryBomb": "bomb",
    "PotatoMine": "mine",
    "ClownZombie": "gift",
    "Dead": "skull",
    "Haunt": ("two_peas", "skull"),
    "DeadDraw": ("book", "skull"),
    "UndeadShroom": ("cards_plus", "skull"),
    "Study": "book",
    # card upgrades
    "upgrade_attack": ("fist", "boost"),
    "upgrade_attackMultiplier": ("two_peas", "boost"),
    "upgrade_health": ("heart", "boost"),
    "upgrade_range": ("range", "boost"),
}

# For assets ICONS does not list yet: the first of these words in the skill's
# name, then in its description, gives the symbol.
KEYWORDS = [
    ("剧毒", "drop"), ("抗毒", "antivenom"), ("阳光", "sun"), ("护甲", "shield"), ("力量", "fist"),
    ("雷电", "storm"), ("带电", "bolt"), ("寒冷", "snowflake"), ("冻结", "ice"), ("荆棘", "thorns"),
    ("缓冲", "buffer"), ("爆炸", "bomb"), ("治疗", "cross"), ("回复", "cross"), ("生命", "heart"),
    ("抽", "cards_plus"), ("手牌", "cards_plus"), ("死亡", "skull"), ("击杀", "skull"), ("射程", "range"),
    ("移动", "walk"), ("攻击", "pea"), ("合成", "merge"), ("复制", "dna"),
]

RIM = {"Buff": "#5aa8f0", "Tag": "#6ab04c", "": "#c8903a"}


def all_symbols():
    return sorted(set(symbols.SYMBOLS) | set(OWN))


def assets():
    """Asset paths under SkillConfig (without .json), sorted."""
    found = []
    for folder, _, files in os.walk(CONFIG):
        for file in files:
            if file.endswith(".json"):
                rel = os.path.relpath(os.path.join(folder, file), CONFIG)[:-5]
                found.append(rel.replace(os.sep, "/"))
    return sorted(found)


def guess(asset):
    """A symbol for an asset ICONS does not list: by keyword, else by name hash."""
    with open(os.path.join(CONFIG, asset + ".json"), encoding="utf-8") as f:
        data = json.load(f)
    for field in ("SkillName", "SkillDescriptionFormat"):
        text = str(data.get(field) or "")
        for word, symbol in KEYWORDS:
            if word in text:
                return symbol
    names = all_symbols()
    return names[stable_hash(asset) % len(names)]


def icon(asset, entry):
    kind = asset.split("/")[0] if "/" in asset else ""
    main, badge = (entry, None) if isinstance(entry, str) else entry
    c = Canvas(64)
    c.fill(circle(50, 50, 47), "#1c1a24", line=RIM[kind], lw=3.0)
    if badge is None:
        draw(c, main, 50, 50, 36)
    else:
        draw(c, main, 44, 44, 32)
        c.fill(circle(75, 75, 21), "#1c1a24", line=RIM[kind], lw=2.4)
        draw(c, badge, 75, 75, 15)
    return c


def write_if_changed(canvas, path):
    tmp = path + ".tmp"
    canvas.save(tmp)
    with open(tmp, "rb") as f:
        new = f.read()
    old = None
    if os.path.exists(path):
        with open(path, "rb") as f:
            old = f.read()
    if new == old:
        os.remove(tmp)
        return False
    os.replace(tmp, path)
    return True


def point_at_icon(asset):
    path = os.path.join(CONFIG, asset + ".json")
    value = "Textures/SkillIcon/" + asset.split("/")[-1]
    try:
        return update(path, "Icon", value, "ShouldHideIcon")
    except ValueError:
        return update(path, "Icon", value, "SkillName")


def main():
    only = set(sys.argv[1:])
    listed = assets()
    by_name = {}
    for asset in listed:
        name = asset.split("/")[-1]
        if name in by_name:
            sys.exit("two skill assets share the icon name %s: %s and %s" % (name, by_name[name], asset))
        by_name[name] = asset
    drawn = pointed = 0
    guessed = []
    for asset in listed:
        if only and asset not in only and asset.split("/")[-1] not in only:
            continue
        entry = ICONS.get(asset)
        if entry is None:
            entry = guess(asset)
            guessed.append("%s -> %s" % (asset, entry))
        drawn += write_if_changed(icon(asset, entry), os.path.join(OUT, asset.split("/")[-1] + ".png"))
        pointed += point_at_icon(asset)
    print("%d skill assets: %d icons drawn anew, %d assets pointed at their icon" % (len(listed), drawn, pointed))
    for line in guessed:
        print("  not in ICONS, symbol guessed: " + line)


if __name__ == "__main__":
    main()
