#!/usr/bin/env python3
"""Starts the real game on copies of the assets, each with one kind of broken
content, and checks every run ends with a clear message or plays on with a
warning: never a crash, an out-of-memory kill or a hang.

    broken_content_game.py GAME_BINARY ASSET_DIR [CASE...]

Each run is a private folder holding a hard link to the binary (the game reads
the assets beside its executable) and a copy of the assets. The game plays a
few seconds windowed on SDL's offscreen driver, then gets SIGTERM, which SDL
turns into a quit: a clean exit shows the main loop was running. Each run
opens straight on the tutorial battle, which reads every kind of content."""
import concurrent.futures
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

STARTED = "Generating initial cards on battlefield"  # logged once the battle is set up
START_LIMIT = 60.0   # seconds to reach the battle or end (sanitizer builds start slowly)
PLAY_SECONDS = 1.5   # frames played after the battle began
QUIT_LIMIT = 20.0    # seconds to quit after SIGTERM
MEMORY_LIMIT = 3 << 30  # resident bytes; far above the game's need, far below the machine's
MAX_LINE = 4096 + 64


def edit_json(path, change):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    change(data)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)


def write(path, content, mode="w"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, mode) as f:
        f.write(content)


def copy(assets, source, target):
    os.makedirs(os.path.dirname(os.path.join(assets, target)), exist_ok=True)
    shutil.copy(os.path.join(assets, source), os.path.join(assets, target))


def png_claiming(width, height):
    header = b"\x89PNG\r\n\x1a\n" + b"\x00\x00\x00\x0dIHDR"
    return header + width.to_bytes(4, "big") + height.to_bytes(4, "big") + b"\x08\x06\x00\x00\x00" + bytes(64)


TUTORIAL = "BattleConfig/Court/Battle/tutorial.json"
LAWN = "BattleEnvironment/Lawn.json"


def set_key(path, key, value):
    return lambda a: edit_json(os.path.join(a, path), lambda d: d.__setitem__(key, value))


def deep(depth):
    return "[" * depth + "]" * depth


# name, change of the asset copy (and of the data folder), lines the log must hold
CASES = [
    ("grid_rows_huge", set_key(LAWN, "RowCount", 2147483647),
     ['BattleEnvironment/Lawn: key "RowCount": 2147483647 is outside 1..64']),
    ("grid_cols_huge", set_key(LAWN, "ColCount", 2147483647),
     ['BattleEnvironment/Lawn: key "ColCount": 2147483647 is outside 1..64']),
    ("json_deep_card", lambda a: write(os.path.join(a, "CardConfig/Deep.json"), '{"CardType": ' + deep(50000) + "}"),
     ["CardConfig/Deep: not valid JSON: nested deeper than"]),
    ("json_deep_battle", lambda a: write(os.path.join(a, "BattleConfig/Deep.json"), '{"turnList": ' + deep(50000) + "}"),
     ["BattleConfig/Deep: not valid JSON: nested deeper than"]),
    ("png_huge", lambda a: write(os.path.join(a, "Textures/UI/Sun.png"), png_claiming(30000, 30000), "wb"),
     ["Sun.png: 30000x30000 pixels is larger than"]),
    ("wave_outside_grid",
     lambda a: edit_json(os.path.join(a, TUTORIAL), lambda d: d["turnList"][1]["CardSetList"].append({"col": 9, "type": "NormalZombie"})),
     ['tutorial: key "turnList[1].CardSetList[1].col": column 9 lies outside']),
    ("battle_repeated", lambda a: copy(a, TUTORIAL, "BattleConfig/Beach/tutorial.json"),
     ['battle "tutorial" repeats the one in BattleConfig/Beach/tutorial']),
    ("sound_repeated", lambda a: copy(a, "AudioAssets/hit.json", "AudioAssets/Extra/hit.json"),
     ['AudioAssets/hit: sound "hit" repeats the one in AudioAssets/Extra/hit']),
    ("merge_repeated", lambda a: copy(a, "MergeConfig/PeaShooterToRepeater.json", "MergeConfig/PeaShooterToRepeaterAgain.json"),
     ["MergeConfig/PeaShooterToRepeaterAgain: the recipe for PeaShooter and PeaShooter repeats the one in"]),
    ("integer_list_past_32_bits", set_key(LAWN, "PlantableRowList", [0, 4294967296]),
     ['key "PlantableRowList[1]": expected a 32-bit integer']),
    ("card_values", lambda a: edit_json(os.path.join(a, "CardConfig/PeaShooter.json"),
                                        lambda d: d.update(sunCost=-1, StartHealth=0, AttackRange=-1)),
     ['key "sunCost": a cost below 0', 'key "StartHealth": a health of 0 or below', 'key "AttackRange": a range below 0']),
    ("sound_values", lambda a: (set_key("AudioAssets/hit.json", "pitch", 0)(a), set_key("AudioAssets/tap.json", "audios", [])(a)),
     ['AudioAssets/hit: key "pitch": must be above 0', 'AudioAssets/tap: key "audios": no sound clips']),
    ("no_waves", set_key(TUTORIAL, "turnList", []), ['tutorial: key "turnList": no waves']),
    ("empty_deck_no_health", lambda a: edit_json(os.path.join(a, "PlayerInitialData.json"),
                                                 lambda d: d.update(initialCardGroups=[], health=0, maxHealth=0)),
     ['key "initialCardGroups": the starting deck is empty', 'key "maxHealth": a maximum health of 0 or below']),
    ("skill_without_class", lambda a: write(os.path.join(a, "SkillConfig/Stray.json"), '{"ScriptObject": "NoSuchSkill"}'),
     ["无法找到skillType:Stray (SkillConfig/Stray)"]),
    ("skill_repeated", lambda a: copy(a, "SkillConfig/" + sorted(os.listdir(os.path.join(a, "SkillConfig")))[0],
                                      "SkillConfig/zz/" + sorted(os.listdir(os.path.join(a, "SkillConfig")))[0]),
     ["包含重复key,soName:"]),
    ("settings_broken", lambda a: write(os.path.join(a, "..", "data", "thornvale", "settings.json"), '{"Volume": '),
     ["[SettingsStore] Ignoring unreadable settings file "]),
    ("not_files", lambda a: (os.mkdir(os.path.join(a, "CardConfig/Folder.json")),
                             os.mkfifo(os.path.join(a, "MergeConfig/Pipe.json")),
                             os.symlink(os.path.join(a, "nothing"), os.path.join(a, "AudioAssets/Gone.json"))),
     ["CardConfig/Folder.json is a directory", "MergeConfig/Pipe.json is a pipe", "AudioAssets/Gone.json is a broken link"]),
    ("environment_is_a_directory", lambda a: (os.remove(os.path.join(a, LAWN)), os.mkdir(os.path.join(a, LAWN))),
     ["BattleEnvironment/Lawn: Lawn.json is a directory, not a file"]),
    ("invalid_utf8_and_huge_value",
     lambda a: (write(os.path.join(a, "CardConfig/Garbled.json"), b'{"CardName": "\xff\xfe"}', "wb"),
                write(os.path.join(a, "CardConfig/Long.json"), '{"CardType": "PeaShooter", "sunCost": "' + "x" * (1 << 20) + '"}')),
     ["CardConfig/Garbled: not valid JSON", "\\xFF", 'CardConfig/Long: key "sunCost": expected an integer', "bytes in all"]),
    ("battle_truncated", lambda a: write(os.path.join(a, TUTORIAL), '{"battleType": "Normal", "turnList": ['),
     ["BattleConfig/Court/Battle/tutorial: not valid JSON"]),
]


