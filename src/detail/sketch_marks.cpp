// The marks of the late side passes. In a measuring run each only widens the
// box by the points it would draw through (one black line of no length).

#include "detail/sketch_marks.h"

#include <cstring>

#include "core/pixel_shapes.h"
#include "detail/pixkit.h"
#include "platform/kvrowin.h"

namespace {

// A round dot: rows 0x70, 0xF8, 0xF8, 0xF8, 0x70.
constexpr unsigned char kDot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

void Extend(const SketchFrame& f, int x, int y) { Sk_Line(f, x, y, x, y); }

}  // namespace

void Sk_Dim(const SketchFrame& f, int x0, int y0, int x1, int y1, const char* label, int mode) {
  if (f.measuring) {
    Extend(f, x0, y0);
    return Extend(f, x1, y1);
  }
  Px_Dimension_Line(x0, y0, x1, y1, label && label[0] ? label : nullptr, mode);
}

void Sk_Dim_V(const SketchFrame& f, int x, int y0, int y1, const char* label) {
  Sk_Tick(f, x - 10, y0, x + 10, y0);
  Sk_Tick(f, x - 10, y1, x + 10, y1);
  Sk_Dim(f, x, y0, x, y1, label, 1);
}

void Sk_Tick(const SketchFrame& f, int x0, int y0, int x1, int y1) { Sk_Line(f, x0, y0, x1, y1); }

void Sk_Text(const SketchFrame& f, int x, int y, const char* text) {
  if (f.measuring) return Extend(f, x, y);
  pxFgc(f.black);
  pxText(x, y, text, int(std::strlen(text)));
}

void Sk_Styled_Line(const SketchFrame& f, int x0, int y0, int x1, int y1, int style, int width, int colour) {
  if (f.measuring) {
    Extend(f, x0, y0);
    return Extend(f, x1, y1);
  }
  pxFgc(colour);
  pxSLn(style);
  pxTkLn(x0, y0, x1, y1, width);
  pxSLn(PX_LINE_SOLID);
}

void Sk_Dot(const SketchFrame& f, int x, int y, int colour) {
  if (f.measuring) {
    Extend(f, x - 2, y - 2);
    return Extend(f, x + 2, y + 2);
  }
  pxFgc(colour);
  pxMask(x - 2, y - 2, x + 2, y + 2, kDot, 1);
}

void Sk_Bolt_Side(const SketchFrame& f, int x1, int y1, int x2, int y2, const SketchBoltPx& b, int direction) {
  if (f.measuring) {
    Extend(f, x1, y1);
    return Extend(f, x2, y2);
  }
  Pix_Draw_Bolt_Side(x1, y1, x2, y2, b.shank, b.head_w, b.head, b.nut, b.head_washer, b.nut_washer, b.washer, direction, f.green, 1, f.black);
}

const ProfileRecord& Sk_Joint_Section(const SketchSide& sd) {
  const SideMemberBlock& b = sd.s->member;
  const ProfileRecord& c = b.connection_section;
  return c.status != PROFILE_NONE && c.h > 0 ? c : b.beam_profile;
}
