// A printout written through the printout writers is what the renderer shows:
// text with its markup, the heading tree with its contents, a result table and
// a drawing with every kind of primitive and a dimension line; and every
// optional header line the writers put down is read back.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../render/olihtml_check.h"
#include "core/codepage.h"
#include "core/ulmo.h"
#include "oli/oliarcs.h"
#include "oli/olicollect.h"
#include "oli/olidim.h"
#include "oli/olilines.h"
#include "oli/olipara.h"
#include "oli/olitext.h"
#include "oli/uoliplot.h"
#include "oli/uoliwrt.h"
#include "platform/platform_test.h"
#include "../test_folder.h"
#include "drawing_capture.h"

namespace {

class PrintoutRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drawing state (with the layout version that gives text headings),
    // the write flags and the writer as a printout starts; other tests
    // change them.
    Start_Printout_State();
    Oli_Set_Table_Switch(1);
    path_ = folder_ / "P0001_01.OLI";
    doc_ = std::fopen(path_.c_str(), "w");
    ASSERT_NE(doc_, nullptr);
  }
  void TearDown() override {
    if (doc_) std::fclose(doc_);
  }
  OliPage Render() {
    Oli_End_Text_Block(doc_);
    std::fclose(doc_);
    doc_ = nullptr;
    return Oli_Page_From_File(path_);
  }
  TestFolder folder_{"printout_render"};
  std::string path_;
  FILE* doc_ = nullptr;
};

