#pragma once
// The dimensioned sketch beside each basic component in the printout: per
// component the room its sketch needs (two layouts: 1 centred on x0, 2 ending
// at x0) and the sketch itself, drawn into the open component-sketch frame in
// model millimetres. s is model mm per cm of page, m1 and m2 the label and
// dimension offsets in cm (callers pass 0.6).

#include "anschluss/gk01.h"
#include "anschluss/gk02.h"
#include "anschluss/gk03.h"
#include "anschluss/gk04.h"
#include "anschluss/gk05.h"
#include "anschluss/gk06.h"
#include "anschluss/gk07.h"
#include "anschluss/gk08.h"
#include "anschluss/gk09.h"
#include "anschluss/gk10.h"
#include "anschluss/gk12.h"
#include "anschluss/gk15.h"
#include "anschluss/gk20.h"
#include "elements/gk11.h"
#include "elements/gk19.h"
#include "platform/olidocfwd.h"

struct SketchStyle {
  int pattern;
  int pen;  // palette index
};
inline constexpr int SKETCH_STYLES = 8;
// Filled at the start of every sketch from the freshly reset palette.
extern SketchStyle g_sketch_styles[SKETCH_STYLES];

// Extents (model mm): e1 by e3 in layout 1, e2 by e4 in layout 2; any
// pointer may be null.
void Gksketch_Extent_Gk01(const Gk01Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk02(const Gk02Record* r, double* e1, double* e2, double* e3, double* e4);
// Answers the number of web plates.
int Gksketch_Extent_Gk03(const Gk03Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk04(const Gk04Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk05(const Gk05Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk06(const Gk06Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk07(const Gk07Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk08(const Gk08Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk09(const Gk09Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk10(const Gk10Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk11(const Gk11Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk12(const Gk12Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk15(const Gk15Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk19(const Gk19Record* r, double* e1, double* e2, double* e3, double* e4);
void Gksketch_Extent_Gk20(const Gk20Record* r, double* e1, double* e2, double* e3, double* e4);

// Whether the sketch draws anything in the layout: a caller opens no frame
// for a sketch that would stay empty.
bool Gksketch_Draws(const Gk01Record& r, int layout);
bool Gksketch_Draws(const Gk02Record& r, int layout);
bool Gksketch_Draws(const Gk03Record& r, int layout);
bool Gksketch_Draws(const Gk04Record& r, int layout);
bool Gksketch_Draws(const Gk05Record& r, int layout);
bool Gksketch_Draws(const Gk06Record& r, int layout);
bool Gksketch_Draws(const Gk07Record& r, int layout);
bool Gksketch_Draws(const Gk08Record& r, int layout);
bool Gksketch_Draws(const Gk09Record& r, int layout);
bool Gksketch_Draws(const Gk10Record& r, int layout);
bool Gksketch_Draws(const Gk11Record& r, int layout);
bool Gksketch_Draws(const Gk12Record& r, int layout);
bool Gksketch_Draws(const Gk15Record& r, int layout);
bool Gksketch_Draws(const Gk19Record& r, int layout);
bool Gksketch_Draws(const Gk20Record& r, int layout);

void Gksketch_Draw_Gk01(const Gk01Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk02(const Gk02Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk03(const Gk03Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk04(const Gk04Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk05(const Gk05Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk06(const Gk06Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk07(const Gk07Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk08(const Gk08Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk09(const Gk09Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk10(const Gk10Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk11(const Gk11Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk12(const Gk12Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk15(const Gk15Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk19(const Gk19Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);
void Gksketch_Draw_Gk20(const Gk20Record* r, OliDoc* doc, double s, double x0, double y0, double m1, double m2,
                        int layout);

// How a caller frames one sketch: layout, margins (cm) and wanted scale.
// Layout 2 ends the sketch at its width, for component 8 1.2 cm and for
// component 12 0.6 cm further right; layout 1 centres it.
struct SketchPlacement {
  int layout = 1;
  double m1 = 0.6, m2 = 0.6, m3 = 0.0, m4 = 0.0;
  double n = 0.0;  // wanted scale, 0 automatic
};
// Extents, frame, sketch and close for one record; the sketch scale k that
// the frame chose, or 0 when nothing was drawn.
double Gksketch_Frame(const Gk01Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk02Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk03Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk04Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk05Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk06Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk07Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk08Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk09Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk10Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk11Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk12Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk15Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk19Record& r, OliDoc* doc, const SketchPlacement& p);
double Gksketch_Frame(const Gk20Record& r, OliDoc* doc, const SketchPlacement& p);
// A sketch drawn before under the same record, placement and state is
// written again from what it wrote (on by default); the previous setting.
int Gksketch_Keep_Sketches(int on);
void Gksketch_Forget_Kept_Sketches(void);
// How many sketches were written again so far in this process.
long Gksketch_Kept_Sketches_Taken(void);
// The driver's placement of component n (1..20); beam_splice for component 19.
SketchPlacement Gksketch_Driver_Placement(int component, bool beam_splice);

// The basic component a record belongs to.
inline int Gksketch_Number(const Gk01Record&) { return 1; }
inline int Gksketch_Number(const Gk02Record&) { return 2; }
inline int Gksketch_Number(const Gk03Record&) { return 3; }
inline int Gksketch_Number(const Gk04Record&) { return 4; }
inline int Gksketch_Number(const Gk05Record&) { return 5; }
inline int Gksketch_Number(const Gk06Record&) { return 6; }
inline int Gksketch_Number(const Gk07Record&) { return 7; }
inline int Gksketch_Number(const Gk08Record&) { return 8; }
inline int Gksketch_Number(const Gk09Record&) { return 9; }
inline int Gksketch_Number(const Gk10Record&) { return 10; }
inline int Gksketch_Number(const Gk11Record&) { return 11; }
inline int Gksketch_Number(const Gk12Record&) { return 12; }
inline int Gksketch_Number(const Gk15Record&) { return 15; }
inline int Gksketch_Number(const Gk19Record&) { return 19; }
inline int Gksketch_Number(const Gk20Record&) { return 20; }

// The sketch as the component driver and the plate checks frame it.
template <class R>
double Gksketch_Driver_Frame(const R& r, OliDoc* doc, bool beam_splice) {
  return Gksketch_Frame(r, doc, Gksketch_Driver_Placement(Gksketch_Number(r), beam_splice));
}
