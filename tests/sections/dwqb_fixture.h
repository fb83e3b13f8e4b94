#pragma once
// Set-up shared by the thin-walled calculator tests: the line model with the
// switches of a fresh run (the profile catalogue switches the outline model on
// for the rest of a process), an empty model, and builders of common shapes.

#include <gtest/gtest.h>

#include "core/memory.h"
#include "sections/dwqb.h"

class DwqbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Mem_Set_Fail_Hook(nullptr);
    g_dwqb_plastic_enabled = 0;
    g_dwqb_thick_moments = 0;
    Dwqb_Reset();
  }
  void TearDown() override {
    Mem_Set_Fail_Hook(nullptr);
    g_dwqb_plastic_enabled = 0;
    g_dwqb_thick_moments = 0;
    Dwqb_Reset();
  }

  static double V(int k) { return g_dwqb_values[k]; }

  // Centre-line I of height h between the flange centre lines, flanges
  // b x tf (two lines each, from the tips to the web) and web tw; the web
  // runs from the bottom junction (node 5) to the top (node 2).
  static void BuildI(double h, double b_top, double tf_top, double b_bottom, double tf_bottom, double tw,
                     double z_bottom = 0.0) {
    const double zt = z_bottom + h;
    Dwqb_Add_Node(1, -b_top / 2, zt);
    Dwqb_Add_Node(2, 0, zt);
    Dwqb_Add_Node(3, b_top / 2, zt);
    Dwqb_Add_Node(4, -b_bottom / 2, z_bottom);
    Dwqb_Add_Node(5, 0, z_bottom);
    Dwqb_Add_Node(6, b_bottom / 2, z_bottom);
    Dwqb_Add_Plain_Line(1, 1, 2, tf_top);
    Dwqb_Add_Plain_Line(2, 2, 3, tf_top);
    Dwqb_Add_Plain_Line(3, 4, 5, tf_bottom);
    Dwqb_Add_Plain_Line(4, 5, 6, tf_bottom);
    Dwqb_Add_Plain_Line(5, 5, 2, tw);
  }

  // Closed rectangular tube on its centre lines, corners from (y0, z0).
  static void BuildBox(double b, double h, double t, double y0 = 0.0, double z0 = 0.0) {
    Dwqb_Add_Node(1, y0, z0);
    Dwqb_Add_Node(2, y0 + b, z0);
    Dwqb_Add_Node(3, y0 + b, z0 + h);
    Dwqb_Add_Node(4, y0, z0 + h);
    Dwqb_Add_Plain_Line(1, 1, 2, t);
    Dwqb_Add_Plain_Line(2, 2, 3, t);
    Dwqb_Add_Plain_Line(3, 3, 4, t);
    Dwqb_Add_Plain_Line(4, 4, 1, t);
  }

  // Ladder of `cells` square cells of side a (nodes 1..2(cells+1)).
  static void BuildLadder(int cells, double a, double t) {
    for (int i = 0; i <= cells; ++i) {
      Dwqb_Add_Node(2 * i + 1, i * a, 0.0);
      Dwqb_Add_Node(2 * i + 2, i * a, a);
    }
    int id = 1;
    for (int i = 0; i <= cells; ++i) Dwqb_Add_Plain_Line(id++, 2 * i + 1, 2 * i + 2, t);
    for (int i = 0; i < cells; ++i) {
      Dwqb_Add_Plain_Line(id++, 2 * i + 1, 2 * i + 3, t);
      Dwqb_Add_Plain_Line(id++, 2 * i + 2, 2 * i + 4, t);
    }
  }
};
