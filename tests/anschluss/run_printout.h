// The printout of a calculation run as the program writes it into a document
// it opened: the heading numbering of a fresh document, contents down to
// level 6 (the writer's defaults show only two levels, so deeper headings
// would lose their start bookmarks while the run still closes them).
#pragma once

#include <cstdio>
#include <string>

#include "../nad/nad_fixture.h"
#include "anschluss/nchw_anschluss.h"
#include "joint/jointdata.h"
#include "oli/olipara.h"
#include "oli/uoliwrt.h"

namespace runtest {

inline std::string Run_Printout(JointData* j) {
  return nadtest::Written([&](FILE* f) {
    Oli_Init_Heading_Numbering(0, 0, OLI_HEADINGS_INLINE);
    Oli_Set_Numbered_Levels(6);
    Oli_Set_Bookmark_Levels(1);
    Oli_Para_Reset();
    Nchw_Run_Calculation(j, f);
    Oli_End_Text_Block(f);
  });
}

// The vertical corner's welded beam with its bolted end-plate splice and
// the additional checks: the corner with the splice as second model.
inline void Add_Splice_Model(JointData* j) {
  j->check_additional = 1;
  SideMemberBlock& b = j->model.side[0].member;
  b.end_plate_splice = 1;
  b.splice_end_plate.thickness = 20.0;
  b.splice_end_plate.width = 180.0;
  b.splice_end_plate.length = 400.0;
  b.splice_e2 = 40.0;
  b.splice_e_top = 100.0;
  b.splice_pitch = 150.0;
}

}  // namespace runtest
