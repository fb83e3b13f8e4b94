// Text form and debug print of the general cross section.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "sections/xmeval.h"
#include "sections/xmtext.h"

namespace {

// Gives the text that Xmasque_Write_Section produces for s. The rewind has to stand between
// writing and reading, as both use the same stream. A failed write is recorded by EXPECT but does
// not stop the helper; without a temporary file the result is the empty string.
std::string Text_Of(const XmasqueSection* s) {
  FILE* f = std::tmpfile();
  if (!f) return {};
  EXPECT_EQ(Xmasque_Write_Section(f, s), 1);
  std::rewind(f);
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return text;
}

// Passes a text through a temporary file to the reader. The caller frees the section that comes
// back; null means a rejected text or no temporary file.
XmasqueSection* Read_Text(const std::string& text) {
  FILE* f = std::tmpfile();
  if (!f) return nullptr;
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  XmasqueSection* s = Xmasque_Read_Section(f);
  std::fclose(f);
  return s;
}

// A rectangle of concrete with two bars, an own steel line that refers to the
// concrete, a circle and a line group; the keys and numbers as the builder
// and the adds give them.
XmasqueSection* Sample() {
  const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
  // The second area, 1.6666...e-4, has no short decimal form, so the round trip can show the
  // rounding of the text.
  const double by[2] = {-0.1, 0.1}, bz[2] = {0.2, 0.2}, ba[2] = {5.0e-4, 5.0e-4 / 3.0};
  XmasqueSection* s = Xmasque_Build_Rc_Section(7, 4, y, z, 2, by, bz, ba, nullptr, nullptr);
  if (!s) return nullptr;
  double p[XMASQUE_PARAM_COUNT];
  Xmasque_Bilinear_Material_Params(210000, 355, 0, 1000, p);
  // Set after the call that fills p, which could otherwise overwrite it. One third is again a
  // value that six digits cannot hold.
  p[13] = 1.0 / 3.0;
  XmasqueMaterial* own = Xmasque_New_Material(9, XMASQUE_TYP_STEEL, "S355", p);
  Xmasque_Set_Material_Reference(own, Xmasque_Material_At(s, 0), 0.75);
  // Added after the concrete it refers to, because the reader resolves a reference only to a line
  // already read. It ends up at index 2, behind the two lines of the builder.
  Xmasque_Add_Material(s, own);
  XmasqueNode* c = Xmasque_New_Node(30, 0.0, 0.0);
  Xmasque_Add_Node(s, c);
  Xmasque_Add_Group(s, Xmasque_New_Circle(40, own, c, 0.02));
  XmasqueGroup* lines = Xmasque_New_Line_Group(41, own);
  Xmasque_Line_Group_Add(lines, Xmasque_Edge_At(s, 0), 0.012);
  Xmasque_Line_Group_Add(lines, Xmasque_Edge_At(s, 2), 0.008);
  Xmasque_Add_Group(s, lines);
  return s;
}

TEST(TextForm, RoundTripKeepsTheSection) {
  XmasqueSection* a = Sample();
  ASSERT_NE(a, nullptr);
  const std::string text = Text_Of(a);
  XmasqueSection* b = Read_Text(text);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Xmasque_Node_Count(b), Xmasque_Node_Count(a));
  EXPECT_EQ(Xmasque_Edge_Count(b), Xmasque_Edge_Count(a));
  EXPECT_EQ(Xmasque_Material_Count(b), Xmasque_Material_Count(a));
  EXPECT_EQ(Xmasque_Group_Count(b), Xmasque_Group_Count(a));
  // The highest number is compared too, as it must come out of the read as it came out of the
  // adds.
  EXPECT_EQ(b->max_number, a->max_number);
  EXPECT_EQ(b->header.key, 7);
  for (int i = 0; i < Xmasque_Node_Count(a); ++i) {
    EXPECT_EQ(Xmasque_Node_At(b, i)->header.key, Xmasque_Node_At(a, i)->header.key);
    EXPECT_EQ(Xmasque_Node_At(b, i)->header.number, Xmasque_Node_At(a, i)->header.number);
    // Exact comparison works here because coordinates such as -0.15 need fewer than six digits and
    // read back to the same double.
    EXPECT_EQ(Xmasque_Node_At(b, i)->y, Xmasque_Node_At(a, i)->y);
  }
  for (int i = 0; i < Xmasque_Group_Count(a); ++i) {
    EXPECT_EQ(Xmasque_Group_At(b, i)->header.number, Xmasque_Group_At(a, i)->header.number);
    EXPECT_EQ(Xmasque_Group_At(b, i)->type, Xmasque_Group_At(a, i)->type);
  }
  // Values come back to 6 significant digits: the bar area 1.66667e-4 and the parameter 0.333333.
  const XmasquePointItem* bar = Xmasque_Point_Group_At(Xmasque_Group_At(b, 2), 0);
  // Group 2 holds the second bar, the one with the area 5.0e-4 / 3.
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->area, 1.66667e-4);
  const XmasqueMaterial* own = Xmasque_Material_At(b, 2);
  EXPECT_DOUBLE_EQ(own->params[13], 0.333333);
  EXPECT_STREQ(own->name, "S355");
  // Compares pointers: the reference must lead to the line inside b itself, not to a copy with
  // equal values.
  ASSERT_EQ(own->reference, Xmasque_Material_At(b, 0));
  EXPECT_EQ(own->reference_value, 0.75);
  // Equal counts show that reading registers as many holders of the concrete line as building it
  // step by step does.
  EXPECT_EQ(Xmasque_Material_At(b, 0)->header.refcount, Xmasque_Material_At(a, 0)->header.refcount);
  // A second round gives the same text.
  EXPECT_EQ(Text_Of(b), text);
  Xmasque_Free_Section(a);
  Xmasque_Free_Section(b);
}

