/*
 * Checks how the EN 1993 block of an annex set is filled with defaults, read, written, compared
 * and copied. Text goes in through temporary streams from Text_Stream, and the writer's output
 * comes back as a string from Written, so no set folder is needed. The block has two sub-blocks
 * with a data version each, and the tests pin which values each version brings and which stay at
 * their defaults. Nad_Ec3_Read gets 1 as its last argument for the section of a set file and 0 for
 * the older combined file, where the group stands in the text itself.
 */
#include "nad/nadec3.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A readable and seekable stream holding the text.
FILE* Text_Stream(const std::string& text) {
  // The temporary file vanishes when it is closed, and closing it is left to the caller.
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  // C requires a repositioning between writing and reading on the same stream; it also puts the
  // reader at the first byte.
  std::rewind(f);
  return f;
}

// Returns exactly the bytes that Nad_Ec3_Write puts out for the block, so tests can compare them
// or feed them back through Text_Stream.
std::string Written(const NadEc3Block& block) {
  FILE* f = std::tmpfile();
  Nad_Ec3_Write(f, &block);
  std::string text;
  std::rewind(f);
  // c is an int so that EOF stays distinct from a byte of value 255.
  for (int c; (c = std::fgetc(f)) != EOF;) text += (char)c;
  std::fclose(f);
  return text;
}

// Every field differs from its default and from every other field.
NadEc3Block Distinct_Block() {
  NadEc3Block b;
  // The group and both versions are not set below, so they keep what the defaults give them.
  Nad_Ec3_Defaults(&b);
  NadEc3Part1Block& p = b.part1;
  p.gamma_M0 = 1.01, p.gamma_M1 = 1.02, p.gamma_M2 = 1.03;
  p.gamma_M0_acc = 1.04, p.gamma_M1_acc = 1.05, p.gamma_M2_acc = 1.06;
  p.f_modifies_chi_lt = 1;
  p.gamma_M_fi = 1.07;
  // Both flags are the reverse of their defaults (f_given 0, kc_from_table 1), so a reader that
  // skipped them would be noticed.
  p.lambda_lt0 = 0.2, p.beta = 1.0, p.f_given = 1, p.f = 0.9, p.kc_from_table = 0, p.kc = 0.94;
  // Gives 401 to 405 and 501 to 505: a shifted index or a swap of the two lists changes a value.
  for (int i = 0; i < 5; ++i) p.e0_elastic[i] = 401 + i, p.e0_plastic[i] = 501 + i;
  NadEc3Part8Block& j = b.part8;
  j.gamma_M3 = 1.21, j.gamma_M4 = 1.22, j.gamma_M5 = 1.23, j.gamma_M6_ser = 1.24, j.gamma_M7 = 1.26,
  j.gamma_M3_ser = 1.27;
  j.shear_lag_note = 2, j.eta = 1.0;
  for (int i = 0; i < 4; ++i) j.gamma_Mf[i] = 1.31 + 0.01 * i;
  j.gamma_M_ser = 1.05, j.gamma_Mu = 1.3;
  return b;
}

