// Plot-file export: header tables, entities, state mappings and the file's
// temporary name.

#include "oli/plotexp.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawing_capture.h"
#include "oli/olilines.h"
#include "oli/uoliplot.h"
#include "../write_failure.h"

namespace fs = std::filesystem;

namespace {

// Checks the plot-file export from creating the file through header and entities to closing or
// discarding it. An export is written under a temporary name and takes the real name only when it
// is closed successfully, so several tests compare the old file's bytes and list the folder. Tests
// of the content alone write to a capture stream instead and close the export through it. All of
// them share the global export state, which holds the open file, the current pen, filling, line
// type and font, and the entity counters.
std::string Read_File(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class PlotExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Drawing_State();
    // The pattern must be a writable string, because mkdtemp replaces the six X in place with the
    // name it has chosen.
    std::string pattern = ::testing::TempDir() + "plotexp_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    spf = (dir / "B0010012.SPF").string();
  }
  void TearDown() override {
    // Only an export that created its file is discarded, and this comes before the folder is
    // deleted, while its temporary file can still be removed.
    if (g_cad_export.created_file) Cad_Discard_Export();
    g_cad_export.file = nullptr;  // a capture closes its own stream
    fs::remove_all(dir);
  }
  // Lists the folder so that a leftover temporary file shows up as a second name.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
  }
  fs::path dir;
  std::string spf;
};

// An export whose write fails part-way (a full file-size limit): the close
// reports it, an older plot file of the name keeps every byte and no
// temporary file is left; without the limit the export replaces it.
TEST_F(PlotExportTest, AFailedWriteKeepsTheOlderPlotFile) {
  const std::string original = "*alte Zeichnung\n";
  { std::ofstream(spf, std::ios::binary) << original; }
  // Returns true only when the close reports the failure. A plot file that could not be created
  // gives false, the same answer as success, so the content and the folder are checked separately
  // after each run.
  auto export_fails = [&] {
    Oli_Begin_Graphic(nullptr, -10, -20, 190, 80, 0.05, 0.05, 0, nullptr);
    FILE* f = Cad_Create_Plot_File(spf.c_str());
    if (!f) return false;
    Cad_Open_Export(f, -10, -20, 190, 80, 0.05, 0, "%s", "Trägerstoß");
    // Two hundred lines are far more than the limit of 1024 bytes, so the write fails part-way.
    for (int i = 0; i < 200; ++i) Oli_Draw_Line(0, i, 100, i);
    return Cad_Close_Export() != 0;
  };
  EXPECT_EQ(Failure_Reported_Under_Size_Limit(1024, export_fails), 1);
  EXPECT_EQ(Read_File(spf), original);
  EXPECT_EQ(Names(), std::vector<std::string>{"B0010012.SPF"});

  EXPECT_EQ(Failure_Reported_Under_Size_Limit(RLIM_INFINITY, export_fails), 0);
  EXPECT_NE(Read_File(spf), original);
  EXPECT_EQ(Names(), std::vector<std::string>{"B0010012.SPF"});
}

// Compares the whole file byte for byte with a stored one, so spacing, order and number formats
// count. The second line starts where the first one ends, and pen, line type, filling and layer
// are changed between the entities to have each change in the file.
TEST_F(PlotExportTest, HeaderAndFirstEntitiesMatchTheHandWrittenFile) {
  Oli_Begin_Graphic(nullptr, -10, -20, 190, 80, 0.05, 0.05, 0, nullptr);
  FILE* f = Cad_Create_Plot_File(spf.c_str());
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Cad_Open_Export(f, -10, -20, 190, 80, 0.05, 0, "%s: %s", "12", "Trägerstoß"), 0);
  Cad_Set_Pen(3);
  Cad_Set_Line_Type(2);
  Oli_Draw_Line(0, 0, 100, 50);
  Oli_Draw_Line(100, 50, 150, 50);
  Cad_Set_Filling(17);
  Oli_Fill_Rectangle(40, 30, 10, 10);
  Cad_Set_Layer(7);
  EXPECT_EQ(Cad_Close_Export(), 0);
  EXPECT_EQ(Read_File(spf), Read_File(JC_TEST_DIR "/plot_header.golden"));
}

