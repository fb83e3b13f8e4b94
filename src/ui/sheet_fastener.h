#pragma once
// The fastener and weld blocks of the input sheets, the conversion of a
// fastener record into the units the sheets show (areas cm², preload kN) and
// back, and the small pixel sketches of a fastener and of a welded plate
// joint that the element sheets draw.

#include "elements/fastener.h"
#include "elements/weld.h"

// ---------------------------------------------------------------------------
// Sheet units. A record is in sheet units from Fastener_To_Sheet_Units to
// Fastener_From_Sheet_Units; the module remembers which records are, so that
// neither conversion runs twice on one record.

// Converts once; a record already in sheet units stays as it is. Returns f.
FastenerRecord* Fastener_To_Sheet_Units(FastenerRecord* f);
// Converts back and validates (no report, no message box): the validator's
// result. A record not in sheet units is left untouched and gives 1.
int Fastener_From_Sheet_Units(FastenerRecord* f);
int Fastener_In_Sheet_Units(const FastenerRecord* f);
// The slot length d + hole dimension that the sheet edits for this record,
// or null when the record is not in sheet units. The address stays valid for
// the program's life.
double* Fastener_Sheet_Slot_Length(const FastenerRecord* f);

// Size positions: the size list in the order of the diameters (M5 ... M36)
// against the record's size index. An index outside the 14 sizes has the
// position FASTENER_SIZE_COUNT (the list shows it as "?"), and so has a
// position outside the list back (-1 then).
int Fastener_Size_Position(int size_index);
int Fastener_Size_From_Position(int position);

// ---------------------------------------------------------------------------
// The fastener block.

inline constexpr int FASTENER_BLOCK_SLOTS = 200;
extern int& g_fastener_block_slot;
extern int& g_fastener_list_ready;
// Back to the start: no block built, no slot's position or lists kept.
void Sheet_Fastener_Block_Reset(void);

// Flags of Sheet_Fastener_Block.
inline constexpr unsigned FBLOCK_NO_NUT_COUNTERSINK = 0x1;
inline constexpr unsigned FBLOCK_NO_COUNTERSUNK = 0x2;
inline constexpr unsigned FBLOCK_NO_SLIP = 0x4;
inline constexpr unsigned FBLOCK_HV_ONLY = 0x8;
inline constexpr unsigned FBLOCK_NO_WIDTHS = 0x10;
inline constexpr unsigned FBLOCK_NO_SIZE = 0x20;
inline constexpr unsigned FBLOCK_ELONGATION = 0x40;
inline constexpr unsigned FBLOCK_NO_FITTED = 0x80;
inline constexpr unsigned FBLOCK_HOLES = 0x100;
inline constexpr unsigned FBLOCK_NO_STAINLESS = 0x200;

// Adds the rows of the block for a record in sheet units (any other record
// is shown locked) and moves *y below them.
void Sheet_Fastener_Block(FastenerRecord* f, int view, int x, int* y, int line_step, int note_step, int width,
                          int editable, unsigned flags, int details);
void Sheet_Set_Fastener_Block_Slot(int n);
// Every block instance takes its size position from its record again.
void Sheet_Reset_Fastener_List(void);
// The five lines on the model of four bolts per row.
void Sheet_Four_Bolts_Note(int view, int x, int* y, int line_step, int colour);

// ---------------------------------------------------------------------------
// The weld block: layout 0 the full form, negative the compact form (throat
// only, the weld made a full-length fillet weld at 90 degrees).

void Sheet_Weld_Block(WeldGeometry* weld, int view, int x, int* y, int line_step, int option_step, int ignored,
                      int editable, int layout, const char* index_text);
// Back to the start: the filler list made anew with the screen's colours.
void Sheet_Weld_Block_Reset(void);
// The weld keeps its record units on the sheet: nothing to do.
void Weld_To_Sheet_Units(WeldGeometry* weld);
// Weld_Validate without plates, report or message: the class strength, the
// angles and the condition note of a thin fillet weld. Its result.
int Sheet_Weld_Check_Callback(WeldGeometry* weld);

// Change callbacks of the weld fields (the value is corrected in place).
void Clamp_Absolute_Value(int unused, double* value);
void Clamp_Fillet_Angle(int unused, double* value);
void Clamp_Butt_Angle(int unused, double* value);

// ---------------------------------------------------------------------------
// Sketches, in screen pixels (y downwards). Each keeps the drawing colour it
// found. Sizes that are not finite, a scale of 0 or less, or a figure that
// would reach beyond 10 000 px draw nothing.

// One fastener in side view through its plates: the centre line x, the row y
// of the joint face between the two thicknesses, px per mm, the thickness
// above y, the length on the nut side below the second thickness (no nut side
// below 1 px), the second thickness (below y) and the pins' extra length.
void Sketch_Fastener(int x, int y, double scale, const FastenerRecord* f, int thickness_above, int nut_side,
                     int thickness_below, int pin_extra);
// A hexagon head or nut in side view, from row y up (height < 0) or down.
void Sketch_Bolt_End(int x, int y, int height, int across_corners, int colour);
// A countersunk head or nut: the trapezoid from the lower width at row y to
// the upper width height rows up (height < 0: down).
void Sketch_Countersink(int x, int y, int lower_width, int height, int upper_width, int colour);

// Two plates welded: in line (a butt joint at x) or plate 2 standing on
// plate 1 at the opening angle (radians) with its left foot at (x, y), with
// an optional packing plate between them. Sizes in px.
void Sketch_Weld_Plates(int x, int y, int unused1, int unused2, int packing_overhang, int length1, int length2,
                        int packing_thickness, int thickness1, int thickness2, int number1, int number2,
                        double angle, int line_width, int in_line, int dimensions);
// The weld of that joint: at the same (x, y), with the throat, the
// penetration depth, plate 2's thickness, the packing plate's thickness and
// plate 1's thickness in px; kind and arrangement as the weld record holds
// them (0 both faces, 1 the left, 2 the right).
void Sketch_Weld_Seam(int x, int y, int throat, int penetration, int thickness2, int packing_thickness,
                      int thickness1, int kind, int full_penetration, int arrangement, double angle, int line_width,
                      int labels);
// One weld section: the corner, a horizontal leg (to the right, or to the
// left when mirrored), a vertical leg upwards (downwards when turned) whose
// end is shifted by offset, and the label point (used when both are above 0).
void Sketch_Weld_Triangle(int x, int y, int horizontal, int vertical, int offset, int label_dx, int label_dy,
                          int mirrored, int kind, int no_dimension, int line_width, int turned, int labels);
