#pragma once
// Set-up of the outline-model tests: the outline model switched on as the
// profile catalogue does, and builders of rolled sections in cm with their
// root and toe radii on the lines.

#include "dwqb_fixture.h"
#include "sections/dwqbcalc.h"

class DwqbOutlineTest : public DwqbTest {
 protected:
  void SetUp() override {
    DwqbTest::SetUp();
    g_dwqb_plastic_enabled = 1;
  }

  static const DwqbRunState* Run() { return Dwqb_Run_State(); }
  static const DwqbResultNode* Root() { return Dwqb_Run_State()->root; }

  // Rolled I (or H) section on its centre lines, in cm: flange halves from the
  // tips to the web (lines 1 to 4), web from the bottom junction up (line 5),
  // root radius r on the four inner corners of the web junctions.
  static void BuildRolledI(double h, double b, double tw, double tf, double r) {
    const double zf = (h - tf) / 2.0;
    Dwqb_Add_Node(1, -b / 2, zf);
    Dwqb_Add_Node(2, 0, zf);
    Dwqb_Add_Node(3, b / 2, zf);
    Dwqb_Add_Node(4, -b / 2, -zf);
    Dwqb_Add_Node(5, 0, -zf);
    Dwqb_Add_Node(6, b / 2, -zf);
    DwqbLineParams f = {tf, tf, 0, 0, 0, 0, 0, 0, 0};
    DwqbLineParams top_left = f, top_right = f, bottom_left = f, bottom_right = f;
    top_left.corner_4 = r;      // end, right face: the underside of the top flange
    top_right.corner_2 = r;     // start, right face
    bottom_left.corner_3 = r;   // end, left face: the upper side of the bottom flange
    bottom_right.corner_1 = r;  // start, left face
    const DwqbLineParams web = {tw, tw, 0, 0, 0, r, r, r, r};
    Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &top_left);
    Dwqb_Add_Line(2, DWQB_LINE_PLATE, 2, 3, &top_right);
    Dwqb_Add_Line(3, DWQB_LINE_PLATE, 4, 5, &bottom_left);
    Dwqb_Add_Line(4, DWQB_LINE_PLATE, 5, 6, &bottom_right);
    Dwqb_Add_Line(5, DWQB_LINE_PLATE, 5, 2, &web);
  }

  // Equal-leg angle with the heel at the origin, legs along +y and +z, in cm:
  // two centre lines from the corner of the centre lines to the tips, root
  // radius r1 at the inner corner, toe radius r2 at the inner tips.
  static void BuildAngle(double a, double t, double r1, double r2) {
    Dwqb_Add_Node(1, t / 2, t / 2);
    Dwqb_Add_Node(2, a, t / 2);
    Dwqb_Add_Node(3, t / 2, a);
    const DwqbLineParams horizontal = {t, t, 0, 0, 0, r1, 0, r2, 0};  // inner face on the left
    const DwqbLineParams vertical = {t, t, 0, 0, 0, 0, r1, 0, r2};    // inner face on the right
    Dwqb_Add_Line(1, DWQB_LINE_PLATE, 1, 2, &horizontal);
    Dwqb_Add_Line(2, DWQB_LINE_PLATE, 1, 3, &vertical);
  }
};
