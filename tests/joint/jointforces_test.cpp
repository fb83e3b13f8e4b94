// The internal-force section of the printout: the list up to four and the
// table from five combinations, the shown columns, the sketch of the sign
// convention, the computed column forces of a frame corner and U.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "datacheck_fixture.h"
#include "joint/jointforces.h"

namespace {

class Forces : public DataCheckTest {
 protected:
  void TearDown() override {
    Joint_Register_Utilisation_Reader(nullptr);
    DataCheckTest::TearDown();
  }
  // count combinations of the active kind, all zero.
  static void Loads(JointData* j, int count, int kind) {
    Load_Set_Free(&j->loads);
    Load_Set_Alloc(&j->loads, count, kind);
  }
  static LoadCaseEntry& Entry(JointData* j, int i) { return Load_Set_Array(&j->loads, j->loads.kind)[i]; }
  std::string Print(JointData* j, int detail = 1) {
    DocCapture out;
    Print_Internal_Forces(j, out.f, detail);
    return out.Bytes();
  }
};

// The shipped example's loads, kind 0: the list with the EN 1993-1-8 names
// in kN and kNm (values stored in N and Nmm).
TEST_F(Forces, ListOfTheExample) {
  JointData* j = Example_Joint();
  Loads(j, 2, LOADS_AT_CUT_SYSTEM_AXES);
  std::strcpy(Entry(j, 0).name, "Grundkombination 1");
  Entry(j, 0).values[1] = 120e6;
  Entry(j, 0).values[2] = 80e3;
  std::strcpy(Entry(j, 1).name, "Grundkombination 2");
  Entry(j, 1).values[0] = 40e3;
  Entry(j, 1).values[1] = 90e6;
  Entry(j, 1).values[2] = 60e3;
  std::string text = Print(j);
  EXPECT_TRUE(Has(text, "Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen\n")) << text;
  EXPECT_TRUE(Has(text, "Lk 1")) << text;
  EXPECT_TRUE(Has(text, std::string(": ╬t") + Verdict_Grey_Text("Grundkombination 1") + "\n")) << text;
  EXPECT_TRUE(Has(text, " ╬tM╬\\b,Ed╬r = 120.00 kNm  V╬\\b,Ed╬r = 80.00 kN  \n")) << text;
  EXPECT_TRUE(Has(text, " ╬tN╬\\b,Ed╬r = 40.00 kN  M╬\\b,Ed╬r = 90.00 kNm  V╬\\b,Ed╬r = 60.00 kN  \n")) << text;
  EXPECT_FALSE(Has(text, "#SHOWTABLE"));
  // The sketch of a right-hand beam-to-column joint, kind 0.
  EXPECT_TRUE(Has(text, "kos_lasten1_0.ocm")) << text;
  // detail 3 leaves the names out.
  EXPECT_FALSE(Has(Print(j, 3), "Grundkombination"));
}

TEST_F(Forces, NothingForOneEmptyCombination) {
  JointData* j = Default_Joint(153);
  Loads(j, 1, LOADS_AT_CUT_SYSTEM_AXES);
  EXPECT_EQ(Print(j), "");
  Print_Internal_Forces(j, nullptr, 1);
  Print_Internal_Forces(nullptr, doc.f, 1);
  EXPECT_EQ(doc.Bytes(), "");
  // Two empty ones are listed with their numbers only.
  Loads(j, 2, LOADS_AT_CUT_SYSTEM_AXES);
  std::strcpy(Entry(j, 1).name, "   ");  // blanks only: no name
  std::string text = Print(j);
  EXPECT_TRUE(Has(text, "Lk 1:\n")) << text;
  EXPECT_TRUE(Has(text, "Lk 2:\n")) << text;
  EXPECT_FALSE(Has(text, "╬t")) << text;
}

TEST_F(Forces, FourListFiveTable) {
  for (int count : {4, 5}) {
    JointData* j = Default_Joint(153);
    Loads(j, count, LOADS_AT_CUT_SYSTEM_AXES);
    for (int i = 0; i < count; ++i) Entry(j, i).values[1] = (i + 1) * 1e6;
    std::string text = Print(j);
    EXPECT_EQ(Has(text, "#SHOWTABLE\n0 0 1\n"), count == 5) << text;
    EXPECT_EQ(Has(text, "Lk 4"), count == 4) << text;
  }
}

// Five combinations with M and V of the beam; the fourth has no M.
TEST_F(Forces, TableShowsTheColumnsWithValues) {
  JointData* j = Default_Joint(153);
  Loads(j, 5, LOADS_AT_CUT_SYSTEM_AXES);
  for (int i = 0; i < 5; ++i) {
    Entry(j, i).values[1] = i == 3 ? 0.0 : (i + 1) * 10e6;
    Entry(j, i).values[2] = 20e3;
  }
  std::strcpy(Entry(j, 2).name, "Wind");
  std::string text = Print(j);
  EXPECT_TRUE(Has(text, " M╬\\b,Ed╬r,V╬\\b,Ed╬r: Schnittgrößen nach der Vorzeichenregel des EC 3-1-8\n")) << text;
  EXPECT_TRUE(Has(text, "1 1 -1 -1 6 0 0 0 0 0 0 0 0\n4.4 4.6 24.5 24.5 24.5 24.5\n")) << text;
  EXPECT_TRUE(Has(text, " Lk      M╬\\b,Ed╬r     V╬\\b,Ed╬r \n --       kNm       kN   \n")) << text;
  EXPECT_TRUE(Has(text, " 1       10.00     20.00 \n")) << text;
  EXPECT_TRUE(Has(text, " 3       30.00     20.00   Wind\n")) << text;
  EXPECT_TRUE(Has(text, " 4        ---      20.00 \n")) << text;
  EXPECT_TRUE(Has(text, "#END_OF_TEXT\n")) << text;
  EXPECT_FALSE(Has(text, "kNm  V"));
  // Without values of the first beam no title line and 0 in its place.
  for (int i = 0; i < 5; ++i) {
    Entry(j, i).values[1] = Entry(j, i).values[2] = 0.0;
    Entry(j, i).values[7] = 5e6;
  }
  text = Print(j);
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6")) << text;
  EXPECT_TRUE(Has(text, "    M╬\\c1,Ed╬r")) << text;
}

TEST_F(Forces, WideAndLongTables) {
  struct Case {
    int count;
    int columns;
    int flag;
  };
  for (Case c : {Case{5, 8, 0}, Case{5, 9, 2}, Case{21, 1, 2}, Case{20, 1, 0}}) {
    JointData* j = Default_Joint(153);
    Loads(j, c.count, LOADS_AT_CUT_SYSTEM_AXES);
    for (int i = 0; i < c.count; ++i)
      for (int k = 0; k < c.columns; ++k) Entry(j, i).values[k] = 1e6;
    std::string text = Print(j);
    EXPECT_TRUE(Has(text, "1 1 -1 -1 6 0 0 0 0 0 0 0 " + std::to_string(c.flag) + "\n")) << c.count << " " << c.columns;
  }
}

TEST_F(Forces, SketchByConnection) {
  struct Case {
    int type, sides, variant, kind;
    const char* name;  // "" none
  };
  const Case cases[] = {
      {JOINT_BEAM_COLUMN, SIDES_LEFT, 1, LOADS_AT_AXES_INTERSECTION, "kos_lasten1a_1"},
      {JOINT_BEAM_COLUMN, SIDES_BOTH, 1, LOADS_AT_CUT_NORMAL, "kos_lasten1b_0"},
      {JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, LOADS_AT_CUT_STATICS, "kos_lasten_1"},
      {JOINT_FRAME_CORNER, SIDES_LEFT, 2, LOADS_AT_CUT_SYSTEM_AXES, "kos_lasten2a_0"},
      {JOINT_FRAME_CORNER, SIDES_RIGHT, 3, LOADS_AT_AXES_INTERSECTION, "kos_lasten3_1"},
      {JOINT_T_JOINT, SIDES_BOTH, 1, LOADS_AT_CUT_SYSTEM_AXES, "kos_lasten2_0"},
      {JOINT_BEAM_COLUMN, SIDES_RIGHT, 1, LOADS_NO_VALUES, ""},
  };
  for (const Case& c : cases) {
    JointData* j = Default_Joint(153);
    j->model.connection_type = c.type;
    j->model.sides = c.sides;
    j->model.corner_variant = c.variant;
    j->print_control.sketches = 1;
    Loads(j, 2, c.kind);
    std::string text = Print(j);
    if (*c.name) {
      EXPECT_TRUE(Has(text, std::string(c.name) + ".ocm")) << c.name << text;
    } else {
      EXPECT_FALSE(Has(text, ".ocm")) << text;
    }
    EXPECT_TRUE(Has(text, "#OLI_MARGINS")) << text;  // the margins are set all the same
  }
  // Two beams and five combinations: no sketch; the sketches off: none.
  JointData* j = Default_Joint(153);
  j->model.sides = SIDES_BOTH;
  j->print_control.sketches = 1;
  Loads(j, 5, LOADS_AT_CUT_SYSTEM_AXES);
  Entry(j, 0).values[0] = 1e3;
  EXPECT_FALSE(Has(Print(j), ".ocm"));
  j->model.sides = SIDES_RIGHT;
  EXPECT_TRUE(Has(Print(j), "kos_lasten1_0.ocm"));
  j->print_control.sketches = 0;
  EXPECT_FALSE(Has(Print(j), ".ocm"));
}

// A frame corner with its beam horizontal (c = 1, s = 0), the beam at the
// right: N = V2 − V1, M = M1 − M2, V = N1 − N2.
TEST_F(Forces, ComputedColumnForcesOfAFrameCorner) {
  JointData* j = Default_Joint(154);
  Loads(j, 1, LOADS_AT_AXES_INTERSECTION);
  double* v = Entry(j, 0).values;
  v[0] = 10e3;   // N1
  v[1] = 50e6;   // M1
  v[2] = 30e3;   // V1
  v[3] = 4e3;    // N2
  v[4] = 20e6;   // M2
  v[5] = 12e3;   // V2
  std::string text = Print(j);
  EXPECT_TRUE(Has(text, " ╬tN╬\\j,c1,Ed╬r = -18.00 kN  M╬\\j,c1,Ed╬r = 30.00 kNm  V╬\\j,c1,Ed╬r = 6.00 kN  "
                        "(berechnet)\n"))
      << text;
  // Stored column forces are printed as they are.
  v[6] = 7e3;
  text = Print(j);
  EXPECT_FALSE(Has(text, "(berechnet)")) << text;
  EXPECT_TRUE(Has(text, "N╬\\j,c1,Ed╬r = 7.00 kN  (unten)\n")) << text;
  // Only kind 1 computes them.
  Loads(j, 1, LOADS_AT_CUT_SYSTEM_AXES);
  Entry(j, 0).values[0] = 10e3;
  Entry(j, 0).values[5] = 12e3;
  EXPECT_FALSE(Has(Print(j), "(berechnet)"));
}

double utilisations[5] = {0.5, 0.0, 1.25, 0.0, 0.0};
int Filled(const JointData*, int i, double* u) {
  *u = utilisations[i];
  return 1;
}

TEST_F(Forces, UtilisationOnlyWithResults) {
  JointData* j = Default_Joint(153);
  Loads(j, 2, LOADS_AT_AXES_INTERSECTION);
  Entry(j, 0).values[1] = 100e6;
  Entry(j, 1).values[1] = 50e6;
  EXPECT_FALSE(Has(Print(j), "U ="));
  Joint_Register_Utilisation_Reader(Filled);
  std::string text = Print(j);
  EXPECT_TRUE(Has(text, "M╬\\j,b,Ed╬r = 100.00 kNm  U = 0.500\n")) << text;
  EXPECT_FALSE(Has(text, "U = 0.000")) << text;
  // The table shows the U column.
  Loads(j, 5, LOADS_AT_AXES_INTERSECTION);
  for (int i = 0; i < 5; ++i) Entry(j, i).values[1] = 1e6;
  text = Print(j);
  EXPECT_TRUE(Has(text, "     U    \n")) << text;
  EXPECT_TRUE(Has(text, "    1.250 \n")) << text;
  EXPECT_TRUE(Has(text, "     ---  \n")) << text;
}

}  // namespace
