// The weld block's full and compact forms, its clamps, and the check hook of
// the sheet mirror.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "oli/verdict.h"
#include "ui/sheet_fastener_internal.h"
#include "sheet_block_fixture.h"

namespace {

using namespace sheetblock;

WeldGeometry Weld(int kind) {
  WeldGeometry w{};
  w.kind = kind;
  w.throat = 5;
  w.length = 200;
  w.angle = 90;
  w.opening_diameter = 20;
  w.opening_length = 40;
  return w;
}

class WeldBlockTest : public BlockTest {};

TEST_F(WeldBlockTest, TheCompactFormMakesAFullLengthFilletWeldAndShowsTheThroatOnly) {
  WeldGeometry w = Weld(2);
  w.full_penetration = 1;
  w.length = 300;
  w.angle = 0;
  w.full_length = 0;
  const int y = Build_Weld(&w, -1);
  EXPECT_EQ(w.kind, 0);
  EXPECT_EQ(w.length, 0);
  EXPECT_EQ(w.full_length, 1);
  EXPECT_EQ(w.angle, 90);
  int fields = 0;
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next) fields += n->kind == VIEW_NUMBER_FIELD;
  EXPECT_EQ(fields, 1);
  const ViewNode* throat = Field_Of(view, &w.throat);
  ASSERT_NE(throat, nullptr);
  EXPECT_EQ(throat->x0, 20);
  EXPECT_EQ(throat->change_callback, Clamp_Absolute_Value);
  EXPECT_EQ(Texts(view), (std::vector<std::string>{"a", "mm"}));
  EXPECT_EQ(y, 30 + 22);
}

TEST_F(WeldBlockTest, TheClampsKeepValuesWithinTheirLimits) {
  struct Case {
    const char* what;
    ViewChangeFn clamp;
    double in, out;
  } cases[] = {
      {"fillet angle 45", Clamp_Fillet_Angle, 45, 60},    {"fillet angle 150", Clamp_Fillet_Angle, 150, 120},
      {"fillet angle 0.05", Clamp_Fillet_Angle, 0.05, 0}, {"fillet angle 90", Clamp_Fillet_Angle, 90, 90},
      {"fillet angle NaN", Clamp_Fillet_Angle, NAN, 0},   {"butt angle 180", Clamp_Butt_Angle, 180, 0},
      {"butt angle 179", Clamp_Butt_Angle, 179, 179},     {"butt angle 0.05", Clamp_Butt_Angle, 0.05, 0},
      {"throat -5", Clamp_Absolute_Value, -5, 5},         {"hole length -5", Sheet_Clamp_Non_Negative, -5, 0},
  };
  for (const Case& c : cases) {
    double v = c.in;
    c.clamp(0, &v);
    EXPECT_EQ(v, c.out) << c.what;
  }
  Clamp_Fillet_Angle(0, nullptr);
}

TEST_F(WeldBlockTest, TheHoleLengthFieldClampsToZeroAndTheThroatToItsAbsoluteValue) {
  WeldGeometry slot = Weld(1);
  Build_Weld(&slot, 0);
  const ViewNode* length = Field_Of(view, &slot.opening_length);
  ASSERT_NE(length, nullptr);
  double v = -5;
  length->change_callback(0, &v);
  EXPECT_EQ(v, 0);
  WeldGeometry fillet = Weld(0);
  Build_Weld(&fillet, 0);
  v = -5;
  Field_Of(view, &fillet.throat)->change_callback(0, &v);
  EXPECT_EQ(v, 5);
}

TEST_F(WeldBlockTest, APlugWeldMovesTheColumnsAndHasNoLengthAngleOrFillerRows) {
  WeldGeometry fillet = Weld(0), plug = Weld(3);
  Build_Weld(&fillet, 0);
  const int fillet_x = Field_Of(view, &fillet.throat)->x0;
  Build_Weld(&plug, 0);
  ASSERT_NE(Field_Of(view, &plug.throat), nullptr);
  EXPECT_EQ(Field_Of(view, &plug.throat)->x0, fillet_x + 40);
  const std::vector<std::string> texts = Texts(view);
  EXPECT_TRUE(Has(texts, "Dicke der Lochschweißung"));
  EXPECT_TRUE(Has(texts, "Lochdurchmesser"));
  for (const char* t : {"Schweißnahtlänge", "Einbrandtiefe", "Öffnungswinkel",
                        "Schweißzusatzwerkstoff bei hochfesten Blechen", "wirksame Nahtdicke"})
    EXPECT_FALSE(Has(texts, t)) << t;
  EXPECT_EQ(Field_Of(view, &plug.length), nullptr);
  EXPECT_EQ(Field_Of(view, &plug.angle), nullptr);
  EXPECT_EQ(plug.full_length, 1);
}

