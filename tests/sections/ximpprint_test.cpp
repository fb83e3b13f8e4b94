// Imported sections on paper and on the screen: the printout's records,
// rendered through oliview; the line model, the queries by index and the
// preview of the program's picture.

#include "sections/ximpprint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../oli/drawing_capture.h"
#include "../tool_standin.h"
#include "core/codepage.h"
#include "core/memory.h"
#include "platform/kvrowin_draw.h"
#include "platform/kvrowin_viewer.h"
#include "platform/platform_test_draw.h"
#include "sections/xgeom.h"
#include "xsmodel_fixture.h"

namespace {

class ImportedViews : public xstest::SectionModelTest {
 protected:
  static ImportedSection* Make(const char* name, const std::string& text, int type = XIMPORT_THIN_WALLED) {
    ImportedSection* s = Ximport_New_Section();
    s->type = type;
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name);
    s->text = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "test", text.size() + 1));
    std::memcpy(s->text, text.c_str(), text.size() + 1);
    s->length = static_cast<int>(text.size()) + 1;
    return s;
  }
  std::string Print(bool marked_only = true) {
    const std::string path = root_ + "/sections.OLI";
    // A fresh writer, as at the start of a printout, whatever a test before left open.
    Start_Printout_State();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (marked_only)
      Ximport_Print_Marked(f);
    else
      Ximport_Print_Section(f, Ximport_Section_At(1));
    std::fclose(f);
    return Read_Whole_File(path);
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

// A T 200 x 100 on its centre lines (cm): flange 20 wide at z = 0, web 10 deep.
const std::string kTee =
    "\nNODES 4\n1 -10 0\n2 0 0\n3 10 0\n4 0 10\nLINES 3\n1 1 2 1.5\n2 2 3 1.5\n3 2 4 1\n"
    "VALUES\n.YMN -10\n.YMX 10\n.ZMN -0.75\n.ZMX 10\n.EY_ 0\n.EZ_ 2\n.A__ 40\n.I11 1083.33\n.IT_ 25.83\n";

TEST_F(ImportedViews, AThinWalledSectionIsPrintedWithItsDrawingAndTables) {
  Ximport_Mark_For_Print(Make("T 200 x 100", kTee), 1);
  Make("Not marked", kTee);
  Ximport_Mark_For_Print(Make("Block", "\nPOLYS 0\n4\n1 0 0 0\n2 4 0 0\n3 4 6 0\n4 0 6 0\nVALUES\n.A__ 24\n"
                                       ".I11 72\n.W1+ 24\n",
                              XIMPORT_THICK_WALLED),
                         1);
  const std::string doc = Print();
  Write_Whole_File(root_ + "/imported-section.OLI", doc);
  EXPECT_EQ(Count(doc, "Sonderquerschnitt: "), 2);
  EXPECT_EQ(Count(doc, "#SHOWGRAFIC"), 1);  // the thick-walled one has no drawing
  // Scale: 20 cm wide into 8, 10.75 into 6 of the nodes' extent 20 x 10 -> 0.4 cm per cm.
  // Plates: width t·s, from node to node, mirrored (X = (10 - y)·0.4 + 1, Y = (10 - z)·0.4 + 1).
  EXPECT_NE(doc.find(" 6 0.600000\n 1 9.000000 5.000000 5.000000 5.000000\n"), std::string::npos);
  EXPECT_NE(doc.find(" 6 0.600000\n 1 5.000000 5.000000 1.000000 5.000000\n"), std::string::npos);
  EXPECT_NE(doc.find(" 6 0.400000\n 1 5.000000 5.000000 5.000000 1.000000\n"), std::string::npos);
  EXPECT_EQ(Count(doc, " Global_Node_Mask\n"), 4);
  EXPECT_NE(doc.find(" 34 5.000000 1.000000 Global_Node_Mask\n"), std::string::npos);  // node 4 at z = 10
  EXPECT_NE(doc.find("210 « 4  »"), std::string::npos);
  EXPECT_NE(doc.find("210 «3 »"), std::string::npos);
  EXPECT_NE(doc.find("210 «S»"), std::string::npos);
  EXPECT_NE(doc.find("210 «200»"), std::string::npos);  // the width in mm
  EXPECT_NE(doc.find("210 «100»"), std::string::npos);
  EXPECT_NE(doc.find(" ╬b   4╬r      0.0   100.0\n"), std::string::npos);
  EXPECT_NE(doc.find(" ╬b   3╬r     2    4   10.0\n"), std::string::npos);
  EXPECT_NE(doc.find("Typ: dünnwandig"), std::string::npos);
  EXPECT_NE(doc.find(" Breite b = 200.0 mm, Höhe h = 107.5 mm\n"), std::string::npos);
  EXPECT_NE(doc.find(" Schwerpunkt z╬\\S╬r = 20.0 mm\n"), std::string::npos);
  EXPECT_NE(doc.find(" Torsionsträgheitsmoment I╬\\T╬r = 25.83 cm╬/4╬r\n"), std::string::npos);
  EXPECT_EQ(doc.find("Wölbwiderstand"), std::string::npos);  // no ".CM_": no line
  EXPECT_NE(doc.find("Typ: dickwandig (ohne Abbildung)\n  Kennwerte\n  Querschnittsfläche A = 24.00 cm²\n"),
            std::string::npos);
  EXPECT_EQ(doc.find("Not marked"), std::string::npos);

  // The page as a reader sees it.
  const std::string oli = root_ + "/imported-section.OLI", html = root_ + "/imported-section.html";
  const char* argv[] = {"oliview", oli.c_str(), "-o", html.c_str(), nullptr};
  ASSERT_EQ(OliView_Command(4, argv), 0);
  const std::string page = Read_Whole_File(html);
  EXPECT_EQ(Count(page, "<circle"), 4);  // the node markers
  EXPECT_NE(page.find(Cp850_To_Utf8("Punktkoordinaten")), std::string::npos);
  EXPECT_EQ(page.find(Cp850_To_Utf8("Unbekannter Zeichnungssatz")), std::string::npos);
  // The browser takes seconds: its picture only when asked for (JC_PICTURES names the folder).
  const char* pictures = std::getenv("JC_PICTURES");
  if (pictures && *pictures && OliView_Find_Browser()) {
    std::filesystem::create_directories(pictures);
    EXPECT_EQ(OliView_Browser_Run(html.c_str(), "png", (std::string(pictures) + "/jc-imported-section.png").c_str()), 0);
  }
}

TEST_F(ImportedViews, TheLineModelIsMovedByTheCentroid) {
  ImportedSection* s = Make("T", kTee + ".EY_ 5\n");  // the first ".EY_" (0) counts
  LineModel* m = Ximport_Line_Model(s);
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->node_count, 4);
  ASSERT_EQ(m->element_count, 3);
  EXPECT_DOUBLE_EQ(m->nodes[3]->z, 8.0);  // 10 - 2
  EXPECT_EQ(m->nodes[1]->element_count, 3);
  EXPECT_DOUBLE_EQ(m->elements[2]->t_start, 1.0);
  Line_Model_Free(m);
  // ".EY_" 5 cm moves y 10 to 5; the elements and their details from "NEWLINES".
  ImportedSection* d = Make("D", "\nNODES 2\n1 10 0\n2 10 20\nLINES 1\n7 1 2 1\n"
                                 "NEWLINES\n7 1 2 0 0 1.2 0.8 0.5 0 0.1 0.2 0.3 0.4 1 30 60 0\n -1\n"
                                 "VALUES\n.EY_ 5\n.EZ_ 10\n");
  m = Ximport_Line_Model(d);
  ASSERT_NE(m, nullptr);
  EXPECT_DOUBLE_EQ(m->nodes[0]->y, 5.0);
  EXPECT_DOUBLE_EQ(m->nodes[1]->z, 10.0);
  const LineModelElement& e = *m->elements[0];
  EXPECT_EQ(e.node_a, 0);
  EXPECT_EQ(e.node_b, 1);
  EXPECT_DOUBLE_EQ(e.t_start, 1.2);
  EXPECT_DOUBLE_EQ(e.t_end, 0.8);
  EXPECT_DOUBLE_EQ(e.rise, 0.5);
  EXPECT_DOUBLE_EQ(e.corner_1, 0.1);
  EXPECT_DOUBLE_EQ(e.corner_2, 0.2);
  EXPECT_DOUBLE_EQ(e.corner_3, 0.3);
  EXPECT_DOUBLE_EQ(e.corner_4, 0.4);
  EXPECT_DOUBLE_EQ(e.angle_start, 30);
  EXPECT_DOUBLE_EQ(e.angle_end, 60);
  Line_Model_Free(m);
  // A line to a node that is not there: no model.
  EXPECT_EQ(Ximport_Line_Model(Make("Bad", "\nNODES 1\n1 0 0\nLINES 1\n1 1 9 1\n")), nullptr);
  EXPECT_EQ(Ximport_Line_Model(Make("None", "\nVALUES\n.A__ 1\n")), nullptr);
}

