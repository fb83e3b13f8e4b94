// Cover-plate splice records: defaults, copy, equality within 0.01 mm, and the
// text form with its version gates and its refusal of impossible groups.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "elements/fastener_text.h"
#include "joint/splice.h"
#include "joint_fixture.h"

namespace {

// All helpers are static and work on records local to each test: Defaults or Filled builds one,
// Text_Of or Old_Text_Of turns it into text, and Read feeds that text back through Splice_Read.
class Splice : public JointTest {
 protected:
  static SplicePlateRecord Defaults(int kind) {
    SplicePlateRecord r;
    Splice_Set_Defaults(&r, kind);
    return r;
  }
  // A record unlike the defaults in every saved field.
  static SplicePlateRecord Filled(int kind) {
    SplicePlateRecord r = Defaults(kind);
    r.inner_on = 0;
    r.outer_plate.thickness = 12.0;
    r.outer_plate.width = 240.5;
    r.inner_plate.length = 380.0;
    r.bolts_left.rows = 4;
    r.bolts_left.bolts_per_row = 2;
    r.bolts_left.thread_in_shear_plane = 1;
    r.bolts_left.fastener.size_index = 5;
    // The size index was set directly, so the fastener is validated before the record is written
    // or compared.
    Fastener_Validate(&r.bolts_left.fastener, nullptr, 0);
    r.bolts_left.e1 = 35.0;
    r.bolts_left.p1 = 70.0;
    r.bolts_left.e2 = 45.0;
    r.bolts_left.p2 = 80.0;
    r.bolts_right.rows = 2;
    r.bolts_right.thread_in_shear_plane = 1;
    r.bolts_right.e1 = 40.0;
    r.edges_chamfered = 1;
    return r;
  }
  // A failed write is reported but does not stop the test; the caller then gets whatever text was
  // written up to that point.
  static std::string Text_Of(const SplicePlateRecord& r) {
    return nadtest::Written([&](FILE* f) { EXPECT_EQ(Splice_Write(f, &r), 0); });
  }
  // The form of an older joint block: without the thread flags before 32 and
  // the chamfer flag before 30.
  static std::string Old_Text_Of(const SplicePlateRecord& r, int version) {
    // The text carries no labels, so the order here has to be the reader's: the two on flags,
    // outer plate, inner plate, left group, right group, chamfer flag. At version 31, for example,
    // the chamfer flag is written but neither thread flag.
    return nadtest::Written([&](FILE* f) {
      std::fprintf(f, " %d %d\n", r.outer_on, r.inner_on);
      Plate_Write(f, &r.outer_plate);
      Plate_Write(f, &r.inner_plate);
      for (const SpliceBoltGroup* g : {&r.bolts_left, &r.bolts_right}) {
        Fastener_Save(f, &g->fastener);
        std::fprintf(f, " %d %d %lf %lf %lf %lf\n", g->rows, g->bolts_per_row, g->e1, g->p1, g->e2, g->p2);
        // The flag follows its own group directly, so the left group's flag stands before the
        // right group's fastener.
        if (version >= 32) std::fprintf(f, " %d\n", g->thread_in_shear_plane);
      }
      if (version >= 30) std::fprintf(f, " %d\n", r.edges_chamfered);
    });
  }
  // Hands back the reader's result, 0 for success and 1 for an error. The caller must initialise
  // the record first, because the reader leaves the computed fields, and the flags an old version
  // lacks, as they were.
  static int Read(const std::string& text, SplicePlateRecord* r, int version) {
    FILE* f = nadtest::Stream_With(text);
    int result = Splice_Read(f, r, version);
    std::fclose(f);
    return result;
  }
};

TEST_F(Splice, DefaultsOfFlangesAndWeb) {
  SplicePlateRecord top = Defaults(SPLICE_TOP_FLANGE);
  EXPECT_EQ(top.outer_on, 1);
  EXPECT_EQ(top.inner_on, 1);
  EXPECT_EQ(top.outer_plate.thickness, 8.0);
  EXPECT_EQ(top.outer_plate.width, 260.0);
  EXPECT_EQ(top.outer_plate.length, 400.0);
  // This equals twice the groups' e2 of 50, room for the single bolt line of a flange group.
  EXPECT_EQ(top.inner_plate.width, 100.0);
  for (const SpliceBoltGroup* g : {&top.bolts_left, &top.bolts_right}) {
    EXPECT_EQ(g->rows, 3);
    EXPECT_EQ(g->bolts_per_row, 1);
    EXPECT_EQ(g->e1, 30.0);
    EXPECT_EQ(g->p1, 60.0);
    EXPECT_EQ(g->e2, 50.0);
    EXPECT_EQ(g->p2, 0.0);
    EXPECT_EQ(g->fastener.size_index, FASTENER_SIZE_M20);
    EXPECT_EQ(g->fastener.grade_index, FASTENER_GRADE_10_9);
  }
  SplicePlateRecord web = Defaults(SPLICE_WEB);
  EXPECT_EQ(web.outer_plate.width, 190.0);
  EXPECT_EQ(web.inner_plate.width, 100.0);  // set although the web has none
  EXPECT_EQ(web.bolts_left.rows, 3);
  EXPECT_EQ(web.bolts_left.bolts_per_row, 3);
  // With three bolts per row the distances fill the web plate's width: 30 + 2 · 65 + 30 = 190.
  EXPECT_EQ(web.bolts_right.e2, 30.0);
  EXPECT_EQ(web.bolts_right.p2, 65.0);
  EXPECT_EQ(web.edges_chamfered, 0);
  // Any other kind is a flange.
  EXPECT_EQ(Defaults(7).outer_plate.width, 260.0);
}

TEST_F(Splice, InitCopyAndNullRecords) {
  SplicePlateRecord r = Filled(SPLICE_WEB);
  r.row_gap = 12.5;
  r.bolts_left.e1_beam = 44.0;
  SplicePlateRecord c;
  Splice_Copy(&r, &c);
  // Equality ignores row_gap, so this line cannot show that the gap was copied; it needs the check
  // of its own that follows.
  EXPECT_TRUE(Splice_Equal(&r, &c));
  EXPECT_EQ(c.row_gap, 12.5);  // the computed fields travel with the copy
  EXPECT_EQ(c.bolts_left.e1_beam, 44.0);
  Splice_Copy(nullptr, &c);  // a null source leaves an initialised record
  SplicePlateRecord init;
  Splice_Init(&init);
  // Until the null copy, c held the filled web record, so equality here shows that the target is
  // reset and not merely left alone.
  EXPECT_TRUE(Splice_Equal(&c, &init));
  EXPECT_EQ(c.outer_plate.thickness, 0.0);
  // The two calls on null have no result to check; they pass by returning.
  Splice_Init(nullptr);
  Splice_Set_Defaults(nullptr, 0);
  EXPECT_EQ(Splice_Equal(nullptr, &c), 0);
}

// Lengths compare within 0.01 mm; the record's computed doubles are left out,
// the groups' computed distances are not.
TEST_F(Splice, EqualityTolerancesAndComputedFields) {
  struct Case {
    const char* what;
    void (*change)(SplicePlateRecord*);
    int equal;
  };
  // The limit is inclusive. In doubles 30.0 + 0.01 lies about 1.6e-15 further than 0.01 from 30.0,
  // so a bare comparison with <= 0.01 would fail the first case; the tolerance needs a little
  // slack, yet must still refuse 0.011. The p2 case starts from 0.0, so its difference is exactly
  // the double 0.01.
  const Case cases[] = {
      {"e1 + 0.01", [](SplicePlateRecord* r) { r->bolts_left.e1 += 0.01; }, 1},
      {"e1 + 0.011", [](SplicePlateRecord* r) { r->bolts_left.e1 += 0.011; }, 0},
      {"p2 - 0.01", [](SplicePlateRecord* r) { r->bolts_right.p2 -= 0.01; }, 1},
      {"filler_outer", [](SplicePlateRecord* r) { r->filler_outer = 3.0; }, 1},
      {"filler_inner", [](SplicePlateRecord* r) { r->filler_inner = -2.0; }, 1},
      {"row_gap", [](SplicePlateRecord* r) { r->row_gap = 70.0; }, 1},
      {"bolt_line_gap", [](SplicePlateRecord* r) { r->bolt_line_gap = 160.0; }, 1},
      {"e1_beam", [](SplicePlateRecord* r) { r->bolts_left.e1_beam = 5.0; }, 0},
      {"e2_far", [](SplicePlateRecord* r) { r->bolts_right.e2_far = 5.0; }, 0},
      {"rows", [](SplicePlateRecord* r) { r->bolts_right.rows = 4; }, 0},
      {"thread", [](SplicePlateRecord* r) { r->bolts_left.thread_in_shear_plane = 1; }, 0},
      {"bolt size", [](SplicePlateRecord* r) { r->bolts_left.fastener.size_index = 5; }, 0},
      {"plate width", [](SplicePlateRecord* r) { r->outer_plate.width = 261.0; }, 0},
      {"chamfer", [](SplicePlateRecord* r) { r->edges_chamfered = 1; }, 0},
      {"inner_on", [](SplicePlateRecord* r) { r->inner_on = 0; }, 0},
  };
  const SplicePlateRecord base = Defaults(SPLICE_TOP_FLANGE);
  for (const Case& c : cases) {
    // Each case changes a fresh copy, so no change carries over into the next one.
    SplicePlateRecord r = base;
    c.change(&r);
    EXPECT_EQ(Splice_Equal(&base, &r), c.equal) << c.what;
  }
  SpliceBoltGroup a = base.bolts_left, b = base.bolts_left;
  b.e1 = 30.01;
  EXPECT_EQ(Splice_Equal_Bolt_Groups(&a, &b), 1);
  b.e1 = 30.011;
  EXPECT_EQ(Splice_Equal_Bolt_Groups(&a, &b), 0);
  Splice_Copy_Bolt_Group(&a, &b);
  EXPECT_EQ(Splice_Equal_Bolt_Groups(&a, &b), 1);
}

// Three non-default records come back with every saved field; the computed
// fields keep what the caller had.
TEST_F(Splice, TextFormRoundTripAtTheCurrentVersion) {
  for (int kind : {SPLICE_TOP_FLANGE, SPLICE_WEB, SPLICE_BOTTOM_FLANGE}) {
    SplicePlateRecord r = Filled(kind);
    std::string text = Text_Of(r);
    SplicePlateRecord back;
    Splice_Init(&back);
    // Values no default or initialised record has, so a reader that cleared or overwrote the
    // computed fields would be noticed.
    back.row_gap = 99.0;
    back.bolts_right.e1_beam = 12.0;
    // The text was taken before these two lines. The same values go into r because Splice_Equal
    // compares e1_beam: without them the comparison would fail even after a correct read.
    r.row_gap = 99.0;
    r.bolts_right.e1_beam = 12.0;
    ASSERT_EQ(Read(text, &back, 52), 0) << kind;
    EXPECT_TRUE(Splice_Equal(&r, &back)) << kind;
    EXPECT_EQ(back.row_gap, 99.0);
    EXPECT_EQ(back.bolts_right.e1_beam, 12.0);
    // Writing the record again must give the same bytes, which also catches a difference too small
    // for the 0.01 mm comparison but visible in the printed digits.
    EXPECT_EQ(Text_Of(back), text);
  }
  EXPECT_EQ(Splice_Write(nullptr, nullptr), 1);
  EXPECT_EQ(Splice_Read(nullptr, nullptr, 52), 1);
}

TEST_F(Splice, VersionGatesOfTheThreadAndChamferFlags) {
  const SplicePlateRecord r = Filled(SPLICE_WEB);
  struct Gate {
    int version;
    int threads;
    int chamfer;
  };
  // Versions 29 and 30 lie on the two sides of the chamfer gate, 31 and 32 on those of the thread
  // gate. Filled sets all three flags to 1, so a 0 read back means that the flag was not taken
  // from the text.
  for (Gate g : {Gate{29, 0, 0}, Gate{30, 0, 1}, Gate{31, 0, 1}, Gate{32, 1, 1}, Gate{52, 1, 1}}) {
    SplicePlateRecord back;
    Splice_Init(&back);
    // Text and reader must use the same version. A thread flag the reader does not expect would be
    // taken as the start of what follows, and every later value would be out of step.
    ASSERT_EQ(Read(Old_Text_Of(r, g.version), &back, g.version), 0) << g.version;
    EXPECT_EQ(back.bolts_left.thread_in_shear_plane, g.threads) << g.version;
    EXPECT_EQ(back.bolts_right.thread_in_shear_plane, g.threads) << g.version;
    EXPECT_EQ(back.edges_chamfered, g.chamfer) << g.version;
    EXPECT_EQ(back.bolts_left.rows, 4);
    // The right group's e1 comes after the left group's optional flag, so the value 40 shows that
    // the reader kept its place in the text.
    EXPECT_EQ(back.bolts_right.e1, 40.0);
  }
}

// A joint block older than 29 has no splice records: the reader takes nothing
// and the record stays as Splice_Init left it.
TEST_F(Splice, VersionBeforeTheRecordsReadsNothing) {
  // The text is a complete record in the current form, so an unmoved file position means that the
  // reader left it alone, not that there was nothing to read.
  const std::string text = Text_Of(Filled(SPLICE_TOP_FLANGE));
  FILE* f = nadtest::Stream_With(text);
  SplicePlateRecord back, init;
  Splice_Init(&back);
  Splice_Init(&init);
  EXPECT_EQ(Splice_Read(f, &back, 28), 0);
  EXPECT_EQ(std::ftell(f), 0L);
  std::fclose(f);
  EXPECT_TRUE(Splice_Equal(&back, &init));
  EXPECT_EQ(back.outer_plate.thickness, 0.0);
}

TEST_F(Splice, ImpossibleGroupsAndShortRecordsAreReadErrors) {
  SplicePlateRecord r = Defaults(SPLICE_WEB);
  struct Case {
    int rows, per_row, result;
  };
  // The limit is on the product: 500 x 1 and 25 x 20 both give 500 and pass, 501 x 1 does not. A
  // negative count is refused on either side. 100000 x 100000 is 10^10, too large for a 32-bit
  // int, so the check must not rely on an int product.
  for (Case c : {Case{500, 1, 0}, Case{25, 20, 0}, Case{501, 1, 1}, Case{-1, 3, 1}, Case{3, -1, 1},
                 Case{1000000, 1, 1}, Case{100000, 100000, 1}}) {
    r.bolts_left.rows = c.rows;
    r.bolts_left.bolts_per_row = c.per_row;
    SplicePlateRecord back;
    Splice_Init(&back);
    EXPECT_EQ(Read(Text_Of(r), &back, 52), c.result) << c.rows << " x " << c.per_row;
    if (c.result) {
      EXPECT_EQ(back.bolts_left.rows, 0);  // no refused count reaches the record
      EXPECT_EQ(back.bolts_left.bolts_per_row, 0);
    } else {
      EXPECT_EQ(back.bolts_left.rows, c.rows);
    }
  }
  std::string text = Text_Of(Defaults(SPLICE_TOP_FLANGE));
  // The cuts leave nothing, a few characters, half a record, and a record without its end. In the
  // form Old_Text_Of writes, the last line is a blank, one digit and a line feed, so cutting three
  // characters loses just the chamfer flag.
  for (size_t cut : {size_t(0), size_t(4), text.size() / 2, text.size() - 3}) {
    SplicePlateRecord back;
    Splice_Init(&back);
    EXPECT_EQ(Read(text.substr(0, cut), &back, 52), 1) << cut;
  }
}

}  // namespace
