#!/usr/bin/env python3
"""Checks that every asset the code names by a string resolves to an authored file.

The code plays sounds, adds skills and buffs and looks up cards and battles by
asset name. A name written in the code that no asset carries fails silently in
play (no sound, no buff), so this scan reads the first argument of each such
call under src/: its string literals (both arms of a ?: included), or, for a
plain identifier, the literals of the place where that identifier is given its
value. Arguments that are parameters of the calling function are left alone.
Prints each dangling name with its place and exits 1 when there is one.

Usage: code_asset_refs.py <src dir> <assets dir>
"""
import re
import sys
from pathlib import Path

# call name -> (asset folder, what the name is)
CALLS = {
    "PlaySound": ("AudioAssets", "sound key"),
    "PlayAtPosition": ("AudioAssets", "sound key"),
    "PlayRandomAtPosition": ("AudioAssets", "sound key"),
    "PlayOrderedAtPosition": ("AudioAssets", "sound key"),
    "PlayAttached": ("AudioAssets", "sound key"),
    "AddCardBuff": ("SkillConfig", "skill asset"),
    "AddCardSkill": ("SkillConfig", "skill asset"),
    "AddSkill": ("SkillConfig", "skill asset"),
    "GetSkillSO": ("SkillConfig", "skill asset"),
    "FindSkillAsset": ("SkillConfig", "skill asset"),
    "FindCardAsset": ("CardConfig", "card asset"),
    "FindBattleAsset": ("BattleConfig", "battle configuration"),
}
CALL = re.compile(r"\b(" + "|".join(CALLS) + r")\s*\(")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
IDENTIFIER = re.compile(r"^(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)$")


def without_comments(text):
    # Comments become spaces (newlines kept) so that line numbers stay right;
    # string literals are matched first so that "//" inside one stays.
    def blank(match):
        token = match.group(0)
        return token if token[0] in "\"'" else re.sub(r"[^\n]", " ", token)
    return re.sub(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/', blank, text, flags=re.S)


TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|\'(?:[^\'\\]|\\.)*\'|[()\[\]{},]')


def first_argument(text, open_paren):
    """The text of the first argument of the call whose "(" is at open_paren."""
    depth = 0
    for token in TOKEN.finditer(text, open_paren):
        ch = token.group(0)
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                return text[open_paren + 1:token.start()]
        elif ch == "," and depth == 1:
            return text[open_paren + 1:token.start()]
    return text[open_paren + 1:]


LOCAL = r"\b{name}\s*=\s*([^;{{}}]*?);"
CONSTANT = re.compile(r"\b(?:constexpr|static|inline)\b[^;=()]*?\b([A-Za-z_]\w*)\s*(?:=\s*|\{\s*)(\"[^;]*?)[;}]")


def constants(sources):
    """Named constants given a string anywhere: identifier -> initialiser texts."""
    found = {}
    for text in sources.values():
        for match in CONSTANT.finditer(text):
            found.setdefault(match.group(1), []).append(match.group(2))
    return found


def local_values(text, at, name):
    """Initialisers of `name = ...;` in the function around `at` (since the last top-level "}")."""
    begin = text.rfind("\n}", 0, at)
    window = text[begin if begin >= 0 else 0:at]
    return [m.group(1) for m in re.finditer(LOCAL.format(name=re.escape(name)), window)]


def outside_calls(body):
    """The initialiser without the arguments of the calls in it: in
    `GetVal<std::string>("NewSkill")` the literal names an attribute, not an asset."""
    previous = None
    while previous != body:
        previous = body
        body = re.sub(r"\([^()]*\)", "()", body)
    return body


def asset_names(assets, folder):
    root = Path(assets) / folder
    return {path.stem for path in root.rglob("*.json")} if root.is_dir() else set()


def main(src, assets):
    sources = {}
    for path in sorted(Path(src).rglob("*.cpp")) + sorted(Path(src).rglob("*.h")):
        sources[path] = without_comments(path.read_text(encoding="utf-8", errors="replace"))
    named = constants(sources)
    names = {folder: asset_names(assets, folder) for folder, _ in CALLS.values()}
    dangling = 0
    checked = 0
    for path, text in sources.items():
        for match in CALL.finditer(text):
            folder, kind = CALLS[match.group(1)]
            argument = first_argument(text, match.end() - 1).strip()
            keys = LITERAL.findall(argument)
            if not keys:
                identifier = IDENTIFIER.match(argument)
                if identifier:
                    name = identifier.group(1)
                    bodies = local_values(text, match.start(), name) or named.get(name, [])
                    for body in bodies:
                        keys += LITERAL.findall(outside_calls(body))
            for key in keys:
                checked += 1
                if key not in names[folder]:
                    line = text.count("\n", 0, match.start()) + 1
                    print(f"{path}:{line}: {kind} \"{key}\" has no asset under {folder}/")
                    dangling += 1
    if checked == 0:
        print("no asset names found in the code; is the source folder right?")
        return 1
    return 1 if dangling else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
