// The positions the run tests build in the record: the beam-to-column joint
// with four combinations, the corners and T-joints of the frame-corner
// program with their extras (second model, tension plate, forces on the
// left side), the corner with the tension plate under many combinations and
// the joint whose long combination names fill the field. Each builder works
// on a record after Reset_Joint_Data, under the application it names.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "joint/jointdata.h"
#include "joint/jointdefaults.h"
#include "joint/last_anschluss.h"
#include "run_printout.h"

namespace runtest {

struct RunPosition {
  const char* name;
  int app;
  void (*build)(JointData* j);
};

// The default joint with count combinations M = 40, 50, 60, ... kNm and
// V = 30 kN: the same shape growing with M, so the last one governs.
inline void Beam_Column_Loads(JointData* j, int count) {
  j->model.connection_type = JOINT_BEAM_COLUMN;
  j->model.sides = SIDES_RIGHT;
  Load_Set_Alloc(&j->loads, count, LOADS_AT_CUT_SYSTEM_AXES);
  for (int i = 0; i < count; ++i) {
    LoadCaseEntry& e = j->loads.at_cut_system_axes[i];
    std::snprintf(e.name, sizeof e.name, "Kombination %c", 'A' + i);
    e.values[1] = (40.0 + 10.0 * i) * 1e6;
    e.values[2] = 30e3;
  }
  j->print_control.input_parameters = 1;
  j->print_control.annex_parameters = 1;
  j->print_control.codes = 1;
}

inline void Beam_Column(JointData* j) {
  Beam_Column_Loads(j, 4);
  j->print_control.detailed_combination = -2;
}

// A connection of the frame-corner program with two loaded combinations,
// the second bending the other way.
inline void Corner_Loads(JointData* j, int type, int variant, int side_kind) {
  j->model.connection_type = type;
  j->model.corner_variant = variant;
  j->model.side[0].side_kind = j->model.side[1].side_kind = side_kind;
  Load_Set_Alloc(&j->loads, 2, LOADS_AT_CUT_SYSTEM_AXES);
  j->loads.at_cut_system_axes[0].values[1] = 50e6;
  j->loads.at_cut_system_axes[1].values[1] = -30e6;
}

inline void Corner_Joint(JointData* j, int type, int variant, int side_kind) {
  Corner_Loads(j, type, variant, side_kind);
  j->print_control.input_parameters = 1;
  j->print_control.design_values = 1;
  j->print_control.detailed_combination = 1;
  j->print_control.intermediate_results = 1;
  j->print_control.sketches = 1;
}

inline void Tension_Plate(JointData* j) {
  j->model.tension_strap_on = 1;
  j->model.side[0].bolt_rows = 2;
  j->model.side[0].row_pitch[0] = 100.0;
}

inline void Left_Side(JointData* j) {
  j->model.sides = SIDES_LEFT;
  j->loads.kind = LOADS_AT_CUT_STATICS;
  j->loads.at_cut_system_axes[0].values[4] = 50e6;
  j->loads.at_cut_system_axes[1].values[4] = -30e6;
}

// The frame corner of variant 1 with the tension plate on its end plate:
// the second row clear of the column stiffener at the bottom flange; no
// stiffeners bound the column web's buckling field, so it is not checked.
inline void Tension_Plate_Corner(JointData* j) {
  ConnectionModel& m = j->model;
  m.connection_type = JOINT_FRAME_CORNER;
  Default_Connection_Model(&m);
  m.corner_variant = 1;
  m.tension_strap_on = 1;
  m.side[0].bolt_e_top = 50.0;
  m.side[0].row_pitch[0] = 120.0;
  j->check_buckling = 0;
}

inline void Tension_Plate_Run(JointData* j) {
  Tension_Plate_Corner(j);
  constexpr int kCount = 12;
  Load_Set_Alloc(&j->loads, kCount, LOADS_AT_CUT_SYSTEM_AXES);
  for (int k = 1; k <= kCount; ++k) {
    LoadCaseEntry& e = j->loads.at_cut_system_axes[k - 1];
    std::snprintf(e.name, sizeof e.name, "LK-%03d", k);
    e.values[1] = (k == 7 ? 50.0 : k % 5 == 0 ? -10.0 : 30.0 + 0.1 * k) * 1e6;
    e.values[2] = 30e3;
  }
}

inline void Long_Names(JointData* j) {
  j->model.connection_type = JOINT_BEAM_COLUMN;
  j->check_web_stiffeners = 1;
  constexpr int kCount = 6;
  Load_Set_Alloc(&j->loads, kCount, LOADS_AT_CUT_SYSTEM_AXES);
  for (int k = 1; k <= kCount; ++k) {
    LoadCaseEntry& e = j->loads.at_cut_system_axes[k - 1];
    std::string name = "N0" + std::to_string(k) + "-";
    while (name.size() < 200) name += static_cast<char>('a' + name.size() % 26);
    std::memcpy(e.name, name.data(), LOAD_NAME_SIZE);
    if (k < kCount) e.name[LOAD_NAME_SIZE - 1] = '\0';
    e.values[1] = (30.0 + k) * 1e6;
    e.values[2] = 20e3;
  }
  j->print_control.input_parameters = 1;
}

inline const RunPosition kRunPositions[] = {
    {"run-beam-column", 153, Beam_Column},
    {"run-corner1-welded", 154, [](JointData* j) { Corner_Joint(j, JOINT_FRAME_CORNER, 1, SIDE_WELDED); }},
    {"run-corner1-welded-splice", 154,
     [](JointData* j) {
       Corner_Joint(j, JOINT_FRAME_CORNER, 1, SIDE_WELDED);
       Add_Splice_Model(j);
     }},
    {"run-corner1-welded-left", 154,
     [](JointData* j) {
       Corner_Joint(j, JOINT_FRAME_CORNER, 1, SIDE_WELDED);
       Left_Side(j);
     }},
    {"run-corner1-endplate", 154, [](JointData* j) { Corner_Joint(j, JOINT_FRAME_CORNER, 1, SIDE_END_PLATE); }},
    {"run-corner1-endplate-strap", 154,
     [](JointData* j) {
       Corner_Joint(j, JOINT_FRAME_CORNER, 1, SIDE_END_PLATE);
       Tension_Plate(j);
     }},
    {"run-corner2-welded", 154, [](JointData* j) { Corner_Joint(j, JOINT_FRAME_CORNER, 2, SIDE_WELDED); }},
    {"run-corner2-endplate-strap", 154,
     [](JointData* j) {
       Corner_Joint(j, JOINT_FRAME_CORNER, 2, SIDE_END_PLATE);
       Tension_Plate(j);
     }},
    {"run-corner3-welded", 154, [](JointData* j) { Corner_Joint(j, JOINT_FRAME_CORNER, 3, SIDE_WELDED); }},
    {"run-corner3-welded-left", 154,
     [](JointData* j) {
       Corner_Joint(j, JOINT_FRAME_CORNER, 3, SIDE_WELDED);
       Left_Side(j);
     }},
    {"run-tjoint2-welded", 154, [](JointData* j) { Corner_Joint(j, JOINT_T_JOINT, 2, SIDE_WELDED); }},
    {"run-tjoint2-endplate", 154, [](JointData* j) { Corner_Joint(j, JOINT_T_JOINT, 2, SIDE_END_PLATE); }},
    {"run-corner1-strap-combinations", 154, Tension_Plate_Run},
    {"run-long-names", 153, Long_Names},
};

}  // namespace runtest
