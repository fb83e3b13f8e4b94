// The printout renderer on hand-written documents: every fixture line is the
// record a writer of the printout puts into the file, commented with its
// meaning. The page is checked through its structure (olihtml_check.h), never
// as a whole-file snapshot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "olihtml_check.h"
#include "render/olirender.h"

namespace {

std::string Doc(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

const HtmlNode& Main_Of(const OliPage& p) { return Oli_Page_Main(p); }

// The inner HTML of the first paragraph line that holds the marker text.
std::string Line_Html(const std::string& html, const std::string& marker) {
  size_t at = html.find(marker);
  if (at == std::string::npos) return std::string();
  size_t start = html.rfind("<div class=\"l", at);
  size_t end = html.find("</div>", at);
  return html.substr(start, end - start);
}

// A paragraph block in the default format around the given text lines.
std::string Para(std::initializer_list<std::string> text) {
  std::string s = Doc({
      "",            // a paragraph block starts after an empty line
      "#SHOWPARA",   // paragraph block
      "0x0",         // flag word: no optional header lines
      "4",           // mode 4, running text
      "-1",          // end of the header
  });
  for (const std::string& t : text) s += " " + t + "\n";  // text lines start with one blank
  s += Doc({
      "#END_OF_TEXT",  // end of the text
      "0x0",           // block-end record, final form, no distance
      "-1",            // end of the block
  });
  return s;
}

// --- markup ------------------------------------------------------------------

struct MarkupCase {
  const char* name;
  std::string line;      // code page 850, with the escape byte
  std::string expected;  // UTF-8 HTML inside the line
};

TEST(OliRender, ShowsEveryMarkupCodeOfTheTextAsItsLook) {
  const std::vector<MarkupCase> cases = {
      {"subscript", "1 N╬\\Ed╬r", "N<sub>Ed</sub>"},
      {"superscript", "2 cm╬/2╬r", "cm<sup>2</sup>"},
      {"multiplication dot", "3 a╬/.╬rb", "a<sup>.</sup>b"},
      {"bold", "4 ╬bfett╬r x", "<b>fett</b> x"},
      {"emphasis to the line end", "5 a ╬Hbetont", "a <b>betont</b>"},
      {"verdict emphasis", "6 ╬BNachweis erbracht╬r", "<b>Nachweis erbracht</b>"},
      {"underline", "7 ╬u0.850╬r", "<u>0.850</u>"},
      {"underlined sub-title", "8 ╬_Biegung", "<u>Biegung</u>"},
      {"small type", "9 ╬SHinweis╬r.", "<small>Hinweis</small>."},
      {"red verdict", "10 ╬{C 1 230 0 0}╬H!!╬{C 768}", "<span style=\"color:#e60000\"><b>!!</b></span>"},
      {"blue verdict", "11 ╬{C 1 40 140 255}ok╬{C 768} x", "<span style=\"color:#288cff\">ok</span> x"},
      {"violet and grey", "12 ╬{C 1 165 75 165}v╬{C 1 110 110 110}g╬{C 768}",
       "<span style=\"color:#a54ba5\">v</span><span style=\"color:#6e6e6e\">g</span>"},
      {"less or equal", std::string("13 a ") + CP_SIGN_LE_STR + " b", Oli_U8(u8"a ≤ b")},
      {"greater or equal", std::string("14 a ") + CP_SIGN_GE_STR + " b", Oli_U8(u8"a ≥ b")},
      {"diameter", std::string("15 ") + CP_DIAMETER_STR + " 20", Oli_U8(u8"⌀ 20")},
      {"umlauts", "16 Trägerstoß Größe", Oli_U8(u8"Trägerstoß Größe")},
      {"Greek letters of the document font", "17 └╬\\M0╬r ╠ ║", Oli_U8(u8"γ<sub>M0</sub> σ α")},
      {"markup characters of HTML", "18 a < b & c", "a &lt; b &amp; c"},
      {"a code without a look prints nothing", "19 a╬Xb", "ab"},
      {"sub-script then small type again", "20 ╬SN╬\\Ed╬r╬S text╬r", "<small>N</small><small><sub>Ed</sub></small><small> text</small>"},
  };
  std::string body;
  for (const MarkupCase& c : cases) body += Para({c.line});
  OliPage page = Oli_Page_From_Bytes(body);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  for (const MarkupCase& c : cases) {
    std::string number = c.line.substr(0, c.line.find(' ') + 1);
    std::string html = Line_Html(page.html, ">" + number);
    EXPECT_NE(html.find(c.expected), std::string::npos) << c.name << ": " << html;
  }
}

TEST(OliRender, EmphasisEndsWithItsLineButBoldGoesOn) {
  OliPage page = Oli_Page_From_Bytes(Para({
      "╬Ha ╬bb",  // emphasis to the line end, bold until "╬r"
      "c╬r d",    // bold goes on into this line, then back to regular
  }));
  auto lines = Html_By_Tag(Main_Of(page), "div", "l");
  ASSERT_EQ(lines.size(), 2u);
  auto bold_second = Html_By_Tag(*lines[1], "b");
  ASSERT_EQ(bold_second.size(), 1u);
  EXPECT_EQ(Html_Text(*bold_second[0]), "c");
  EXPECT_EQ(Html_Text(*lines[1]), "c d");
}

TEST(OliRender, DrawsLinesAndBarsInsideTableCells) {
  std::string doc = Doc({
      "#SHOWTABLE",                 // table block
      " 0 0 0",                     // no title lines
      " 1 0 -1 -1 1",               // one heading row, no unit row, one column position
      " 6",                         // the column boundary after 6 printed characters
      " Bar   Wert",                // heading row
      " a     ╬{╬R 5 -1 -1 0.2 0.7 } 0.7",  // a bar from 20 % to 70 % of the cell
      "╬{╬L 0 -1 -1 1 1 }",         // a line across the table: separator row
      " b     1.0",                 // a plain row
      "#END_OF_TEXT",               // end of the table
  });
  OliPage page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  auto rows = Oli_Page_Table(page, 0);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Bar", "Wert"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"a", "0.7"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"b", "1.0"}));
  auto trs = Html_By_Tag(*Oli_Page_Tables(page)[0], "tr");
  auto bar = Html_By_Tag(*trs[1], "rect");
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_DOUBLE_EQ(Html_Num(*bar[0], "x"), 20);
  EXPECT_DOUBLE_EQ(Html_Num(*bar[0], "width"), 50);
  ASSERT_TRUE(Html_Has_Class(*trs[2], "rule"));
  auto rule = Html_By_Tag(*trs[2], "line");
  ASSERT_EQ(rule.size(), 1u);
  EXPECT_DOUBLE_EQ(Html_Num(*rule[0], "x1"), 0);
  EXPECT_DOUBLE_EQ(Html_Num(*rule[0], "x2"), 100);
  EXPECT_DOUBLE_EQ(Html_Num(*rule[0], "y1"), 100);
}

// --- paragraph formats -----------------------------------------------------

TEST(OliRender, ParagraphHeadersGiveIndentsSpaceModesAndTabStops) {
  std::string doc = Doc({
      "",            // paragraph block
      "#SHOWPARA",
      "0x70",        // flag word: space before, indents, tab block
      "4",           // mode 4
      "2 0.3",       // space before: unit code 2, 0.3 cm
      "2 0.6 2 0.3", // left indent 0.6 cm, second indent 0.3 cm
      "0x0 2",       // two explicit tab stops
      "2 4",         // at 4 cm
      "2 9",         // and 9 cm
      "-1",          // end of the header
      " a╬tb╬tc",    // a line with two tab jumps
      "#END_OF_TEXT",
      "0x1004",      // block-end record, continuing form, with a distance
      "2 0.5",       // 0.5 cm before the next block
      "0x40",        // the next header: tab block only
      "7",           // mode 7, formula lines
      "0x2",         // one regular tab distance
      "2 2.5",       // of 2.5 cm
      "-1",
      " x╬ty",       // a formula line on the regular stops
      "#END_OF_TEXT",
      "0x0",         // final block end
      "-1",
  });
  OliPage page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  auto paras = Html_By_Tag(Main_Of(page), "div", "para");
  ASSERT_EQ(paras.size(), 2u);
  std::string first = Html_Attr(*paras[0], "style");
  EXPECT_NE(first.find("margin-top:0.3cm"), std::string::npos) << first;
  EXPECT_NE(first.find("padding-left:0.9cm"), std::string::npos) << first;
  EXPECT_NE(first.find("text-indent:-0.3cm"), std::string::npos) << first;
  // Pieces after a tab jump start at the stops, measured from the margin: the
  // first piece starts at the left indent.
  auto cells = Html_By_Tag(*paras[0], "span", "tc");
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_NE(Html_Attr(*cells[0], "style").find("min-width:3.4cm"), std::string::npos);
  EXPECT_NE(Html_Attr(*cells[1], "style").find("min-width:5cm"), std::string::npos);
  EXPECT_EQ(Html_Text(*cells[2]), "c");
  EXPECT_TRUE(Html_Has_Class(*paras[1], "m7"));
  EXPECT_NE(Html_Attr(*paras[1], "style").find("margin-top:0.5cm"), std::string::npos);
  auto cells2 = Html_By_Tag(*paras[1], "span", "tc");
  ASSERT_EQ(cells2.size(), 2u);
  EXPECT_NE(Html_Attr(*cells2[0], "style").find("min-width:2.5cm"), std::string::npos);
}

// --- headings and contents -------------------------------------------------

TEST(OliRender, NumberedHeadingsAndBookmarksGiveALinkedContents) {
  std::string doc = Doc({
      "#CONTENTS",                             // contents entry of the document
      " POS. 12: Trägerstoß",                  // its line: position number and title
      "#OLI_BOOKMARK 16 «╬@1. Eingabe»",       // opens a contents level
      "",
      "#SHOWPARA", "0x0", "5", "-1",           // mode 5: level-1 heading
      " ╬@1. Eingabe",                         // heading marker, number, title
      "#END_OF_TEXT", "0x0", "-1",
      "#OLI_BOOKMARK 0 «╬@1.1. Schrauben»",    // plain heading entry
      "",
      "#SHOWPARA", "0x0", "4", "-1",
      " ╬H╬@1.1. Schrauben╬r",                 // level-2 heading, emphasised
      "#END_OF_TEXT", "0x0", "-1",
      "#OLI_BOOKMARK 17 -",                    // closes the level
      "#OLI_BOOKMARK 19 =0",                   // before a load combination
      "#OLI_BOOKMARK 16 «╬@2. Lk 1»",          // the combination's level
      "",
      "#SHOWPARA", "0x0", "5", "-1",
      " ╬@2. Lk 1",
      "#END_OF_TEXT", "0x0", "-1",
      "#OLI_BOOKMARK 17 =0",                   // closes it (int form)
  });
  OliPage page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  EXPECT_EQ(page.report.title, Oli_U8(u8"POS. 12: Trägerstoß"));
  auto headings = Oli_Page_Headings(page);
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_EQ(headings[0], std::make_pair(1, std::string("1. Eingabe")));
  EXPECT_EQ(headings[1], std::make_pair(2, std::string("1.1. Schrauben")));
  EXPECT_EQ(headings[2], std::make_pair(1, std::string("2. Lk 1")));
  auto toc = Oli_Page_Toc(page);
  ASSERT_EQ(toc.size(), 3u);
  EXPECT_EQ(toc[0].depth, 0);
  EXPECT_EQ(toc[0].text, "1. Eingabe");
  EXPECT_EQ(toc[1].depth, 1);
  EXPECT_EQ(toc[2].depth, 0);
  // Each entry links to an anchor that stands right before its heading.
  for (const OliTocEntry& e : toc) {
    const HtmlNode* anchor = Html_By_Id(Main_Of(page), e.target);
    ASSERT_NE(anchor, nullptr) << e.text;
    const auto& siblings = anchor->parent->kids;
    size_t at = 0;
    while (siblings[at].get() != anchor) ++at;
    ASSERT_LT(at + 1, siblings.size());
    EXPECT_EQ(Html_Trim(Html_Text(*siblings[at + 1])), e.text);
  }
  auto lk = Html_By_Tag(*page.root, "li", "lk");
  ASSERT_EQ(lk.size(), 1u);
  EXPECT_NE(Html_Text(*lk[0]).find("Lk 1"), std::string::npos);
}

// --- tables ------------------------------------------------------------------

TEST(OliRender, TablesAreCutIntoCellsAtTheirColumnPositions) {
  std::string doc = Doc({
      "#SHOWTABLE",                                   // table block
      "0 1 1",                                        // one heading line and one title line
      " ╬HKombinationsbeiwerte",                      // the heading line (kind 2)
      " Straßenbrücken",                               // the title line (kind 3)
      "1 1 -1 -1 3",                                  // a heading row, a unit row, three positions
      " 10 16 22",                                    // column boundaries in printed characters
      " Einwirkung ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r",  // heading row: psi with indices (markup not counted)
      "            -     -     -",                    // unit row
      " Verkehr    0.75  0.40  0.00",                 // data rows
      " Wind       0.60  0.20  0.00",
      "#END_OF_TEXT",
  });
  OliPage page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  auto rows = Oli_Page_Table(page, 0);
  ASSERT_EQ(rows.size(), 4u);
  const std::vector<std::string> heading = {"Einwirkung", Oli_U8(u8"ψ0"), Oli_U8(u8"ψ1"), Oli_U8(u8"ψ2")};
  EXPECT_EQ(rows[0], heading);
  EXPECT_EQ(rows[2], (std::vector<std::string>{"Verkehr", "0.75", "0.40", "0.00"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"Wind", "0.60", "0.20", "0.00"}));
  const HtmlNode& table = *Oli_Page_Tables(page)[0];
  EXPECT_EQ(Html_By_Tag(table, "th").size(), 8u);  // heading and unit rows
  EXPECT_EQ(Html_Text(*Html_By_Tag(table, "div", "tt2")[0]), "Kombinationsbeiwerte");
  EXPECT_EQ(Html_Text(*Html_By_Tag(table, "div", "tt3")[0]), Oli_U8(u8"Straßenbrücken"));
}

TEST(OliRender, TitleTablesWithoutRowsEndAtTheirColumnLine) {
  std::string doc = Doc({
      "#SHOWTABLE",             // title line in its table form
      " 0 0 1",                 // one title line
      " Teilschnittgrößen",      // the title
      " 0 0 0 0",               // column line without rows: no end line follows
      "#OLI_YPOS 1 -0.8500",    // the writer moves back up
      "#SHOWTABLE",             // a main title: its first line is of kind 1
      "1 3 0",                  // one main title, three headings
      " Ausgewählte Parameter",
      " DE",
      " ",
      " EN 1995",
      "0 0 0 0 0",              // column line with a zero count, no rows
  });
  std::string after = Para({"danach"});
  OliPage page = Oli_Page_From_Bytes(doc + after);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  auto tables = Oli_Page_Tables(page);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(Html_Text(*Html_By_Tag(*tables[0], "div", "tt3")[0]), Oli_U8(u8"Teilschnittgrößen"));
  EXPECT_EQ(Html_By_Tag(*tables[1], "div", "tt2").size(), 3u);
  EXPECT_EQ(Html_By_Tag(Main_Of(page), "div", "para").size(), 1u);
  // The move after a table takes back most of the room below it.
  std::string style = Html_Attr(*tables[1], "style");
  EXPECT_NE(style.find("margin-top:-0.25cm"), std::string::npos) << style;
}

TEST(OliRender, ConversionFlagShowsTableCellsWithoutMarkup) {
  std::string doc = Doc({
      "#OLI_CONVERSION 1",      // literature table: cells as they stand
      "#SHOWTABLE", " 0 0 0", "0 0 -1 -1",
      "  [1] DIN ╬b18800",      // the escape byte is shown, not applied
      "#END_OF_TEXT",
      "#OLI_CONVERSION 0",
  });
  OliPage page = Oli_Page_From_Bytes(doc);
  auto rows = Oli_Page_Table(page, 0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], Oli_U8(u8"[1] DIN ╬b18800"));
}

// --- graphic blocks ----------------------------------------------------------

// A graphic block header of the drawing writer for a box in paper cm.
std::string Graphic_Head(const char* box) {
  return Doc({
      "",
      "",
      "#SHOWGRAFIC",  // graphic block
      " 0 0 0",       // no captions of the first group
      " 0 0 0",       // nor of the second
      "-1",           // block kind
      box,            // x range, then y range, in paper cm
  });
}

// The strokes of a hatch path: "M x y L x y" lines, "M x y h0" dots.
struct HatchStroke {
  double x1, y1, x2, y2;
};
std::vector<HatchStroke> Hatch_Strokes(const std::string& d) {
  std::vector<HatchStroke> out;
  const char* p = d.c_str();
  while (*p == 'M') {
    char* end = nullptr;
    HatchStroke h{};
    h.x1 = std::strtod(p + 1, &end);
    h.y1 = std::strtod(end, &end);
    if (*end == 'L') {
      h.x2 = std::strtod(end + 1, &end);
      h.y2 = std::strtod(end, &end);
    } else if (end[0] == 'h' && end[1] == '0') {
      h.x2 = h.x1, h.y2 = h.y1, end += 2;
    } else {
      ADD_FAILURE() << "unreadable hatch path at: " << end;
      break;
    }
    out.push_back(h);
    p = end;
  }
  EXPECT_EQ(*p, '\0') << "unread rest of the hatch path: " << p;
  return out;
}

// Inside the closed polygon of page corners or on its edge (within tol).
bool Inside_Or_On(const std::vector<double>& xy, double x, double y, double tol = 2e-4) {
  bool in = false;
  const size_t n = xy.size() / 2;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
    const double dx = xj - xi, dy = yj - yi, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((x - xi) * dx + (y - yi) * dy) / len2, 0.0, 1.0) : 0.0;
    if (std::hypot(x - xi - t * dx, y - yi - t * dy) <= tol) return true;
    if ((yi > y) != (yj > y) && x < xi + (y - yi) * dx / dy) in = !in;
  }
  return in;
}

