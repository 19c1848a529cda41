%
(Lathe finishing profile: a ball end, a chamfer and a filleted shoulder)
(X is the radius, Z runs along the part; view it with --axes ZX)
G18 G21 G90 G8
T0101 M3 S1200
G0 X30 Z2
G0 X0 Z1
G1 Z0 F0.2
G3 X5 Z-5 R5 (ball end)
G1 Z-20
G1 X8 Z-23 (chamfer)
G1 Z-40
G2 X12 Z-44 R4 (fillet into the shoulder)
G1 X15
G1 Z-60
G0 X30
G0 Z2
M30
%
