"""The game's sound effects, one recipe per sound key. A recipe takes a seeded
random generator and a variant number and returns the variant's samples;
EFFECTS says how many variants each key gets (keys that are played at random
or in turn get several, so repeats do not sound copied)."""

import math

import dsp
from dsp import (apply, bandpass, env_adsr, env_exp, env_hump, gain, glide, highpass, lowpass, mix, noise,
                 samples, saw, silence, sine, soft_clip, square, triangle, vibrato)


def _grains(rng, n, density, decay):
    """Sparse random grain envelope: the crunch of dirt, the crackle of a spark."""
    out = [0.0] * n
    length = max(1, int(decay * 5 * dsp.RATE))
    for start in range(n):
        if rng.random() < density / dsp.RATE:
            level = rng.uniform(0.4, 1.0)
            for i in range(min(length, n - start)):
                out[start + i] = max(out[start + i], level * math.exp(-i / (decay * dsp.RATE)))
    return out


def _tone_partials(base, ratios, levels, decays, seconds, attack=0.001):
    n = samples(seconds)
    parts = [apply(sine(base * r, seconds), env_exp(n, d, attack)) for r, d in zip(ratios, decays)]
    return mix(*[gain(p, l) for p, l in zip(parts, levels)])


def hit(rng, v):
    # A punch landing: a low body that drops in pitch under a short dull smack.
    seconds = 0.3
    n = samples(seconds)
    body = apply(sine(glide(160, 45, 0.12), seconds), env_exp(n, 0.08))
    knock = apply(triangle(glide(260, 120, 0.05), seconds), env_exp(n, 0.025))
    smack = apply(lowpass(noise(rng, seconds), 1400), env_exp(n, 0.012))
    return soft_clip(mix(body, gain(knock, 0.5), gain(smack, 0.9)), 1.6)


def sheildHit(rng, v):
    # Metal struck: inharmonic partials that ring on after a bright impact.
    seconds = 0.6
    n = samples(seconds)
    ring = _tone_partials(410, [1.0, 2.76, 5.40, 8.93, 13.3], [1.0, 0.7, 0.45, 0.3, 0.2],
                          [0.32, 0.2, 0.13, 0.09, 0.06], seconds)
    impact = apply(bandpass(noise(rng, seconds), 3200, 1.2), env_exp(n, 0.012))
    thump = apply(sine(glide(140, 70, 0.05), seconds), env_exp(n, 0.03))
    return mix(gain(ring, 0.6), gain(impact, 1.4), gain(thump, 0.5))


def sheildUp(rng, v):
    # A shield forming: a rising hum that settles into a bright shimmer.
    seconds = 0.6
    n = samples(seconds)
    rise = apply(mix(triangle(glide(260, 780, 0.35), seconds), gain(sine(glide(520, 1560, 0.35), seconds), 0.4)),
                 env_adsr(n, 0.05, 0.3, 0.3, 0.25))
    shimmer = mix(*[(gain(apply(sine(vibrato(f, 9, 0.01), 0.35), env_exp(samples(0.35), 0.12)), 0.35), 0.25)
                    for f in (1170, 1560, 2340)])
    air = apply(highpass(noise(rng, seconds), 4000), env_hump(n, 0.55, 2.0))
    return mix(gain(rise, 0.7), shimmer, gain(air, 0.15))


def plant(rng, v):
    # Set into the soil: a soft pop and a little crunch of dirt after it.
    seconds = 0.4
    n = samples(seconds)
    pop = apply(sine(glide(520, 140, 0.06), seconds), env_exp(n, 0.05))
    dirt = apply(lowpass(noise(rng, seconds), 1100), _grains(rng, n, 180, 0.006))
    dirt = apply(dirt, env_exp(n, 0.12, attack=0.03))
    return mix(pop, gain(dirt, 1.3))


def move(rng, v):
    # A card shoved along the table: a scrape that ends in a soft bump.
    seconds = 0.36
    n = samples(seconds)
    scrape = apply(bandpass(noise(rng, seconds), glide(500, 1400, 0.25), 1.6), env_hump(n, 0.45, 1.2))
    bump = apply(sine(glide(120, 70, 0.05), 0.12), env_exp(samples(0.12), 0.04))
    return mix(gain(scrape, 1.2), (gain(bump, 0.6), 0.22))


