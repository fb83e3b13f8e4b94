// Section values of a profile through the thin-walled calculator: the model
// of the bare profile (nodes on the plates' mid-lines, straight lines of
// constant thickness with their corner radii), the values read back, and the
// closed forms of compact flat bars and round bars.

#include "sections/csvalues.h"

#include <algorithm>
#include <cmath>

#include "sections/dwqb.h"
#include "sections/profvalues.h"

int g_csclass_plastic_moduli = 0;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double kToCm = 0.1;
constexpr double kPresent = 0.001;  // a flange or overhang exists above it
constexpr double kCompactFlat = 5.001;
constexpr double kRadToDeg = 57.29577951308232;
constexpr int kRingNodes = 32;

// Slots of the calculator's public values (cm units).
constexpr int V_A = 0, V_Y_S = 1, V_Z_S = 2, V_I_T = 8, V_I_Y = 9, V_I_Z = 10, V_I_YZ = 11, V_ALPHA = 13,
              V_Y_M = 22, V_Z_M = 23, V_I_W = 29;

// The nine line values in mm: thickness at both ends, rise, two end angles,
// radii r1, r2 at the start and r3, r4 at the end (r1, r3 on the side of
// the normal (−d_z, d_y)).
struct LineMm {
  double t1, t2, rise, angle1, angle2, r1, r2, r3, r4;
};

LineMm Plate(double t, double r1 = 0.0, double r2 = 0.0, double r3 = 0.0, double r4 = 0.0) {
  return {t, t, 0.0, 0.0, 0.0, r1, r2, r3, r4};
}

// The calculator works in cm.
void Model_Reset() { Dwqb_Reset(); }
void Model_Node(int id, double y_mm, double z_mm) { Dwqb_Add_Node(id, y_mm * kToCm, z_mm * kToCm); }
void Model_Line(int id, int start, int end, const LineMm& l) {
  DwqbLineParams q{l.t1 * kToCm, l.t2 * kToCm, l.rise * kToCm, l.angle1, l.angle2,
                   l.r1 * kToCm, l.r2 * kToCm, l.r3 * kToCm, l.r4 * kToCm};
  Dwqb_Add_Line(id, DWQB_LINE_PLATE, start, end, &q);
}
int Model_Calculate() { return Dwqb_Calculate(); }

// Numbering of the build: nodes and lines consecutively from 1.
struct Build {
  int nodes = 0, lines = 0;
  int Node(double y, double z) {
    Model_Node(++nodes, y, z);
    return nodes;
  }
  void Line(int start, int end, const LineMm& line) { Model_Line(++lines, start, end, line); }
};

void Build_Ring(Build& b, double radius, double t) {
  for (int k = 0; k < kRingNodes; ++k) b.Node(radius * std::sin(k * PI / 16.0), radius * std::cos(k * PI / 16.0));
  for (int k = 1; k < kRingNodes; ++k) b.Line(k, k + 1, Plate(t));
  b.Line(kRingNodes, 1, Plate(t));
}

bool Present(double width, double thickness) { return width > kPresent && thickness > kPresent; }

}  // namespace

int Csclass_Set_Plastic_Moduli_Flag(int flag) {
  g_csclass_plastic_moduli = flag;
  return flag;
}

