// Section model build-up: the cache of the held section, the sources of a
// model (values, imported section, catalogue outline, parametric shape,
// profile by name), centring, turning, placement, presets, and the stress
// points and plate parts the build leaves.

#include "sections/xsmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/numeric.h"
#include "sections/dwqbpoints.h"
#include "sections/secdesc.h"
#include "xsmodel_fixture.h"

namespace {

class BuildUp : public xstest::SectionModelTest {
 protected:
  // A parametric shape of model type t with the dimensions f.
  int Shape(int model_type, std::initializer_list<float> f, int section_kind = 1, const double* placement = nullptr,
            FILE* report = nullptr) {
    SectionModelInput in = {5, 0, model_type, 0};
    SectionModelDims d = {};
    int i = 0;
    for (float v : f) d.f[i++] = v;
    return Xsmodel_Build_And_Evaluate(placement, &in, "", &d, section_kind, nullptr, report);
  }
  int ByName(const char* name, int section_kind = 2, bool turned = false, FILE* report = nullptr) {
    float values[PROFIL_VALUE_COUNT];
    char tag_of_lookup[8];
    SectionModelInput in = {5, Profil_Values_By_Name(name, values, tag_of_lookup), XSMODEL_BY_NAME, 0};
    char tag[XSMODEL_TAG_SIZE];
    std::snprintf(tag, sizeof tag, "%s%-35s", turned ? "-   " : "    ", name);
    return Xsmodel_Build_And_Evaluate(nullptr, &in, tag, nullptr, section_kind, nullptr, report);
  }
  int Imported(const std::string& file, FILE* report = nullptr, int position = 1) {
    FILE* f = file.empty() ? nullptr : nadtest::Stream_With(file);
    SectionModelInput in = {5, 0, XSMODEL_IMPORTED, 0};
    char tag[XSMODEL_TAG_SIZE];
    std::snprintf(tag, sizeof tag, "    #Q%06d", position);
    SectionModelDims d = {};
    const int r = Xsmodel_Build_And_Evaluate(nullptr, &in, tag, &d, 1, f, report);
    if (f) std::fclose(f);
    return r;
  }
  static std::string Report_Of(FILE* report) {
    std::string s;
    std::rewind(report);
    char buf[256];
    while (std::fgets(buf, sizeof buf, report)) s += buf;
    return s;
  }
  const XsmodelPoints& P = g_xsmodel_points;
};

// A square tube 10 x 10 on its centre lines, wall 1, as the exchange writes it.
std::string Tube_Input(const char* kind_line, const std::string& details = "") {
  return std::string("\n#Q000001\n") + kind_line +
         "\n 'Box10' /\n 4 /\n 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n"
         " 3 10.000000 10.000000 /\n 4 0.000000 10.000000 /\n 4 /\n 11 1 2 1.000000 /\n"
         " 12 2 3 1.000000 /\n 13 3 4 1.000000 /\n 14 4 1 1.000000 /\n" +
         details;
}

TEST_F(BuildUp, AnIdenticalCallReusesTheHeldModel) {
  ASSERT_EQ(Shape(XSMODEL_I, {30, 15, 0.71f, 1.07f}, 1), 0);
  EXPECT_EQ(P.section_kind, 1);
  std::strcpy(g_dwqb_section.name, "untouched");
  ASSERT_EQ(Shape(XSMODEL_I, {30, 15, 0.71f, 1.07f}, 3), 0);
  EXPECT_EQ(std::string(g_dwqb_section.name), "untouched");  // no reset, no build
  EXPECT_EQ(P.section_kind, 3);
  // A placement of (0, 0, 0) is no placement: the same entry.
  const double none[3] = {0, 0, 0};
  ASSERT_EQ(Shape(XSMODEL_I, {30, 15, 0.71f, 1.07f}, 1, none), 0);
  EXPECT_EQ(std::string(g_dwqb_section.name), "untouched");
  // Any other call rebuilds.
  ASSERT_EQ(Shape(XSMODEL_I, {30, 15, 0.71f, 1.1f}, 1), 0);
  EXPECT_EQ(std::string(g_dwqb_section.name), "I-Querschnitt  ");
  Xsmodel_Invalidate();
  ASSERT_EQ(Shape(XSMODEL_I, {30, 15, 0.71f, 1.1f}, 1), 0);
  EXPECT_EQ(g_xsmodel_current_key.fixed.model_type, XSMODEL_I);
}

TEST_F(BuildUp, AfterAFailureAnIdenticalCallFailsAtOnce) {
  EXPECT_EQ(Shape(XSMODEL_I, {0, 0, 0, 0}), DWQB_ERR_ZERO_LENGTH);
  EXPECT_EQ(P.section_kind, 0);
  EXPECT_EQ(Shape(XSMODEL_I, {0, 0, 0, 0}), 1);
  EXPECT_EQ(Shape(XSMODEL_I, {30, 15, 0.71f, 1.07f}), 0);
}

TEST_F(BuildUp, AZSectionStoresItsOverallWidth) {
  ASSERT_EQ(Shape(XSMODEL_Z, {20, 6, 1, 1.2f}), 0);
  EXPECT_FLOAT_EQ(g_xsmodel_current_key.fixed.values[1], 2 * 6.0f - 1.0f);
  EXPECT_EQ(std::string(g_xsmodel_current_key.fixed.name), "Z-Querschnitt  ");
  float s[36] = {};
  char name[36] = "keep";
  SectionModelDims d = {{1, 2, 3, 4, 5, 6, 7, 8}};
  EXPECT_EQ(Xsmodel_Shape_Values(XSMODEL_MONO_I, s, &d, name), 6);
  EXPECT_EQ(std::string(name), "Q22");
  EXPECT_EQ(Xsmodel_Shape_Values(77, s, &d, name), 4);
  EXPECT_EQ(std::string(name), "Q22");  // unchanged
  EXPECT_EQ(Xsmodel_Shape_Values(XSMODEL_TWO_WEBS, s, &d, name), 8);
}

TEST_F(BuildUp, StressPointsOfTheLineModel) {
  // I 30 x 15, t_w 0.71, t_f 1.07 on its centre lines (flanges 28.93 apart).
  // Hand: A = 2·15·1.07 + 0.71·28.93 = 52.6403 cm²;
  // I_y = 2·16.05·14.465² + 0.71·28.93³/12 = 8149.07 cm⁴.
  ASSERT_EQ(Shape(XSMODEL_I, {30, 15, 0.71f, 1.07f}), 0);
  ASSERT_EQ(P.part_count, 5);
  EXPECT_EQ(P.station_count, 55);
  EXPECT_EQ(P.point_count, 165);
  EXPECT_NEAR(V(0), 52.6403, 1e-3);
  EXPECT_NEAR(V(14), 8149.07, 0.05);
  EXPECT_NEAR(P.c_N[0], 1 / 52.6403, 1e-6);
  // The model is centred: the centroid of the doubly symmetric I at (0, 0).
  EXPECT_NEAR(P.centroid_y, 0.0, 1e-9);
  EXPECT_NEAR(P.centroid_z, 0.0, 1e-9);
  // Station 0 of part 1 (the second flange half) owns the points 33, 34, 35:
  // its centre point and the two faces, t_f/2 above and below.
  EXPECT_FLOAT_EQ(static_cast<float>(P.point_y[33]), g_dwqb_section.node_y[g_dwqb_section.line_start[1]]);
  EXPECT_NEAR(std::fabs(P.point_z[34] - P.point_z[33]), 1.07 / 2, 1e-6);
  EXPECT_NEAR(P.point_z[35] - P.point_z[33], -(P.point_z[34] - P.point_z[33]), 1e-9);
  // The three points share omega, thickness and shear; only bending differs.
  EXPECT_EQ(P.point_omega[33], P.point_omega[35]);
  EXPECT_EQ(P.point_t[34], P.point_t[33]);
  EXPECT_EQ(P.c_V2[34], P.c_V2[33]);
  EXPECT_NE(P.c_M1[34], P.c_M1[33]);
  // Under M_1 = 1000 kNcm the outer faces of the flanges (z = ±15) carry
  // 1000·15/8149.07 = 1.8407 kN/cm².
  Xsmodel_Point_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
  EXPECT_NEAR(P.sigma_max, 1.8407, 1e-3);
  EXPECT_NEAR(P.sigma_min, -1.8407, 1e-3);
  // The parts come from the shape with their first and last points.
  EXPECT_EQ(P.part_points[2][0], 66);
  EXPECT_EQ(P.part_points[2][1], 96);
  EXPECT_EQ(P.part_support[2], XSMODEL_PART_INTERNAL);
}

TEST_F(BuildUp, TwoPartsGiveTwentyTwoStations) {
  ASSERT_EQ(Shape(XSMODEL_ANGLE, {10, 10, 1, 1}), 0);
  EXPECT_EQ(P.part_count, 2);
  EXPECT_EQ(P.station_count, 22);
  EXPECT_EQ(P.point_count, 66);
}

TEST_F(BuildUp, TheTurnedIIsBuiltAsAnIAndTurned) {
  ASSERT_EQ(Shape(XSMODEL_I, {30, 15, 0.71f, 1.07f}), 0);
  float y[6], z[6];
  for (int i = 0; i < 6; ++i) y[i] = g_dwqb_section.node_y[i], z[i] = g_dwqb_section.node_z[i];
  const double Iy = V(14), Iz = V(15);
  ASSERT_EQ(Shape(XSMODEL_TURNED_I, {30, 15, 0.71f, 1.07f}), 0);
  EXPECT_EQ(g_xsmodel_current_key.fixed.sign, '-');
  for (int i = 0; i < 6; ++i) {
    // (y, z) of the centred I becomes (z_c - z, y - y_c) = (-z, y).
    EXPECT_NEAR(g_dwqb_section.node_y[i], -z[i], 1e-5) << i;
    EXPECT_NEAR(g_dwqb_section.node_z[i], y[i], 1e-5) << i;
  }
  // The principal values exchange.
  EXPECT_NEAR(V(9), Iz, 1e-6 * Iy);
  EXPECT_NEAR(V(10), Iy, 1e-6 * Iy);
}

TEST_F(BuildUp, APlacementMovesModelAndArrays) {
  ASSERT_EQ(Shape(XSMODEL_ANGLE, {10, 10, 1, 1}), 0);
  const float y0 = g_dwqb_section.node_y[0], z0 = g_dwqb_section.node_z[0];
  const double place[3] = {5, -2, NUM_PI / 2};
  ASSERT_EQ(Shape(XSMODEL_ANGLE, {10, 10, 1, 1}, 1, place), 0);
  EXPECT_EQ(g_xsmodel_current_key.fixed.placed, 1);
  // (y, z) -> (cos·(5 + y) - sin·(z - 2), sin·(5 + y) + cos·(z - 2)) with a quarter turn.
  EXPECT_NEAR(g_dwqb_section.node_y[0], -(z0 - 2), 1e-5);
  EXPECT_NEAR(g_dwqb_section.node_z[0], 5 + y0, 1e-5);
  EXPECT_FLOAT_EQ(static_cast<float>(Dwqb_First_Node()->y), g_dwqb_section.node_y[0]);
}

TEST_F(BuildUp, AFlatBarByNameGoesThroughTheValuesPath) {
  // FL100X10 with P0 = 10, P1 = 1: the rectangle (b, h) = (P1, P0) = (1, 10),
  // turned (10, 1). Hand: A = 10 cm², I_y = 1·10³/12 = 83.333 cm⁴, turned 10·1³/12 = 0.8333.
  Install_Profil({{"FL100X10", {10, 1}}});
  ASSERT_EQ(ByName("FL100X10", 2), 0);
  EXPECT_EQ(g_xsmodel_current_key.fixed.model_type, XSMODEL_BY_VALUES);
  EXPECT_EQ(g_xsmodel_current_key.fixed.profile_number, 0);
  EXPECT_EQ(P.section_kind, 6);  // kind 2 becomes the rotationally symmetric shear of 6
  EXPECT_EQ(P.point_count, 4);
  EXPECT_EQ(P.station_count, 1);
  EXPECT_EQ(Dwqb_Node_Count(), 0);  // no model
  EXPECT_NEAR(V(0), 10.0, 1e-6);
  EXPECT_NEAR(V(9), 83.3333, 1e-3);
  // The corners: the top fibre at z = h/2 = 5 takes M_1 with +1/W.
  EXPECT_NEAR(P.point_z[0], 5.0, 1e-6);
  EXPECT_NEAR(P.point_y[0], 0.5, 1e-6);
  EXPECT_NEAR(P.c_M1[0], 5.0 / 83.3333, 1e-6);
  EXPECT_NEAR(P.c_M1[2], -5.0 / 83.3333, 1e-6);
  // Each corner's M_2 coefficient is -y/I_z at its own y (I_z = 10·1³/12).
  EXPECT_NEAR(P.c_M2[0], -0.5 / (10.0 / 12), 1e-6);
  EXPECT_NEAR(P.c_M2[1], 0.5 / (10.0 / 12), 1e-6);
  ASSERT_EQ(ByName("FL100X10", 2, true), 0);
  EXPECT_NEAR(V(9), 0.83333, 1e-5);
  // A parametric round bar: the circle of diameter 2, I = pi·2⁴/64; kind 7 stays.
  ASSERT_EQ(Shape(XSMODEL_ROUND, {2}, 7), 0);
  EXPECT_NEAR(V(9), NUM_PI * 16 / 64, 1e-5);
  EXPECT_EQ(P.section_kind, 7);
}

TEST_F(BuildUp, UnknownProfilesAreRefused) {
  FILE* report = std::tmpfile();
  SectionModelInput in = {5, 0, XSMODEL_BY_NAME, 0};
  EXPECT_EQ(Xsmodel_Build_And_Evaluate(nullptr, &in, "    NOSUCH", nullptr, 2, nullptr, report), 1);
  EXPECT_EQ(Report_Of(report), " Profil nicht bekannt.\n");
  EXPECT_EQ(P.section_kind, 0);
  EXPECT_EQ(Dwqb_Node_Count(), 0);  // nothing built from the letters of the name
  // A flat bar whose values are not found has none to give.
  Install_Profil({{"FL100X10", {10, 1}}});
  in.profile_number = 5;
  EXPECT_EQ(Xsmodel_Build_And_Evaluate(nullptr, &in, "    FL999X9", nullptr, 2, nullptr, report), 1);
  std::fclose(report);
  EXPECT_EQ(Xsmodel_Build_And_Evaluate(nullptr, nullptr, "", nullptr, 2, nullptr, nullptr), 1);
}

TEST_F(BuildUp, AProfileByNameTakesItsTabulatedValues) {
  Install_Profil();
  g_xsmodel_presets = XSMODEL_PRESETS_PROFILES;
  // IPE 200 of the profile file: I_y 1943.17 cm⁴, I_T 6.92 cm⁴, I_w 13000 cm⁶.
  ASSERT_EQ(ByName("IPE200"), 0);
  EXPECT_EQ(g_dwqb_section.options & (DWQB_OPT_PRESET_VALUES | DWQB_OPT_PRESET_TORSION | DWQB_OPT_PRESET_WARPING),
            DWQB_OPT_PRESET_VALUES | DWQB_OPT_PRESET_TORSION | DWQB_OPT_PRESET_WARPING);
  EXPECT_NEAR(V(14), 1943.17, 0.01);
  EXPECT_NEAR(V(8), 6.92, 1e-4);
  EXPECT_NEAR(V(29), 13000, 0.5);
  EXPECT_NEAR(V(16), 194.317, 0.01);
  EXPECT_NEAR(V(1), 0.0, 1e-5);  // the centroid of the centred section
  EXPECT_NEAR(V(2), 0.0, 1e-5);
  // A second call with the same name copies the held values.
  Xsmodel_Invalidate();
  ASSERT_EQ(ByName("IPE200"), 0);
  EXPECT_NEAR(V(14), 1943.17, 0.01);
}

TEST_F(BuildUp, AnImportedSectionIsReadFromTheInputFile) {
  // Hand (centre lines, no thickness terms): A = 40 cm²,
  // I_y = 2·10·5² + 2·10³/12 = 666.67 cm⁴.
  ASSERT_EQ(Imported(Tube_Input(" 1 0 /")), 0);
  // The name of the file gives way to the key's name, as for every source.
  EXPECT_EQ(std::string(g_dwqb_section.name), "#Q000001");
  EXPECT_EQ(g_dwqb_section.section_type, 1);
  EXPECT_NEAR(V(0), 40.0, 1e-9);
  EXPECT_NEAR(V(9), 666.667, 1e-3);
  ASSERT_EQ(P.part_count, 4);
  EXPECT_EQ(g_dwqb_section.line_id[0], 11);  // the file's own line ids
  // The plate parts from the calculator's division: four internal walls of c = 10.
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(P.part_support[l], XSMODEL_PART_INTERNAL) << l;
    EXPECT_NEAR(P.part_ct[l], 10.0, 1e-9);
  }
  EXPECT_EQ(P.part_points[1][0], 33);
  // The imported section is not centred.
  EXPECT_EQ(g_dwqb_section.node_y[0], 0.0f);
}

