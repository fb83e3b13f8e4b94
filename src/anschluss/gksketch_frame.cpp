// Whether a sketch draws, and one sketch in its frame.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "anschluss/gksketch.h"
#include "anschluss/gksketch_draw.h"
#include "drawings/sketchframe.h"
#include "oli/olipara.h"
#include "oli/olistate.h"
#include "oli/plotexp.h"
#include "platform/kvrogrft.h"

using gksketch::V;

namespace {

template <class R, class Extent>
bool Layout_Width(const R& r, int layout, Extent extent) {
  double e1 = 0, e2 = 0;
  extent(&r, &e1, &e2, nullptr, nullptr);
  if (layout == 1) return V(e1) > 0.1;
  if (layout == 2) return V(e2) > 0.1;
  return false;
}

// Room (cm) below the drawing for the dimensions a sketch puts one unit
// below its origin: without it they would stand outside the frame's block.
constexpr double kRoomBelowCm = 1.0;

template <class R>
double Room_Below(const R&, int) {
  return 0.0;
}
double Room_Below(const Gk01Record& r, int) { return r.n_wp > 0 || r.stiffeners ? kRoomBelowCm : 0.0; }
// The length of a shortened stiffener (components 2 and 3).
bool Short_Stiffener(int stiffeners, double l_st, double d_c, double s_c) {
  return stiffeners && l_st > 0.1 && l_st < V(d_c) + V(s_c) - 0.1;
}
double Room_Below(const Gk02Record& r, int) {
  return Short_Stiffener(r.stiffeners, r.stiffener.length, r.d_wc, r.s_c) ? kRoomBelowCm : 0.0;
}
double Room_Below(const Gk03Record& r, int) {
  return Short_Stiffener(r.stiffeners, r.stiffener.length, r.d_c, r.s_c) ? kRoomBelowCm : 0.0;
}
double Room_Below(const Gk04Record& r, int) { return r.backing_plates && r.connection_kind != 0 ? kRoomBelowCm : 0.0; }
// The cleat's thicknesses stand one unit beyond the origin in both views.
double Room_Below(const Gk06Record&, int) { return kRoomBelowCm; }
// So does the beam flange's width in the front view.
double Room_Below(const Gk07Record& r, int layout) { return layout == 2 && r.welds ? kRoomBelowCm : 0.0; }
// The end plate's front view puts two or three rows of widths below it.
double Room_Below(const Gk05Record& r, int layout) {
  if (layout != 2) return 0.0;
  return std::fabs(V(r.b_fc) - V(r.end_plate.width)) > 0.1 ? 2.2 : 1.6;
}

template <class R, class Extent, class Draw>
double Drawn_Frame(const R& r, OliDoc* doc, const SketchPlacement& p, double shift_cm, Extent extent, Draw draw) {
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  extent(&r, &e1, &e2, &e3, &e4);
  const double w = p.layout == 2 ? V(e2) : V(e1), h = std::max({V(e3), V(e4), 0.0});
  const double m4 = std::max(p.m4, Room_Below(r, p.layout));
  const double k = Open_Component_Sketch(w, 0.0, h, p.m1, p.m2, p.m3, m4, p.n, doc);
  if (!Component_Sketch_Open()) return 0.0;
  const double x0 = p.layout == 2 ? w + shift_cm * k : w / 2;
  draw(&r, doc, k, x0, 0.0, 0.6, 0.6, p.layout);
  Close_Component_Sketch(doc);
  return k;
}

// The detailed printout draws a component's sketch again for every
// combination, and nearly always the same. A sketch is a function of its
// record, its placement, the writers' and drawings' state and whether the
// document stands at a line's start; what it wrote and the state it left
// are kept under all of that and written again as they were.
struct KeptSketch {
  std::string key;
  std::string bytes;
  std::string state_after;
  double k = 0.0;
};

constexpr size_t kKeptSketches = 64;
constexpr size_t kKeptBytes = size_t(16) << 20;

constexpr size_t kSeenSketches = 256;

std::vector<KeptSketch> s_kept;
std::vector<size_t> s_seen;  // the keys' hashes of sketches drawn once
size_t s_next_kept = 0;
size_t s_kept_bytes = 0;
bool s_keeping = true;
long s_taken = 0;

size_t Size_Of(const KeptSketch& k) { return k.key.size() + k.bytes.size() + k.state_after.size(); }

template <class T>
void Append_Bytes(std::string* key, const T& v) {
  static_assert(std::is_trivially_copyable_v<T>, "a record stands in the key as its bytes");
  key->append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class R>
std::string Key_Of(const R& r, OliDoc* doc, const SketchPlacement& p, double shift_cm) {
  std::string key;
  Oli_Save_Inputs(&key);
  Append_Bytes(&key, Gksketch_Number(r));
  Append_Bytes(&key, r);
  for (double v : {p.m1, p.m2, p.m3, p.m4, p.n, shift_cm}) Append_Bytes(&key, v);
  Append_Bytes(&key, p.layout);
  key += Platform_Stream_At_Line_Start(doc) ? '1' : '0';
  return key;
}

const KeptSketch* Find_Kept(const std::string& key) {
  for (const KeptSketch& k : s_kept)
    if (k.key == key) return &k;
  return nullptr;
}

void Keep(std::string key, std::string bytes, double k) {
  KeptSketch entry{std::move(key), std::move(bytes), {}, k};
  Oli_Save_State(&entry.state_after);
  const size_t size = Size_Of(entry);
  if (size > kKeptBytes / 4) return;
  if (s_kept.size() < kKeptSketches && s_kept_bytes + size <= kKeptBytes) {
    s_kept.push_back(std::move(entry));
  } else if (!s_kept.empty()) {
    // Round the slots: the oldest goes.
    s_next_kept %= s_kept.size();
    s_kept_bytes -= Size_Of(s_kept[s_next_kept]);
    s_kept[s_next_kept++] = std::move(entry);
  } else {
    return;
  }
  s_kept_bytes += size;
}

// The sketch draw() makes, or what it wrote before written again. Only what
// went whole through the reporting writers into the document is kept; with
// a plot file open the sketch writes its lines there too, and is drawn.
template <class R, class Drawn>
double Kept_Or_Drawn(const R& r, OliDoc* doc, const SketchPlacement& p, double shift_cm, Drawn draw) {
  if (!s_keeping || g_cad_export.file) return draw();
  std::string key = Key_Of(r, doc, p, shift_cm);
  if (const KeptSketch* kept = Find_Kept(key)) {
    Platform_Write_Stream(doc, kept->bytes.data(), kept->bytes.size());
    Oli_Restore_State(kept->state_after);
    ++s_taken;
    return kept->k;
  }
  // A sketch is kept the second time it is drawn: a printout of one
  // combination would only pay for keeping what it never writes again.
  const size_t seen = std::hash<std::string>{}(key);
  if (std::find(s_seen.begin(), s_seen.end(), seen) == s_seen.end()) {
    if (s_seen.size() >= kSeenSketches) s_seen.erase(s_seen.begin());
    s_seen.push_back(seen);
    return draw();
  }
  std::string bytes;
  const long before = std::ftell(doc);
  double k = 0.0;
  {
    // The capture ends with the drawing, however that ends.
    struct Capture {
      OliDoc* doc;
      ~Capture() { Platform_Capture_Stream(doc, nullptr); }
    } capture{doc};
    Platform_Capture_Stream(doc, &bytes);
    k = draw();
  }
  const long after = std::ftell(doc);
  if (before >= 0 && after - before == long(bytes.size()) && !std::ferror(doc))
    Keep(std::move(key), std::move(bytes), k);
  return k;
}

template <class R, class Extent, class Draw>
double Frame(const R& r, OliDoc* doc, const SketchPlacement& p, double shift_cm, Extent extent, Draw draw) {
  if (!doc || !Gksketch_Draws(r, p.layout)) return 0.0;
  return Kept_Or_Drawn(r, doc, p, shift_cm, [&] { return Drawn_Frame(r, doc, p, shift_cm, extent, draw); });
}

}  // namespace

bool Gksketch_Draws(const Gk01Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk01); }
bool Gksketch_Draws(const Gk02Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk02); }
bool Gksketch_Draws(const Gk03Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk03); }
bool Gksketch_Draws(const Gk04Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk04); }
bool Gksketch_Draws(const Gk05Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk05); }
bool Gksketch_Draws(const Gk06Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk06); }
bool Gksketch_Draws(const Gk07Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk07); }
bool Gksketch_Draws(const Gk08Record& r, int layout) {
  return Layout_Width(r, layout, Gksketch_Extent_Gk08) && V(r.b_eff_t_wb) > 1.0 / 15;
}
bool Gksketch_Draws(const Gk09Record& r, int layout) {
  const double a = r.l < 0.01 ? 2 * V(r.b) : V(r.l);
  const bool loaded = r.tension || r.shear || (r.compression && r.section_class >= 1 && r.section_class <= 3);
  return (layout == 1 || layout == 2) && a > 0.1 && loaded;
}
bool Gksketch_Draws(const Gk10Record& r, int layout) { return layout == 1 && V(r.fastener.washer_diameter) > 0.025; }
bool Gksketch_Draws(const Gk11Record& r, int layout) { return layout == 1 && V(r.fastener.washer_diameter) > 0.025; }
bool Gksketch_Draws(const Gk12Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk12); }
bool Gksketch_Draws(const Gk15Record& r, int layout) { return layout == 1 && Layout_Width(r, 1, Gksketch_Extent_Gk15); }
bool Gksketch_Draws(const Gk19Record& r, int layout) { return layout == 1 && Layout_Width(r, 1, Gksketch_Extent_Gk19); }
bool Gksketch_Draws(const Gk20Record& r, int layout) { return Layout_Width(r, layout, Gksketch_Extent_Gk20); }

