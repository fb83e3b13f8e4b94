// Keyword text files: reading sections (labels, sequence, limits), writing
// sections and the ring template, and the file dialog headless.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/kwfile.h"
#include "platform/kvrowin.h"
#include "textfile_fixture.h"

namespace {

int Count_Lines_Between(const std::string& text, const std::string& head) {
  size_t p = text.find(head);
  if (p == std::string::npos) return -1;
  p = text.find('\n', p) + 1;
  int n = 0;
  while (p < text.size() && text[p] != '\n' && text[p] != '#') {
    p = text.find('\n', p) + 1;
    ++n;
  }
  return n;
}

TEST(KwfileRead, ASectionWithLabels) {
  FILE* f = Stream_With("#K Kommentar\nnicht lesen\n#S Lastfälle\n1;2,5 Last A\n3 4  Last B  \n");
  double v[10] = {};
  char labels[3][41];
  int count = -1;
  EXPECT_EQ(Kwfile_Read_Section(f, v, 2, 2, 10, labels[0], 41, 'S', &count), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(v[0], 1.0);
  EXPECT_EQ(v[1], 2.5);
  EXPECT_EQ(v[2], 3.0);
  EXPECT_EQ(v[3], 4.0);
  EXPECT_STREQ(labels[0], "Last A");
  EXPECT_STREQ(labels[1], "Last B");
  std::fclose(f);
}

TEST(KwfileRead, TwoSectionsInSequenceWithoutRewinding) {
  FILE* f = Stream_With("#A\n1 2\n3 4\n#B\n5 6\n\n#C\n7 8\n");
  double a[8], b[8];
  int na = 0, nb = 0;
  EXPECT_EQ(Kwfile_Read_Section(f, a, 2, 2, 8, nullptr, 0, 'A', &na), 1);
  EXPECT_EQ(na, 2);
  EXPECT_EQ(Kwfile_Read_Section(f, b, 2, 2, 8, nullptr, 0, 'B', &nb), 1);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(b[0], 5.0);
  EXPECT_EQ(b[1], 6.0);
  EXPECT_EQ(Rest_Of(f), "#C\n7 8\n");  // stands at the next section
  std::fclose(f);
}

TEST(KwfileRead, RecordsSpanLinesAndNumbersAreDoubles) {
  // Single precision would give 0.123456791043282 for the first value.
  FILE* f = Stream_With("#S\n0,123456789012345 1e-9\n  ;; 3\n4;5 6\n");
  double v[6] = {};
  int count = 0;
  EXPECT_EQ(Kwfile_Read_Section(f, v, 3, 3, 6, nullptr, 0, 'S', &count), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(v[0], 0.123456789012345);
  EXPECT_EQ(v[1], 1e-9);
  EXPECT_EQ(v[2], 3.0);
  EXPECT_EQ(v[5], 6.0);
  std::fclose(f);
}

TEST(KwfileRead, LimitsBadTokensAndBadArguments) {
  // Room for three records of two values with a stride of three.
  FILE* f = Stream_With("#S\n1 2\n3 4\n5 6\n7 8\n");
  double v[9];
  int count = 0;
  EXPECT_EQ(Kwfile_Read_Section(f, v, 2, 3, 8, nullptr, 0, 'S', &count), 1);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(v[6], 5.0);
  std::fclose(f);

  f = Stream_With("#S\n1 2\n3 x\n5 6\n");
  EXPECT_EQ(Kwfile_Read_Section(f, v, 2, 2, 8, nullptr, 0, 'S', &count), 1);
  EXPECT_EQ(count, 1);  // the records before the bad token stay
  std::rewind(f);
  EXPECT_EQ(Kwfile_Read_Section(f, v, 2, 2, 8, nullptr, 0, 'Q', &count), 0);
  EXPECT_EQ(count, 0);
  for (int per_record : {0, 21}) {
    std::rewind(f);
    count = 7;
    EXPECT_EQ(Kwfile_Read_Section(f, v, per_record, 2, 8, nullptr, 0, 'S', &count), 0);
    EXPECT_EQ(count, 0);
  }
  std::rewind(f);
  EXPECT_EQ(Kwfile_Read_Section(f, v, 3, 3, 2, nullptr, 0, 'S', &count), 0);
  EXPECT_EQ(Kwfile_Read_Section(nullptr, v, 2, 2, 8, nullptr, 0, 'S', &count), 0);
  std::fclose(f);
}

TEST(KwfileWrite, EmptySectionIsTheControlWordAndAnEmptyLine) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Kwfile_Write_Section(f, nullptr, nullptr, nullptr, 2, 0, "S"), 1);
  std::rewind(f);
  EXPECT_EQ(Rest_Of(f), "#S\n\n");
  std::fclose(f);
  EXPECT_EQ(Kwfile_Write_Section(nullptr, nullptr, nullptr, nullptr, 1, 0, "S"), 0);
  f = std::tmpfile();
  EXPECT_EQ(Kwfile_Write_Section(f, nullptr, nullptr, nullptr, 0, 0, "S"), 0);
  std::fclose(f);
}

TEST(KwfileWrite, SectionsReadBackAsColumns) {
  const double y[] = {1.5, -2.25}, z[] = {10, 20}, w[] = {0.5, 0};
  FILE* f = std::tmpfile();
  EXPECT_EQ(Kwfile_Write_Section(f, y, z, w, 3, 2, "B"), 1);
  EXPECT_EQ(Kwfile_Write_Section(f, z, nullptr, nullptr, 1, 2, "A"), 1);
  std::rewind(f);
  EXPECT_EQ(Rest_Of(f),
            "#B\n 1.500000 10.000000 0.500000\n -2.250000 20.000000 0.000000\n\n"
            "#A\n 10.000000\n 20.000000\n\n");
  std::rewind(f);
  double c1[4], c2[4], c3[4];
  int count = 0;
  EXPECT_EQ(Kwfile_Read_Columns(f, c1, c2, c3, 3, &count, 4, 'B'), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(c1[1], -2.25);
  EXPECT_EQ(c2[1], 20.0);
  EXPECT_EQ(c3[0], 0.5);
  EXPECT_EQ(Kwfile_Read_Columns(f, c1, nullptr, nullptr, 1, &count, 4, 'A'), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(c1[0], 10.0);
  std::fclose(f);
}

TEST(KwfileLines, ReadLineTrimmed) {
  FILE* f = Stream_With("abc   \r\nlonger line\n");
  EXPECT_STREQ(Read_Line_Trimmed(f, 80), "abc");
  EXPECT_STREQ(Read_Line_Trimmed(f, 6), "longer");
  EXPECT_STREQ(Read_Line_Trimmed(nullptr, 6), "");
  std::fclose(f);
}

using KwfileDialog = FolderFixture;

TEST_F(KwfileDialog, ImportReadsTheTypedFileAndCancelIsAFailureOfItsOwn) {
  std::string path = Path("lasten.txt");
  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs("#S\n1 2 LK 1\n", f);
  std::fclose(f);
  Platform_Queue_Edit_Text(path.c_str(), 0);
  Platform_Queue_Code(16);
  double v[4];
  char labels[2][41];
  int count = -1;
  EXPECT_EQ(Kwfile_Import_Section(v, &count, 2, 2, 2, labels[0], 41, 'S'), 1);
  EXPECT_EQ(count, 1);
  EXPECT_STREQ(labels[0], "LK 1");
  EXPECT_TRUE(Logged("SHEET DATEI ÖFFNEN ZUM LESEN"));

  // Nothing queued: the sheet's way out is its cancel button.
  count = 9;
  EXPECT_EQ(Kwfile_Import_Section(v, &count, 2, 2, 2, labels[0], 41, 'S'), KWFILE_NO_FILE);
  EXPECT_EQ(count, 9);
}

TEST_F(KwfileDialog, TheButtonsStandInsideTheDialogOnTheScreen) {
  std::string path = Path("lasten.txt");
  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs("#S\n1 2 LK 1\n", f);
  std::fclose(f);
  // The dialog of 430 x 123 centred on the screen; its OK button 70 px left
  // of the right edge, 90 px below the top.
  int x0 = NPIXEL_X / 2 - 215, y0 = NPIXEL_Y / 2 - 61;
  Platform_Queue_Edit_Text(path.c_str(), 0);
  Platform_Queue_Click(x0 + 429 - 70 + 5, y0 + 90 + 5);
  double v[4];
  char labels[2][41];
  int count = -1;
  EXPECT_EQ(Kwfile_Import_Section(v, &count, 2, 2, 2, labels[0], 41, 'S'), 1);
  EXPECT_EQ(count, 1);
}

TEST_F(KwfileDialog, AFileThatCannotBeOpenedIsReported) {
  std::string path = Path("fehlt.txt");
  Platform_Queue_Edit_Text(path.c_str(), 0);
  Platform_Queue_Code(16);
  EXPECT_EQ(Kwfile_Open_Dialog(0), nullptr);
  EXPECT_TRUE(Logged("MSG Die Datei: " + path + " kann nicht geöffnet werden."));
}

TEST_F(KwfileDialog, InBatchModeNoSheetIsShown) {
  g_batch_mode = 1;
  testing::internal::CaptureStdout();
  Platform_Queue_Code(16);
  EXPECT_EQ(Kwfile_Open_Dialog(1), nullptr);
  testing::internal::GetCapturedStdout();
  for (const std::string& l : Platform_Log_Lines()) EXPECT_EQ(l.rfind("SHEET", 0), std::string::npos) << l;
}

TEST_F(KwfileDialog, RingTemplateChosenByBrowsing) {
  std::string path = Path("ring.txt");
  Platform_Queue_Code(17);  // browse
  Platform_Queue_File_Name(path.c_str());
  Platform_Queue_Code(16);
  EXPECT_EQ(Kwfile_Write_Ring_Template(20.0, 0.0, 3.0, 0.0, 1, 0), 1);
  std::string text = Read_File(path);
  EXPECT_EQ(text.rfind("#Kommentar\n", 0), 0u);
  // The two lines with umlauts are in the Windows code page: ö 0xF6, ä 0xE4.
  EXPECT_NE(text.find(" In den folgenden Zeilen k\xF6nnen bis zu 6"), std::string::npos);
  EXPECT_NE(text.find("bis zum n\xE4" "chsten Steuerwort"), std::string::npos);
  EXPECT_EQ(Count_Lines_Between(text, "#Berandung"), 32);
  EXPECT_NE(text.find("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n 20.000000 0.000000\n"),
            std::string::npos);
  // Radius 20 - 3 = 17; the point at a quarter turn is (0, 17).
  EXPECT_NE(text.find("#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n 17.000000 0.000000\n"),
            std::string::npos);
  EXPECT_NE(text.find(" 0.000000 17.000000\n"), std::string::npos);
  EXPECT_EQ(text.find("#Aussparung"), std::string::npos);
  EXPECT_EQ(text.size() - text.rfind("\n\n"), 2u);  // ends after group 1

  // The next browse starts in the folder of this choice; cancelling it
  // keeps the name, cancelling the sheet gives nothing.
  Platform_Log_Clear();
  Platform_Queue_Code(17);
  Platform_Queue_File_Name(nullptr);
  EXPECT_EQ(Kwfile_Open_Dialog(0), nullptr);
  EXPECT_TRUE(Logged("SHEET Dateiname (Dateiauswahl " + dir + ")"));
}

TEST_F(KwfileDialog, RingTemplateWithARecessAndSingleBars) {
  std::string path = Path("ring2.txt");
  Platform_Queue_Edit_Text(path.c_str(), 0);
  Platform_Queue_Code(16);
  EXPECT_EQ(Kwfile_Write_Ring_Template(20.0, 10.0, 3.0, 2.0, 0, 4), 1);
  std::string text = Read_File(path);
  EXPECT_EQ(Count_Lines_Between(text, "#Einzelbewehrungsgruppe 1"), 4);
  EXPECT_NE(text.find("#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n 10.000000 0.000000\n"),
            std::string::npos);
  EXPECT_NE(text.find("#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n 12.000000 0.000000\n"
                      " 0.000000 12.000000\n -12.000000 0.000000\n -0.000000 -12.000000\n\n"),
            std::string::npos);
  Platform_Queue_Code(15);
  EXPECT_EQ(Kwfile_Write_Ring_Template(20.0, 10.0, 3.0, 2.0, 0, 4), 0);
}

TEST_F(KwfileDialog, AFailedTemplateWriteIsReportedAndKeepsTheOldFile) {
  std::string path = Path("alt.txt");
  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs("alter Inhalt\n", f);
  std::fclose(f);
  // The child may write only a few hundred bytes; the template needs more.
  auto write_with_little_room = [&path] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    limit.rlim_cur = limit.rlim_max = 300;
    setrlimit(RLIMIT_FSIZE, &limit);
    Platform_Queue_Edit_Text(path.c_str(), 0);
    Platform_Queue_Code(16);
    int result = Kwfile_Write_Ring_Template(20.0, 0.0, 3.0, 0.0, 1, 32);
    std::exit(result == KWFILE_WRITE_FAILED ? 0 : 1);
  };
  EXPECT_EXIT(write_with_little_room(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Read_File(path), "alter Inhalt\n");
}

}  // namespace
