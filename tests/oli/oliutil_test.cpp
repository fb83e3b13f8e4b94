// Document utilities: the position label layouts, the error table sheet,
// table document copies, the plain document head and delimited lines.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "../platform/bmp_fixture.h"
#include "core/prefix.h"
#include "oli/oliutil.h"
#include "olitext_fixture.h"
#include "platform/kvrogrft.h"
#include "platform/kvrowin.h"
#include "platform/platform_test_draw.h"
#include "../test_folder.h"

namespace {

// Checks helpers around the printed document: reading position labels, showing error rows as a
// table, copying blocks, writing a document head and drawing the help picture. Input files are
// written into a folder of the test's own and read back through the function under test; output is
// compared as exact text, as log lines or as single pixels. The base fixture resets the writer
// state and the log, so the expected log lines hold only what the test itself caused. File prefix,
// suffixes, working directory and environment are process-wide settings, which the tests set
// before the calls that use them.
class UtilTest : public OliTextTest {
 protected:
  std::string Temp(const std::string& name) { return folder_ / name; }
  std::string Write(const std::string& name, const std::string& content) {
    std::string path = Temp(name);
    // The unnamed stream is closed at the end of this statement, so the content is on disk before
    // the path is returned. Binary mode keeps the "\r\n" of some cases as given.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  TestFolder folder_{"oliutil"};
};

// Rewinds first, because the stream stands at its end after writing; the flush has to come before
// the switch from writing to reading.
std::string Slurp(FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string out;
  int c;
  while ((c = std::fgetc(f)) != EOF) out += static_cast<char>(c);
  return out;
}

}  // namespace

// A first line with a colon holds number and title together. Otherwise the second line is the
// number and the third the title, except that a lone line is taken as the number with an empty
// title. Result 1 does not mean that nothing was read: "Kopf\n7\n" lacks its title line but still
// leaves the number "7". The number is cut to six characters, so "A-123456789" becomes "A-1234",
// and long titles are cut too.
TEST_F(UtilTest, PositionLabelLayouts) {
  struct Case {
    const char* content;
    int result;
    const char* number;
    const char* title;
  };
  const std::string sixty(60, 't');
  // The table below keeps a pointer into this string, so it needs a name and must outlive the
  // loop.
  const std::string line3 = "x\nA-123456789\n" + sixty + "\n";
  const Case cases[] = {
      {"12:Rahmenecke links\n", 0, "12", "Rahmenecke links"},
      {line3.c_str(), 0, "A-1234", "tttttttttttttttttttttttttttttttttttttttttttttttttt"},
      {"A12", 0, "A12", ""},
      {"Kopf\r\n7\r\nStütze\r\n", 0, "7", "Stütze"},
      {"Kopf\n7\n", 1, "7", ""},
      {"", 1, "", ""},
  };
  for (const Case& c : cases) {
    std::string path = Write("label.txt", c.content);
    EXPECT_EQ(Read_Position_Label_File(path.c_str()), c.result) << c.content;
    EXPECT_STREQ(g_position_label.number, c.number) << c.content;
    EXPECT_STREQ(g_position_label.title, c.title) << c.content;
  }
  // A missing file empties what an earlier read left.
  ASSERT_EQ(Read_Position_Label_File(Write("label.txt", "12:Rahmenecke links\n").c_str()), 0);
  // Makes sure there is something to clear, or the empty fields after the missing file would prove
  // nothing.
  ASSERT_STREQ(g_position_label.number, "12");
  EXPECT_EQ(Read_Position_Label_File(Temp("fehlt.txt").c_str()), 1);
  EXPECT_STREQ(g_position_label.number, "");
  EXPECT_STREQ(g_position_label.title, "");
}

TEST_F(UtilTest, PositionLabelOfAComponentKey) {
  std::snprintf(g_position_text_suffix, sizeof g_position_text_suffix, "_%02d.TXT", 3);
  // The file is named by the key's first four characters and the suffix.
  std::string key = Temp("K");
  std::string dir = key.substr(0, key.rfind('/') + 1);
  char cwd[512];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The label file is looked up by a relative name, "P042" plus "_03.TXT", so the working
  // directory has to be the test's folder.
  ASSERT_EQ(chdir(dir.c_str()), 0);
  std::string name = "P042_03.TXT";
  std::ofstream(name) << "5:Träger\n";
  EXPECT_EQ(Read_Position_Label("P0421234"), 0);
  EXPECT_STREQ(g_position_label.number, "5");
  EXPECT_STREQ(g_position_label.title, "Träger");
  std::remove(name.c_str());
  EXPECT_EQ(Read_Position_Label("P0421234"), 1);
  // The working directory belongs to the whole process. The checks since the change are EXPECTs,
  // which do not end the test, so this line is reached even when one of them fails.
  EXPECT_EQ(chdir(cwd), 0);
}

TEST_F(UtilTest, ErrorTableShownInASheet) {
  Set_File_Prefix(Temp("P").c_str());
  FILE* table = Oli_Open_Error_Table("_ERR.TXT");
  ASSERT_NE(table, nullptr);
  // The call hands back the code it was given, also without a table, so a caller can report and
  // return in one step. The code itself does not appear in the row.
  EXPECT_EQ(Oli_Write_Error_Row(table, 7, "Schraube fehlt"), 7);
  EXPECT_EQ(Oli_Write_Error_Row(nullptr, 9, "nirgends"), 9);
  Oli_Write_Error_Row(table, 0, "Blech zu dünn");
  Oli_Show_Error_Table(table);
  // The rows are framed by the table head and "#END_OF_TEXT" in the file, while the log shows the
  // same rows as the sheet received them.
  EXPECT_EQ(Slurp(table), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Schraube fehlt\n Blech zu dünn\n#END_OF_TEXT\n");
  std::fclose(table);
  EXPECT_EQ(Platform_Log_Lines(),
            (std::vector<std::string>{"TABLE Fehlermeldungen", "TABLE | Schraube fehlt |", "TABLE | Blech zu dünn |"}));
  Oli_Show_Error_Table(nullptr);
  // The first table sheet of the run made the table colours grey.
  int colours[12];
  ASSERT_NE(getOLITableColours(colours), 0);
  EXPECT_EQ(colours[0], Nearest_Color_Index(240, 240, 240));
  EXPECT_EQ(colours[1], Nearest_Color_Index(240, 240, 240));
  EXPECT_EQ(colours[4], BUTTON_CI);
}

// The source stands at its end after the writing and is copied twice in full, so each copy has to
// start from its beginning. The proof block first writes its sentence as a block of its own;
// without a source that sentence is all, and the call still succeeds. Only a missing target, or a
// missing source for the plain copy, gives 1.
TEST_F(UtilTest, AppendAndProofImpossibleBlocks) {
  FILE* source = std::tmpfile();
  std::fputs(" Zeile 1\n Zeile 2\n", source);
  EXPECT_EQ(Oli_Append_Block(doc.f, source), 0);
  EXPECT_EQ(Oli_Write_Proof_Impossible_Block(doc.f, source), 0);
  EXPECT_EQ(Oli_Write_Proof_Impossible_Block(doc.f, nullptr), 0);
  EXPECT_EQ(doc.Bytes(),
            " Zeile 1\n Zeile 2\n#END_OF_TEXT\n"
            " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n Zeile 1\n Zeile 2\n#END_OF_TEXT\n"
            " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n");
  EXPECT_EQ(Oli_Append_Block(nullptr, source), 1);
  EXPECT_EQ(Oli_Append_Block(doc.f, nullptr), 1);
  EXPECT_EQ(Oli_Write_Proof_Impossible_Block(nullptr, source), 1);
  std::fclose(source);
}

TEST_F(UtilTest, PlainDocumentHead) {
  Set_File_Prefix(Temp("Q").c_str());
  std::snprintf(g_oli_file_path, sizeof g_oli_file_path, "_%02d.OLI", 2);
  OliDoc* doc1 = Oli_Open_Plain_Document("4", "Stoß", 0);
  ASSERT_NE(doc1, nullptr);
  // Closing writes out the buffered head; the file is read through a second stream, which would
  // not see it before.
  std::fclose(doc1);
  std::ifstream in(Temp("Q") + "_02.OLI", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "#NEWPAGE\n#OLI_FLAGS 896\n#OLI_LAYOUT 4115\n#CONTENTS\n POS. 4: Stoß\n");
}

TEST_F(UtilTest, DelimitedLines) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Delimited_Line(f, "Träger links"), 0);
  EXPECT_EQ(Write_Delimited_Line(f, nullptr), 1);
  // A raw line without delimiters: reading it back must give 1, not its text.
  std::fputs("ohne\n", f);
  std::rewind(f);
  char buffer[101];
  EXPECT_EQ(Read_Delimited_Line(f, buffer), 0);
  EXPECT_STREQ(buffer, "Träger links");
  EXPECT_EQ(Read_Delimited_Line(f, buffer), 1);
  EXPECT_EQ(Read_Delimited_Line(nullptr, buffer), 1);
  std::fclose(f);
}

