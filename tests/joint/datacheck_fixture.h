#pragma once
// The set-up of the data-check tests: the records of the joint tests, a
// printout stream, the verdict and paragraph state reset, library profiles
// by name, and the shipped example joint (IPE 300 on HE 240 B).

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../oli/olitext_fixture.h"
#include "joint/boltcheck.h"
#include "joint/jointcheck.h"
#include "joint/jointdefaults.h"
#include "joint_fixture.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/verdict.h"
#include "sections/profcheck.h"
#include "sections/proflib.h"

class DataCheckTest : public JointTest {
 protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_App(153);
    Oli_End_Text_Block(nullptr);
    Oli_Para_Reset();
    g_ec3_condition_note_pending = 0;
    g_method_validity_note_pending = 0;
    Joint_Register_Splice_Checks(nullptr, nullptr);
  }
  void TearDown() override {
    Set_Ec3_Edition(0);
    JointTest::TearDown();
  }

  // A new position of the application, as the program makes it.
  JointData* Default_Joint(int app = 153) {
    Set_App(app);
    JointData* j = New_Joint();
    Reset_Joint_Data(j);
    Platform_Log_Clear();
    return j;
  }
  // The check as the calculation run calls it.
  static int Check(ConnectionModel* m, OliDoc* report = nullptr, int detail = 1, int msgbox = 0) {
    return Check_Connection_Data(m, Joint_Frame_Corner_Geometry(m), report, detail, msgbox);
  }
  static void Library(ProfileRecord* p, const char* name) {
    MaterialRecord material = p->material;
    ASSERT_EQ(Profile_Set_Library_Name(p, name), 0) << name;
    p->material = material;
    Profile_Validate(p, nullptr, 0, "");
  }
  // The shipped example: a one-sided beam-to-column joint, IPE 300 on
  // HE 240 B, S355, M20 10.9 preloadable, end plate 20 × 180 with 80 mm above
  // and 20 mm below the beam, three rows 40 + 90 + 170, gauge 100 (e2 40),
  // welds a_f 6, a_w 4.
  JointData* Example_Joint() {
    JointData* j = Default_Joint(153);
    j->ec3_edition = 1;
    j->uniform_grade = 1;
    j->uniform_material.grade = 2;  // S355
    Material_Validate(&j->uniform_material, 10.0, nullptr, 0, "");
    ConnectionModel& m = j->model;
    Library(&m.column.profile, "HE240B");
    ConnectionSide& s = m.side[0];
    Library(&s.member.beam_profile, "IPE300");
    s.side_kind = SIDE_END_PLATE;
    s.end_plate.thickness = 20.0;
    s.end_plate.width = 180.0;
    s.end_plate_overhang_top = 80.0;
    s.end_plate_overhang_bottom = 20.0;
    s.bolt_rows = 3;
    s.bolt_e_top = 40.0;
    s.row_pitch[0] = 90.0;
    s.row_pitch[1] = 170.0;
    s.bolt_e2 = 40.0;
    s.welds[WELD_TOP_FLANGE].throat = 6.0;
    s.welds[WELD_BOTTOM_FLANGE].throat = 6.0;
    s.welds[WELD_WEB].throat = 4.0;
    Apply_Uniform_Settings(j);
    Check(&m);
    Platform_Log_Clear();
    return j;
  }
  // The model's bytes, for the comparison after a second check.
  static std::vector<unsigned char> Bytes(const ConnectionModel& m) {
    std::vector<unsigned char> b(sizeof m);
    std::memcpy(b.data(), &m, sizeof m);
    return b;
  }
  // The first field whose bytes differ, as an offset; -1 when none.
  static long First_Difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
      if (a[i] != b[i]) return static_cast<long>(i);
    return -1;
  }
  static int Boxes_With(const std::string& text) { return Log_With("MSG " + text); }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
  }

  DocCapture doc;
};