TEST(OliRender, GraphicPrimitivesKeepTheirPaperCoordinates) {
  std::string doc = Graphic_Head("0.000000 10.000000 0.000000 5.000000") +  // y runs upward
                    Doc({
                        " 4 2",                                          // line weight 2
                        " 38 2 0.1 0.1 0",                               // dashed line type
                        " 1  1.000000 1.000000 9.000000 1.000000",       // a line near the bottom
                        " 38 0   0",                                     // solid again
                        "50 230 0 0",                                    // line colour red
                        " 20  55",                                       // solid fill pattern
                        " 18 3 1.000000 2.000000 2.000000 4.000000 3.000000 2.000000 ",  // triangle
                        " 20  0",                                        // blank fill
                        " 24  5.000000 4.000000 7.000000 2.000000",      // rectangle: left top, right bottom
                        " 30",                                           // group begin
                        " 52",                                           // colours kept
                        "50 0 0 255",                                    // blue inside the group
                        " 4 4",                                          // heavy lines inside the group
                        " 1  0.000000 0.000000 1.000000 0.000000",
                        " 31",                                           // group end: weight back
                        " 53",                                           // colours back
                        " 1  0.000000 5.000000 1.000000 5.000000",       // red, weight 2 again
                        " 13 0.300000",                                  // text height 0.3 cm
                        " 2 1.000000 3.000000 «links»",                  // standard text
                        " 9 5.000000 3.000000 5.000000 3.000000 210 «Mitte»",  // centred text
                        " 9 9.000000 3.000000 9.000000 3.000000 204 «rechts»", // ends at the point
                        " 14 90.000000 0",                               // text angle 90 degrees
                        " 3 8.000000 1.000000 «hoch»",                   // turned text
                        " 14 180.000000 0",                              // upside down
                        " 10 8.000000 4.000000 8.000000 4.000000 209 «kopf»",  // shown turned back
                        " -1",                                           // end of the block
                    });
  OliPage page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  auto graphics = Oli_Page_Graphics(page);
  ASSERT_EQ(graphics.size(), 1u);
  const HtmlNode& svg = *graphics[0];
  EXPECT_EQ(Html_Attr(svg, "width"), "10cm");
  EXPECT_EQ(Html_Attr(svg, "height"), "5cm");
  auto lines = Html_By_Tag(svg, "line");
  ASSERT_EQ(lines.size(), 3u);
  // The top of the box is y = 5 in the block, 0 on the page.
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "x1"), 1);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "y1"), 4);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "x2"), 9);
  EXPECT_EQ(Html_Attr(*lines[0], "stroke-dasharray"), "0.1 0.1");
  EXPECT_EQ(Html_Attr(*lines[1], "stroke"), "#0000ff");
  EXPECT_GT(Html_Num(*lines[1], "stroke-width"), Html_Num(*lines[0], "stroke-width"));
  EXPECT_EQ(Html_Attr(*lines[2], "stroke"), "#e60000");
  EXPECT_EQ(Html_Attr(*lines[2], "stroke-width"), Html_Attr(*lines[0], "stroke-width"));
  EXPECT_EQ(Html_Attr(*lines[2], "stroke-dasharray"), "");
  auto polys = Html_By_Tag(svg, "polygon");
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(Html_Attr(*polys[0], "points"), "1,3 2,1 3,3");
  EXPECT_EQ(Html_Attr(*polys[0], "fill"), "#e60000");
  auto rects = Html_By_Tag(svg, "rect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_DOUBLE_EQ(Html_Num(*rects[0], "x"), 5);
  EXPECT_DOUBLE_EQ(Html_Num(*rects[0], "y"), 1);
  EXPECT_DOUBLE_EQ(Html_Num(*rects[0], "width"), 2);
  EXPECT_DOUBLE_EQ(Html_Num(*rects[0], "height"), 2);
  EXPECT_EQ(Html_Attr(*rects[0], "fill"), "#ffffff");
  auto texts = Html_By_Tag(svg, "text");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(Html_Text(*texts[0]), "links");
  EXPECT_EQ(Html_Attr(*texts[0], "text-anchor"), "");
  EXPECT_DOUBLE_EQ(Html_Num(*texts[0], "y"), 2);  // standing on the point
  EXPECT_EQ(Html_Attr(*texts[1], "text-anchor"), "middle");
  EXPECT_NEAR(Html_Num(*texts[1], "y"), 2 + 0.35 * 0.3, 1e-9);  // centred on it
  EXPECT_EQ(Html_Attr(*texts[2], "text-anchor"), "end");
  EXPECT_EQ(Html_Attr(*texts[3], "transform"), "rotate(-90 8 4)");
  // Turned by 180 degrees the text would stand on its head: it is shown upright,
  // ending at the point instead of starting there.
  EXPECT_EQ(Html_Attr(*texts[4], "transform"), "");
  EXPECT_EQ(Html_Attr(*texts[4], "text-anchor"), "end");
}

