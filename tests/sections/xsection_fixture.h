#pragma once
// Building blocks of the general-section tests: a fixture that owns one
// section and restores the integration settings, and helpers that add lines
// and groups to it. Lengths in m, strains in per mille, stresses in kN/m².

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/numeric.h"
#include "sections/xmasque.h"
#include "sections/xsinteg.h"

namespace xstest {

inline constexpr double kPi = NUM_PI;

struct Corner {
  double y, z;
};

// Every test starts from the module defaults and leaves them behind.
class SettingsGuard {
 public:
  SettingsGuard()
      : flags_(g_xsinteg_flags),
        scales_(g_xsinteg_result_scales),
        prestrain_(g_xsinteg_prestrain_factor),
        modifier_(g_xsinteg_curve_modifier) {}
  ~SettingsGuard() {
    g_xsinteg_flags = flags_;
    g_xsinteg_result_scales = scales_;
    g_xsinteg_prestrain_factor = prestrain_;
    g_xsinteg_curve_modifier = modifier_;
  }

 private:
  uint32_t flags_;
  XsintegResultScales scales_;
  double prestrain_;
  XsintegCurveModifier modifier_;
};

inline XsintegVector4 V4(double a, double b, double c, double d) {
  return XsintegVector4{{a, b, c, d}};
}

// The helpers are public so that table cases can build through a pointer.
class SectionTest : public ::testing::Test {
 public:
  void SetUp() override {
    section = Xmasque_New_Section(1, 0);
    ASSERT_NE(section, nullptr);
  }
  void TearDown() override {
    if (section) section->flags &= ~XMASQUE_KEEP;
    Xmasque_Free_Section(section);
  }

  XmasqueMaterial* Add_Line(int key, uint32_t type_word, const double params[XMASQUE_PARAM_COUNT]) {
    XmasqueMaterial* m = Xmasque_New_Material(key, type_word, "test", params);
    EXPECT_NE(m, nullptr);
    EXPECT_EQ(Xmasque_Add_Material(section, m), 1);
    return m;
  }

  // Bilinear steel from E, f_y (N/mm²), eu (per mille) and Eh (N/mm²).
  XmasqueMaterial* Add_Bilinear(double E = 210000, double fy = 235, double eu = 0, double Eh = 0) {
    double p[XMASQUE_PARAM_COUNT];
    Xmasque_Bilinear_Material_Params(E, fy, eu, Eh, p);
    return Add_Line(2, XMASQUE_TYP_STEEL, p);
  }

  // A line with the parameters of a built-in one, owned by the section.
  XmasqueMaterial* Add_Builtin(const char* name) {
    XmasqueMaterial* b = Xmasque_Find_Builtin_Material(name);
    EXPECT_NE(b, nullptr);
    return Add_Line(b->header.key, b->type_word & XMASQUE_TYP_MASK, b->params);
  }

  XmasqueNode* Node(double y, double z) {
    XmasqueNode* n = Xmasque_New_Node(0, y, z);
    EXPECT_EQ(Xmasque_Add_Node(section, n), 1);
    return n;
  }

  XmasqueEdge* Edge(XmasqueNode* a, XmasqueNode* b) {
    XmasqueEdge* e = Xmasque_New_Edge(0, a, b, 0.0);
    EXPECT_EQ(Xmasque_Add_Edge(section, e), 1);
    return e;
  }

  // Closed polygon through the corners in the given order.
  XmasqueGroup* Add_Polygon(XmasqueMaterial* m, const std::vector<Corner>& corners) {
    XmasqueGroup* g = Xmasque_New_Polygon(0, m);
    EXPECT_EQ(Xmasque_Add_Group(section, g), 1);
    std::vector<XmasqueNode*> nodes;
    for (const Corner& c : corners) nodes.push_back(Node(c.y, c.z));
    for (size_t i = 0; i < nodes.size(); ++i)
      EXPECT_EQ(Xmasque_Polygon_Add_Edge(g, Edge(nodes[i], nodes[(i + 1) % nodes.size()])), 1);
    return g;
  }

  // Rectangle [y0, y1] × [z0, z1], counter-clockwise unless reversed.
  XmasqueGroup* Add_Rectangle(XmasqueMaterial* m, double y0, double z0, double y1, double z1, bool reversed = false) {
    std::vector<Corner> c = {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
    if (reversed) std::swap(c[1], c[3]);
    return Add_Polygon(m, c);
  }

  XmasqueGroup* Add_Points(XmasqueMaterial* m, const std::vector<std::pair<Corner, double>>& points) {
    XmasqueGroup* g = Xmasque_New_Point_Group(0, m);
    EXPECT_EQ(Xmasque_Add_Group(section, g), 1);
    for (const auto& p : points) EXPECT_NE(Xmasque_Point_Group_Add(g, Node(p.first.y, p.first.z), p.second), nullptr);
    return g;
  }

  XmasqueGroup* Add_Circle(XmasqueMaterial* m, double yc, double zc, double r) {
    XmasqueGroup* g = Xmasque_New_Circle(0, m, Node(yc, zc), r);
    EXPECT_EQ(Xmasque_Add_Group(section, g), 1);
    return g;
  }

  XmasqueGroup* Add_Line_Item(XmasqueMaterial* m, double y0, double z0, double y1, double z1, double t,
                              XmasqueGroup* group = nullptr) {
    XmasqueGroup* g = group;
    if (!g) {
      g = Xmasque_New_Line_Group(0, m);
      EXPECT_EQ(Xmasque_Add_Group(section, g), 1);
    }
    EXPECT_NE(Xmasque_Line_Group_Add(g, Edge(Node(y0, z0), Node(y1, z1)), t), nullptr);
    return g;
  }

  XsintegVector4 Integrate(const XsintegVector4& state, double factor = 1.0, int* status = nullptr) {
    XsintegVector4 r;
    int s = Xsinteg_Integrate_Section(section, &state, factor, &r);
    if (status) *status = s;
    return r;
  }

  XmasqueSection* section = nullptr;
  SettingsGuard guard;
};

}  // namespace xstest
