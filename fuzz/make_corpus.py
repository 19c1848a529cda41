#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/ (run from anywhere)."""
import pathlib
import struct

FUZZ = pathlib.Path(__file__).resolve().parent
ROOT = FUZZ.parent

# Small NC files that reach the corners of the reader, the scanner, the interpreter and the fit.
PROGRAMS = {
    "empty": b"",
    "lone_line_feed": b"\n",
    "crlf_only": b"\r\n",
    "lone_cr": b"G1X10\rG1Y10\rG2X0Y0I-5J-5\r",
    "mixed_line_ends": b"G1X1\r\n\r\nG1Y1\n\n\nG1X2\rG1Y2",
    "long_line": b"G1X1" + b"Y" * 1200 + b"\nG1X2Y2\n",
    "line_of_998": b"G1X1" + b"0" * 994 + b"\r\nG1Y5\r\n",
    "line_end_at_block": b"G1" + b"X1" * 255 + b"\r\nG1Y1\n",
    "nul_bytes": b"G1X1\x00Y5\nG1\x00\x00Y2\n\x00\n",
    "high_bytes": bytes(range(128, 256)) + b"\nG1X\xe9Y\xff5\n",
    "unclosed_quote": b'G1X5"comment Y7\nG1Y3"closed"X4\n"\n',
    "digits_300": b"G1X" + b"9" * 300 + b"Y1\nG1Y-" + b"9" * 300 + b"\n",
    "decimals_300": b"G1X0." + b"0" * 300 + b"1Y0.5\nG2X." + b"0" * 200 + b"1Y0I1J0\n",
    "huge_coordinates": b"G1X" + b"9" * 107 + b"Y-" + b"9" * 107 + b"\nG2X0Y0I-" + b"9" * 107 + b"J0\n",
    "bad_numbers": b"G1X1.2.3Y--4\nG2X+Y.I-.J..\nG9999999999999X1\nG-1.5\nGG1X\n",
    "arcs": b"G2X10Y0I5J0\nG3X0Y0I-5J0\nG2X10I5\nX20Y0\nG2X0Y0I4J3\nG3X10Y0I4J3\nG2X0Y0\nG2X1Y1\n",
    "arc_centre_on_chord": b"G2X10Y0I3J0\nG3X10Y0I7J0\nG2X0.1Y0I0.05J0\n",
    "sections": b"G0X-50Y-50\n%1\nG1X40Y0\nG1X40Y20\n*\nG91\nG1X500\nG90\n%2\nG0X10Y5\nG2X30Y5I10J0\n%\n",
    "tiny_last_section": b"%\nG1X" + b"9" * 100 + b"Y" + b"9" * 60 + b"\nG2X-" + b"9" * 100 + b"Y0I-" + b"9" * 99 + b"J0\n%\nG1X0.000001Y0.000001\n",
    "incremental": b"G91G1X5Y5\nX5\nG90X20\nG90\nG91G2X10Y0I5J0\n",
    "axes_xz": b"G0X0Z0\nG1X10Z-5\nG2X20Z-5I5K0\nG3X30Z0I5K5\nY99\n",
    "lower_case": b"g1x10y10\ng2x20y0i5j-5\n",
    # Words of the modern dialect (read as plain words by the classic one).
    "modern_comments": b"G0 X10 (move to x0 y0)\nG1 Y20 ; Y0 X0\n(open\n\"q(\" G1 X1\n",
    "modern_planes": b"G18 G2 X20 Z0 I10 K0\nG19 G3 Y5 Z5 R5\nG17 G2 X0 Y0 Z-5 I10 P3\nG2 I25\n",
    "modern_radius": b"G90.1 G2 X10 Y10 R10\nG3 X0 Y0 R-10\nG91.1 G2 X30 Y0 R1\nG20 G91 X1 Y1\n",
    "modern_words": b"G1 X[#1+2] Y20\n#1=5\no100 sub\nG1 X#<_x>\nG1 @5 ^30\nG81 X1 Y1 Z-1 R1\nX2\nG80\nM92 X80\nG28 X5\n",
    "modern_flow": b"#1=0\no1 while [#1 LT 5]\n#<r>=[#1*2+SIN[#1*30]]\no2 if [#1 MOD 2 EQ 0]\nG1 X#<r> Y[#1**2]\n"
                   b"o2 elseif [#1 GT 3]\no1 break\no2 else\nG2 X[-#<r>] Y0 R[#<r>+1]\no2 endif\n#1=[#1+1]\n"
                   b"o1 endwhile\no<s> call [3] [#1]\no3 repeat [2]\nG91 G0 @1 ^45\no3 endrepeat\nG90\n"
                   b"o4 do\n#2=[#2+1]\no4 while [#2 LT 3]\no<s> sub\nG1 X#1 Y#2 Z#<_z>\no<s> return [#1]\n"
                   b"o<s> endsub\no5 while [1]\no5 endwhile\n",
    "modern_rotary": b"G0 Y0 Z5\nG1 A360 F100\nG91 A-45\nG90 G93 X10 A90 F2\nG94 G20 B10 C-5\nG92 A0\nG1 A1e300\n"
                     b"G10 L20 P1 A30\nG53 G0 A7\nG2 X0 I-5 A0\nG81 X1 R1 Z-1 A5\nM117 ABC\n",
}

