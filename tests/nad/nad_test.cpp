/*
 * Checks that the edition and context setters return and store the value they are given, and that
 * Set_Ec3_Edition passes its edition on to the national annex but stores 0 in both places while
 * g_viewer_program is set.
 */
#include "nad/nad.h"

#include <gtest/gtest.h>

#include "core/runmode.h"
#include "core/textutil.h"

namespace {

TEST(NadSettings, EditionAndContextAreStoredAndReadBack) {
  EXPECT_EQ(Nad_Set_Ec3_Edition(1), 1);
  EXPECT_EQ(Nad_Ec3_Edition(), 1);
  EXPECT_EQ(Nad_Set_Ec3_Edition(0), 0);
  EXPECT_EQ(Nad_Ec3_Edition(), 0);
  EXPECT_EQ(Nad_Set_Standard_Context(0), 0);
  EXPECT_EQ(Nad_Standard_Context(), 0);
  EXPECT_EQ(Nad_Set_Standard_Context(1), 1);
}

TEST(Ec3Edition, IsStoredAndHandedToTheNationalAnnexButFixedInTheViewer) {
  Set_Ec3_Edition(1);
  EXPECT_EQ(g_ec3_edition, 1);
  EXPECT_EQ(Nad_Ec3_Edition(), 1);
  g_viewer_program = 1;
  Set_Ec3_Edition(1);
  // The flag is a global, so it is cleared before the checks and does not reach a later test.
  g_viewer_program = 0;
  EXPECT_EQ(g_ec3_edition, 0);
  EXPECT_EQ(Nad_Ec3_Edition(), 0);
}

}  // namespace
