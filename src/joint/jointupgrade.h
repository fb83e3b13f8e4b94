#pragma once
// What the program's default options change in a position read without the
// further settings: an older position is told which of its settings the
// next save replaces, each with its value before and after.

#include "joint/jointdata.h"

struct JointUpgradeChange {
  const char* label;  // the setting's name, German as the sheet shows it
  char field[40];     // its name in the position file
  double before;
  double after;
};

inline constexpr int JOINT_UPGRADE_MAX_CHANGES = 96;

struct JointUpgradeChanges {
  int count;
  JointUpgradeChange item[JOINT_UPGRADE_MAX_CHANGES];
};

// The settings Default_Joint_Options would change in j (j itself is left
// alone); count 0 when it changes none.
void Joint_Upgrade_Changes(const JointData* j, JointUpgradeChanges* out);

// One line of the notice per change, e.g.
// "Berücksichtigung der Schraubengruppen (m.group_consideration): 0 -> 2".
void Joint_Upgrade_Change_Line(const JointUpgradeChange& c, char* text, int size);
