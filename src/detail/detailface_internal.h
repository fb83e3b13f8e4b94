#pragma once
// The column's stiffeners and the tension plate with its bolts in a side's
// face view, beside the parts detailface.cpp draws itself.

#include "detail/detaildraw_internal.h"

// A transverse stiffener of the column at its elevation level: middle y,
// thickness t, lower (the one at the beam's lower flange).
struct FaceStiffener {
  double y, t;
  int lower;
};
inline constexpr int FACE_MAX_STIFFENERS = 2;

// The column's stiffeners the face view of the side shows; their count.
int Face_Stiffeners(const DetailFrame& f, int side, FaceStiffener* out);
// Their halves beside the column web, drawn before the beam's section.
void Face_Stiffener_Plates(const DetailFrame& f, double x0, const FaceStiffener* st, int n);
// Their web welds with the symbol and their thickness, over the beam.
void Face_Stiffener_Marks(const DetailFrame& f, int side, double x0, const FaceStiffener* st, int n);

// The joint's bolted tension plate on the beam's upper flange, as the face
// view shows it.
struct FaceTensionPlate {
  int on;
  double b, t, e2;  // width, thickness seen (over cos alpha_b), edge distance of the bolts
  const FastenerRecord* bolts;
};
FaceTensionPlate Face_Tension_Plate(const DetailFrame& f, int side);
// The plate over the beam's upper edge y_t with its two bolts through it
// and the flange in side view.
void Face_Draw_Tension_Plate(const DetailFrame& f, int side, const FaceTensionPlate& p, double x0);

// A flat bar spliced at its web alone with equal bolt groups shows no
// detail of its web plate: the section carries the member depth and the
// web bolt pattern in the right margin instead. beam_top: the member's top
// face in the section.
void Face_Flat_Bar_Chains(const DetailFrame& f, double beam_top);