TEST_F(BuildUp, APlateFreeAtBothEndsGetsNoClass) {
  // EN 1993-1-1 Table 5.2 has no limit for a plate free at both ends: the
  // plate-part stage leaves it without a part.
  const std::string plate =
      "\n#Q000001\n 1 0 /\n 'Plate' /\n 2 /\n 1 0.0 0.0 /\n 2 10.0 0.0 /\n 1 /\n 1 1 2 1.0 /\n";
  g_dwqb_thick_moments = 1;  // a single plate needs its own thickness term
  ASSERT_EQ(Imported(plate), 0);
  ASSERT_EQ(P.part_count, 1);
  EXPECT_EQ(P.part_support[0], XSMODEL_PART_NONE);
  EXPECT_EQ(P.part_ct[0], 0.0);
}

TEST_F(BuildUp, TheModellerDetailsAndPresetsOfAnImportedSection) {
  nadtest::Write_File(exec_ + "/7R-XSEK/X.EXE", "");
  nadtest::Write_File(exec_ + "/7R-XSEK/Korbisal.exe", "");
  Ximport_Enable();
  g_dwqb_plastic_enabled = 0;
  const std::string details =
      " 4 /\n"
      " 0 11 1 2 1.000000 1.000000 0.000000 0 0 0 0 0 0 /\n"
      " 0 12 2 3 1.000000 1.000000 0.000000 0 0 0 0 0 0 /\n"
      " 0 13 3 4 1.000000 1.000000 0.000000 0 0 0 0 0 0 /\n"
      " 0 14 4 1 2.000000 2.000000 0.000000 0 0 0 0 0 0 /\n"
      " 4 7.500000 0 0 0 0 0 0 0 /\n";
  ASSERT_EQ(Imported(Tube_Input(" 1 1 /", details)), 0);
  EXPECT_NEAR(V(8), 7.5, 1e-12);  // the torsion constant of the program
  EXPECT_TRUE(g_dwqb_section.options & DWQB_OPT_PRESET_TORSION);
  EXPECT_DOUBLE_EQ(Dwqb_Find_Line(14)->t_mean, 2.0);
  // Without the modeller the details are not read.
  Xsmodel_Invalidate();
  Ximport_Reset_Executables();
  g_ximport_enabled = 0;
  ASSERT_EQ(Imported(Tube_Input(" 1 1 /", details)), 0);
  EXPECT_DOUBLE_EQ(Dwqb_Find_Line(14)->t_mean, 1.0);
}

