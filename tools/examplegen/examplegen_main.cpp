// Writes the shipped example position with the program's own defaults and
// position-file writer:
//   examplegen <folder>          writes B001_01.INP and B001_01.TXT there
//   examplegen --check <folder>  fails when the files there differ from these
// The library profiles come from the DATA folder (the build's data/), the
// annex set "Deutschland" from its NAD folder.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "joint/jointcheck.h"
#include "joint/jointdata.h"
#include "joint/jointdefaults.h"
#include "joint/jointfile.h"
#include "joint/last_anschluss.h"
#include "material/steelgrade.h"
#include "material/stbmat.h"
#include "nad/nad.h"
#include "sections/proflib.h"

namespace {

constexpr const char* kInputName = "B001_01.INP";
constexpr const char* kTextName = "B001_01.TXT";
// The position text file: number and title on one line.
constexpr const char* kPositionText = "1:Träger-Stützenanschluss IPE 300 an HEB 240\n";

constexpr int kGradeS355 = 2;  // row of g_steel_grade_names
constexpr double kKilo = 1e3;  // kN to N
constexpr double kMega = 1e6;  // kNm to Nmm

// One-sided beam-to-column joint HE 240 B / IPE 300 with a bolted end plate,
// S355 and M20 10.9 throughout, two load combinations at the cut (EN 1993-1-8
// signs: N positive in compression, M positive with the top in tension).
void Build_Example(JointData* j) {
  Reset_Joint_Data(j);
  ConnectionModel* m = &j->model;
  m->connection_type = JOINT_BEAM_COLUMN;
  m->sides = SIDES_RIGHT;
  // A beam-to-column joint has no corner variant; the reader of the
  // application stores none either, so the file reads back as written.
  m->corner_variant = 0;
  Profile_Set_Library_Name(&m->column.profile, "HE240B");

  ConnectionSide* s = &m->side[0];
  Profile_Set_Library_Name(&s->member.beam_profile, "IPE300");
  s->side_kind = SIDE_END_PLATE;
  s->end_plate.thickness = 20.0;
  s->end_plate.width = 180.0;
  s->end_plate_overhang_top = 80.0;
  s->end_plate_overhang_bottom = 20.0;
  s->bolts_per_row = 2;
  s->bolt_rows = 3;
  s->bolt_e_top = 40.0;
  s->row_pitch[0] = 90.0;
  s->row_pitch[1] = 170.0;
  s->bolt_e2 = 40.0;  // gauge 180 - 2 * 40 = 100 mm
  s->welds[WELD_TOP_FLANGE].throat = 6.0;
  s->welds[WELD_BOTTOM_FLANGE].throat = 6.0;
  s->welds[WELD_WEB].throat = 4.0;

  j->uniform_grade = 1;
  Material_Init(&j->uniform_material);
  j->uniform_material.grade = kGradeS355;
  Material_Validate(&j->uniform_material, 0.0, nullptr, 0, "");
  j->uniform_bolts = 1;
  Fastener_Defaults(&j->uniform_fastener);  // M20 10.9 with the HV set, preloadable
  Apply_Uniform_Settings(j);
  // The model as the program keeps it: checked, so that reading and saving
  // the example gives its bytes again.
  Check_Connection_Data(m, Joint_Frame_Corner_Geometry(m), nullptr, 0, 0);

  LoadCaseSet* loads = &j->loads;
  Load_Set_Alloc(loads, 2, LOADS_AT_CUT_SYSTEM_AXES);
  LoadCaseEntry* e = loads->at_cut_system_axes;
  std::snprintf(e[0].name, sizeof e[0].name, "%s", "Grundkombination 1");
  e[0].values[1] = 120.0 * kMega;
  e[0].values[2] = 80.0 * kKilo;
  std::snprintf(e[1].name, sizeof e[1].name, "%s", "Grundkombination 2");
  e[1].values[0] = 40.0 * kKilo;
  e[1].values[1] = 90.0 * kMega;
  e[1].values[2] = 60.0 * kKilo;
}

std::string Read_All(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The input file's text: the record and the annex link; empty on failure.
std::string Input_Text(JointData* j) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* mem = open_memstream(&buffer, &size);
  if (!mem) return {};
  int failed = Write_Joint_Data(mem, j);
  Nad_Write_Position_Link(mem);
  std::fclose(mem);
  std::string text(buffer, size);
  std::free(buffer);
  return failed ? std::string() : text;
}

bool Write_All(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (!(argc == 2 || check)) {
    std::fprintf(stderr, "usage: %s [--check] <folder>\n", argv[0]);
    return 2;
  }
  // The example is a position of the beam-to-column program.
  setenv("JOINTCALC_APP", "153", 1);
  if (Nad_Activate_Set(NAD_NAME_GERMANY) != 0 || std::strcmp(Nad_Active_Name(), NAD_NAME_GERMANY) != 0) {
    std::fprintf(stderr, "examplegen: the annex set %s is not installed under DATA\n", NAD_NAME_GERMANY);
    return 1;
  }
  static JointData joint;
  Build_Example(&joint);
  std::string input = Input_Text(&joint);
  Free_Joint_Data(&joint);
  if (input.empty()) {
    std::fprintf(stderr, "examplegen: the record cannot be written\n");
    return 1;
  }

  std::string folder = argv[argc - 1];
  const struct {
    const char* name;
    const std::string text;
  } files[] = {{kInputName, input}, {kTextName, kPositionText}};
  int failures = 0;
  for (const auto& f : files) {
    std::string path = folder + "/" + f.name;
    if (check) {
      if (Read_All(path) != f.text) {
        std::fprintf(stderr, "%s differs from the generated example; run examplegen %s\n", path.c_str(),
                     folder.c_str());
        ++failures;
      }
    } else if (!Write_All(path, f.text)) {
      std::fprintf(stderr, "examplegen: cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