void Csclass_Build_Section_Model(const ProfileRecord* p, const StiffenerBlock* /*stiffener_blocks*/,
                                 const OpeningBlock* /*opening_blocks*/, int mirror_angle, int /*point_count*/,
                                 StressPoint* /*points*/) {
  if (!p) return;
  if (p->status == PROFILE_NONE) return;
  Model_Reset();
  double Ro, Ru, R2o, R2u;
  Profile_Fillet_Sizes(p, &Ro, &Ru, &R2o, &R2u);
  // Welded profiles are modelled without roundings.
  if (!p->rolled) Ro = Ru = 0.0;
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
  const double A = (bo - tw) / 2.0;
  Build b;
  switch (p->type) {
    case PROFILE_FLAT: {
      int n1 = b.Node(0.0, 0.0), n2 = b.Node(0.0, h);
      b.Line(n1, n2, Plate(tw));
      break;
    }
    case PROFILE_ROUND:
      // The ring covers the disc from the centre to the rim.
      Build_Ring(b, h / 4.0, h / 2.0);
      break;
    case PROFILE_TUBE:
      Build_Ring(b, h / 2.0 - tw / 2.0, tw);
      break;
    case PROFILE_ANGLE: {
      // The toe radius r_2o belongs to leg 2 (t_fo), r_2u to leg 1 (t_w).
      double s = mirror_angle ? -1.0 : 1.0;
      if (Present(bo, to)) {
        int n1 = b.Node(s * A, 0.0);
        int n2 = b.Node(-s * bo / 2.0, h - to / 2.0);
        int n3 = b.Node(s * A, h - to / 2.0);
        b.Line(n2, n3, mirror_angle ? Plate(to, R2o, 0.0, Ro, 0.0) : Plate(to, 0.0, R2o, 0.0, Ro));
        b.Line(n1, n3, mirror_angle ? Plate(tw, 0.0, R2u, 0.0, Ro) : Plate(tw, R2u, 0.0, Ro, 0.0));
      } else {
        int n1 = b.Node(s * A, 0.0);
        int n2 = b.Node(s * A, h - to / 2.0);
        b.Line(n1, n2, mirror_angle ? Plate(tw, 0.0, R2u, 0.0, Ro) : Plate(tw, R2u, 0.0, Ro, 0.0));
      }
      break;
    }
    case PROFILE_C:
    case PROFILE_U:
      if (Present(bo, to)) {
        int n1 = b.Node(-bo / 2.0, to / 2.0), n2 = b.Node(A, to / 2.0);
        b.Line(n1, n2, Plate(to, R2o, 0.0, Ro, 0.0));
        int n3 = b.Node(-bo / 2.0, h - to / 2.0), n4 = b.Node(A, h - to / 2.0);
        b.Line(n3, n4, Plate(to, 0.0, R2o, 0.0, Ro));
        b.Line(n2, n4, Plate(tw, Ro, 0.0, Ro, 0.0));
      } else {
        int n1 = b.Node(A, to / 2.0), n2 = b.Node(A, h - to / 2.0);
        b.Line(n1, n2, Plate(tw, Ro, 0.0, Ro, 0.0));
      }
      break;
    case PROFILE_RHS: {
      // R_o is the outer and R_2o the inner corner radius.
      int n1 = b.Node(A, to / 2.0), n2 = b.Node(-A, to / 2.0);
      b.Line(n1, n2, Plate(to, Ro, R2o, Ro, R2o));
      int n3 = b.Node(A, h - to / 2.0), n4 = b.Node(-A, h - to / 2.0);
      b.Line(n3, n4, Plate(to, R2o, Ro, R2o, Ro));
      b.Line(n1, n3, Plate(tw, R2o, Ro, R2o, Ro));
      b.Line(n2, n4, Plate(tw, Ro, R2o, Ro, R2o));
      break;
    }
    case PROFILE_T:
    case PROFILE_HALF_I:
      if (Present(bo, to)) {
        int n1 = b.Node(bo / 2.0, to / 2.0), n2 = b.Node(0.0, to / 2.0);
        b.Line(n1, n2, Plate(to, 0.0, R2o, 0.0, Ro));
        int n3 = b.Node(-bo / 2.0, to / 2.0);
        b.Line(n2, n3, Plate(to, 0.0, Ro, 0.0, R2o));
        int n4 = b.Node(0.0, h);
        b.Line(n2, n4, Plate(tw, Ro, Ro));
      } else {
        int n1 = b.Node(0.0, to / 2.0), n2 = b.Node(0.0, h);
        b.Line(n1, n2, Plate(tw, Ro, Ro));
      }
      break;
    case PROFILE_Z:
      if (Present(bo, to)) {
        int n1 = b.Node(bo / 2.0, to / 2.0), n2 = b.Node(0.0, to / 2.0);
        b.Line(n1, n2, Plate(to, 0.0, R2o, 0.0, Ro));
        int n3 = b.Node(-bo / 2.0, h - to / 2.0), n4 = b.Node(0.0, h - to / 2.0);
        b.Line(n3, n4, Plate(to, 0.0, R2o, 0.0, Ro));
        b.Line(n2, n4, Plate(tw, 0.0, Ro, Ro, 0.0));
      } else {
        int n1 = b.Node(0.0, to / 2.0), n2 = b.Node(0.0, h - to / 2.0);
        b.Line(n1, n2, Plate(tw, 0.0, Ro, Ro, 0.0));
      }
      break;
    case PROFILE_BOX: {
      // Flanges at their mid-planes, the webs between the web nodes; different
      // flange widths give sloped webs.
      int web_top[2], web_bottom[2];
      for (int bottom = 0; bottom < 2; ++bottom) {
        double width = bottom ? bu : bo, over = bottom ? p->b_uu : p->b_uo, t = bottom ? tu : to;
        double z = bottom ? h - tu / 2.0 : to / 2.0;
        int* web = bottom ? web_bottom : web_top;
        bool overhang = over > kPresent;
        int right = overhang ? b.Node(width / 2.0 + over, z) : 0;
        web[0] = b.Node(width / 2.0 - tw / 2.0, z);
        web[1] = b.Node(-(width / 2.0 - tw / 2.0), z);
        int left = overhang ? b.Node(-width / 2.0 - over, z) : 0;
        if (overhang) b.Line(right, web[0], Plate(t));
        b.Line(web[0], web[1], Plate(t));
        if (overhang) b.Line(web[1], left, Plate(t));
      }
      b.Line(web_top[0], web_bottom[0], Plate(tw));
      b.Line(web_top[1], web_bottom[1], Plate(tw));
      break;
    }
    case PROFILE_TRAPEZOID: {
      double alpha = Profile_Web_Inclination(p);
      double T = tw / std::cos(alpha);
      double B = bu / 2.0 - T / 2.0;
      double E = std::tan(alpha) * (h - to / 2.0);
      int n1 = b.Node(B, h), n2 = b.Node(-B, h);
      int n3 = b.Node(-B + E, to / 2.0);
      b.Line(n2, n3, Plate(tw));
      int n4 = b.Node(B - E, to / 2.0);
      b.Line(n3, n4, Plate(to));
      b.Line(n4, n1, Plate(tw));
      break;
    }
    default:
      if (Profile_Is_I_Type(p->type)) {
        int web_top, web_bottom;
        if (Present(bo, to)) {
          int n1 = b.Node(bo / 2.0, to / 2.0);
          web_top = b.Node(0.0, to / 2.0);
          b.Line(n1, web_top, Plate(to, 0.0, R2o, 0.0, Ro));
          int n3 = b.Node(-bo / 2.0, to / 2.0);
          b.Line(n3, web_top, Plate(to, R2o, 0.0, Ro, 0.0));
        } else {
          web_top = b.Node(0.0, to / 2.0);
        }
        if (Present(bu, tu)) {
          int right = b.Node(bu / 2.0, h - tu / 2.0);
          web_bottom = b.Node(0.0, h - tu / 2.0);
          b.Line(right, web_bottom, Plate(tu, R2u, 0.0, Ru, 0.0));
          int left = b.Node(-bu / 2.0, h - tu / 2.0);
          b.Line(left, web_bottom, Plate(tu, 0.0, R2u, 0.0, Ru));
        } else {
          web_bottom = b.Node(0.0, h - tu / 2.0);
        }
        b.Line(web_top, web_bottom, Plate(tw, Ro, Ro, Ru, Ru));
      }
      break;
  }
}