TEST(Ec3Block, DefaultsAreTheRecommendedValues) {
  NadEc3Block b;
  Nad_Ec3_Defaults(&b);
  // EN 1993-1-1 6.1(1) Note 2B; EN 1993-1-8 Table 2.1; EN 1993-1-5 5.1(2).
  EXPECT_EQ(b.group, 0);
  EXPECT_DOUBLE_EQ(b.part1.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(b.part1.gamma_M1, 1.0);
  EXPECT_DOUBLE_EQ(b.part1.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(b.part8.gamma_M3, 1.25);
  EXPECT_DOUBLE_EQ(b.part8.gamma_M3_ser, 1.1);
  EXPECT_DOUBLE_EQ(b.part8.gamma_M7, 1.1);
  EXPECT_DOUBLE_EQ(b.part8.eta, 1.2);
  EXPECT_EQ(b.part8.shear_lag_note, 3);
}

TEST(Ec3Block, WriterMatchesTheGoldenText) {
  NadEc3Block b;
  Nad_Ec3_Defaults(&b);
  // The whole text is compared, so a changed blank, line break, field order or number of decimals
  // fails as well. Files already written depend on this layout. Versions, flags and the note are
  // whole numbers, the other values have six decimals.
  EXPECT_EQ(Written(b),
            " EC3-1 Parameter\n"
            " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
            " 0.400000 0.750000 0 1.000000 1 1.000000\n"
            " 350.000000 300.000000 250.000000 200.000000 150.000000"
            " 300.000000 250.000000 200.000000 150.000000 100.000000\n"
            " EC3-8 Parameter\n"
            " 5 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
            " 3 1.200000\n"
            " 1.000000 1.150000 1.150000 1.350000\n"
            " 1.000000 1.100000\n");
}

TEST(Ec3Block, RoundTripKeepsEveryFieldAndComparesEqual) {
  NadEc3Block written = Distinct_Block();
  FILE* f = Text_Stream("#EC3\n" + Written(written) + "\n\n#EC5\n");
  char line[64];
  // Takes the "#EC3" line away, so the reader starts behind the section key. The "#EC5" that
  // follows must not disturb it.
  std::fgets(line, sizeof line, f);
  NadEc3Block read;
  EXPECT_EQ(Nad_Ec3_Read(f, &read, 1), NAD_EC3_READ_OK);
  std::fclose(f);
  read.group = written.group;  // the group comes from the set's header

  // The comparison lets differences up to 0.0001 pass, which is why the values are also checked
  // one by one below.
  EXPECT_EQ(Nad_Ec3_Compare(&written, &read), 0);
  const NadEc3Part1Block &a = written.part1, &b = read.part1;
  EXPECT_EQ(b.version, 5);
  EXPECT_EQ(b.f_modifies_chi_lt, a.f_modifies_chi_lt);
  EXPECT_EQ(b.f_given, a.f_given);
  EXPECT_EQ(b.kc_from_table, a.kc_from_table);
  // Both lists must name the same fields in the same order, and the loop bound must follow when a
  // field is added.
  const double part1_a[] = {a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M0_acc, a.gamma_M1_acc, a.gamma_M2_acc,
                            a.gamma_M_fi, a.lambda_lt0, a.beta, a.f, a.kc};
  const double part1_b[] = {b.gamma_M0, b.gamma_M1, b.gamma_M2, b.gamma_M0_acc, b.gamma_M1_acc, b.gamma_M2_acc,
                            b.gamma_M_fi, b.lambda_lt0, b.beta, b.f, b.kc};
  for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(part1_b[i], part1_a[i]) << "part1 value " << i;
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(b.e0_elastic[i], a.e0_elastic[i]);
    EXPECT_DOUBLE_EQ(b.e0_plastic[i], a.e0_plastic[i]);
  }
  const NadEc3Part8Block &c = written.part8, &d = read.part8;
  EXPECT_EQ(d.version, 5);
  EXPECT_EQ(d.shear_lag_note, c.shear_lag_note);
  const double part8_c[] = {c.gamma_M3, c.gamma_M4,    c.gamma_M5,    c.gamma_M6_ser, c.gamma_M7,
                            c.gamma_M3_ser, c.eta,     c.gamma_Mf[0], c.gamma_Mf[1],  c.gamma_Mf[2],
                            c.gamma_Mf[3],  c.gamma_M_ser, c.gamma_Mu};
  const double part8_d[] = {d.gamma_M3, d.gamma_M4,    d.gamma_M5,    d.gamma_M6_ser, d.gamma_M7,
                            d.gamma_M3_ser, d.eta,     d.gamma_Mf[0], d.gamma_Mf[1],  d.gamma_Mf[2],
                            d.gamma_Mf[3],  d.gamma_M_ser, d.gamma_Mu};
  for (int i = 0; i < 13; ++i) EXPECT_DOUBLE_EQ(part8_d[i], part8_c[i]) << "part8 value " << i;
}

// What each data version of the EN 1993-1-1 sub-block carries.
TEST(Ec3Block, Part1ReadsWhatItsVersionHad) {
  // Each version adds to the one before: up to 0 there are three factors, 1 adds the three
  // accidental ones, 2 the flag, 3 gamma_M_fi, 4 the six buckling values and 5 the ten
  // imperfections. A result of 0 means read in full, 1 that the text ended too early.
  struct Case {
    const char* text;
    int result, version;
    double gamma_M1, gamma_M2_acc;
    int f_modifies;
    double gamma_M_fi, beta, e0_a;
  } cases[] = {
      // version, then the fields of that version; the rest stay at their defaults
      {"0 1.05 1.1 1.3", 0, 0, 1.1, 1.25, 0, 1.0, 0.75, 300},
      {"-2 1.05 1.1 1.3", 0, -2, 1.1, 1.25, 0, 1.0, 0.75, 300},
      {"1 1.05 1.1 1.3 1 1 1.15", 0, 1, 1.1, 1.15, 0, 1.0, 0.75, 300},
      {"2 1.05 1.1 1.3 1 1 1.15 1", 0, 2, 1.1, 1.15, 1, 1.0, 0.75, 300},
      {"3 1.05 1.1 1.3 1 1 1.15 1 1.2", 0, 3, 1.1, 1.15, 1, 1.2, 0.75, 300},
      {"4 1.05 1.1 1.3 1 1 1.15 1 1.2 0.2 1.0 0 1 1 1", 0, 4, 1.1, 1.15, 1, 1.2, 1.0, 300},
      {"5 1.05 1.1 1.3 1 1 1.15 1 1.2 0.2 1.0 0 1 1 1 9 8 7 6 5 4 3 2 1 0", 0, 5, 1.1, 1.15, 1, 1.2, 1.0, 8},
      // the six buckling values count only together; what was read before stays
      {"4 1.05 1.1 1.3 1 1 1.15 1 1.2 0.2 1.0 0", 1, 4, 1.1, 1.15, 1, 1.2, 0.75, 300},
      // a short list of imperfections is a damaged block, not a silent default
      {"5 1.05 1.1 1.3 1 1 1.15 1 1.2 0.2 1.0 0 1 1 1 9 8", 1, 5, 1.1, 1.15, 1, 1.2, 1.0, 8},
      {"1 1.05 1.1", 1, 1, 1.1, 1.25, 0, 1.0, 0.75, 300},
      {"", 1, 0, 1.0, 1.25, 0, 1.0, 0.75, 300},
  };
  for (const Case& c : cases) {
    FILE* f = Text_Stream(c.text);
    // Passed in uninitialised: the reader has to set the defaults itself, as the empty text shows
    // with version 0 and gamma_M1 1.0.
    NadEc3Part1Block b;
    EXPECT_EQ(Nad_Ec3_1_Read(f, &b), c.result) << c.text;
    std::fclose(f);
    EXPECT_EQ(b.version, c.version) << c.text;
    EXPECT_DOUBLE_EQ(b.gamma_M1, c.gamma_M1) << c.text;
    EXPECT_DOUBLE_EQ(b.gamma_M2_acc, c.gamma_M2_acc) << c.text;
    EXPECT_EQ(b.f_modifies_chi_lt, c.f_modifies) << c.text;
    EXPECT_DOUBLE_EQ(b.gamma_M_fi, c.gamma_M_fi) << c.text;
    EXPECT_DOUBLE_EQ(b.beta, c.beta) << c.text;
    // Index 1 is the second of the ten imperfections: "9 8 7 …" gives 8, and older versions keep
    // the default 300.
    EXPECT_DOUBLE_EQ(b.e0_elastic[1], c.e0_a) << c.text;
  }
}

// Version 1 has six joint factors, 2 adds the note and eta, 3 the four gamma_Mf, 4 gamma_M_ser and
// 5 gamma_Mu. Unlike the EN 1993-1-1 reader, which keeps the version it read when the text is cut
// short, this one reports version 0 then.
TEST(Ec3Block, Part8ReadsWhatItsVersionHad) {
  struct Case {
    const char* text;
    int result, version;
    double gamma_M7, eta, gamma_Mf3, gamma_M_ser, gamma_Mu;
  } cases[] = {
      {"1 1.3 1.1 1.1 1.1 1.2 1.15", 0, 1, 1.2, 1.2, 1.35, 1.0, 1.1},
      {"2 1.3 1.1 1.1 1.1 1.2 1.15 2 1.0", 0, 2, 1.2, 1.0, 1.35, 1.0, 1.1},
      {"3 1.3 1.1 1.1 1.1 1.2 1.15 2 1.0 1 1.1 1.2 1.4", 0, 3, 1.2, 1.0, 1.4, 1.0, 1.1},
      {"4 1.3 1.1 1.1 1.1 1.2 1.15 2 1.0 1 1.1 1.2 1.4 1.05", 0, 4, 1.2, 1.0, 1.4, 1.05, 1.1},
      {"5 1.3 1.1 1.1 1.1 1.2 1.15 2 1.0 1 1.1 1.2 1.4 1.05 1.25", 0, 5, 1.2, 1.0, 1.4, 1.05, 1.25},
      // on failure the version stays 0; values read before the failure stay
      {"5 1.3 1.1 1.1 1.1 1.2 1.15 2 1.0 1 1.1", 1, 0, 1.2, 1.0, 1.35, 1.0, 1.1},
      {"2 1.3 1.1 1.1 1.1 1.2 1.15 2", 1, 0, 1.2, 1.2, 1.35, 1.0, 1.1},
  };
  for (const Case& c : cases) {
    FILE* f = Text_Stream(c.text);
    NadEc3Part8Block b;
    EXPECT_EQ(Nad_Ec3_8_Read(f, &b), c.result) << c.text;
    std::fclose(f);
    EXPECT_EQ(b.version, c.version) << c.text;
    // Every row starts with 1.3 for this factor, the failing ones too, so it needs no column.
    EXPECT_DOUBLE_EQ(b.gamma_M3, 1.3) << c.text;
    EXPECT_DOUBLE_EQ(b.gamma_M7, c.gamma_M7) << c.text;
    EXPECT_DOUBLE_EQ(b.eta, c.eta) << c.text;
    EXPECT_DOUBLE_EQ(b.gamma_Mf[3], c.gamma_Mf3) << c.text;
    EXPECT_DOUBLE_EQ(b.gamma_M_ser, c.gamma_M_ser) << c.text;
    EXPECT_DOUBLE_EQ(b.gamma_Mu, c.gamma_Mu) << c.text;
  }
}

TEST(Ec3Block, ABlockReadFromAnOldVersionIsWrittenInFull) {
  FILE* f = Text_Stream(" EC3-1 Parameter\n 2 1.05 1.1 1.3 1 1 1.15 1\n EC3-8 Parameter\n 2 1.3 1 1 1 1.1 1.1 2 1.0\n");
  NadEc3Block old_block;
  ASSERT_EQ(Nad_Ec3_Read(f, &old_block, 1), NAD_EC3_READ_OK);
  std::fclose(f);
  std::string text = Written(old_block);
  // The heading with its line end is 17 characters and " 5 " three more, which makes 20: the text
  // read as version 2 goes out as version 5.
  EXPECT_EQ(text.substr(0, 20), " EC3-1 Parameter\n 5 ");
  f = Text_Stream(text);
  NadEc3Block again;
  ASSERT_EQ(Nad_Ec3_Read(f, &again, 1), NAD_EC3_READ_OK);
  std::fclose(f);
  EXPECT_EQ(again.part1.version, 5);
  EXPECT_EQ(again.part8.version, 5);
  // The block first read still says version 2 in both parts and the reread one 5; levelled, they
  // can be compared on their values alone.
  old_block.part1.version = old_block.part8.version = 5;
  EXPECT_EQ(Nad_Ec3_Compare(&old_block, &again), 0);
  EXPECT_DOUBLE_EQ(again.part1.gamma_M_fi, 1.0);  // the default, written out
  EXPECT_DOUBLE_EQ(again.part1.gamma_M1, 1.1);
}

TEST(Ec3Block, OlderFormsOfTheCombinedFile) {
  // Form A: group after " EC3 Parameter", then both sub-blocks.
  FILE* f = Text_Stream(
      "#NAD 3 «A»\n EC2 Parameter\n 1 2 3\n EC3 Parameter\n 1\n EC3-1 Parameter\n 0 1.0 1.1 1.25\n"
      " EC3-8 Parameter\n 1 1.3 1 1 1 1.1 1.1\n#NAD 4 «B»\n");
  char line[64];
  // Steps over the entry's own "#NAD" line, because the next such line marks the end of the entry.
  std::fgets(line, sizeof line, f);
  NadEc3Block a;
  EXPECT_EQ(Nad_Ec3_Read(f, &a, 0), NAD_EC3_READ_OK);
  EXPECT_EQ(a.group, 1);
  EXPECT_DOUBLE_EQ(a.part1.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(a.part8.gamma_M3, 1.3);
  std::fclose(f);

  // Form B (the oldest): group, EN 1993-1-1 data and six joint factors.
  f = Text_Stream("#NAD\n EC3-8 Parameter\n 2\n 1 1.0 1.1 1.25 1 1 1.15\n 1.3 1.0 1.0 1.0 1.2 1.15\n#NAD\n");
  std::fgets(line, sizeof line, f);
  NadEc3Block b;
  // Here the group 2 follows the heading directly, and the joint factors have no version number of
  // their own. They stand in the order M3, M4, M5, M6_ser, M7, M3_ser, so 1.2 is gamma_M7 and 1.15
  // gamma_M3_ser; the note and eta keep their defaults.
  EXPECT_EQ(Nad_Ec3_Read(f, &b, 0), NAD_EC3_READ_OK);
  std::fclose(f);
  EXPECT_EQ(b.group, 2);
  EXPECT_DOUBLE_EQ(b.part1.gamma_M2_acc, 1.15);
  EXPECT_DOUBLE_EQ(b.part8.gamma_M3, 1.3);
  EXPECT_DOUBLE_EQ(b.part8.gamma_M7, 1.2);
  EXPECT_DOUBLE_EQ(b.part8.gamma_M3_ser, 1.15);
  EXPECT_EQ(b.part8.shear_lag_note, 3);
  EXPECT_DOUBLE_EQ(b.part8.eta, 1.2);

  // A section without " EC3-8 Parameter" before the next entry keeps the
  // EN 1993-1-8 defaults and leaves the next entry unread.
  f = Text_Stream("#NAD\n EC3 Parameter\n 0\n EC3-1 Parameter\n 0 1.0 1.1 1.25\n#NAD 5\n EC3-8 Parameter\n 1 9 9 9 9 9 9\n");
  std::fgets(line, sizeof line, f);
  NadEc3Block c;
  EXPECT_EQ(Nad_Ec3_Read(f, &c, 0), NAD_EC3_READ_STOPPED);
  // Had the search run on into entry 5, this would be 9.
  EXPECT_DOUBLE_EQ(c.part8.gamma_M3, 1.25);
  // Skips a line end that may be left after the last number read, so that fgets returns the whole
  // next line.
  std::fscanf(f, " ");
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "#NAD 5\n");
  std::fclose(f);
}

TEST(Ec3Block, ComparisonRules) {
  NadEc3Block a = Distinct_Block(), b = Distinct_Block();
  EXPECT_EQ(Nad_Ec3_Compare(&a, &b), 0);
  b.part1.gamma_M1 += 0.00009;  // within the tolerance of 0.0001
  EXPECT_EQ(Nad_Ec3_Compare(&a, &b), 0);
  // gamma_M1 is now 1.02029 against 1.02, a difference of 0.00029 and beyond the tolerance.
  b.part1.gamma_M1 += 0.0002;
  EXPECT_EQ(Nad_Ec3_Compare(&a, &b), 1);
  // Sub-blocks older than version 2 carry too little to tell apart.
  a.part1.version = b.part1.version = 1;
  // gamma_M1 still differs here; the low version alone makes the parts count as equal.
  EXPECT_EQ(Nad_Ec3_1_Compare(&a.part1, &b.part1), 0);
  // Starts again from equal blocks, so that only the group differs.
  b = a;
  b.group = 1;
  EXPECT_EQ(Nad_Ec3_Compare(&a, &b), 1);
  b = a;
  b.part8.shear_lag_note = 3;
  EXPECT_EQ(Nad_Ec3_8_Compare(&a.part8, &b.part8), 1);
  // The note still differs, yet one side with an old version is enough for the parts to count as
  // equal.
  b.part8.version = 0;
  EXPECT_EQ(Nad_Ec3_8_Compare(&a.part8, &b.part8), 0);
  EXPECT_EQ(Nad_Ec3_8_Compare(&a.part8, nullptr), 1);
}

TEST(Ec3Block, CopyTakesValuesNotVersionsNorGroup) {
  NadEc3Block src = Distinct_Block(), dst;
  src.group = 4;
  Nad_Ec3_Defaults(&dst);
  // These versions mark the target, and they must survive the copy: they tell what its own source
  // carried, not where its values came from.
  dst.part1.version = 2;
  dst.part8.version = 3;
  Nad_Ec3_Copy(&dst, &src);
  EXPECT_EQ(dst.group, 0);
  EXPECT_EQ(dst.part1.version, 2);
  EXPECT_EQ(dst.part8.version, 3);
  EXPECT_DOUBLE_EQ(dst.part1.gamma_M2_acc, 1.06);
  EXPECT_DOUBLE_EQ(dst.part8.gamma_Mu, 1.3);
}

TEST(Ec3Block, GermanPreset) {
  NadEc3Block b;
  Nad_Ec3_Defaults_Preset1(&b);
  // DIN EN 1993-1-1/NA, NDP 6.1(1): gamma_M1 1.10; accidental gamma_M2 1.15.
  EXPECT_EQ(b.group, 1);
  EXPECT_DOUBLE_EQ(b.part1.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(b.part1.gamma_M2_acc, 1.15);
  EXPECT_EQ(b.part1.f_modifies_chi_lt, 1);
  // The default here is 300, so the preset replaces the imperfections as well as the factors.
  EXPECT_DOUBLE_EQ(b.part1.e0_plastic[0], 600);
  EXPECT_DOUBLE_EQ(b.part8.gamma_M3, 1.25);
}

TEST(Ec3Block, NullArguments) {
  NadEc3Block b;
  // Without a stream the result depends on the last argument: 1 for the set file form, 0 for the
  // combined file.
  EXPECT_EQ(Nad_Ec3_Read(nullptr, &b, 1), 1);
  EXPECT_EQ(Nad_Ec3_Read(nullptr, &b, 0), 0);
  EXPECT_EQ(Nad_Ec3_1_Defaults(nullptr), nullptr);
  // Neither call has a result to check; the test passes when both return in spite of the null
  // pointer.
  Nad_Ec3_Write(nullptr, &b);
  Nad_Ec3_Copy(nullptr, &b);
}

}  // namespace
