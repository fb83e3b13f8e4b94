// The exchange block of the thin-walled calculator and its two run-wide switches.

#include "sections/dwqb.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "material/profcat.h"

namespace {

TEST(DwqbSectionBlock, StartsAsAResetLeavesIt) {
  EXPECT_STREQ(g_dwqb_section.name, " ");
  EXPECT_EQ(g_dwqb_section.section_type, -1);
  EXPECT_EQ(g_dwqb_section.type_word_a, -1);
  EXPECT_EQ(g_dwqb_section.type_word_b, -1);
  EXPECT_EQ(g_dwqb_section.options, 0);
  EXPECT_EQ(g_dwqb_section.error, 0);
  for (double v : g_dwqb_section.g_dwqb_values) EXPECT_EQ(v, 0.0);
  // The switches follow the values, in the order of the block.
  EXPECT_LT(offsetof(DwqbSectionBlock, g_dwqb_values), offsetof(DwqbSectionBlock, g_dwqb_plastic_enabled));
  EXPECT_LT(offsetof(DwqbSectionBlock, g_dwqb_plastic_enabled), offsetof(DwqbSectionBlock, g_dwqb_thick_moments));
  EXPECT_LT(offsetof(DwqbSectionBlock, g_dwqb_thick_moments), offsetof(DwqbSectionBlock, error));
}

TEST(DwqbSectionBlock, SwitchNamesAreTheBlockFields) {
  g_dwqb_plastic_enabled = 0;
  g_dwqb_thick_moments = 1;
  EXPECT_EQ(g_dwqb_section.g_dwqb_plastic_enabled, 0);
  EXPECT_EQ(g_dwqb_section.g_dwqb_thick_moments, 1);
  g_dwqb_section.g_dwqb_thick_moments = 0;
  EXPECT_EQ(g_dwqb_thick_moments, 0);
  // Switching the profile catalogue on also switches the outline model on.
  Profile_Catalogue_Enable();
  EXPECT_EQ(g_dwqb_plastic_enabled, 1);
}

}  // namespace
