#pragma once
// Single fasteners in the printout's drawings: a bolt, rivet, injection
// bolt, pin or anchor bolt cut lengthwise through the plates it joins, a
// bolt seen along its axis, and the side view of a hexagon head or nut.
// They draw from a fastener record whose derived dimensions the fastener
// check has filled in, and change nothing in it.
//
// Model millimetres of the open block; s is the model length of one
// centimetre of paper. The fastener's axis runs parallel to y.

#include "elements/fastener.h"
#include "platform/olidocfwd.h"

// 1 full detail (weight 2, size label, anchor-plate dimensions); 0 a plain
// repetition of a fastener already shown. 1 at program start.
extern int g_fastener_detail_mode;
// Stores the mode and returns it.
int Elemdraw_Set_Fastener_Detail(int mode);

// Bolts, injection bolts, anchor bolts and rivets: plate 1 (head side) from
// y0 - t1 to y0, a filler t3 from y0 to y0 + t3, plate 2 from y0 + t3 to
// y0 + t3 + t2. Pins: y0 is the middle of the inner plate t1, with the gap
// and an outer plate t2 on each side. thread_in_plate_1 puts the start of
// the thread into plate 1. The document is not used.
void Elemdraw_Fastener_Side_View(OliDoc* document, double s, double x0, double y0, const FastenerRecord* fastener,
                                 double t1, double t2, double t3, double gap, int thread_in_plate_1);
// The bolt seen along its axis at (x0, y0); with_dimensions adds the widths.
void Elemdraw_Fastener_Plan_View(OliDoc* document, double s, double x0, double y0, const FastenerRecord* fastener,
                                 int with_dimensions);
// A hexagon of width w across corners whose end face lies at y, reaching
// towards smaller y: chamfer h3 at the end face, body h1, chamfer h2.
void Elemdraw_Hexagon_Side_View(int pen, int pattern, double x, double y, double h1, double h2, double h3, double w);