TEST(TextForm, ExternLinesTakeTheBuiltInParameters) {
  XmasqueSection* s = Xmasque_New_Section(1, 0);
  ASSERT_NE(s, nullptr);
  // Zeros go in, so the values checked below cannot stem from the caller.
  const double zero[XMASQUE_PARAM_COUNT] = {};
  Xmasque_Add_Material(s, Xmasque_New_Material(3, XMASQUE_TYP_CONCRETE | XMASQUE_TYPE_EXTERN, "C30/37", zero));
  const std::string text = Text_Of(s);
  // The type word and the name only: no parameter is written.
  EXPECT_NE(text.find("4227073 «C30/37»\n0\n"), std::string::npos) << text;
  XmasqueSection* b = Read_Text(text);
  ASSERT_NE(b, nullptr);
  const XmasqueMaterial* m = Xmasque_Material_At(b, 0);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->params[XMASQUE_P_BETA_D], 30000.0);
  EXPECT_EQ(m->params[XMASQUE_P_EPS_D], -2.0);
  EXPECT_EQ(m->params[XMASQUE_P_EPS_U], -3.5);
  EXPECT_EQ(m->params[XMASQUE_P_EXPONENT], 2.0);
  // The written word 4227073 is 0x400000 + 0x8000 + 1. The 0x400000 belongs to the text form and
  // is gone after reading; the extern bit 0x8000 stays.
  EXPECT_EQ(m->type_word, XMASQUE_TYP_CONCRETE | XMASQUE_TYPE_EXTERN);
  Xmasque_Free_Section(s);
  Xmasque_Free_Section(b);
}

TEST(TextForm, TheOlderFormCarriesTenValues) {
  // Node, edge, line and group counts each precede their items: here 0, 0, 1 and 0. The type word
  // 2 lacks 0x400000, so ten values follow the name directly, with no count before them.
  XmasqueSection* s = Read_Text("Q 1 0\n0\n0\n1\nM 5 4\n2 «alt» 1 2 3 4 5 6 7 8 9 10\n0\n");
  ASSERT_NE(s, nullptr);
  const XmasqueMaterial* m = Xmasque_Material_At(s, 0);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->params[9], 10.0);
  for (int i = 10; i < XMASQUE_PARAM_COUNT; ++i) EXPECT_EQ(m->params[i], 0.0);
  EXPECT_EQ(m->header.number, 4);
  // The section line gives no 4; the maximum follows from the line numbered 4.
  EXPECT_EQ(s->max_number, 4);
  Xmasque_Free_Section(s);
  // A count below 1 gives zero parameters; a reference number of 0 no reference.
  s = Read_Text("Q 1 0\n0\n0\n1\nM 5 4\n0xC00002 «x» 0\n 2.5 0\n0\n");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Xmasque_Material_At(s, 0)->params[0], 0.0);
  EXPECT_EQ(Xmasque_Material_At(s, 0)->reference, nullptr);
  // In 0xC00002 the bit 0x400000 announces a parameter count and 0x800000 a reference line, here
  // "2.5 0". Both are stripped, which leaves 2.
  EXPECT_EQ(Xmasque_Material_At(s, 0)->type_word, 2u);
  Xmasque_Free_Section(s);
}

