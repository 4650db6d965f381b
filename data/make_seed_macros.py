#!/usr/bin/env python3
"""Writes the seed macro files shipped in the program folder: one store file per mouse chip and a
small library (a few folders of macros) per chip, and the keyboard's macro file, all in the macro
record format:
a name field of N bytes (UTF-16, high byte first, zero-padded) and a data field of M bytes.
Run it from this folder after changing a macro; DataLayerTests checks the files it writes."""
import os

CTRL, KEY_A, KEY_C, KEY_V, KEY_R, KEY_SPACE, KEY_ENTER = 0x01, 0x04, 0x06, 0x19, 0x15, 0x2C, 0x28


def checksum(data):
    return (sum(data[1:]) & 0xFF) ^ 0x5A


# Steps: ("mod", bit, down) ("key", code, down) ("delay", ms) ("left", down)
def events_421x(steps):
    out = [0xFD, 0x00]
    for step in steps:
        kind = step[0]
        if kind == "delay":
            out += [0xFE, step[1] >> 8, step[1] & 0xFF]
        elif kind == "left":
            out += [0xA1 if step[1] else 0x21]
        else:
            base = 0x81 if kind == "mod" else 0x82
            out += [base if step[2] else base & 0x7F, step[1]]
    return out + [0xFC, 0x00]


def events_58k(steps):
    out = [0xFD, 0x00]
    for step in steps:
        kind = step[0]
        if kind == "delay":
            out += [0xFE, step[1] // 8]
        elif kind == "left":
            out += [0xA1 if step[1] else 0x21]
        else:
            base = 0x81 if kind == "mod" else 0x82
            out += [base if step[2] else base & 0x7F, step[1]]
    return out + [0xFC]


def macro_58k(steps):
    content = events_58k(steps)
    data = [0x01, len(content) + 1] + content
    return data + [checksum(data)]


def macro_58k_driver(steps):
    content = events_58k(steps)
    length = len(content) + 1
    data = [0x01, length >> 8, length & 0xFF] + content
    return data + [checksum(data)]


def events_832(steps):
    """The keyboard's own codes: key press 0x81 and release 0x01 with the device key code (Ctrl is
    the left Ctrl key, 0x80 + its bit), delay 0x04 with 16-bit milliseconds, end 0x06."""
    out = []
    for step in steps:
        kind = step[0]
        if kind == "delay":
            out += [0x04, step[1] >> 8, step[1] & 0xFF]
        elif kind == "left":
            out += [0x82 if step[1] else 0x02, 0x01]
        else:
            code = 0x80 | step[1] if kind == "mod" else step[1]
            out += [0x81 if step[2] else 0x01, code]
    return out + [0x06]


def tap(code, ms=50):
    return [("key", code, True), ("delay", ms), ("key", code, False)]


def chord(code):
    return [("mod", CTRL, True), ("key", code, True), ("delay", 48), ("key", code, False), ("mod", CTRL, False)]


CLICKS = [("left", True), ("delay", 40), ("left", False), ("delay", 40)] * 2

# name -> steps, grouped in folders; names fit the 421x limit of 7 characters.
MACROS = {"Copy": chord(KEY_C), "Paste": chord(KEY_V), "Jump": tap(KEY_SPACE, 96),
          "Reload": tap(KEY_R, 32), "Burst": CLICKS, "Enter": tap(KEY_ENTER)}
FOLDERS = {"Office": ["Copy", "Paste", "Enter"], "Games": ["Jump", "Reload", "Burst"]}
STORE = ["Copy", "Jump"]
KEYBOARD = ("MacroKeyBoardData_58k.hex", ["Copy", "Paste", "Jump"], 32, 144, events_832)

CHIPS = [  # store file, library folder, name size, data size, encoder
    ("MacroMouse58kData.hex", "MacroMouse58KData", 32, 224, macro_58k),
    ("MacroMouse58kDriverData.hex", "MacroMouse58KDriverData", 32, 2016, macro_58k_driver),
    ("MacroMouse4217Data.hex", "MacroMouse4217Data", 16, 224, events_421x),
    ("MacroMouse4219Data.hex", "MacroMouse4219Data", 16, 224, events_421x),
    ("MacroMouse4230Data.hex", "MacroMouse4230Data", 16, 488, events_421x),
]


def record(name, data, name_size, data_size):
    field = name.encode("utf-16-be")[:name_size]
    return field.ljust(name_size, b"\0") + bytes(data[:data_size]).ljust(data_size, b"\0")


def write(path, names, name_size, data_size, encode):
    with open(path, "wb") as f:
        for name in names:
            f.write(record(name, encode(MACROS[name]), name_size, data_size))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for store, folder, n, m, encode in CHIPS:
        write(os.path.join(here, store), STORE, n, m, encode)
        os.makedirs(os.path.join(here, folder), exist_ok=True)
        for name, macros in FOLDERS.items():
            write(os.path.join(here, folder, name + ".hex"), macros, n, m, encode)
    store, names, n, m, encode = KEYBOARD
    write(os.path.join(here, store), names, n, m, encode)


if __name__ == "__main__":
    main()