# The words real programs end and return home with, and the codes of other controllers (modern).
REAL_WORDS = {
    "modern_home_returns": b"G21 G0 X10 Y10 Z5\nG28 X30 Y30\nG91 G28 Z0\nG90 G28.1\nG30 X-4\nG10 L2 P1 X50\nG28\n"
                           b"G30.1\nG1 Z1 M08 F100\nM92 X80\nG20 G50 X9\nG28 @2 ^90\n",
    "modern_program_end": b"%\nG0 X1\no1 call\nM30\no1 sub\nG1 Y5\nM2\no1 endsub\n%\nG0 X99\n#1=[1/0]\no2 while [1]\n",
}

# Blocks of the modern dialect that make many moves of one: pecks, threading passes, splines.
MANY_MOVES = {
    "modern_many_moves": b"G21 G0 Z5\nG83 X10 R2 Z-3 Q1\nG73 X20 Z-2 R1 Q0.3\nG91 G83 X1 Z-1 R-2 Q0.1 L3\nG90 G80\n"
                         b"G18 G20 G0 X0.2 Z0.2\nG76 P0.05 Z-0.5 I-0.075 J0.008 K0.045 H3 R2 Q29.5 E0.05 L3\n"
                         b"G7 G76 P0.05 Z0.9 I0.15 J0.01 K0.09\nX0.3\nG8 G17 G21 G0 X0 Y0\n"
                         b"G5 X4 Y0 I8 J3 P4 Q-3\nG5 P0 Q-3 X9 Y2\nG5.1 X12 Y0 I1 J-5\nG91 G5.1 X1 Y1 I0 J2\n",
}

# Examples written in the modern dialect.
MODERN_EXAMPLES = {"inch_plate", "lathe_profile", "printer"}

# Short programs of the modern dialect whose cycles expand into many moves (the move limit's tests use them).
EXPANDING = ROOT / "tests" / "fixtures" / "expanding"

# Programs of the Fanuc reading (the whole run takes it for a modern input in the Fanuc form): the
# held-out programs of the tests, and the flow's corners: jumps without end, calls too deep, alarms,
# vacant values, a loop left open, lines after the end.
FANUC_FIXTURES = ROOT / "tests" / "fixtures" / "fanuc"
FANUC_PROGRAMS = {
    "fanuc_endless_goto": b"%\nO1\nN1 G91 G1 X1\nGOTO 1\n%\n",
    "fanuc_deep_calls": b"O1\nM98 P2\nM30\nO2\nG91 G1 X1\nM98 P2 L3\nM99\n",
    "fanuc_macro_args": b"G65 P9 A1. B2. I3. J4. K5. I6. J7. K8. X#0\nM30\nO9\nG1 X[#1+#4] Y[#7*#8] Z-#26\n"
                        b"IF [#26 EQ #0] THEN #27=1\nG65 P9 A#1\nM99\n",
    "fanuc_alarm": b"G1 X1\nIF [#1 EQ #0] GOTO 5\nG1 X9\nN5 #3000=7 (STOP (NESTED)\nG1 Y1\n",
    "fanuc_open_loop": b"#1=0\nWHILE [#1 LT 3] DO1\nG1 X#1\n#1=#1+1\nWHILE [1] DO2\nEND1\n",
    "fanuc_after_end": b"%\nO1\nM97 P10 L2\nG68 X1 Y1 R45\nG28 X0\nM30\nN10 G91 G1 X1\nG69\nM99 P20\nN20 M99\nO2\nG1 X500\n%\n",
    "fanuc_bad_macro": b"#1=[1+\n#[#[#[99999]]]=1\nG1 X[ATAN[1,0]/#0] Y[SQRT[-1]]\nGOTO #[1/0]\nM98 P-5\nG65 P#0 L1e9\n",
}