TEST(OliRender, DownwardBlocksAndFillPatternsFollowTheBox) {
  // The sample sheet of fill patterns: a block 15 cm wide and 26 cm high whose
  // y runs downward from 0 at its top.
  std::string doc = Graphic_Head("0.000000 15.000000 26.000000 0.000000") +
                    Doc({
                        " 20  13",                                      // a hatch
                        " 24  0.000000 2.000000 2.500000 0.000000",     // the first field, at the top
                        " 20  5",                                       // a tint
                        " 24  2.500000 2.000000 5.000000 0.000000",
                        " 1  0.000000 0.000000 0.000000 2.000000",      // its left side
                        " -1",
                    });
  OliPage page = Oli_Page_From_Bytes(doc);
  const HtmlNode& svg = *Oli_Page_Graphics(page).at(0);
  // The hatched field is its hatch lines, all within 0 .. 2.5 by 0 .. 2
  // from the block's top; the tinted one a rectangle.
  auto hatches = Html_By_Tag(svg, "path", "hatch");
  ASSERT_EQ(hatches.size(), 1u);
  const std::vector<HatchStroke> strokes = Hatch_Strokes(Html_Attr(*hatches[0], "d"));
  ASSERT_GT(strokes.size(), 5u);
  for (const HatchStroke& h : strokes)
    for (double x : {h.x1, h.x2}) EXPECT_TRUE(x >= -1e-4 && x <= 2.5 + 1e-4) << x;
  for (const HatchStroke& h : strokes)
    for (double y : {h.y1, h.y2}) EXPECT_TRUE(y >= -1e-4 && y <= 2 + 1e-4) << y;
  auto rects = Html_By_Tag(svg, "rect");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_DOUBLE_EQ(Html_Num(*rects[0], "y"), 0);
  EXPECT_DOUBLE_EQ(Html_Num(*rects[0], "height"), 2);
  EXPECT_EQ(Html_Attr(*rects[0], "fill"), "#808080");  // black at half strength
  auto lines = Html_By_Tag(svg, "line");
  ASSERT_GE(lines.size(), 1u);
  const HtmlNode& side = *lines.back();
  EXPECT_DOUBLE_EQ(Html_Num(side, "y1"), 0);
  EXPECT_DOUBLE_EQ(Html_Num(side, "y2"), 2);
}