int Csclass_Compute_Section_Values(ProfileRecord* p, const StiffenerBlock* stiffener_blocks,
                                   const OpeningBlock* opening_blocks, int mirror_angle, int point_count,
                                   StressPoint* points) {
  if (!p) return 1;
  // Openings, stiffeners and stress points come with the stress-analysis
  // section; until then such a call is refused and changes nothing.
  if (stiffener_blocks || opening_blocks || (points && point_count > 0)) return 1;
  // A section of the cross-section program is described by its own
  // descriptor, which is not built here: nothing is computed.
  if (p->status == PROFILE_NONE) return 1;
  p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0.0;
  p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0.0;
  p->W_pl_y = p->W_pl_z = 0.0;
  Csclass_Build_Section_Model(p, stiffener_blocks, opening_blocks, mirror_angle, point_count, points);
  int result = Model_Calculate();
  const bool plastic = g_csclass_plastic_moduli != 0;

  if (p->type == PROFILE_FLAT) {
    double h = p->h, t = p->t_w;
    double ratio = h >= t ? h / t : t / h;
    if (ratio < kCompactFlat) {
      p->A = h * t;
      p->y_s = -t / 2.0;
      p->z_s = h / 2.0;
      p->I_y = t * h * h * h / 12.0;
      p->I_z = h * t * t * t / 12.0;
      p->I_T = Profile_Rect_Torsion_Constant(t, h, nullptr);
      p->I_w = 0.0;
      if (plastic) {
        p->W_pl_y = t * h * h / 4.0;
        p->W_pl_z = h * t * t / 4.0;
      }
      return result;
    }
  }
  if (p->type == PROFILE_ROUND) {
    double r = p->h / 2.0;
    p->A = PI * r * r;
    p->y_s = -r;
    p->z_s = r;
    p->I_y = p->I_z = PI * std::pow(r, 4) / 4.0;
    p->I_T = PI * std::pow(r, 4) / 2.0;
    p->I_w = 0.0;
    if (plastic) p->W_pl_y = p->W_pl_z = 4.0 * r * r * r / 3.0;
    return result;
  }

  const double* v = g_dwqb_values;
  if (v[V_A] < 0.001) return 1;
  if (result != 0) return result;
  double y = v[V_Y_S] * 10.0, z = v[V_Z_S] * 10.0;
  double I_T = v[V_I_T] * 1e4;
  const bool rolled = p->rolled != 0;
  switch (p->type) {
    case PROFILE_FLAT: y -= p->t_w / 2.0; break;
    case PROFILE_TUBE:
      y = -p->h / 2.0;
      z = p->h / 2.0;
      break;
    case PROFILE_ANGLE:
      y = mirror_angle ? -p->b_fo / 2.0 - y : y - p->b_fo / 2.0;
      if (rolled && p->r_o > std::max(p->t_w, p->t_fo)) I_T *= 0.99;
      break;
    case PROFILE_C:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_HALF_I:
      y -= p->b_fo / 2.0;
      if (rolled && p->r_o > std::max(p->t_w, p->t_fo)) I_T *= 1.12;
      break;
    case PROFILE_RHS: y -= p->b_fo / 2.0; break;
    case PROFILE_Z:
      y -= p->b_fo / 2.0;
      if (rolled && std::max(p->r_o, p->r_u) > std::max(p->t_w, p->t_fo)) I_T *= 1.12;
      break;
    case PROFILE_BOX: y -= std::max(p->b_fo + 2.0 * p->b_uo, p->b_fu + 2.0 * p->b_uu) / 2.0; break;
    default:
      if (Profile_Is_I_Type(p->type)) {
        y -= std::max(p->b_fo, p->b_fu) / 2.0;
        if (rolled && std::max(p->r_o, p->r_u) > std::max(p->t_fo, std::max(p->t_fu, p->t_w))) I_T *= 1.3;
      }
      break;
  }
  auto keep = [](double value) { return std::fabs(value) < 0.001 ? 0.0 : value; };
  p->A = keep(v[V_A] * 100.0);
  p->y_s = keep(y);
  p->z_s = keep(z);
  p->I_y = keep(v[V_I_Y] * 1e4);
  p->I_z = keep(v[V_I_Z] * 1e4);
  p->I_yz = keep(v[V_I_YZ] * 1e4);
  p->I_T = keep(I_T);
  p->I_w = keep(v[V_I_W] * 1e6);
  p->alpha = keep(v[V_ALPHA] * kRadToDeg);
  p->y_M = keep((v[V_Y_M] - v[V_Y_S]) * 10.0);
  p->z_M = keep((v[V_Z_M] - v[V_Z_S]) * 10.0);
  // The plastic moduli of a model come from the plate outline as a general
  // section, which the calculator does not offer yet: no W_pl, and the
  // request fails.
  if (plastic) return 1;
  return 0;
}
