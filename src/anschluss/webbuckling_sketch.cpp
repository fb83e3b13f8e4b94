#include "anschluss/webbuckling_sketch.h"

#include <algorithm>
#include <cmath>

#include "core/ctools.h"
#include "core/numeric.h"
#include "core/ulmo.h"
#include "drawings/drawrec.h"
#include "drawings/partdraw.h"
#include "drawings/profdraw.h"
#include "oli/olicolor.h"
#include "oli/olidim.h"
#include "oli/olipara.h"
#include "oli/olisymbols.h"
#include "oli/uoliplot.h"
#include "oli/uoliwrt.h"
#include "platform/kvrogrft.h"

namespace {

constexpr double kReserveCm = 5.0;
constexpr double kBoxWidthCm = 3.8;
constexpr double kBoxHeightCm = 5.0;
constexpr int kPenBlack = 0;
constexpr int kPenWhite = 1;
constexpr int kPenSection = 15;
constexpr int kPenAxes = 10;
constexpr int kZonePattern = 0x40;

}  // namespace

WebBucklingSketch Web_Buckling_Sketch_Open(OliDoc* doc, const ProfileRecord& eff, double g, double z_g,
                                           double z_s_eff) {
  WebBucklingSketch sketch;
  const double width = std::max(eff.b_fo, eff.b_fu), h = eff.h;
  if (!doc || !Dr_Finite({width, h, g, z_g, z_s_eff, eff.t_w, eff.z_s}) || !(width >= 1.0) || !(h >= 1.0))
    return sketch;
  const double indent = Oli_Para_Get_Left_Indent();
  Oli_End_Text_Block(doc);
  Oli_Para_Set_Left_Indent(indent);
  OLI_reserveSpaceCM(doc, kReserveCm);
  sketch.slot = Oli_Store_Y_Slot(doc);
  const double factor = Choose_Drawing_Scale(width, h, kBoxWidthCm, kBoxHeightCm, 1), s = 1.0 / factor;
  Plot_Reset_Palette();
  Oli_Begin_Graphic(doc, -1.4 * s, h + 0.05 * s, width + 1.4 * s, -0.05 * s, factor, factor, 0.0, nullptr);
  Dr_Text_Style(6);
  Dr_Style(9);
  Dr_Weight(1);
  Dr_Solid();
  Oli_Set_Dimension_Style(OLI_DIM_DOTS);
  Dr_Group_Begin();
  SectionDrawOptions o;
  Partdraw_Clear_Section_Options(&o);
  o.profile = &eff;
  o.x = o.x2 = width / 2;
  o.scale = s;
  o.fill_pen = kPenSection;
  o.line_weight = 1;
  o.line_pen = kPenBlack;
  Partdraw_Profile_Section(&o, doc, 0, SECTION_AXES_NONE, 0);
  const double xc = width / 2;
  if (g > 0.001)
    Partdraw_Rectangle(xc - eff.t_w / 2, z_g - g / 2, xc + eff.t_w / 2, z_g + g / 2, kPenWhite, kZonePattern, 1,
                       kPenBlack);
  Dr_Pen(kPenAxes);
  Oli_Draw_Axis_Cross(xc, z_s_eff, "z", "y", 0.6, NUM_PI / 2);
  Dr_Pen(kPenBlack);
  Dr_Dimension(width + 0.8 * s, 0.0, width + 0.8 * s, z_s_eff, 0);
  if (std::fabs(z_s_eff - eff.z_s) > 0.1 && g > 0.001) {
    Dr_Dimension(-0.8 * s, eff.t_fo, -0.8 * s, z_g - g / 2, 0);
    Dr_Dimension(-0.8 * s, z_g + g / 2, -0.8 * s, h - eff.t_fu, 0);
  }
  Dr_Group_End();
  Print_To_File(doc, " -1\n");
  Oli_Restore_Y_Slot(doc, sketch.slot);
  sketch.slot = -1;
  Oli_Set_Left_Margin(doc, kWebBucklingSketchMarginCm);
  sketch.drawn = true;
  return sketch;
}

void Web_Buckling_Sketch_Close(OliDoc* doc, WebBucklingSketch* sketch) {
  if (!doc || !sketch || !sketch->drawn) return;
  const double indent = Oli_Para_Get_Left_Indent();
  Oli_End_Text_Block(doc);
  Oli_Para_Set_Left_Indent(indent);
  Oli_Set_Left_Margin(doc, 0.0);
  OLI_setYPositionCM(doc, OLI_YPOS_BELOW_LOWEST, 0.0);
  OLI_setYPositionCM(doc, OLI_YPOS_MOVE, -0.5);
  sketch->drawn = false;
}
