// Writes the shipped national-annex sets with the program's own set writer:
//   nadgen <folder>          writes Standard.NAD and Deutschland.NAD there
//   nadgen --check <folder>  fails when the files there differ from these sets
// The sources of every value are listed in data/NAD/README.md.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "nad/nad.h"
#include "nad/nadec3.h"
#include "nad/nadfile.h"

namespace {

// The recommended values of the Eurocodes, the sets' common starting point.
void Build_Standard(NadSet* set) {
  Nad_Set_Defaults(set);
  set->id = NAD_ID_STANDARD;
  set->group = 0;
  std::snprintf(set->name, sizeof set->name, "%s", NAD_NAME_STANDARD);
}

// DIN EN 1992-1-1/NA and DIN EN 1992-2/NA; every value not set here is the
// recommended one.
void Build_Germany_Concrete(NadEc2Block* c) {
  // NDP 2.4.2.4(1), Table 2.1DE: accidental situation gamma_c 1.3.
  c->gamma_c[3] = 1.3;
  // NDP 3.1.6(1)P and (2)P: alpha_cc = alpha_ct = 0.85.
  c->alpha_cc = 0.85;
  c->alpha_ct = 0.85;
  // NDP 4.4.1.2(5), Table 4.4DE (c_min,dur of reinforcing steel, cm) and
  // NDP 4.4.1.2(6) (additive safety element), exposure classes in the
  // block's order ---, X0, XC1 ... XC4, XD1 ... XD3, XS1 ... XS3.
  const double c_min_dur[12] = {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0};
  const double dc_dur_gamma[12] = {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0};
  std::memcpy(c->c_min_dur, c_min_dur, sizeof c_min_dur);
  std::memcpy(c->dc_dur_gamma, dc_dur_gamma, sizeof dc_dur_gamma);
  // NDP 4.4.1.3(1)P: delta c_dev = 15 mm.
  c->dc_dev = 1.5;
  // NDP 5.5(4): delta >= 0.64 + 0.8 x_u/d (up to C50/60), >= 0.72 + 0.8 x_u/d
  // above, >= 0.7 for ductility classes B and C, >= 0.85 for class A; the
  // factors of x_u/d are constants.
  c->k1_redistribution = 0.64;
  c->k2_redistribution = 0.8;
  c->k3_redistribution = 0.72;
  c->k4_redistribution = 0.8;
  c->k5_redistribution = 0.7;
  c->k6_redistribution = 0.85;
  c->k2_mode = 1;
  c->k4_mode = 1;
  // NDP 5.8.6(3): gamma_cE = 1.5.
  c->gamma_ce = 1.5;
  // NDP 6.2.2(1): C_Rd,c = 0.15/gamma_c, k1 = 0.12, v_min = 0.0525/gamma_c
  // k^3/2 f_ck^1/2 (members with d <= 600 mm).
  c->c_rd_c = 0.15;
  c->k1_shear = 0.12;
  c->v_min = 0.0525;
  c->v_min_mode = 2;
  // NDP 6.2.3(2): 1.0 <= cot theta <= 3.0.
  c->cot_theta_min = 1.0;
  c->cot_theta_max = 3.0;
  // NDP 6.2.3(3): nu_1 = 0.75 nu_2 with nu_2 = 1.0 up to C50/60.
  c->nu_1 = 0.75;
  c->nu_1_mode = 1;
  // A set of national rules takes k and k_m of EN 1992-1-2 6.4.2 as 1.0.
  c->k_hsc_column = 1.0;
  c->k_m_hsc = 1.0;

  // EN 1992-2 with the German annex's values as the program completes older
  // layouts of sets of national rules.
  const double bridge_gamma_c[4] = {1.5, 1.5, 1.5, 1.3};
  const double bridge_gamma_s[4] = {1.15, 1.15, 1.15, 1.0};
  std::memcpy(c->ec2_gamma_c, bridge_gamma_c, sizeof bridge_gamma_c);
  std::memcpy(c->ec2_gamma_s, bridge_gamma_s, sizeof bridge_gamma_s);
  c->ec2_alpha_cc = 0.85;
  c->ec2_alpha_ct = 1.0;
  c->ec2_c_rd_c = 0.15;
  c->ec2_v_min = 0.0525;
  c->ec2_k1_shear = 0.12;
  c->ec2_cot_theta_min = 1.0;
  c->ec2_cot_theta_max = 1.75;
  c->ec2_alpha_cw = 1.0;
  c->ec2_nu_1 = 0.75;
  c->ec2_nu_1_mode = 1;
  c->ec2_k1_fatigue = 1.0;
  c->ec2_as_min_column = 0.15;
  c->ec2_as_min_column_floor = 0.003;
}

// DIN EN 1995-1-1/NA: the program's switches for a set of national rules.
void Build_Germany_Timber(NadEc5Block* t) {
  // The NA rules that older layouts derive from a national group.
  t->na20_reduce = 1;
  t->na21_increase = 1;
  t->na816_tension = 1;
  t->na7_bore_hole = 1;
  t->k_shape_slope = 0.05;
  t->k_shape_max = 1.30;
  // NDP 6.1.7(2): k_cr after the annex (2.0/f_v,k softwood, 0.67 hardwood,
  // 2.5/f_v,k glued laminated timber).
  t->crack_rule = 2;
}

// The German national annexes.
void Build_Germany(NadSet* set) {
  Nad_Set_Defaults(set);
  set->id = NAD_ID_GERMANY;
  set->group = 1;
  std::snprintf(set->name, sizeof set->name, "%s", NAD_NAME_GERMANY);

  // DIN EN 1993-1-1/NA, NDP 6.1(1): gamma_M0 1.00, gamma_M1 1.10, gamma_M2
  // 1.25; accidental 1.00, 1.00, 1.15; with the German preset's buckling
  // parameters.
  Nad_Ec3_Defaults_Preset1(&set->ec3);
  set->ec3.group = set->group;

  // DIN EN 1993-1-8/NA, NDP 2.2(2): the same factors as the recommendation,
  // set here one by one so that the set states them itself.
  NadEc3Part8Block* j = &set->ec3.part8;
  j->gamma_M3 = 1.25;
  j->gamma_M3_ser = 1.10;
  j->gamma_M4 = 1.00;
  j->gamma_M5 = 1.00;
  j->gamma_M6_ser = 1.00;
  j->gamma_M7 = 1.10;

  Build_Germany_Concrete(&set->ec2);
  Build_Germany_Timber(&set->ec5);
  // EN 1990, EN 1996 and EN 1999: the standard values (README).

  // The blocks state the set's group as its loader will give it to them.
  Nad_Ec2_Set_Group(&set->ec2, set->group);
  Nad_Ec5_Set_Group(&set->ec5.group, set->group);
  Nad_Ec6_Set_Group(&set->ec6.group, set->group);
  Nad_Ec9_Set_Group(&set->ec9.group, set->group);
}

struct Shipped {
  const char* file;
  void (*build)(NadSet*);
};

const Shipped kShipped[] = {{"Standard.NAD", Build_Standard}, {"Deutschland.NAD", Build_Germany}};

std::string Read_All(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Set_Text(const NadSet* set) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* mem = open_memstream(&buffer, &size);
  if (mem == nullptr) return {};
  Nad_Write_Set(mem, set);
  std::fclose(mem);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (!(argc == 2 || check)) {
    std::fprintf(stderr, "usage: %s [--check] <folder>\n", argv[0]);
    return 2;
  }
  std::string folder = argv[argc - 1];
  int failures = 0;
  for (const Shipped& s : kShipped) {
    static NadSet set;
    s.build(&set);
    std::string path = folder + "/" + s.file;
    if (check) {
      if (Read_All(path) != Set_Text(&set)) {
        std::fprintf(stderr, "%s differs from the generated set; run nadgen %s\n", path.c_str(), folder.c_str());
        ++failures;
      }
    } else if (!Nad_Write_Set_File(path.c_str(), &set)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