// Each box returns a code of its own, so a caller can show the message and pass the error on in
// one statement.
TEST_F(UtilTest, ErrorBoxes) {
  EXPECT_EQ(Show_Read_Error(), 101);
  EXPECT_EQ(Show_Write_Error(), 102);
  EXPECT_EQ(Show_Data_Error(), 103);
  EXPECT_EQ(Platform_Log_Lines(),
            (std::vector<std::string>{"MSG Lesefehler !!!", "MSG Schreibfehler !!!", "MSG Datenfehler !!!"}));
}

// The help picture comes from the program's own folder (EXEC), scaled over the
// page with its top-left colour transparent, on the pale green panel, with the
// name written in grey at the bottom right.
TEST_F(UtilTest, HelpPictureFromTheProgramFolder) {
  // The size has to be in the environment before the drawing surface is set up again by the next
  // line.
  setenv("JOINTCALC_SCREEN", "100x80", 1);
  Platform_Reset_Drawing();
  const std::string exec = folder_.path, picture = exec + "/HILFE.BMP";
  auto rgb = [](int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); };
  const uint32_t key = rgb(255, 0, 255), red = rgb(200, 0, 0), green = rgb(0, 200, 0), blue = rgb(0, 0, 200);
  const uint32_t panel = rgb(235, 245, 225), grey = rgb(170, 170, 170), background = rgb(212, 208, 200);
  // The pixels go row by row from the top: key and red above, green and blue below. Enlarged to 35
  // pixels, the quadrants meet near x = 49 and y = 57, which is where the sample points below come
  // from.
  ASSERT_TRUE(Write_Test_Bmp(picture, 2, 2, {key, red, green, blue}));
  setenv("EXEC", exec.c_str(), 1);
  pxFgc(BLACK_CI);

  Show_Help_Picture("HILFE", 0, 0);
  // The panel covers (7, 42)-(92, 72); the 2 x 2 picture fits (5, 40)-(94, 74)
  // as a square of 35 pixels centred across: x 32 to 66, y 40 to 74.
  EXPECT_EQ(Platform_Pixel(7, 42), panel);
  EXPECT_EQ(Platform_Pixel(92, 72), panel);
  // One pixel outside two opposite corners, so the panel's edges are checked from both sides.
  EXPECT_EQ(Platform_Pixel(6, 41), background);
  EXPECT_EQ(Platform_Pixel(93, 73), background);
  EXPECT_EQ(Platform_Pixel(40, 48), panel);  // the key quadrant
  EXPECT_EQ(Platform_Pixel(58, 48), red);
  EXPECT_EQ(Platform_Pixel(31, 65), panel);
  EXPECT_EQ(Platform_Pixel(66, 50), red);
  EXPECT_EQ(Platform_Pixel(67, 50), panel);
  EXPECT_EQ(Platform_Pixel(62, 66), blue);
  // Counts grey pixels instead of comparing letter shapes, so the check does not depend on the
  // exact form of the font.
  int name_ink = 0;  // "HILFE" with its baseline at (29, 70)
  for (int y = 60; y < 74; ++y)
    for (int x = 29; x < 66; ++x) name_ink += Platform_Pixel(x, y) == grey;
  EXPECT_GT(name_ink, 20);
  EXPECT_EQ(Platform_Pixel(40, 66), green);  // between the letters
  // The drawing colour set before the call is in force again afterwards.
  EXPECT_EQ(pxQFgc(), BLACK_CI);

  // Not in the program folder: no picture, the vector picture is asked for,
  // the panel and the name are drawn all the same.
  std::remove(picture.c_str());
  // Clears the first picture, as its red at (58, 48) would otherwise hide whether the panel was
  // drawn there.
  Platform_Reset_Drawing();
  Platform_Log_Clear();
  Show_Help_Picture("HILFE", 0, 0);
  EXPECT_EQ(Platform_Pixel(58, 48), panel);
  EXPECT_EQ(Platform_Log_Lines(), std::vector<std::string>{"BITMAP-MISSING HILFE.RPC"});
  // The folder is empty now that the bitmap is gone. The two variables are removed so that later
  // tests do not draw at this size or look for pictures here.
  rmdir(exec.c_str());
  unsetenv("EXEC");
  unsetenv("JOINTCALC_SCREEN");
}