TEST_F(PrintoutRender, TextMarkupHeadingsTableAndDrawingAreShown) {
  ASSERT_EQ(Oli_Write_Heading(doc_, 1, "Trägerstoß"), 0);
  Oli_Write_Text(doc_,
                 "Kraft F╬\\Ed╬r, Fläche a╬/2╬r, ╬bfett╬r, ╬Hbetont╬r, ╬uunterstrichen╬r, "
                 "╬Sklein╬r, ╬{C 1 230 0 0}rot╬{C 768}, M %s M╬\\Rd╬r, N %s 0, %s 20\n",
                 CP_SIGN_LE_STR, CP_SIGN_GE_STR, CP_DIAMETER_STR);
  Oli_Write_Heading(doc_, 2, "Schrauben");
  Oli_Write_Text(doc_, "Grenzlochleibung\n");
  Oli_Write_Heading(doc_, 2, "Schweißnähte");
  Oli_Write_Heading(doc_, 1, "Nachweise");
  Oli_Write_Heading(doc_, 2, "Stirnplatte");
  Oli_End_Text_Block(doc_);

  // A result table: row numbers and the moment of each combination.
  const double moments[3] = {12.5, -40.25, 7.0};
  OliTableColumn* cols = nullptr;
  OliTableColumn_Alloc(2, &cols);
  std::snprintf(cols[1].unit, sizeof cols[1].unit, "M");
  std::snprintf(cols[1].kind, sizeof cols[1].kind, "kNm");
  cols[1].width = 8;
  cols[1].decimals = 2;
  cols[1].values = moments;
  ASSERT_EQ(OliTabelle(doc_, 2, 3, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), 0);
  Free_Block(&cols);

  // A drawing 10 cm x 5 cm (model mm at 1:10): every kind of primitive.
  ASSERT_GE(Oli_Begin_Graphic(doc_, 0, 0, 100, 50, 0.1, 0.1, 0, nullptr), 0);
  Oli_Draw_Line(10, 10, 90, 10);
  Oli_Draw_Rectangle(10, 20, 30, 40);
  Oli_Fill_Rectangle(40, 20, 50, 30);
  const double px[3] = {60, 70, 65}, py[3] = {20, 20, 30};
  Oli_Draw_Polygon(3, px, py);
  Oli_Draw_Arc(80, 30, 10, 0, 180);
  Oli_Fill_Circle(80, 40, 4);
  Oli_Draw_Text(10, 45, "Kopfplatte");
  Oli_Draw_Dimension(10, 5, 90, 5, 0.25, 0);
  Print_To_File(doc_, " -1\n");

  OliPage page = Render();
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  EXPECT_TRUE(Oli_Page_Notes(page).empty());

  // Headings 1., 1.1., 1.2., 2., 2.1. with the umlauts intact.
  auto headings = Oli_Page_Headings(page);
  ASSERT_EQ(headings.size(), 5u);
  EXPECT_EQ(headings[0].first, 1);
  EXPECT_NE(headings[0].second.find(Oli_U8(u8"Trägerstoß")), std::string::npos) << headings[0].second;
  EXPECT_EQ(headings[1].first, 2);
  EXPECT_NE(headings[2].second.find(Oli_U8(u8"Schweißnähte")), std::string::npos);
  EXPECT_EQ(headings[3].first, 1);
  EXPECT_NE(headings[3].second.find("2."), std::string::npos);
  auto toc = Oli_Page_Toc(page);
  ASSERT_EQ(toc.size(), 5u);
  EXPECT_EQ(toc[0].depth + 1, toc[1].depth);
  EXPECT_EQ(toc[2].depth, toc[1].depth);
  EXPECT_EQ(toc[3].depth, toc[0].depth);

  // The markup: sub- and superscript, bold, emphasis, underline, small type,
  // colour and the three signs of the document font.
  const HtmlNode& main = Oli_Page_Main(page);
  std::string text = Html_Text(main);
  for (const char8_t* t : {u8"Fläche", u8"≤", u8"≥", u8"⌀ 20"}) {
    EXPECT_NE(text.find(Oli_U8(t)), std::string::npos) << Oli_U8(t);
  }
  auto subs = Html_By_Tag(main, "sub");
  ASSERT_GE(subs.size(), 2u);
  EXPECT_EQ(Html_Text(*subs[0]), "Ed");
  auto sups = Html_By_Tag(main, "sup");
  ASSERT_GE(sups.size(), 1u);
  EXPECT_EQ(Html_Text(*sups[0]), "2");
  bool bold = false, red = false;
  for (const HtmlNode* b : Html_By_Tag(main, "b")) bold |= Html_Text(*b) == "fett";
  for (const HtmlNode* s : Html_By_Tag(main, "span")) {
    if (Html_Text(*s) == "rot" && Html_Attr(*s, "style").find("230") != std::string::npos) red = true;
    if (Html_Text(*s) == "rot" && Html_Attr(*s, "style").find("e60000") != std::string::npos) red = true;
  }
  EXPECT_TRUE(bold);
  EXPECT_TRUE(red);
  EXPECT_FALSE(Html_By_Tag(main, "u").empty());

  // The table: heading rows, then one row per combination.
  auto tables = Oli_Page_Tables(page);
  ASSERT_EQ(tables.size(), 1u);
  auto rows = Oli_Page_Table(page, 0);
  ASSERT_GE(rows.size(), 3u);
  std::string cells;
  for (const auto& row : rows) {
    for (const auto& c : row) cells += c + "|";
  }
  for (const char* v : {"12.50", "-40.25", "7.00", "kNm"}) {
    EXPECT_NE(cells.find(v), std::string::npos) << v << " in " << cells;
  }

  // The drawing at its size in cm; y counts down from the box's top (5 cm).
  auto graphics = Oli_Page_Graphics(page);
  ASSERT_EQ(graphics.size(), 1u);
  const HtmlNode& svg = *graphics[0];
  EXPECT_EQ(Html_Attr(svg, "width"), "10cm");
  EXPECT_EQ(Html_Attr(svg, "height"), "5cm");
  auto lines = Html_By_Tag(svg, "line");
  ASSERT_FALSE(lines.empty());
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "x1"), 1);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "y1"), 4);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "x2"), 9);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "y2"), 4);
  EXPECT_FALSE(Html_By_Tag(svg, "polygon").empty() && Html_By_Tag(svg, "polyline").empty());
  EXPECT_FALSE(Html_By_Tag(svg, "rect").empty() && Html_By_Tag(svg, "path").empty());
  bool label = false, dimension = false;
  for (const HtmlNode* t : Html_By_Tag(svg, "text")) {
    label |= Html_Text(*t) == "Kopfplatte";
    dimension |= Html_Text(*t).find("80") != std::string::npos;  // 90 - 10 mm
  }
  EXPECT_TRUE(label);
  EXPECT_TRUE(dimension);
}