# A lathe's cycles in the Fanuc form: both forms of each, macro values and absurd words in them, a
# profile before its cycle, one whose program ends inside it, single passes repeated.
LATHE_CYCLES = {
    "fanuc_turning_cycles": b"%\nO1\nT0101\nG50 S3000\nG96 S200 M3\nG99\nG0 X50 Z2\nG71 U#1 R[1/3]\n"
                            b"G71 P10 Q20 U0.4 W-0.1 F0.2\nN10 G0 X20\nG1 Z-20\nG2 U10 W-5 R5\nN20 X52\nG70 P10 Q20\n"
                            b"G73 U3 W1 R0\nG73 P10 Q20 U1e9 F0.1\nG72 P10 Q20 D-1\nG76 P999999 Q0 R0\n"
                            b"G76 X1e300 Z-5 P0 Q0 F0\nG76 U-1 W-10 K1 D0 F1 A0\nG74 R1\nG74 Z-20 Q0 F0.1\n"
                            b"G75 X10 P-1 F0.1\nG90 X40 Z-10 R-2 F0.2\nU-2\nW-1\nG94 X0 Z-1\nG92 X48 Z-9 F1.5\nG0 X60\n"
                            b"G71 P30 Q40 U0 W0 D0.5\nN30 G0 X10\nM30\nN40 G1 Z-3\n%\n",
}

# Prints' own lines: a firmware's commands by name (Klipper's), its limits with E words, slicers'
# marks and retractions, a junction deviation.
PRINT_PROGRAMS = {
    "modern_print_klipper": b"SET_VELOCITY_LIMIT VELOCITY=200 ACCEL=3000 ACCEL_TO_DECEL=1500 SQUARE_CORNER_VELOCITY=5\n"
                            b"PRINT_START BED=60\nM83\n;LAYER_CHANGE\n;TYPE:Perimeter\nG1 Z0.2 F600\nG1 X10 E0.5 F1200\n"
                            b"G1 E-1\nG0 X0 Y10\nG1 E1\nset_velocity_limit accel=-5 velocity=1e400\nPAUSE\n"
                            b"SET_VELOCITY_LIMIT ACCEL=" + b"9" * 60 + b"\nG1 Y0 E0.5\n",
    "modern_print_limits": b"M201 X9000 E10000\nM203 E120\nM205 J0.013 E2.5\nM82\nG92 E0\n;TYPE:Gap fill\n"
                           b"G1 X5 E1 F1200\nG1 X5 Y5 E2\nG1 X0 Y0 E3\nG1 X0.000001 E3.000001\n; gcode_flavor = klipper\n",
}

# Headers of the whole-run target: drawing area (left, top, right, bottom); the settings byte
# (bit 0 XZ, bits 1-2 orientation, bit 3 reversed arcs, bit 4 swapped centres, bits 5-7 clock step);
# zoom (0 none, else 2 ** ((byte - 128) / 4); an odd byte reads the modern dialect); pan x and y (signed bytes of 128 pixels).
HEADERS = [
    ((0, 0, 627, 392), 0x00, 0, 0, 0),
    ((0, 0, 400, 300), 0x02 | 0x20, 136, 1, -1),
    ((0, 0, 300, 400), 0x04 | 0x08 | 0x40, 0, 0, 0),
    ((10, 20, 210, 170), 0x01 | 0x10 | 0xE0, 120, 0, 3),
    ((0, 0, 20, 40), 0x06 | 0x60, 0, 0, 0),
    ((300, 200, 0, 0), 0x00, 255, 127, -128),
    ((0, 0, 65535, 65535), 0x02, 1, 0, 0),
    ((65535, 65535, 0, 0), 0x04 | 0xA0, 0, 0, 0),
]


