#!/usr/bin/env python3
"""Writes the player's placeholder sounds and sprites under game/assets (standard library only).

Run from anywhere: python3 tools/make_placeholder_assets.py. The files are small on purpose;
their names are the ones the scenes use, so real art can replace them file for file.
"""
import math
import pathlib
import struct
import zlib

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "game" / "assets"
RATE = 8000


def wav(path, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1, RATE,
                         RATE * 2, 2, 16, b"data", len(data))
    path.write_bytes(header + data)


def thump(freq, seconds, noise):
    """A short decaying tone with a little deterministic noise: a step, a splash, a click."""
    n = int(RATE * seconds)
    state = 12345
    out = []
    for i in range(n):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        grain = (state / 0x7FFFFFFF) * 2 - 1
        decay = math.exp(-6 * i / n)
        out.append(0.4 * decay * ((1 - noise) * math.sin(2 * math.pi * freq * i / RATE) + noise * grain))
    return out


def sweep(f0, f1, seconds):
    n = int(RATE * seconds)
    phase, out = 0.0, []
    for i in range(n):
        phase += 2 * math.pi * (f0 + (f1 - f0) * i / n) / RATE
        out.append(0.3 * math.sin(phase) * math.sin(math.pi * i / n))
    return out


def png(path, size, pixel):
    """An RGBA image whose pixel(x, y) gives (r, g, b, a), 0 to 255."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(size)) for y in range(size))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def disc(size, inner, outer, rgb=(255, 255, 255)):
    c = (size - 1) / 2

    def pixel(x, y):
        r = math.hypot(x - c, y - c) / c
        return (*rgb, 255 if inner <= r <= outer else 0)

    return pixel


def eye(size):
    c = (size - 1) / 2

    def pixel(x, y):
        dx, dy = (x - c) / c, (y - c) / c
        lid = dx * dx + (dy * 2.2) ** 2 <= 1 and dx * dx + (dy * 2.2) ** 2 >= 0.55
        pupil = math.hypot(dx, dy) <= 0.28
        return (255, 255, 255, 255 if lid or pupil else 0)

    return pixel


def solid(rgba):
    return lambda x, y: rgba


def main():
    sounds = ASSETS / "sounds"
    sprites = ASSETS / "sprites"
    sounds.mkdir(parents=True, exist_ok=True)
    sprites.mkdir(parents=True, exist_ok=True)

    surfaces = {"concrete": (180, 0.35), "shallowwater": (420, 0.75), "deepwater": (260, 0.9)}
    for surface, (freq, noise) in surfaces.items():
        for foot, shift in (("left", 1.0), ("right", 1.12)):
            wav(sounds / f"footstep_{surface}_{foot}.wav", thump(freq * shift, 0.08, noise))
    wav(sounds / "zoom_in.wav", sweep(300, 900, 0.12))
    wav(sounds / "zoom_out.wav", sweep(900, 300, 0.12))

    png(sprites / "crosshair_circle.png", 16, disc(16, 0.55, 1.0))
    png(sprites / "crosshair_circle_interaction.png", 16, disc(16, 0.8, 1.0))
    png(sprites / "button_round.png", 32, disc(32, 0.0, 1.0))
    png(sprites / "eye_icon.png", 32, eye(32))
    png(sprites / "bar.png", 4, solid((255, 255, 255, 255)))


if __name__ == "__main__":
    main()
