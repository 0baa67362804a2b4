#!/usr/bin/env python3
"""Synthesises Tessimo's three sounds as small WAV files in assets/.

Run from anywhere: python3 tools/sounds/make_sounds.py [output folder]
Standard library only. Each sound is short (under 0.3 s with its tail), mono, 16-bit at
22 050 Hz, with a soft attack and release so that it never clicks, and ends in TAIL seconds of
silence: Qt's sound effect closes its PulseAudio stream as soon as the last byte is handed over,
and what the server still holds then is lost; the tail is what gets lost.
- sound-beep.wav: the game's beep, a clear tone with a touch of its octave;
- sound-refused.wav: a refused key or tile, lower and shorter, a dull knock;
- sound-unknown.wav: the unknown-word warning, two falling notes.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
VOLUME = 0.35  # of full scale: a hint, not an alarm
TAIL = 0.14    # seconds; the stream's buffer holds about that much


def note(freq, seconds, partials=((1, 1.0),), attack=0.005, release=0.04):
    """Samples in [-1, 1] of one note: a sum of harmonics under an attack-release envelope."""
    count = int(RATE * seconds)
    total = sum(weight for _, weight in partials)
    samples = []
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / attack, (seconds - t) / release)
        value = sum(weight * math.sin(2 * math.pi * freq * harmonic * t)
                    for harmonic, weight in partials)
        samples.append(envelope * value / total)
    return samples


def silence(seconds):
    return [0.0] * int(RATE * seconds)


SOUNDS = {
    "sound-beep.wav": note(880, 0.12, partials=((1, 1.0), (2, 0.25))),
    "sound-refused.wav": note(220, 0.08, partials=((1, 1.0), (3, 0.35), (5, 0.15)), release=0.05),
    "sound-unknown.wav": (note(784, 0.07, partials=((1, 1.0), (2, 0.2)), release=0.025)
                          + silence(0.01)
                          + note(587, 0.075, partials=((1, 1.0), (2, 0.2)), release=0.035)),
}


def write(path, samples):
    frames = b"".join(struct.pack("<h", round(VOLUME * 32767 * s)) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    os.makedirs(folder, exist_ok=True)
    for name, samples in SOUNDS.items():
        samples = samples + silence(TAIL)
        write(os.path.join(folder, name), samples)
        print(f"{name}: {len(samples) / RATE:.3f} s")


if __name__ == "__main__":
    main()
