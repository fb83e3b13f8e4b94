#include "core/utilisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The limit is the same double as the literal the checks always compared with,
// and 1000.5/1000 lies below it while 500.5/500 reaches it.
static_assert(UTILISATION_LIMIT == 1.001);
static_assert(Utilisation_Ok(1000.5 / 1000.0) && !Utilisation_Ok(500.5 / 500.0));

struct UCase {
  double u;
  double rounded;
  bool ok;
  bool over;
};

TEST(Utilisation, RoundOkAndOverAgreeOnEveryBand) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const UCase cases[] = {
      {-1.0, -1.0, true, false},          // no resistance marker: the callers judge it
      {0.0, 0.0, true, false},            //
      {0.999, 0.999, true, false},        //
      {1.0, 1.0, true, false},            //
      {1.0005, 1.0, true, false},         // rounding noise: counts as 1
      {std::nextafter(UTILISATION_LIMIT, 0.0), 1.0, true, false},  // just below the limit: still 1
      {UTILISATION_LIMIT, UTILISATION_LIMIT, false, true},  // a printed 1.001 is never a pass
      {1.002, 1.002, false, true},        //
      {1000.0, 1000.0, false, true},      // resistance gone
  };
  for (const UCase& c : cases) {
    SCOPED_TRACE(c.u);
    EXPECT_EQ(Utilisation_Round(c.u), c.rounded);
    EXPECT_EQ(Utilisation_Ok(c.u), c.ok);
    EXPECT_EQ(Utilisation_Over(c.u), c.over);
    // ok and over are one rule seen from two sides
    EXPECT_NE(Utilisation_Ok(c.u), Utilisation_Over(c.u));
  }
  EXPECT_TRUE(std::isnan(Utilisation_Round(nan)));
  EXPECT_FALSE(Utilisation_Ok(nan));
  EXPECT_FALSE(Utilisation_Over(nan));
}

}  // namespace
