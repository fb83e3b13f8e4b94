// The registered detail drawing and the run's remembered scale.

#include "anschluss/nchw_detail.h"

#include <cmath>

#include "oli/verdict.h"

namespace {
NchwDetailDrawing s_drawing = nullptr;
double s_scale = 0.0;
}  // namespace

void Nchw_Register_Detail_Drawing(NchwDetailDrawing drawing) { s_drawing = drawing; }
int Nchw_Detail_Drawing_Registered(void) { return s_drawing != nullptr; }

double Nchw_Draw_Detail(const JointData* joint, int view, double scale, int load_kind, OliDoc* doc, int print_mode,
                        int spf_export) {
  if (!s_drawing) {
    Verdict_Write_Note_Line(doc, "Detailzeichnung nicht dargestellt");
    return 0.0;
  }
  const double r = s_drawing(joint, view, nullptr, scale, load_kind, doc, print_mode, spf_export);
  return std::isfinite(r) && r > 0.0 ? r : 0.0;
}

double Nchw_Remembered_Detail_Scale(void) { return s_scale; }
void Nchw_Remember_Detail_Scale(double scale) { s_scale = std::isfinite(scale) && scale > 0.0 ? scale : 0.0; }

double Nchw_Later_Detail_Scale(const JointData* joint) {
  return joint && joint->print_control.scale > 0.1 ? s_scale : 0.0;
}