double Gksketch_Frame(const Gk01Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk01, Gksketch_Draw_Gk01);
}
double Gksketch_Frame(const Gk02Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk02, Gksketch_Draw_Gk02);
}
double Gksketch_Frame(const Gk03Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk03, Gksketch_Draw_Gk03);
}
double Gksketch_Frame(const Gk04Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk04, Gksketch_Draw_Gk04);
}
double Gksketch_Frame(const Gk05Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk05, Gksketch_Draw_Gk05);
}
double Gksketch_Frame(const Gk06Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk06, Gksketch_Draw_Gk06);
}
double Gksketch_Frame(const Gk07Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk07, Gksketch_Draw_Gk07);
}
double Gksketch_Frame(const Gk08Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 1.2, Gksketch_Extent_Gk08, Gksketch_Draw_Gk08);
}
double Gksketch_Frame(const Gk09Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk09, Gksketch_Draw_Gk09);
}
double Gksketch_Frame(const Gk10Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk10, Gksketch_Draw_Gk10);
}
double Gksketch_Frame(const Gk11Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk11, Gksketch_Draw_Gk11);
}
double Gksketch_Frame(const Gk12Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.6, Gksketch_Extent_Gk12, Gksketch_Draw_Gk12);
}
double Gksketch_Frame(const Gk15Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk15, Gksketch_Draw_Gk15);
}
double Gksketch_Frame(const Gk19Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk19, Gksketch_Draw_Gk19);
}
double Gksketch_Frame(const Gk20Record& r, OliDoc* d, const SketchPlacement& p) {
  return Frame(r, d, p, 0.0, Gksketch_Extent_Gk20, Gksketch_Draw_Gk20);
}

