// Printout-control record: defaults per application, text form in the
// position input file (current and older versions), copy and remarks printout.

#include "oli/oliprops.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "olitext_fixture.h"
#include "../test_folder.h"

namespace {

// A stream positioned at the start of the given bytes.
FILE* Stream_Of(const std::string& bytes) {
  FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

// A record whose every field differs from the defaults.
Oliprops Odd_Record(const char* remarks) {
  Oliprops p{};
  p.graphics = 0;
  p.additional_info = 1;
  p.safety_factors = 0;
  p.input_parameters = 0;
  p.annex_parameters = 1;
  p.codes = 0;
  p.design_values = 0;
  p.intermediate_results = 0;
  p.sketches = 0;
  p.detail_mode = 2;
  p.detailed_combination = -3;
  p.suppress_numbering = 1;
  p.application_option = 1;
  p.scale = 2.5;
  p.tolerance = 4.5;
  p.remarks = remarks ? strdup(remarks) : nullptr;
  return p;
}

// The fields of the odd record as a version-7 block, remarks left to the caller.
const std::string kOddHead = " 7\n 0 1 0 0 2 2.500000 1 0 0 0 0 -3 1 1 4.500000\n";

class OlipropsTest : public OliTextTest {
 protected:
  void SetUp() override {
    OliTextTest::SetUp();
    setenv("JOINTCALC_APP", "153", 1);
    Platform_Reset();
    Platform_Log_Mute(1);
    Oliprops_Set_Defaults(&p_);
  }
  void TearDown() override {
    Oliprops_Set_Defaults(&p_);
    unsetenv("JOINTCALC_APP");
    Platform_Reset();
  }
  int Read(const std::string& bytes) {
    FILE* f = Stream_Of(bytes);
    int r = Oliprops_Read(f, &p_);
    std::fclose(f);
    return r;
  }
  Oliprops p_{};
};

void Expect_Same_Fields(const Oliprops& a, const Oliprops& b) {
  EXPECT_EQ(a.graphics, b.graphics);
  EXPECT_EQ(a.additional_info, b.additional_info);
  EXPECT_EQ(a.safety_factors, b.safety_factors);
  EXPECT_EQ(a.input_parameters, b.input_parameters);
  EXPECT_EQ(a.annex_parameters, b.annex_parameters);
  EXPECT_EQ(a.codes, b.codes);
  EXPECT_EQ(a.design_values, b.design_values);
  EXPECT_EQ(a.intermediate_results, b.intermediate_results);
  EXPECT_EQ(a.sketches, b.sketches);
  EXPECT_EQ(a.detail_mode, b.detail_mode);
  EXPECT_EQ(a.detailed_combination, b.detailed_combination);
  EXPECT_EQ(a.suppress_numbering, b.suppress_numbering);
  EXPECT_EQ(a.application_option, b.application_option);
  EXPECT_DOUBLE_EQ(a.scale, b.scale);
  EXPECT_DOUBLE_EQ(a.tolerance, b.tolerance);
}

}  // namespace

TEST_F(OlipropsTest, DefaultsPerApplicationNumber) {
  struct Case {
    const char* app;
    int detail_mode;
    int application_option;
  };
  // The four numbers of jointcalc print tables; 150/152/162 and 157/170 are
  // the shared-block numbers with their own defaults.
  const Case cases[] = {{"153", 3, 0}, {"154", 3, 0}, {"161", 3, 0}, {"165", 3, 0},
                        {"150", 1, 0}, {"162", 1, 0}, {"157", 3, 1}, {"170", 3, 1}};
  for (const Case& c : cases) {
    setenv("JOINTCALC_APP", c.app, 1);
    Platform_Reset();
    Oliprops p = Odd_Record("alte Vorbemerkung");
    Oliprops_Set_Defaults(&p);
    EXPECT_EQ(p.graphics, 1) << c.app;
    EXPECT_EQ(p.additional_info, 0) << c.app;
    EXPECT_EQ(p.safety_factors, 1) << c.app;
    EXPECT_EQ(p.input_parameters, 1) << c.app;
    EXPECT_EQ(p.annex_parameters, 0) << c.app;
    EXPECT_EQ(p.codes, 1) << c.app;
    EXPECT_EQ(p.design_values, 1) << c.app;
    EXPECT_EQ(p.intermediate_results, 1) << c.app;
    EXPECT_EQ(p.sketches, 1) << c.app;
    EXPECT_EQ(p.detail_mode, c.detail_mode) << c.app;
    EXPECT_EQ(p.detailed_combination, 1) << c.app;
    EXPECT_EQ(p.suppress_numbering, 0) << c.app;
    EXPECT_EQ(p.application_option, c.application_option) << c.app;
    EXPECT_EQ(p.scale, 0.0) << c.app;
    EXPECT_EQ(p.tolerance, 0.0) << c.app;
    EXPECT_EQ(p.remarks, nullptr) << c.app;
  }
}

TEST_F(OlipropsTest, RoundTripThroughTheTextBlock) {
  // Remarks a, blank, b, line end, c: blanks travel as '~', the line end as is.
  Oliprops src = Odd_Record("a b\nc");
  FILE* f = std::tmpfile();
  ASSERT_EQ(Oliprops_Write(f, &src), 0);
  EXPECT_STREQ(src.remarks, "a b\nc");  // the writer leaves the caller's text alone

  std::rewind(f);
  std::string bytes(256, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  EXPECT_EQ(bytes, kOddHead + " 5 a~b\nc\n");

  std::rewind(f);
  ASSERT_EQ(Oliprops_Read(f, &p_), 0);
  std::fclose(f);
  Expect_Same_Fields(p_, src);
  ASSERT_NE(p_.remarks, nullptr);
  EXPECT_STREQ(p_.remarks, "a b\nc");
  Oliprops_Set_Defaults(&src);
}

TEST_F(OlipropsTest, NoRemarksAreWrittenAsLengthZero) {
  Oliprops src = Odd_Record("");
  FILE* f = std::tmpfile();
  ASSERT_EQ(Oliprops_Write(f, &src), 0);
  std::rewind(f);
  std::string bytes(256, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  EXPECT_EQ(bytes, kOddHead + " 0\n");
  // Reading a length of 0 drops the remarks the record held.
  p_.remarks = strdup("vorher");
  std::rewind(f);
  EXPECT_EQ(Oliprops_Read(f, &p_), 0);
  EXPECT_EQ(p_.remarks, nullptr);
  std::fclose(f);
  Oliprops_Set_Defaults(&src);
}

TEST_F(OlipropsTest, OlderVersionsReadTheFieldsTheyHold) {
  // Common part of every version: graphics … design_values (9 values).
  const std::string nine = " 0 1 0 0 2 2.5 1 0 0";
  struct Case {
    std::string file;
    int intermediate_results, sketches, detailed_combination, suppress_numbering, application_option;
    double tolerance;
    const char* remarks;  // null: the record's previous remarks stay
  };
  // Previous record: defaults (1, 1, 1, 0, 0, 0.0) with the remarks "alt".
  const Case cases[] = {
      {" 0\n" + nine + "\n", 1, 1, 1, 0, 0, 0.0, nullptr},
      {" 1\n" + nine + " 0\n", 0, 1, 1, 0, 0, 0.0, nullptr},
      {" 3\n" + nine + " 0 0 -2\n", 0, 0, -2, 0, 0, 0.0, nullptr},
      // Version 4 ends after suppress_numbering.
      {" 4\n" + nine + " 0 0 -2 1\n", 0, 0, -2, 1, 0, 0.0, nullptr},
      // Version 5 holds the remarks right after suppress_numbering.
      {" 5\n" + nine + " 0 0 -2 1 3 x~y\n", 0, 0, -2, 1, 0, 0.0, "x y"},
      {" 6\n" + nine + " 0 0 -2 1 1 3 x~y\n", 0, 0, -2, 1, 1, 0.0, "x y"},
      {" 7\n" + nine + " 0 0 -2 1 1 7.5 3 x~y\n", 0, 0, -2, 1, 1, 7.5, "x y"},
  };
  for (const Case& c : cases) {
    Oliprops_Set_Defaults(&p_);
    p_.remarks = strdup("alt");
    ASSERT_EQ(Read(c.file), 0) << c.file;
    EXPECT_EQ(p_.graphics, 0) << c.file;
    EXPECT_EQ(p_.detail_mode, 2) << c.file;
    EXPECT_DOUBLE_EQ(p_.scale, 2.5) << c.file;
    EXPECT_EQ(p_.design_values, 0) << c.file;
    EXPECT_EQ(p_.intermediate_results, c.intermediate_results) << c.file;
    EXPECT_EQ(p_.sketches, c.sketches) << c.file;
    EXPECT_EQ(p_.detailed_combination, c.detailed_combination) << c.file;
    EXPECT_EQ(p_.suppress_numbering, c.suppress_numbering) << c.file;
    EXPECT_EQ(p_.application_option, c.application_option) << c.file;
    EXPECT_DOUBLE_EQ(p_.tolerance, c.tolerance) << c.file;
    ASSERT_NE(p_.remarks, nullptr) << c.file;
    EXPECT_STREQ(p_.remarks, c.remarks ? c.remarks : "alt") << c.file;
  }
}

TEST_F(OlipropsTest, BrokenOrNewerBlocksFailAndLeaveTheRecord) {
  const std::string nine = " 0 1 0 0 2 2.5 1 0 0";
  const std::string cases[] = {
      "",                                          // no version
      " 8\n" + nine + " 0 0 -2 1 1 7.5 0\n",       // newer than the program
      " 7\n 0 1 0 0 2 2.5 1 0\n",                  // fewer than nine values
      " 7\n" + nine + " 0 0 -2 1 1\n",             // tolerance missing
      " 7\n" + nine + " 0 0 -2 1 1 7.5\n",         // remarks length missing
      " 7\n" + nine + " 0 0 -2 1 1 7.5 6 abc\n",   // remarks shorter than their length
  };
  for (const std::string& file : cases) {
    Oliprops_Set_Defaults(&p_);
    p_.remarks = strdup("alt");
    EXPECT_EQ(Read(file), 1) << file;
    EXPECT_EQ(p_.graphics, 1) << file;
    EXPECT_EQ(p_.detail_mode, 3) << file;
    EXPECT_EQ(p_.intermediate_results, 1) << file;
    EXPECT_STREQ(p_.remarks, "alt") << file;
  }
  EXPECT_EQ(Oliprops_Read(nullptr, &p_), 1);
  FILE* f = Stream_Of(" 0\n" + nine + "\n");
  EXPECT_EQ(Oliprops_Read(f, nullptr), 1);
  std::fclose(f);
}

TEST_F(OlipropsTest, RemarksAreCappedAtOneMebibyte) {
  const std::string head = " 7\n 0 1 0 0 2 2.5 1 0 0 0 0 -2 1 1 7.5";
  // A length beyond the cap fails at once, whatever follows; INT_MAX would
  // otherwise ask for 2 GiB.
  for (const char* length : {" 1048577 ", " 2147483647 "}) {
    Oliprops_Set_Defaults(&p_);
    EXPECT_EQ(Read(head + length + "abc\n"), 1) << length;
    EXPECT_EQ(p_.remarks, nullptr);
    EXPECT_EQ(p_.graphics, 1);
  }
  // Exactly 1 MiB is still read.
  const std::string text(OLIPROPS_MAX_REMARKS, 'x');
  ASSERT_EQ(Read(head + " 1048576 " + text + "\n"), 0);
  ASSERT_NE(p_.remarks, nullptr);
  EXPECT_EQ(std::strlen(p_.remarks), text.size());

  // And the writer never produces a block the reader would refuse.
  std::string longer(OLIPROPS_MAX_REMARKS + 1, 'y');
  Oliprops big = Odd_Record(longer.c_str());
  FILE* f = std::tmpfile();
  EXPECT_EQ(Oliprops_Write(f, &big), 1);
  EXPECT_EQ(std::ftell(f), 0L);
  std::fclose(f);
  Oliprops_Set_Defaults(&big);
}

TEST_F(OlipropsTest, WriteFailures) {
  EXPECT_EQ(Oliprops_Write(nullptr, &p_), 1);
  FILE* f = std::tmpfile();
  EXPECT_EQ(Oliprops_Write(f, nullptr), 1);
  std::fclose(f);
  // A stream that cannot be written.
  TestFolder folder("oliprops");
  std::string path = folder / "ro";
  FILE* w = std::fopen(path.c_str(), "w");
  ASSERT_NE(w, nullptr);
  std::fclose(w);
  FILE* ro = std::fopen(path.c_str(), "r");
  ASSERT_NE(ro, nullptr);
  EXPECT_EQ(Oliprops_Write(ro, &p_), 1);
  std::fclose(ro);
}

TEST_F(OlipropsTest, CopyDuplicatesTheRemarks) {
  Oliprops src = Odd_Record("Hinweis zur Ausführung");
  p_.remarks = strdup("wird ersetzt");
  char* copy = Oliprops_Copy(&src, &p_);
  Expect_Same_Fields(p_, src);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy, p_.remarks);
  EXPECT_NE(copy, src.remarks);
  EXPECT_STREQ(copy, "Hinweis zur Ausführung");

  // An empty source text gives none.
  Oliprops empty = Odd_Record("");
  EXPECT_EQ(Oliprops_Copy(&empty, &p_), nullptr);
  EXPECT_EQ(p_.remarks, nullptr);

  // A record copied onto itself keeps its text.
  EXPECT_EQ(Oliprops_Copy(&src, &src), src.remarks);
  EXPECT_STREQ(src.remarks, "Hinweis zur Ausführung");
  Oliprops_Set_Defaults(&src);
  Oliprops_Set_Defaults(&empty);
}

TEST_F(OlipropsTest, RemarksPrintout) {
  Oliprops_Print_Remarks(doc.f, nullptr);
  Oliprops_Print_Remarks(doc.f, "");
  Oliprops_Print_Remarks(nullptr, "text");
  EXPECT_EQ(doc.Bytes(), "");

  Oliprops_Print_Remarks(doc.f, "a b\n\nc");
  // Every printout line starts with a blank.
  const std::string remarks = " ╬HVorbemerkungen\n a b\n  \n c\n";
  std::string out = doc.Bytes();
  EXPECT_EQ(out, "\n#SHOWPARA\n0x0\n4\n-1\n" + remarks);
  // The following text keeps 0.3 cm distance from the remarks.
  Oli_Write_Text(doc.f, "weiter\n");
  std::string after = doc.Bytes().substr(out.size());
  EXPECT_NE(after.find(" 0.3\n"), std::string::npos) << after;
}
