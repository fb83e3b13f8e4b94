// Weld group by the line cross-section method: lines from the profile,
// section values, force distribution, end-point stresses, weld checks, and
// the printout and drawing written on the way.

#include "elements/weldgroup_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#include <type_traits>

#include "core/bytes_restore.h"
#include "core/constants.h"
#include "core/textline.h"
#include "core/textutil.h"
#include "core/ulmo.h"
#include "elements/weld.h"
#include "nad/nad.h"
#include "oli/oliarcs.h"
#include "oli/olicolor.h"
#include "oli/olipal.h"
#include "oli/olipara.h"
#include "oli/olitext.h"
#include "oli/uoliplot.h"
#include "oli/uoliwrt.h"
#include "oli/verdict.h"

namespace {

// Null until Weldgroup_Set_Section_Drawer is called. Run takes Draw_Section only when a drawer is
// set and drawing was asked for; otherwise the lines are printed as a list. The drawer's return
// value is used as the scale of its drawing, in mm of profile per cm on paper.
WeldgroupSectionDrawer s_drawer = nullptr;

constexpr double kGiven = jc::kGivenValue;
constexpr double kNoWeld = 0.1;          // a throat or a length up to this is none
constexpr double kSymmetryLimit = 0.01;  // kN, kNm and mm
constexpr double kEndTolerance = 0.1;    // end points this far outside the profile are dropped
constexpr double kIndent = 0.3;
constexpr double kLabelIndent = 1.3;
constexpr double kSpace = 0.3;
// Extremes start at plus or minus twice this value, so one that is still beyond it after the loops
// met no point and is turned into 0. This holds as long as real stresses stay below 10000 N/mm² in
// size.
constexpr double kNever = 1e4;  // an extreme never replaced
constexpr double kMaxContact = 0.75;
constexpr double kKilo = 0.001;
constexpr double kMega = 1e-6;
constexpr int kMaxPoints = 4;  // a round line has four, every other line two
constexpr int kLastLineNumber = 12;
constexpr int kCharTabs = 2;
constexpr int kCmTabs = 1;
constexpr double kCharacterCm = 0.3;
constexpr double kReserveCm = 6.0;
constexpr double kListBesideCm = 13.0;

// Palette slots of the drawing.
constexpr int kLabelSlot = 4;
constexpr int kOutlineSlot = 5;
constexpr int kFilletSlot = 6;
constexpr int kButtSlot = 13;
constexpr int kPointPattern = 64;

constexpr const char* kPerp = "s";
constexpr const char* kPar = "p";

enum ShearClass { kHorizontal, kVertical, kTip };

// A point with used = false is not there, and z is then -1. The loops test used before they read a
// stress. While Place runs, y holds u or x in the frame of the profile type; it becomes y' before
// Place returns, whereas z counts from the top face from the start.
struct Point {
  double y = 0.0;   // y' from the profile's vertical centroidal axis
  double z = -1.0;  // z' down from the top face
  bool used = false;
  double sigma = 0.0, tau_y = 0.0, tau_z = 0.0;  // tau_z: the tangential shear of a round line
  double tau_torsion = 0.0;                      // the part of the shear from torsion
  bool contact = false;                          // compression reduced by contact
};

// One slot per position. Position, number, shear class and thickness are filled even when the
// position ends up without a weld, so that references to a number still work. The remaining values
// count only where made is set.
struct Line {
  bool made = false;
  int position = 0, number = 0;
  int shear_class = kTip;
  bool horizontal = true;
  bool mid = false;  // at mid-thickness of its part
  // yc and zc are measured from the profile's centroid, while the points keep z' from the top
  // face, so formulas that mix the two subtract z_s first. Iy, Iz and Iyz belong to the line's own
  // centre and leave out the parallel-axis part.
  double t_part = 0.0, a = 0.0, l = 0.0, A = 0.0, yc = 0.0, zc = 0.0, Iy = 0.0, Iz = 0.0, Iyz = 0.0;
  double phi_deg = 0.0, cos_phi = 1.0, sin_phi = 0.0;  // the throat section against the line's plane
  int n = 0;
  Point p[kMaxPoints];
  double N = 0.0, My = 0.0, Mz = 0.0, Vy = 0.0, Vz = 0.0;  // distributed, N and Nmm
};

// Working state of one check, handed from step to step: Build_Lines fills lines and sums, Run
// shifts the sums to the centroid, Distribute and Point_Stresses write the point stresses,
// Check_Welds reads them. Members must stay plain values and pointers, because kept groups are
// copied byte by byte and a static_assert below insists on it.
struct Ctx {
  WeldGroupRecord* r = nullptr;
  OliDoc* report = nullptr;
  int detail = 0, print_limits = 0, draw = 0, print_distribution = 0;
  int type = 0;
  bool lines_mode = false, full_pen_group = false, round = false, symmetric = false, split = false;
  const char* word = "Naht";
  double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
  double half = 0.0;  // from the reference of u to the left edge
  double N = 0.0, My = 0.0, Mz = 0.0, Vy = 0.0, Vz = 0.0, Mx = 0.0;
  // Run sets Mx to 0 when the group has no torsional modulus. This copy keeps the moment that was
  // asked for, so that the printout can name it next to the message that it is ignored.
  double Mx_given = 0.0;
  Line L[WELDGROUP_POSITIONS];
  int order[WELDGROUP_POSITIONS] = {};
  int count_order = 0;
  bool throat_failed = false;
  // Make_Line sums these about the profile's centroid. Run then moves the three second moments to
  // the centroid of the lines, so code placed before that shift must not read them as centroidal
  // values.
  double Aw = 0.0, SAz = 0.0, SAy = 0.0, Iwy = 0.0, Iwz = 0.0, Iwyz = 0.0, Awy = 0.0, Awz = 0.0;
  double sum_l = 0.0, a_min = 0.0, Wt = 0.0, dy = 0.0, dz = 0.0;
  int lines = 0;
  double Mwy = 0.0, Mwz = 0.0, tau_T = 0.0;
  double s_max = -2.0 * kNever, s_min = 2.0 * kNever, ty_max = 0.0, tz_max = 0.0;
  int gov_position = -1, gov_point = -1;
  int pairs_equal = -1;  // -1 until asked
};

double Kn(double v) { return v * kKilo; }
double Knm(double v) { return v * kMega; }

bool Rules_2025() { return g_ec3_edition == 1; }

bool Is_Round(int type) { return type == PROFILE_ROUND || type == PROFILE_TUBE; }
bool Is_Tee(int type) { return type == PROFILE_T || type == PROFILE_HALF_I; }
bool Is_Tip(int position) { return position >= 8 && position <= 11; }
bool Is_Mirror(int position) {
  return position == 5 || position == 6 || position == 7 || position == 10 || position == 11;
}
int Mirror_Of(int position) {
  switch (position) {
    case 5: return 1;
    case 6: return 2;
    case 7: return 4;
    case 10: return 8;
    case 11: return 9;
    default: return position;
  }
}
// In split mode these four are half faces that meet at the web axis. Each has one free end, so
// Build_Lines deducts a instead of 2a from its length.
bool Split_Half(int position) {
  return position == 0 || position == 3 || position == WELDGROUP_TOP_SECOND_HALF ||
         position == WELDGROUP_BOTTOM_SECOND_HALF;
}

// Decides which lines take shear in the conventional mode: vertical lines add to A_w,z, horizontal
// ones to A_w,y, and tips to neither. The class is separate from the geometry: position 9 of a tee
// is placed as a horizontal line yet counts as a tip, whereas position 9 of an angle counts as
// horizontal.
int Shear_Class(int type, int position) {
  if (type == PROFILE_FLAT || type == PROFILE_RHS) return position == 0 || position == 3 ? kHorizontal : kVertical;
  if (position == 2 || position == 6) return kVertical;
  if (Is_Tip(position)) return type == PROFILE_ANGLE && position == 9 ? kHorizontal : kTip;
  return kHorizontal;
}

const char* P() { return g_oli_line_prefix; }

// Closes the text block without losing the indent the blocks around us use.
void Close_Block(OliDoc* report) {
  const double indent = Oli_Para_Get_Left_Indent();
  Oli_End_Text_Block(report);
  Oli_Para_Set_Left_Indent(indent);
}

void Indent_By(double cm) { Oli_Para_Set_Left_Indent(Oli_Para_Get_Left_Indent() + cm); }

// Character tab stops at the offsets from the current indent (plus one step
// at full detail).
void Char_Tabs(const Ctx& c, const double* offsets, int n) {
  // Converts the indent from cm into characters of 0.3 cm. With an indent of 0.6 cm at full detail
  // the base is (0.6 + 0.3) / 0.3 = 3, so an offset of 7 gives a stop at 10. The array holds eight
  // stops; the callers pass at most six.
  const double base = (Oli_Para_Get_Left_Indent() + (c.detail >= 2 ? kIndent : 0.0)) / kCharacterCm;
  double stops[8];
  for (int i = 0; i < n && i < 8; ++i) stops[i] = base + offsets[i];
  Oli_Para_Set_Tabs(kCharTabs, nullptr, stops, n);
}

const char* Sign(double a, double b) { return Oli_Sign_Le(static_cast<float>(a), static_cast<float>(b)); }

// The threshold applies to the number handed in, so the unit matters: Any(Kn(v)) asks in kN and
// Any(Knm(m)) in kNm, which hides tiny remainders in N or Nmm from the printout.
bool Any(double v) { return std::fabs(v) > kGiven; }

// --- Lines -------------------------------------------------------------------

double Part_Thickness(const Ctx& c, int position) {
  const ProfileRecord& p = c.r->profile;
  switch (c.type) {
    case PROFILE_FLAT: return std::min(p.h, p.t_w);
    // A solid round bar has no wall, so the thickness of the plate it is welded to stands in. The
    // weld validation then compares the plate with itself and the bar adds no limit of its own.
    case PROFILE_ROUND: return c.r->plate.thickness;
    case PROFILE_TUBE: return p.t_w;
    case PROFILE_RHS: return position == 0 || position == 3 ? p.t_fo : p.t_w;
    case PROFILE_ANGLE: return position == 2 || position == 6 || position == 9 ? p.t_w : p.t_fo;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z:
      return position == 2 || position == 6 ? p.t_w : p.t_fo;
    default:
      if (position == 2 || position == 6) return p.t_w;
      if (Is_Tee(c.type)) return position == 9 ? p.t_w : p.t_fo;
      if (position == 3 || position == 4 || position == 7 || position == 9 || position == 11 ||
          position == WELDGROUP_BOTTOM_SECOND_HALF)
        return p.t_fu;
      return p.t_fo;
  }
}

// Fills y with u or x, not yet with y'; Place converts it at its end. The order of the two ends
// fixes the point numbers 0 and 1 that appear in the printout and the drawing.
void Set_Horizontal(Line& L, double u1, double u2, double z) {
  L.horizontal = true;
  L.n = 2;
  L.p[0].y = u1;
  L.p[1].y = u2;
  L.p[0].z = L.p[1].z = z;
}

void Set_Vertical(Line& L, double u, double z1, double z2) {
  L.horizontal = false;
  L.n = 2;
  L.p[0].y = L.p[1].y = u;
  L.p[0].z = z1;
  L.p[1].z = z2;
}

// Places the line of its position in the frame of the type (u from the web
// axis, or x from the back of an angle or a channel) and turns u or x into
// y'. False when the type has no such line.
bool Place(const Ctx& c, Line& L) {
  const ProfileRecord& p = c.r->profile;
  const double h = p.h, t_w = p.t_w, b = p.b_fo, t_f = p.t_fo, b_u = p.b_fu, t_u = p.t_fu;
  const double l = L.l;
  const bool mid = L.mid;
  const int pos = L.position;
  // Angles and channels count x from their back, the other types count u from the web axis. The
  // two need different conversions to y' at the end, and this flag selects the one to use.
  bool from_back = false;  // x from the back instead of u
  switch (c.type) {
    case PROFILE_FLAT:
      switch (pos) {
        // A weld shorter than its face is centred on the face, here and for the other types where
        // the line is set from its middle minus and plus l/2. A length of 80 on a flat thus runs
        // from -40 to 40.
        case 0: Set_Horizontal(L, -l / 2.0, l / 2.0, 0.0); break;
        case 1: Set_Vertical(L, t_w / 2.0, h / 2.0 - l / 2.0, h / 2.0 + l / 2.0); break;
        case 2: Set_Vertical(L, -t_w / 2.0, h / 2.0 - l / 2.0, h / 2.0 + l / 2.0); break;
        case 3: Set_Horizontal(L, -l / 2.0, l / 2.0, h); break;
        default: return false;
      }
      break;
    case PROFILE_RHS:
      switch (pos) {
        case 0: Set_Horizontal(L, -l / 2.0, l / 2.0, mid ? t_f / 2.0 : 0.0); break;
        case 1: Set_Vertical(L, mid ? b / 2.0 - t_w / 2.0 : b / 2.0, h / 2.0 - l / 2.0, h / 2.0 + l / 2.0); break;
        case 2: Set_Vertical(L, mid ? t_w / 2.0 - b / 2.0 : -b / 2.0, h / 2.0 - l / 2.0, h / 2.0 + l / 2.0); break;
        case 3: Set_Horizontal(L, -l / 2.0, l / 2.0, mid ? h - t_f / 2.0 : h); break;
        default: return false;
      }
      break;
    case PROFILE_ANGLE: {
      from_back = true;
      const double inner1 = (c.s3 + p.d_w) / 2.0;                // straight inner face of leg 1
      // Middle of the stretch between t_w + s1 and b - s3. With t_w = 10, s1 = 12, b = 100 and s3
      // = 6 this is (22 + 94) / 2 = 58, and a weld of the full 72 runs from 22 to 94 without
      // entering the rounded parts.
      const double inner2 = (t_w + c.s1 + b - c.s3) / 2.0;       // straight inner face of leg 2
      switch (pos) {
        case 2: Set_Vertical(L, mid ? t_w / 2.0 : 0.0, h / 2.0 - l / 2.0, h / 2.0 + l / 2.0); break;
        case 6: Set_Vertical(L, t_w, inner1 - l / 2.0, inner1 + l / 2.0); break;
        case 9: Set_Horizontal(L, 0.0, l, 0.0); break;
        case 0: Set_Horizontal(L, b / 2.0 - l / 2.0, b / 2.0 + l / 2.0, mid ? h - t_f / 2.0 : h); break;
        case 1: Set_Horizontal(L, inner2 - l / 2.0, inner2 + l / 2.0, h - t_f); break;
        // Runs upwards from the bottom edge, so a shorter weld keeps its start at h. Point 0 is
        // therefore the lower end here, while lines that start at the top face have point 0 as the
        // upper end.
        case 8: Set_Vertical(L, b, h, h - l); break;
        default: return false;
      }
      break;
    }
    case PROFILE_C:
    case PROFILE_U: {
      from_back = true;
      const double inner = (t_w + c.s1 + b - c.s3) / 2.0;
      switch (pos) {
        case 0: Set_Horizontal(L, b / 2.0 - l / 2.0, b / 2.0 + l / 2.0, mid ? t_f / 2.0 : 0.0); break;
        case 1: Set_Horizontal(L, inner - l / 2.0, inner + l / 2.0, t_f); break;
        case 8: Set_Vertical(L, b, 0.0, l); break;
        case 2: Set_Vertical(L, mid ? t_w / 2.0 : 0.0, h / 2.0 - l / 2.0, h / 2.0 + l / 2.0); break;
        case 6: Set_Vertical(L, t_w, h / 2.0 - l / 2.0, h / 2.0 + l / 2.0); break;
        case 3: Set_Horizontal(L, b / 2.0 - l / 2.0, b / 2.0 + l / 2.0, mid ? h - t_f / 2.0 : h); break;
        case 4: Set_Horizontal(L, inner - l / 2.0, inner + l / 2.0, h - t_f); break;
        case 9: Set_Vertical(L, b, h, h - l); break;
        default: return false;
      }
      break;
    }
    case PROFILE_Z: {
      // The top flange points to +u, the bottom flange to -u.
      const double outer = (b / 2.0 - t_w / 2.0) / 2.0;
      const double inner = (t_w / 2.0 + c.s1 + b / 2.0 - c.s3) / 2.0;
      // The two web faces of a Z are offset against each other. The right face starts below the
      // root of the top flange and runs down to h; the left face starts at 0 and ends above the
      // root of the bottom flange. Each value is the middle of its stretch.
      const double web_right = (t_f + c.s1 + h) / 2.0, web_left = (h - t_f - c.s1) / 2.0;
      switch (pos) {
        case 0: Set_Horizontal(L, outer - l / 2.0, outer + l / 2.0, mid ? t_f / 2.0 : 0.0); break;
        case 1: Set_Horizontal(L, inner - l / 2.0, inner + l / 2.0, t_f); break;
        case 8: Set_Vertical(L, b / 2.0, 0.0, l); break;
        case 2: Set_Vertical(L, mid ? 0.0 : t_w / 2.0, web_right - l / 2.0, web_right + l / 2.0); break;
        case 6: Set_Vertical(L, mid ? 0.0 : -t_w / 2.0, web_left - l / 2.0, web_left + l / 2.0); break;
        case 3: Set_Horizontal(L, -outer - l / 2.0, -outer + l / 2.0, mid ? h - t_f / 2.0 : h); break;
        case 4: Set_Horizontal(L, -inner - l / 2.0, -inner + l / 2.0, h - t_f); break;
        case 9: Set_Vertical(L, -b / 2.0, h, h - l); break;
        default: return false;
      }
      break;
    }
    default: {
      if (!Profile_Is_I_Type(c.type) && !Is_Tee(c.type)) return false;
      const double z_top = mid ? t_f / 2.0 : 0.0;
      const double web_u = mid ? 0.0 : t_w / 2.0;
      // Middle of the straight part of the web, which begins below the top flange and its root.
      // When the two flanges differ this is not h / 2, so the web lines must not be centred on the
      // profile instead.
      const double web_z = t_f + c.s1 + p.d_w / 2.0;
      const double root_o = t_w / 2.0 + c.s1, root_u = t_w / 2.0 + c.s2;
      const bool tee = Is_Tee(c.type);
      switch (pos) {
        case 0:
          // In split mode the halves start at the web axis and grow outwards, 0 to l here and -l
          // to 0 for position 12. A shortened half therefore loses its outer end and still touches
          // its neighbour, while an unsplit face is shortened equally at both ends.
          if (c.split)
            Set_Horizontal(L, 0.0, l, z_top);
          else
            Set_Horizontal(L, -l / 2.0, l / 2.0, z_top);
          break;
        case WELDGROUP_TOP_SECOND_HALF: Set_Horizontal(L, -l, 0.0, z_top); break;
        // The inner flange lines start at the root and grow outwards, so a weld shorter than the
        // face stays next to the web instead of being centred on the flange.
        case 1: Set_Horizontal(L, root_o, root_o + l, t_f); break;
        case 5: Set_Horizontal(L, -root_o - l, -root_o, t_f); break;
        case 8: Set_Vertical(L, b / 2.0, 0.0, l); break;
        case 10: Set_Vertical(L, -b / 2.0, 0.0, l); break;
        case 2: Set_Vertical(L, web_u, web_z - l / 2.0, web_z + l / 2.0); break;
        case 6: Set_Vertical(L, -web_u, web_z - l / 2.0, web_z + l / 2.0); break;
        default:
          // A tee has no bottom flange. Its last position is the end face of the web, a horizontal
          // line at h; the other bottom positions are refused and make no line.
          if (tee) {
            if (pos != 9) return false;
            Set_Horizontal(L, -l / 2.0, l / 2.0, h);
            break;
          }
          {
            const double z_bottom = mid ? h - t_u / 2.0 : h;
            switch (pos) {
              case 3:
                if (c.split)
                  Set_Horizontal(L, 0.0, l, z_bottom);
                else
                  Set_Horizontal(L, -l / 2.0, l / 2.0, z_bottom);
                break;
              case WELDGROUP_BOTTOM_SECOND_HALF: Set_Horizontal(L, -l, 0.0, z_bottom); break;
              case 4: Set_Horizontal(L, root_u, root_u + l, h - t_u); break;
              case 7: Set_Horizontal(L, -root_u - l, -root_u, h - t_u); break;
              case 9: Set_Vertical(L, b_u / 2.0, h, h - l); break;
              case 11: Set_Vertical(L, -b_u / 2.0, h, h - l); break;
              default: return false;
            }
          }
      }
    }
  }
  const double y_0 = p.y_s;
  for (int i = 0; i < L.n; ++i) {
    // From the back the direction is reversed: y' = -(x + y_s). Otherwise u is first counted from
    // the left edge by way of half: with half = 100 and y_s = -100 the sum is 0 and y' equals u.
    // Run must therefore set half before the lines are built.
    L.p[i].y = from_back ? -(L.p[i].y + y_0) : L.p[i].y - (c.half + y_0);
    L.p[i].used = true;
  }
  return true;
}

// The end points of a round line: two in the direction of the resultant
// moment, two across the resultant shear.
void Place_Round_Points(Ctx& c, Line& L) {
  const double r = c.r->profile.h / 2.0, z_s = c.r->profile.z_s;
  // Needs the forces already taken over by Run, which is why it runs there and not inside
  // Build_Lines, and why round groups are never kept. Without a moment points 0 and 1 stay on the
  // centroidal axis and show the plain N/A stress; without shear points 2 and 3 do.
  const double M = std::hypot(c.My, c.Mz), V = std::hypot(c.Vy, c.Vz);
  L.n = 4;
  for (int i = 0; i < 4; ++i) {
    L.p[i].used = true;
    L.p[i].y = 0.0;
    L.p[i].z = z_s;
  }
  if (M >= kGiven) {
    // Puts point 0 where the bending stress is greatest in tension and point 1 opposite. With My =
    // 3 and Mz = 4 the resultant is 5, so point 0 has y' = -0.8r and z' = z_s + 0.6r; both terms
    // of the stress formula are then positive and add up to r·M/I.
    L.p[0].y = -r * c.Mz / M;
    L.p[0].z = z_s + r * c.My / M;
    L.p[1].y = r * c.Mz / M;
    L.p[1].z = z_s - r * c.My / M;
  }
  if (V >= kGiven) {
    // At these points the tangential shear of Point_Stresses reaches its full size: point 2 gives
    // +V over the shear area and point 3 the same with the opposite sign.
    L.p[2].y = r * c.Vz / V;
    L.p[2].z = z_s - r * c.Vy / V;
    L.p[3].y = -r * c.Vz / V;
    L.p[3].z = z_s + r * c.Vy / V;
  }
}

void Make_Line(Ctx& c, Line& L) {
  L.made = true;
  // The stresses are turned by half the opening angle into the throat plane: 90 degrees gives 45,
  // with sine and cosine 0.7071. Full-penetration groups and lines at mid-thickness lie in the
  // cross-section itself and are not turned.
  L.phi_deg = (c.full_pen_group || L.mid) ? 0.0 : c.r->theta / 2.0;
  const double phi = L.phi_deg * std::numbers::pi / 180.0;
  L.cos_phi = std::cos(phi);
  L.sin_phi = std::sin(phi);
  L.A = L.a * L.l;
  const double z_s = c.r->profile.z_s;
  if (c.round) {
    const double r = c.r->profile.h / 2.0;
    L.yc = L.zc = 0.0;
    // Thin-ring formulas with the radius r of the profile's outline: I = π·a·r³ about either axis.
    // The throat is taken as thin against r, so no term in a³ appears.
    L.Iy = L.Iz = std::numbers::pi * L.a * r * r * r;
    L.Iyz = 0.0;
    c.Aw += L.A;
    c.Iwy += L.Iy;
    c.Iwz += L.Iz;
    // Half of the ring's area 2π·r·a. The peak shear of a thin ring is twice the mean, so V
    // divided by this half area gives the peak directly.
    c.Awy += std::numbers::pi * r * L.a;
    c.Awz += std::numbers::pi * r * L.a;
    c.Wt = 2.0 * std::numbers::pi * r * r * L.a;
  } else {
    L.yc = (L.p[0].y + L.p[1].y) / 2.0;
    L.zc = (L.p[0].z + L.p[1].z) / 2.0 - z_s;
    // own is the line's stiffness along its length, across the one over its throat. The second
    // counts only in lines mode, where the lines stand for plate strips; for welds it is left at 0
    // and the line is treated as infinitely thin.
    const double own = L.a * L.l * L.l * L.l / 12.0, across = L.l * L.a * L.a * L.a / 12.0;
    if (L.horizontal) {
      L.Iz = own;
      L.Iy = c.lines_mode ? across : 0.0;
    } else {
      L.Iy = own;
      L.Iz = c.lines_mode ? across : 0.0;
    }
    c.Aw += L.A;
    c.SAz += L.A * L.zc;
    c.SAy += L.A * L.yc;
    // The parallel-axis part refers to the profile's centroid, since the centroid of the lines is
    // known only when every line is in. Run subtracts the shift afterwards from these sums and
    // from SAz and SAy.
    c.Iwy += L.A * L.zc * L.zc + L.Iy;
    c.Iwz += L.A * L.yc * L.yc + L.Iz;
    c.Iwyz += L.A * L.yc * L.zc;
    if (L.shear_class == kHorizontal) c.Awy += L.A;
    if (L.shear_class == kVertical) c.Awz += L.A;
  }
  // lines is still 0 for the first line, which sets the minimum. Without this case the start value
  // 0 would win, and the torsional modulus built on a_min would vanish.
  c.a_min = c.lines == 0 ? L.a : std::min(c.a_min, L.a);
  ++c.lines;
}

// The positions of the type that make lines, in the order of the table.
int Candidate_Positions(const Ctx& c, int out[WELDGROUP_POSITIONS]) {
  int n = Weldgroup_Type_Positions(c.type, out);
  if (c.split && (Profile_Is_I_Type(c.type) || Is_Tee(c.type))) out[n++] = WELDGROUP_TOP_SECOND_HALF;
  if (c.split && Profile_Is_I_Type(c.type)) out[n++] = WELDGROUP_BOTTOM_SECOND_HALF;
  return n;
}

// Block 1: the label stands on the line of the messages that follow.
void Write_Label(OliDoc* report, const char* label) {
  Close_Block(report);
  const int slot = Oli_Store_Y_Slot(report);
  Oli_Write_Text(report, "%s%s\n", P(), label);
  Close_Block(report);
  if (slot >= 0) Oli_Restore_Y_Slot(report, slot);
}

// An all-round weld has one throat, the entry of position 0, and it serves every position. The
// other entries of a_w are ignored in that case.
double Effective_Throat(const WeldGroupRecord* r, int position) { return r->all_round ? r->a_w[0] : r->a_w[position]; }

// Without an entered length, or with an all-round weld, the full face counts. The deduction of the
// weld ends is not made here but in Build_Lines, so two calls can be compared on the input alone.
double Effective_Length(const Ctx& c, int position) {
  const double full = Weldgroup_Full_Length(&c.r->profile, position, c.split, c.r->all_round);
  if (c.r->all_round) return full;
  return c.r->l_w[position] > kNoWeld ? c.r->l_w[position] : full;
}

// Compares the throat and length of the left and right lines on the inner flange faces and the web
// to within 0.01 mm. One unequal pair ends the symmetric treatment, because the right side could
// no longer stand for the left in the printout.
bool Pairs_Equal(const Ctx& c) {
  static constexpr int kPairs[3][2] = {{1, 5}, {2, 6}, {4, 7}};
  for (const auto& pair : kPairs) {
    if (std::fabs(Effective_Throat(c.r, pair[0]) - Effective_Throat(c.r, pair[1])) >= kSymmetryLimit) return false;
    if (std::fabs(Effective_Length(c, pair[0]) - Effective_Length(c, pair[1])) >= kSymmetryLimit) return false;
  }
  return true;
}

// The pairs do not depend on the forces: asked once per group.
bool Pairs_Equal_Kept(Ctx& c) {
  if (c.pairs_equal < 0) c.pairs_equal = Pairs_Equal(c) ? 1 : 0;
  return c.pairs_equal != 0;
}

// "word number: ", cut to size - 1 bytes as a C string.
void Make_Label(char* label, size_t size, const char* word, int number) {
  char digits[12];
  std::string text = word;
  text += ' ';
  text.append(digits, Text_Int(digits, number));
  text += ": ";
  // Leaves room for the terminating zero, so a word that is too long is cut and still ends as a C
  // string.
  const size_t n = std::min(text.size(), size - 1);
  std::memcpy(label, text.data(), n);
  label[n] = '\0';
}

void Build_Lines(Ctx& c) {
  WeldGroupRecord* r = c.r;
  OliDoc* report = c.report;
  const bool print_checks = report && c.print_limits &&
                            !(r->no_throat_check && r->no_length_check && !r->all_round);
  if (print_checks && c.detail >= 1 && !(r->no_throat_check && r->all_round))
    Oli_Write_Text(report, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n", P());
  WeldGeometry geometry;
  Weld_Init_Geometry(&geometry);
  geometry.kind = r->kind;
  geometry.full_penetration = r->full_penetration;
  geometry.angle = r->theta;
  geometry.full_length = !r->ends_deducted;

  // A position is dropped by continue, while its slot keeps number and shear class. Only what
  // passes every test below reaches Make_Line and enters the sums.
  int positions[WELDGROUP_POSITIONS];
  const int n = Candidate_Positions(c, positions);
  for (int k = 0; k < n; ++k) {
    const int pos = positions[k];
    Line& L = c.L[pos];
    L.position = pos;
    L.number = r->line_number[pos];
    L.shear_class = Shear_Class(c.type, pos);
    L.t_part = Part_Thickness(c, pos);
    L.mid = r->butt_mid_thickness[pos] != 0 || (c.lines_mode && c.full_pen_group);
    // Tip positions get a line only when the weld goes all round, and not even then in a
    // full-penetration group. Entries in a_w for these positions have no effect otherwise.
    if (!c.round && Is_Tip(pos) && (!r->all_round || c.full_pen_group)) continue;
    const double a = Effective_Throat(r, pos);
    // Written as a negation so that a NaN throat is treated as no weld as well, instead of passing
    // a comparison with <=.
    if (!(a > kNoWeld)) continue;
    const bool quiet = c.symmetric && Is_Mirror(pos);
    // The label only heads printed lines; the combinations computed without
    // a printout do not format it.
    char label[40] = "";
    if (report) Make_Label(label, sizeof label, c.word, L.number);
    const char* own_label = label;
    // An all-round weld has the same throat everywhere, so it is validated once, at position 0,
    // and its message is not repeated for each face.
    const bool throat_runs = !r->no_throat_check && (!r->all_round || pos == 0);
    const double indent = Oli_Para_Get_Left_Indent();
    const bool labelled = print_checks && throat_runs && !quiet;
    if (labelled) {
      Write_Label(report, label);
      Oli_Para_Set_Left_Indent(indent + kLabelIndent);
      // The label already stands on the line of the messages. The checks below get an empty one so
      // that it is not printed twice.
      own_label = "";
    }
    bool failed = false;
    if (throat_runs) {
      geometry.throat = a;
      int mode = WELD_SIDE_1, hollow = 0;
      if (c.type == PROFILE_RHS || c.type == PROFILE_TUBE) {
        mode = WELD_SIDES_BOTH;
        hollow = 1;
      } else if (c.type == PROFILE_ROUND) {
        mode = WELD_SIDES_BOTH;
      }
      if (Weld_Validate(&geometry, r->plate.thickness, L.t_part, mode, hollow, quiet ? nullptr : report, 0,
                        own_label, c.print_limits)) {
        failed = true;
        // One unfit throat fails the whole group, but not here: the loop goes on so that the
        // messages for the remaining welds are still written, and Run returns the failure
        // afterwards.
        c.throat_failed = true;
      }
    }
    double l = 0.0;
    if (!failed) {
      l = Effective_Length(c, pos);
      // The circumference always counts for a round profile; an entered length is not used, and
      // neither the end deduction nor the minimum length applies to the closed ring.
      if (c.round) l = std::numbers::pi * r->profile.h;
      if (!r->all_round && !c.round) {
        // With l = 150 and a = 5 a fillet weld keeps 140, and a half face in split mode keeps 145,
        // because its inner end runs on into the other half.
        if (r->kind == WELD_FILLET && r->ends_deducted) l -= (c.split && Split_Half(pos)) ? a : 2.0 * a;
        if (!r->no_length_check) {
          OliDoc* out = c.detail >= 1 && !quiet ? report : nullptr;
          // A weld that is too short is taken out by setting its length to 0 and the group is
          // checked with the rest. This differs from an unfit throat, which fails the group.
          if (Weld_Check_Min_Length(r->kind, r->full_penetration, a, l, out, own_label, c.print_limits)) l = 0.0;
        }
      }
    }
    if (labelled) Oli_Para_Set_Left_Indent(indent);
    // Catches a length that the end deduction has made zero or negative, and a NaN. It must come
    // before Place and Make_Line, because later steps divide by the area of the line.
    if (!(l > kGiven)) continue;
    L.a = a;
    L.l = l;
    if (!c.round && !Place(c, L)) continue;
    Make_Line(c, L);
  }
}

// Every type gets a torsional modulus as if the group were a closed hollow
// section when it goes all round or welds every main face.
void Torsional_Modulus(Ctx& c) {
  // The ring's modulus was already set in Make_Line and must not be replaced by the formulas
  // below.
  if (c.round) return;
  const ProfileRecord& p = c.r->profile;
  if (c.type == PROFILE_RHS) {
    // Closed-section formula 2·h·b·a with the thinnest throat. For h = 200, b = 100 and a = 5 it
    // gives 200000 mm³, printed as 200 cm³. One line is enough for this value; the main faces are
    // not counted for this type.
    c.Wt = c.lines > 0 ? 2.0 * p.h * p.b_fo * c.a_min : 0.0;
    return;
  }
  int main_faces = 0;
  switch (c.type) {
    case PROFILE_FLAT: main_faces = 4; break;
    case PROFILE_ANGLE: main_faces = 4; break;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_Z: main_faces = 6; break;
    case PROFILE_T:
    case PROFILE_HALF_I: main_faces = 5; break;
    default: main_faces = Profile_Is_I_Type(c.type) ? 8 : 0;
  }
  if (main_faces == 0 || c.lines == 0) return;
  int welded = 0;
  for (int pos = 0; pos < 8; ++pos)
    if (c.L[pos].made) ++welded;
  // If a main face lacks its weld and the group is not all round, Wt stays 0. Run then drops the
  // torsional moment, and the printout says that it is ignored.
  if (c.r->all_round || welded >= main_faces) c.Wt = 2.0 * p.A * c.a_min;
}

void Clean_End_Points(Ctx& c) {
  const double h = c.r->profile.h;
  for (Line& L : c.L) {
    if (!L.made) continue;
    for (int i = 0; i < L.n; ++i) {
      Point& q = L.p[i];
      if (!q.used) continue;
      // Points up to 0.1 mm outside are pulled onto the edge, those further out are dropped. With
      // h = 300 a z' of -0.05 becomes 0 and 300.2 makes the point unused. The line itself stays
      // made and keeps its area even when one end is dropped.
      if (q.z < -kEndTolerance || q.z > h + kEndTolerance) {
        q.used = false;
        q.z = -1.0;
      } else if (q.z < 0.0) {
        q.z = 0.0;
      } else if (q.z > h) {
        q.z = h;
      }
    }
  }
}

// The lines in the order of their numbers 1 to 12, then any other line in
// the order of the positions, so that every weld of the section is checked.
void Order_Lines(Ctx& c) {
  c.count_order = 0;
  // Two lines with the same number both appear, in the order of their positions. Printout, drawing
  // and weld checks walk this list, so a line missing from it would go unchecked.
  for (int number = 1; number <= kLastLineNumber; ++number)
    for (int pos = 0; pos < WELDGROUP_POSITIONS; ++pos)
      if (c.L[pos].made && c.L[pos].number == number) c.order[c.count_order++] = pos;
  for (int pos = 0; pos < WELDGROUP_POSITIONS; ++pos)
    if (c.L[pos].made && (c.L[pos].number < 1 || c.L[pos].number > kLastLineNumber)) c.order[c.count_order++] = pos;
}

bool Reference_Only(const Ctx& c, int position) { return c.symmetric && Is_Mirror(position); }

void Write_Reference(const Ctx& c, int position) {
  Oli_Write_Text(c.report, "╬tsiehe %s %d", c.word, c.L[Mirror_Of(position)].number);
}

// --- Blocks 2 and 3: drawing and list of the lines -------------------------------

void Write_List_Entry(const Ctx& c, const Line& L) {
  if (Reference_Only(c, L.position))
    Write_Reference(c, L.position);
  else
    Oli_Write_Text(c.report, "╬ta╬\\w╬r = %.1lf mm╬tl╬\\w╬r = %.1lf mm", L.a, L.l);
  Oli_Write_Text(c.report, "\n");
}

void List_Lines(const Ctx& c) {
  OliDoc* report = c.report;
  if (!report || c.detail < 1) return;
  const double stops[2] = {1.5, 4.0};
  Oli_Para_Set_Tabs(kCmTabs, nullptr, stops, 2);
  Oli_Write_Text(report, c.lines_mode ? "%s╬HQuerschnittslinien:\n" : "%s╬HSchweißnähte:\n", P());
  if (c.detail >= 2) Indent_By(kIndent);
  for (int k = 0; k < c.count_order; ++k) {
    const Line& L = c.L[c.order[k]];
    Oli_Write_Text(report, "%s%s %d: ", P(), c.word, L.number);
    Write_List_Entry(c, L);
  }
  if (c.detail >= 2) {
    Indent_By(-kIndent);
    Oli_Para_Add_Space_Before(kSpace);
  }
  Oli_Para_Clear_Tabs();
}

struct DrawFrame {
  double x_ref = 0.0;
  bool turned = false;  // angles: the drawing's axes are exchanged
};

void Draw_Point_Of(const Ctx& c, const DrawFrame& f, const Point& q, double* x, double* z) {
  if (f.turned) {
    const ProfileRecord& p = c.r->profile;
    // For angles the drawing is turned. With x_ref = -z_s the first coordinate becomes h - z',
    // because z_s cancels out, and the second becomes b minus the distance x from the back.
    // Extents has to hand over the matching x_ref, width and height.
    const double y_d = q.z - (p.h + p.z_s);
    *x = f.x_ref - y_d;
    *z = p.b_fo + p.y_s + q.y;
  } else {
    *x = f.x_ref - q.y;
    *z = q.z;
  }
}

bool Extents(const Ctx& c, double* width, double* height, DrawFrame* f) {
  const ProfileRecord& p = c.r->profile;
  *width = *height = 0.0;
  switch (c.type) {
    case PROFILE_FLAT:
      *width = p.t_w;
      *height = p.h;
      f->x_ref = p.t_w / 2.0;
      break;
    case PROFILE_ROUND:
    case PROFILE_TUBE:
      *width = *height = p.h;
      f->x_ref = p.h / 2.0;
      break;
    case PROFILE_ANGLE:
      *width = p.h;
      *height = p.b_fo;
      f->x_ref = -p.z_s;
      f->turned = true;
      break;
    case PROFILE_C:
    case PROFILE_U:
      *width = p.b_fo;
      *height = p.h;
      f->x_ref = -p.y_s;
      break;
    case PROFILE_RHS:
    case PROFILE_T:
    case PROFILE_HALF_I:
    case PROFILE_Z:
      *width = p.b_fo;
      *height = p.h;
      f->x_ref = p.b_fo / 2.0;
      break;
    default:
      if (Profile_Is_I_Type(c.type)) {
        *width = std::max(p.b_fo, p.b_fu);
        *height = p.h;
        // The profile is drawn from its left edge: the web axis lies at half the width.
        f->x_ref = *width / 2.0;
      }
  }
  // A type without a case leaves both sizes 0, so the answer is false and Draw_Section prints the
  // list instead of a drawing.
  return *width > kGiven && *height > kGiven;
}

void Draw_Lines(const Ctx& c, const DrawFrame& f, double s) {
  const ProfileRecord& p = c.r->profile;
  double cx = 0.0, cz = 0.0;
  Point centroid;
  centroid.y = 0.0;
  centroid.z = p.z_s;
  Draw_Point_Of(c, f, centroid, &cx, &cz);
  // Offsets and radii are multiplied by s, mm per cm on paper, so that they come out at the same
  // printed size whatever the size of the profile.
  const double off = 0.05 * s, radius = 0.05 * s;
  for (int k = 0; k < c.count_order; ++k) {
    const Line& L = c.L[c.order[k]];
    const int slot = (c.r->kind == WELD_FILLET && !L.mid) ? kFilletSlot : kButtSlot;
    double x[kMaxPoints], z[kMaxPoints];
    for (int i = 0; i < L.n; ++i) Draw_Point_Of(c, f, L.p[i], &x[i], &z[i]);
    if (!c.round && L.p[0].used && L.p[1].used) {
      const double mx = (x[0] + x[1]) / 2.0, mz = (z[0] + z[1]) / 2.0;
      Plot_Use_Palette_Color(kLabelSlot);
      const bool drawn_horizontal = std::fabs(x[1] - x[0]) >= std::fabs(z[1] - z[0]);
      if (L.shear_class == kTip && L.position != 9)
        Oli_Draw_Text_Format(mx, mz, 4, 4, "%d", L.number);
      else if (drawn_horizontal && mz <= cz)
        Oli_Draw_Text_Format(mx, mz - off, 2, 4, "%d", L.number);
      else if (drawn_horizontal)
        Oli_Draw_Text_Format(mx, mz + off, 0, 4, "%d", L.number);
      else if (mx <= cx)
        Oli_Draw_Text_Format(mx - off, mz, 4, 1, "%d", L.number);
      else
        Oli_Draw_Text_Format(mx + off, mz, 4, 3, "%d", L.number);
    }
    for (int i = 0; i < L.n; ++i) {
      if (!L.p[i].used) continue;
      Plot_Use_Palette_Color(slot);
      Oli_Fill_Circle(x[i], z[i], 2.0 * radius);
      Oli_Draw_Arc(x[i], z[i], 2.0 * radius, 0.0, 360.0);
      // The point number goes to the side facing away from the centroid, where it does not cover
      // the outline; points on the centroidal axis get it above or below the circle.
      if (x[i] > cx + kGiven)
        Oli_Draw_Text_Format(x[i] + radius + off, z[i], 4, 3, "%d", i);
      else if (x[i] < cx - kGiven)
        Oli_Draw_Text_Format(x[i] - radius - off, z[i], 4, 1, "%d", i);
      else
        Oli_Draw_Text_Format(x[i], z[i] + radius + off, 0, 4, "%d", i);
    }
    if (c.round) {
      Plot_Draw_Circle_With_Pens(cx, cz, p.h / 2.0, -1, 0, 2, slot);
    } else if (L.p[0].used && L.p[1].used) {
      // The pen weight follows the throat within 2 to 5. The cap at 5 comes before the conversion
      // to int, so a very large product cannot leave the range of int.
      const int weight = std::clamp(static_cast<int>(std::floor(std::fmin(s * L.a, 5.0))), 2, 5);
      Plot_Draw_Line_With_Pen(x[0], z[0], x[1], z[1], slot, weight);
    }
  }
}

// Block 2, or block 3 when nothing can be drawn.
void Draw_Section(const Ctx& c) {
  OliDoc* report = c.report;
  double width = 0.0, height = 0.0;
  DrawFrame frame;
  const bool drawable = Extents(c, &width, &height, &frame);
  if (c.detail >= 1) {
    Close_Block(report);
    OLI_reserveSpaceCM(report, kReserveCm);
    Oli_Write_Text(report, "%s╬HBerechnungsquerschnitt:\n", P());
  }
  Close_Block(report);
  // Remembers the height at which the profile is drawn, for the welds on top of it and for the
  // list beside it. Every way out of this function has to restore or free the slot: the early
  // return, the list beside and the list below each do so.
  const int slot = Oli_Store_Y_Slot(report);
  Plot_Reset_Palette();
  Oli_Set_Color_Records(1);
  const double s = drawable ? s_drawer(&c.r->profile, report, kOutlineSlot) : 0.0;
  // A scale of 0, a negative one or NaN means that nothing was drawn. Dividing by s below would be
  // meaningless, so the plain list takes over.
  if (!(s > kGiven) || !std::isfinite(s)) {
    Oli_Free_Y_Slot(slot);
    List_Lines(c);
    return;
  }
  // The welds go over the profile's drawing.
  if (slot >= 0) Oli_Restore_Y_Slot_Keep(report, slot);
  Oli_Begin_Graphic(report, -0.4 * s, height + 0.4 * s, width + 0.4 * s, -0.4 * s, 1.0 / s, 1.0 / s, 0.0, nullptr);
  Oli_Begin_Group();
  Oli_Set_Fill_Pattern(kPointPattern);
  TextLine(report).Text(" 7 10\n");
  Draw_Lines(c, frame, s);
  Oli_End_Group();
  TextLine(report).Text(" -1\n");

  // Width of the drawing on paper plus its two margins of 0.4 cm and a gap of 1.2 cm. A profile
  // 300 wide at s = 50 gives 6 + 2 = 8 cm, which is below 13, so the list stands beside the
  // drawing; otherwise it follows underneath.
  const double x = width / s + 0.8 + 1.2;
  const bool beside = x < kListBesideCm;
  if (beside) {
    if (slot >= 0) Oli_Restore_Y_Slot(report, slot);
    const double stops[3] = {x, x + 1.5, x + 4.0};
    Oli_Para_Set_Tabs(kCmTabs, nullptr, stops, 3);
  } else {
    Oli_Free_Y_Slot(slot);
    const double stops[3] = {0.4, 1.9, 4.4};
    Oli_Para_Set_Tabs(kCmTabs, nullptr, stops, 3);
    OLI_setYPositionCM(report, OLI_YPOS_MOVE, -0.7);
  }
  OLI_setYPositionCM(report, OLI_YPOS_MOVE, c.r->all_round && Profile_Is_I_Type(c.type) ? 0.2 : 0.5);
  for (int k = 0; k < c.count_order; ++k) {
    const Line& L = c.L[c.order[k]];
    if (!L.p[0].used) continue;
    Oli_Write_Text(report, "%s╬t%s %d: ", P(), c.word, L.number);
    Write_List_Entry(c, L);
  }
  Close_Block(report);
  Oli_Para_Clear_Tabs();
  if (beside) {
    OLI_setYPositionCM(report, OLI_YPOS_BELOW_LOWEST, 0.0);
    OLI_setYPositionCM(report, OLI_YPOS_MOVE, -0.5);
  } else {
    OLI_setYPositionCM(report, OLI_YPOS_MOVE, 0.2);
  }
}

// --- Block 4: design forces -----------------------------------------------------

void Write_Design_Forces(const Ctx& c) {
  OliDoc* report = c.report;
  if (!report || c.detail < 1) return;
  Oli_Write_Text(report, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n", P());
  if (c.detail >= 2) Indent_By(kIndent);
  Oli_Write_Text(report, "%s", P());
  struct Item {
    const char* format;
    double value;
  };
  const Item items[] = {{"N╬\\Ed╬r = %.2lf kN", Kn(c.N)},       {"M╬\\y,Ed╬r = %.2lf kNm", Knm(c.My)},
                        {"V╬\\z,Ed╬r = %.2lf kN", Kn(c.Vz)},    {"M╬\\z,Ed╬r = %.2lf kNm", Knm(c.Mz)},
                        {"V╬\\y,Ed╬r = %.2lf kN", Kn(c.Vy)},    {"M╬\\x,Ed╬r = %.2lf kNm", Knm(c.Mx_given)}};
  bool first = true;
  for (const Item& item : items) {
    // Tested in kN or kNm, as printed. A symmetric group has set its small side forces to 0 before
    // this point, so they do not appear either.
    if (!Any(item.value)) continue;
    if (!first) Oli_Write_Text(report, ",  ");
    Oli_Write_Text(report, item.format, item.value);
    first = false;
  }
  Oli_Write_Text(report, "\n");
  // Asks for the moment as given. Either the group has no modulus and the moment is reported as
  // ignored, or a note says that the modulus assumes a closed hollow section although the weld
  // does not go all round.
  if (Any(Knm(c.Mx_given))) {
    if (c.Wt < kGiven)
      Oli_Write_Text(report,
                     "%sDas Torsionsmoment kann von diesem Profil nicht aufgenommen werden  ê  %sM╬\\x,Ed╬r wird "
                     "ignoriert !!%s\n",
                     P(), Verdict_Color_Red(), Verdict_Color_Reset());
    else if (!c.r->all_round)
      Oli_Write_Text(report, "%sDas Torsionswiderstandsmoment W╬\\t,w╬r wird für ein geschlossenes Hohlprofil ermittelt %s\n",
                     P(), Verdict_Note_Mark());
  }
  if (c.detail >= 2) Indent_By(-kIndent);
}

// --- Block 5: section values -------------------------------------------------------

double Printed_Mm(double v) { return std::fabs(v) <= kSymmetryLimit ? 0.0 : v; }

void Write_Section_Values(const Ctx& c) {
  OliDoc* report = c.report;
  if (!report || c.detail < 1) return;
  const ProfileRecord& p = c.r->profile;
  if (c.detail >= 2) Oli_Para_Add_Space_Before(kSpace);
  Oli_Write_Text(report, "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n", P());
  if (c.detail >= 2) Indent_By(kIndent);
  const bool rounded_corners = p.rolled && p.r_o > kNoWeld && c.type != PROFILE_FLAT && !c.round &&
                               (c.type != PROFILE_RHS || c.s1 == 0.0);
  if (c.r->all_round && rounded_corners)
    Oli_Write_Text(report, "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.\n", P());
  if (c.Aw > kGiven) {
    // Converts for print: mm² times 0.01 is cm², mm³ times 0.001 is cm³, mm⁴ times 0.0001 is cm⁴.
    // The second moments shown are the ones already shifted to the centroid of the lines.
    Oli_Write_Text(report, "%s▓A╬\\w╬r = %.2lf cm²,  ", P(), c.Aw * 0.01);
    if (c.r->distribution_mode == WELDGROUP_CONVENTIONAL) {
      if (c.Awy * 0.01 > kGiven) Oli_Write_Text(report, "A╬\\w,y╬r = %.2lf cm²,  ", c.Awy * 0.01);
      if (c.Awz * 0.01 > kGiven) Oli_Write_Text(report, "A╬\\w,z╬r = %.2lf cm²,  ", c.Awz * 0.01);
    }
    Oli_Write_Text(report, "▓l╬\\w╬r = %.1lf cm\n", c.sum_l * 0.1);
  }
  Oli_Write_Text(report, "%s", P());
  if (Any(c.Iwy * 1e-4)) Oli_Write_Text(report, "I╬\\w,y╬r = %.2lf cm╬/4╬r,  ", c.Iwy * 1e-4);
  if (Any(c.Iwz * 1e-4)) Oli_Write_Text(report, "I╬\\w,z╬r = %.2lf cm╬/4╬r,  ", c.Iwz * 1e-4);
  if (Any(c.Iwyz * 1e-4)) Oli_Write_Text(report, "I╬\\w,yz╬r = %.2lf cm╬/4╬r,  ", c.Iwyz * 1e-4);
  if (Any(c.Wt * 1e-3)) Oli_Write_Text(report, "W╬\\w,t╬r = %.2lf cm·,  ", c.Wt * 1e-3);
  // Printed_Mm turns offsets of up to 0.01 mm into a plain 0, so that rounding remainders do not
  // show up as -0.0.
  if (!c.symmetric) Oli_Write_Text(report, "úy╬\\w╬r = %.1lf mm,  ", Printed_Mm(c.dy));
  Oli_Write_Text(report, "úz╬\\w╬r = %.1lf mm\n", Printed_Mm(c.dz));
  if (c.detail >= 2) Indent_By(-kIndent);
}

// --- Step 8: distribution of the forces to the lines --------------------------------

bool Distribute(Ctx& c) {
  const WeldGroupRecord* r = c.r;
  const int mode = r->distribution_mode;
  // Determinant of the two bending equations. It vanishes when the lines all lie on one straight
  // line, and is therefore compared with the product Iwy·Iwz rather than with a fixed number,
  // which would depend on the size of the group.
  const double D = c.Iwy * c.Iwz - c.Iwyz * c.Iwyz;
  // Without a usable determinant the axes are taken one by one; a moment
  // that finds no inertia stays undistributed and fails the equilibrium.
  const bool coupled = c.Iwy > kGiven && c.Iwz > kGiven && D > 1e-9 * c.Iwy * c.Iwz;
  const double iy = c.Iwy > kGiven ? 1.0 / c.Iwy : 0.0, iz = c.Iwz > kGiven ? 1.0 / c.Iwz : 0.0;
  double Sy = 0.0, Sz = 0.0, Syz = 0.0;
  for (const Line& L : c.L)
    if (L.made) {
      // Sums of the lines' own second moments, needed by the per-weld mode, which shares out shear
      // without parallel-axis terms. No line sets a product of inertia of its own, so Syz is 0 and
      // D1 is simply Sy·Sz.
      Sy += L.Iy;
      Sz += L.Iz;
      Syz += L.Iyz;
    }
  const double D1 = Sy * Sz - Syz * Syz;
  const double S_max = std::max(Sy, Sz);
  double sum_N = 0.0, sum_My = 0.0, sum_Mz = 0.0, sum_Vy = 0.0, sum_Vz = 0.0;
  for (Line& L : c.L) {
    if (!L.made) continue;
    // Distances from the centroid of the lines, so Run must have set dy and dz and shifted the
    // second moments before this function is called.
    const double yh = L.yc - c.dy, zh = L.zc - c.dz;
    const double Iy1 = L.Iy + (mode == WELDGROUP_PER_WELD ? 0.0 : L.A * zh * zh);
    const double Iz1 = L.Iz + (mode == WELDGROUP_PER_WELD ? 0.0 : L.A * yh * yh);
    const double Iyz1 = L.Iyz + (mode == WELDGROUP_PER_WELD ? 0.0 : L.A * yh * zh);
    double sigma = c.Aw > kGiven ? c.N / c.Aw : 0.0;
    if (coupled) {
      // Stress at the middle of the line from bending about both axes; multiplied by the area it
      // gives the line's normal force. If Iwyz is 0 it reduces to My·zh/Iwy - Mz·yh/Iwz, the form
      // used in the other branch.
      sigma += (c.My * (zh * c.Iwz - yh * c.Iwyz) + c.Mz * (zh * c.Iwyz - yh * c.Iwy)) / D;
      // The part of the moment that the line carries by bending about its own centre. The rest is
      // carried by the normal forces at their lever arms, and the sums at the end of the loop put
      // both parts together again.
      L.My = (c.My * (c.Iwz * L.Iy - c.Iwyz * L.Iyz) + c.Mz * (c.Iwyz * L.Iy - c.Iwy * L.Iyz)) / D;
      L.Mz = (c.My * (c.Iwyz * L.Iz - c.Iwz * L.Iyz) + c.Mz * (c.Iwy * L.Iz - c.Iwyz * L.Iyz)) / D;
    } else {
      sigma += c.My * zh * iy - c.Mz * yh * iz;
      L.My = c.My * L.Iy * iy;
      L.Mz = c.Mz * L.Iz * iz;
    }
    L.N = L.A * sigma;
    L.Vy = L.Vz = 0.0;
    if (mode == WELDGROUP_BY_STIFFNESS) {
      if (coupled) {
        // K is the share through the parallel-axis terms. With Iwyz = 0, V_z gives a line Iy/Iwy +
        // A·zh²/Iwy of itself, and these shares add up to 1 over the group because Iwy is made of
        // exactly these terms.
        const double K = L.A * (c.Vz * (zh * c.Iwz - yh * c.Iwyz) - c.Vy * (zh * c.Iwyz - yh * c.Iwy)) / D;
        L.Vy = (c.Vz * (c.Iwz * L.Iyz - c.Iwyz * L.Iz) + c.Vy * (c.Iwy * L.Iz - c.Iwyz * L.Iyz)) / D + K * yh;
        L.Vz = (c.Vy * (c.Iwy * L.Iyz - c.Iwyz * L.Iy) + c.Vz * (c.Iwz * L.Iy - c.Iwyz * L.Iyz)) / D + K * zh;
      } else {
        const double K = L.A * (c.Vz * zh * iy + c.Vy * yh * iz);
        L.Vy = c.Vy * L.Iz * iz + K * yh;
        L.Vz = c.Vz * L.Iy * iy + K * zh;
      }
    } else if (mode == WELDGROUP_PER_WELD) {
      if (std::fabs(D1) > kGiven) {
        // With Syz = 0 this is Vy·Iz/Sz and Vz·Iy/Sy, shares by throat times length cubed. Two
        // horizontal welds of equal throat with lengths 200 and 100 take 8/9 and 1/9 of V_y.
        L.Vy = (c.Vz * (Iyz1 * Sz - Syz * Iz1) + c.Vy * (Sy * Iz1 - Iyz1 * Syz)) / D1;
        L.Vz = (c.Vy * (Iyz1 * Sy - Syz * Iy1) + c.Vz * (Sz * Iy1 - Iyz1 * Syz)) / D1;
      } else if (S_max > kGiven) {
        // Reached when one direction has no stiffness, for example with horizontal lines alone.
        // Their share of V_y is then used for V_z too, so that both forces are still distributed
        // in full and pass the equilibrium test.
        double share_y = Iz1 / S_max, share_z = Iy1 / S_max;
        if (share_y <= kGiven) share_y = share_z;
        if (share_z <= kGiven) share_z = share_y;
        L.Vy = share_y * c.Vy;
        L.Vz = share_z * c.Vz;
      }
    }
    for (int i = 0; i < L.n; ++i) {
      Point& q = L.p[i];
      if (!q.used) continue;
      // Rebuilds the stress at the point from the line's own normal force and moments, with
      // distances from the line's centre. Conventional groups overwrite it later in
      // Point_Stresses; the other two modes keep it.
      double s = L.N / L.A;
      if (L.Iy > kGiven) s += (q.z - c.r->profile.z_s - L.zc) * L.My / L.Iy;
      if (L.Iz > kGiven) s -= (q.y - L.yc) * L.Mz / L.Iz;
      q.sigma = s;
      q.tau_z = L.Vz / L.A;
      q.tau_y = L.Vy / L.A;
    }
    // Adds the shares up again, the normal forces with their lever arms. Whatever could not be
    // assigned to a line shows up as a difference from the acting forces and fails the check
    // below.
    sum_N += L.N;
    sum_My += zh * L.N + L.My;
    sum_Mz += -yh * L.N + L.Mz;
    sum_Vy += L.Vy;
    sum_Vz += L.Vz;
  }
  const bool moments = std::fabs(Kn(sum_N) - Kn(c.N)) <= kGiven && std::fabs(Knm(sum_My) - Knm(c.My)) <= kGiven &&
                       std::fabs(Knm(sum_Mz) - Knm(c.Mz)) <= kGiven;
  if (!moments) {
    if (c.report)
      Oli_Write_Text(c.report, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n", P(), Verdict_Not_Ok_Mark());
    return false;
  }
  // The conventional mode assigns no shear to lines here and would fail this comparison without
  // cause. Run tests its shear against the areas A_w,y and A_w,z instead.
  if (mode != WELDGROUP_CONVENTIONAL &&
      (std::fabs(Kn(sum_Vy) - Kn(c.Vy)) > kGiven || std::fabs(Kn(sum_Vz) - Kn(c.Vz)) > kGiven)) {
    if (c.report)
      Oli_Write_Text(c.report, "%sQuerkräfte können nicht aufgenommen werden, %s\n", P(), Verdict_Not_Ok_Mark());
    return false;
  }
  return true;
}

// Block 6.
void Write_Distribution(const Ctx& c) {
  OliDoc* report = c.report;
  if (!report || !c.print_distribution || c.round) return;
  const double offsets[6] = {7, 21, 35, 49, 63, 77};
  Char_Tabs(c, offsets, 6);
  if (c.detail >= 2) {
    Oli_Para_Add_Space_Before(kSpace);
    Oli_Write_Text(report, "%s╬HSchnittgrößenverteilung:\n", P());
    Indent_By(kIndent);
  } else if (c.detail == 1) {
    Oli_Write_Text(report, "%s╬HSchnittgrößenverteilung:\n", P());
  }
  for (int k = 0; k < c.count_order; ++k) {
    const Line& L = c.L[c.order[k]];
    const bool any = Any(Kn(L.N)) || Any(Knm(L.My)) || Any(Knm(L.Mz)) || Any(Kn(L.Vy)) || Any(Kn(L.Vz));
    if (!any) continue;
    Oli_Write_Text(report, "%s%s %d: ", P(), c.word, L.number);
    if (Reference_Only(c, L.position)) {
      Write_Reference(c, L.position);
    } else {
      if (Any(Kn(L.N))) Oli_Write_Text(report, "╬tN╬\\w╬r = %.2lf kN ", Kn(L.N));
      if (Any(Knm(L.My))) Oli_Write_Text(report, "╬tM╬\\y,w╬r = %.2lf kNm ", Knm(L.My));
      if (Any(Knm(L.Mz))) Oli_Write_Text(report, "╬tM╬\\z,w╬r = %.2lf kNm ", Knm(L.Mz));
      if (Any(Kn(L.Vy))) Oli_Write_Text(report, "╬tV╬\\y,w╬r = %.2lf kN ", Kn(L.Vy));
      if (Any(Kn(L.Vz))) Oli_Write_Text(report, "╬tV╬\\z,w╬r = %.2lf kN ", Kn(L.Vz));
    }
    Oli_Write_Text(report, "\n");
  }
  if (c.r->distribution_mode == WELDGROUP_CONVENTIONAL && (Any(Kn(c.Vy)) || Any(Kn(c.Vz)))) {
    Oli_Write_Text(report, "%saus konventioneller Querkraftaufteilung:", P());
    if (Any(Kn(c.Vy))) Oli_Write_Text(report, "  V╬\\y,w╬r = %.2lf kN", Kn(c.Vy));
    if (Any(Kn(c.Vz))) Oli_Write_Text(report, "  V╬\\z,w╬r = %.2lf kN", Kn(c.Vz));
    Oli_Write_Text(report, "\n");
  }
  if (c.detail >= 2) Indent_By(-kIndent);
  Oli_Para_Clear_Tabs();
}

// --- Step 10: stresses at the end points ---------------------------------------------

bool Has_Stress(const Point& q) { return Any(q.sigma) || Any(q.tau_y) || Any(q.tau_z); }

void Keep_Extreme(double& extreme, double v) {
  // Compares sizes but keeps the sign: after 30 and -50 the stored extreme is -50. A later value
  // of equal size does not replace it.
  if (std::fabs(v) > std::fabs(extreme)) extreme = v;
}

void Point_Stresses(Ctx& c) {
  WeldGroupRecord* r = c.r;
  const ProfileRecord& p = r->profile;
  // Moves the moment from the profile's centroid to that of the lines. With N = 100 kN and dz = 20
  // mm the moment drops by 2 kNm. Write_Stresses prints the shifted value when it differs from the
  // given one.
  c.Mwy = c.My - (std::fabs(c.dz) > kGiven ? c.N * c.dz : 0.0);
  c.Mwz = c.Mz - (std::fabs(c.dy) > kGiven ? c.N * c.dy : 0.0);
  const double sigma_N = c.Aw > kGiven ? c.N / c.Aw : 0.0;
  const double tau_Vz = c.Awz > kGiven ? c.Vz / c.Awz : 0.0;
  const double tau_Vy = c.Awy > kGiven ? c.Vy / c.Awy : 0.0;
  c.tau_T = c.Wt > kGiven ? c.Mx / c.Wt : 0.0;
  // The limits are written back to the record, so the caller finds the share actually used. NaN
  // becomes 0 and values above 0.75 become 0.75; a negative share stays as it is and has no effect
  // below.
  if (std::isnan(r->contact_share)) r->contact_share = 0.0;
  if (r->contact_share > kMaxContact) r->contact_share = kMaxContact;
  const double share = r->contact_share;
  // Conventional and round groups get their stresses here from the values of the whole section.
  // Distribute never runs for round groups, so without this branch their points would have no
  // stress at all.
  const bool replace = c.r->distribution_mode == WELDGROUP_CONVENTIONAL || c.round;
  for (Line& L : c.L) {
    if (!L.made) continue;
    for (int i = 0; i < L.n; ++i) {
      Point& q = L.p[i];
      if (!q.used) continue;
      if (replace) {
        double s = sigma_N;
        if (c.Iwy > kGiven) s += c.Mwy / c.Iwy * (q.z - p.z_s - c.dz);
        if (c.Iwz > kGiven) s -= c.Mwz / c.Iwz * (q.y - c.dy);
        q.sigma = s;
        q.tau_y = q.tau_z = 0.0;
        // Tangential shear from both forces, in proportion to the distance from the respective
        // axis. At the side, y' = h/2, the V_z part is the full tau_Vz; at the top and bottom it
        // is 0.
        if (c.round)
          q.tau_z = 2.0 * (tau_Vy * (p.z_s - q.z) + tau_Vz * q.y) / p.h;
        else if (L.shear_class == kVertical)
          q.tau_z = tau_Vz;
        else if (L.shear_class == kHorizontal)
          q.tau_y = tau_Vy;
      }
      // Contact relieves compression only: a share of 0.25 turns -80 into -60 and leaves tension
      // alone. It is applied before the extremes are taken, and the flag makes the printout name
      // it.
      if (share > kGiven && q.sigma < -kGiven) {
        q.sigma *= 1.0 - share;
        q.contact = true;
      }
      if (std::fabs(c.tau_T) > kGiven) {
        if (c.round) {
          q.tau_z += c.tau_T;
          q.tau_torsion = c.tau_T;
        } else if (c.type == PROFILE_FLAT || c.type == PROFILE_RHS) {
          // The torsional shear runs round the section in one sense: positive on the top and on
          // the side of position 1, negative on the bottom and the other side. It acts along y on
          // positions 0 and 3 and along z on the two sides.
          double* target = L.position == 0 || L.position == 3 ? &q.tau_y : &q.tau_z;
          const double t = L.position == 0 || L.position == 1 ? c.tau_T : -c.tau_T;
          *target += t;
          // Kept apart from the total so that the printout can show the shear from the forces and
          // from torsion separately.
          q.tau_torsion = t;
        }
      }
      c.s_max = std::max(c.s_max, q.sigma);
      c.s_min = std::min(c.s_min, q.sigma);
      Keep_Extreme(c.ty_max, q.tau_y);
      Keep_Extreme(c.tz_max, q.tau_z);
    }
  }
  if (c.s_max < -kNever) c.s_max = 0.0;
  if (c.s_min > kNever) c.s_min = 0.0;
}

// Block 7.
void Write_End_Points(const Ctx& c) {
  OliDoc* report = c.report;
  if (!report || c.detail < 2 || !c.print_limits || !c.print_distribution || c.round) return;
  const double offsets[3] = {7, 13, 27};
  Char_Tabs(c, offsets, 3);
  Oli_Para_Add_Space_Before(kSpace);
  Oli_Write_Text(report, "%s╬HEndpunkte der %s:\n", P(), c.lines_mode ? "Linien" : "Nähte");
  Indent_By(kIndent);
  for (int k = 0; k < c.count_order; ++k) {
    const Line& L = c.L[c.order[k]];
    if (Reference_Only(c, L.position)) continue;
    // In a symmetric group Mz and Vy are 0, so the stress does not change along a horizontal line.
    // Both ends of these lines agree and one of them is enough in print.
    const bool first_only = c.symmetric && (L.position == 0 || L.position == 1 || L.position == 3 || L.position == 4);
    bool first = true;
    for (int i = 0; i < L.n; ++i) {
      if (!L.p[i].used) continue;
      if (first) Oli_Write_Text(report, "%s%s %d, ", P(), c.word, L.number);
      Oli_Write_Text(report, "╬tPkt. %d: ╬ty' = %.1lf mm ╬tz' = %.1lf mm\n", i, L.p[i].y, L.p[i].z);
      first = false;
      if (first_only) break;
    }
  }
  Indent_By(-kIndent);
  Oli_Para_Clear_Tabs();
}

void Stress_Tabs(const Ctx& c) {
  const double second = (c.round || c.detail == 0) ? 24.0 : 13.0;
  const double offsets[5] = {7, second, second + 17, second + 34, second + 51};
  Char_Tabs(c, offsets, 5);
}

// Block 8.
void Write_Stresses(const Ctx& c) {
  OliDoc* report = c.report;
  if (!report || c.detail < 1) return;
  Stress_Tabs(c);
  const bool torsion = std::fabs(c.tau_T) > kGiven;
  if (c.detail >= 2) {
    Oli_Para_Add_Space_Before(kSpace);
    if (c.round)
      Oli_Write_Text(report, "%s╬HMaximale Spannungen im Linienquerschnitt:\n", P());
    else
      Oli_Write_Text(report, "%s╬HSpannungen in den Endpunkten der %s:\n", P(), c.lines_mode ? "Linien" : "Nähte");
    Indent_By(kIndent);
    // The shifted moments are printed only if they differ visibly in kNm, that is, when a normal
    // force acts off the centroid of the lines.
    const bool dy_moment = std::fabs(Knm(c.Mwy) - Knm(c.My)) > kGiven;
    const bool dz_moment = std::fabs(Knm(c.Mwz) - Knm(c.Mz)) > kGiven;
    if (dy_moment || dz_moment) Oli_Write_Text(report, "%s", P());
    if (dy_moment) {
      Oli_Write_Text(report, "M╬\\w,y╬r = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r = %.2lf kNm", g_oli_mult_dot, Knm(c.Mwy));
      Oli_Write_Text(report, dz_moment ? ",  " : "\n");
    }
    if (dz_moment)
      Oli_Write_Text(report, "M╬\\w,z╬r = M╬\\z,Ed╬r - N╬\\Ed╬r%sy╬\\w╬r = %.2lf kNm\n", g_oli_mult_dot, Knm(c.Mwz));
    const char* v = torsion ? "V" : "";
    for (int k = 0; k < c.count_order; ++k) {
      const Line& L = c.L[c.order[k]];
      const bool first_only = c.symmetric && (L.position == 0 || L.position == 1 || L.position == 3 || L.position == 4);
      bool first = true;
      for (int i = 0; i < L.n; ++i) {
        const Point& q = L.p[i];
        if (!q.used || !Has_Stress(q)) continue;
        if (c.round) {
          Oli_Write_Text(report, "%sPkt. %d: ", P(), i);
        } else {
          if (first) Oli_Write_Text(report, "%s%s %d, ", P(), c.word, L.number);
          Oli_Write_Text(report, "╬tPkt. %d: ", i);
        }
        first = false;
        if (Reference_Only(c, L.position)) {
          Write_Reference(c, L.position);
          Oli_Write_Text(report, "\n");
          break;
        }
        if (Any(q.sigma))
          Oli_Write_Text(report, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", q.sigma);
        else
          Oli_Write_Text(report, "╬t");
        if (c.round) {
          Oli_Write_Text(report, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² ", v, q.tau_z - q.tau_torsion);
          if (torsion)
            Oli_Write_Text(report, "╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = %.2lf N/mm²", q.tau_torsion, q.tau_z);
        } else {
          // Must match the choice of target in Point_Stresses: torsion was added to tau_y on
          // positions 0 and 3 and to tau_z elsewhere, and is taken off the same component here to
          // show the part from the forces.
          const bool torsion_y = L.position == 0 || L.position == 3;
          const double tvy = q.tau_y - (torsion_y ? q.tau_torsion : 0.0);
          const double tvz = q.tau_z - (torsion_y ? 0.0 : q.tau_torsion);
          if (Any(Kn(c.Vy)) || Any(tvy)) Oli_Write_Text(report, "╬tÍ╬\\w,%sy╬r = %.2lf N/mm² ", v, tvy);
          if (Any(Kn(c.Vz)) || Any(tvz)) Oli_Write_Text(report, "╬tÍ╬\\w,%sz╬r = %.2lf N/mm² ", v, tvz);
          if (torsion) Oli_Write_Text(report, "╬tÍ╬\\w,T╬r = %.2lf N/mm²", q.tau_torsion);
        }
        if (q.contact) Oli_Write_Text(report, "  (Druckkontakt)");
        Oli_Write_Text(report, "\n");
        if (first_only) break;
      }
    }
    Indent_By(-kIndent);
    Oli_Write_Text(report, "%sExtremale Spannungen  ", P());
  } else {
    Oli_Write_Text(report, "%s╬HExtremale Spannungen:\n", P());
    Oli_Write_Text(report, "%s", P());
  }
  Oli_Write_Text(report, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²", c.s_max, c.s_min);
  if (c.round) {
    Oli_Write_Text(report, "  Í╬\\w,t,max╬r = %.1lf N/mm²", c.tz_max);
  } else {
    if (Any(Kn(c.Vy))) Oli_Write_Text(report, "  Í╬\\w,y,max╬r = %.1lf N/mm²", c.ty_max);
    if (Any(Kn(c.Vz))) Oli_Write_Text(report, "  Í╬\\w,z,max╬r = %.1lf N/mm²", c.tz_max);
  }
  Oli_Write_Text(report, "\n");
  Oli_Para_Clear_Tabs();
}

// --- Step 11: the strips of a splice ------------------------------------------------

void Lines_Results(Ctx& c) {
  WeldGroupRecord* r = c.r;
  for (int pos = 0; pos < WELDGROUP_POSITIONS; ++pos) {
    // The start values lie outside plus or minus kNever, so a position without a line, or with no
    // stressed point, ends up with 0 in the record and not with a leftover of an earlier check.
    double s_max = -2.0 * kNever, s_min = 2.0 * kNever, ty = -2.0 * kNever, tz = -2.0 * kNever;
    const Line& L = c.L[pos];
    if (L.made) {
      for (int i = 0; i < L.n; ++i) {
        const Point& q = L.p[i];
        if (!q.used || !Has_Stress(q)) continue;
        s_max = std::max(s_max, q.sigma);
        s_min = std::min(s_min, q.sigma);
        ty = std::max(ty, q.tau_y);
        tz = std::max(tz, q.tau_z);
      }
    }
    r->sigma_max[pos] = s_max < -kNever ? 0.0 : s_max;
    r->sigma_min[pos] = s_min > kNever ? 0.0 : s_min;
    r->tau_y[pos] = ty < -kNever ? 0.0 : ty;
    r->tau_z[pos] = tz < -kNever ? 0.0 : tz;
  }
}

// --- Step 12: weld checks at the end points ------------------------------------------

void Keep_U(double& stored, double u) {
  // A failure is final: once -1 is stored no later utilisation replaces it, so 0.8, -1, 0.9 ends
  // at -1. Run therefore resets the stored values to 0 at the start of every check.
  if (stored == -1.0) return;
  if (u > stored || u == -1.0) stored = u;
}

// The shear across the weld and along it.
void Resolve_Shear(const Ctx& c, const Line& L, const Point& q, double* across, double* along) {
  // On a horizontal line the shear along z crosses the weld and the shear along y follows it; on a
  // vertical line it is the other way round. A ring has tangential shear alone, which follows the
  // weld everywhere.
  if (c.round) {
    *across = 0.0;
    *along = q.tau_z;
  } else if (L.horizontal) {
    *across = q.tau_z;
    *along = q.tau_y;
  } else {
    *across = q.tau_y;
    *along = q.tau_z;
  }
}

void Write_Point_Derivation(const Ctx& c, const Line& L, int i, double phi_deg, const WeldRecord& w) {
  OliDoc* report = c.report;
  const Point& q = L.p[i];
  const char* dot = g_oli_mult_dot;
  double across = 0.0, along = 0.0;
  Resolve_Shear(c, L, q, &across, &along);
  const char* across_index = c.round ? "r" : L.horizontal ? "z" : "y";
  const char* along_index = c.round ? "t" : L.horizontal ? "y" : "z";
  Oli_Write_Text(report, "%s╬HNachweis für ", P());
  if (c.round)
    Oli_Write_Text(report, "Pkt. %d:\n", i);
  else
    Oli_Write_Text(report, "Naht %d, Pkt. %d:\n", L.number, i);
  // This step of indent is left open on purpose: the weld check prints its part at the same depth,
  // and Check_Welds takes the step back afterwards.
  Indent_By(kIndent);
  Oli_Write_Text(report, "%sSpannungen auf der wirksamen Nahtfläche (║ = %.0lf°", P(), phi_deg);
  if (Any(q.sigma)) Oli_Write_Text(report, ",  ╠╬\\w╬r = ╠╬\\w,x╬r");
  if (Any(across)) Oli_Write_Text(report, ",  Í╬\\w╬r = Í╬\\w,%s╬r", across_index);
  Oli_Write_Text(report, "):\n");
  if (c.r->directional) {
    if (Any(w.sigma_perp)) {
      Oli_Write_Text(report, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)", P(), kPerp, dot);
      if (Any(across)) Oli_Write_Text(report, " - Í╬\\w╬r%ssin(║)", dot);
      Oli_Write_Text(report, " = %.1lf N/mm²\n", w.sigma_perp);
    }
    if (Any(w.tau_perp)) {
      Oli_Write_Text(report, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)", P(), kPerp, dot);
      if (Any(across)) Oli_Write_Text(report, " + Í╬\\w╬r%scos(║)", dot);
      Oli_Write_Text(report, " = %.1lf N/mm²\n", w.tau_perp);
    }
    if (Any(w.tau_par))
      Oli_Write_Text(report, "%sÍ╬\\%s╬r = Í╬\\w,%s╬r = %.1lf N/mm²\n", P(), kPar, along_index, w.tau_par);
  } else {
    const bool shear_y = Any(q.tau_y), shear_z = Any(q.tau_z);
    if (shear_y || shear_z) {
      Oli_Write_Text(report, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²", P());
      if (c.round) {
        Oli_Write_Text(report, " + Í╬\\w,t╬r²");
      } else {
        if (shear_y) Oli_Write_Text(report, " + Í╬\\w,y╬r²");
        if (shear_z) Oli_Write_Text(report, " + Í╬\\w,z╬r²");
      }
      Oli_Write_Text(report, ")╬/1/2╬r");
    } else {
      Oli_Write_Text(report, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r", P());
    }
    Oli_Write_Text(report, " = %.1lf N/mm²\n", w.tau_w_ed_given);
  }
}

void Write_Point_Short(const Ctx& c, const Line& L, int i, bool first, bool error, double u) {
  OliDoc* report = c.report;
  const Point& q = L.p[i];
  if (first) {
    if (c.round)
      Oli_Write_Text(report, "%sPkt. %d: ", P(), i);
    else
      Oli_Write_Text(report, "%sNaht %d, ", P(), L.number);
  }
  if (!c.round) Oli_Write_Text(report, "╬tPkt. %d: ", i);
  if (Any(q.sigma))
    Oli_Write_Text(report, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", q.sigma);
  else
    Oli_Write_Text(report, "╬t");
  if (c.round) {
    if (Any(q.tau_z)) Oli_Write_Text(report, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", q.tau_z);
  } else {
    if (Any(q.tau_y)) Oli_Write_Text(report, "╬tÍ╬\\w,y╬r = %.2lf N/mm² ", q.tau_y);
    if (Any(q.tau_z)) Oli_Write_Text(report, "╬tÍ╬\\w,z╬r = %.2lf N/mm² ", q.tau_z);
  }
  if (error)
    Oli_Write_Text(report, "╬t%snicht ok !!%s", Verdict_Color_Red(), Verdict_Color_Reset());
  else
    Oli_Write_Text(report, "╬tê  U╬\\w╬r = %.3lf  %s  1  %s", u, Sign(u, 1.0), u > 1.0 ? Verdict_Not_Ok_Mark()
                                                                                      : Verdict_Ok_Mark());
  Oli_Write_Text(report, "\n");
}

// Points under the same stresses on welds of the same throat and part give
// the same weld check: a check without a printout does each such state once
// and takes its results for the points after it. Nothing else of the weld
// record changes from point to point, and a weld check reads none of the
// results the check before it left.
constexpr int kCheckedStates = 8;

// The state is compared byte by byte, so the six values must match exactly. A difference such as
// 0.0 against -0.0 costs one more weld check and changes no result.
struct CheckedState {
  double state[6];  // t of the part, a, σ⊥, τ⊥, τ∥, τ_w,Ed
  int error;
  // The results the group takes from the weld check.
  double u_max, sigma_1, f_1w_d, sigma_2, f_2w_d, f_w_ed, f_w_rd;
};

void Point_State(const WeldRecord& w, double state[6]) {
  state[0] = w.plate2.thickness;
  state[1] = w.geometry.throat;
  state[2] = w.sigma_perp;
  state[3] = w.tau_perp;
  state[4] = w.tau_par;
  state[5] = w.tau_w_ed_given;
}

// Must list the same fields as Take_Results, and these must cover whatever Check_Welds reads after
// a weld check. A new result used there has to be added in both places, or reused states would
// carry over the value of the point before.
void Keep_Results(const WeldRecord& w, int error, CheckedState* kept) {
  kept->error = error;
  kept->u_max = w.u_max;
  kept->sigma_1 = w.sigma_1;
  kept->f_1w_d = w.f_1w_d;
  kept->sigma_2 = w.sigma_2;
  kept->f_2w_d = w.f_2w_d;
  kept->f_w_ed = w.f_w_ed;
  kept->f_w_rd = w.f_w_rd;
}

int Take_Results(const CheckedState& kept, WeldRecord* w) {
  w->u_max = kept.u_max;
  w->sigma_1 = kept.sigma_1;
  w->f_1w_d = kept.f_1w_d;
  w->sigma_2 = kept.sigma_2;
  w->f_2w_d = kept.f_2w_d;
  w->f_w_ed = kept.f_w_ed;
  w->f_w_rd = kept.f_w_rd;
  return kept.error;
}

int Check_Welds(Ctx& c) {
  WeldGroupRecord* r = c.r;
  OliDoc* report = c.report;
  WeldRecord w;
  PartialFactorRecord factors;
  Weld_Init(&w);
  Partial_Factors_Init(&factors);
  w.geometry.kind = r->kind;
  w.geometry.full_penetration = r->full_penetration;
  w.geometry.angle = r->theta;
  w.geometry.full_length = !r->ends_deducted;
  factors.gamma_M2 = r->gamma_m2;
  // The weld record holds a pointer to the local factors, so both have to live until the last weld
  // check of this function.
  w.partial_factors = &factors;
  if (Rules_2025() && r->f_u_fm > 0.01) {
    w.geometry.filler_metal = 1;
    w.geometry.filler_user = 1;
    w.geometry.filler_strength = r->f_u_fm;
  }
  Plate_Copy(&r->plate, &w.plate1);
  Material_Copy(&r->profile.material, &w.plate2.material);
  // Throat and length limits were dealt with line by line in Build_Lines, where an unfit weld
  // already failed the group or was left out. The stresses are handed over ready-made instead of
  // forces.
  w.options = r->directional ? WELD_OPT_NO_VALIDATION | WELD_OPT_DIRECTIONAL : WELD_OPT_NO_VALIDATION;
  w.force_input = WELD_FORCES_STRESSES;
  w.sides = WELD_SIDE_1;
  w.check = 1;

  const bool print = report && c.detail >= 1;
  if (print) {
    Stress_Tabs(c);
    Oli_Write_Text(report, c.round ? "%s╬HNachweis des Linienquerschnitts:\n" : "%s╬HNachweise in den Endpunkten der Nähte:\n",
                   P());
    if (c.detail >= 2) Indent_By(kIndent);
    if (r->kind == WELD_BUTT && !r->full_penetration)
      Oli_Write_Text(report, "%s╬SEine nicht durchgeschweißte Stumpfnaht wird wie eine Kehlnaht nachgewiesen.\n", P());
    if (r->contact_share > kGiven)
      Oli_Write_Text(report, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n", P(), r->contact_share * 100.0);
    if (c.detail == 1 && std::fabs(c.tau_T) > kGiven)
      Oli_Write_Text(report, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n", P(), c.tau_T);
  }
  int result = 0;
  CheckedState checked[kCheckedStates];
  int checked_count = 0;
  for (int k = 0; k < c.count_order; ++k) {
    const int pos = c.order[k];
    const Line& L = c.L[pos];
    const bool shown = !Reference_Only(c, pos);
    bool first = true;
    for (int i = 0; i < L.n; ++i) {
      const Point& q = L.p[i];
      // Unstressed points are left out and do not count towards the utilisation. If no point
      // carries stress, the group ends with u_w = 0 and no governing point.
      if (!q.used || !Has_Stress(q)) continue;
      w.plate2.thickness = L.t_part;
      w.geometry.throat = L.a;
      // The directional and the simplified method fill different fields. Clearing all four keeps
      // values of the previous point out of the weld check and out of the state that is compared
      // below.
      w.sigma_perp = w.tau_perp = w.tau_par = w.tau_w_ed_given = 0.0;
      if (r->directional) {
        double across = 0.0, along = 0.0;
        Resolve_Shear(c, L, q, &across, &along);
        // Turns the stresses by phi into the throat plane. At 45 degrees, a normal stress of 100
        // with a shear across the weld of 50 gives 35.4 perpendicular to the throat and 106.1 as
        // shear in it; the shear along the weld is unchanged.
        w.sigma_perp = q.sigma * L.cos_phi - across * L.sin_phi;
        w.tau_perp = q.sigma * L.sin_phi + across * L.cos_phi;
        w.tau_par = along;
      } else {
        // The simplified method takes the size of the resultant and no direction: a normal stress
        // of 60 with a shear of 80 gives 100.
        w.tau_w_ed_given = std::sqrt(q.sigma * q.sigma + q.tau_y * q.tau_y + q.tau_z * q.tau_z);
      }
      const bool full = print && c.detail >= 2 && shown;
      if (full) Write_Point_Derivation(c, L, i, L.phi_deg, w);
      int error = 0;
      if (report) {
        error = Weld_Check(&w, full ? report : nullptr, c.detail >= 2 ? 1 : 0, 0, "");
      } else {
        double state[6];
        Point_State(w, state);
        const CheckedState* same = nullptr;
        for (int s = 0; s < checked_count && !same; ++s)
          if (std::memcmp(checked[s].state, state, sizeof state) == 0) same = &checked[s];
        if (same) {
          error = Take_Results(*same, &w);
        } else {
          error = Weld_Check(&w, nullptr, c.detail >= 2 ? 1 : 0, 0, "");
          // When the eight places are taken, further new states are still checked but not
          // remembered. The search therefore stays short, and the result does not depend on the
          // number of places.
          if (checked_count < kCheckedStates) {
            CheckedState& kept = checked[checked_count++];
            std::memcpy(kept.state, state, sizeof state);
            Keep_Results(w, error, &kept);
          }
        }
      }
      if (full) Indent_By(-kIndent);
      if (error) result = 1;
      double u = w.u_max;
      // A failed check that leaves no utilisation is recorded as -1, which Keep_U then holds for
      // the group. If the failed check does give a utilisation, that value is kept and the failure
      // is told by the return value.
      if (result && u < kGiven) u = -1.0;
      if (print && c.detail == 1 && shown) Write_Point_Short(c, L, i, first, error != 0, u);
      first = false;
      Keep_U(r->u_position[pos], u);
      const double before = r->u_w;
      Keep_U(r->u_w, u);
      // The governing values change together with u_w. Of two points with the same utilisation the
      // first one governs, and after a failure recorded as -1 the values stay those of the failing
      // point.
      if (r->u_w != before) {
        double* g = r->governing;
        g[WG_SIGMA_PERP] = w.sigma_perp;
        g[WG_TAU_PERP] = w.tau_perp;
        g[WG_TAU_PAR] = w.tau_par;
        g[WG_SIGMA_1] = w.sigma_1;
        g[WG_F_1W_D] = w.f_1w_d;
        g[WG_SIGMA_2] = w.sigma_2;
        g[WG_F_2W_D] = w.f_2w_d;
        g[WG_SIGMA_X] = q.sigma;
        g[WG_TAU_Y] = q.tau_y;
        g[WG_TAU_Z] = q.tau_z;
        g[WG_F_W_ED] = w.f_w_ed;
        g[WG_F_W_RD] = w.f_w_rd;
        c.gov_position = pos;
        c.gov_point = i;
      }
    }
  }
  if (print && c.detail >= 2) Indent_By(-kIndent);
  Oli_Para_Clear_Tabs();
  return result;
}

// Block 10.
void Write_Result(const Ctx& c) {
  OliDoc* report = c.report;
  const WeldGroupRecord* r = c.r;
  // Also skips a group recorded as -1 and one without stress, for which there is no governing
  // point to show.
  if (!report || !(r->u_w > kGiven)) return;
  const double* g = r->governing;
  if (c.detail == 1) {
    Oli_Write_Text(report, "%s╬HErgebnis:\n", P());
  } else if (c.detail >= 2) {
    Oli_Para_Add_Space_Before(kSpace);
    Oli_Write_Text(report, "%s╬HErgebnis:\n", P());
    Indent_By(kIndent);
  }
  if (c.detail >= 1 && c.gov_position >= 0) {
    const Line& L = c.L[c.gov_position];
    if (c.round) {
      Oli_Write_Text(report, "%sPkt. %d: ", P(), c.gov_point);
    } else {
      Oli_Write_Text(report, "%sNaht %d, ", P(), L.number);
      if (c.detail == 1) Oli_Write_Text(report, "╬t");
      Oli_Write_Text(report, "Pkt. %d: ", c.gov_point);
    }
    if (Any(g[WG_SIGMA_X])) Oli_Write_Text(report, "╬t╠╬\\w,x╬r = %.2lf N/mm²", g[WG_SIGMA_X]);
    if (c.round) {
      if (Any(g[WG_TAU_Z])) Oli_Write_Text(report, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", g[WG_TAU_Z]);
    } else {
      if (Any(g[WG_TAU_Y])) Oli_Write_Text(report, "╬tÍ╬\\w,y╬r = %.2lf N/mm²", g[WG_TAU_Y]);
      if (Any(g[WG_TAU_Z])) Oli_Write_Text(report, "╬tÍ╬\\w,z╬r = %.2lf N/mm²", g[WG_TAU_Z]);
    }
    Oli_Write_Text(report, "\n");
  }
  Oli_Write_Text(report, "%sMax:  ╬t", P());
  const double s1 = g[WG_SIGMA_1], f1 = g[WG_F_1W_D], s2 = g[WG_SIGMA_2], f2 = g[WG_F_2W_D];
  // The filled design values tell which method was used: the two stress comparisons come first,
  // and the force per length is printed when neither strength is set.
  if (f1 > kGiven) {
    Oli_Write_Text(report, "╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²", s1, Sign(s1, f1), f1);
    if (f2 > kGiven && s2 > kGiven)
      Oli_Write_Text(report, ",\n%s ╬t╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²", P(), s2, Sign(s2, f2), f2);
  } else if (f2 > kGiven) {
    if (s2 > kGiven)
      Oli_Write_Text(report, "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²", s2, Sign(s2, f2), f2);
  } else if (g[WG_F_W_RD] > kGiven) {
    Oli_Write_Text(report, "F╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m", Kn(g[WG_F_W_ED]),
                   Sign(g[WG_F_W_ED], g[WG_F_W_RD]), Kn(g[WG_F_W_RD]));
  }
  Oli_Write_Text(report, "  ê  U╬\\w╬r = %.3lf  %s  1  %s\n", r->u_w, Sign(r->u_w, 1.0),
                 r->u_w > 1.0 ? Verdict_Not_Ok_Mark() : Verdict_Ok_Mark());
  if (c.detail >= 2) {
    Indent_By(-kIndent);
    Oli_Para_Add_Space_Before(kSpace);
    Close_Block(report);
  }
}

// --- The check ---------------------------------------------------------------

bool Finite_Input(const WeldGroupRecord* r) {
  // NaN or infinity in a force or in the angle would pass through the comparisons further on
  // without failing them reliably, so Run refuses it before any calculation.
  const double values[] = {r->n_ed, r->m_y_ed, r->m_z_ed, r->v_y_ed, r->v_z_ed, r->m_x_ed, r->theta};
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// The throats, lengths and profile sizes are not tested one by one. A value among them that is not
// finite, or a product that overflows, shows up in these sums.
bool Finite_Section(const Ctx& c) {
  const double values[] = {c.Aw, c.SAz, c.SAy, c.Iwy, c.Iwz, c.Iwyz, c.Awy, c.Awz, c.Wt};
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

int Fail(Ctx& c) {
  // The pair of -1 and return value 1 stands for a group that could not be checked. u_w must not
  // stay at the 0 set at the start of Run, which would read as an unstressed group.
  c.r->u_w = -1.0;
  return 1;
}

void Input_Error_Line(const Ctx& c) {
  if (c.report)
    Oli_Write_Text(c.report, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n", P(),
                   Verdict_Failure_Mark());
}

// --- The lines kept between checks ---------------------------------------------
//
// The lines, their section values and the order of the checks do not depend
// on the forces: a check without a printout keeps them and the next such
// check of the same group takes them instead of building them again (one
// check per load combination). A kept set counts only for the very same
// bytes of everything it was built from: the group's input without its
// forces, the settings of the call, the edition and the annex values. Round
// lines depend on the forces and are never kept, nor is a group whose lines
// failed.

constexpr int kKeptGroups = 4;  // both sides of a joint and a splice

struct KeptKey {
  // Takes the record from its start up to the first result. An input field added to the record
  // must therefore stand before u_w, or a changed value would go unnoticed and old lines would be
  // reused.
  unsigned char record[offsetof(WeldGroupRecord, u_w)];
  unsigned char ec3[sizeof(NadEc3Block)];
  int annex;  // 0: no annex block
  int edition;
  int detail, print_limits, draw, print_distribution;
  int full_pen_group;
};

struct KeptGroup {
  bool filled = false;
  KeptKey key;
  Ctx lines;
  // What the last check run from these lines left: it differs from them
  // only where the forces reached, so putting it back is cheaper than a
  // fresh copy.
  Ctx work;
};

static_assert(std::is_trivially_copyable_v<WeldGroupRecord>);
static_assert(std::is_trivially_copyable_v<NadEc3Block>);
static_assert(std::is_trivially_copyable_v<Ctx>);
static_assert(offsetof(WeldGroupRecord, m_x_ed) - offsetof(WeldGroupRecord, n_ed) == 5 * sizeof(double),
              "the forces follow each other");

// Every byte of a key is written: no padding between its parts.
static_assert(sizeof(KeptKey) == offsetof(WeldGroupRecord, u_w) + sizeof(NadEc3Block) + 7 * sizeof(int));

KeptGroup s_kept[kKeptGroups];
int s_next_kept = 0;

void Make_Key(const WeldGroupRecord* r, int detail, int print_limits, int draw, int print_distribution,
              bool full_pen_group, KeptKey* key) {
  // Byte comparison can only err on the side of rebuilding: a differing bit anywhere, even one
  // without meaning, gives another key. The copy starts with the whole input, and the block of six
  // forces is then set to 0.
  std::memcpy(key->record, static_cast<const void*>(r), sizeof key->record);
  // The forces are the only input the lines do not depend on.
  std::memset(key->record + offsetof(WeldGroupRecord, n_ed), 0,
              offsetof(WeldGroupRecord, m_x_ed) + sizeof(double) - offsetof(WeldGroupRecord, n_ed));
  Weld_Kept_Settings(key->ec3, &key->annex, &key->edition);
  key->detail = detail;
  key->print_limits = print_limits;
  key->draw = draw;
  key->print_distribution = print_distribution;
  key->full_pen_group = full_pen_group;
}

KeptGroup* Find_Kept(const KeptKey& key) {
  for (KeptGroup& k : s_kept)
    if (k.filled && std::memcmp(&k.key, &key, sizeof key) == 0) return &k;
  return nullptr;
}

void Keep(const KeptKey& key, const Ctx& c) {
  KeptGroup& k = s_kept[s_next_kept];
  // The places are filled in turn, so a fifth group replaces the oldest one whether or not that
  // was used recently.
  s_next_kept = (s_next_kept + 1) % kKeptGroups;
  k.key = key;
  // The copy still carries the record pointer, the call settings and the forces of this check.
  // Set_Call and Run overwrite them when the set is taken again.
  k.lines = c;
  k.filled = true;
}

// The settings of the call, into a fresh context or one taken from a kept group.
void Set_Call(Ctx& c, WeldGroupRecord* r, OliDoc* report, int detail, int print_limits, int draw,
              int print_distribution, bool full_pen_group) {
  c.r = r;
  c.report = report;
  c.detail = detail;
  c.print_limits = print_limits;
  c.draw = draw;
  c.print_distribution = print_distribution;
  c.full_pen_group = full_pen_group;
}

// kept: c holds the lines of a kept group; keep_as: the key under which to
// keep the lines built here, null when they are not to be kept.
int Run(Ctx& c, bool kept, const KeptKey* keep_as) {
  WeldGroupRecord* r = c.r;
  const ProfileRecord& p = r->profile;
  // Derived from input that is part of the key, so a kept set already holds the same values.
  // Anything that depends on the forces has to be worked out outside this branch.
  if (!kept) {
    c.type = p.status == PROFILE_NONE ? PROFILE_DEFAULT : p.type;
    c.lines_mode = r->mode < 0;
    c.word = c.lines_mode ? "Linie" : "Naht";
    c.round = Is_Round(c.type);
    c.split = r->distribution_mode == WELDGROUP_BY_STIFFNESS;
  }
  r->u_w = 0.0;
  for (double& v : r->governing) v = 0.0;
  for (double& v : r->u_position) v = 0.0;
  if (!kept) Profile_Fillet_Sizes(&p, &c.s1, &c.s2, &c.s3, &c.s4);
  if (!Finite_Input(r)) {
    Input_Error_Line(c);
    return Fail(c);
  }
  c.N = r->n_ed;
  c.My = r->m_y_ed;
  c.Mz = r->m_z_ed;
  c.Vy = r->v_y_ed;
  c.Vz = r->v_z_ed;
  c.Mx = r->m_x_ed;
  if (Profile_Is_I_Type(c.type)) {
    c.half = std::max(p.b_fo, p.b_fu) / 2.0;
    c.symmetric = !r->no_symmetry && std::fabs(Knm(c.Mz)) < kSymmetryLimit && std::fabs(Kn(c.Vy)) < kSymmetryLimit &&
                  std::fabs(Knm(c.Mx)) < kSymmetryLimit && !c.split && Pairs_Equal_Kept(c);
    // Remainders below the limit are removed completely. A moment of 5000 Nmm, 0.005 kNm, would
    // otherwise give the two sides slightly different stresses while just one of them is printed.
    if (c.symmetric) c.Mz = c.Vy = c.Mx = 0.0;
  } else if (c.type == PROFILE_FLAT) {
    c.half = p.t_w / 2.0;
  } else if (c.type == PROFILE_RHS || c.type == PROFILE_Z || Is_Tee(c.type)) {
    c.half = p.b_fo / 2.0;
  }
  c.Mx_given = c.Mx;

  if (!kept) {
    Build_Lines(c);
    Torsional_Modulus(c);
    // Checked after the loop over all welds. It returns before the lines are kept, so a group with
    // an unfit throat is built and refused again on each call.
    if (c.throat_failed) {
      if (c.report) Oli_Para_Add_Space_Before(kSpace);
      return Fail(c);
    }
    if (!Finite_Section(c)) {
      Input_Error_Line(c);
      return Fail(c);
    }
    // Must come before the clean-up, which tests the z' of these points, and after the forces have
    // been taken over.
    if (c.round && c.L[0].made) Place_Round_Points(c, c.L[0]);
    Clean_End_Points(c);
    Order_Lines(c);
    // Everything the forces touch comes after this point.
    if (keep_as && !c.round) Keep(*keep_as, c);
  }

  if (c.report) {
    if (c.draw && s_drawer)
      Draw_Section(c);
    else
      List_Lines(c);
  }
  Write_Design_Forces(c);
  // Without a modulus the moment is dropped rather than failing the group. This comes after the
  // printout of the design forces, which reports it.
  if (c.Wt < kGiven || std::fabs(Knm(c.Mx)) < kGiven) c.Mx = 0.0;

  if (c.Aw > kGiven) {
    c.dz = c.SAz / c.Aw;
    c.dy = c.SAy / c.Aw;
    // Parallel-axis shift from the profile's centroid to that of the lines: an area of 2000 mm²
    // lying 10 mm off takes 200000 mm⁴ away. It may run once per context, which is why lines are
    // kept before it.
    c.Iwy -= c.Aw * c.dz * c.dz;
    c.Iwz -= c.Aw * c.dy * c.dy;
    c.Iwyz -= c.Aw * c.dy * c.dz;
  } else {
    c.dy = c.dz = 0.0;
    c.symmetric = false;
  }
  for (const Line& L : c.L)
    if (L.made) c.sum_l += L.l;
  // V_y is 0 here, so its shear area is not needed. Setting it to 0 leaves it out of the printed
  // section values.
  if (c.symmetric) c.Awy = 0.0;
  if (c.Awy < kGiven && c.Awz < kGiven && c.Aw < kGiven && c.Wt < kGiven && c.Iwy < kGiven && c.Iwz < kGiven)
    // No weld carries anything: not determinable, never a pass.
    return Fail(c);
  Write_Section_Values(c);

  // A moment about x alone does not count here. The distribution is then skipped, and
  // Point_Stresses still adds the torsional shear.
  const bool forces = Any(Kn(c.N)) || Any(Knm(c.My)) || Any(Knm(c.Mz)) || Any(Kn(c.Vy)) || Any(Kn(c.Vz));
  if (!c.round && forces) {
    if (!Distribute(c)) return Fail(c);
    Write_Distribution(c);
  }
  if (!c.round && r->distribution_mode == WELDGROUP_CONVENTIONAL) {
    const char* axis = nullptr;
    // Covers the case that the equilibrium test leaves out: V_y without any horizontal line, or
    // V_z without a vertical one, finds no area and would otherwise silently give no shear stress.
    if (Any(Kn(c.Vy)) && c.Awy < kGiven) axis = "y";
    else if (Any(Kn(c.Vz)) && c.Awz < kGiven) axis = "z";
    if (axis) {
      if (c.report)
        Oli_Write_Text(c.report,
                       "%sQuerkraft V╬\\%s╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, %s\n",
                       P(), axis, Verdict_Not_Ok_Mark());
      return Fail(c);
    }
  }
  if (c.Iwy > kGiven || c.Iwz > kGiven || c.Aw > kGiven) Point_Stresses(c);
  Write_End_Points(c);
  Write_Stresses(c);
  // A splice ends here: the strip stresses are the result, no weld is checked, and u_w stays 0.
  if (c.lines_mode) {
    Lines_Results(c);
    if (c.report) Close_Block(c.report);
    return 0;
  }
  if (r->mode < 1) return 0;
  const int result = Check_Welds(c);
  Write_Result(c);
  return result;
}

}  // namespace

void Weldgroup_Set_Section_Drawer(WeldgroupSectionDrawer drawer) { s_drawer = drawer; }

WeldgroupSectionDrawer Weldgroup_Section_Drawer(void) { return s_drawer; }

int Weldgroup_Check(WeldGroupRecord* r, OliDoc* report, int detail, int print_limits, int draw, int print_distribution) {
  if (!r) return 1;  // no record: refused with 1, tests rely on it
  // The flag is raised for the duration of the check and put back before returning, also after a
  // failure, so nested calls leave the caller's value intact. It is set before the key is made and
  // thus forms part of the key.
  const int entry_work = r->full_penetration_work;
  const bool full_pen_group = r->kind == WELD_BUTT && r->full_penetration;
  if (full_pen_group) r->full_penetration_work = 1;
  // Run can return from the middle of an indented block. Restoring the indent and clearing the
  // tabs here puts the layout back for whatever the caller prints next.
  const double indent = Oli_Para_Get_Left_Indent();
  int result = 0;
  // Only a check without a printout keeps its lines: the printout is written
  // while they are built.
  KeptKey key;
  KeptGroup* kept = nullptr;
  if (!report) {
    // The key is filled in this branch alone. With a report it stays unset, and so a null pointer
    // is passed to Run below in its place.
    Make_Key(r, detail, print_limits, draw, print_distribution, full_pen_group, &key);
    kept = Find_Kept(key);
  }
  if (kept) {
    Ctx& c = kept->work;
    Bytes_Restore(&c, &kept->lines, sizeof c);
    Set_Call(c, r, report, detail, print_limits, draw, print_distribution, full_pen_group);
    // Tells Run to skip building. The call settings and the record pointer must have been put in
    // first, because the restored bytes still name those of the check that built the lines.
    result = Run(c, true, nullptr);
  } else {
    Ctx c;
    Set_Call(c, r, report, detail, print_limits, draw, print_distribution, full_pen_group);
    result = Run(c, false, report ? nullptr : &key);
  }
  Oli_Para_Set_Left_Indent(indent);
  Oli_Para_Clear_Tabs();
  r->full_penetration_work = entry_work;
  return result;
}
