#pragma once
// Drawing helpers over the plot palette for the part and component drawings:
// lines and circles in palette colours and weights, regular polygons and
// polygon rings, band lines, arc bands and the label of a reinforcement layer.
// Each except the band line draws one group. Slots are palette slots 0..29;
// a negative slot means no colour. Writers return 0, or -1 for a null stream
// or a failed write.

// Nothing when slot or weight is negative.
int Plot_Draw_Line_With_Pen(double x1, double y1, double x2, double y2, int slot, int weight);
// Filled with the fill slot's colour and pattern when fill_slot >= 0; the
// outline circle is always drawn, in the outline slot's colour and the weight
// when weight >= 0.
int Plot_Draw_Circle_With_Pens(double x, double y, double radius, int fill_slot, int pattern, int weight,
                               int outline_slot);
// Regular n-gon of radius R around (x, y), or an n-gon ring between R and r
// (0 < r < R, or R < r < 0); outlined when weight and outline slot are both
// >= 0. Nothing for a negative fill slot, n outside 1..64, or neither weight
// nor outline slot.
int Plot_Draw_Polygon_Ring(double x, double y, double R, double r, int n, int fill_slot, int pattern, int weight,
                           int outline_slot);
// A filled band of the width along the segment (mode 0, |width| >= 0.01),
// otherwise the plain line.
int Plot_Draw_Band_Line(double x1, double y1, double x2, double y2, double width, int mode);
// Arc polygon on a pi/16 grid from start over sweep (degrees; 0 at the left
// of the centre, 90 above it); filled and/or outlined with band lines.
int Plot_Draw_Arc_Band(double x, double y, double radius, double start, double sweep, int fill_slot, int pattern,
                       int outline_slot, double width, int mode);
// "count x diameter / spacing" of a reinforcement layer on a blank field;
// diameter and spacing in centimetres, the diameter shown in millimetres.
int Plot_Draw_Bar_Label(double x, double y, int count, double diameter, double spacing);
