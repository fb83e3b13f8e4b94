// The parameter blocks of a set together: each block's writer and reader,
// the older layouts its reader knows, whole set files, and the split of the
// old combined file with every block it holds.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "nad/nad.h"
#include "nad/nadfile.h"
#include "nad_fixture.h"
#include "../test_folder.h"
#include "../write_failure.h"

namespace {

using nadtest::Stream_With;
using nadtest::Written;

// Every block with values other than the standard ones, each at the precision
// its writer keeps (two decimals in EN 1990 and in the rounded EN 1995
// lines, six elsewhere).
struct Blocks {
  NadEc0Block ec0;
  NadEc2Block ec2;
  NadEc3Block ec3;
  NadEc5Block ec5;
  NadEc6Block ec6;
  NadEc9Block ec9;
};

// Starts from the standard values and changes single items, among them the last one of
// building_gamma and of rail_track_factor, so that a reader that loses its place in the text is
// noticed. The group goes into the blocks that have one; EN 1990 has none.
Blocks Changed_Blocks(int group) {
  Blocks b;
  Nad_Ec0_Defaults(&b.ec0);
  b.ec0.building_gamma[0][0][0] = 1.40;
  b.ec0.building_gamma[3][6][1] = 0.05;
  b.ec0.building_psi[6][3] = 0.25;
  b.ec0.bridge_gamma[2][7][1] = 0.15;
  b.ec0.road_bridge_psi[13][2] = 0.95;
  b.ec0.footbridge_psi[3][0] = 0.35;
  b.ec0.rail_bridge_psi[27][2] = 0.33;
  // A negative value has to survive the text form too.
  b.ec0.rail_bridge_psi[0][1] = -0.15;
  b.ec0.rail_track_factor[2] = 0.55;

  Nad_Ec2_Init(&b.ec2);
  b.ec2.group = group;
  b.ec2.c_min_dur[5] = 2.75;
  b.ec2.dc_dur_gamma[9] = 1.25;
  b.ec2.gamma_c[3] = 1.3;
  b.ec2.gamma_c_sls = 1.05;
  b.ec2.alpha_cc = 0.85;
  // The comparison of EN 1992 blocks leaves the two reserved values out, so the round trip checks
  // them one by one.
  b.ec2.reserved_b = 0.125;
  b.ec2.reserved_a = 0.5;
  b.ec2.reserved_selector = 2;
  b.ec2.interface_nu[2] = 0.45;
  b.ec2.nu_l_torsion = 0.55;
  b.ec2.k_span[4] = 0.45;
  b.ec2.lambda_lim = 16.0;
  b.ec2.lambda_lim_mode = 1;
  b.ec2.ec2_cot_theta_max = 1.75;
  b.ec2.ec2_k5_stress = 0.75;
  b.ec2.ec2_gamma_s[3] = 1.05;
  b.ec2.r_inf[1] = 0.85;
  b.ec2.theta0_denominator = 300;
  b.ec2.hsc_class_fire = 3;
  b.ec2.steel_class_fire = 1;
  b.ec2.nu_1l_mode = 1;
  if (group != 0) {
    // A set of national rules keeps k and k_m of EN 1992-1-2 6.4.2 at 1.0.
    b.ec2.k_hsc_column = 1.0;
    b.ec2.k_m_hsc = 1.0;
  }

  Nad_Ec3_Defaults(&b.ec3);
  // The text of the EN 1993 block does not carry this group. A test that reads the block on its
  // own has to set it afterwards.
  b.ec3.group = group;
  b.ec3.part1.gamma_M1 = 1.1;
  b.ec3.part8.gamma_Mu = 1.2;

  Nad_Ec5_Defaults(&b.ec5);
  b.ec5.group = group;
  b.ec5.use_na1 = 1;
  b.ec5.use_na15 = 1;
  b.ec5.gamma_m_lvl = 1.3;
  b.ec5.gamma_m_steel = 1.1;
  b.ec5.gamma_m_solid = 1.25;
  b.ec5.gamma_m_accidental = 1.05;
  b.ec5.k_mod[4][2] = 0.95;
  b.ec5.k_mod[0][1] = 0.55;
  b.ec5.k_def[2] = 2.5;
  b.ec5.w_limits[2][1] = 250;
  b.ec5.crack_rule = 2;
  b.ec5.k_cr_other = 0.9;
  b.ec5.net_deflection_rule = 2;
  b.ec5.na816_tension = 1;
  b.ec5.k_shape_slope = 0.05;
  b.ec5.k_shape_max = 1.3;
  b.ec5.ltb_glulam_factor = 1.15;
  b.ec5.gamma_m_clt = 1.25;

  Nad_Ec6_Defaults(&b.ec6);
  b.ec6.group = group;
  b.ec6.gamma_m_persistent = 1.7;
  b.ec6.gamma_m_accidental = 1.3;
  b.ec6.gamma_m_earthquake = 1.2;
  b.ec6.gamma_m_serviceability = 1.05;

  Nad_Ec9_Defaults(&b.ec9);
  b.ec9.group = group;
  b.ec9.gamma_m0 = 1.15;
  b.ec9.gamma_m1 = 1.2;
  b.ec9.gamma_m2 = 1.3;
  b.ec9.gamma_ma = 3.5;
  b.ec9.c_constant = 1.1;
  return b;
}

// Each block by its own comparison: the EN 1996 and EN 1999 functions answer
// "equal" with 1, the others "different" with 1.
void Expect_Equal_Blocks(const Blocks& a, const Blocks& b) {
  // EXPECT rather than ASSERT, so that one run names all the parts that differ.
  EXPECT_EQ(Nad_Ec0_Compare(&a.ec0, &b.ec0), 0);
  EXPECT_EQ(Nad_Ec2_Compare(&a.ec2, &b.ec2), 0);
  EXPECT_EQ(Nad_Ec3_Compare(&a.ec3, &b.ec3), 0);
  EXPECT_EQ(Nad_Ec5_Compare(&a.ec5, &b.ec5), 0);
  EXPECT_EQ(Nad_Ec6_Equal(&a.ec6, &b.ec6), 1);
  EXPECT_EQ(Nad_Ec9_Equal(&a.ec9, &b.ec9), 1);
}

TEST(BlockRoundTrip, EachBlockReadsBackWhatItsWriterWrote) {
  // Group 2 stands for a set of national rules; 0 is the group of the recommended values.
  const Blocks written = Changed_Blocks(2);
  // EN 1990 and EN 1993 get standard values before the read. The other four blocks are handed over
  // as declared, and their readers have to fill them alone.
  Blocks read;
  Nad_Ec0_Defaults(&read.ec0);
  Nad_Ec3_Defaults(&read.ec3);

  // The changed values must really differ from the standard ones, or the
  // round trip would prove nothing.
  Blocks standard;
  Nad_Ec0_Defaults(&standard.ec0);
  Nad_Ec2_Init(&standard.ec2);
  Nad_Ec5_Defaults(&standard.ec5);
  Nad_Ec6_Defaults(&standard.ec6);
  Nad_Ec9_Defaults(&standard.ec9);
  EXPECT_EQ(Nad_Ec0_Compare(&written.ec0, &standard.ec0), 1);
  EXPECT_EQ(Nad_Ec2_Compare(&written.ec2, &standard.ec2), 1);
  EXPECT_EQ(Nad_Ec5_Compare(&written.ec5, &standard.ec5), 1);
  EXPECT_EQ(Nad_Ec6_Equal(&written.ec6, &standard.ec6), 0);
  EXPECT_EQ(Nad_Ec9_Equal(&written.ec9, &standard.ec9), 0);

  // The readers do not agree on their answer for success: EN 1992 gives 0, EN 1993 its own
  // constant, the others 1. Each closure therefore checks its own answer.
  struct Case {
    const char* part;
    std::function<void(FILE*)> write;
    std::function<void(FILE*)> read;
  } cases[] = {
      {"EN 1990", [&](FILE* f) { Nad_Ec0_Write(f, &written.ec0); },
       [&](FILE* f) { EXPECT_EQ(Nad_Ec0_Read(f, &read.ec0, 1), 1); }},
      {"EN 1992", [&](FILE* f) { Nad_Ec2_Write(f, &written.ec2); },
       [&](FILE* f) { EXPECT_EQ(Nad_Ec2_Read(f, &read.ec2), 0); }},
      {"EN 1993", [&](FILE* f) { Nad_Ec3_Write(f, &written.ec3); },
       [&](FILE* f) { EXPECT_EQ(Nad_Ec3_Read(f, &read.ec3, 1), NAD_EC3_READ_OK); }},
      {"EN 1995", [&](FILE* f) { Nad_Ec5_Write(f, &written.ec5); },
       [&](FILE* f) { EXPECT_EQ(Nad_Ec5_Read(f, &read.ec5, 1), 1); }},
      {"EN 1996", [&](FILE* f) { Nad_Ec6_Write(f, &written.ec6); },
       [&](FILE* f) { EXPECT_EQ(Nad_Ec6_Read(f, &read.ec6), 1); }},
      {"EN 1999", [&](FILE* f) { Nad_Ec9_Write(f, &written.ec9); },
       [&](FILE* f) { EXPECT_EQ(Nad_Ec9_Read(f, &read.ec9), 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    FILE* f = Stream_With(Written(c.write));
    c.read(f);
    std::fclose(f);
  }
  read.ec3.group = written.ec3.group;  // the EN 1993 group comes from the set's header
  Expect_Equal_Blocks(written, read);
  // After a read, version holds the layout number found in the text, here the one that each writer
  // puts there. When a writer gets a new layout, these numbers change with it.
  EXPECT_EQ(read.ec0.version, 5);
  EXPECT_EQ(read.ec2.version, 20);
  EXPECT_EQ(read.ec5.version, 17);
  EXPECT_EQ(read.ec9.version, 5);
  // Values the EN 1992 comparison leaves out travel all the same.
  EXPECT_DOUBLE_EQ(read.ec2.reserved_a, 0.5);
  EXPECT_DOUBLE_EQ(read.ec2.reserved_b, 0.125);
}

TEST(BlockRoundTrip, TheWritersRoundToTheirPrecision) {
  NadEc0Block ec0;
  Nad_Ec0_Defaults(&ec0);
  ec0.building_gamma[0][1][0] = 1.456;
  NadEc9Block ec9;
  Nad_Ec9_Defaults(&ec9);
  ec9.gamma_m0 = 1.1234567;
  // The block is read back into itself. The text is complete before the read starts, so the
  // rounded 1.46 replaces the 1.456 it came from.
  FILE* f = Stream_With(Written([&](FILE* s) { Nad_Ec0_Write(s, &ec0); }));
  Nad_Ec0_Read(f, &ec0, 1);
  std::fclose(f);
  f = Stream_With(Written([&](FILE* s) { Nad_Ec9_Write(s, &ec9); }));
  Nad_Ec9_Read(f, &ec9);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(ec0.building_gamma[0][1][0], 1.46);
  EXPECT_DOUBLE_EQ(ec9.gamma_m0, 1.123457);
}

// ---------------------------------------------------------------------------
// Older layouts

// " a b\n" n times, with values that tell the rows apart: 0.01 * (first + i).
std::string Pairs(int n, int first) {
  std::ostringstream s;
  for (int i = 0; i < n; ++i) s << " " << 0.01 * (first + i) << " " << 0.01 * (first + i) + 0.5 << "\n";
  return s.str();
}
// All numbers are the same, so a check on them shows that the reader got this far, not which row
// it took.
std::string Triples(int n, double value) {
  std::ostringstream s;
  for (int i = 0; i < n; ++i) s << " " << value << " " << value << " " << value << "\n";
  return s.str();
}

// Lines of the EN 1992 body of the changed block of group g, numbered from 1.
std::vector<std::string> Ec2_Lines(int group) {
  Blocks b = Changed_Blocks(group);
  std::string text = Written([&](FILE* f) { Nad_Ec2_Write(f, &b.ec2); });
  // The empty entry fills index 0, so that lines[8] really is the eighth line.
  std::vector<std::string> lines{""};
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
std::string Ec2_Body(const std::vector<std::string>& lines, int first, int last, const std::string& version) {
  std::string body;
  for (int i = first; i <= last; ++i) body += i == 8 ? " " + version + "\n" : lines[i] + "\n";
  return body;
}
// Replaces the n-th blank-separated item (from 0) of a line by a word.
std::string With_Word(const std::string& line, int n, const std::string& word) {
  std::istringstream in(line);
  std::string out, item;
  // The items are joined again with single blanks, so the writer's columns are lost. If the line
  // has fewer than n + 1 items, no word is put in.
  for (int i = 0; in >> item; ++i) out += " " + (i == n ? word : item);
  return out;
}

// One older layout: body builds the text, read runs the reader on a block of standard values, and
// check looks at what was taken from the text and what was filled in.
struct Fixture {
  const char* name;
  std::function<std::string()> body;
  std::function<void(FILE*, Blocks*)> read;
  std::function<void(const Blocks&)> check;
};

TEST(OlderLayouts, EachReaderTakesWhatItsLayoutHadAndKeepsTheRest) {
  const Blocks standard = [] {
    Blocks b;
    Nad_Ec0_Defaults(&b.ec0);
    Nad_Ec2_Init(&b.ec2);
    Nad_Ec5_Defaults(&b.ec5);
    Nad_Ec6_Defaults(&b.ec6);
    Nad_Ec9_Defaults(&b.ec9);
    return b;
  }();
  const Blocks changed1 = Changed_Blocks(1);
  auto ec0 = [](FILE* f, Blocks* b) { Nad_Ec0_Read(f, &b->ec0, 1); };
  // Unlike the round trip, which wants exactly 0, this accepts any answer that is not negative.
  auto ec2 = [](FILE* f, Blocks* b) { EXPECT_GE(Nad_Ec2_Read(f, &b->ec2), 0); };
  auto ec5 = [](FILE* f, Blocks* b) { Nad_Ec5_Read(f, &b->ec5, 1); };
  auto ec6 = [](FILE* f, Blocks* b) { Nad_Ec6_Read(f, &b->ec6); };
  auto ec9 = [](FILE* f, Blocks* b) { Nad_Ec9_Read(f, &b->ec9); };
  // EN 1995 items up to layout 10, with the group and values of their own.
  const std::string ec5_to_10 =
      " %d\n 3\n 1\n 0 0.67 0.67 1.0\n 1\n 1.3 1.3 1.25 1.35 1.35 1.35\n 1.35 1.35 1.4 1.2 1.0\n 1.1 1.2\n 1\n 1\n 1\n"
      " 1 1\n 0 1.30 1.25 1.00\n 0.6 0.7 0.8 0.9 1.1\n 0.6 0.7 0.8 0.9 1.1\n 0.5 0.55 0.65 0.7 0.85\n 0.6 0.8 2.0\n"
      " 300 200 300 150 100 150 2 0.67 1.0 2 1 1.0\n";
  auto ec5_body = [ec5_to_10](int version, const std::string& rest) {
    // The text of the items starts with the three characters " %d", which are never used as a
    // format. substr(3) drops them and head takes their place, so version 11 gives " 11" followed
    // by the group line " 3".
    char head[8];
    std::snprintf(head, sizeof head, " %d", version);
    return std::string(head) + ec5_to_10.substr(3) + rest;
  };

  const Fixture fixtures[] = {
      {"EN 1990 layout 3: pedestrian traffic starts as road traffic",
       [] { return Pairs(28, 100) + Triples(12, 0.4) + " 3\n" + Pairs(14, 0) + Pairs(14, 20) + Pairs(14, 40) +
                   Pairs(14, 60) + Triples(53, 0.9); },
       ec0,
       [&](const Blocks& b) {
         EXPECT_EQ(b.ec0.version, 3);
         for (int s = 0; s < 4; ++s) {
           // The file has 14 pairs for a situation, the block 15 rows. Row 7, pedestrian traffic,
           // is the one the file lacks, and it takes the pair of row 6.
           EXPECT_DOUBLE_EQ(b.ec0.bridge_gamma[s][7][0], b.ec0.bridge_gamma[s][6][0]) << s;
           EXPECT_DOUBLE_EQ(b.ec0.bridge_gamma[s][7][1], b.ec0.bridge_gamma[s][6][1]) << s;
         }
         // The file's eighth pair of a situation is railway traffic (row 8).
         EXPECT_DOUBLE_EQ(b.ec0.bridge_gamma[1][8][0], 0.27);
         // Situation 1 starts at 0.20, so its last pair is 0.33. That pair is number 13 in the
         // file but lands in row 14, because the rows behind the missing one move up by one.
         EXPECT_DOUBLE_EQ(b.ec0.bridge_gamma[1][14][0], 0.33);
         // The triples after the bridge pairs all hold 0.9, so this shows that the reader came as
         // far as the track factors.
         EXPECT_DOUBLE_EQ(b.ec0.rail_track_factor[2], 0.9);
         EXPECT_DOUBLE_EQ(b.ec0.building_psi[11][2], 0.4);
         // psi2 of the earthquake situation came with layout 5.
         for (int r = 0; r < 12; ++r)
           EXPECT_DOUBLE_EQ(b.ec0.building_psi[r][3], standard.ec0.building_psi[r][3]) << r;
       }},
      {"EN 1990 without a layout number: the building part only",
       [] { return Pairs(28, 100) + Triples(12, 0.4); }, ec0,
       [&](const Blocks& b) {
         // Where the text ends after the building part, the reader enters layout 2 by itself.
         EXPECT_EQ(b.ec0.version, 2);
         EXPECT_DOUBLE_EQ(b.ec0.building_gamma[3][6][1], 1.27 + 0.5);
         // Compared byte for byte with the standard block: the reader must not have touched the
         // bridge tables at all.
         EXPECT_EQ(std::memcmp(b.ec0.bridge_gamma, standard.ec0.bridge_gamma, sizeof b.ec0.bridge_gamma), 0);
         EXPECT_EQ(std::memcmp(b.ec0.rail_bridge_psi, standard.ec0.rail_bridge_psi, sizeof b.ec0.rail_bridge_psi),
                   0);
         // The triples fill three columns with 0.4. The fourth is not in this text and must not
         // take a value from them.
         EXPECT_DOUBLE_EQ(b.ec0.building_psi[6][3], 0.50);
       }},
      {"EN 1995 layout 11: NA.21 read, the other NA rules and k_shape from the group",
       [&] { return ec5_body(11, " 0\n"); }, ec5,
       [&](const Blocks& b) {
         EXPECT_EQ(b.ec5.version, 11);
         EXPECT_EQ(b.ec5.group, 3);
         // The one line behind the common items is the 0 of this rule. The rules that are not in
         // the text come out as 1, because group 3 is a national group.
         EXPECT_EQ(b.ec5.na21_increase, 0);
         EXPECT_EQ(b.ec5.na20_reduce, 1);
         EXPECT_EQ(b.ec5.na816_tension, 1);
         EXPECT_EQ(b.ec5.na7_bore_hole, 1);
         EXPECT_DOUBLE_EQ(b.ec5.k_shape_slope, 0.05);
         EXPECT_DOUBLE_EQ(b.ec5.k_shape_max, 1.30);
         EXPECT_DOUBLE_EQ(b.ec5.gamma_m_lvl, 1.25);
         EXPECT_DOUBLE_EQ(b.ec5.gamma_m_nail_plates, 1.2);
         EXPECT_DOUBLE_EQ(b.ec5.gamma_m_steel, 1.1);
         EXPECT_DOUBLE_EQ(b.ec5.gamma_m_glulam, 1.25);
         // The file has a line per second index and five items per line, so the indices are
         // swapped: [4][2] is the fifth item of the third k_mod line, 0.85.
         EXPECT_DOUBLE_EQ(b.ec5.k_mod[4][2], 0.85);
         // The fifth of the six limits on their line.
         EXPECT_DOUBLE_EQ(b.ec5.w_limits[1][1], 100);
         EXPECT_EQ(b.ec5.crack_rule, 2);
         EXPECT_EQ(b.ec5.net_deflection_rule, 2);
         EXPECT_DOUBLE_EQ(b.ec5.ltb_glulam_factor, 1.00);
         EXPECT_DOUBLE_EQ(b.ec5.gamma_m_clt, 1.30);
       }},
      {"EN 1995 layout 14: k_shape from a national group",
       [&] { return ec5_body(14, " 0\n 1\n 0\n 0\n"); }, ec5,
       [&](const Blocks& b) {
         EXPECT_EQ(b.ec5.version, 14);
         // All four rules are in the text now, as 0 1 0 0, and they win over the group, which
         // would have switched them on. The shape factors are still missing and come from the
         // group.
         EXPECT_EQ(b.ec5.na21_increase, 0);
         EXPECT_EQ(b.ec5.na20_reduce, 1);
         EXPECT_EQ(b.ec5.na816_tension, 0);
         EXPECT_EQ(b.ec5.na7_bore_hole, 0);
         EXPECT_DOUBLE_EQ(b.ec5.k_shape_slope, 0.05);
         EXPECT_DOUBLE_EQ(b.ec5.k_shape_max, 1.30);
       }},
      {"EN 1999 layout 1: gamma_M1 is gamma_M0",
       [] { return std::string(" 1\n 0\n 1.15 1.30 1.20\n"); }, ec9,
       [&](const Blocks& b) {
         // The three numbers are gamma_m0, gamma_m2 and gamma_mp. The factors checked after them
         // have no number in this layout and get their standard values.
         EXPECT_EQ(b.ec9.version, 1);
         EXPECT_DOUBLE_EQ(b.ec9.gamma_m0, 1.15);
         EXPECT_DOUBLE_EQ(b.ec9.gamma_m1, 1.15);
         EXPECT_DOUBLE_EQ(b.ec9.gamma_m2, 1.30);
         EXPECT_DOUBLE_EQ(b.ec9.gamma_mp, 1.20);
         EXPECT_DOUBLE_EQ(b.ec9.gamma_mw, 1.25);
         EXPECT_DOUBLE_EQ(b.ec9.gamma_ma, 3.00);
         EXPECT_DOUBLE_EQ(b.ec9.c_constant, 1.20);
       }},
      {"EN 1996 layout 0: the group, and the standard factors (never a factor 0)",
       [] { return std::string(" 0\n 4\n 1.7 1.3 1.2 1.1\n"); }, ec6,
       [&](const Blocks& b) {
         EXPECT_EQ(b.ec6.group, 4);
         // The text offers 1.7 1.3 1.2 1.1, but for layout 0 nothing behind the group is taken.
         EXPECT_DOUBLE_EQ(b.ec6.gamma_m_persistent, 1.50);
         EXPECT_DOUBLE_EQ(b.ec6.gamma_m_accidental, 1.50);
         EXPECT_DOUBLE_EQ(b.ec6.gamma_m_earthquake, 1.50);
         EXPECT_DOUBLE_EQ(b.ec6.gamma_m_serviceability, 1.00);
       }},
      {"EN 1992 layout 0: completed as the early program did",
       [] { return Ec2_Body(Ec2_Lines(1), 1, 8, "0"); }, ec2,
       [&](const Blocks& b) {
         EXPECT_EQ(b.ec2.version, 0);
         // Stored without the 1/gamma_c of its function: 1.5 times.
         EXPECT_NEAR(b.ec2.v_min, 1.5 * 0.0525, 1e-9);
         // This layout has no separate values for torsion, so those for shear are used.
         EXPECT_DOUBLE_EQ(b.ec2.nu_torsion, b.ec2.nu_shear);
         EXPECT_DOUBLE_EQ(b.ec2.nu_l_torsion, b.ec2.nu_l_shear);
         EXPECT_DOUBLE_EQ(b.ec2.gamma_c_sls, 1.0);
         EXPECT_DOUBLE_EQ(b.ec2.gamma_s_sls, 1.0);
         EXPECT_EQ(b.ec2.group, 0);
         const double gamma_c[4] = {1.5, 1.5, 1.5, 1.2};
         for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(b.ec2.ec2_gamma_c[i], gamma_c[i]);
         for (int i = 0; i < 2; ++i) {
           EXPECT_DOUBLE_EQ(b.ec2.r_sup[i], 1.0);
           EXPECT_DOUBLE_EQ(b.ec2.r_inf[i], 1.0);
         }
         // This value and reserved_b lie within the first eight lines and are read as written.
         EXPECT_DOUBLE_EQ(b.ec2.c_min_dur[5], 2.75);
         EXPECT_DOUBLE_EQ(b.ec2.reserved_b, 0.125);
         // A block of layout 0 tells no set apart.
         EXPECT_EQ(Nad_Ec2_Compare(&b.ec2, &changed1.ec2), 0);
         // The changed and the standard block differ from each other. Being equal to both shows
         // that the comparison gives up on layout 0 instead of comparing values.
         EXPECT_EQ(Nad_Ec2_Compare(&b.ec2, &standard.ec2), 0);
       }},
      {"EN 1992 layout 12: words where numbers came later",
       [] {
         std::vector<std::string> l = Ec2_Lines(1);
         // The words stand where a later layout has numbers. The reader has to step over them and
         // still find the items behind them in their places.
         l[4] = With_Word(l[4], 3, "frei");
         l[9] = With_Word(l[9], 2, "-");
         l[15] = With_Word(With_Word(l[15], 4, "alt"), 5, "alt");
         return Ec2_Body(l, 1, 24, "12");
       },
       ec2,
       [&](const Blocks& b) {
         EXPECT_EQ(b.ec2.version, 12);
         EXPECT_DOUBLE_EQ(b.ec2.reserved_b, 0);
         EXPECT_DOUBLE_EQ(b.ec2.reserved_a, 0);
         EXPECT_DOUBLE_EQ(b.ec2.gamma_c_sls, 1.0);
         EXPECT_DOUBLE_EQ(b.ec2.as_min_beam_floor, 0.0013);
         // This factor and lambda_lim still have their written values, so the words did not shift
         // the items around them.
         EXPECT_DOUBLE_EQ(b.ec2.gamma_c[3], 1.3);
         EXPECT_DOUBLE_EQ(b.ec2.lambda_lim, 16.0);
         EXPECT_DOUBLE_EQ(b.ec2.reserved_factor, 0.7);
       }},
      {"EN 1992 layout 14 of a national group: the German EN 1992-2 values",
       [] { return Ec2_Body(Ec2_Lines(1), 1, 24, "14"); }, ec2,
       [&](const Blocks& b) {
         EXPECT_EQ(b.ec2.version, 14);
         EXPECT_EQ(b.ec2.group, 1);
         // 1.75 is also what the changed block holds, but that line was cut off. The next fixture
         // cuts the same value and expects 2.5, so the group decides here.
         EXPECT_DOUBLE_EQ(b.ec2.ec2_cot_theta_max, 1.75);
         EXPECT_DOUBLE_EQ(b.ec2.ec2_c_rd_c, 0.15);
         EXPECT_DOUBLE_EQ(b.ec2.ec2_k1_shear, 0.12);
         EXPECT_DOUBLE_EQ(b.ec2.ec2_as_min_column_floor, 0.003);
         EXPECT_EQ(b.ec2.ec2_nu_1_mode, 1);
         // The changed block has 0.75 for this item. The 0.65 shows that the value was filled in
         // and not read.
         EXPECT_DOUBLE_EQ(b.ec2.ec2_k5_stress, 0.65);
         EXPECT_DOUBLE_EQ(b.ec2.ec2_gamma_c[3], 1.3);
         EXPECT_DOUBLE_EQ(b.ec2.r_sup[1], 1.10);
         EXPECT_DOUBLE_EQ(b.ec2.r_inf[1], 0.90);
         EXPECT_DOUBLE_EQ(b.ec2.k_hsc_column, 1.0);
         // Read from the text: layout 14 has this factor as a number, whereas the layout 12 text
         // above ends with 1.0.
         EXPECT_DOUBLE_EQ(b.ec2.gamma_c_sls, 1.05);
       }},
      {"EN 1992 layout 14 of group 0: the recommended EN 1992-2 values, r = 1.0",
       [] { return Ec2_Body(Ec2_Lines(0), 1, 24, "14"); }, ec2,
       [&](const Blocks& b) {
         EXPECT_EQ(b.ec2.group, 0);
         // Same cut as before, but group 0 selects the recommended values, 2.5 in place of 1.75.
         EXPECT_DOUBLE_EQ(b.ec2.ec2_cot_theta_max, 2.5);
         EXPECT_DOUBLE_EQ(b.ec2.ec2_c_rd_c, 0.18);
         EXPECT_DOUBLE_EQ(b.ec2.ec2_gamma_c[3], 1.2);
         for (int i = 0; i < 2; ++i) {
           EXPECT_DOUBLE_EQ(b.ec2.r_sup[i], 1.0);
           EXPECT_DOUBLE_EQ(b.ec2.r_inf[i], 1.0);
         }
       }},
      {"EN 1992 layout 19: gamma_M,fi at the end of line 11",
       [] {
         std::vector<std::string> l = Ec2_Lines(1);
         // The item is added behind the last one of the line. The reader has to pass over it
         // without losing its place, and gamma_m_fi still ends as 1.0, not 0.9.
         l[11] += " 0.9";
         // In this layout the last line holds the denominator alone.
         l[30] = " 300.000000";
         return Ec2_Body(l, 1, 30, "19");
       },
       ec2,
       [&](const Blocks& b) {
         EXPECT_EQ(b.ec2.version, 19);
         EXPECT_DOUBLE_EQ(b.ec2.gamma_m_fi, 1.0);
         EXPECT_DOUBLE_EQ(b.ec2.theta0_denominator, 300);
         // Unlike layout 14, this layout carries the EN 1992-2 values itself, so the written 0.85
         // comes back and not the 0.90 of a national group.
         EXPECT_DOUBLE_EQ(b.ec2.r_inf[1], 0.85);
         EXPECT_EQ(b.ec2.steel_class_fire, 1);
       }},
      {"EN 1992 above layout 20: read as layout 20",
       [] { return Ec2_Body(Ec2_Lines(1), 1, 30, "23") + " 7 8 9\n"; }, ec2,
       [&](const Blocks& b) {
         // The number from the text is kept as it is, although the body is treated as layout 20
         // and the surplus 7 8 9 has no effect.
         EXPECT_EQ(b.ec2.version, 23);
         EXPECT_EQ(Nad_Ec2_Compare(&b.ec2, &changed1.ec2), 0);
       }},
  };
  for (const Fixture& fx : fixtures) {
    SCOPED_TRACE(fx.name);
    // A fresh copy for every fixture, so that an item the reader leaves alone shows its standard
    // value and not one from the fixture before.
    Blocks b = standard;
    FILE* f = Stream_With(fx.body());
    fx.read(f, &b);
    std::fclose(f);
    fx.check(b);
  }
}

// ---------------------------------------------------------------------------
// Whole set files

NadSet Changed_Set(int group) {
  // The standard values come first, so that what is not assigned below is defined as well.
  NadSet set;
  Nad_Set_Defaults(&set);
  set.id = 7;
  set.group = group;
  std::snprintf(set.name, sizeof set.name, "%s", "Prüfland");
  // The blocks get the same group as the header. Loading a set gives the header's group to its
  // blocks, and with different groups the set would not come back equal.
  Blocks b = Changed_Blocks(group);
  set.ec0 = b.ec0;
  set.ec2 = b.ec2;
  set.ec3 = b.ec3;
  set.ec5 = b.ec5;
  set.ec6 = b.ec6;
  set.ec9 = b.ec9;
  return set;
}

void Expect_Equal_Sets(const NadSet& a, const NadSet& b) {
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.group, b.group);
  EXPECT_STREQ(a.name, b.name);
  Expect_Equal_Blocks(Blocks{a.ec0, a.ec2, a.ec3, a.ec5, a.ec6, a.ec9}, Blocks{b.ec0, b.ec2, b.ec3, b.ec5, b.ec6, b.ec9});
  // This mark is set by reading, so it is checked on the second argument, which has to be the set
  // that was read.
  EXPECT_EQ(b.damaged, 0);
}

// Adds nothing to the folder fixture but a suite name of its own.
class SetFile : public nadtest::Folders {};

// A write that fails part-way (a full file-size limit): the writer reports
// it, the old set file keeps every byte and no temporary file is left; without
// the limit the same write replaces the file.
TEST_F(SetFile, AFailedWriteKeepsTheOldSetFile) {
  TestFolder folder("write_failure");
  const std::string path = folder / "1.NAD";
  const std::string original = "NAD/Version 1\n\n 1 «alt» 0\n";
  nadtest::Write_File(path, original);
  const NadSet set = Changed_Set(1);
  // Nad_Write_Set_File answers 1 for success; the helper wants to hear whether the write failed,
  // hence the reversed test.
  auto write_fails = [&] { return Nad_Write_Set_File(path.c_str(), &set) != 1; };
  // A whole set takes more than 512 bytes, so the limit strikes after part of it has been written.
  EXPECT_EQ(Failure_Reported_Under_Size_Limit(512, write_fails), 1);
  EXPECT_EQ(File_Bytes(path), original);
  // The list has to match exactly, so a temporary file left in the folder would fail the test.
  EXPECT_EQ(Folder_Names(folder.path), std::vector<std::string>{"1.NAD"});

  EXPECT_EQ(Failure_Reported_Under_Size_Limit(RLIM_INFINITY, write_fails), 0);
  // rfind with start position 0 can only match at the very beginning, so this is a test for the
  // prefix.
  EXPECT_EQ(File_Bytes(path).rfind("NAD/Version 1\n\n 7 «Prüfland» 1\n", 0), 0u);
  EXPECT_EQ(Folder_Names(folder.path), std::vector<std::string>{"1.NAD"});
}

TEST_F(SetFile, ACompleteSetReadsBackWithItsHeaderAndSixEqualBlocks) {
  const NadSet written = Changed_Set(2);
  std::string text = Written([&](FILE* f) { Nad_Write_Set(f, &written); });
  // The six sections in the order of the format.
  size_t at = 0;
  // Every search starts behind the marker found before it, so finding all six also proves their
  // order.
  for (const char* marker : {"\n\n#EC0\n", "\n\n#EC2\n", "\n\n#EC3\n", "\n\n#EC5\n", "\n\n#EC6\n", "\n\n#EC9\n"}) {
    size_t next = text.find(marker, at);
    // ASSERT, because the next search starts from this position.
    ASSERT_NE(next, std::string::npos) << marker;
    at = next + 1;
  }
  EXPECT_EQ(text.rfind("NAD/Version 1\n\n 7 «Prüfland» 2\n", 0), 0u);

  NadSet read;
  Nad_Set_Defaults(&read);
  FILE* f = Stream_With(text);
  ASSERT_EQ(Nad_Read_Set(f, &read), 1);
  std::fclose(f);
  // The EN 1993 group is the loader's to give (below); the others are in their sections.
  Nad_Ec3_Set_Group(&read.ec3.group, read.group);
  Expect_Equal_Sets(written, read);

  // Through the user folder the loader hands the header's group to every block.
  ASSERT_EQ(Nad_Store_User_Set(1, &written), 1);
  NadSet loaded;
  Nad_Set_Defaults(&loaded);
  // The number 1 with a null name asks for the first user set. Shipped sets are loaded with number
  // 0 and their name.
  ASSERT_EQ(Nad_Load_Set(1, nullptr, &loaded), 1);
  Expect_Equal_Sets(written, loaded);
  // Five blocks have a group of their own; EN 1990 is missing from the list because it has none.
  for (int group : {loaded.ec2.group, loaded.ec3.group, loaded.ec5.group, loaded.ec6.group, loaded.ec9.group})
    EXPECT_EQ(group, 2);
}

TEST_F(SetFile, SectionsInAnyOrderAreAllRead) {
  const NadSet written = Changed_Set(1);
  std::string text = Written([&](FILE* f) { Nad_Write_Set(f, &written); });
  // Header, then the sections backwards.
  std::vector<std::string> parts;
  size_t at = text.find("\n\n#EC");
  std::string header = text.substr(0, at);
  while (at != std::string::npos) {
    size_t next = text.find("\n\n#EC", at + 1);
    // A part starts with the two line ends before its marker and stops right before those of the
    // next one. The last part runs to the end of the text.
    parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  ASSERT_EQ(parts.size(), 6u);
  std::string reversed = header;
  // The added line end closes the last line of a section. The EN 1990 section needs it, because it
  // now stands at the end of the text with no other section behind it.
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) reversed += *it + "\n";
  // Makes sure that the text handed to the reader really has the sections turned round.
  ASSERT_LT(reversed.find("#EC9"), reversed.find("#EC0"));

  NadSet read;
  Nad_Set_Defaults(&read);
  FILE* f = Stream_With(reversed);
  ASSERT_EQ(Nad_Read_Set(f, &read), 1);
  std::fclose(f);
  Nad_Ec3_Set_Group(&read.ec3.group, read.group);
  Expect_Equal_Sets(written, read);
}

TEST_F(SetFile, ADamagedConcreteSectionMarksTheSet) {
  const NadSet written = Changed_Set(1);
  std::string text = Written([&](FILE* f) { Nad_Write_Set(f, &written); });
  size_t ec2 = text.find("#EC2\n");
  // The inner searches skip two lines behind the marker, so the word lands at the start of the
  // third line of the section. It replaces nine bytes by nine, which leaves the sections behind it
  // where they were.
  text.replace(text.find("\n", text.find("\n", ec2 + 5) + 1) + 1, 9, " kaputt  ");
  NadSet read;
  Nad_Set_Defaults(&read);
  FILE* f = Stream_With(text);
  ASSERT_EQ(Nad_Read_Set(f, &read), 1);
  std::fclose(f);
  // The read as a whole still answers 1. The damage shows in this mark alone, with bit 2 standing
  // for EN 1992.
  EXPECT_EQ(read.damaged, 1 << 2);
  // The other sections stand whole.
  EXPECT_EQ(Nad_Ec0_Compare(&read.ec0, &written.ec0), 0);
  EXPECT_EQ(Nad_Ec9_Equal(&read.ec9, &written.ec9), 1);
}

TEST_F(SetFile, TheShippedStandardSetIsTheBuiltInSet) {
  Install_Shipped_Sets();
  NadSet shipped, builtin;
  Nad_Set_Defaults(&shipped);
  Nad_Set_Defaults(&builtin);
  ASSERT_EQ(Nad_Load_Set(0, "Standard", &shipped), 1);
  EXPECT_EQ(shipped.damaged, 0);
  // Braces fill Blocks in the order of its members: EN 1990, 1992, 1993, 1995, 1996, 1999.
  Expect_Equal_Blocks(Blocks{builtin.ec0, builtin.ec2, builtin.ec3, builtin.ec5, builtin.ec6, builtin.ec9},
                      Blocks{shipped.ec0, shipped.ec2, shipped.ec3, shipped.ec5, shipped.ec6, shipped.ec9});
  // The German set differs in its concrete and timber blocks, not in EN 1990.
  NadSet germany;
  Nad_Set_Defaults(&germany);
  ASSERT_EQ(Nad_Load_Set(0, "Deutschland", &germany), 1);
  EXPECT_EQ(germany.damaged, 0);
  EXPECT_EQ(Nad_Ec0_Compare(&germany.ec0, &builtin.ec0), 0);
  EXPECT_EQ(Nad_Ec2_Compare(&germany.ec2, &builtin.ec2), 1);
  EXPECT_EQ(Nad_Ec5_Compare(&germany.ec5, &builtin.ec5), 1);
  // DIN EN 1995-1-1/NA, NDP 6.1.7(2): k_cr after the annex.
  EXPECT_EQ(germany.ec5.crack_rule, 2);
}

// ---------------------------------------------------------------------------
// The old combined file with every block

TEST_F(SetFile, TheSplitKeepsEveryBlockOfTheOldFile) {
  Blocks b = Changed_Blocks(0);
  std::string ec2 = Written([&](FILE* f) { Nad_Ec2_Write(f, &b.ec2); });
  std::string ec5 = Written([&](FILE* f) { Nad_Ec5_Write(f, &b.ec5); });
  std::string ec0 = Written([&](FILE* f) { Nad_Ec0_Write(f, &b.ec0); });
  // The old file's form of EN 1993: key line, group, the two sub-blocks.
  std::string ec3 = Written([&](FILE* f) {
    std::fprintf(f, " EC3 Parameter\n 0\n");
    Nad_Ec3_Write(f, &b.ec3);
  });
  std::vector<std::string> l = Ec2_Lines(0);
  // EN 1992 follows the #NAD line directly, without a key line. The other parts are found by
  // theirs: " EC3 Parameter", " EC5 Parameter" and " Lastfaktoren".
  std::string old_file = "#NAD 5 «Alt-Voll»\n" + ec2 + ec3 + " EC5 Parameter\n" + ec5 + " Lastfaktoren\n" + ec0 +
                         "\n"
                         // An early entry: EN 1992 of layout 0, only the persistent load factors.
                         "#NAD 6 «Alt-Früh»\n" +
                         Ec2_Body(l, 1, 8, "0") + " Lastfaktoren 0\n" + Pairs(7, 100) + Triples(12, 0.45);
  nadtest::Write_File(dram_ + "/NADs-EC2.DEF", old_file);
  // This call splits the old file, so it must come after the file is written and before a set is
  // loaded. It answers 0 when it succeeds.
  ASSERT_EQ(Safeguard_Proper_Version(), 0);

  NadSet full;
  Nad_Set_Defaults(&full);
  // The user sets are numbered by their place in the old file: entry #NAD 5 comes first and
  // becomes set 1, but keeps 5 as its id.
  ASSERT_EQ(Nad_Load_Set(1, nullptr, &full), 1);
  EXPECT_STREQ(full.name, "Alt-Voll");
  EXPECT_EQ(full.id, 5);
  EXPECT_EQ(full.group, 0);
  b.ec2.group = 0;
  b.ec3.group = 0;
  Blocks defaults;
  Nad_Ec6_Defaults(&defaults.ec6);
  Nad_Ec9_Defaults(&defaults.ec9);
  // The old entry has no EN 1996 and EN 1999 parts. The set therefore has to hold standard values
  // there, not the changed ones in b.
  b.ec6 = defaults.ec6;
  b.ec9 = defaults.ec9;
  Expect_Equal_Blocks(b, Blocks{full.ec0, full.ec2, full.ec3, full.ec5, full.ec6, full.ec9});

  NadSet early;
  Nad_Set_Defaults(&early);
  ASSERT_EQ(Nad_Load_Set(2, nullptr, &early), 1);
  EXPECT_STREQ(early.name, "Alt-Früh");
  EXPECT_DOUBLE_EQ(early.ec2.c_min_dur[5], 2.75);
  // The early value is converted on the way through the split as well: 1.5 * 0.0525 = 0.07875.
  EXPECT_NEAR(early.ec2.v_min, 1.5 * 0.0525, 1e-9);
  // Pairs(7, 100) ends with 1.06, the last row of the persistent situation.
  EXPECT_DOUBLE_EQ(early.ec0.building_gamma[0][6][0], 1.06);
  // Taken from the triples that follow the seven pairs, here the last of the twelve rows.
  EXPECT_DOUBLE_EQ(early.ec0.building_psi[11][1], 0.45);
  // Key line 0: only the persistent situation; the accidental one is standard.
  EXPECT_DOUBLE_EQ(early.ec0.building_gamma[1][5][0], 1.00);
}

}  // namespace