TEST_F(BuildUp, BadImportedSectionsFail) {
  FILE* report = std::tmpfile();
  std::string many = "\n#Q000001\n 1 0 /\n 'Many' /\n 101 /\n";
  for (int i = 0; i < 101; ++i) many += " " + std::to_string(i + 1) + " 0.0 " + std::to_string(i) + ".0 /\n";
  EXPECT_EQ(Imported(many, report), 1);
  EXPECT_EQ(Report_Of(report), " Es sind zuviele Knoten im 7R-XSEK-Profil vorhanden.\n");
  EXPECT_EQ(P.section_kind, 0);
  std::fclose(report);
  struct Row {
    const char* what;
    std::string file;
    int position;
  };
  std::string bad_node = Tube_Input(" 1 0 /");
  bad_node.replace(bad_node.find(" 14 4 1 "), 8, " 14 4 9 ");
  std::string short_node = Tube_Input(" 1 0 /");
  short_node.replace(short_node.find(" 3 10.000000 10.000000 /"), 24, " 3 10.000000 /");
  for (const Row& r : {Row{"a line to a node that is not there", bad_node, 1},
                       Row{"a node line with two numbers", short_node, 1},
                       Row{"no block of the key", Tube_Input(" 1 0 /"), 2}, Row{"no kind", "\n#Q000001\n x\n", 1},
                       Row{"no input file", "", 1}}) {
    Xsmodel_Invalidate();
    EXPECT_EQ(Imported(r.file, nullptr, r.position), 1) << r.what;
  }
}

