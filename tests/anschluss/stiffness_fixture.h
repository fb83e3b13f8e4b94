#pragma once
// The set-up of the stiffness and joint-check tests: a connection model and
// the result block of one load combination filled by hand as the component
// driver would fill them, on the members of the hand calculations: column
// HE 240 B (EN 10365: h 240, b 240, t_w 10, t_f 17, r 21, d 164,
// A_vz 33.23 cm², A 106 cm², I_y 11260 cm⁴) and beam IPE 300 (h 300, b 150,
// t_w 7.1, t_f 10.7, r 15, A 53.81 cm², I_y 8356 cm⁴), S355 of E 210000;
// M20 10.9 bolts of the HV set (A_s 244.8 mm², t_k 12.5, t_m 18, washers 4).

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "anschluss/jointstiff.h"
#include "anschluss/nchw_results.h"
#include "component_fixture.h"
#include "elements/fastener.h"
#include "joint/jointdata.h"

class StiffnessTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    joint = new JointData();
    m = &joint->model;
    Init_Connection_Model(m);
    results = new CombinationResults();
    r = &results->side[0];
    g_lever_arm_approximate = 0;
    Heb240(&m->column.profile);
    Ipe300(&m->side[0].member.beam_profile);
    Ipe300(&r->member.beam_profile);
    Ipe300(&r->member.connection_section);
    Fastener_Defaults(&m->side[0].bolts);
    m->side[0].bolts.washers = 2;
    r->components.beta = 1.0;
  }
  void TearDown() override {
    g_lever_arm_approximate = 0;
    delete results;
    Free_Joint_Data(joint);
    delete joint;
    ComponentTest::TearDown();
  }

  static MaterialRecord S355() {
    MaterialRecord mat;
    Material_Set_Defaults(&mat);
    mat.yield_strength = 355.0;
    mat.tensile_strength = 490.0;
    mat.modulus = 210000.0;
    return mat;
  }
  static void Heb240(ProfileRecord* p) {
    *p = ProfileTest::Parametrised(PROFILE_H, 240, 10, 240, 17, 240, 17, 1, 21);
    p->d_w = 164.0;
    p->A_vz = 3323.0;
    p->A = 10600.0;
    p->I_y = 112.6e6;
    p->z_s = 120.0;
    p->material = S355();
  }
  static void Ipe300(ProfileRecord* p) {
    *p = ProfileTest::Parametrised(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
    p->d_w = 248.6;
    p->A = 5381.0;
    p->I_y = 83.56e6;
    p->z_s = 150.0;
    p->material = S355();
  }

  // An end plate 20 mm thick, 80 mm above and 20 mm below the beam (h_p 400),
  // rows from e_o 40 at the given pitches, two bolts each.
  void End_Plate_Side(int rows, const double* pitches) {
    ConnectionSide& s = m->side[0];
    s.side_kind = SIDE_END_PLATE;
    s.end_plate.thickness = 20.0;
    s.end_plate.width = 200.0;
    s.end_plate.length = 400.0;
    s.end_plate.material = S355();
    s.bolts_per_row = 2;
    s.bolt_rows = rows;
    s.bolt_e_top = 40.0;
    s.end_plate_overhang_top = 80.0;
    s.end_plate_overhang_bottom = 20.0;
    r->h_po = 80.0;
    r->h_pu = 20.0;
    r->e_o = 40.0;
    r->combined_rows = r->individual_rows = rows;
    for (int i = 0; i + 1 < rows; ++i) s.row_pitch[i] = r->row_pitch[i] = pitches[i];
    for (int i = 0; i < rows; ++i) {
      r->components.ep_bolts_row[i] = r->components.fc_bolts_row[i] = 2;
      r->tension_bolts_row[i] = 2;
    }
  }

  // Two tension rows of an extended end plate at h_r 350 and 250 mm with the
  // T-stub values of components 4 and 5 (t_fc 17, t_p 20) and the bits of
  // components 3, 4, 5 and 10.
  void Two_Row_End_Plate() {
    const double pitches[] = {100.0};
    End_Plate_Side(2, pitches);
    r->tension_rows = 2;
    r->h_r[0] = 350.0;
    r->h_r[1] = 250.0;
    ComponentResults& c = r->components;
    c.fc_l_eff_row[0] = 200.0;
    c.fc_m_row[0] = 30.0;
    c.ep_l_eff_row[0] = 180.0;
    c.ep_m_row[0] = 35.0;
    c.fc_l_eff_row[1] = 220.0;
    c.fc_m_row[1] = 30.0;
    c.ep_l_eff_row[1] = 200.0;
    c.ep_m_row[1] = 40.0;
    r->components_mask = Bits({3, 4, 5, 10});
  }

  // A one-sided welded joint of the beam to the column with stiffeners
  // 12 × 110 × 206 mm of S355 at both beam flanges, their spacing z = 300 −
  // 10.7 = 289.3 mm; γ_M0 1.0, γ_M2 1.25.
  void Welded_Joint_With_Column_Stiffeners() {
    joint->partial_factors.gamma_M0 = 1.0;
    joint->partial_factors.gamma_M2 = 1.25;
    m->connection_type = JOINT_BEAM_COLUMN;
    m->sides = SIDES_RIGHT;
    m->side[0].side_kind = SIDE_WELDED;
    ColumnBlock& c = m->column;
    c.profile.material = Grade(kGradeS355, 17);
    c.stiffener_count = 1;
    c.stiffeners_all_flanges = 1;
    c.stiffener_spacing = 289.3;
    Plate_Init(&c.stiffener);
    c.stiffener.thickness = 12.0;
    c.stiffener.width = 110.0;
    c.stiffener.length = 206.0;
    c.stiffener.material = Grade(kGradeS355, 12);
  }
  // The value after the last place of label in the printout; -1e9 without
  // one.
  double Value_After(const std::string& label) {
    const std::string s = Printed();
    const size_t pos = s.rfind(label);
    return pos == std::string::npos ? -1e9 : std::atof(s.c_str() + pos + label.size());
  }

  static int Bits(std::initializer_list<int> components) {
    int mask = 0;
    for (int n : components) mask |= 1 << (n - 1);
    return mask;
  }
  std::string Text() {
    Oli_End_Text_Block(doc.f);
    return Lines_Of(doc.Bytes());
  }

  JointData* joint = nullptr;
  ConnectionModel* m = nullptr;
  CombinationResults* results = nullptr;
  SideResults* r = nullptr;
};