// The flag words name the optional lines of a paragraph header, a block end, a
// graphic header and a picture record on both sides (render/oliblocks.h): the
// renderer reads every line the writers put down, with nothing left over.
TEST_F(PrintoutRender, EveryOptionalHeaderLineOfTheWritersIsReadBack) {
  const std::string picture = path_ + ".png";
  FILE* png = std::fopen(picture.c_str(), "wb");
  ASSERT_NE(png, nullptr);
  std::fputs("\x89PNG-Bytes", png);
  std::fclose(png);

  // Space before, both indents, line factor, extra distance, an alignment bit
  // that the block end repeats, two tab stops; then one regular tab distance
  // and the close flag in the block change.
  Oli_Para_Add_Space_Before(0.3);
  Oli_Para_Set_Left_Indent(0.6);
  Oli_Para_Set_Second_Indent(0.3);
  Oli_Para_Set_Line_Factor(1.5);
  Oli_Para_Set_Extra_Distance(0.2);
  Oli_Para_Set_Alignment(OLI_PARA_ALIGN_REPEATED);
  const double stops[2] = {2.0, 5.0};
  Oli_Para_Set_Tabs(2, nullptr, stops, 2);
  ASSERT_EQ(Oli_Write_Text(doc_, "eins╬tzwei╬tdrei\n"), 0);
  Oli_Para_Set_Tab_Distance(2, 1.5);
  Oli_Para_Set_Close_Flag();
  Oli_Para_Add_Space_Before(0.1);
  ASSERT_EQ(Oli_Write_Text(doc_, "vier╬tfünf\n"), 0);
  Oli_End_Text_Block(doc_);
  // The pair line has no setter: a block of its own format, with a distance
  // in its end record.
  OliParaFormat pair = Oli_Para_Default_Format();
  pair.pair_a = 1;
  pair.pair_b = 2;
  ASSERT_EQ(Oli_Open_Paragraph(doc_, &pair), 0);
  Oli_Write_End_Marker(doc_);
  Oli_Stream_Write(doc_, " sechs\n");
  Oli_Write_End_Of_Text(doc_);
  const OliBlockEnd end{0, 0.4, 2};
  ASSERT_EQ(Oli_Write_Block_End(doc_, &end), 0);

  // A graphic header with the second box and the kind that carries one more
  // value; a picture by name with resolution, scale and size, and one with its
  // bytes embedded.
  const OliGraphicHeader header{OLI_GRAPHIC_SECOND_BOX, nullptr, nullptr, OLI_GRAPHIC_KIND_VALUE, 0, 8, 0, 4, 25,
                                0, 8, 0, 4, nullptr};
  ASSERT_EQ(Oli_Write_Graphic_Header(doc_, &header), 0);
  const OliPictureOptions named{OLI_PICTURE_RESOLUTION | OLI_PICTURE_SCALE | OLI_PICTURE_SIZE, 150, 1, 1, 3, 2};
  ASSERT_EQ(Oli_Write_Picture_Record(doc_, 1, 3, "fehlt.png", &named), 0);
  const OliPictureOptions embedded{OLI_PICTURE_EMBEDDED | OLI_PICTURE_SIZE, 300, 1, 1, 2, 1};
  ASSERT_EQ(Oli_Write_Picture_Record(doc_, 5, 3, picture.c_str(), &embedded), 0);
  ASSERT_EQ(Oli_Write_Graphic_End(doc_), 0);

  OliPage page = Render();
  std::remove(picture.c_str());
  ASSERT_NE(page.root, nullptr);
  // The picture by name is not there: the page says so, and is incomplete.
  EXPECT_EQ(page.report.status, OLIVIEW_INCOMPLETE) << page.report.message;
  const std::vector<std::string> notes = Oli_Page_Notes(page);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("Bild fehlt.png fehlt im Ordner "), std::string::npos) << notes[0];

  const HtmlNode& main = Oli_Page_Main(page);
  const std::string text = Html_Text(main);
  for (const char8_t* t : {u8"eins", u8"zwei", u8"drei", u8"vier", u8"fünf", u8"sechs"}) {
    EXPECT_NE(text.find(Oli_U8(t)), std::string::npos) << Oli_U8(t);
  }
  // Indents 0.6 + 0.3 cm, the second line 0.3 cm out; 1.5 x 0.38 cm lines.
  auto paras = Html_By_Tag(main, "div", "para");
  ASSERT_GE(paras.size(), 3u);
  const std::string style = Html_Attr(*paras[0], "style");
  EXPECT_NE(style.find("padding-left:0.9cm"), std::string::npos) << style;
  EXPECT_NE(style.find("text-indent:-0.3cm"), std::string::npos) << style;
  EXPECT_NE(style.find("line-height:0.57cm"), std::string::npos) << style;

  // The box of 8 x 4 cm; the named picture (missing) leaves its place free,
  // without a frame or its name; the embedded one from its bytes at 2 x 1 cm.
  auto graphics = Oli_Page_Graphics(page);
  ASSERT_EQ(graphics.size(), 1u);
  EXPECT_EQ(Html_Attr(*graphics[0], "width"), "8cm");
  EXPECT_EQ(Html_Attr(*graphics[0], "height"), "4cm");
  EXPECT_EQ(Html_By_Tag(*graphics[0], "g", "pic").size(), 0u);
  auto images = Html_By_Tag(*graphics[0], "image");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(Html_Attr(*images[0], "href").rfind("data:image/png;base64,", 0), 0u);
  EXPECT_DOUBLE_EQ(Html_Num(*images[0], "width"), 2);
  EXPECT_DOUBLE_EQ(Html_Num(*images[0], "height"), 1);
}

}  // namespace
