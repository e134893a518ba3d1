"""The music loops: a melody, a bass line, chords and drums written out by
hand per track and rendered into a buffer exactly one loop long. Every note
whose tail runs past the end is added again at the front, so the last sample
leads straight into the first and the loop has no seam."""

import math

import dsp
from dsp import (add_into, apply, bandpass, env_adsr, env_exp, gain, glide, highpass, lowpass, noise, saw,
                 samples, sine, square, triangle, vibrato)

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name):
    """"A4", "C#5", "Bb3" to a frequency."""
    step = NOTE_INDEX[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + step
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def parse(line):
    """"E5:2 G5 -:2" to (frequency or None, length in steps) pairs; a bare note lasts one step."""
    out = []
    for token in line.split():
        name, _, length = token.partition(":")
        out.append((None if name == "-" else hz(name), float(length or 1)))
    return out


# --- instruments: each returns the samples of one note of the given length --

def lead_square(f, seconds):
    n = samples(seconds + 0.08)
    tone = lowpass(square(vibrato(f, 5, 0.004), seconds + 0.08, duty=0.25), 3200)
    return apply(tone, env_adsr(n, 0.005, 0.08, 0.55, 0.08))


def lead_glass(f, seconds):
    n = samples(seconds + 0.3)
    tone = [a + 0.3 * b for a, b in zip(triangle(vibrato(f, 4.5, 0.006), seconds + 0.3), sine(f * 2, seconds + 0.3))]
    return apply(tone, env_adsr(n, 0.01, 0.15, 0.5, 0.3))


def bell(f, seconds):
    length = seconds + 0.9
    n = samples(length)
    parts = [(1.0, 1.0, 0.9), (2.0, 0.3, 0.5), (3.01, 0.12, 0.25)]
    tone = [0.0] * n
    for ratio, level, decay in parts:
        for i, s in enumerate(apply(sine(f * ratio, length), env_exp(n, decay, 0.004))):
            tone[i] += level * s
    return tone


def bass_pluck(f, seconds):
    n = samples(seconds)
    tone = [a + 0.4 * b for a, b in zip(triangle(f, seconds), sine(f * 0.5, seconds))]
    return apply(tone, env_adsr(n, 0.004, 0.12, 0.5, 0.04))


def bass_soft(f, seconds):
    n = samples(seconds + 0.1)
    return apply(sine(f, seconds + 0.1), env_adsr(n, 0.02, 0.2, 0.7, 0.1))


def pluck(f, seconds):
    length = min(seconds + 0.4, 0.8)
    n = samples(length)
    tone = lowpass(saw(f, length), glide(3000, 700, 0.3))
    return apply(tone, env_exp(n, 0.18, 0.003))


def pad(f, seconds):
    length = seconds + 0.4
    n = samples(length)
    tone = [a + b for a, b in zip(saw(f * 0.997, length), saw(f * 1.003, length))]
    return apply(lowpass(tone, 900), env_adsr(n, 0.4, 0.3, 0.8, 0.4))


def kick(rng):
    n = samples(0.3)
    body = apply(sine(glide(130, 42, 0.09), 0.3), env_exp(n, 0.09))
    click = apply(lowpass(noise(rng, 0.3), 2000), env_exp(n, 0.004))
    return [a + 0.3 * b for a, b in zip(body, click)]


def snare(rng):
    n = samples(0.2)
    crack = apply(bandpass(noise(rng, 0.2), 1900, 0.7), env_exp(n, 0.05))
    tone = apply(triangle(glide(210, 170, 0.04), 0.2), env_exp(n, 0.04))
    return [1.4 * a + 0.5 * b for a, b in zip(crack, tone)]


def hat(rng):
    n = samples(0.06)
    return apply(highpass(noise(rng, 0.06), 6500), env_exp(n, 0.015))


def shaker(rng):
    n = samples(0.08)
    tick = apply(bandpass(noise(rng, 0.08), 5200, 1.5), env_adsr(n, 0.02, 0.02, 0.5, 0.04))
    return gain(tick, 1.5)


def rim(rng):
    n = samples(0.08)
    return gain(apply(bandpass(noise(rng, 0.08), 1300, 8), env_exp(n, 0.012)), 4.0)


DRUMS = {"K": kick, "S": snare, "H": hat, "h": shaker, "R": rim}


class Track:
    """One loop: `bars` bars of `steps` steps at `step_seconds` each."""

    def __init__(self, bars, steps, step_seconds):
        self.step_seconds = step_seconds
        self.length = samples(bars * steps * step_seconds)
        self.buffer = [0.0] * self.length

    def at(self, step):
        return int(round(step * self.step_seconds * dsp.RATE))

    def line(self, instrument, notes, level, transpose=1.0, legato=0.95):
        step = 0.0
        for f, length in notes:
            if f is not None:
                note = instrument(f * transpose, length * self.step_seconds * legato)
                add_into(self.buffer, gain(note, level), self.at(step), wrap=True)
            step += length

    def chords(self, instrument, chords, steps_each, level, strum=0.0):
        for i, chord in enumerate(chords):
            for j, name in enumerate(chord.split()):
                note = instrument(hz(name), steps_each * self.step_seconds)
                add_into(self.buffer, gain(note, level), self.at(i * steps_each) + int(j * strum * dsp.RATE), wrap=True)

    def arpeggio(self, instrument, chords, steps_each, level, pattern):
        for i, chord in enumerate(chords):
            names = chord.split()
            for k in range(steps_each):
                name = names[pattern[k % len(pattern)] % len(names)]
                note = instrument(hz(name), self.step_seconds)
                add_into(self.buffer, gain(note, level), self.at(i * steps_each + k), wrap=True)

    def drums(self, rng, pattern, repeats, level):
        """Each row of `pattern` is a drum letter or "." per step, played `repeats` times in a row."""
        for row in pattern:
            for rep in range(repeats):
                for k, c in enumerate(row):
                    if c in DRUMS:
                        hitlevel = level * (1.0 if k % 4 == 0 else 0.8) * rng.uniform(0.9, 1.0)
                        add_into(self.buffer, gain(DRUMS[c](rng), hitlevel), self.at(rep * len(row) + k), wrap=True)

    def echo(self, delay_steps, feedback, taps=3):
        """A circular echo, so the repeats of the last notes fall at the start of the loop."""
        d = self.at(delay_steps)
        dry = list(self.buffer)
        for t in range(1, taps + 1):
            g = feedback ** t
            for i in range(self.length):
                self.buffer[i] += g * dry[(i - t * d) % self.length]


def lawn(rng):
    # Bright and busy: C major, square lead over a plucked bass and a full kit.
    track = Track(bars=8, steps=8, step_seconds=60.0 / 132 / 2)
    track.line(lead_square, parse(
        "E5:2 G5 E5 C5:2 D5 E5 "
        "A4:2 C5 E5 A5:3 G5 "
        "F5:2 E5 D5 C5:2 A4:2 "
        "B4:2 D5 G5 F5:2 D5:2 "
        "E5 F5 G5:2 C6:2 G5:2 "
        "A5:2 G5 E5 C5:2 E5:2 "
        "F5:2 A5:2 G5:2 B4:2 "
        "C5:4 -:2 G4:2"), 0.22)
    track.line(bass_pluck, parse(
        "C3:2 C3 G3 C3:2 G2:2 A2:2 A2 E3 A2:2 E3:2 "
        "F2:2 F2 C3 F2:2 C3:2 G2:2 G2 D3 G2:2 B2:2 "
        "C3:2 C3 G3 C3:2 G2:2 A2:2 A2 E3 A2:2 C3:2 "
        "F2:2 F2 C3 G2:2 D3:2 C3:2 G2:2 C3:2 G2:2"), 0.32)
    track.arpeggio(pluck, ["C4 E4 G4", "A3 C4 E4", "F3 A3 C4", "G3 B3 D4",
                           "C4 E4 G4", "A3 C4 E4", "F3 A3 C4", "C4 E4 G4"], 8, 0.07, [0, 1, 2, 1])
    track.drums(rng, ["K.S.K.S.K.S.KKS.", "HHHHHHHHHHHHHHHH"], 4, 0.34)
    return track.buffer


def pool(rng):
    # Cool and rippling: A minor, a glassy lead with echoes over arpeggios and a light kit.
    track = Track(bars=8, steps=8, step_seconds=60.0 / 128 / 2)
    track.line(lead_glass, parse(
        "A4:3 C5 E5:2 D5:2 "
        "C5:2 A4:2 F5:4 "
        "E5:3 D5 C5:2 G4:2 "
        "D5:6 -:2 "
        "A4:2 B4 C5 E5:2 A5:2 "
        "G5:2 F5:2 E5:2 C5:2 "
        "D5:2 F5:2 A5:2 F5:2 "
        "G#5:4 E5:2 B4:2"), 0.2)
    track.echo(3, 0.35)
    track.arpeggio(pluck, ["A3 C4 E4 A4", "F3 A3 C4 E4", "C4 E4 G4 C5", "G3 B3 D4 G4",
                           "A3 C4 E4 A4", "F3 A3 C4 E4", "D3 F3 A3 D4", "E3 G#3 B3 E4"], 8, 0.06,
                   [0, 2, 1, 3, 2, 1, 3, 2])
    track.line(bass_soft, parse("A2:8 F2:8 C3:8 G2:8 A2:8 F2:8 D2:8 E2:8"), 0.36)
    track.drums(rng, ["K...K...K...K.K.", "..R...R...R...R.", "hhhhhhhhhhhhhhhh"], 4, 0.3)
    return track.buffer


def menu(rng):
    # Calm before the run: F major pads, a slow bell melody and a soft pulse.
    track = Track(bars=4, steps=8, step_seconds=60.0 / 90 / 2)
    track.chords(pad, ["F3 A3 C4 E4", "D3 F3 A3 C4", "Bb2 D3 F3 A3", "C3 E3 G3 Bb3"], 8, 0.06)
    track.line(bell, parse("A5:4 C6:2 A5:2 F5:4 E5:2 D5:2 D5:4 F5:2 A5:2 G5:6 -:2"), 0.2)
    track.line(bass_soft, parse("F2:8 D2:8 Bb1:8 C2:8"), 0.34)
    track.drums(rng, ["K.......K.......", "..h...h...h...h."], 2, 0.22)
    return track.buffer


def map_theme(rng):
    # On the road between fights: G major, a walking plucked line under a plain bell tune.
    track = Track(bars=8, steps=8, step_seconds=60.0 / 104 / 2)
    track.line(bell, parse(
        "D5:2 B4:2 G4:2 B4:2 "
        "C5:2 E5:2 D5:4 "
        "B4:2 D5:2 G5:2 F#5:2 "
        "E5:6 -:2 "
        "D5:2 E5 F#5 G5:2 D5:2 "
        "C5:2 A4:2 B4:2 G4:2 "
        "A4:2 C5:2 E5:2 D5:2 "
        "G4:6 -:2"), 0.18)
    track.arpeggio(pluck, ["G3 B3 D4", "C4 E4 G4", "G3 B3 D4", "A3 C4 E4",
                           "G3 B3 D4", "A3 C4 E4", "D3 F#3 A3", "G3 B3 D4"], 8, 0.06, [0, 1, 2, 1])
    track.line(bass_soft, parse("G2:8 C3:8 G2:8 A2:8 G2:8 A2:8 D2:8 G2:8"), 0.32)
    track.drums(rng, ["K.......K...K...", "....R.......R...", "h.h.h.h.h.h.h.h."], 4, 0.22)
    return track.buffer


def night(rng):
    # The lawn after dark: a slow E minor bell line over held pads, a low pulse and a ticking rim.
    track = Track(bars=8, steps=8, step_seconds=60.0 / 124 / 2)
    track.chords(pad, ["E3 G3 B3", "C3 E3 G3", "A2 C3 E3", "B2 D#3 F#3",
                       "E3 G3 B3", "C3 E3 G3", "D3 F#3 A3", "B2 D#3 F#3"], 8, 0.06)
    track.line(lead_glass, parse(
        "E5:3 G5 B5:2 A5:2 "
        "G5:2 E5:2 C5:4 "
        "A4:2 C5 E5 A5:2 G5:2 "
        "F#5:6 -:2 "
        "E5:2 B4:2 G5:3 F#5 "
        "E5:2 G5:2 C6:4 "
        "B5:2 A5 G5 F#5:2 D5:2 "
        "D#5:4 B4:2 -:2"), 0.16)
    track.echo(3, 0.3)
    track.line(bass_soft, parse("E2:8 C2:8 A1:8 B1:8 E2:8 C2:8 D2:8 B1:8"), 0.3)
    track.drums(rng, ["K.......K.......", "....R.......R..R", "..h...h...h...h."], 4, 0.18)
    return track.buffer


def store(rng):
    # The shop: a bouncy D major tune on the square lead over an oom-pah bass.
    track = Track(bars=4, steps=8, step_seconds=60.0 / 120 / 2)
    track.line(lead_square, parse(
        "F#5 A5 D6 A5 F#5:2 E5 D5 "
        "E5 G5 B5 G5 E5:2 C#5 A4 "
        "D5 F#5 A5 F#5 G5:2 B5 G5 "
        "A5:2 G5 E5 D5:4"), 0.18)
    track.line(bass_pluck, parse("D3 A3 D3 A3 D3 A3 D3 A3 A2 E3 A2 E3 A2 E3 A2 E3 "
                                 "G2 D3 G2 D3 G2 D3 G2 D3 A2 E3 A2 C#3 D3:2 A2:2"), 0.3)
    track.drums(rng, ["K...K...", "..h...h.", "....R..."], 4, 0.24)
    return track.buffer


def campfire(rng):
    # Resting by the fire: slow A minor fingerpicking with a soft bell answer.
    track = Track(bars=4, steps=8, step_seconds=60.0 / 80 / 2)
    track.arpeggio(pluck, ["A2 E3 A3 C4", "F2 C3 F3 A3", "C3 G3 C4 E4", "E2 B2 E3 G#3"], 8, 0.12,
                   [0, 2, 1, 3, 2, 1, 3, 2])
    track.line(bell, parse("E5:4 C5:4 A4:6 -:2 G4:4 C5:4 B4:6 -:2"), 0.12)
    track.line(bass_soft, parse("A1:8 F1:8 C2:8 E2:8"), 0.3)
    return track.buffer


def event(rng):
    # A stranger on the road: a questioning D dorian bell line over held pads and a ticking rim.
    track = Track(bars=4, steps=8, step_seconds=60.0 / 96 / 2)
    track.chords(pad, ["D3 F3 A3 C4", "C3 E3 G3 B3", "Bb2 D3 F3 A3", "C3 E3 G3 Bb3"], 8, 0.05)
    track.line(bell, parse("A5:2 G5:2 F5:2 E5:2 D5:3 E5 C5:4 F5:2 E5:2 D5:2 C5:2 E5:6 -:2"), 0.16)
    track.echo(3, 0.3)
    track.line(bass_soft, parse("D2:8 C2:8 Bb1:8 C2:8"), 0.3)
    track.drums(rng, ["..R...R.", "h.h.h.h."], 4, 0.16)
    return track.buffer


def boss(rng):
    # The boss: E minor, a hard square riff on a driving eighth bass and a full kit.
    track = Track(bars=8, steps=8, step_seconds=60.0 / 150 / 2)
    track.line(lead_square, parse(
        "E5 E5 G5 E5 B5:2 A5 G5 "
        "F#5:2 D5 F#5 A5:4 "
        "E5 E5 G5 E5 C6:2 B5 A5 "
        "B5:6 -:2 "
        "G5 G5 B5 G5 D6:2 C6 B5 "
        "A5:2 F#5 A5 C6:4 "
        "B5 A5 G5 F#5 E5:2 D#5:2 "
        "E5:6 -:2"), 0.2)
    track.line(bass_pluck, parse(
        "E2 E2 E3 E2 E2 E2 E3 E2 D2 D2 D3 D2 D2 D2 D3 D2 "
        "C2 C2 C3 C2 C2 C2 C3 C2 B1 B1 B2 B1 B1 B1 B2 B1 "
        "E2 E2 E3 E2 E2 E2 E3 E2 D2 D2 D3 D2 D2 D2 D3 D2 "
        "C2 C2 C3 C2 B1 B1 B2 B1 E2 E2 E3 E2 E2 E2 E3 E2"), 0.34)
    track.drums(rng, ["K.S.K.S.KKS.K.SS", "HHHHHHHHHHHHHHHH"], 4, 0.34)
    return track.buffer


# name: recipe; the file is written to assets/Music/<name>.wav
MUSIC = {"Lawn": lawn, "Pool": pool, "Night": night, "Menu": menu, "Map": map_theme, "Store": store, "Campfire": campfire,
         "Event": event, "Boss": boss}
