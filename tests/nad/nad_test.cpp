#include "nad/nad.h"

#include <gtest/gtest.h>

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

}  // namespace