TEST_F(PlotExportTest, OpenWithoutFileStoresTheScaleAndWritesNothing) {
  // A real open sets the pen back to 0. The 9 that is still there afterwards shows that the call
  // returned before that step, having stored the scale only.
  g_cad_export.pen = 9;
  EXPECT_EQ(Cad_Open_Export(nullptr, 0, 0, 10, 10, 0.2, 0, "%d", 1), -1);
  EXPECT_EQ(g_cad_export.file, nullptr);
  EXPECT_DOUBLE_EQ(g_cad_export.scale, 0.2);
  EXPECT_EQ(g_cad_export.pen, 9);
  Cad_Set_Layer(2);  // nothing to write to
  EXPECT_EQ(Cad_Close_Export(), 0);
}

TEST_F(PlotExportTest, TurnedExtentsGiveOriginAndSize) {
  RecordCapture plot;
  // Turned by minus 90 degrees (x, y) -> (y, -x): x' 1..5, y' -10..0, so the
  // origin is (-1, 10) and the size 4 by 10 model units at 2 cm each.
  Cad_Open_Export(plot.file, 0, 1, 10, 5, 2, M_PI / 2, "t");
  const std::vector<std::string> lines = Split_Lines(plot.All());
  // Size 4 by 10 times 2 cm gives 8 and 20. In the line searched for below, the origin is scaled
  // in the same way to -2 and 20, and 1:50 follows from 100 / 2.
  EXPECT_EQ(lines[2], "8.000000 20.000000");
  bool found = false;
  for (const std::string& line : lines)
    if (line == " 0 «1:50» 50 0 -2.000000 20.000000 0 0.0 0.0 0 0.0 0.0") found = true;
  EXPECT_TRUE(found);
  plot.Close_Export();
}

// Values outside a range are moved to its nearest end: pens 0 to 41, fillings -1 to 17, line types
// 0 to 3, fonts 0 to 11. The setters store their value even while no export is open. Layers are
// limited to 0 to 4 and are checked by the written command, so they need a stream.
TEST_F(PlotExportTest, PenFillingLineTypeFontAndLayerRanges) {
  struct Case {
    void (*set)(int);
    int* field;
    int in, out;
  } cases[] = {
      {Cad_Set_Pen, &g_cad_export.pen, 50, 41},        {Cad_Set_Pen, &g_cad_export.pen, -2, 0},
      {Cad_Set_Pen, &g_cad_export.pen, 41, 41},        {Cad_Set_Filling, &g_cad_export.filling, -3, -1},
      {Cad_Set_Filling, &g_cad_export.filling, 20, 17}, {Cad_Set_Filling, &g_cad_export.filling, 0, 0},
      {Cad_Set_Line_Type, &g_cad_export.line_type, 9, 3}, {Cad_Set_Line_Type, &g_cad_export.line_type, -1, 0},
      {Cad_Set_Font, &g_cad_export.font, 12, 11},      {Cad_Set_Font, &g_cad_export.font, -4, 0},
      {Cad_Set_Font, &g_cad_export.font, 7, 7},
  };
  for (const Case& c : cases) {
    c.set(c.in);
    EXPECT_EQ(*c.field, c.out) << c.in;
  }

  RecordCapture plot;
  Cad_Open_Export(plot.file, 0, 0, 1, 1, 1, 0, "t");
  // The loop above left pen 41 and font 7 behind, so these zeros can only come from the open.
  EXPECT_EQ(g_cad_export.pen, 0);  // every open starts from zero
  EXPECT_EQ(g_cad_export.filling, 0);
  EXPECT_EQ(g_cad_export.font, 0);
  // Drops the header, so that the next take holds the layer commands alone.
  plot.Take();
  Cad_Set_Layer(7);
  Cad_Set_Layer(-1);
  Cad_Set_Layer(2);
  EXPECT_EQ(plot.Take(), "-setlayer 4\n-setlayer 0\n-setlayer 2\n");
  plot.Close_Export();
}

