// Member cross-section descriptor: defaults, setters, tapering, conversion
// into the model input, type changes and the text form.

#include "sections/secdesc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "material/profser.h"
#include "xsmodel_fixture.h"

namespace {

// Exercises the section descriptor through a fixture whose descriptor d_ is initialised before a
// test body runs and released after it. The tests fill d_ by profile name, by parametric
// dimensions or from an imported section, then check what comes out: the model input with its
// dimension slots and tag, shape dimensions, flat size, or the text form read back. Sections and
// profile files created on the way belong to the surrounding fixture's state, so reference counts
// and list positions are part of what is checked. Lengths are in cm, and positions along the
// member run from 0 to 1.
class Descriptor : public xstest::SectionModelTest {
 protected:
  void SetUp() override {
    SectionModelTest::SetUp();
    Section_Desc_Init(&d_);
  }
  // The descriptor goes first, the reverse of SetUp, so that a reference it still holds is dropped
  // while the base fixture's state exists.
  void TearDown() override {
    Section_Desc_Release(&d_);
    SectionModelTest::TearDown();
  }
  // A small profile file with a flat bar (P0 width, P1 thickness, cm) and a Z.
  void Install_Small_Profil() {
    Install_Profil({{"FL100X10", {10, 1}}, {"IPE300", {30, 15, 0.71f, 1.07f}}, {"Z100", {10, 5.5f, 0.65f, 0.8f}}});
  }
  // The expectation sits inside the callback, so a failed write is reported even where the caller
  // only looks at the text.
  std::string Text(const SectionDescriptor& d) {
    return nadtest::Written([&](FILE* f) { EXPECT_EQ(Section_Desc_Write(f, &d), 1); });
  }
  // The reader's result is passed on unchecked, because some tests expect a refusal. It is kept in
  // r so that the stream can be closed first.
  int Read(const std::string& text, SectionDescriptor* d) {
    FILE* f = nadtest::Stream_With(text);
    const int r = Section_Desc_Read(f, d);
    std::fclose(f);
    return r;
  }
  // Gives both flanges the same width and thickness. The fields not set here, b_uo and b_uu among
  // them, stay zero from the initialiser, so a test that needs them must set them afterwards.
  static SectionShapeDims Dims(double h, double b, double tw, double tf) {
    SectionShapeDims g = {};
    g.h = h, g.b = b, g.t_w = tw, g.t_f = tf;
    g.b_fo = b, g.b_fu = b, g.t_fo = tf, g.t_fu = tf;
    return g;
  }
  SectionDescriptor d_;
};

TEST_F(Descriptor, FreshDefaults) {
  EXPECT_EQ(d_.type, SECDESC_I);
  EXPECT_EQ(d_.grade_id, 5);
  EXPECT_EQ(d_.code, 110);
  EXPECT_EQ(std::string(d_.name), "IPE300");
  EXPECT_EQ(d_.values[0], 180.0);
  EXPECT_EQ(d_.values[1], 1.0);
  // Series, entry and record number describe the same default profile as the name, so these
  // expectations belong together with IPE300.
  EXPECT_EQ(d_.flags[SECDESC_PROFILE_NUMBER], 311);
  EXPECT_EQ(d_.flags[SECDESC_SERIES], 5);
  EXPECT_EQ(d_.flags[SECDESC_SERIES_ENTRY], 32);
  EXPECT_EQ(d_.flags[SECDESC_FLAG_9], 7319);
  EXPECT_EQ(d_.flags[SECDESC_PARAMETRIC], 0);
  EXPECT_EQ(d_.imported, nullptr);
  EXPECT_EQ(Section_Desc_Init(nullptr), 0);
}

TEST_F(Descriptor, ByNameTakesTheRecordNumberAndDimensions) {
  Install_Profil();
  // The grade 0x10005 is 65541 and does not fit in 16 bits; a narrower field on the way would
  // leave 5.
  ASSERT_EQ(Section_Desc_Set_By_Name(&d_, 0x10005, 100, "IPE300"), 1);
  EXPECT_EQ(d_.grade_id, 0x10005);
  EXPECT_EQ(d_.code, 100);
  EXPECT_GT(d_.flags[SECDESC_PROFILE_NUMBER], 0);
  // The slots hold doubles, but the comparison is made in single precision, in which 1.07 and 0.71
  // are written here. Slot 5 takes the flange thickness and slot 6 the web.
  EXPECT_FLOAT_EQ(static_cast<float>(d_.dims_start[0]), 30.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(d_.dims_start[1]), 15.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(d_.dims_start[5]), 1.07f);
  EXPECT_FLOAT_EQ(static_cast<float>(d_.dims_start[6]), 0.71f);
  EXPECT_EQ(d_.dims_end[0], d_.dims_start[0]);
  SectionModelInput in;
  SectionModelDims dims;
  char tag[XSMODEL_TAG_SIZE];
  ASSERT_EQ(Section_Desc_To_Model_Input(&d_, 0.5, &in, &dims, tag), 1);
  EXPECT_EQ(in.model_type, XSMODEL_BY_NAME);
  EXPECT_EQ(in.profile_number, d_.flags[SECDESC_PROFILE_NUMBER]);
  // Four places of prefix, six for the name and 29 blanks make 39 characters: the name field is
  // padded to 35.
  EXPECT_EQ(std::string(tag), "    IPE300" + std::string(29, ' '));
  // A name that is not found leaves the number 0; the conversion still works.
  Section_Desc_Set_By_Name(&d_, 5, 100, "NOSUCH1");
  EXPECT_EQ(d_.flags[SECDESC_PROFILE_NUMBER], 0);
  EXPECT_EQ(Section_Desc_To_Model_Input(&d_, 0.5, &in, &dims, tag), 1);
  EXPECT_EQ(in.profile_number, 0);
}

TEST_F(Descriptor, ATurnedFlatBarGivesATagWithMinus) {
  Install_Small_Profil();
  Section_Desc_Set_By_Name(&d_, 5, 100, "FL100X10");
  // Set after the name, directly in the flags, since the setter has no argument for turning.
  d_.flags[SECDESC_TURNED] = 1;
  SectionModelInput in;
  SectionModelDims dims;
  char tag[XSMODEL_TAG_SIZE];
  ASSERT_EQ(Section_Desc_To_Model_Input(&d_, 0.0, &in, &dims, tag), 1);
  // The minus takes the first of the four prefix places, so the name still begins at the fifth: 4
  // + 8 = 12 characters compared.
  EXPECT_EQ(std::string(tag).substr(0, 12), "-   FL100X10");
  EXPECT_EQ(std::strlen(tag), 39u);
  double w, t;
  EXPECT_EQ(Section_Desc_Flat_Size(&d_, 0.0, &w, &t), 1);
  EXPECT_EQ(w, 1.0);  // turned: the two sides exchanged
  EXPECT_EQ(t, 10.0);
}

TEST_F(Descriptor, ZByNameTakesHalfTheWidths) {
  Install_Small_Profil();
  Section_Desc_Set_By_Name(&d_, 5, 100, "Z100");
  SectionShapeDims s;
  Section_Desc_Shape_Dims(&d_, &s, nullptr);
  // With P1 = 5.5 and P2 = 0.65 the width is 6.15 / 2 = 3.075, and b_uo is 1.3. The tolerance
  // covers the single-precision values of the profile file.
  EXPECT_NEAR(s.b, (5.5 + 0.65) / 2, 1e-6);
  EXPECT_NEAR(s.b_uo, 2 * 0.65, 1e-6);
  // Not found: the fixed fallback.
  Section_Desc_Set_By_Name(&d_, 5, 100, "Z999");
  Section_Desc_Shape_Dims(&d_, &s, nullptr);
  EXPECT_EQ(s.h, 20.0);
  EXPECT_EQ(s.b, 10.0);
}

TEST_F(Descriptor, ATaperedIIsInterpolatedAlongTheMember) {
  const SectionShapeDims a = Dims(40, 20, 1, 2), b = Dims(20, 10, 0.6, 1);
  ASSERT_EQ(Section_Desc_Set_Parametric(&d_, 5, 100, SECDESC_I, 1, &a, &b), 1);
  EXPECT_EQ(d_.flags[SECDESC_PARAMETRIC], 1);
  EXPECT_EQ(d_.flags[SECDESC_TAPERED], 1);
  SectionModelInput in;
  SectionModelDims dims;
  char tag[XSMODEL_TAG_SIZE];
  ASSERT_EQ(Section_Desc_To_Model_Input(&d_, 0.5, &in, &dims, tag), 1);
  EXPECT_EQ(in.model_type, XSMODEL_I);
  EXPECT_EQ(std::string(tag), "");
  // Halfway between the ends: h = (40 + 20) / 2 = 30, b = 15, web (1 + 0.6) / 2 = 0.8 and flange
  // 1.5.
  EXPECT_FLOAT_EQ(dims.f[0], 30.0f);
  EXPECT_FLOAT_EQ(dims.f[1], 15.0f);
  EXPECT_FLOAT_EQ(dims.f[2], 0.8f);
  EXPECT_FLOAT_EQ(dims.f[3], 1.5f);
  ASSERT_EQ(Section_Desc_To_Model_Input(&d_, 0.0, &in, &dims, tag), 1);
  // At position 0 the start dimensions must come through unchanged, hence the exact comparison.
  EXPECT_EQ(dims.f[0], 40.0f);
  EXPECT_EQ(dims.f[2], 1.0f);
  // A copy at 0.25 holds the interpolation at both ends.
  SectionDescriptor c;
  // 40 + 0.25 · (20 − 40) = 35. The copy has to be taken before the segment call below, which
  // rewrites d_ itself.
  ASSERT_EQ(Section_Desc_Copy_At(&c, &d_, 0.25), 1);
  EXPECT_DOUBLE_EQ(c.dims_start[0], 35.0);
  EXPECT_DOUBLE_EQ(c.dims_end[0], 35.0);
  // The segment from 0.5 to 1 of the member.
  ASSERT_EQ(Section_Desc_Taper_Segment(&d_, 0.5, 1.0), 1);
  EXPECT_DOUBLE_EQ(d_.dims_start[0], 30.0);
  EXPECT_DOUBLE_EQ(d_.dims_end[0], 20.0);
  // A tube is never tapered.
  Section_Desc_Set_Parametric(&d_, 5, 100, SECDESC_CHS, 1, &a, &b);
  // The taper flag and the end height of 20 were passed, yet the end slot repeats the start height
  // of 40.
  EXPECT_EQ(d_.dims_end[0], 40.0);
}

TEST_F(Descriptor, ModelDimensionsByType) {
  SectionShapeDims g = {};
  // t_f, t_fo and t_fu differ (2, 2.5 and 3), as do b_fo and b_fu, so a row shows which of them a
  // type hands on: the two-web shape takes 2 where the box plate takes 2.5.
  g.h = 50, g.b = 30, g.t_w = 1.2, g.t_f = 2, g.b_fo = 30, g.b_fu = 40, g.b_uo = 3, g.b_uu = 4, g.t_fo = 2.5,
  g.t_fu = 3;
  SectionModelInput in;
  SectionModelDims dims;
  char tag[XSMODEL_TAG_SIZE];
  // All eight slots are listed, with zero where the model has no dimension. As dims is reused from
  // row to row, the conversion has to clear old values: the twin-web row leaves 50 in f7, and the
  // row after it expects 0 there.
  struct Row {
    int type, model;
    float f[8];
  };
  const Row rows[] = {
      // Type 9: f0 = f4 = D1 (b_fo), f6 = 2·D2 (two webs).
      {SECDESC_BOX_PLATE, XSMODEL_BOX_PLATE, {30, 3, 3, 4, 30, 2.5f, 2.4f, 50}},
      {SECDESC_TWO_WEBS, XSMODEL_TWO_WEBS, {30, 2, 3, 0, 30, 2, 2.4f, 50}},
      {SECDESC_TWIN_WEBS, XSMODEL_TWIN_WEBS, {40, 3, 3, 4, 30, 2.5f, 2.4f, 50}},
      {SECDESC_MONO_I, XSMODEL_MONO_I, {50, 2.5f, 3, 1.2f, 30, 40, 0, 0}},
      {SECDESC_CHS, XSMODEL_CHS, {50, 0, 2, 0, 0, 0, 0, 0}},
      {SECDESC_FLAT, XSMODEL_FLAT, {50, 1.2f, 0, 0, 0, 0, 0, 0}},
      {SECDESC_ROUND, XSMODEL_ROUND, {1.2f, 0, 0, 0, 0, 0, 0, 0}},
      {SECDESC_Z, XSMODEL_Z, {50, 30, 1.2f, 2, 0, 0, 0, 0}},
      {SECDESC_TRAPEZOID, XSMODEL_TRAPEZOID, {50, 30, 40, 1.2f, 2.5f, 0, 0, 0}},
      {SECDESC_BOX, XSMODEL_BOX, {50, 30, 40, 1.2f, 2.5f, 3, 3, 4}},
  };
  for (const Row& r : rows) {
    // Not tapered and with equal ends, so the position 0.5 used below has no influence on the
    // numbers.
    Section_Desc_Set_Parametric(&d_, 5, 100, r.type, 0, &g, &g);
    ASSERT_EQ(Section_Desc_To_Model_Input(&d_, 0.5, &in, &dims, tag), 1) << r.type;
    EXPECT_EQ(in.model_type, r.model) << r.type;
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(dims.f[i], r.f[i]) << "type " << r.type << " f" << i;
  }
  d_.type = 15;  // no model for it
  EXPECT_EQ(Section_Desc_To_Model_Input(&d_, 0.5, &in, &dims, tag), 0);
  EXPECT_EQ(Section_Desc_To_Model_Input(nullptr, 0.5, &in, &dims, tag), 0);
  EXPECT_EQ(Section_Desc_To_Model_Input(&d_, 0.5, nullptr, &dims, tag), 0);
}

TEST_F(Descriptor, ShapeDimensionsComeBackForEveryType) {
  SectionShapeDims g = {};
  g.h = 50, g.b = 30, g.t_w = 1.2, g.t_f = 2, g.b_fo = 30, g.b_fu = 40, g.b_uo = 3, g.b_uu = 4, g.t_fo = 2.5,
  g.t_fu = 3;
  // The dimensions go into type-dependent slots and are read back from them; a setter and a reader
  // that disagree about a slot show up here.
  for (int type : {SECDESC_TWIN_WEBS, SECDESC_BOX}) {
    Section_Desc_Set_Parametric(&d_, 5, 100, type, 0, &g, &g);
    SectionShapeDims s;
    Section_Desc_Shape_Dims(&d_, &s, nullptr);
    EXPECT_EQ(s.h, 50);
    EXPECT_EQ(s.b_fu, 40);
    EXPECT_EQ(s.t_fu, 3);
    EXPECT_EQ(s.b_uu, 4);
  }
  Section_Desc_Set_Parametric(&d_, 5, 100, SECDESC_TRAPEZOID, 0, &g, &g);
  SectionShapeDims s;
  Section_Desc_Shape_Dims(&d_, &s, nullptr);
  EXPECT_EQ(s.b_fo, 30);
  EXPECT_EQ(s.b_fu, 40);
  EXPECT_EQ(s.t_w, 1.2);
  EXPECT_EQ(s.t_fo, 2.5);
  // Without a descriptor the output is still filled, with a fallback shape 20 high, so a caller
  // gets usable numbers rather than leftovers.
  Section_Desc_Shape_Dims(nullptr, &s, nullptr);
  EXPECT_EQ(s.h, 20);
  EXPECT_EQ(s.b_uo, 2);
}

TEST_F(Descriptor, TypeOfName) {
  struct Row {
    const char* name;
    int type;
  };
  // RR and R must be told apart: RR100X50X4 is a rectangular tube, R88.9X5.0 a round one, whose
  // size also has a decimal point. Names of no known series give -1, as does a null name.
  for (Row r : {Row{"IPE300", SECDESC_I}, Row{"HEB200", SECDESC_I}, Row{"T100", SECDESC_T},
                Row{"UPN200", SECDESC_CHANNEL}, Row{"RR100X50X4", SECDESC_RHS}, Row{"L100X10", SECDESC_ANGLE},
                Row{"Z100", SECDESC_Z}, Row{"R88.9X5.0", SECDESC_CHS}, Row{"FL100X10", SECDESC_FLAT},
                Row{"QX1", -1}, Row{"XYZ", -1}}) {
    EXPECT_EQ(Section_Desc_Type_Of_Name(r.name), r.type) << r.name;
  }
  EXPECT_EQ(Section_Desc_Type_Of_Name(nullptr), -1);
}

TEST_F(Descriptor, TheTextFormRoundTrips) {
  SectionShapeDims a = Dims(40, 20, 1, 2), b = Dims(20, 10, 0.6, 1);
  // Makes the lower flange differ from the upper one (30 against 20, 2.25 against 2) and fills the
  // overhangs, so that swapped or dropped slots would not go unnoticed.
  a.b_fu = 30, a.t_fu = 2.25, a.b_uo = 1.5, a.b_uu = 0.5;
  for (int type : {SECDESC_TWIN_WEBS, SECDESC_TRAPEZOID, SECDESC_BOX}) {
    Section_Desc_Set_Parametric(&d_, 0x10005, 100, type, 1, &a, &b);
    // A value away from the defaults that r starts with, so a reader that skipped the values would
    // fail.
    d_.values[5] = 12.5;
    const std::string text = Text(d_);
    SectionDescriptor r;
    Section_Desc_Init(&r);
    ASSERT_EQ(Read(text, &r), 1) << text;
    EXPECT_EQ(r.type, type);
    EXPECT_EQ(r.grade_id, 0x10005);
    EXPECT_EQ(r.code, 100);
    // Compares the whole flag array at once, including entries that have no expectation of their
    // own in these tests.
    EXPECT_EQ(std::memcmp(r.flags, d_.flags, sizeof r.flags), 0);
    for (int i = 0; i < 10; ++i) {
      EXPECT_DOUBLE_EQ(r.values[i], d_.values[i]);
      EXPECT_DOUBLE_EQ(r.dims_start[i], d_.dims_start[i]);
      EXPECT_DOUBLE_EQ(r.dims_end[i], d_.dims_end[i]);
    }
    EXPECT_EQ(std::string(r.name), std::string(d_.name));
    EXPECT_EQ(r.imported, nullptr);
  }
  EXPECT_EQ(Section_Desc_Write(nullptr, &d_), 0);
}

TEST_F(Descriptor, ReadingRefusesAShortFirstLineAndResolvesTheImportedSection) {
  // What follows the type, grade and code line: ten flags, ten values, ten start and ten end
  // dimensions, then the name between its two delimiter bytes. The flags carry the fresh defaults,
  // such as series 5, entry 32 and number 311. The tests append the position of the imported
  // section.
  const std::string rest =
      " 0 5 32 0 0 311 0 0 0 7319\n"
      " 180.0 1.0 0 0 0 0 0 0 0 0\n"
      " 0 0 0 0 0 0 0 0 0 0\n"
      " 0 0 0 0 0 0 0 0 0 0\n"
      "\xAEIPE300\xAF\n";
  SectionDescriptor r;
  Section_Desc_Init(&r);
  EXPECT_EQ(Read("0 5\n" + rest + "0\n", &r), 0);  // two numbers on the first line
  // Last number 0: no imported section, also for type 999.
  ASSERT_EQ(Read("999 5 100\n" + rest + "0\n", &r), 1);
  EXPECT_EQ(r.imported, nullptr);
  // A position naming no listed section fails type 999 only.
  EXPECT_EQ(Read("999 5 100\n" + rest + "2\n", &r), 0);
  // With type 0 the same unknown position is tolerated and simply leaves no imported section.
  ASSERT_EQ(Read("0 5 100\n" + rest + "2\n", &r), 1);
  EXPECT_EQ(r.imported, nullptr);
  // A listed section gets a reference.
  ImportedSection* s = Ximport_New_Section();
  ASSERT_EQ(Read("999 5 100\n" + rest + "1\n", &r), 1);
  EXPECT_EQ(r.imported, s);
  EXPECT_EQ(s->refs, 1);
  // Release drops the reference but does not free the section, which is why its count can still be
  // read on the next line.
  Section_Desc_Release(&r);
  EXPECT_EQ(s->refs, 0);
  EXPECT_EQ(Section_Desc_Read(nullptr, &r), 0);
}

TEST_F(Descriptor, ImportedSectionsAreConvertedByTheirPosition) {
  ImportedSection* a = Ximport_New_Section();
  ImportedSection* b = Ximport_New_Section();
  // Uses the second section, so that a conversion returning a constant first position would be
  // caught.
  ASSERT_EQ(Section_Desc_Set_Imported(&d_, 5, 100, b), 1);
  EXPECT_EQ(d_.type, SECDESC_IMPORTED);
  EXPECT_EQ(b->refs, 1);
  SectionModelInput in;
  SectionModelDims dims;
  char tag[XSMODEL_TAG_SIZE];
  ASSERT_EQ(Section_Desc_To_Model_Input(&d_, 0.5, &in, &dims, tag), 1);
  // The position counts from 1 and is written with six digits. Unlike the tag of a named profile,
  // this one is not padded with blanks.
  EXPECT_EQ(std::string(tag), "    #Q000002");
  EXPECT_EQ(in.model_type, XSMODEL_IMPORTED);
  EXPECT_EQ(in.profile_number, 0);
  // The text form names the position.
  EXPECT_NE(Text(d_).find("\n2\n"), std::string::npos);
  // A copy holds its own reference; re-setting drops the old one.
  SectionDescriptor c;
  // c is handed over without Section_Desc_Init, so the copy must treat its target as raw memory
  // and not release anything in it.
  Section_Desc_Copy(&c, &d_);
  EXPECT_EQ(b->refs, 2);
  Section_Desc_Set_Imported(&c, 5, 100, a);
  EXPECT_EQ(b->refs, 1);
  EXPECT_EQ(a->refs, 1);
  // Even with a null name the setter gives up the imported section. This leaves c without a
  // reference, so it needs no release at the end.
  Section_Desc_Set_By_Name(&c, 5, 100, nullptr);
  EXPECT_EQ(a->refs, 0);
  // A section no longer listed: the conversion fails.
  Ximport_Free_Section(b);
  // Cleared by hand, because a release would count down in the section that has just been freed.
  d_.imported = nullptr;
  ImportedSection stray = {};
  d_.imported = &stray;
  // The stray section lives on the stack and was not entered in the list, so no position can be
  // found for the tag.
  EXPECT_EQ(Section_Desc_To_Model_Input(&d_, 0.5, &in, &dims, tag), 0);
  // TearDown releases d_ after stray has gone out of scope, so the pointer must not survive this
  // test.
  d_.imported = nullptr;
}

TEST_F(Descriptor, FlatSizeOfAParametricBar) {
  SectionShapeDims a = {}, b = {};
  // A flat bar takes its width from h and its thickness from t_w, so halfway gives (10 + 20) / 2 =
  // 15 and (1 + 2) / 2 = 1.5.
  a.h = 10, a.t_w = 1, b.h = 20, b.t_w = 2;
  Section_Desc_Set_Parametric(&d_, 5, 100, SECDESC_FLAT, 1, &a, &b);
  double w, t;
  EXPECT_EQ(Section_Desc_Flat_Size(&d_, 0.5, &w, &t), 1);
  EXPECT_DOUBLE_EQ(w, 15.0);
  EXPECT_DOUBLE_EQ(t, 1.5);
  Section_Desc_Set_Parametric(&d_, 5, 100, SECDESC_I, 0, &a, &a);
  // A shape that is not a flat bar is refused, and the width is set to zero instead of keeping the
  // 15 from the call above.
  EXPECT_EQ(Section_Desc_Flat_Size(&d_, 0.5, &w, &t), 0);
  EXPECT_EQ(w, 0.0);
}

TEST_F(Descriptor, ChangingTheTypeKeepsTheDimensions) {
  Install_Profil();
  Section_Desc_Set_By_Name(&d_, 5, 100, "IPE300");
  // By name to a channel: a name of the channel series at the same entry.
  ASSERT_EQ(Section_Desc_Change_Type(SECDESC_CHANNEL, &d_), 1);
  EXPECT_EQ(d_.type, SECDESC_CHANNEL);
  EXPECT_EQ(d_.flags[SECDESC_SERIES], 2);
  const int n = Profile_Series_Count(2);
  // Entry 32 comes from IPE300 in its own series. If the channel series is shorter, its last name
  // is taken: with 20 names that would be entry 19.
  const int entry = 32 < n ? 32 : n - 1;
  EXPECT_EQ(d_.flags[SECDESC_SERIES_ENTRY], entry);
  EXPECT_EQ(std::string(d_.name), std::string(Profile_Series_Name(2, entry)));
  EXPECT_EQ(d_.flags[SECDESC_PARAMETRIC], 0);
  EXPECT_FLOAT_EQ(static_cast<float>(d_.dims_start[0]), 30.0f);  // the old shape's height
  // To a shape without names: parametric, with the old dimensions in its slots.
  Section_Desc_Set_By_Name(&d_, 5, 100, "IPE300");
  // The name was set again just before, since the previous change had already turned d_ into a
  // channel.
  ASSERT_EQ(Section_Desc_Change_Type(SECDESC_TWO_WEBS, &d_), 1);
  EXPECT_EQ(d_.flags[SECDESC_PARAMETRIC], 1);
  EXPECT_FLOAT_EQ(static_cast<float>(d_.dims_start[3]), 30.0f);  // D3 = h
  EXPECT_FLOAT_EQ(static_cast<float>(d_.dims_start[2]), 15.0f);  // D2 = b
  // A parametric shape stays parametric.
  ASSERT_EQ(Section_Desc_Change_Type(SECDESC_I, &d_), 1);
  EXPECT_EQ(d_.flags[SECDESC_PARAMETRIC], 1);
  // The height moves back from slot 3 of the two-web shape to slot 0 of the I, so the change
  // converts between slot layouts and does not merely relabel the type.
  EXPECT_FLOAT_EQ(static_cast<float>(d_.dims_start[0]), 30.0f);
  // Type 999 only sets the type.
  ASSERT_EQ(Section_Desc_Change_Type(SECDESC_IMPORTED, &d_), 1);
  EXPECT_EQ(d_.type, SECDESC_IMPORTED);
  EXPECT_EQ(Section_Desc_Change_Type(SECDESC_I, nullptr), 0);
}

}  // namespace
