(ROTARY: a tube of 40 mm on an A axis along X, its axis at Y0 Z0: a helical groove of three)
(turns, four flats a quarter turn apart, and a ring cut all round; try --axes ISO)
G21 G90 G17 G94
T1 M6 (3 mm ball end mill)
S10000 M3
G0 X0 Y0 Z25 A0
(the groove: X and A together, timed along X at 600 mm/min)
G1 Z19 F300
G1 X60 A1080 F600
G0 Z25
G92 A0 (three turns on: A reads 0 again)
(the flats, each a pass along X at the depth of the flat)
G0 X70
G1 Z17 F300
G1 X95 F600
G0 Z25
A90
G1 Z17 F300
G1 X70 F600
G0 Z25
A180
G1 Z17 F300
G1 X95 F600
G0 Z25
A270
G1 Z17 F300
G1 X70 F600
G0 Z25
(the ring: A alone, at 720 degrees a minute)
G0 X105
G1 Z18.5 F300
G1 A630 F720
G0 Z25
M5
G0 X0
M30