def draw(rng, v):
    # Paper drawn from a pile: a breathy swish; the variants differ in length and sweep.
    seconds = (0.24, 0.2, 0.28)[v]
    sweep = ((2200, 5200), (3800, 2400), (2600, 4400))[v]
    n = samples(seconds)
    swish = bandpass(highpass(noise(rng, seconds), 1200), glide(sweep[0], sweep[1], seconds), 1.1)
    return apply(swish, env_hump(n, (0.35, 0.25, 0.45)[v], 1.6))


def draw2(rng, v):
    # A card lifted off the table: a short slide that swells into a papery snap.
    seconds = (0.18, 0.16, 0.2)[v]
    n = samples(seconds)
    slide = apply(bandpass(noise(rng, seconds), (2800, 3300, 2500)[v], 0.9), env_hump(n, 0.75, 2.0))
    snap = apply(highpass(noise(rng, 0.03), 2500), env_exp(samples(0.03), 0.006))
    return mix(gain(slide, 0.8), (snap, seconds * 0.72))


def _wood(rng, seconds, modes, q, click_decay):
    n = samples(seconds)
    impulse = apply(noise(rng, seconds), env_exp(n, click_decay))
    body = mix(*[gain(bandpass(impulse, f, q), l) for f, l in modes])
    return mix(gain(body, 14.0), gain(impulse, 0.12))


def tap(rng, v):
    # A fingertip on wood; each variant a slightly different spot on the board.
    base = (900, 980, 840)[v]
    return _wood(rng, 0.15, [(base, 1.0), (base * 2.3, 0.5), (base * 4.1, 0.2)], 14, 0.002)


def tap_LP(rng, v):
    # A heavier knock: a card laid down flat on the desk.
    seconds = 0.25
    n = samples(seconds)
    knock = _wood(rng, seconds, [(330, 1.0), (720, 0.6), (1500, 0.25)], 10, 0.003)
    low = apply(sine(glide(170, 120, 0.05), seconds), env_exp(n, 0.05))
    return mix(knock, gain(low, 0.5))


def pop1(rng, v):
    # A bubble bursting: a quick upward chirp.
    seconds = 0.16
    n = samples(seconds)
    chirp = apply(sine(glide(340, 1150, 0.05), seconds), env_exp(n, 0.04))
    overtone = apply(sine(glide(680, 2300, 0.05), seconds), env_exp(n, 0.02))
    return mix(chirp, gain(overtone, 0.25))


def bonk(rng, v):
    # A hollow cartoon knock on the head.
    seconds = 0.36
    n = samples(seconds)
    tone = apply(sine(glide(560, 360, 0.12), seconds), env_exp(n, 0.11))
    hollow = apply(sine(glide(1290, 830, 0.12), seconds), env_exp(n, 0.05))
    click = apply(highpass(noise(rng, 0.02), 1500), env_exp(samples(0.02), 0.003))
    return soft_clip(mix(tone, gain(hollow, 0.4), gain(click, 0.6)), 1.3)


def Electricity(rng, v):
    # Current through a card: a mains buzz that flutters, with sparks crackling over it.
    seconds = 0.7
    n = samples(seconds)
    buzz = mix(saw(vibrato(98, 13, 0.02), seconds), gain(saw(197.5, seconds), 0.6), gain(square(49, seconds), 0.3))
    flutter = [0.6 + 0.4 * math.sin(2 * math.pi * 23 * i / dsp.RATE) ** 2 for i in range(n)]
    buzz = apply(lowpass(buzz, 2600), apply(flutter, env_adsr(n, 0.01, 0.1, 0.7, 0.2)))
    sparks = apply(highpass(noise(rng, seconds), 2500), _grains(rng, n, 60, 0.003))
    sparks = apply(sparks, env_adsr(n, 0.001, 0.2, 0.6, 0.2))
    return soft_clip(mix(gain(buzz, 0.55), gain(sparks, 1.4)), 1.5)


def upgrade(rng, v):
    # Growing stronger: a rising major arpeggio of bells with a sparkle on top.
    seconds = 0.95
    notes = [523.25, 659.26, 783.99, 1046.5]
    bells = [(_tone_partials(f, [1.0, 2.0, 3.01, 4.2], [1.0, 0.35, 0.18, 0.08], [0.3, 0.18, 0.1, 0.06],
                             seconds - i * 0.09), i * 0.09) for i, f in enumerate(notes)]
    n = samples(seconds)
    sparkle = apply(highpass(noise(rng, seconds), 6000), _grains(rng, n, 40, 0.01))
    sparkle = apply(sparkle, env_hump(n, 0.4, 1.0))
    return mix(*bells, gain(sparkle, 0.4))