// Hatched and dotted areas are strokes cut to the area, never pattern fills
// (a browser prints every use of a pattern as a picture of its own): an
// L-shaped area in each kind of hatch keeps every stroke's ends and middle
// inside it, the notch stays empty, and the lines keep the pattern's colour
// and spacing.
TEST(OliRender, HatchedAreasAreStrokesInsideTheArea) {
  // The L in page cm from the block's top left: 0..4 wide, 0..3 high, the
  // notch 2..4 by 0..1.5 cut out; y runs upward in the box (0 .. 5).
  const std::vector<double> ell = {0, 0, 2, 0, 2, 1.5, 4, 1.5, 4, 3, 0, 3};
  std::string area = " 18 6";
  for (size_t i = 0; i < ell.size(); i += 2)
    area += " " + std::to_string(ell[i]) + " " + std::to_string(5 - ell[i + 1]);
  struct Case {
    int pattern;
    bool dots;
    double step;  // distance of neighbouring lines or dots, cm
  };
  const Case cases[] = {{13, false, 0.36 - 0.028 * 2}, {26, false, 0.36 - 0.028 * 5}, {34, false, 0.36 - 0.028 * 3},
                        {43, false, 0.36 - 0.028 * 2}, {59, true, 0.26 - 0.02 * 9},  {100 * 256 + 13, false, 0.304}};
  for (const Case& c : cases) {
    std::string doc = Graphic_Head("0.000000 6.000000 0.000000 5.000000") +
                      Doc({"50 30 150 30", " 20 " + std::to_string(c.pattern), area,
                           " 20 " + std::to_string(c.pattern), " 24 4.500000 4.000000 5.500000 5.000000", " -1"});
    OliPage page = Oli_Page_From_Bytes(doc);
    const HtmlNode& svg = *Oli_Page_Graphics(page).at(0);
    EXPECT_TRUE(Html_By_Tag(svg, "pattern").empty()) << c.pattern;
    EXPECT_TRUE(Html_By_Tag(svg, "polygon").empty()) << c.pattern;
    auto paths = Html_By_Tag(svg, "path", "hatch");
    ASSERT_EQ(paths.size(), 2u) << c.pattern;
    EXPECT_EQ(Html_Attr(*paths[0], "stroke"), "#1e961e") << c.pattern;
    EXPECT_EQ(Html_Attr(*paths[0], "fill"), "none") << c.pattern;
    const std::vector<HatchStroke> strokes = Hatch_Strokes(Html_Attr(*paths[0], "d"));
    ASSERT_GT(strokes.size(), 8u) << c.pattern;
    for (const HatchStroke& h : strokes) {
      for (double t : {0.0, 0.5, 1.0}) {
        const double x = h.x1 + t * (h.x2 - h.x1), y = h.y1 + t * (h.y2 - h.y1);
        EXPECT_TRUE(Inside_Or_On(ell, x, y)) << c.pattern << ": " << x << " " << y;
        EXPECT_FALSE(x > 2 + 1e-4 && y < 1.5 - 1e-4) << c.pattern << ": in the notch at " << x << " " << y;
      }
    }
    // Neighbouring parallel lines (or dots in a row) keep the pattern's step.
    double least = 1e9;
    for (size_t i = 0; i + 1 < strokes.size(); ++i) {
      const HatchStroke &a = strokes[i], &b = strokes[i + 1];
      const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, len = std::hypot(dx, dy);
      if (!c.dots && std::fabs(dx * (b.y2 - b.y1) - dy * (b.x2 - b.x1)) > 1e-3 * len) continue;  // other direction
      const double d = c.dots ? std::hypot(b.x1 - a.x1, b.y1 - a.y1)
                              : len > 1e-6 ? std::fabs((b.x1 - a.x1) * dy - (b.y1 - a.y1) * dx) / len : 1e9;
      if (d > 1e-6) least = std::min(least, d);
    }
    EXPECT_NEAR(least, c.step, 1e-3) << c.pattern;
    // The square beside it: its strokes within 4.5 .. 5.5 by 0 .. 1.
    for (const HatchStroke& h : Hatch_Strokes(Html_Attr(*paths[1], "d")))
      for (double t : {0.0, 1.0}) {
        const double x = h.x1 + t * (h.x2 - h.x1), y = h.y1 + t * (h.y2 - h.y1);
        EXPECT_TRUE(x >= 4.5 - 1e-4 && x <= 5.5 + 1e-4 && y >= -1e-4 && y <= 1 + 1e-4) << c.pattern << ": " << x << " " << y;
      }
  }
}

