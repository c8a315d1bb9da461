#!/usr/bin/env python3
"""Writes the placeholder sounds and sprites of the menu and the run-long services.

Sounds go to game/assets/sounds/music_and_ui/ (8-bit mono WAV at low sample rates, so the
whole set stays small), sprites to game/assets/sprites/ui/ (RGBA PNG). The output
is the same on every run: the noise comes from a fixed seed.
Standard library only.
"""
import math
import os
import struct
import wave
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "assets")
SOUNDS = os.path.join(ROOT, "sounds", "music_and_ui")
SPRITES = os.path.join(ROOT, "sprites", "ui")


class Noise:
    """A small linear congruential generator: the same numbers on every machine."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF * 2 - 1


def write_wav(name, rate, samples):
    """Samples are floats from -1 to 1, written as unsigned 8-bit mono."""
    data = bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples)
    with wave.open(os.path.join(SOUNDS, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(rate)
        w.writeframes(data)


def tone(rate, seconds, freqs, volume=0.5, attack=0.005, release=0.05):
    """Notes of equal length one after another, each with a short attack and release."""
    out = []
    per_note = seconds / len(freqs)
    n = int(rate * per_note)
    for f in freqs:
        for i in range(n):
            t = i / rate
            env = min(1.0, t / attack if attack else 1.0, (per_note - t) / release if release else 1.0)
            out.append(volume * max(0.0, env) * math.sin(2 * math.pi * f * t))
    return out


def music(rate, seconds, chords, volume=0.35):
    """A loop of soft chords; each chord's notes sound together."""
    out = []
    per_chord = seconds / len(chords)
    n = int(rate * per_chord)
    for chord in chords:
        for i in range(n):
            t = i / rate
            env = min(1.0, t / 0.05, (per_chord - t) / 0.05)
            value = sum(math.sin(2 * math.pi * f * t) for f in chord) / len(chord)
            out.append(volume * env * value)
    return out


def cave(rate, seconds, seed):
    """Low rumble with slow drips: filtered noise and a few falling blips."""
    noise = Noise(seed)
    out = []
    low = 0.0
    for i in range(int(rate * seconds)):
        low += (noise.next() - low) * 0.02
        t = i / rate
        drip = 0.0
        for start in (0.7, 1.9, 2.6):
            dt = t - start
            if 0 <= dt < 0.12:
                drip += 0.4 * math.exp(-dt * 40) * math.sin(2 * math.pi * (900 - 3000 * dt) * dt)
        out.append(0.6 * low + drip)
    return out


def write_sounds():
    os.makedirs(SOUNDS, exist_ok=True)
    write_wav("music_menu.wav", 8000, music(8000, 4.0, [(220, 277, 330), (196, 247, 294), (175, 220, 262), (196, 247, 294)]))
    write_wav("music_ingame.wav", 8000, music(8000, 4.0, [(147, 175, 220), (131, 165, 196), (147, 175, 220), (110, 131, 165)]))
    write_wav("menu_cave.wav", 8000, cave(8000, 3.0, 7))
    write_wav("click_select.wav", 11025, tone(11025, 0.05, [1200], 0.6))
    write_wav("click_confirm.wav", 11025, tone(11025, 0.1, [900, 1350], 0.6))
    write_wav("click_backcancel.wav", 11025, tone(11025, 0.1, [900, 600], 0.6))
    write_wav("click_error.wav", 11025, tone(11025, 0.15, [220, 180], 0.6))
    write_wav("popup_show.wav", 11025, tone(11025, 0.2, [600, 800, 1000], 0.5))
    write_wav("coins.wav", 11025, tone(11025, 0.2, [1500, 2000], 0.5))
    write_wav("buy.wav", 11025, tone(11025, 0.3, [700, 900, 1200], 0.5))
    write_wav("win.wav", 11025, tone(11025, 0.6, [523, 659, 784, 1047], 0.5))
    write_wav("defeat.wav", 11025, tone(11025, 0.6, [392, 330, 262, 196], 0.5))
    write_wav("get_ready_fight.wav", 11025, tone(11025, 0.4, [440, 440, 880], 0.5))
    # The game scene's end doors and end music.
    write_wav("door_end.wav", 8000, tone(8000, 1.2, [82, 73, 65], 0.6, attack=0.05, release=0.3))
    write_wav("music_end.wav", 8000, music(8000, 4.0, [(262, 330, 392), (220, 277, 330), (247, 311, 370), (262, 330, 392)]))


