// The layers of the tables of row groups as the component rows name them.

#include "anschluss/jointgroups.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "anschluss/gktable.h"
#include "probe_component.h"

namespace {

// Column web in tension, column flange and end plate in bending, beam web
// in tension: the components that compute the groups of rows that
// EN 1993-1-8 6.2.7.2(8) limits, each with a layer of its own, and the only
// ones whose groups the M-N-V programme reads (GkNmvFacts::groups).
TEST(RowGroupLayers, EachGroupComponentHasALayerOfItsOwn) {
  struct Case {
    int n;
    int layer;
  };
  const Case kLayers[] = {{3, 0}, {4, 1}, {5, 2}, {8, 3}};
  int rows_with_layer = 0;
  size_t count = 0;
  const GkComponent* table = Gk_Components(&count);
  for (size_t i = 0; i < count; ++i) {
    const GkComponent& row = table[i];
    SCOPED_TRACE(row.n);
    int expected = -1;
    for (const Case& c : kLayers)
      if (c.n == row.n) expected = c.layer;
    EXPECT_EQ(Row_Group_Layer(row.n), expected);
    EXPECT_EQ(expected >= 0, row.nmv && row.nmv->groups != 0u);
    if (expected >= 0) ++rows_with_layer;
  }
  EXPECT_EQ(rows_with_layer, ROW_GROUP_LAYERS);
  for (int n : {0, 13, 14, 16, 21, 40}) EXPECT_EQ(Row_Group_Layer(n), -1) << n;
}

// A row registered without a layer writes no groups, whatever its number.
TEST(RowGroupLayers, ARegisteredRowHasNoneUnlessItNamesOne) {
  GkComponent row = probe::Row();
  EXPECT_EQ(row.row_group_layer, -1);
  probe::Registered registered;
  ASSERT_EQ(registered.ok, 1);
  EXPECT_EQ(Row_Group_Layer(probe::kNumber), -1);
}

}  // namespace
