// The connection-element document: initial and default state, links into the
// element records, the common grade, and its text file (versions, round trip,
// cut files, whole-file replacement).

#include "anschluss/elemdoc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "elemdoc_fixture.h"
#include "../test_folder.h"
#include "component_fixture.h"
#include "core/textutil.h"

namespace {

using Doc = ElemdocPtr;

// Checks the document first in memory, then as text, then as a file on disk. New_Doc gives a bare
// record, and each test chooses whether Elemdoc_Init, Elemdoc_Defaults or a load fills it. Changed
// supplies a document that differs from the defaults throughout, so a part lost on the way through
// Saved and Load shows up. Defaults and loading also change the edition in force for the whole
// program, which is why tests set it beforehand and TearDown puts it back to 0.
Doc New_Doc() { return Doc(new ElementDocument{}); }

class ElemdocTest : public ComponentTest {
 protected:
  void TearDown() override {
    Set_Ec3_Edition(0);
    ComponentTest::TearDown();
  }
  static std::string Saved(const ElementDocument& d) { return Text_Of(d, Elemdoc_Save); }
  static int Load(const std::string& text, ElementDocument* d) { return Read_Text(text, d, Elemdoc_Load); }
  // A document with a value changed in every part of the file.
  static Doc Changed() {
    // The defaults come first and the changes after them. Values are picked to differ from what a
    // fresh document holds, such as p1 = 75 against 70, a throat of 5 against 4 and gamma_M2 of
    // 1.30 against 1.25.
    Doc d = New_Doc();
    Elemdoc_Defaults(d.get());
    d->edition = 1;
    // Alternating switches show up a pair of neighbours written or read in the wrong order.
    d->bolted_element = 0, d->welded_element = 1, d->tstub_element = 0, d->compression_element = 1;
    // The state word is written to the file but comes back as 0, so it needs a value other than 0
    // here. The same goes for max_utilisation below, which is not written at all.
    d->state_word = 7;
    d->with_loads = 0;
    d->common_grade = 1;
    d->partial_factors.from_annex = 0;
    d->partial_factors.gamma_M2 = 1.30;
    d->common_material.grade = kGradeS355;
    d->group.p1 = 75.0;
    d->group.f_v_ed = 80000.0;
    d->weld.geometry.throat = 5.0;
    d->tstub.e = 55.0;
    d->compression.c1 = 45.0;
    d->printout.tolerance = 3.0;
    d->max_utilisation = 0.5;
    return d;
  }
};

TEST_F(ElemdocTest, InitialAndDefaultState) {
  Doc d = New_Doc();
  // The initial state has edition 0 and no loads; the defaults, applied to the same record further
  // down, bring edition 1, loads and real dimensions. All four elements are on from the start.
  Elemdoc_Init(d.get());
  EXPECT_EQ(d->edition, 0);
  EXPECT_EQ(d->partial_factors.from_annex, 1);
  EXPECT_DOUBLE_EQ(d->partial_factors.gamma_M2, 1.25);  // EN 1993-1-8 Table 2.1, recommended
  EXPECT_EQ(d->with_loads, 0);
  EXPECT_EQ(d->bolted_element + d->welded_element + d->tstub_element + d->compression_element, 4);
  EXPECT_EQ(d->max_utilisation, 0.0);

  Elemdoc_Defaults(d.get());
  EXPECT_EQ(d->edition, 1);
  // The defaults change more than the record: they also put their edition in force for the
  // program.
  EXPECT_EQ(g_ec3_edition, 1);
  EXPECT_EQ(d->with_loads, 1);
  EXPECT_EQ(d->group.fastener.hv_set, 1);
  EXPECT_EQ(d->group.tension_category, FGROUP_CATEGORY_E);  // the default bolt has an HV set
  EXPECT_DOUBLE_EQ(d->group.e1_1, 50.0);
  EXPECT_DOUBLE_EQ(d->group.p2, 80.0);
  EXPECT_EQ(d->weld.options, 40);
  EXPECT_DOUBLE_EQ(d->weld.geometry.throat, 4.0);
  EXPECT_DOUBLE_EQ(d->tstub.flange.thickness, 20.0);
  EXPECT_DOUBLE_EQ(d->tstub.flange.length, 140.0);
  EXPECT_DOUBLE_EQ(d->compression.plate.length, 400.0);
  EXPECT_DOUBLE_EQ(d->compression.b_s, 250.0);
  Elemdoc_Defaults(nullptr);  // nothing happens
}

TEST_F(ElemdocTest, LinksPointAtTheDocument) {
  Doc d = New_Doc();
  Elemdoc_Defaults(d.get());
  // Both switches are set against their defaults, so the values found in the element records must
  // have been carried over by the link calls.
  d->common_grade = 1;
  d->with_loads = 0;
  Fgroup_Link_Document(d.get());
  Weld_Link_Document(d.get());
  Elemdoc_Link_Tstubs(d.get());
  // The addresses are compared, not the values: the elements share the document's factors. A
  // document copied elsewhere has to be linked again, or its elements go on pointing at the old
  // one.
  EXPECT_EQ(d->group.partial_factors, &d->partial_factors);
  EXPECT_EQ(d->group.common_material, 1);
  EXPECT_EQ(d->group.with_forces, 0);
  EXPECT_EQ(d->group.print_summary, 1);
  EXPECT_EQ(d->weld.partial_factors, &d->partial_factors);
  EXPECT_EQ(d->weld.check, 0);
  EXPECT_EQ(d->weld.summary, 1);
  EXPECT_EQ(d->tstub.partial_factors, &d->partial_factors);
  EXPECT_EQ(d->tstub.document_option, 1);
  EXPECT_EQ(d->compression.partial_factors, &d->partial_factors);
}

// One grade stated for the document is the grade of every steel plate.
TEST_F(ElemdocTest, CommonGradeReachesEveryPlate) {
  Doc d = New_Doc();
  Elemdoc_Defaults(d.get());
  // The common material is S355 while the plates have S235, so the first call shows that the
  // switch alone decides, and the second that all seven plates are reached.
  d->common_material = Grade(kGradeS355, 10);
  Elemdoc_Apply_Common_Grade(d.get());
  EXPECT_EQ(d->group.plate1.material.grade, kGradeS235) << "switch off: plates keep their grades";
  d->common_grade = 1;
  Elemdoc_Apply_Common_Grade(d.get());
  for (const PlateRecord* p : {&d->group.plate1, &d->group.plate2, &d->weld.plate1, &d->weld.plate2, &d->tstub.flange,
                               &d->tstub.second, &d->compression.plate})
    EXPECT_EQ(p->material.grade, kGradeS355);
}

TEST_F(ElemdocTest, VersionsOfTheFile) {
  Doc base = Changed();
  // Both are switched off because a file of version 0 is expected to come back with them on;
  // otherwise the two versions would look alike.
  base->printout.intermediate_results = base->printout.sketches = 0;
  const std::string text = Saved(*base);
  // After the version line come the edition 1, the four element switches 0 1 0 1, the state word
  // 7, with_loads 0 and common_grade 1.
  const std::string head = " 1\n 1 0 1 0 1 7 0 1\n";
  ASSERT_EQ(text.compare(0, head.size(), head), 0) << text.substr(0, 40);
  const std::string body = text.substr(head.size());
  struct Case {
    const char* what;
    std::string file;
    int result;
    int edition;
  };
  // The files are put together from the saved text. substr(3) takes off the version line, a space,
  // the digit and the newline. A refused version leaves edition 0, but where only the switches are
  // cut short, the edition read before the cut stays.
  const Case cases[] = {
      {"a new document asked for", " -1\n", 0, 1},
      {"version 0 has no edition", " 0\n 0 1 0 1 7 0 1\n" + body, 0, 0},
      {"version 1", text, 0, 1},
      {"newer", " 2\n" + text.substr(3), 1, 0},
      {"much newer", " 9999\n" + text.substr(3), 1, 0},
      {"no number", " abc\n", 1, 0},
      {"not a number", " nan\n", 1, 0},
      {"switches cut short", " 1\n 1 1 1\n", 1, 1},
      {"empty", "", 1, 0},
      {"an edition of no rules", " 1\n 7 0 1 0 1 7 0 1\n" + body, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Edition 0 and a state word of 5 are set anew for each case, so a change of either can only
    // come from the load. The state word must be cleared even when the load fails.
    Set_Ec3_Edition(0);
    Doc d = New_Doc();
    d->state_word = 5;
    EXPECT_EQ(Load(k.file, d.get()), k.result);
    EXPECT_EQ(d->state_word, 0);
    EXPECT_EQ(d->edition, k.edition);
    // After a refused file only the state word and the edition are checked.
    if (k.result != 0) continue;
    if (std::string(k.what) == "a new document asked for") {
      EXPECT_EQ(d->with_loads, 1);
      EXPECT_EQ(d->bolted_element + d->welded_element + d->tstub_element + d->compression_element, 4);
      EXPECT_EQ(g_ec3_edition, 1);
    } else {
      // The files start with a space, so the second character is the version digit. Files of
      // version 0 get intermediate results and sketches switched on, whatever the printout part
      // says.
      const bool old = k.file[1] == '0';
      EXPECT_EQ(d->printout.intermediate_results, old ? 1 : 0);
      EXPECT_EQ(d->printout.sketches, old ? 1 : 0);
      EXPECT_EQ(g_ec3_edition, old ? 0 : 1) << "an old file leaves the edition in force";
    }
  }
}

// Every field comes back but the state word (0) and the utilisation (not kept).
TEST_F(ElemdocTest, RoundTripKeepsEveryField) {
  Doc d = Changed();
  const std::string text = Saved(*d);
  Doc back = New_Doc();
  ASSERT_EQ(Load(text, back.get()), 0);
  EXPECT_EQ(back->state_word, 0);
  EXPECT_EQ(back->max_utilisation, 0.0);
  EXPECT_DOUBLE_EQ(back->group.p1, 75.0);
  EXPECT_DOUBLE_EQ(back->weld.geometry.throat, 5.0);
  EXPECT_DOUBLE_EQ(back->tstub.e, 55.0);
  EXPECT_DOUBLE_EQ(back->compression.c1, 45.0);
  EXPECT_DOUBLE_EQ(back->printout.tolerance, 3.0);
  EXPECT_EQ(back->common_material.grade, kGradeS355);
  // The state word is the one written value that the load does not restore. With it put back,
  // comparing the two texts covers every value in the file, not just those named above.
  back->state_word = 7;
  EXPECT_EQ(Saved(*back), text);
}

// A file cut after each of its nine parts: result 1, what was read is kept.
TEST_F(ElemdocTest, CutFilesKeepWhatWasRead) {
  Doc d = Changed();
  const std::string text = Saved(*d);
  // The ends of the parts, from the writers of the parts.
  std::vector<size_t> ends = {3, text.find('\n', 3) + 1};
  // The first two parts are the version line, three characters long, and the line of switches,
  // which ends at the next newline. The seven others are appended by the lambda.
  std::string so_far = text.substr(0, ends[1]);
  auto part = [&](const std::string& p) {
    so_far += p;
    ends.push_back(so_far.size());
  };
  part(Text_Of(d->partial_factors, Partial_Factors_Write));
  part(Text_Of(d->common_material, Material_Write));
  part(Text_Of(d->group, Fgroup_Save));
  part(Text_Of(d->weld, Weld_Save_Connection));
  part(Text_Of(d->tstub, Tstub_Save_Record));
  part(Text_Of(d->compression, Tstub_Comp_Save_Record));
  part(Text_Of(d->printout, Oliprops_Write));
  // Proves that the parts joined in this order are the saved file, so each end noted above is a
  // true boundary between parts.
  ASSERT_EQ(so_far, text);
  for (size_t k = 0; k < ends.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "cut after part " << k + 1);
    Doc back = New_Doc();
    // Only the last cut is the whole file, and only there is 0 expected.
    EXPECT_EQ(Load(text.substr(0, ends[k]), back.get()), k + 1 == ends.size() ? 0 : 1);
    EXPECT_EQ(back->state_word, 0);
    // k counts from 0, so the switches are there from k = 1, the factors from 2, the material from
    // 3, the group from 4, the T-stub from 6 and the printout settings from 8. Parts that are
    // missing hold the initial values, not the defaults: p1 is 0 and not 70.
    EXPECT_EQ(back->common_grade, k >= 1 ? 1 : 0);
    EXPECT_EQ(back->partial_factors.from_annex, k >= 2 ? 0 : 1);
    EXPECT_EQ(back->common_material.grade, k >= 3 ? kGradeS355 : kGradeS235);
    EXPECT_DOUBLE_EQ(back->group.p1, k >= 4 ? 75.0 : 0.0);
    EXPECT_DOUBLE_EQ(back->tstub.e, k >= 6 ? 55.0 : 0.0);
    EXPECT_DOUBLE_EQ(back->printout.tolerance, k >= 8 ? 3.0 : 0.0);
  }
}

TEST_F(ElemdocTest, TheFileIsReplacedWholeOrNotAtAll) {
  TestFolder folder("elemdoc");
  const std::string path = folder / "elemdoc.txt";
  char error[160];
  Doc d = Changed();
  ASSERT_EQ(Elemdoc_Save_File(path.c_str(), d.get(), error, sizeof error), 0) << error;
  Doc back = New_Doc();
  // Starts from the defaults, with p1 = 70, so that the 75 found below must come from the file.
  Elemdoc_Defaults(back.get());
  ASSERT_EQ(Elemdoc_Load_File(path.c_str(), back.get(), error, sizeof error), 0) << error;
  EXPECT_DOUBLE_EQ(back->group.p1, 75.0);
  EXPECT_EQ(back->group.partial_factors, &back->partial_factors) << "links point into the caller's record";
  // A cut file: the message, and the document as it was.
  const std::string text = Saved(*d);
  { std::ofstream(path) << text.substr(0, text.size() / 2); }
  // Half of the text is on disk by now, as the stream closes at the end of its statement. The
  // document to be kept holds the defaults.
  Doc kept = New_Doc();
  Elemdoc_Defaults(kept.get());
  // Elemdoc_Defaults has just put edition 1 in force, the same as in the file. Back at 0, an
  // edition taken over from the refused file would show.
  Set_Ec3_Edition(0);
  EXPECT_EQ(Elemdoc_Load_File(path.c_str(), kept.get(), error, sizeof error), 1);
  EXPECT_STREQ(error, "Elementdokument: Datei unvollständig oder fehlerhaft, nichts übernommen");
  // 70 is the default and the file has 75. Elemdoc_Load keeps what it read before a cut, whereas
  // Elemdoc_Load_File leaves the caller's document as it was.
  EXPECT_DOUBLE_EQ(kept->group.p1, 70.0);
  EXPECT_EQ(g_ec3_edition, 0) << "the refused file leaves the edition in force";
  EXPECT_EQ(Elemdoc_Load_File((path + ".none").c_str(), kept.get(), error, sizeof error), 1);
  EXPECT_STREQ(error, "Elementdokument: Datei nicht lesbar");
  // A folder that does not exist: nothing written, the message.
  EXPECT_EQ(Elemdoc_Save_File((folder / "no-dir/x.txt").c_str(), d.get(), error, sizeof error), 1);
  EXPECT_STREQ(error, "Elementdokument: Datei nicht schreibbar");
  std::remove(path.c_str());
}

}  // namespace
