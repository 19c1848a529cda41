"Moves before the first section are not drawn"
G0 X-50 Y-50
%1 "first section: a slot with a round end"
G0 X10 Y5
G1 X30 Y5 F200
G1 X30 Y15
G3 X10 Y15 I-10 J0
G1 X10 Y5
* end of the first section
"Between sections: read for G90/G91, not drawn"
G91
G1 X500
G90
%2 "second section: the outline around it; the picture is fitted to the last section"
G0 X0 Y0
G1 X40 Y0
G1 X40 Y30
G1 X0 Y30
G1 X0 Y0
*
