// The rules of the single blocks that the set files do not show: the senses
// and tolerances of their comparisons, the key lines of the old combined
// file, and bodies cut short.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "nad/nad.h"
#include "nad_fixture.h"

namespace {

using nadtest::Stream_With;

TEST(Ec0Rules, CompareToleranceAndCopy) {
  NadEc0Block a, b;
  Nad_Ec0_Defaults(&a);
  Nad_Ec0_Copy(&b, &a);
  EXPECT_EQ(Nad_Ec0_Compare(&a, &b), 0);
  struct Case {
    double delta;
    int differ;
  } cases[] = {{0.0002, 1}, {0.00005, 0}, {-0.0002, 1}};
  for (const Case& c : cases) {
    // Copying afresh before each change means that a single factor deviates at a time.
    Nad_Ec0_Copy(&b, &a);
    b.rail_track_factor[2] += c.delta;  // the last of the 383 factors
    EXPECT_EQ(Nad_Ec0_Compare(&a, &b), c.differ) << c.delta;
    Nad_Ec0_Copy(&b, &a);
    b.building_gamma[0][0][0] += c.delta;  // the first
    EXPECT_EQ(Nad_Ec0_Compare(&a, &b), c.differ) << c.delta;
  }
  b.version = 4;
  Nad_Ec0_Copy(&a, &b);
  // The version is not copied along: b has 4, a reads 0.
  EXPECT_EQ(a.version, 0);
}

// Pair number i is 1 + 0.01 * i and 0.5, so the value read back tells which pair it was: seven
// rows in each of four situations, pair 7 (1.07) being row 0 of situation 1. The next #NAD line
// ends the entry.
std::string Old_Entry(const std::string& key_line) {
  std::ostringstream s;
  s << "#NAD 3 «Alt»\n" << key_line << "\n";
  for (int i = 0; i < 28; ++i) s << " " << 1 + 0.01 * i << " 0.5\n";
  for (int i = 0; i < 12; ++i) s << " 0.1 0.2 0.3\n";
  s << "#NAD 4 «Weiter»\n";
  return s.str();
}

TEST(Ec0Rules, TheKeyLineOfTheOldFileSaysHowManySituationsFollow) {
  struct Case {
    const char* key_line;
    double accidental_row0;  // building_gamma[1][0][0] after the read
    double first_psi0;
  } cases[] = {
      // All four situations: the eighth pair opens the accidental situation.
      {" Lastfaktoren", 1.07, 0.1},
      {" Lastfaktoren 1", 1.07, 0.1},
      // Only the persistent one: the rest of the pairs are taken as psi.
      {" Lastfaktoren 0", 1.00, 1.07},
  };
  for (const Case& c : cases) {
    NadEc0Block b;
    Nad_Ec0_Defaults(&b);
    FILE* f = Stream_With(Old_Entry(c.key_line));
    char line[64];
    // Takes the #NAD line off the stream, so that the reader starts inside the entry.
    std::fgets(line, sizeof line, f);
    // The last argument 0 selects the old combined file, where the reader has to look for its key
    // line. The sections of a set file are read with 1.
    Nad_Ec0_Read(f, &b, 0);
    EXPECT_DOUBLE_EQ(b.building_gamma[0][6][0], 1.06) << c.key_line;
    EXPECT_DOUBLE_EQ(b.building_gamma[1][0][0], c.accidental_row0) << c.key_line;
    EXPECT_DOUBLE_EQ(b.building_psi[0][0], c.first_psi0) << c.key_line;
    std::fclose(f);
  }
  // No key line before the next entry: nothing is read, the stream stays.
  NadEc0Block b;
  Nad_Ec0_Defaults(&b);
  NadEc0Block before = b;
  // The key line and the values 2 2 belong to entry 4. If the search ran past the next #NAD line,
  // they would end up in this block.
  FILE* f = Stream_With("\n 1.5 1.5\n#NAD 4 «Weiter»\n Lastfaktoren\n 2 2\n");
  EXPECT_EQ(Nad_Ec0_Read(f, &b, 0), 0);
  // A failed search puts the stream back where it was.
  EXPECT_EQ(std::ftell(f), 0);
  EXPECT_EQ(Nad_Ec0_Compare(&b, &before), 0);
  std::fclose(f);
}

TEST(Ec5Rules, CompareIsExactAndIgnoresTheFireFactorAndOldLayouts) {
  NadEc5Block a, b;
  Nad_Ec5_Defaults(&a);
  Nad_Ec5_Defaults(&b);
  b.gamma_m_fire = 1.2;
  b.fire_flag = 0;
  b.version = 12;
  EXPECT_EQ(Nad_Ec5_Compare(&a, &b), 0);
  // Even 1e-9 counts as different here, while the EN 1990 and EN 1996 comparisons allow a small
  // tolerance.
  b.k_mod[2][1] += 1e-9;
  EXPECT_EQ(Nad_Ec5_Compare(&a, &b), 1);
  // Layouts up to 9 carried too little to tell sets apart.
  for (int version : {9, 0}) {
    b.version = version;
    EXPECT_EQ(Nad_Ec5_Compare(&a, &b), 0) << version;
  }
  NadEc5Block c;
  Nad_Ec5_Defaults(&c);
  c.version = 3;
  // The copy keeps the target's version 3 but takes gamma_m_fire, which the comparison ignores. A
  // null source is answered with 0.
  EXPECT_EQ(Nad_Ec5_Copy(&c, &b), 1);
  EXPECT_EQ(c.version, 3);
  EXPECT_DOUBLE_EQ(c.gamma_m_fire, 1.2);
  EXPECT_EQ(Nad_Ec5_Copy(&c, nullptr), 0);
}

TEST(Ec5Rules, ABodyCutShortKeepsTheStandardValuesAndNoRulesFromTheGroup) {
  NadEc5Block b;
  FILE* f = Stream_With(" 5\n 1\n 1\n 0 0.67 0.67 1.0\n 1\n");
  // The body breaks off before its lines of factors, hence the answer 0. What was read stays, and
  // the rest gets standard values without a call of Nad_Ec5_Defaults here. Although the group is
  // 1, na20_reduce stays 0 and k_shape_slope 0.15; a whole layout 11 body of a national group
  // gives 1 and 0.05.
  EXPECT_EQ(Nad_Ec5_Read(f, &b, 1), 0);
  std::fclose(f);
  EXPECT_EQ(b.version, 5);
  EXPECT_EQ(b.use_na11, 1);
  EXPECT_DOUBLE_EQ(b.gamma_m_lvl, 1.20);
  EXPECT_DOUBLE_EQ(b.gamma_m_connections, 1.30);
  EXPECT_EQ(b.na20_reduce, 0);
  EXPECT_EQ(b.na7_bore_hole, 0);
  EXPECT_DOUBLE_EQ(b.k_shape_slope, 0.15);
  // In the old combined file the body follows its key line.
  f = Stream_With("#NAD 1 «A»\n EC5 Parameter\n 1\n 0\n 1\n 0 0.67 0.67 1.0\n#NAD 2 «B»\n");
  char line[64];
  std::fgets(line, sizeof line, f);
  // For layout 1 these few items are a whole body, so the answer is 1 although no factors follow.
  EXPECT_EQ(Nad_Ec5_Read(f, &b, 0), 1);
  EXPECT_EQ(b.use_na1, 1);
  EXPECT_EQ(b.na21_increase, 0);
  std::fclose(f);
}

TEST(Ec6Rules, EqualMeansEqualAndACutBodyKeepsTheStandardFactors) {
  NadEc6Block a, b;
  Nad_Ec6_Defaults(&a);
  Nad_Ec6_Defaults(&b);
  EXPECT_EQ(Nad_Ec6_Equal(&a, &b), 1);
  b.gamma_m_serviceability += 0.00009;
  EXPECT_EQ(Nad_Ec6_Equal(&a, &b), 1);
  // The two steps add up to 0.00011. Since 0.00009 was still equal, the limit lies between them.
  b.gamma_m_serviceability += 0.00002;
  EXPECT_EQ(Nad_Ec6_Equal(&a, &b), 0);
  // Restores the factors, so that the group alone makes the difference in the next check.
  Nad_Ec6_Copy(&b, &a);
  b.group = 1;
  EXPECT_EQ(Nad_Ec6_Equal(&a, &b), 0);
  EXPECT_EQ(Nad_Ec6_Equal(&a, nullptr), 0);

  FILE* f = Stream_With(" 1\n 2\n 1.7 1.3\n");
  // Two of the four factors are there. The reader answers 0, keeps 1.7 and 1.3, and gives the
  // other two their standard values.
  EXPECT_EQ(Nad_Ec6_Read(f, &b), 0);
  std::fclose(f);
  EXPECT_EQ(b.group, 2);
  EXPECT_DOUBLE_EQ(b.gamma_m_persistent, 1.7);
  EXPECT_DOUBLE_EQ(b.gamma_m_accidental, 1.3);
  EXPECT_DOUBLE_EQ(b.gamma_m_earthquake, 1.50);
  EXPECT_DOUBLE_EQ(b.gamma_m_serviceability, 1.00);
}

TEST(Ec9Rules, TheLayoutSaysWhereGammaM1Stands) {
  struct Case {
    const char* body;
    double m0, m1, c;
  } cases[] = {
      {" 4\n 0\n 1.01 1.02 1.03 1.04 1.05 1.06 1.07 1.08 1.09 1.10\n", 1.01, 1.02, 1.10},
      {" 5\n 0\n 1.01 1.03 1.04 1.05 1.06 1.07 1.08 1.09 1.10 1.02\n", 1.01, 1.02, 1.10},
      {" 3\n 0\n 1.01 1.03 1.04 1.05 1.06 1.07 1.08 1.09 1.10\n", 1.01, 1.01, 1.10},
      {" 0\n 0\n 1.01 1.03\n", 1.10, 1.10, 1.20},
  };
  for (const Case& c : cases) {
    NadEc9Block b;
    FILE* f = Stream_With(c.body);
    Nad_Ec9_Read(f, &b);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(b.gamma_m0, c.m0) << c.body;
    EXPECT_DOUBLE_EQ(b.gamma_m1, c.m1) << c.body;
    EXPECT_DOUBLE_EQ(b.c_constant, c.c) << c.body;
  }
}

TEST(Ec9Rules, EqualIgnoresTheVersionButNotTheGroup) {
  NadEc9Block a, b;
  Nad_Ec9_Defaults(&a);
  Nad_Ec9_Defaults(&b);
  b.version = 2;
  EXPECT_EQ(Nad_Ec9_Equal(&a, &b), 1);
  b.group = 3;
  EXPECT_EQ(Nad_Ec9_Equal(&a, &b), 0);
  Nad_Ec9_Copy(&a, &b);
  // The copy took over group 3, which makes the blocks equal again, but left a its own version 5.
  EXPECT_EQ(a.version, 5);
  EXPECT_EQ(Nad_Ec9_Equal(&a, &b), 1);
}

}  // namespace