TEST_F(BuildUp, TheCatalogueOutlineFollowsTheTemplates) {
  std::vector<float> ipe(39, 0.0f), angle(39, 0.0f);
  ipe[0] = 30, ipe[1] = 15, ipe[2] = 0.71f, ipe[3] = 1.07f, ipe[26] = 1.5f;
  angle[0] = 10, angle[1] = 10, angle[2] = 1, angle[3] = 1, angle[26] = 1.2f;
  Install_Catalogue({{0, "IPE 300", 5, ipe}, {3, "L 100 X 10", 60, angle}});
  g_xsmodel_presets = 0;  // the computed values, not the catalogue's
  ASSERT_EQ(ByName("IPE 300"), 0);
  EXPECT_EQ(g_xsmodel_current_key.fixed.profile_number, PROFIL_FROM_CATALOGUE);
  ASSERT_EQ(g_dwqb_section.node_count, 6);
  ASSERT_EQ(g_dwqb_section.line_count, 5);
  // The web line carries the root radius in all four corners.
  const DwqbLine* web = Dwqb_Find_Line(3);
  ASSERT_NE(web, nullptr);
  EXPECT_FLOAT_EQ(static_cast<float>(web->corner_2), 1.5f);
  // Centred on the box: the section spans -15 ... 15 vertically.
  EXPECT_NEAR(V(46), -15.0, 1e-5);
  EXPECT_NEAR(V(47), 15.0, 1e-5);
  // The plate parts come from the calculator's division.
  EXPECT_EQ(P.part_support[2], XSMODEL_PART_INTERNAL);
  EXPECT_NEAR(P.part_ct[2], (30 - 1.07) / 0.71, 1e-3);  // the web between the flange centre lines
  // The angle's second element is taken reversed.
  ASSERT_EQ(ByName("L 100 X 10"), 0);
  ASSERT_EQ(g_dwqb_section.line_count, 2);
  EXPECT_EQ(g_dwqb_section.line_start[1], 2);
  EXPECT_EQ(g_dwqb_section.line_end[1], 1);
}

