"""Small sound-making building blocks: oscillators, envelopes, filters, noise
and a 16-bit mono WAV writer. Signals are plain lists of floats in -1..1 at
dsp.RATE samples per second; every random choice goes through a random.Random
that the caller seeds, so the same call always gives the same samples."""

import contextlib
import io
import math
import struct
import wave

RATE = 22050  # effects; the music loops are made at the mixer's own rate (see rate())
TAU = 2.0 * math.pi


@contextlib.contextmanager
def rate(samples_per_second):
    """Makes everything inside at another sample rate; readers use dsp.RATE, not a copy."""
    global RATE
    previous, RATE = RATE, samples_per_second
    try:
        yield
    finally:
        RATE = previous


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * samples(seconds)


# --- oscillators -----------------------------------------------------------
# Each takes a frequency that is a number or a function of time in seconds, so
# glides and vibrato need no special cases.

def _freq_fn(freq):
    return freq if callable(freq) else (lambda t, f=freq: f)


def _phases(freq, n):
    f = _freq_fn(freq)
    phase = 0.0
    out = []
    for i in range(n):
        out.append(phase)
        phase += f(i / RATE) / RATE
        phase -= math.floor(phase)
    return out


def sine(freq, seconds):
    return [math.sin(TAU * p) for p in _phases(freq, samples(seconds))]


def triangle(freq, seconds):
    return [4.0 * abs(p - 0.5) - 1.0 for p in _phases(freq, samples(seconds))]


def square(freq, seconds, duty=0.5):
    return [1.0 if p < duty else -1.0 for p in _phases(freq, samples(seconds))]


def saw(freq, seconds):
    return [2.0 * p - 1.0 for p in _phases(freq, samples(seconds))]


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def glide(start, end, seconds, curve=1.0):
    """A frequency that moves from start to end over seconds (exponentially), then holds."""
    ratio = end / start

    def f(t):
        x = min(1.0, t / seconds) ** curve
        return start * ratio ** x
    return f


def vibrato(base, rate, depth):
    f = _freq_fn(base)
    return lambda t: f(t) * (1.0 + depth * math.sin(TAU * rate * t))


# --- envelopes -------------------------------------------------------------

def env_exp(n, decay, attack=0.002):
    """A fast attack then exponential decay with the given time constant (s)."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        t = i / RATE
        level = math.exp(-max(0.0, t - attack) / decay)
        out.append(level * (i / a if i < a else 1.0))
    return out


def env_adsr(n, attack, decay, sustain, release):
    a, d, r = (max(1, int(x * RATE)) for x in (attack, decay, release))
    out = []
    for i in range(n):
        if i < a:
            level = i / a
        elif i < a + d:
            level = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            level = sustain
        if i >= n - r:
            level *= max(0.0, (n - i) / r)
        out.append(level)
    return out


def env_hump(n, peak=0.5, power=1.0):
    """Rises from 0 to 1 at the fraction `peak` of the length and falls back to 0."""
    out = []
    p = max(1, int(n * peak))
    for i in range(n):
        x = i / p if i < p else (n - i) / max(1, n - p)
        out.append(max(0.0, x) ** power)
    return out


def apply(signal, env):
    return [s * e for s, e in zip(signal, env)]


def gain(signal, g):
    return [s * g for s in signal]


def fade_edges(signal, fade_in=0.002, fade_out=0.01):
    """No clip starts or ends on a jump: short linear ramps at both ends."""
    n = len(signal)
    fi, fo = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    out = list(signal)
    for i in range(min(fi, n)):
        out[i] *= i / fi
    for i in range(min(fo, n)):
        out[n - 1 - i] *= i / fo
    return out


# --- mixing ----------------------------------------------------------------

def mix(*parts):
    """Sums (signal, offset seconds) pairs or bare signals into one signal."""
    items = [(p, 0.0) if isinstance(p, list) else p for p in parts]
    placed = [(sig, int(round(off * RATE))) for sig, off in items]
    out = [0.0] * max(start + len(sig) for sig, start in placed)
    for sig, start in placed:
        for i, s in enumerate(sig):
            out[start + i] += s
    return out


def add_into(buffer, signal, start, wrap=False):
    """Adds signal into buffer from sample `start`; with wrap the tail continues at the front (loops)."""
    n = len(buffer)
    for i, s in enumerate(signal):
        j = start + i
        if wrap:
            buffer[j % n] += s
        elif j < n:
            buffer[j] += s


def normalise(signal, peak_db):
    peak = max(abs(s) for s in signal) or 1.0
    target = 10.0 ** (peak_db / 20.0)
    return [s * target / peak for s in signal]


def soft_clip(signal, drive=1.0):
    return [math.tanh(drive * s) for s in signal]


# --- filters ---------------------------------------------------------------

def lowpass(signal, cutoff):
    """One-pole low-pass; the cutoff may be a function of time."""
    fc = _freq_fn(cutoff)
    y = 0.0
    out = []
    for i, x in enumerate(signal):
        a = 1.0 - math.exp(-TAU * fc(i / RATE) / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def bandpass(signal, centre, q):
    """A resonant two-pole band-pass (constant peak gain); centre may vary with time."""
    fc = _freq_fn(centre)
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for i, x in enumerate(signal):
        w = TAU * min(fc(i / RATE), RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


# --- output ----------------------------------------------------------------

def to_pcm(signal):
    return b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767.0))))) for s in signal)


def wav_bytes(signal):
    """A whole 16-bit mono WAV file."""
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(to_pcm(signal))
    return buffer.getvalue()