TEST(TextForm, FailuresGiveNull) {
  // Items refer to each other by number, the second value after the tag, not by key: the group's
  // "3 4" is type 3 with the line "M 5 4", and "3 0.01" is the edge "E 1 3" with its thickness.
  const std::string good =
      "Q 1 0\n2\nN 1 1\n0 0\nN 2 2\n1 0\n1\nE 1 3\n0 1 2 0\n1\nM 5 4\n4194306 «s» 14 1 2 3 4 5 6 7 8 9 10 11 12 13 "
      "14\n1\nG 1 5\n3 4\n1\n3 0.01\n";
  // The unchanged text must read well, or the cases below could fail for a reason other than their
  // own change.
  XmasqueSection* ok = Read_Text(good);
  ASSERT_NE(ok, nullptr);
  Xmasque_Free_Section(ok);
  // Changes the first match in a copy, so good stays intact for the next case. A pattern must
  // therefore first occur at the place meant.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return t.replace(at, from.size(), to);
  };
  // Each case departs from the good text in one place. The last drops the six characters " 0.01"
  // and line end, so the thickness of the only edge entry is missing.
  const std::string cases[] = {
      replace("N 2 2", "X 2 2"),                        // a wrong tag
      replace("0 1 2 0", "0 1 9 0"),                    // an end node not read
      replace("4194306 «s» 14 1 2 3 4 5 6 7 8 9 10 11 12 13 14", "32770 «???»"),  // extern without a name
      replace("N 2 2", std::string(25, 'N') + " 2 2"),  // a tag longer than 19 characters
      replace("«s»", "«" + std::string(120, 'x') + "»"),  // a name longer than 99
      replace("3 4\n", "7 4\n"),                        // a group type outside 0 to 3
      replace("G 1 5\n3 4", "G 1 5\n3 9"),              // a line number that names none
      good.substr(0, good.size() - 6),                  // cut short
  };
  for (const std::string& t : cases) EXPECT_EQ(Read_Text(t), nullptr) << t;
  // A reference to a line that comes later in the list (number 9), and the same list in order.
  EXPECT_EQ(Read_Text("Q 1 0\n0\n0\n2\nM 5 4\n12582914 «a» 0\n 1.5 9\nM 6 9\n4194306 «b» 0\n0\n"), nullptr);
  // Here number 9 is read before the line that names it, so the reference resolves.
  XmasqueSection* in_order = Read_Text("Q 1 0\n0\n0\n2\nM 6 9\n4194306 «b» 0\nM 5 4\n12582914 «a» 0\n 1.5 9\n0\n");
  ASSERT_NE(in_order, nullptr);
  EXPECT_EQ(Xmasque_Material_At(in_order, 1)->reference, Xmasque_Material_At(in_order, 0));
  Xmasque_Free_Section(in_order);
  EXPECT_EQ(Xmasque_Read_Section(nullptr), nullptr);
  EXPECT_EQ(Xmasque_Write_Section(nullptr, nullptr), 0);
}

TEST(TextForm, DebugPrint) {
  XmasqueSection* s = Sample();
  ASSERT_NE(s, nullptr);
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  Xmasque_Print_Section(f, s);
  std::rewind(f);
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  // Looks for each piece on its own; order and neighbouring text are not checked. The 7 nodes are
  // four corners, two bars and the circle's centre; the 3 lines are the builder's two and S355.
  for (const char* line : {" Querschnitt 7 (0, R0)\n", " Groesste interne Elementnummer: ", " *** 7 Querschnittsknoten ***\n",
                           " *** 4 Querschnittskanten ***\n", "     type = 0, anf = 1, end = 2, stich = 0\n",
                           " *** 3 Spannungsdehnungslinien ***\n", "     name = B25\n",
                           "     epsu = -3.5 (Grenzdehnung in mm/m)\n", " Querschnittskreis mit Radius 0.02 und ",
                           " Querschnittsliniengruppe mit 2 Linien:\n", " Dicke 0.012 bei  Querschnittskante 1 (",
                           " Flaeche 0.0005 bei  Querschnittsknoten 1 ("})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  Xmasque_Free_Section(s);
}

}  // namespace