def write_png(name, width, height, pixel):
    """pixel(x, y) gives (r, g, b, a), 0 to 255; (0, 0) is the top left."""
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(SPRITES, name), "wb") as f:
        f.write(png)


def rounded(width, height, radius, fill, border=None, border_width=0):
    """A rounded rectangle, optionally with a border."""

    def pixel(x, y):
        cx = min(max(x + 0.5, radius), width - radius)
        cy = min(max(y + 0.5, radius), height - radius)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > radius:
            return (0, 0, 0, 0)
        if border and d > radius - border_width or border and min(x, y, width - 1 - x, height - 1 - y) < border_width:
            return border
        return fill

    return pixel


def tile(colour, shape):
    """A game tile: a coloured rounded square with a light shape in its middle."""
    base = rounded(48, 48, 8, colour)

    def pixel(x, y):
        u, v = (x + 0.5) / 48 - 0.5, (y + 0.5) / 48 - 0.5
        inside = {"circle": math.hypot(u, v) < 0.25, "diamond": abs(u) + abs(v) < 0.3, "bars": abs(u) < 0.25 and abs(v) < 0.3 and int((v + 0.5) * 10) % 2 == 1}[shape]
        p = base(x, y)
        return (240, 240, 240, 255) if inside and p[3] else p

    return pixel


def close_icon(x, y):
    u, v = x - 11.5, y - 11.5
    return (255, 255, 255, 255) if abs(abs(u) - abs(v)) < 1.6 and abs(u) < 8 else (0, 0, 0, 0)


def more_games_icon(x, y):
    """Four squares in a grid."""
    inside = all(2 <= c % 16 <= 13 for c in (x, y))
    return (255, 255, 255, 255) if inside else (0, 0, 0, 0)


def arrow_icon(pointing_right):
    """A solid triangle pointing right or left."""

    def pixel(x, y):
        u = (x + 0.5) / 24 if pointing_right else 1 - (x + 0.5) / 24
        v = abs((y + 0.5) / 24 - 0.5)
        inside = 0.25 <= u <= 0.8 and v < (0.8 - u) * 0.7
        return (255, 255, 255, 255) if inside else (0, 0, 0, 0)

    return pixel


def pause_icon(x, y):
    """Two upright bars."""
    inside = 5 <= y <= 18 and (6 <= x <= 9 or 14 <= x <= 17)
    return (255, 255, 255, 255) if inside else (0, 0, 0, 0)


def write_sprites():
    os.makedirs(SPRITES, exist_ok=True)
    write_png("button.png", 64, 24, rounded(64, 24, 6, (60, 70, 90, 255), (200, 210, 230, 255), 2))
    write_png("panel.png", 32, 32, rounded(32, 32, 8, (25, 28, 36, 235), (120, 130, 150, 255), 1))
    write_png("tile_green.png", 48, 48, tile((40, 140, 70, 255), "circle"))
    write_png("tile_blue.png", 48, 48, tile((40, 80, 170, 255), "diamond"))
    write_png("tile_purple.png", 48, 48, tile((120, 50, 150, 255), "bars"))
    write_png("close.png", 24, 24, close_icon)
    write_png("more_games.png", 32, 32, more_games_icon)
    write_png("arrow_left.png", 24, 24, arrow_icon(False))
    write_png("arrow_right.png", 24, 24, arrow_icon(True))
    write_png("pause.png", 24, 24, pause_icon)


if __name__ == "__main__":
    write_sounds()
    write_sprites()