TEST_F(BuildUp, TheValuesPathOfGivenValuesIsPlaced) {
  // Model type -1: f0 = A in m², f1 = I in m⁴, f2 and f3 the two moduli in m³.
  SectionModelInput in = {5, 0, XSMODEL_BY_VALUES, 0};
  SectionModelDims d = {{0.002f, 3e-6f, 2e-5f, 3e-5f}};
  const double place[3] = {1, 2, 0};
  ASSERT_EQ(Xsmodel_Build_And_Evaluate(place, &in, "", &d, 3, nullptr, nullptr), 0);
  EXPECT_NEAR(V(0), 20.0, 1e-4);
  EXPECT_NEAR(V(9), 300.0, 1e-3);
  EXPECT_NEAR(V(16), 30.0, 1e-4);
  EXPECT_NEAR(V(17), -20.0, 1e-4);
  EXPECT_EQ(P.point_count, 2);
  EXPECT_NEAR(P.point_y[0], 1.0, 1e-12);  // moved by the placement
  EXPECT_NEAR(P.c_M1[1], -1 / 20.0, 1e-6);
}

// More lines than the exchange block holds: no table of part of the section.
TEST_F(BuildUp, TheStagesRefuseACutExport) {
  for (int i = 0; i <= 101; ++i) Dwqb_Add_Node(i + 1, i, 0);
  for (int i = 0; i <= 100; ++i) Dwqb_Add_Plain_Line(i + 1, i + 1, i + 2, 1);
  ASSERT_EQ(Dwqb_Export_Arrays(), 1);
  EXPECT_EQ(Dwqb_Fill_Stress_Points(), DWQB_ERR_STRESS_POINTS);
  EXPECT_EQ(Dwqb_Fill_Plate_Parts(), DWQB_ERR_PLATE_PARTS);
  // A listed line that the model does not have.
  Dwqb_Reset();
  Dwqb_Add_Node(1, 0, 0);
  Dwqb_Add_Node(2, 1, 0);
  Dwqb_Add_Plain_Line(1, 1, 2, 1);
  Dwqb_Export_Arrays();
  g_dwqb_section.line_id[0] = 9;
  EXPECT_EQ(Dwqb_Fill_Stress_Points(), DWQB_ERR_STRESS_POINTS);
  EXPECT_EQ(Dwqb_Fill_Plate_Parts(), DWQB_ERR_PLATE_PARTS);
  g_dwqb_section.line_count = 0;
  EXPECT_EQ(Dwqb_Fill_Plate_Parts(), 0);
}