// The corners' y values add up to 100, so y = 10 is stored as 90 and y = 30 as 70. The first point
// is written inside the line entity, the second as an entity of its own.
TEST_F(PlotExportTest, DownwardBlockStoresYFromTheBoxSum) {
  RecordCapture plot;
  Oli_Begin_Graphic(nullptr, 0, 100, 200, 0, 1, 1, 0, nullptr);
  Cad_Open_Export(plot.file, 0, 100, 200, 0, 1, 0, "t");
  plot.Take();
  Oli_Draw_Line(0, 10, 50, 30);
  EXPECT_EQ(plot.Take(),
            "-line @1 ( @1 0.000000 90.000000 ) #2 0 0 1 0.0\n"
            "-point @2 50.000000 70.000000\n");
  plot.Close_Export();
}

TEST_F(PlotExportTest, ClosingTwiceIsHarmless) {
  FILE* f = Cad_Create_Plot_File(spf.c_str());
  ASSERT_NE(f, nullptr);
  Cad_Open_Export(f, 0, 0, 10, 10, 1, 0, "t");
  EXPECT_EQ(Cad_Close_Export(), 0);
  const std::string once = Read_File(spf);
  // The end mark and its two line breaks are six characters. The second close must neither add
  // another mark nor touch the finished file.
  EXPECT_EQ(once.substr(once.size() - 6), "*EOI\n\n");
  EXPECT_EQ(Cad_Close_Export(), 0);
  EXPECT_EQ(Read_File(spf), once);
  EXPECT_EQ(Names(), std::vector<std::string>{"B0010012.SPF"});
}