// The text style record: 4 to 6 are the heading sizes of the graphic
// heading form; the styles 7 and 9 of composite elements and sketch frames
// keep the height (a sketch's labels stood at 0.72 cm beside 0.21 cm
// dimension texts); 3 makes a label's index smaller; a set height holds.
TEST(OliRender, TextStylesAndHeights) {
  struct Case {
    std::vector<std::string> records;
    double size;
  };
  const Case cases[] = {
      {{" 7 5"}, 0.4},
      {{" 7 4"}, 0.32},
      {{" 7 9"}, 0.3},
      {{" 7 7"}, 0.3},
      {{" 7 9", " 7 3"}, 0.21},
      {{" 13 0.210000", " 7 9"}, 0.21},
      {{" 13 0.250000", " 7 5"}, 0.25},
  };
  for (const Case& c : cases) {
    std::string doc = Graphic_Head("0.000000 6.000000 0.000000 3.000000");
    for (const std::string& r : c.records) doc += r + "\n";
    doc += Doc({" 2 1.000000 1.000000 «a8»", " -1"});
    OliPage page = Oli_Page_From_Bytes(doc);
    auto texts = Html_By_Tag(*Oli_Page_Graphics(page).at(0), "text");
    ASSERT_EQ(texts.size(), 1u) << c.records[0];
    EXPECT_NEAR(Html_Num(*texts[0], "font-size"), c.size, 1e-9) << c.records[0];
  }
}