def error(rng, v):
    # Not allowed: two short low buzzes, the second lower.
    beeps = []
    for i, f in enumerate((196.0, 164.8)):
        n = samples(0.12)
        beeps.append((apply(lowpass(square(f, 0.12), 1600), env_adsr(n, 0.004, 0.02, 0.8, 0.02)), i * 0.16))
    return mix(*beeps, silence(0.32))


def lose(rng, v):
    # Defeat: a long sad slide down with a wobble that widens as it falls.
    seconds = 0.95
    n = samples(seconds)

    def pitch(t):
        return 440.0 * (0.25 ** min(1.0, t / 0.85)) * (1.0 + 0.03 * (t / seconds) * math.sin(2 * math.pi * 6 * t))
    voice = mix(triangle(pitch, seconds), gain(lowpass(square(pitch, seconds), 1200), 0.35))
    return apply(voice, env_adsr(n, 0.02, 0.2, 0.8, 0.3))


def splash(rng, v):
    # Into the water: a wash of noise that darkens, then a few bubbles.
    seconds = 0.65
    n = samples(seconds)
    wash = apply(lowpass(noise(rng, seconds), glide(5000, 350, 0.45)), env_exp(n, 0.16, attack=0.006))
    bubbles = []
    for _ in range(6):
        start = rng.uniform(0.08, 0.45)
        f = rng.uniform(450, 1100)
        length = rng.uniform(0.03, 0.06)
        bubble = apply(sine(glide(f, f * 1.8, length), length), env_exp(samples(length), length / 3))
        bubbles.append((gain(bubble, rng.uniform(0.2, 0.4)), start))
    return mix(gain(wash, 1.2), *bubbles, silence(seconds))


def groan(rng, v):
    # The opponent's voice: a throaty murmur through vowel formants; one contour per variant.
    contours = (
        (0.55, [(0.0, 120), (0.55, 92)], [(700, 1100)]),                  # a falling "uhh"
        (0.5, [(0.0, 105), (0.3, 150), (0.5, 125)], [(450, 900)]),        # a questioning "hm?"
        (0.7, [(0.0, 130), (0.3, 110), (0.38, 135), (0.7, 100)], [(650, 1050), (400, 800)]),  # "uh-huh"
    )
    seconds, points, vowels = contours[v]
    n = samples(seconds)

    def pitch(t):
        for (t0, f0), (t1, f1) in zip(points, points[1:]):
            if t <= t1:
                return f0 + (f1 - f0) * (t - t0) / (t1 - t0)
        return points[-1][1]
    source = saw(vibrato(pitch, 5.5, 0.015), seconds)
    source = mix(source, gain(noise(rng, seconds), 0.08))

    # Two-syllable variants change vowel at the dip.
    def formant(index):
        return lambda t: vowels[min(len(vowels) - 1, int(t / (seconds / len(vowels))))][index]
    voiced = mix(gain(bandpass(source, formant(0), 5), 1.0), gain(bandpass(source, formant(1), 6), 0.6),
                 gain(bandpass(source, 2500, 8), 0.15))
    if len(vowels) == 1:
        level = env_hump(n, 0.25, 0.7)
    else:
        level = [a * (0.35 + 0.65 * abs(math.cos(math.pi * i / n))) for i, a in enumerate(env_hump(n, 0.2, 0.7))]
    return lowpass(apply(voiced, level), 3500)


# key: (recipe, variant count)
EFFECTS = {
    "hit": (hit, 1),
    "sheildHit": (sheildHit, 1),
    "sheildUp": (sheildUp, 1),
    "plant": (plant, 1),
    "move": (move, 1),
    "draw": (draw, 3),
    "draw2": (draw2, 3),
    "tap": (tap, 3),
    "tap_LP": (tap_LP, 1),
    "pop1": (pop1, 1),
    "bonk": (bonk, 1),
    "Electricity": (Electricity, 1),
    "upgrade": (upgrade, 1),
    "error": (error, 1),
    "lose": (lose, 1),
    "splash": (splash, 1),
    "groan": (groan, 3),
}
