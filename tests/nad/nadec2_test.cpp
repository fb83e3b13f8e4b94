// EN 1992 block: its value sets, the reader's failures and range count, the
// comparison, the copy and the block of the shipped set "Deutschland".

#include "nad/nadec2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "nad/nad.h"
#include "nad_fixture.h"

namespace {

using nadtest::Stream_With;
using nadtest::Written;

TEST(Ec2Values, RecommendedShearMinimaOfEn1992_1_1) {
  NadEc2Block b;
  Nad_Ec2_Init(&b);
  // EN 1992-1-1 6.2.2(1), Eq. (6.3N): v_min = 0.035 k^3/2 f_ck^1/2; the block
  // keeps it for the function x / gamma_c k^3/2 f_ck^1/2, so x = 0.035 · 1.5 =
  // 0.0525 (for k = 2, f_ck = 25 MPa: 0.0525 / 1.5 · 2.828 · 5 = 0.495 MPa).
  EXPECT_EQ(b.v_min_mode, 2);
  EXPECT_DOUBLE_EQ(b.v_min, 0.0525);
  // EN 1992-1-1 11.6.1(1), Eq. (11.6.2): v_l,min = 0.028 k^3/2 f_lck^1/2,
  // a function without gamma_c: the block keeps 0.028 itself (not 0.042).
  EXPECT_DOUBLE_EQ(b.v_l_min, 0.028);
  EXPECT_EQ(b.v_l_min_mode, 2);
  // The same for the standard numbers of EN 1992-1-1 and EN 1992-2.
  for (int standard : {NAD_EC2_STANDARD_EN1992_1_1, NAD_EC2_STANDARD_EN1992_2}) {
    NadEc2Block d = {};
    Nad_Ec2_Defaults(standard, &d);
    EXPECT_EQ(Nad_Ec2_Compare(&d, &b), 0) << standard;
    EXPECT_DOUBLE_EQ(d.v_l_min, 0.028) << standard;
  }
  // EN 1992-1-1 2.4.2.4(1) Table 2.1N and 3.1.6: the recommended values.
  EXPECT_DOUBLE_EQ(b.gamma_c[0], 1.5);
  EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.2);
  EXPECT_DOUBLE_EQ(b.gamma_s[0], 1.15);
  EXPECT_DOUBLE_EQ(b.alpha_cc, 1.0);
  EXPECT_DOUBLE_EQ(b.c_rd_c, 0.18);
  EXPECT_STREQ(b.situation_names[3], "außergewöhnlich");
  EXPECT_STREQ(b.exposure_class_names[1], "X0 ");
  for (double nu : b.interface_nu) EXPECT_DOUBLE_EQ(nu, b.nu_shear);
  EXPECT_EQ(b.version, 20);
}