# Programs for the cut simulation: tools of each shape named by CAM comments, arcs, helices, cycles,
# rapids into the stock, coordinates far out; each with a header (cells, flags, stock bytes).
SIMULATION = {
    "sim_shapes": (b"\x40\x00" + bytes(6),
                   b"(T1 D=6. CR=0. - ZMIN=-5. - flat end mill)\n(T2 D=6. CR=3. - ball end mill)\n"
                   b"(T3 D=10. CR=1. - bull nose end mill)\n(T4 D=12. TAPER=45deg - chamfer mill)\n"
                   b"(T5 D=8. TAPER=118deg - drill)\nG21 G90 T1 M6\nG0 X0 Y0 Z5\nG1 Z-2 F100\nX20 Y5 Z-3\n"
                   b"T2 M6\nG2 X20 Y5 I5 J0 Z-4\nT3 M6\nG1 X0 Y20 Z-1\nT4 M6\nG3 X10 Y30 R10\n"
                   b"T5 M6\nG81 X5 Y5 R1 Z-6 L3\nG80\nG0 Z-1 X30\nM2\n"),
    "sim_stock_given": (b"\x10\x07\xf6\x80\xf6\x80\xec\x20",
                        b"G21 G17 G0 X0 Y0 Z1\nG1 Z-1 F50\nG2 X0 Y0 I3 P4 Z-3\nG18 G2 X5 Z-1 I2.5\n"
                        b"G19 G3 Y5 Z0 R3\nG17 G0 X1e9 Y-1e9 Z-1\nG1 X0 Y0 Z-1e300\nM2\n"),
    "sim_inch_tiny": (b"\x7f\x00" + bytes(6),
                      b"G20 G90\nG0 X0.1 Y0.1 Z0.1\nG1 Z-0.05 F10\nG1 X0.10001\nG83 X0.2 Y0.2 R0.1 Z-0.3 Q0.05\n"
                      b"G80 G1 X0.3 Y0.3\nM30\n"),
}


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def main():
    programs = dict(PROGRAMS)
    for example in sorted((ROOT / "examples").glob("*.nc")):
        programs["example_" + example.stem] = example.read_bytes()
    # After the others, so that their headers stay as they were. Line ends after the program's end
    # make bit 3 of its length 1: the input target reads it modern too.
    expanding = {}
    for program in sorted(EXPANDING.glob("*.ngc")):
        data = program.read_bytes()
        expanding["modern_" + program.stem] = data + b"\n" * ((8 - len(data) % 16) % 16)

    # Last again, so that the headers of all the others stay.
    real = {name: data + b"\n" * ((8 - len(data) % 16) % 16) for name, data in REAL_WORDS.items()}
    # After those, as they came later. An odd zoom byte: the whole run takes their Fanuc form.
    fanuc = dict(FANUC_PROGRAMS)
    for program in sorted(FANUC_FIXTURES.glob("*.nc")):
        fanuc["fanuc_" + program.stem] = program.read_bytes()

    pipeline = FUZZ / "corpus" / "input_pipeline"
    whole = FUZZ / "corpus" / "whole_run"
    for i, (name, data) in enumerate(sorted(programs.items()) + sorted(expanding.items()) + sorted(real.items())
                                     + sorted(MANY_MOVES.items()) + sorted(fanuc.items())
                                     + sorted(LATHE_CYCLES.items())
                                     + sorted(PRINT_PROGRAMS.items())):
        write(pipeline, name, data)
        (left, top, right, bottom), settings, zoom, pan_x, pan_y = HEADERS[i % len(HEADERS)]
        if name.startswith("modern_") or name.startswith("fanuc_") or name[len("example_"):] in MODERN_EXAMPLES:
            zoom = 129 if zoom == 0 else zoom | 1  # an odd zoom byte reads the modern dialect
        header = struct.pack("<4HBBbb", left, top, right, bottom, settings, zoom, pan_x, pan_y)
        write(whole, name, header + data)

    simulation = FUZZ / "corpus" / "cut_simulation"
    for name, (header, data) in sorted(SIMULATION.items()):
        write(simulation, name, header + data)
    for name in sorted(MODERN_EXAMPLES):
        write(simulation, "example_" + name, b"\x60\x00" + bytes(6) + (ROOT / "examples" / (name + ".nc")).read_bytes())


if __name__ == "__main__":
    main()
