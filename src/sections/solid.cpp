// Export of the contour store's regions as a prism along a member: one face
// per contour edge, then the two end faces of every region.

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/textutil.h"
#include "sections/contour.h"

namespace {

constexpr double kToMetre = 0.01;  // section and member coordinates are in cm

struct Vec {
  double x, y, z;
};

Vec Add(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec Scale(Vec a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
Vec From(const double v[3]) { return {v[0], v[1], v[2]}; }
bool Finite(const double v[3]) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

struct Prism {
  Vec start, end, axis;  // axis: unit vector start to end
  Vec y, z;              // unit section axes
  int value;
};

// A section point at the start (at_end false) or end of the member, in m.
Vec Place(const Prism& m, const ContourPoint& p, bool at_end) {
  const Vec base = at_end ? m.end : m.start;
  return Scale(Add(base, Add(Scale(m.y, p.y), Scale(m.z, p.z))), kToMetre);
}

// Adding 0 turns a negative zero into a plain one, so no "-0.00000" is written.
void Vertex(FILE* f, int loop, Vec v) {
  std::fprintf(f, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", loop, v.x + 0.0, v.y + 0.0, v.z + 0.0, 0.0, 0.0, 0.0);
}

void Normal(FILE* f, Vec n) { std::fprintf(f, "%.5f %.5f %.5f\n", n.x + 0.0, n.y + 0.0, n.z + 0.0); }

// Side faces; the normal is the edge's right normal in the section, which
// points out of the material for anticlockwise outers and clockwise holes.
void SideFaces(FILE* f, const Prism& m, const ContourPoint* p, int n) {
  for (int i = 0; i + 1 < n; ++i) {
    const double dy = p[i + 1].y - p[i].y, dz = p[i + 1].z - p[i].z, c = std::hypot(dy, dz);
    if (c == 0.0) continue;
    std::fprintf(f, "4 %d 1\n", m.value);
    Normal(f, Add(Scale(m.y, dz / c), Scale(m.z, -dy / c)));
    Vertex(f, 0, Place(m, p[i], false));
    Vertex(f, 0, Place(m, p[i + 1], false));
    Vertex(f, 0, Place(m, p[i + 1], true));
    Vertex(f, 0, Place(m, p[i], true));
  }
}

// One end face of a region: its outer contour and holes, each loop numbered
// (0 the first) so that a reader can tell them apart.
void EndFace(FILE* f, const Prism& m, int region, bool at_end) {
  int vertices = 0;
  for (int c = 0; c < Contour_Count(); ++c) {
    int n = 0;
    Contour_Points(c, &n);
    if (Contour_Region_Of(c) == region && n > 1) vertices += n - 1;
  }
  std::fprintf(f, "%d %d 0\n", vertices, m.value);
  Normal(f, Scale(m.axis, at_end ? 1.0 : -1.0));
  int loop = 0;
  for (int c = 0; c < Contour_Count(); ++c) {
    int n = 0;
    const ContourPoint* p = Contour_Points(c, &n);
    if (Contour_Region_Of(c) != region || n < 2) continue;
    for (int i = 0; i + 1 < n; ++i) Vertex(f, loop, Place(m, p[at_end ? i : n - 2 - i], at_end));
    ++loop;
  }
}

int Refuse(char* error, int size, const char* text) {
  if (error && size > 0) std::snprintf(error, static_cast<size_t>(size), "%s", text);
  return 0;
}

int MakePrism(const double start[3], const double end[3], const double y_axis[3], const double z_axis[3], int value,
               Prism* m, char* error, int size) {
  if (!start || !end || !y_axis || !z_axis || !Finite(start) || !Finite(end) || !Finite(y_axis) || !Finite(z_axis))
    return Refuse(error, size, "Volumenexport: ungültige Koordinaten");
  const Vec axis = Add(From(end), Scale(From(start), -1.0));
  const double la = Length(axis), ly = Length(From(y_axis)), lz = Length(From(z_axis));
  if (la == 0.0) return Refuse(error, size, "Volumenexport: Stab ohne Länge");
  if (ly == 0.0 || lz == 0.0) return Refuse(error, size, "Volumenexport: Querschnittsachse ohne Richtung");
  *m = {From(start), From(end), Scale(axis, 1.0 / la), Scale(From(y_axis), 1.0 / ly), Scale(From(z_axis), 1.0 / lz),
        value};
  return 1;
}

}  // namespace

int Solid_Export(const char* path, const double start[3], const double end[3], const double y_axis[3],
                 const double z_axis[3], int value, char* error, int error_size) {
  if (error && error_size > 0) error[0] = '\0';
  Prism m;
  if (!MakePrism(start, end, y_axis, z_axis, value, &m, error, error_size)) return 0;
  if (Contour_Region_Count() < 1) return Refuse(error, error_size, "Volumenexport: keine Querschnittsfläche");
  if (!path) return Refuse(error, error_size, "Volumenexport: kein Dateiname");
  char tmp[4096 + 16];
  FILE* f = Open_Replacement(path, tmp, static_cast<int>(sizeof tmp));
  if (!f) return Refuse(error, error_size, "Volumenexport: Datei nicht schreibbar");
  for (int c = 0; c < Contour_Count(); ++c) {
    int n = 0;
    const ContourPoint* p = Contour_Points(c, &n);
    if (Contour_Region_Of(c) >= 0) SideFaces(f, m, p, n);
  }
  for (int r = 0; r < Contour_Region_Count(); ++r) {
    EndFace(f, m, r, false);
    EndFace(f, m, r, true);
  }
  const int ok = std::ferror(f) ? 0 : 1;
  if (!Finish_Replacement(f, tmp, path, ok)) return Refuse(error, error_size, "Volumenexport: Schreibfehler");
  return 1;
}