TEST_F(ImportedViews, QueriesByIndex) {
  ASSERT_EQ(Ximport_Geometry_Hold(Make("T", kTee)), 1);
  EXPECT_EQ(Ximport_Geometry_Node_Count(), 4);
  EXPECT_EQ(Ximport_Geometry_Line_Count(), 3);
  struct Case {
    int j;
    double y0, z0, y1, z1, ny, nz;
  } cases[] = {{0, -10, 0, 0, 0, 0, 1}, {1, 0, 0, 10, 0, 0, 1}, {2, 0, 0, 0, 10, -1, 0}};
  for (const Case& c : cases) {
    double v[6];
    ASSERT_EQ(Ximport_Geometry_Line(c.j, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 1);
    const double want[6] = {c.y0, c.z0, c.y1, c.z1, c.ny, c.nz};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[i], want[i], 1e-12) << c.j << " " << i;
  }
  EXPECT_EQ(Ximport_Geometry_Line(3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(Ximport_Geometry_Line(-1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(Ximport_Geometry_Hold(Make("Ring", "\nPOLYS 1\n4\n1 0 0 0\n2 4 0 0\n3 4 6 0\n4 0 6 0\n3\n5 1 1 0\n"
                                               "6 2 1 0\n7 1 2 0\n",
                                       XIMPORT_THICK_WALLED)),
            1);
  EXPECT_EQ(Ximport_Geometry_Polygon_Count(), 2);
  EXPECT_EQ(Ximport_Geometry_Polygon_Size(0), 4);
  EXPECT_EQ(Ximport_Geometry_Polygon_Size(1), 3);
  double y = 0, z = 0;
  ASSERT_EQ(Ximport_Geometry_Polygon_Point(0, 2, &y, &z), 1);
  EXPECT_EQ(y, 4);
  EXPECT_EQ(z, 6);
  EXPECT_EQ(Ximport_Geometry_Polygon_Point(1, 3, &y, &z), 0);
  EXPECT_EQ(Ximport_Geometry_Polygon_Size(2), 0);
  EXPECT_EQ(Ximport_Geometry_Hold(Make("Empty", "\nVALUES\n.A__ 1\n")), 0);
  EXPECT_EQ(Ximport_Geometry_Line_Count(), 0);
}

TEST_F(ImportedViews, ThePreviewPaintsThePicture) {
  // Three filled squares in the three colours side by side, 10 cm each, and a line across.
  ImportedSection* s = Make("P", "\nPICTURE\nF 0 4 0 0 10 0 10 10 0 10\nF 1 4 10 0 20 0 20 10 10 10\n"
                                 "F 2 4 20 0 30 0 30 10 20 10\nnot a shape\nL 0 5 30 5\nVALUES\n.A__ 1\n");
  pxFgc(Nearest_Color_Index(255, 255, 255));
  pxRect(100, 100, 399, 299);
  EXPECT_EQ(Ximport_Draw_Picture(s, 100, 100, 400, 300), 4);
  // Scale 10 px per cm (30 cm into 300 px), centred in 200 px height: z 0 at y = 150.
  EXPECT_EQ(Platform_Pixel(150, 170), 0x80C0C0u);
  EXPECT_EQ(Platform_Pixel(250, 170), 0x406080u);
  EXPECT_EQ(Platform_Pixel(350, 170), 0xC8C8AAu);
  EXPECT_EQ(Platform_Pixel(250, 200), 0x000000u);  // the line at z = 5
  EXPECT_EQ(Platform_Pixel(250, 140), 0xFFFFFFu);  // above the picture
  ASSERT_EQ(Platform_Write_Png((root_ + "/imported-preview.png").c_str()), 0);
  EXPECT_EQ(Ximport_Draw_Picture(Make("None", "\nPICTURE\nsomething else\n"), 0, 0, 100, 100), 0);
  EXPECT_EQ(Ximport_Draw_Picture(Make("NoBlock", kTee), 0, 0, 100, 100), 0);
}

}  // namespace