TEST(OliRender, DimensionLineIsDrawnFromItsRecords) {
  // The records a dimension line of 4 cm from (1, 1) to (5, 1) writes with the
  // text size h = 0.1 cm at scale 1 in a block of 6 cm by 3 cm: the line
  // reaches h beyond both points, strokes from 4h above to 2h below each point,
  // ticks of half extent cos 45 * 0.1 * 0.5657 * 1.5 = 0.06, the text "4" of
  // height 2.1 h centred 1.6 h above the middle and its blank superscript
  // (0.75 * 2.1 h high) after it, 0.4 * 0.21 to the right and 0.25 * 0.21 up.
  std::string doc = Graphic_Head("0.000000 6.000000 0.000000 3.000000") +
                    Doc({
                        " 30",                                          // group begin
                        " 52",
                        " 4 1",                                         // weight 1
                        " 38 0   0",                                    // solid
                        " 1  0.900000 1.000000 5.100000 1.000000",      // dimension line
                        " 1  1.000000 1.400000 1.000000 0.800000",      // stroke at the first point
                        " 1  5.000000 1.400000 5.000000 0.800000",      // stroke at the second point
                        " 1  0.940000 0.940000 1.060000 1.060000",      // tick at the first point
                        " 1  4.940000 0.940000 5.060000 1.060000",      // tick at the second point
                        " 13 0.210000",                                 // text height 2.1 h
                        " 8 6",                                         // style of dimension texts
                        " 14 0.000000 0",                               // text angle of the line
                        " 10 3.000000 1.160000 3.000000 1.160000 210 «4»",  // the measure
                        " 13 0.157500",                                 // superscript height
                        " 14 0.000000 0",
                        " 3 3.084000 1.212500 « »",                     // the blank superscript
                        " 31",                                          // group end
                        " 53",
                        " -1",
                    });
  OliPage page = Oli_Page_From_Bytes(doc);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  const HtmlNode& svg = *Oli_Page_Graphics(page).at(0);
  auto lines = Html_By_Tag(svg, "line");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "x1"), 0.9);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "y1"), 2);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "x2"), 5.1);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[1], "y1"), 1.6);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[1], "y2"), 2.2);
  auto texts = Html_By_Tag(svg, "text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(Html_Text(*texts[0]), "4");
  EXPECT_DOUBLE_EQ(Html_Num(*texts[0], "x"), 3);
  EXPECT_EQ(Html_Attr(*texts[0], "text-anchor"), "middle");
  EXPECT_NEAR(Html_Num(*texts[0], "y"), 3 - 1.16 + 0.35 * 0.21, 1e-4);
  EXPECT_DOUBLE_EQ(Html_Num(*texts[0], "font-size"), 0.21);
  EXPECT_DOUBLE_EQ(Html_Num(*texts[1], "font-size"), 0.1575);
}

// A picture the page cannot show keeps its place but shows nothing of its
// record: a kind of picture no page shows (its name means nothing to the
// reader) is left out; a picture not found is named with the folder it was
// looked for in, and the page is incomplete.
TEST(OliRender, PicturesThePageCannotShowAreLeftOutWithoutTheirName) {
  const char* data = std::getenv("DATA");
  std::string kept = data ? data : "";
  unsetenv("DATA");
  const struct {
    const char* name;
    const char* note;  // null: none
  } cases[] = {
      {"%FONT%\\kos_lasten1_0.ocm", "Bild kos_lasten1_0.ocm fehlt im Ordner (kein Bildordner: DATA ist nicht gesetzt)"},
      {"%FONT%\\Logo.wmf", nullptr},
      {"Skizze.ocm", "Bild Skizze.ocm fehlt im Ordner (kein Dokumentordner)"},  // rendered from memory
  };
  for (const auto& c : cases) {
    const char* name = c.name;
    std::string doc = Doc({
        "#SHOWGRAFIC",  // a picture block beside the load table
        "0 0 0",
        "0 0 0",
        "-1",
        "0 5.000000 0 3.000000",                  // 5 cm wide, 3 cm high
        std::string("27 0 3.000000 ") + name,     // the picture's upper left corner
        "-1",
    });
    OliPage page = Oli_Page_From_Bytes(doc);
    EXPECT_EQ(page.report.status, c.note ? OLIVIEW_INCOMPLETE : OLIVIEW_OK) << page.report.message;
    EXPECT_EQ(page.report.missing_pictures, c.note ? 1 : 0);
    const HtmlNode& svg = *Oli_Page_Graphics(page).at(0);
    EXPECT_DOUBLE_EQ(Html_Num(svg, "width"), 5) << name;
    EXPECT_DOUBLE_EQ(Html_Num(svg, "height"), 3) << name;
    EXPECT_TRUE(Html_By_Tag(svg, "rect").empty()) << name;
    EXPECT_TRUE(Html_By_Tag(svg, "text").empty()) << name;
    EXPECT_EQ(page.html.find("Logo"), std::string::npos) << name;
    if (c.note) {
      EXPECT_EQ(page.report.message, std::string("Zeile 6: ") + c.note);
      const std::vector<std::string> notes = Oli_Page_Notes(page);
      ASSERT_EQ(notes.size(), 1u);
      EXPECT_NE(notes[0].find(c.note), std::string::npos) << notes[0];
    } else {
      EXPECT_TRUE(Oli_Page_Notes(page).empty());
    }
  }
  if (data) setenv("DATA", kept.c_str(), 1);
}

TEST(OliRender, EmbeddedPicturesAreShownFromTheirBytes) {
  std::string doc = Graphic_Head("0 4 0 2") +
                    Doc({
                        "75 4098 0 2 4 2 «.png»",  // picture record: size pair given, bytes follow
                        "{89504e470d0a1a0a}",      // the bytes in hexadecimal
                        " -1",
                    });
  OliPage page = Oli_Page_From_Bytes(doc);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  auto images = Html_By_Tag(*Oli_Page_Graphics(page).at(0), "image");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(Html_Attr(*images[0], "href"), "data:image/png;base64,iVBORw0KGgo=");
  EXPECT_DOUBLE_EQ(Html_Num(*images[0], "width"), 4);
}

// --- layout records ----------------------------------------------------------

TEST(OliRender, StoredPositionsPutContentSideBySide) {
  std::string doc = Doc({"#OLI_STORE_Y 1",              // remember the position
                         "#OLI_MARGINS 1 12.0000 0.0000"}) +  // a column 12 cm from the left
                    Para({"rechts"}) +
                    Doc({"#OLI_RESTORE_Y 1",            // back up: beside what came after the store
                         "#OLI_MARGINS 1 0.0000 0.0000"}) +
                    Para({"links"}) +
                    Doc({"#OLI_YPOS 4 0.3000"}) +       // below the lowest of both, then 0.3 cm
                    Para({"darunter"});
  OliPage page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  auto bands = Html_By_Tag(Main_Of(page), "div", "band");
  ASSERT_EQ(bands.size(), 1u);
  std::vector<const HtmlNode*> lanes;
  for (const auto& k : bands[0]->kids) lanes.push_back(k.get());
  ASSERT_EQ(lanes.size(), 2u);
  EXPECT_EQ(Html_Trim(Html_Text(*lanes[0])), "rechts");
  EXPECT_NE(Html_Attr(*Html_By_Tag(*lanes[0], "div", "para")[0], "style").find("margin-left:12cm"),
            std::string::npos);
  EXPECT_EQ(Html_Trim(Html_Text(*lanes[1])), "links");
  // The last paragraph follows the band, outside it.
  const HtmlNode* below = Html_By_Tag(Main_Of(page), "div", "para").back();
  EXPECT_EQ(below->parent, bands[0]->parent);
  EXPECT_NE(Html_Attr(*below, "style").find("margin-top:0.3cm"), std::string::npos);
}

