#pragma once
// The drawings of the equivalent T-stubs for the connection-element
// document, each in a graphic block of its own: the T-stub in tension as a
// section through one half (section_view 1, with the scale caption) and in
// plan (section_view 0), and the T-stub in compression on concrete. They
// read their records and change nothing in them; a record that fails its
// input check draws no block. scale as for the element drawings: above
// 0.001 the drawing is made at 1:scale, otherwise fitted.

#include "anschluss/tstub.h"
#include "anschluss/tstubc.h"
#include "platform/olidocfwd.h"

void Elemdraw_Tstub_Tension(const TstubRecord* tstub, OliDoc* document, double scale, int section_view);
void Elemdraw_Tstub_Compression(const TstubCompressionRecord* tstub, OliDoc* document, double scale);
