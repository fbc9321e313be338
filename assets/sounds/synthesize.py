#!/usr/bin/env python3
"""Writes the sound effects beside this script, the same on every run.

Each sound is a few struck objects, and each object a sum of decaying sine waves: its modes.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
LOUDNESS = 0.11  # RMS of a sound's loudest tenth of a second
CEILING = 0.8  # highest sample allowed
FADE_SECONDS = 0.03

# A mode is (frequency as a multiple of the pitch, amplitude, seconds to fall by a factor of e).
WOOD = [(1, 1, 0.018), (1.58, 0.4, 0.011), (2.76, 0.3, 0.007), (4.9, 0.1, 0.003)]
CHIP = [(0.31, 0.35, 0.008), (1, 1, 0.012), (1.47, 0.7, 0.009), (2.09, 0.5, 0.006), (2.83, 0.25, 0.004)]
DIE = [(1, 1, 0.006), (1.39, 0.8, 0.005), (1.93, 0.6, 0.004), (2.61, 0.35, 0.003)]
CUP = [(1, 1, 0.022), (1.72, 0.7, 0.016), (2.63, 0.55, 0.011), (3.81, 0.35, 0.007)]
CHIME = [(1, 1, 0.22), (2, 0.2, 0.13), (3.01, 0.12, 0.08), (5.4, 0.05, 0.03)]
# Close pairs of modes beat against each other, which makes metal shimmer.
BELL = [(1, 1, 0.2), (1.003, 0.4, 0.22), (2.32, 0.35, 0.11), (4.25, 0.15, 0.05), (6.1, 0.05, 0.02)]
GONG = [(1, 1, 0.42), (1.012, 0.4, 0.45), (1.52, 0.5, 0.36), (2.01, 0.7, 0.38), (2.03, 0.3, 0.34),
        (2.74, 0.45, 0.3), (3.46, 0.3, 0.24), (4.33, 0.2, 0.18), (5.61, 0.12, 0.13), (7.2, 0.06, 0.09)]


class Sound:
    """A stretch of silence to strike objects into."""

    def __init__(self, seconds, level=1.0):
        self.samples = [0.0] * round(seconds * RATE)
        self.level = level

    def strike(self, at, modes, pitch, force=1.0, attack=0.0004):
        """Rings `modes` from `at` seconds on. A longer attack is a softer mallet."""
        start = round(at * RATE)
        for ratio, amplitude, decay in modes:
            frequency = pitch * ratio
            if frequency > 0.45 * RATE:  # would alias
                continue
            for i in range(min(round(10 * decay * RATE), len(self.samples) - start)):
                t = i / RATE
                envelope = (1 - math.exp(-t / attack)) * math.exp(-t / decay)
                self.samples[start + i] += force * amplitude * envelope * math.sin(math.tau * frequency * t)
        return self

    def gain(self):
        """The factor that brings the sound to its share of the common loudness without clipping."""
        window = RATE // 10
        energy = max(sum(s * s for s in self.samples[i:i + window]) for i in range(0, len(self.samples), window // 10))
        return min(self.level * LOUDNESS / math.sqrt(energy / window), CEILING / max(map(abs, self.samples)))

    def write(self, path):
        gain, count = 32767 * self.gain(), len(self.samples)
        frames = [round(s * gain * min(1, (count - 1 - i) / (FADE_SECONDS * RATE))) for i, s in enumerate(self.samples)]
        with wave.open(str(path), "wb") as file:
            file.setparams((1, 2, RATE, count, "NONE", ""))
            file.writeframes(struct.pack(f"<{count}h", *frames))


def chip_stack():
    sound = Sound(0.32, level=0.8).strike(0, WOOD, 260, 0.6)
    for at, pitch, force in [(0, 2500, 1), (0.052, 2900, 0.8), (0.093, 2650, 0.7), (0.125, 3100, 0.5),
                             (0.149, 2800, 0.3), (0.166, 3000, 0.15)]:
        sound.strike(at, CHIP, pitch, force)
    return sound


def rising_chime():
    sound = Sound(1.5)
    for step, semitones in enumerate([0, 2, 4, 7, 9, 12]):
        sound.strike(0.075 * step, CHIME, 587.33 * 2 ** (semitones / 12), 0.6 + 0.08 * step, attack=0.002)
    return sound


def clapper():
    sound = Sound(0.36, level=0.9)
    for at, force in [(0, 0.8), (0.16, 1)]:
        sound.strike(at, WOOD, 1180, force).strike(at + 0.002, WOOD, 1570, 0.6 * force)
    return sound


def rattle(seed, shakes):
    """Three dice thrown from wall to wall of the cup `shakes` times, then left to bounce to rest."""
    shaking = 1.5
    chance = random.Random(seed)
    sound = Sound(2.4, level=0.9)
    cup = chance.uniform(400, 520)

    def hit(at, force, hollow):
        sound.strike(at, DIE, chance.uniform(1900, 3300), force, attack=0.0002)
        sound.strike(at, CUP, cup * chance.uniform(0.95, 1.05), force * hollow)

    for shake in range(shakes):
        vigour = min(1, 0.5 + 0.2 * shake) * (0.75 if shake % 2 else 1)
        for _ in range(3):
            at = shaking * shake / shakes + chance.uniform(0, 0.045)
            hit(at, vigour * chance.uniform(0.6, 1), hollow=0.5)
            hit(at + chance.uniform(0.015, 0.09), vigour * chance.uniform(0.2, 0.5), hollow=0.1)

    landing = shaking + 0.08
    sound.strike(landing, CUP, cup * 0.42, 1.3, attack=0.001)
    for die in range(3):
        at, gap, force = landing + 0.035 * die, chance.uniform(0.13, 0.17), 0.9
        while gap > 0.014:
            hit(at, force, hollow=0.25)
            at += gap
            gap *= chance.uniform(0.7, 0.77)
            force *= 0.76
    return sound


def effects():
    return {
        "button": Sound(0.12, level=0.6).strike(0, WOOD, 720, attack=0.001),
        "select-coin": Sound(0.12, level=0.65).strike(0, CHIP, 2750).strike(0.021, CHIP, 2900, 0.25),
        "bet": chip_stack(),
        "bet-start": rising_chime(),
        "bet-stop": clapper(),
        # Sounds together with the clapper, so it stays low in pitch and leaves headroom.
        "bet-time-over": Sound(2.2, level=0.9).strike(0, GONG, 196, attack=0.012),
        # Exactly a second, and silent well before its end, so that it loops.
        "dida": Sound(1, level=0.6).strike(0, WOOD, 1480).strike(0.5, WOOD, 1040, 0.9),
        "ding": Sound(1.1).strike(0, BELL, 1480, attack=0.001),
        **{f"touzi-{number}": rattle(number, shakes) for number, shakes in enumerate([10, 12, 9, 13], start=1)},
    }


if __name__ == "__main__":
    for name, effect in effects().items():
        effect.write(Path(__file__).with_name(f"{name}.wav"))
