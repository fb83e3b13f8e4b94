#pragma once
// Round primitives of the drawing writer. The document has no curve record:
// arcs are chains of lines, filled round shapes are filled polygons on a grid
// of pi/16 or pi/32; in the plot file filled circles and rings are areas of
// half-circle segments. Angles in degrees, counter-clockwise from the model's
// x axis; diameters and positions in model units. Writers return 0, or -1 for
// a null stream or a failed write.

int Oli_Draw_Arc(double x, double y, double diameter, double start, double sweep);
// The same arc without plot line entities.
int Oli_Draw_Arc_Plain(double x, double y, double diameter, double start, double sweep);
int Oli_Fill_Sector(double x, double y, double diameter, double start, double sweep);
int Oli_Fill_Circle(double x, double y, double diameter);
// A small open dot (a dimension's end), a filled 16-gon and its outline,
// gathered into a line of the printout's stream with the other records of
// the primitive that draws it.
class TextLine;
void Oli_Draw_Dot_Into(TextLine* line, double x, double y, double diameter);
// Stays round on paper when the two scales differ (radius scaled with scale_x).
int Oli_Fill_Circle_Round(double x, double y, double diameter);
int Oli_Fill_Ring(double x, double y, double outer_diameter, double inner_diameter);
// Slot (oblong hole) of overall width w and height h centred on (x, y).
int Oli_Draw_Slot(double x, double y, double w, double h);
int Oli_Fill_Slot(double x, double y, double w, double h);
// Filled polygon with m polygonal holes (counts[i] points each, one after the
// other in the hole arrays) and k round holes given by centre and area. The
// arrays are turned during the call and turned back.
int Oli_Fill_Polygon_With_Holes(int n, double* xs, double* ys, int m, const int* counts, double* hole_xs,
                                double* hole_ys, int k, const double* centre_xs, const double* centre_ys,
                                const double* areas);
