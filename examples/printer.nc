; A small 3-D printer program in a slicer's style: two layers of a 40 x 30 mm tray
; layer_height = 0.2
M140 S60 ; bed temperature
M104 S210 ; nozzle temperature
G28 ; home all axes
G90
M83 ; relative extrusion
M92 X80 Y80 Z400 E93 ; steps per mm
G92 E0
G1 Z0.3 F3000
G1 X80 Y80 F6000 ; to the start of the skirt
;LAYER:0
;TYPE:Skirt
G1 X130 Y80 E2.5 F1200
G1 X130 Y120 E2.0
G1 X80 Y120 E2.5
G1 X80 Y80 E2.0
G0 X85 Y85
;TYPE:External perimeter
G1 X125 Y85 E2.0 F1200
G1 X125 Y115 E1.5
G1 X85 Y115 E2.0
G1 X85 Y85 E1.5
;TYPE:Solid infill
G1 X125 Y95 E2.1
G1 X85 Y105 E2.1
G1 X125 Y115 E2.1
G1 E-0.8 F2400 ; retract
;LAYER:1
G1 Z0.5 F3000
G1 E0.8
;TYPE:External perimeter
G1 X125 Y85 E2.0 F1200
G1 X125 Y115 E1.5
G1 X85 Y115 E2.0
G1 X85 Y85 E1.5
G1 E-0.8 F2400
G0 Z10
G0 X0 Y190 ; present the print
M104 S0
M140 S0
M84
; end of program; the slicer's settings follow
; bed_shape = 0x0,200x0,200x200,0x200
; max_print_height = 200
; nozzle_diameter = 0.4