int Gksketch_Keep_Sketches(int on) {
  const int old = s_keeping ? 1 : 0;
  s_keeping = on != 0;
  return old;
}

void Gksketch_Forget_Kept_Sketches(void) {
  s_kept.clear();
  s_seen.clear();
  s_next_kept = 0;
  s_kept_bytes = 0;
}

long Gksketch_Kept_Sketches_Taken(void) { return s_taken; }

namespace {

// The driver's placement of each component whose sketch differs from the
// centred one with the default margins; the others take the default. A
// placement of its own on a beam splice where the sketch needs one (the
// welds of a splice, with their wide margin right of the sketch).
struct DriverPlacement {
  int n;
  SketchPlacement p;
  bool on_splice = false;
  SketchPlacement splice = {};
};
constexpr DriverPlacement kDriverPlacements[] = {
    {1, {.layout = 2}},
    {2, {.layout = 2}},
    {3, {.layout = 2}},
    {7, {.m2 = 0.0}},
    {8, {.layout = 2, .m3 = 1.2}},
    {9, {.m4 = 0.6}},
    {10, {.m4 = 0.6}},
    {11, {.m4 = 0.6}},
    {12, {.layout = 2, .m4 = 0.6}},
    {19, {.m4 = 0.6}, true, {.m3 = 9.0}},
};

}  // namespace

SketchPlacement Gksketch_Driver_Placement(int component, bool beam_splice) {
  for (const DriverPlacement& d : kDriverPlacements)
    if (d.n == component) return beam_splice && d.on_splice ? d.splice : d.p;
  return {};
}
