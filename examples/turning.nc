"Turning profile: X is the radius, Z runs along the spindle axis"
G90
G0 X30 Z2
G0 X0 Z2
G1 X0 Z0 F0.2
G1 X10 Z0
G2 X12 Z-2 I0 K-2
G1 X12 Z-20
G1 X18 Z-25
G1 X18 Z-40
G3 X22 Z-44 I4 K0
G1 X25 Z-44
G1 X25 Z-60
G0 X30 Z-60
G0 X30 Z2
M30
