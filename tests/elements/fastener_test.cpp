// Fastener record: the default bolt, init, copy and comparison, the names and
// table look-ups and the distances from a record. Table values against
// EN 1993-1-8 Table 3.1, ISO 898-1 (stress areas) and ISO 4014/4032.

#include "elements/fastener.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "fastener_fixture.h"

namespace {

using Record = FastenerTest;

TEST_F(Record, DefaultsAreTheValidatedM20HvBolt) {
  FastenerRecord f;
  // The garbage fill makes a field that Fastener_Defaults does not write show up as a wrong value
  // instead of a lucky zero.
  std::memset(&f, 0x5A, sizeof f);
  EXPECT_EQ(Fastener_Defaults(&f), 0);
  EXPECT_EQ(f.kind, FASTENER_BOLT);
  EXPECT_EQ(f.size_index, FASTENER_SIZE_M20);
  EXPECT_STREQ(Fastener_Size_Name(static_cast<unsigned>(f.size_index)), "M20");
  EXPECT_EQ(f.grade_index, FASTENER_GRADE_10_9);
  EXPECT_STREQ(Fastener_Grade_Name(f.grade_index), "10.9");
  EXPECT_EQ(f.hv_set, 1);
  EXPECT_EQ(f.hole_kind, HOLE_NORMAL);
  EXPECT_DOUBLE_EQ(f.diameter, 20.0);
  EXPECT_DOUBLE_EQ(f.clearance, 2.0);
  // The hole diameter is computed from the record, diameter plus normal clearance: 20 + 2 = 22.
  EXPECT_DOUBLE_EQ(Fastener_Hole_Diameter(&f), 22.0);
  EXPECT_NEAR(f.shank_area, 314.16, 0.005);  // π·20²/4
  EXPECT_NEAR(f.stress_area, 244.8, 1e-9);   // ISO 898-1: 245 mm², table 2.448 cm²
  EXPECT_DOUBLE_EQ(f.across_flats, 32.0);    // HV set (EN 14399-4)
  EXPECT_DOUBLE_EQ(f.across_corners, 35.03);
  EXPECT_DOUBLE_EQ(f.washer_thickness, 4.0);
  EXPECT_DOUBLE_EQ(f.washer_diameter, 37.0);
  EXPECT_DOUBLE_EQ(f.head_height, 12.5);
  EXPECT_DOUBLE_EQ(f.nut_height, 18.0);
  EXPECT_DOUBLE_EQ(f.yield_strength, 900.0);  // Table 3.1
  EXPECT_DOUBLE_EQ(f.tensile_strength, 1000.0);
  EXPECT_DOUBLE_EQ(f.elongation, 9.0);
  EXPECT_EQ(f.washers, 2);
  EXPECT_EQ(f.preloaded, 1);
  EXPECT_EQ(f.slip_resistant, 0);
  EXPECT_EQ(f.user_strengths, 0);
  EXPECT_EQ(f.user_dimensions, 0);
  // The embedded plate doubles as storage for other values: length holds the resin strength,
  // thickness the hole diameter of a rivet or pin, and width the pin diameter. Clearing or reusing
  // the plate therefore changes those fasteners.
  EXPECT_DOUBLE_EQ(f.plate.length, 150.0);  // f_b,resin
  EXPECT_EQ(f.anchorage_kind, ANCHORAGE_ROD);
  EXPECT_DOUBLE_EQ(f.anchor_plate_diameter, 100.0);
  EXPECT_DOUBLE_EQ(f.anchor_plate_thickness, 20.0);
  // The two used indices are derived from the choice above, and Fastener_Equal ignores them.
  EXPECT_EQ(f.grade_used, FASTENER_GRADE_10_9);
  EXPECT_EQ(f.size_used, FASTENER_SIZE_M20);
}

TEST_F(Record, InitClearsEverythingAndNullRecordsAreHarmless) {
  FastenerRecord f;
  std::memset(&f, 0x5A, sizeof f);
  EXPECT_EQ(Fastener_Init(&f), 0);
  EXPECT_EQ(f.kind, 0);
  EXPECT_EQ(f.washers, 0);
  EXPECT_EQ(f.preloaded, 0);
  EXPECT_EQ(f.diameter, 0.0);
  EXPECT_EQ(f.anchor_plate_diameter, 0.0);
  EXPECT_EQ(f.plate.thickness, 0.0);
  EXPECT_EQ(f.plate.width, 0.0);
  EXPECT_EQ(f.plate.length, 0.0);
  MaterialRecord fresh;
  Material_Init(&fresh);
  // The comparison is bytewise, so the material must end up exactly as Material_Init leaves it,
  // padding included; equal field values alone would not pass.
  EXPECT_EQ(std::memcmp(&f.plate.material, &fresh, sizeof fresh), 0);

  // A null record returns 0, the same as success, so a caller cannot detect a null pointer from
  // the return code.
  EXPECT_EQ(Fastener_Init(nullptr), 0);
  EXPECT_EQ(Fastener_Defaults(nullptr), 0);
  EXPECT_EQ(Fastener_Equal(&f, nullptr), 0);
  EXPECT_EQ(Fastener_Equal(nullptr, &f), 0);
  // The source comes first and the destination second. With either one null the call does nothing,
  // so f keeps the cleared kind checked below.
  Fastener_Copy(nullptr, &f);
  Fastener_Copy(&f, nullptr);
  EXPECT_EQ(f.kind, 0);
  EXPECT_EQ(Fastener_Hole_Diameter(nullptr), 0.0);
  EXPECT_EQ(Fastener_Default_End_Distance(nullptr), 0.0);
}

TEST_F(Record, CopyAndEqual) {
  FastenerRecord a;
  Fastener_Defaults(&a);
  std::strcpy(a.plate.material.name, "Ankerstahl");
  a.washers = 2;
  FastenerRecord b;
  // A pattern unlike anything in a makes the memcmp below prove that the whole record was copied,
  // the material name and padding included.
  std::memset(&b, 0x33, sizeof b);
  Fastener_Copy(&a, &b);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_EQ(Fastener_Equal(&a, &b), 1);

  // Doubles within 0.01 are equal; washers and the derived fields are not compared.
  b.across_corners += 0.005;
  // Each double is compared on its own against the tolerance, so two drifts of 0.005 do not add up
  // to a difference.
  b.plate.width += 0.005;
  b.washers = 1;
  b.size_used = 3;
  b.grade_used = 0;
  b.preloaded = 0;
  // This flag is stored in the text form but not compared, so Fastener_Equal alone cannot tell
  // whether a record needs saving again.
  b.suitability_tests = 1;
  EXPECT_EQ(Fastener_Equal(&a, &b), 1);

  struct Change {
    const char* name;
    void (*edit)(FastenerRecord*);
  };
  // Each entry edits one field, so a failure points to a single missing comparison. The nut height
  // moves by 0.02, twice the tolerance, while flags and indices must match exactly.
  const Change changes[] = {
      {"a double beyond 0.01", [](FastenerRecord* f) { f->nut_height += 0.02; }},
      {"the resin strength", [](FastenerRecord* f) { f->plate.length += 1.0; }},
      {"the hole kind", [](FastenerRecord* f) { f->hole_kind = HOLE_OVERSIZED; }},
      {"the 2 mm clearance", [](FastenerRecord* f) { f->clearance_2mm = 1; }},
      {"pin replaceable", [](FastenerRecord* f) { f->pin_replaceable = 1; }},
      {"the material", [](FastenerRecord* f) { f->plate.material.grade = 2; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    FastenerRecord d;
    // A fresh copy for each case keeps an earlier edit from hiding a field that is no longer
    // compared.
    Fastener_Copy(&a, &d);
    c.edit(&d);
    EXPECT_EQ(Fastener_Equal(&a, &d), 0);
  }
}

TEST_F(Record, Names) {
  // The position in this list is the grade index, which is also what the text form stores.
  // Reordering the grades would change the meaning of saved records, and a new grade needs its
  // entry here because the loop runs to the count.
  const char* grades[] = {"4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "10.9", "50", "70", "80"};
  for (int i = 0; i < FASTENER_GRADE_COUNT; ++i) EXPECT_STREQ(Fastener_Grade_Name(i), grades[i]);
  // M14 and M18 stand after M36, at 12 and 13, so a larger index does not mean a larger bolt. Code
  // must not compare indices to compare diameters.
  const char* sizes[] = {"M5", "M6", "M8", "M10", "M12", "M16", "M20", "M22", "M24", "M27", "M30", "M36", "M14", "M18"};
  for (unsigned i = 0; i < FASTENER_SIZE_COUNT; ++i) EXPECT_STREQ(Fastener_Size_Name(i), sizes[i]);
  // Outside the tables: the empty text.
  for (int g : {-1, 10, 42, INT_MIN}) EXPECT_STREQ(Fastener_Grade_Name(g), "") << g;
  // The size index is unsigned, so -3 arrives as a huge number and is caught by the upper bound;
  // 14 is the first index past the last row.
  for (unsigned s : {14u, 99u, static_cast<unsigned>(-3)}) EXPECT_STREQ(Fastener_Size_Name(s), "") << s;

  EXPECT_STREQ(Fastener_Rivet_Steel_Name(0), "USt 36");
  EXPECT_STREQ(Fastener_Rivet_Steel_Name(1), "RSt 38");
  EXPECT_STREQ(Fastener_Pin_Steel_Name(0), "Festigkeitsklasse 4.8");
  EXPECT_STREQ(Fastener_Pin_Steel_Name(1), "S235J2 + C450        ");  // printed with its blanks
  EXPECT_STREQ(Fastener_Anchor_Steel_Name(0), "B500A");
  EXPECT_STREQ(Fastener_Anchor_Steel_Name(1), "B500B");
  EXPECT_STREQ(Fastener_Rivet_Steel_Name(2), "");
  EXPECT_STREQ(Fastener_Pin_Steel_Name(static_cast<unsigned>(-1)), "");
  EXPECT_STREQ(Fastener_Anchor_Steel_Name(7), "");

  // Each function keeps its own buffer: a grade name survives a size name.
  const char* grade = Fastener_Grade_Name(FASTENER_GRADE_8_8);
  Fastener_Size_Name(FASTENER_SIZE_M20);
  EXPECT_STREQ(grade, "8.8");
}

TEST_F(Record, GradeLookUps) {
  // EN 1993-1-8 Table 3.1.
  EXPECT_DOUBLE_EQ(Fastener_Grade_Fyb(FASTENER_GRADE_4_6, -1), 240.0);
  EXPECT_DOUBLE_EQ(Fastener_Grade_Fub(FASTENER_GRADE_4_6, -1), 400.0);
  // The class name gives both values: 8·100 = 800 for the tensile strength and 0.8·800 = 640 for
  // the yield strength.
  EXPECT_DOUBLE_EQ(Fastener_Grade_Fyb(FASTENER_GRADE_8_8, -1), 640.0);
  EXPECT_DOUBLE_EQ(Fastener_Grade_Fub(FASTENER_GRADE_8_8, -1), 800.0);
  // A stainless class names only a tenth of the tensile strength, so 450 cannot be worked out from
  // the 70 and has to come from the table.
  EXPECT_DOUBLE_EQ(Fastener_Grade_Fyb(FASTENER_GRADE_A70, -1), 450.0);
  EXPECT_DOUBLE_EQ(Fastener_Grade_Fub(FASTENER_GRADE_A70, -1), 700.0);
  // The second argument is the user value, returned unchanged for an index outside the table.
  // Different numbers for the two functions would expose a mix-up.
  for (int g : {-1, 10, 42}) {
    EXPECT_DOUBLE_EQ(Fastener_Grade_Fyb(g, 333.0), 333.0) << g;
    EXPECT_DOUBLE_EQ(Fastener_Grade_Fub(g, 444.0), 444.0) << g;
  }
  // Stainless class 70: 0.4·d/L·100 = 0.4·20/100·100 = 8 %.
  EXPECT_DOUBLE_EQ(Fastener_Grade_Elongation(FASTENER_GRADE_A70, 20, 100, 55), 8.0);
  // With no length the formula would divide by zero, so the user value is returned instead.
  EXPECT_DOUBLE_EQ(Fastener_Grade_Elongation(FASTENER_GRADE_A70, 20, 0, 55), 55.0);
  EXPECT_DOUBLE_EQ(Fastener_Grade_Elongation(FASTENER_GRADE_A50, 20, 60, 55), 20.0);  // 0.6·20/60·100
  // Grades that are not stainless take a fixed elongation from the table, so a length of 0 does
  // not matter here.
  EXPECT_DOUBLE_EQ(Fastener_Grade_Elongation(FASTENER_GRADE_4_6, 20, 0, 55), 25.0);
  EXPECT_DOUBLE_EQ(Fastener_Grade_Elongation(FASTENER_GRADE_10_9, 20, 100, 55), 9.0);
  EXPECT_DOUBLE_EQ(Fastener_Grade_Elongation(-2, 20, 100, 55), 55.0);
  EXPECT_DOUBLE_EQ(Fastener_Grade_Elongation(10, 20, 100, 55), 55.0);
}

TEST_F(Record, HoleClearance) {
  struct Case {
    int size, fitted, two_mm, oversized;
    double expected;
  };
  // The cases fix the order of the decisions: table range first, then fitted, oversized, the 2 mm
  // flag and last the normal clearance. M12 with both flags set gives 3.0, and 2.0 once oversized
  // is dropped.
  const Case cases[] = {
      {FASTENER_SIZE_M20, 0, 0, 0, 2.0},  // normal
      {FASTENER_SIZE_M20, 1, 0, 1, 0.0},  // fitted wins over oversized
      {FASTENER_SIZE_M12, 0, 1, 1, 3.0},  // oversized wins over the 2 mm flag
      {FASTENER_SIZE_M12, 0, 1, 0, 2.0},
      {FASTENER_SIZE_M14, 0, 0, 0, 1.0},
      {8, 0, 0, 1, 6.0},  // M24
      {-1, 1, 0, 0, 7.5},  // outside the table: the user value, fitted or not
      {14, 0, 0, 1, 7.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Fastener_Hole_Clearance(c.size, 7.5, c.fitted, c.two_mm, c.oversized), c.expected)
        << c.size << " " << c.fitted << c.two_mm << c.oversized;
}

TEST_F(Record, SizeLookUps) {
  EXPECT_DOUBLE_EQ(Fastener_Diameter(FASTENER_SIZE_M20, 0, 0), 20.0);
  EXPECT_DOUBLE_EQ(Fastener_Diameter(FASTENER_SIZE_M20, 0, 1), 21.0);  // fitted: d + 1 mm
  // The shank area follows the fitted diameter, π·21²/4 = 346.36 instead of 314.16. The stress
  // area takes no fitted flag, as the thread stays the same.
  EXPECT_NEAR(Fastener_Shank_Area(FASTENER_SIZE_M20, 0, 1), std::numbers::pi * 21 * 21 / 4, 1e-9);
  EXPECT_NEAR(Fastener_Stress_Area(5, 0), 156.7, 1e-9);  // M16, ISO 898-1: 157 mm²
  EXPECT_NEAR(Fastener_Stress_Area(12, 0), 115.4, 1e-9);  // M14
  EXPECT_NEAR(Fastener_Stress_Area(13, 0), 192.5, 1e-9);  // M18

  // M5 to M10 have no HV set: the normal widths stay.
  for (int size = 0; size <= FASTENER_SIZE_M10; ++size) {
    // The HV flag is set on purpose, yet the normal columns are expected; the user value -1 would
    // show if a look-up fell through to it.
    const FastenerSizeRow& row = g_fastener_size_tables[size];
    EXPECT_DOUBLE_EQ(Fastener_Across_Flats(size, -1, 1), row.s) << size;
    EXPECT_DOUBLE_EQ(Fastener_Across_Corners(size, -1, 1), row.e) << size;
    EXPECT_DOUBLE_EQ(Fastener_Washer_Thickness(size, -1, 1), row.t_p) << size;
    EXPECT_DOUBLE_EQ(Fastener_Washer_Diameter(size, -1, 1), row.d_p) << size;
    EXPECT_DOUBLE_EQ(Fastener_Head_Height(size, -1, 1), row.t_k) << size;
    EXPECT_DOUBLE_EQ(Fastener_Nut_Height(size, -1, 1), row.t_m) << size;
  }
  EXPECT_DOUBLE_EQ(Fastener_Across_Flats(FASTENER_SIZE_M12, -1, 1), 22.0);
  EXPECT_DOUBLE_EQ(Fastener_Across_Flats(FASTENER_SIZE_M12, -1, 0), 18.0);
  // The HV nut is lower than the normal one here, 18 against 19, so the flag must select the
  // column; taking the larger value would be wrong.
  EXPECT_DOUBLE_EQ(Fastener_Nut_Height(FASTENER_SIZE_M20, -1, 1), 18.0);
  EXPECT_DOUBLE_EQ(Fastener_Nut_Height(FASTENER_SIZE_M20, -1, 0), 19.0);

  // Outside the table, negative or beyond the last row: the user value.
  for (int size : {-3, -1, 14, 99}) {
    // The fitted flag adds no millimetre to a user diameter: 19 stays 19.
    EXPECT_DOUBLE_EQ(Fastener_Diameter(size, 19.0, 1), 19.0) << size;
    EXPECT_DOUBLE_EQ(Fastener_Shank_Area(size, 283.0, 0), 283.0) << size;
    EXPECT_DOUBLE_EQ(Fastener_Stress_Area(size, 200.0), 200.0) << size;
    EXPECT_DOUBLE_EQ(Fastener_Across_Flats(size, 29.0, 1), 29.0) << size;
    EXPECT_DOUBLE_EQ(Fastener_Across_Corners(size, 31.0, 0), 31.0) << size;
    EXPECT_DOUBLE_EQ(Fastener_Washer_Thickness(size, 6.0, 1), 6.0) << size;
    EXPECT_DOUBLE_EQ(Fastener_Washer_Diameter(size, 36.0, 0), 36.0) << size;
    EXPECT_DOUBLE_EQ(Fastener_Head_Height(size, 12.0, 1), 12.0) << size;
    EXPECT_DOUBLE_EQ(Fastener_Nut_Height(size, 16.0, 0), 16.0) << size;
  }
}

// A hexagon of width s across flats is 2s/√3 wide across its corners at the
// most. M10 (s 16) and M12 (s 18) carry the ISO 4014 product grade B minima.
TEST_F(Record, WidthsAcrossCornersFitTheirHexagons) {
  // The limits are 2·16/√3 = 18.48 for M10 and 2·18/√3 = 20.78 for M12, so both widths lie below
  // them.
  EXPECT_DOUBLE_EQ(g_fastener_size_tables[FASTENER_SIZE_M10].e, 17.59);
  EXPECT_DOUBLE_EQ(g_fastener_size_tables[FASTENER_SIZE_M12].e, 19.85);
  for (int i = 0; i < FASTENER_SIZE_COUNT; ++i) {
    const FastenerSizeRow& row = g_fastener_size_tables[i];
    SCOPED_TRACE(Fastener_Size_Name(static_cast<unsigned>(i)));
    EXPECT_LT(row.e, 2 * row.s / std::sqrt(3.0));
    EXPECT_GT(row.e, row.s);
    if (i >= FASTENER_SIZE_FIRST_HV) {
      EXPECT_LT(row.hv_e, 2 * row.hv_s / std::sqrt(3.0));
      EXPECT_GT(row.hv_e, row.hv_s);
    }
  }
}

// EN 1993-1-8 Table 3.3: e ≥ 1.2 d0, p1 ≥ 2.2 d0, p2 ≥ 2.4 d0; the default
// distance of a slotted hole 1.5 d0.
TEST_F(Record, DistancesFromTheHole) {
  FastenerRecord f = Bolt(FASTENER_SIZE_M20, FASTENER_GRADE_8_8);  // d0 = 22
  EXPECT_NEAR(Fastener_Default_End_Distance(&f), 26.4, 1e-9);
  EXPECT_NEAR(Fastener_Default_Edge_Distance(&f), 26.4, 1e-9);
  EXPECT_NEAR(Fastener_Min_End_Distance(&f), 26.4, 1e-9);
  // With d0 = 22 the pitches are 2.2·22 = 48.4 and 2.4·22 = 52.8.
  EXPECT_NEAR(Fastener_Min_Pitch_P1(&f), 48.4, 1e-9);
  EXPECT_NEAR(Fastener_Min_Pitch_P2(&f), 52.8, 1e-9);

  // Oversized: d0 = d + Δd_groß = 20 + 4.
  f.hole_kind = HOLE_OVERSIZED;
  // The large clearance replaces the normal 2 mm and is not added to it: the hole is 24, not 26,
  // and the end distance 1.2·24 = 28.8.
  f.large_clearance = 4.0;
  EXPECT_NEAR(Fastener_Hole_Diameter(&f), 24.0, 1e-9);
  EXPECT_NEAR(Fastener_Default_End_Distance(&f), 28.8, 1e-9);
  // Slotted: 1.5·(d + Δd) by default, 1.2 d0 the minimum.
  f.hole_kind = HOLE_SHORT_SLOT_ALONG;
  // For a slot the large clearance stays out of both distances: 1.5·(20 + 2) = 33 and 1.2·22 =
  // 26.4. Counting the 6 mm would give 39 for the default.
  f.large_clearance = 6.0;
  EXPECT_NEAR(Fastener_Default_End_Distance(&f), 33.0, 1e-9);
  EXPECT_NEAR(Fastener_Min_End_Distance(&f), 26.4, 1e-9);

  // Rivets: the rivet hole.
  FastenerRecord r;
  Fastener_Init(&r);
  r.kind = FASTENER_RIVET;
  r.plate.thickness = 17.0;
  // A decoy: the pitch must come from the hole, 2.2·17 = 37.4, and using this diameter would give
  // 217.8.
  r.diameter = 99.0;
  EXPECT_NEAR(Fastener_Min_Pitch_P1(&r), 37.4, 1e-9);
}

}  // namespace