TEST_F(BuildUp, TheDescriptorEvaluatesThroughTheBuildUp) {
  SectionDescriptor d;
  Section_Desc_Init(&d);
  SectionShapeDims g = {};
  g.h = 30, g.b = 15, g.t_w = 0.71, g.t_f = 1.07;
  Section_Desc_Set_Parametric(&d, 5, 100, SECDESC_I, 0, &g, &g);
  EXPECT_EQ(Section_Desc_Evaluate(&d, 0.5, nullptr, 2), 1);
  EXPECT_EQ(P.section_kind, 2);
  EXPECT_NEAR(V(14), 8149.07, 0.05);
  // An imported section without its input file fails the build.
  ImportedSection* s = Ximport_New_Section();
  Section_Desc_Set_Imported(&d, 5, 100, s);
  EXPECT_EQ(Section_Desc_Evaluate(&d, 0.5, nullptr, 1), 0);
  // With the file in the prefix folder it builds.
  Xsmodel_Invalidate();
  nadtest::Write_File(root_ + "/XSEK.EIN", Tube_Input(" 1 0 /"));
  EXPECT_EQ(Section_Desc_Evaluate(&d, 0.5, nullptr, 1), 1);
  EXPECT_NEAR(V(0), 40.0, 1e-9);
  Section_Desc_Release(&d);
}

}  // namespace