TEST_F(PlotExportTest, UnfinishedExportLeavesTheRealNameAlone) {
  {
    std::ofstream old(spf);
    old << "previous plot\n";
  }
  FILE* f = Cad_Create_Plot_File(spf.c_str());
  ASSERT_NE(f, nullptr);
  Cad_Open_Export(f, 0, 0, 10, 10, 1, 0, "t");
  Oli_Draw_Line(0, 0, 1, 1);
  // Pushes the buffered entities to disk; otherwise the old content could still be there just
  // because nothing had been written yet.
  fflush(f);
  // While the export runs, the real name still holds the previous file.
  EXPECT_EQ(Read_File(spf), "previous plot\n");
  Cad_Discard_Export();
  EXPECT_EQ(Read_File(spf), "previous plot\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"B0010012.SPF"});
  // Discarding also clears the stream, so the close that follows finds nothing open and returns 0
  // without replacing the old plot.
  EXPECT_EQ(g_cad_export.file, nullptr);
  EXPECT_EQ(Cad_Close_Export(), 0);

  // A finished export replaces it.
  f = Cad_Create_Plot_File(spf.c_str());
  Cad_Open_Export(f, 0, 0, 10, 10, 1, 0, "t");
  EXPECT_EQ(Cad_Close_Export(), 0);
  EXPECT_EQ(Read_File(spf).substr(0, 21), "kvro-Linograf (1.0)A\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"B0010012.SPF"});
}

// A caller gets a null stream for a folder that does not exist and for a null name, and opening an
// export with that stream writes nothing.
TEST_F(PlotExportTest, PlotFileInAMissingFolderLeavesTheExportOff) {
  EXPECT_EQ(Cad_Create_Plot_File((dir / "no" / "B0010012.SPF").c_str()), nullptr);
  EXPECT_EQ(Cad_Create_Plot_File(nullptr), nullptr);
}

// A line uses one entity number and two point numbers, even where it shares a corner with the line
// before. Two lines therefore move the counters from 1 to 3 and from 1 to 5. The next header
// starts both at 1 again, since the numbers count within one file.
TEST_F(PlotExportTest, EntityCountersRunOnAndRestartWithEachHeader) {
  RecordCapture plot;
  Oli_Begin_Graphic(nullptr, 0, 0, 10, 10, 1, 1, 0, nullptr);
  Cad_Open_Export(plot.file, 0, 0, 10, 10, 1, 0, "t");
  Oli_Draw_Line(0, 0, 1, 0);
  Oli_Draw_Line(1, 0, 1, 1);
  EXPECT_EQ(g_cad_export.next_entity, 3);
  EXPECT_EQ(g_cad_export.next_point, 5);
  plot.Close_Export();
  RecordCapture again;
  Cad_Open_Export(again.file, 0, 0, 10, 10, 1, 0, "t");
  EXPECT_EQ(g_cad_export.next_entity, 1);
  EXPECT_EQ(g_cad_export.next_point, 1);
  again.Close_Export();
}

TEST_F(PlotExportTest, GreyHeaderTables) {
  RecordCapture plot;
  // A count other than 5 beforehand shows that the grey export sets its own number of colours.
  g_cad_export.color_count = 8;
  Cad_Open_Grey_Export(plot.file, 0, 0, 10, 10, 1, 0, "Pos %d", 3);
  EXPECT_EQ(g_cad_export.color_count, 5);
  const std::vector<std::string> lines = Split_Lines(plot.All());
  // Looks for a complete line anywhere in the header, so the spacing inside a row must match but
  // its position need not.
  auto has = [&](const std::string& want) {
    for (const std::string& l : lines)
      if (l == want) return true;
    return false;
  };
  EXPECT_EQ(lines[1], "Pos 3");
  EXPECT_TRUE(has(" 1 100 100 100"));
  EXPECT_TRUE(has(" 4  198 198 198"));
  // Rows are numbered from 0, so 43 pens end with row 42 and 8 fillings with row 7.
  EXPECT_TRUE(has("-pens 43"));
  EXPECT_TRUE(has(" 42  0.0001 5"));
  EXPECT_TRUE(has("-linetypes 5"));
  EXPECT_TRUE(has("4 1 0 0.1 20.0"));
  EXPECT_TRUE(has("  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1"));
  EXPECT_TRUE(has(" 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1"));
  EXPECT_TRUE(has(" 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1"));
  EXPECT_TRUE(has("-fillings 8"));
  EXPECT_TRUE(has(" 5 00.0 1 0 0.20000 37 0"));
  EXPECT_TRUE(has(" 7 0.000000 1   0 10000.000000 1 4"));
  EXPECT_TRUE(has("*EOT"));
  plot.Close_Export();
}

// The header writer is passed as a plain function, so the lambda cannot capture; it reaches the
// results through static variables. The origin arrives in model units, 2 and 4 for the corner (-2,
// -4), but the size is already scaled: 10 * 0.5 = 5 each way.
TEST_F(PlotExportTest, CustomHeaderWriterGetsOriginAndSize) {
  static double got[4];
  static std::string title;
  RecordCapture plot;
  Cad_Open_Export_Custom(plot.file, -2, -4, 8, 6, 0.5, 0, "roh %s",
                         [](FILE*, const char* t, double ox, double oy, double w, double h) {
                           title = t;
                           got[0] = ox, got[1] = oy, got[2] = w, got[3] = h;
                         });
  EXPECT_EQ(title, "roh %s");  // not formatted
  EXPECT_DOUBLE_EQ(got[0], 2);
  EXPECT_DOUBLE_EQ(got[1], 4);
  EXPECT_DOUBLE_EQ(got[2], 5);
  EXPECT_DOUBLE_EQ(got[3], 5);
  // The custom writer replaces the header only. Here it writes nothing, and the export still adds
  // the start of the entity section itself.
  EXPECT_EQ(plot.All(), "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
  plot.Close_Export();
}

}  // namespace