TEST_F(WeldBlockTest, AFullPenetrationButtWeldShowsItsThroatByTheAngle) {
  struct Case {
    double angle;
    const char* shown;
    const char* index;
  } cases[] = {{0, " = min(t  ,t  )", "1"}, {90, " = t", "2"}};
  for (const Case& c : cases) {
    WeldGeometry w = Weld(2);
    w.full_penetration = 1;
    w.angle = c.angle;
    Build_Weld(&w, 0);
    const std::vector<std::string> texts = Texts(view);
    EXPECT_TRUE(Has(texts, c.shown)) << c.angle;
    EXPECT_TRUE(Has(texts, c.index)) << c.angle;
    EXPECT_EQ(Field_Of(view, &w.throat), nullptr) << "no field: " << c.angle;
    EXPECT_TRUE(Has(texts, "durchgeschweißt"));
    EXPECT_TRUE(Has(texts, "\xDA = 0°: geschweißter Stoß"));
    EXPECT_EQ(w.full_length, 1);
  }
}

TEST_F(WeldBlockTest, WithFillerAndUserStrengthTheClassListIsGreyAndTheStrengthRowShows) {
  WeldGeometry w = Weld(0);
  w.filler_metal = 1;
  w.filler_user = 1;
  w.filler_strength = 600;
  Build_Weld(&w, 0);
  const ViewNode* classes = List_Of(view, &w.filler_class);
  ASSERT_NE(classes, nullptr);
  EXPECT_EQ(*classes->active, 0);
  EXPECT_STREQ(Entry(classes, 2).text, "G69");
  EXPECT_NE(Field_Of(view, &w.filler_strength), nullptr);
  EXPECT_TRUE(Has(Texts(view), "Zugfestigkeit des Schweißzusatzwerkstoffs"));
  w.filler_user = 0;
  Build_Weld(&w, 0);
  EXPECT_EQ(*List_Of(view, &w.filler_class)->active, 1);
  EXPECT_EQ(Field_Of(view, &w.filler_strength), nullptr);
}

TEST_F(WeldBlockTest, ABlockNotEditableIsGreyAndLeavesTheNextSlotInactive) {
  WeldGeometry w = Weld(0);
  w.filler_metal = 1;
  Build_Weld(&w, 0, 0);
  for (const ViewNode* n = g_view_areas[view].first; n; n = n->next) {
    if (n->active) {
      EXPECT_EQ(*n->active, 0);
    }
    if (n->kind == VIEW_TEXT) {
      EXPECT_EQ(n->colour, g_screen_style.grey_192) << n->text;
    }
  }
  EXPECT_EQ(g_field_active_ring.slots[g_field_active_ring.index], 0);
  Build_Weld(&w, 0, 1);
  EXPECT_EQ(g_field_active_ring.slots[g_field_active_ring.index], 1);
}

TEST_F(WeldBlockTest, TheCheckHookNotesAThinFilletWeldAndFillsTheClassStrengths) {
  g_ec3_condition_note_pending = 0;
  WeldGeometry thin = Weld(0);
  thin.throat = 2.5;
  Sheet_Weld_Check_Callback(&thin);
  EXPECT_EQ(g_ec3_condition_note_pending, 1);
  const double strengths[4] = {500, 530, 770, 940};
  for (int c = 0; c < 4; ++c) {
    WeldGeometry w = Weld(0);
    w.filler_metal = 1;
    w.filler_class = c;
    w.filler_strength = 1;
    Sheet_Weld_Check_Callback(&w);
    EXPECT_DOUBLE_EQ(w.filler_strength, strengths[c]) << c;
  }
  g_ec3_condition_note_pending = 0;
  WeldGeometry w = Weld(0);
  Weld_To_Sheet_Units(&w);
  EXPECT_EQ(w.throat, 5) << "the weld keeps its units";
}

}  // namespace
