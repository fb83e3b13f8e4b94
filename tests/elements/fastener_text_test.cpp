// The fastener's text form: the current layout back to the same record, the
// older layouts with their defaults, and newer or damaged forms refused.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../nad/nad_fixture.h"
#include "elements/fastener.h"
#include "elements/fastener_text.h"

namespace {

class FastenerText : public nadtest::Folders {
 protected:
  static std::string Text_Of(const FastenerRecord& f) {
    return nadtest::Written([&](FILE* s) { EXPECT_EQ(Fastener_Save(s, &f), 0); });
  }
  static int Load(const std::string& text, FastenerRecord* f) {
    FILE* s = nadtest::Stream_With(text);
    int r = Fastener_Load(s, f);
    std::fclose(s);
    return r;
  }
  // The text of a record in the layout of an older version: the version line,
  // the first 28 values, the later ones as the version has them.
  static std::string Old_Text_Of(const FastenerRecord& f, int version) {
    return nadtest::Written([&](FILE* s) {
      std::fprintf(s, " %d\n", version);
      std::fprintf(s, " %d %d %d %d %lf %d %d %d %d %d", f.kind, f.grade_index, f.slip_resistant, f.hole_kind,
                   f.head_countersink, f.hv_set, f.fitted, f.size_index, f.user_strengths, f.user_dimensions);
      const double reals[] = {f.yield_strength,  f.tensile_strength, f.diameter,        f.clearance,
                              f.plate.thickness, f.shank_area,       f.stress_area,     f.across_flats,
                              f.across_corners,  f.washer_thickness, f.washer_diameter, f.head_height,
                              f.nut_height,      f.plate.length,     f.large_clearance, f.plate.width};
      for (double v : reals) std::fprintf(s, " %lf", v);
      std::fprintf(s, " %d %d", f.pin_replaceable, f.material_choice);
      if (version >= 2) std::fprintf(s, " %d %lf %lf", f.countersunk, f.nut_countersink, f.countersunk_head_diameter);
      if (version >= 3) std::fprintf(s, " %lf", f.elongation);
      if (version >= 4) std::fprintf(s, " %lf", f.preload_force);
      if (version >= 5) std::fprintf(s, " %d", f.washers);
      if (version >= 6) std::fprintf(s, " %d %lf", f.tapped_hole, f.thread_engagement);
      if (version >= 7) std::fprintf(s, " %d", f.clearance_2mm);
      std::fprintf(s, "\n");
      Material_Write(s, &f.plate.material);
      if (version >= 8) std::fprintf(s, " %d %lf %lf", f.anchorage_kind, f.anchor_plate_diameter, f.anchor_plate_thickness);
      if (version >= 9) std::fprintf(s, " %d", f.suitability_tests);
      std::fprintf(s, "\n");
    });
  }
};

TEST_F(FastenerText, CurrentLayoutRoundTrip) {
  FastenerRecord f;
  Fastener_Defaults(&f);
  f.slip_resistant = 1;
  f.preload_force = 171500.0;
  f.hole_kind = HOLE_OVERSIZED;
  f.large_clearance = 4.0;
  f.anchorage_kind = ANCHORAGE_PLATE;
  f.suitability_tests = 1;
  f.clearance_2mm = 1;
  std::string text = Text_Of(f);
  EXPECT_EQ(text.rfind(" 9\n", 0), 0u);
  FastenerRecord back;
  Fastener_Init(&back);
  ASSERT_EQ(Load(text, &back), 0);
  EXPECT_TRUE(Fastener_Equal(&f, &back));
  EXPECT_EQ(back.preload_force, 171500.0);
  EXPECT_EQ(back.suitability_tests, 1);
  EXPECT_EQ(back.anchorage_kind, ANCHORAGE_PLATE);
  EXPECT_EQ(Text_Of(back), text);
  EXPECT_EQ(Fastener_Save(nullptr, &f), 1);
  EXPECT_EQ(Fastener_Load(nullptr, &back), 1);
}

TEST_F(FastenerText, OlderLayouts) {
  FastenerRecord f;
  Fastener_Defaults(&f);
  f.washers = 1;
  // Version 0 counted the sizes from M12: its index 2 is M20.
  FastenerRecord v0 = f;
  v0.size_index = 2;
  FastenerRecord back;
  Fastener_Init(&back);
  ASSERT_EQ(Load(Old_Text_Of(v0, 0), &back), 0);
  EXPECT_EQ(back.size_index, FASTENER_SIZE_M20);
  // Version 7: anchorage defaults; values a version lacks keep the record's.
  Fastener_Init(&back);
  back.washers = 2;
  back.suitability_tests = 1;
  ASSERT_EQ(Load(Old_Text_Of(f, 4), &back), 0);
  EXPECT_EQ(back.washers, 2);
  ASSERT_EQ(Load(Old_Text_Of(f, 7), &back), 0);
  EXPECT_EQ(back.washers, 1);
  EXPECT_EQ(back.anchorage_kind, ANCHORAGE_ROD);
  EXPECT_EQ(back.anchor_plate_diameter, 100.0);
  EXPECT_EQ(back.anchor_plate_thickness, 20.0);
  EXPECT_EQ(back.suitability_tests, 0);
}

TEST_F(FastenerText, NewerAndDamagedFormsAreRefused) {
  FastenerRecord f;
  Fastener_Defaults(&f);
  std::string text = Text_Of(f);
  FastenerRecord back;
  Fastener_Init(&back);
  EXPECT_EQ(Load(" 10" + text.substr(2), &back), 1);
  EXPECT_EQ(Log_Lines_With("aktueller als die Programmversion"), 1);
  EXPECT_EQ(Load(" 9999" + text.substr(2), &back), 1);
  EXPECT_EQ(Log_Lines_With("aktueller als die Programmversion"), 2);
  EXPECT_EQ(Load(text.substr(0, text.size() / 2), &back), 1);
  std::string inf = text;
  inf.replace(inf.find("1000.000000"), 11, "inf");  // f_ub
  EXPECT_EQ(Load(inf, &back), 1);
}

}  // namespace