struct MarginCase {
  const char* name;
  std::string records;
  const char* expected;  // margins of the paragraph that follows
};

TEST(OliRender, MarginRecordsSetRestoreAndStackTheMargins) {
  const std::vector<MarginCase> cases = {
      {"set", "#OLI_MARGINS 1 1.4000 2.0000\n", "margin-left:1.4cm;margin-right:2cm;"},
      {"side-by-side column", "#OLI_MARGINS 65537 9.0000 0.0000\n", "margin-left:9cm;"},
      {"negative left restores the margins before",
       "#OLI_MARGINS 1 3.0000 0.0000\n#OLI_MARGINS 1 5.0000 0.0000\n#OLI_MARGINS 1 -8.0000 0.0000\n",
       "margin-left:3cm;"},
      {"push and pop", "#OLI_MARGINS 1 2.0000 0.0000\n#OLI_PUSH_MARGINS 0\n#OLI_MARGINS 1 7.0000 0.0000\n"
                       "#OLI_POP_MARGINS 1048576\n",
       "margin-left:2cm;"},
      {"pop of an empty stack", "#OLI_MARGINS 1 2.0000 0.0000\n#OLI_POP_MARGINS 1048576\n", ""},
      {"the same from a writer's own keyword line", "#SETMARGINS 1 4.0 0.0\n", "margin-left:4cm;"},
  };
  for (const MarginCase& c : cases) {
    OliPage page = Oli_Page_From_Bytes(c.records + Para({"x"}));
    auto paras = Html_By_Tag(Main_Of(page), "div", "para");
    ASSERT_EQ(paras.size(), 1u) << c.name;
    EXPECT_EQ(Html_Attr(*paras[0], "style"), c.expected) << c.name;
    EXPECT_EQ(page.report.status, OLIVIEW_OK) << c.name;
  }
}

TEST(OliRender, ReservedSpaceKeepsTheFollowingBlocksTogether) {
  std::string doc = Doc({"#OLI_RESERVE 0.7600"}) +  // keep two lines together
                    Para({"eins"}) + Para({"zwei"}) + Para({"drei"});
  OliPage page = Oli_Page_From_Bytes(doc);
  auto keeps = Html_By_Tag(Main_Of(page), "div", "keep");
  ASSERT_EQ(keeps.size(), 1u);
  EXPECT_EQ(Html_By_Tag(*keeps[0], "div", "para").size(), 2u);
  EXPECT_EQ(Html_By_Tag(Main_Of(page), "div", "para").size(), 3u);
}

// Two views each under its heading, each reserved and laid side by side in
// its band, as the detail views are written: the second reservation ends
// the first group (its rest of room is covered), so that the first views
// stay on their page when the second group goes to the next, and the move
// upward before the second heading is its group's, not the heading's.
TEST(OliRender, AReservationEndsTheGroupBeforeIt) {
  const auto views = [](const char* heading) {
    return Doc({"#OLI_RESERVE 3.0000"}) + Para({heading}) + Doc({"#OLI_STORE_Y 1"}) + Graphic_Head("0 5 0 1") +
           Doc({" -1", "#OLI_YPOS 4 0.0000"});
  };
  const std::string doc = views("Details A") + Doc({"#OLI_YPOS 1 -0.5000"}) + views("Details B");
  OliPage page = Oli_Page_From_Bytes(doc);
  auto keeps = Html_By_Tag(Main_Of(page), "div", "keep");
  ASSERT_EQ(keeps.size(), 2u);
  for (const HtmlNode* k : keeps) EXPECT_EQ(Html_By_Tag(*k, "div", "para").size(), 1u);
  EXPECT_EQ(Html_Attr(*keeps[1], "style"), "margin-top:-0.5cm");
  EXPECT_EQ(Html_Attr(*Html_By_Tag(*keeps[1], "div", "para")[0], "style"), "");
  EXPECT_EQ(page.report.status, OLIVIEW_OK);
}

TEST(OliRender, PageBreaksBecomeCssPageBreaksButNotBeforeTheFirstContent) {
  std::string doc = Para({"#NEWPAGE"}) +                // the document's head: a break first
                    Para({"Seite 1"}) + Doc({"#NEWPAGE"}) +  // a break line of its own
                    Para({"Seite 2", "#NEWPAGE", "Seite 3"});  // and inside a paragraph
  OliPage page = Oli_Page_From_Bytes(doc);
  auto breaks = Html_By_Tag(Main_Of(page), "div", "pb");
  EXPECT_EQ(breaks.size(), 2u);
  EXPECT_NE(page.html.find(".pb{break-before:page"), std::string::npos);
  EXPECT_NE(page.html.find("@page{size:A4"), std::string::npos);
}

TEST(OliRender, MovesAfterBlocksTakeBackTheRoomBelowThem) {
  std::string doc = Graphic_Head("0 5 0 1") + Doc({" -1", "#OLI_YPOS 1 -0.5000"}) +  // graphic, then up 0.5
                    Para({"direkt"}) + Doc({"#OLI_YPOS 1 0.2000"}) + Para({"Abstand"});
  OliPage page = Oli_Page_From_Bytes(doc);
  auto paras = Html_By_Tag(Main_Of(page), "div", "para");
  ASSERT_EQ(paras.size(), 2u);
  EXPECT_EQ(Html_Attr(*paras[0], "style"), "");
  EXPECT_EQ(Html_Attr(*paras[1], "style"), "margin-top:0.2cm;");
}

