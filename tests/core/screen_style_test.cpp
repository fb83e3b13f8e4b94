// Screen style: every colour from its triple, fonts and values; the field
// activity ring with its wrap and the warning of an outgrown page.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/screen_style.h"
#include "platform/kvrowin.h"

namespace {

struct Triple {
  const char* name;
  const int ScreenStyle::*field;
  int r, g, b;
};

// The start-up table, field by field.
const Triple kColours[] = {
    {"grey_160", &ScreenStyle::grey_160, 160, 160, 160},
    {"unit_text", &ScreenStyle::unit_text, 80, 80, 80},
    {"green_pale", &ScreenStyle::green_pale, 230, 238, 230},
    {"orange_pale", &ScreenStyle::orange_pale, 255, 219, 183},
    {"lilac_grey", &ScreenStyle::lilac_grey, 192, 192, 214},
    {"grey_233", &ScreenStyle::grey_233, 233, 233, 233},
    {"green_light", &ScreenStyle::green_light, 219, 232, 219},
    {"grey_180", &ScreenStyle::grey_180, 180, 180, 180},
    {"khaki_pale", &ScreenStyle::khaki_pale, 228, 228, 196},
    {"grey_224", &ScreenStyle::grey_224, 224, 224, 224},
    {"yellow_pale", &ScreenStyle::yellow_pale, 255, 255, 196},
    {"red_light", &ScreenStyle::red_light, 255, 100, 100},
    {"rose_pale", &ScreenStyle::rose_pale, 255, 231, 231},
    {"rose", &ScreenStyle::rose, 255, 196, 196},
    {"apricot_pale", &ScreenStyle::apricot_pale, 255, 231, 206},
    {"green_grey", &ScreenStyle::green_grey, 125, 172, 125},
    {"green_soft", &ScreenStyle::green_soft, 196, 217, 196},
    {"blue_pale", &ScreenStyle::blue_pale, 213, 213, 255},
    {"blue_soft", &ScreenStyle::blue_soft, 196, 196, 255},
    {"brown_2", &ScreenStyle::brown_2, 128, 64, 0},
    {"orange", &ScreenStyle::orange, 255, 128, 0},
    {"grey_192", &ScreenStyle::grey_192, 192, 192, 192},
    {"red_177", &ScreenStyle::red_177, 177, 0, 0},
    {"red_170", &ScreenStyle::red_170, 170, 0, 0},
    {"green", &ScreenStyle::green, 0, 128, 0},
    {"red", &ScreenStyle::red, 255, 0, 0},
    {"brown", &ScreenStyle::brown, 128, 64, 0},
    {"blue", &ScreenStyle::blue, 4, 2, 252},
    {"grey_130", &ScreenStyle::grey_130, 130, 130, 130},
    {"white", &ScreenStyle::white, 255, 255, 255},
    {"text_colour", &ScreenStyle::text_colour, 0, 0, 0},
};

TEST(ScreenStyle, EveryFieldHoldsThePlatformColourOfItsTripleAndTheFontsAndValues) {
  std::memset(&g_screen_style, 0x5A, sizeof g_screen_style);
  Init_Screen_Style();
  const ScreenStyle& s = g_screen_style;
  for (const Triple& t : kColours) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(s.*t.field, Nearest_RGB_Color(t.r, t.g, t.b));
    int r, g, b;
    ASSERT_TRUE(Platform_Colour_Rgb(s.*t.field, &r, &g, &b));
    EXPECT_EQ(r * 65536 + g * 256 + b, t.r * 65536 + t.g * 256 + t.b);
  }
  EXPECT_EQ(s.system_background, GetQVXColor(-1));
  EXPECT_EQ(s.sketch_fill, GetQVXColor(-21));
  EXPECT_EQ(s.inactive_value, 0);
  EXPECT_EQ(s.active_value, 1);
  EXPECT_EQ(s.font_small, 4098);
  EXPECT_EQ(s.font_normal, 4096);
  EXPECT_EQ(s.font_bold, 0x11000);
  EXPECT_EQ(s.font_bold_large, 0x11001);
  // Thirty triples, two platform colours, two values and four fonts: nothing left unset.
  EXPECT_EQ(sizeof kColours / sizeof kColours[0] + 2 + 2 + 4, sizeof(ScreenStyle) / sizeof(int));
}

TEST(ScreenStyle, ASecondCallGivesTheSameRecordAndTheSketchFillCanBeChanged) {
  Init_Screen_Style();
  ScreenStyle first = g_screen_style;
  EXPECT_EQ(Set_Sketch_Fill_Colour(first.blue), first.blue);
  EXPECT_EQ(g_screen_style.sketch_fill, first.blue);
  Init_Screen_Style();
  EXPECT_EQ(std::memcmp(&first, &g_screen_style, sizeof first), 0);
}

TEST(FieldRing, SlotsRunRoundTheRingAndAResetGreysEveryHandedOutPointer) {
  Sheet_Reset_Field_Flags();
  EXPECT_EQ(g_field_active_ring.index, -1);
  testing::internal::CaptureStderr();
  int* first = Sheet_Take_Field_Flag(1);
  EXPECT_EQ(first, &g_field_active_ring.slots[0]);
  EXPECT_EQ(*first, 1);
  int* last = nullptr;
  for (int i = 1; i < FIELD_RING_SLOTS; ++i) last = Sheet_Take_Field_Flag(i % 2);
  EXPECT_EQ(g_field_active_ring.index, 999);
  EXPECT_EQ(last, &g_field_active_ring.slots[999]);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // The 1001st wraps onto the first field's flag, and says so once per reset.
  testing::internal::CaptureStderr();
  int* wrapped = Sheet_Take_Field_Flag(0);
  EXPECT_EQ(wrapped, first);
  EXPECT_EQ(*first, 0);
  for (int i = 0; i < 1500; ++i) Sheet_Take_Field_Flag(1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Aktivit\xC3\xA4tsring: mehr als 1000 Felder seit dem letzten Seitenaufbau\n");

  EXPECT_EQ(Sheet_Reset_Field_Flags(), 0);
  EXPECT_EQ(g_field_active_ring.index, -1);
  EXPECT_EQ(*first, 0);
  EXPECT_EQ(*last, 0);
  for (int slot : g_field_active_ring.slots) ASSERT_EQ(slot, 0);

  // After the reset a full page of 1000 is quiet again.
  testing::internal::CaptureStderr();
  for (int i = 0; i < FIELD_RING_SLOTS; ++i) Sheet_Take_Field_Flag(1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  Sheet_Reset_Field_Flags();
}

}  // namespace
