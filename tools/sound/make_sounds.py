#!/usr/bin/env python3
"""Writes every sound of the game: the effects under assets/Audio/Sfx with one
sound asset per key under assets/AudioAssets, and the music loops under
assets/Music. The output depends only on this code (fixed seeds), so running
it again gives the same bytes; --check compares instead of writing."""

import argparse
import json
import math
import pathlib
import random
import sys
import zlib

sys.dont_write_bytecode = True  # nothing to leave behind in the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import dsp  # noqa: E402
from dsp import fade_edges, normalise, wav_bytes  # noqa: E402
from effects import EFFECTS  # noqa: E402
from music import MUSIC  # noqa: E402

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
EFFECT_PEAK_DB = -3.0
# Steady buzzes sound far louder than clicks at the same peak.
EFFECT_PEAK_TRIM_DB = {"error": -3.0, "lose": -1.0}
MUSIC_PEAK_DB = -10.0
# The mixer runs at 44.1 kHz: a loop made at that rate is used as it is, while
# a resampled one gets a dip in its last sample, a click at every repeat.
MUSIC_RATE = 44100


def seeded(name):
    # crc32, not hash(): Python salts string hashes per process.
    return random.Random(zlib.crc32(name.encode("utf-8")))


def peak_db(signal):
    peak = max(abs(s) for s in signal)
    return 20.0 * math.log10(peak) if peak > 0 else -math.inf


def outputs():
    """(path relative to assets/, bytes, note) for every file the tool owns."""
    for key, (recipe, count) in EFFECTS.items():
        paths = []
        for v in range(count):
            peak = EFFECT_PEAK_DB + EFFECT_PEAK_TRIM_DB.get(key, 0.0)
            signal = normalise(fade_edges(recipe(seeded(f"{key}/{v}"), v)), peak)
            path = f"Audio/Sfx/{key}_{v}"
            paths.append(path)
            yield path + ".wav", wav_bytes(signal), f"{len(signal) / dsp.RATE:5.2f} s  peak {peak_db(signal):6.2f} dBFS"
        asset = {"audios": paths, "pitch": 1}
        yield f"AudioAssets/{key}.json", (json.dumps(asset, indent=2) + "\n").encode("utf-8"), f"{count} variant(s)"
    for name, recipe in MUSIC.items():
        with dsp.rate(MUSIC_RATE):
            # No edge fades here: the loop is continuous across its end by construction.
            signal = normalise(recipe(seeded(f"Music/{name}")), MUSIC_PEAK_DB)
            data = wav_bytes(signal)
        yield f"Music/{name}.wav", data, f"{len(signal) / MUSIC_RATE:5.2f} s  peak {peak_db(signal):6.2f} dBFS"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="report files that differ from what would be written")
    args = parser.parse_args()
    written = set()
    differ = 0
    total = 0
    for relative, data, note in outputs():
        target = ASSETS / relative
        written.add(target)
        total += len(data) if relative.endswith(".wav") else 0
        same = target.is_file() and target.read_bytes() == data
        if args.check:
            if not same:
                differ += 1
                print(f"differs: {relative}")
            continue
        if not same:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
        print(f"{relative:34} {note}")
    stale = [p for p in sorted((ASSETS / "Audio/Sfx").glob("*.wav")) if p not in written]
    for path in stale:
        if args.check:
            differ += 1
            print(f"not made by this tool: {path.relative_to(ASSETS)}")
        else:
            path.unlink()
            print(f"removed {path.relative_to(ASSETS)}")
    print(f"{total / 1024:.0f} KiB of WAV")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