def resident_bytes(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) * 1024
    except OSError:
        pass
    return 0


def run_case(game, assets, work, case):
    name, change, expected = case
    folder = tempfile.mkdtemp(prefix=name + "-", dir=work)
    try:
        copy_assets = os.path.join(folder, "assets")
        shutil.copytree(assets, copy_assets, symlinks=True)
        os.makedirs(os.path.join(folder, "data", "thornvale"))
        change(copy_assets)
        binary = os.path.join(folder, "thornvale")
        try:
            os.link(game, binary)
        except OSError:
            shutil.copy2(game, binary)
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   XDG_DATA_HOME=os.path.join(folder, "data"), HOME=folder)
        # Leaks at exit are the unit tests' business; here only crashes count.
        env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
        log_path = os.path.join(folder, "stderr.txt")
        with open(log_path, "wb") as log:
            process = subprocess.Popen([binary, "--battle", "tutorial"], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=log)
        verdict = watch(process, log_path)
        with open(log_path, "rb") as f:
            raw = f.read()
        return name, judge(verdict, raw, expected)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def watch(process, log_path):
    """'played', 'ended', or why the run failed."""
    start = time.monotonic()
    began = None
    terminated_at = None
    while True:
        code = process.poll()
        if code is not None:
            if code < 0:
                return f"killed by signal {-code}" if terminated_at is None or code != -signal.SIGTERM else "died on SIGTERM"
            if terminated_at is not None:
                return "played" if code == 0 else f"quit with code {code}"
            return "ended" if code != 0 else "ended on its own with code 0"
        if resident_bytes(process.pid) > MEMORY_LIMIT:
            process.kill()
            process.wait()
            return f"used more than {MEMORY_LIMIT >> 30} GiB"
        now = time.monotonic()
        if began is None:
            with open(log_path, "rb") as f:
                if STARTED.encode() in f.read():
                    began = now
            if began is None and now - start > START_LIMIT:
                process.kill()
                process.wait()
                return f"hung: no battle and no exit within {START_LIMIT:.0f} s"
        elif terminated_at is None and now - began > PLAY_SECONDS:
            process.send_signal(signal.SIGTERM)
            terminated_at = now
        elif terminated_at is not None and now - terminated_at > QUIT_LIMIT:
            process.kill()
            process.wait()
            return f"hung: no quit within {QUIT_LIMIT:.0f} s of SIGTERM"
        time.sleep(0.05)


def judge(verdict, raw, expected):
    problems = [] if verdict in ("played", "ended") else [verdict]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        text = raw.decode("utf-8", "replace")
        problems.append(f"log holds bytes that are not UTF-8 ({e.reason} at {e.start})")
    long_lines = [line for line in text.splitlines() if len(line.encode()) > MAX_LINE]
    if long_lines:
        problems.append(f"{len(long_lines)} log lines longer than {MAX_LINE} bytes")
    if "AddressSanitizer" in text or "runtime error:" in text:
        problems.append("the sanitizer reported a fault")
    problems += [f"no log line holds: {line}" for line in expected if line not in text]
    if problems:
        tail = "\n".join(line[:300] for line in text.splitlines()[-15:])
        return f"FAIL ({verdict}): " + "; ".join(problems) + "\n  last lines:\n" + tail
    return f"ok ({verdict})"


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    game, assets = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    cases = [case for case in CASES if case[0] in sys.argv[3:]] if len(sys.argv) > 3 else CASES
    # Beside the binary, so the hard links stay on its file system.
    work = tempfile.mkdtemp(prefix="broken-content-", dir=os.path.dirname(game))
    failed = 0
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            for name, result in pool.map(lambda case: run_case(game, assets, work, case), cases):
                print(f"{name}: {result}", flush=True)
                failed += not result.startswith("ok")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