// Room asked for below the last content holds nothing up: on paper it would
// only start an empty page. Room between contents stays.
TEST(OliRender, RoomBelowTheLastContentIsNotKept) {
  struct Case {
    const char* what;
    std::string doc;
  };
  const std::vector<Case> cases = {
      {"a move after the last block", Para({"eins"}) + Doc({"#OLI_YPOS 1 0.3000"})},
      {"a move inside the last block", Doc({"#SHOWPARA", "0x0", "4", "-1", " eins", "#OLI_YPOS 1 0.3000",
                                            "#END_OF_TEXT", "0x0", "-1"})},
      {"side by side, then a move", Doc({"#OLI_STORE_Y 1", "#OLI_MARGINS 1 12.0000 0.0000"}) + Para({"rechts"}) +
                                        Doc({"#OLI_RESTORE_Y 1", "#OLI_MARGINS 1 0.0000 0.0000"}) + Para({"links"}) +
                                        Doc({"#OLI_YPOS 1 0.5000"})},
      {"kept together, then a move", Doc({"#OLI_RESERVE 2.0000"}) + Para({"eins"}) + Doc({"#OLI_YPOS 1 0.4000"})},
  };
  for (const Case& c : cases) {
    OliPage page = Oli_Page_From_Bytes(c.doc);
    ASSERT_NE(page.root, nullptr) << c.what;
    const size_t last = page.html.rfind("class=\"blk");
    ASSERT_NE(last, std::string::npos) << c.what;
    EXPECT_EQ(page.html.find("class=\"mv\"", last), std::string::npos) << c.what << ": " << page.html.substr(last);
  }
  OliPage page = Oli_Page_From_Bytes(Para({"eins"}) + Doc({"#OLI_YPOS 1 0.3000"}) + Para({"zwei"}));
  EXPECT_EQ(Html_Attr(*Html_By_Tag(Main_Of(page), "div", "para").back(), "style"), "margin-top:0.3cm;");
}

// --- broken input ------------------------------------------------------------

std::string Full_Document() {
  return Doc({"#CONTENTS", " POS. 1: Trägerstoß", "#OLI_BOOKMARK 16 «╬@1. Eingabe»"}) +
         Para({"╬@1. Eingabe", "N╬\\Ed╬r = 12 kN"}) +
         Doc({"#SHOWTABLE", " 0 0 0", "1 0 -1 -1 1", " 6", " a     b", " 1     2", "#END_OF_TEXT"}) +
         Graphic_Head("0 5 0 2") + Doc({" 1  0 0 5 2", " 2 1 1 «x»", " -1", "#OLI_BOOKMARK 17 -"});
}

TEST(OliRender, TruncatedDocumentsShowWhatWasReadAndSaySo) {
  std::string full = Full_Document();
  OliPage whole = Oli_Page_From_Bytes(full);
  ASSERT_EQ(whole.report.status, OLIVIEW_OK) << whole.report.message;
  // Cut inside the table: the paragraph before it is still shown.
  size_t cut = full.find(" 1     2");
  OliPage page = Oli_Page_From_Bytes(full.substr(0, cut));
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_TRUNCATED);
  EXPECT_EQ(page.report.truncated, 1);
  EXPECT_NE(page.report.message.find("unvollständig"), std::string::npos);
  EXPECT_NE(Html_Text(Main_Of(page)).find("Eingabe"), std::string::npos);
  auto notes = Oli_Page_Notes(page);
  ASSERT_FALSE(notes.empty());
  EXPECT_NE(notes.back().find(Oli_U8(u8"unvollständig")), std::string::npos);
  // Every cut inside a line or a block is reported and the page always parses;
  // only where a block or record is complete may the document end.
  const std::vector<size_t> complete = {0, 2, 3, 4, 13, 20, 21, 22, 30, 31};  // lines kept
  for (size_t n = 1; n < full.size(); ++n) {
    OliPage p = Oli_Page_From_Bytes(full.substr(0, n));
    ASSERT_NE(p.root, nullptr) << "cut at " << n;
    size_t lines = size_t(std::count(full.begin(), full.begin() + long(n), '\n'));
    bool may_end = full[n - 1] == '\n' && std::find(complete.begin(), complete.end(), lines) != complete.end();
    EXPECT_EQ(p.report.status == OLIVIEW_OK, may_end) << "cut after " << lines << " lines at byte " << n;
  }
}

TEST(OliRender, RandomBytesEndInANoteAndAFailureStatus) {
  for (unsigned seed : {1u, 2u, 3u, 42u, 4711u}) {
    std::mt19937 gen(seed);
    std::string bytes;
    for (int i = 0; i < 6000; ++i) bytes += char(gen() & 0xFF);
    OliPage page = Oli_Page_From_Bytes(bytes);
    ASSERT_NE(page.root, nullptr) << seed;
    EXPECT_NE(page.report.status, OLIVIEW_OK) << seed;
    EXPECT_FALSE(page.report.message.empty()) << seed;
    EXPECT_FALSE(Oli_Page_Notes(page).empty()) << seed;
    for (unsigned char c : page.html) ASSERT_TRUE(c >= 0x20 || c == '\n' || c == '\t') << seed;
  }
  // Random bytes behind a valid start keep the valid part.
  std::mt19937 gen(7);
  std::string bytes = Para({"gut lesbar"}) + "#SHOWGRAFIC\n";
  for (int i = 0; i < 3000; ++i) bytes += char(gen() & 0xFF);
  OliPage page = Oli_Page_From_Bytes(bytes);
  ASSERT_NE(page.root, nullptr);
  EXPECT_NE(page.report.status, OLIVIEW_OK);
  EXPECT_NE(Html_Text(Main_Of(page)).find("gut lesbar"), std::string::npos);
}

TEST(OliRender, UnknownRecordsBecomeVisibleNotesAndReadingGoesOn) {
  std::string doc = Doc({"#OLI_TWIST 3"}) +                         // a layout record we do not know
                    Para({"vorher"}) + Doc({"#SHOWFOO", " x"}) +    // a block we do not know
                    Graphic_Head("0 5 0 2") + Doc({" 99 1 2", " 1  0 0 1 1", " -1"}) +  // unknown drawing record
                    Para({"nachher"});
  OliPage page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_DAMAGED);
  auto notes = Oli_Page_Notes(page);
  ASSERT_EQ(notes.size(), 4u);  // the record, the block, its text line, the drawing record
  EXPECT_NE(notes[0].find("#OLI_TWIST"), std::string::npos);
  EXPECT_NE(notes[3].find("99 1 2"), std::string::npos);
  std::string text = Html_Text(Main_Of(page));
  EXPECT_NE(text.find("vorher"), std::string::npos);
  EXPECT_NE(text.find("nachher"), std::string::npos);
  EXPECT_EQ(Html_By_Tag(*Oli_Page_Graphics(page).at(0), "line").size(), 1u);
}

TEST(OliRender, DeepNestingOfStoredPositionsStaysBounded) {
  std::string doc;
  for (int i = 0; i < 20000; ++i) doc += "#OLI_STORE_Y 1\n#OLI_RESERVE 2.0\n";
  doc += Para({"tief"});
  OliPage page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK);
  EXPECT_LE(Html_By_Tag(Main_Of(page), "div", "band").size(), 64u);
}

}  // namespace