TEST(Ec2Values, TheDinSetFollowsTheEditionOfTheStandard) {
  struct Case {
    int context;
    double c[4], mu[4], nu[4];
  } cases[] = {{1, {2.4, 2.0, 1.4, 0}, {1.0, 0.7, 0.6, 0.5}, {0.75, 0.75, 0.75, 0.75}},
               {0, {0.5, 0.4, 0.2, 0}, {0.9, 0.7, 0.6, 0.5}, {0.7, 0.5, 0.2, 0}}};
  for (const Case& c : cases) {
    Nad_Set_Standard_Context(c.context);
    NadEc2Block b = {};
    Nad_Ec2_Defaults(1, &b);
    for (int i = 0; i < 4; ++i) {
      EXPECT_DOUBLE_EQ(b.interface_c[i], c.c[i]) << c.context << " " << i;
      EXPECT_DOUBLE_EQ(b.interface_mu[i], c.mu[i]) << c.context << " " << i;
      EXPECT_DOUBLE_EQ(b.interface_nu[i], c.nu[i]) << c.context << " " << i;
    }
    EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(b.alpha_cc, 0.85);
    EXPECT_EQ(b.k2_mode, 1);
    // EN 1992-2 takes its EN 1992-1-1 counterparts ...
    EXPECT_DOUBLE_EQ(b.ec2_gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(b.ec2_cot_theta_min, 0.5773503);
    EXPECT_DOUBLE_EQ(b.ec2_cot_theta_max, 3.0);
    EXPECT_DOUBLE_EQ(b.ec2_c_rd_c, 0.15);
    // ... and the set has no stress factors and r of its own: a zeroed block keeps its zeros.
    EXPECT_DOUBLE_EQ(b.ec2_k5_stress, 0);
    EXPECT_DOUBLE_EQ(b.r_sup[1], 0);
  }
  Nad_Set_Standard_Context(1);
}

TEST(Ec2Reader, AnItemThatIsNoNumberFailsTheReadAndLeavesTheStream) {
  NadEc2Block b;
  Nad_Ec2_Init(&b);
  std::string text = Written([&](FILE* f) { Nad_Ec2_Write(f, &b); });
  struct Case {
    const char* name;
    std::string body;
  } cases[] = {
      {"word in place of reserved_b (only layout 12 allows it)",
       text.substr(0, text.find("2.500000") + 8) + " frei" + text.substr(text.find("2.500000") + 8 + 9)},
      {"word in line 3", " 2 2 2 2 2 2 2 2 2 1 0 0 1 1\n 0.26 0.08 1 1.2 0.44 1.25 0.54 1.25\n 0.7 x\n"},
      {"end of file after the version's line 9", text.substr(0, text.find("\n", text.find(" 20\n") + 4) + 1)},
  };
  for (const Case& c : cases) {
    NadEc2Block r;
    FILE* f = Stream_With(c.body);
    EXPECT_EQ(Nad_Ec2_Read(f, &r), NAD_EC2_READ_FAILED) << c.name;
    EXPECT_EQ(std::ftell(f), 0) << c.name;
    EXPECT_EQ(r.version, 20) << c.name;
    std::fclose(f);
  }
}

TEST(Ec2Reader, CountsTheSwitchesOutOfTheirRange) {
  NadEc2Block b;
  Nad_Ec2_Init(&b);
  b.nu_mode = 3;
  b.hsc_class_fire = 0;
  b.reserved_selector = 5;
  b.lambda_c_mode = 7;  // any value passes
  NadEc2Block r;
  FILE* f = Stream_With(Written([&](FILE* s) { Nad_Ec2_Write(s, &b); }));
  EXPECT_EQ(Nad_Ec2_Read(f, &r), 3);
  std::fclose(f);
  // Counted, not changed.
  EXPECT_EQ(r.nu_mode, 3);
  EXPECT_EQ(r.lambda_c_mode, 7);
}

TEST(Ec2Compare, ToleranceSwitchesAndCopy) {
  NadEc2Block a, b;
  Nad_Ec2_Init(&a);
  Nad_Ec2_Init(&b);
  b.c_min_dur[0] += 0.0001;
  b.r_inf[1] -= 0.00009;
  b.reserved_a = 9;
  b.reserved_b = 9;
  std::snprintf(b.interface_names[0], 11, "%s", "anders");
  EXPECT_EQ(Nad_Ec2_Compare(&a, &b), 0);
  b.r_inf[1] -= 0.00002;
  EXPECT_EQ(Nad_Ec2_Compare(&a, &b), 1);
  Nad_Ec2_Init(&b);
  b.ec2_nu_1_mode = 1;
  EXPECT_EQ(Nad_Ec2_Compare(&a, &b), 1);
  Nad_Ec2_Init(&b);
  b.group = 1;
  EXPECT_EQ(Nad_Ec2_Compare(&a, &b), 1);
  EXPECT_EQ(Nad_Ec2_Compare(&a, nullptr), 1);

  NadEc2Block dst;
  Nad_Ec2_Init(&dst);
  dst.version = 7;
  dst.reserved_a = 1.5;
  b.reserved_a = 2.5;
  b.reserved_selector = 2;
  b.gamma_c[0] = 1.6;
  Nad_Ec2_Copy(&dst, &b);
  EXPECT_EQ(dst.version, 7);
  EXPECT_DOUBLE_EQ(dst.reserved_a, 1.5);
  EXPECT_EQ(dst.reserved_selector, 2);
  EXPECT_DOUBLE_EQ(dst.gamma_c[0], 1.6);
  EXPECT_EQ(Nad_Ec2_Compare(&dst, &b), 0);
}

class Ec2Germany : public nadtest::Folders {};

TEST_F(Ec2Germany, TheBlockOfTheShippedSet) {
  Install_Shipped_Sets();
  NadEc2Block b = {};
  Nad_Ec2_Germany_Block(&b);
  // DIN EN 1992-1-1/NA: NDP 2.4.2.4(1) gamma_c 1.3 accidental, NDP 3.1.6(1)P
  // alpha_cc 0.85, NDP 6.2.2(1) C_Rd,c 0.15/gamma_c and k1 0.12, NDP 5.8.6(3)
  // gamma_cE 1.5, NDP 4.4.1.3(1)P delta c_dev 15 mm.
  EXPECT_DOUBLE_EQ(b.gamma_c[0], 1.5);
  EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.3);
  EXPECT_DOUBLE_EQ(b.alpha_cc, 0.85);
  EXPECT_DOUBLE_EQ(b.c_rd_c, 0.15);
  EXPECT_DOUBLE_EQ(b.k1_shear, 0.12);
  EXPECT_DOUBLE_EQ(b.gamma_ce, 1.5);
  EXPECT_DOUBLE_EQ(b.dc_dev, 1.5);
  EXPECT_EQ(b.group, 1);
  // Read once per run: a later change of the file is not seen.
  std::remove((data_ + "/NAD/Deutschland.NAD").c_str());
  NadEc2Block again = {};
  Nad_Ec2_Germany_Block(&again);
  EXPECT_DOUBLE_EQ(again.gamma_c[3], 1.3);
}

TEST_F(Ec2Germany, WithoutTheFileTheRecommendedValues) {
  NadEc2Block b = {};
  Nad_Ec2_Germany_Block(&b);
  NadEc2Block standard;
  Nad_Ec2_Init(&standard);
  EXPECT_EQ(Nad_Ec2_Compare(&b, &standard), 0);
  EXPECT_DOUBLE_EQ(b.gamma_c[3], 1.2);
}

}  // namespace
