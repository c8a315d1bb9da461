#!/usr/bin/env python3
"""Writes the placeholder sounds of the level's objects to game/assets/sounds/level/.

The door buttons' press, the ladders' climb and the caves' looping drips and hum, as 8-bit mono WAV, built with the
helpers of make_music_and_ui_assets.py. The output is the same on every run.
Standard library only.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
import make_music_and_ui_assets as music_and_ui  # noqa: E402

SOUNDS = os.path.join(music_and_ui.ROOT, "sounds", "level")


def climb(rate, seconds, rungs, seed):
    """Hands and feet on metal rungs: a short ringing knock per rung, evenly spaced."""
    noise = music_and_ui.Noise(seed)
    out = []
    for i in range(int(rate * seconds)):
        t = i / rate
        dt = t % (seconds / rungs)
        knock = math.exp(-dt * 30) * (0.5 * math.sin(2 * math.pi * 640 * dt) + 0.3 * noise.next())
        out.append(0.6 * knock)
    return out


def drips(rate, seconds, starts):
    """Drops falling into a pool: a short falling blip at each start, silence between."""
    out = []
    for i in range(int(rate * seconds)):
        t = i / rate
        value = 0.0
        for start in starts:
            dt = t - start
            if 0 <= dt < 0.15:
                value += 0.5 * math.exp(-dt * 35) * math.sin(2 * math.pi * (1100 - 3500 * dt) * dt)
        out.append(value)
    return out


def hum(rate, seconds, freqs, volume=0.3):
    """A steady machine hum; whole cycles of every frequency, so that it loops without a click."""
    return [volume * sum(math.sin(2 * math.pi * f * i / rate) for f in freqs) / len(freqs) for i in range(int(rate * seconds))]


def write_sounds():
    os.makedirs(SOUNDS, exist_ok=True)
    music_and_ui.SOUNDS = SOUNDS
    music_and_ui.write_wav("button_press.wav", 11025, music_and_ui.tone(11025, 0.12, [700, 350], 0.6))
    # As long as the climb itself, which is 1.3 s.
    music_and_ui.write_wav("ladder_climb.wav", 8000, climb(8000, 1.3, 5, 11))
    music_and_ui.write_wav("water_drip.wav", 11025, drips(11025, 3, [0.3, 1.4, 2.2]))
    music_and_ui.write_wav("hum.wav", 8000, hum(8000, 2, [55, 110, 165]))


if __name__ == "__main__":
    write_sounds()
