// The printout document: its head with and without a VERSION file, the
// cells of result tables, running lists, pictures and the module's helpers.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "build_version.h"
#include "core/prefix.h"
#include "oli/olidoc.h"
#include "oli/oliutil.h"
#include "oli/uoliwrt.h"
#include "olitext_fixture.h"
#include "../test_folder.h"

namespace {

// Binary mode keeps the line ends as written. A file that cannot be opened reads as an empty
// string, so a missing printout shows up as a failed comparison and not as an error here.
std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs one cell writer on a capture of its own, so the returned bytes are those of a single cell.
// The writer's return value is dropped.
std::string Cell(int (*write)(OliDoc*, double, double), double g, double u) {
  DocCapture d;
  write(d.f, g, u);
  return d.Bytes();
}

// The marks expected around 1.200 and around the word Fehler; kOff ends what kRed starts.
const std::string kRed = "╬{C 1 230 0 0}";
const std::string kOff = "╬{C 768}";

// Gives each test a folder of its own as prefix and as EXEC, application 153 and a fixed date, so
// that whole printouts can be compared byte for byte.
class DocumentTest : public OliTextTest {
 protected:
  void SetUp() override {
    OliTextTest::SetUp();
    Set_File_Prefix((dir_ + "/P0001").c_str());
    // The name is appended to the prefix: P0001 and _01.OLI give P0001_01.OLI, the file that
    // Printout reads.
    std::snprintf(g_oli_file_path, sizeof g_oli_file_path, "_%02d.OLI", 1);
    setenv("EXEC", dir_.c_str(), 1);
    setenv("JOINTCALC_APP", "153", 1);
    // The value must be copied before the setenv below, because changing the variable may
    // invalidate the pointer getenv returned.
    const char* date = std::getenv("SOURCE_DATE_EPOCH");
    had_date_ = date != nullptr;
    if (date) kept_date_ = date;
    setenv("SOURCE_DATE_EPOCH", "1800000000", 1);
  }
  // The date goes back to what the caller's environment had; the other two variables are simply
  // removed.
  void TearDown() override {
    unsetenv("EXEC");
    unsetenv("JOINTCALC_APP");
    if (had_date_) setenv("SOURCE_DATE_EPOCH", kept_date_.c_str(), 1);
    else unsetenv("SOURCE_DATE_EPOCH");
  }
  // Tells a variable that was set but empty from one that was not set.
  bool had_date_ = false;
  std::string kept_date_;
  // Puts a VERSION file into a subfolder of EXEC. Call it before opening the document, whose head
  // takes its version line from there.
  void Write_Version(const std::string& folder, const std::string& text) {
    mkdir((dir_ + "/" + folder).c_str(), 0755);
    std::ofstream(dir_ + "/" + folder + "/VERSION") << text;
  }
  std::string Printout() { return Read_File(dir_ + "/P0001_01.OLI"); }
  // Must stay declared before dir_, which refers to its path: members are initialised in the order
  // of declaration.
  TestFolder folder_{"olidoc"};
  const std::string& dir_ = folder_.path;
};

// The page break expected ahead of the head when the fourth argument of Oli_Open_Document is 0;
// with 1 the printout starts at #OLI_RESERVE.
const std::string kNewPage = "\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n";
// The record of when and by what, at the date the tests fix (15 January
// 2027, 08:00 UTC).
const std::string kPrinted = std::string("#OLI_PRINTED 15.01.2027 08:00 jointcalc ") + JC_BUILD_VERSION + "\n";

}  // namespace

// For application 153 the file comes from folder 7V-OR353, and the xx in its text gives way to the
// letters RQ: 7V-OR3xx V5.20 is printed as 7V-OR3RQ V5.20. The 2.0 passed in appears as the
// reserve.
TEST_F(DocumentTest, HeadFromPositionTextAndVersionFile) {
  // Fills g_position_label, whose number 12 and title reappear in the contents line.
  ASSERT_EQ(Read_Position_Label_File(JC_TEST_DIR "/fixtures/position_label.txt"), 0);
  Write_Version("7V-OR353", "7V-OR3xx V5.20\n");
  OliDoc* opened = Oli_Open_Document(g_oli_file_path, g_position_label.number, g_position_label.title, 0, 2.0, 0);
  ASSERT_NE(opened, nullptr);
  Oli_Close_Document(opened);
  EXPECT_EQ(Printout(), kNewPage +
                            "#OLI_RESERVE 2.0000\n"
                            "#CONTENTS\n POS. 12: Rahmenecke links\n" + kPrinted +
                            "#OLI_STORE_Y 1\n#OLI_MARGINS 1 12.0000 0.0000\n"
                            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S7V-OR3RQ V5.20\n#END_OF_TEXT\n"
                            "#OLI_RESTORE_Y 1\n#OLI_MARGINS 1 0.0000 0.0000\n");
}

TEST_F(DocumentTest, ContinuedDocumentStartsWithItsContents) {
  // The folder ends in the digits of application 161, while the printed line gets its letters, TT.
  Write_Version("7V-OR361", "7V-OR3xx V6.01\n");
  setenv("JOINTCALC_APP", "161", 1);
  Platform_Reset();  // the application number is read once per run
  OliDoc* opened = Oli_Open_Document(g_oli_file_path, "3", "Stoß", 1, 0.5, 0);
  ASSERT_NE(opened, nullptr);
  Oli_Close_Document(opened);
  EXPECT_EQ(Printout(),
            "#OLI_RESERVE 0.5000\n#CONTENTS\n POS. 3: Stoß\n" + kPrinted +
            "#OLI_STORE_Y 1\n#OLI_MARGINS 1 12.0000 0.0000\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S7V-OR3TT V6.01\n#END_OF_TEXT\n"
            "#OLI_RESTORE_Y 1\n#OLI_MARGINS 1 0.0000 0.0000\n");
}

TEST_F(DocumentTest, MissingVersionFileLeavesTheVersionTableOut) {
  // Without a VERSION file the whole part from #OLI_STORE_Y to #OLI_RESTORE_Y is missing, but
  // opening still succeeds. An empty number and title leave an empty contents line, without POS.
  OliDoc* opened = Oli_Open_Document(g_oli_file_path, "", "", 0, 1.0, 1);
  ASSERT_NE(opened, nullptr);
  Oli_Close_Document(opened);
  EXPECT_EQ(Printout(), kNewPage + "#OLI_RESERVE 1.0000\n#CONTENTS\n\n" + kPrinted);
  // Suppressed numbering: headings are the titles alone.
  EXPECT_EQ(Oli_Last_Heading_Number(), nullptr);
}

// A printout of megabytes goes to the file in blocks of 64 kB, not in the C
// library's blocks of a few kilobytes.
TEST_F(DocumentTest, TheDocumentIsWrittenInLargeBlocks) {
  OliDoc* opened = Oli_Open_Document(g_oli_file_path, "", "", 1, 1.0, 1);
  ASSERT_NE(opened, nullptr);
  // With its newline each line has 100 bytes, so 600 of them make 60000. Together with the short
  // head that stays below one block of 65536 bytes.
  const std::string line(99, 'x');
  for (int i = 0; i < 600; ++i) Oli_Write_Text(opened, "%s\n", line.c_str());
  struct stat st {};
  ASSERT_EQ(stat((dir_ + "/P0001_01.OLI").c_str(), &st), 0);
  // Nothing may have reached the disk yet. More or longer lines would fill the block and break
  // this check.
  EXPECT_EQ(st.st_size, 0);
  Oli_Close_Document(opened);
  EXPECT_GT(Printout().size(), 60000u);
}

// The date as SOURCE_DATE_EPOCH fixes it (UTC); without it, or with a value
// that is no count of seconds, the time of writing in the same form.
TEST_F(DocumentTest, PrintedRecordDate) {
  const struct {
    const char* epoch;
    const char* date;  // null: the time now
  } cases[] = {{"0", "01.01.1970 00:00"}, {"1800000000", "15.01.2027 08:00"}, {"86399", "01.01.1970 23:59"},
               {"12x", nullptr}, {"-5", nullptr}, {nullptr, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.epoch ? c.epoch : "unset");
    if (c.epoch) setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
    else unsetenv("SOURCE_DATE_EPOCH");
    const std::string r = Oli_Printed_Record();
    const std::string tail = std::string(" jointcalc ") + JC_BUILD_VERSION;
    // 13 characters of record name, 16 of date and time, then the tail from position 29. This has
    // to be an ASSERT, since substr throws when the text is shorter than its start position.
    ASSERT_EQ(r.size(), 13 + 16 + tail.size()) << r;
    EXPECT_EQ(r.substr(0, 13), "#OLI_PRINTED ");
    EXPECT_EQ(r.substr(29), tail);
    // The current time cannot be compared exactly, so without a fixed date just the set of
    // characters is checked.
    if (c.date) EXPECT_EQ(r.substr(13, 16), c.date);
    else EXPECT_EQ(r.substr(13, 16).find_first_not_of("0123456789.: "), std::string::npos) << r;
  }
}

TEST_F(DocumentTest, ContentsLineForm) {
  struct Case {
    const char* number;
    const char* title;
    const char* line;
  };
  // The colon appears only between a number and a title; a null for either one leaves out its
  // part.
  const Case cases[] = {{"7", "Knoten", " POS. 7: Knoten"}, {"7", nullptr, " POS. 7"}, {nullptr, "Knoten", " Knoten"}};
  for (const Case& c : cases) {
    // Each turn opens the same name again. The comparison with a single head also shows that the
    // earlier document is replaced and not appended to.
    OliDoc* opened = Oli_Open_Document(g_oli_file_path, c.number, c.title, 1, 1.0, 0);
    ASSERT_NE(opened, nullptr);
    Oli_Close_Document(opened);
    EXPECT_EQ(Printout(), std::string("#OLI_RESERVE 1.0000\n#CONTENTS\n") + c.line + "\n" + kPrinted);
  }
}

// The document is created under the name it is given, whatever the
// printout's name is: the batch run writes its part file this way.
TEST_F(DocumentTest, CreatedUnderTheGivenName) {
  OliDoc* opened = Oli_Open_Document("_01.OLI.part", "1", "x", 1, 1.0, 0);
  ASSERT_NE(opened, nullptr);
  Oli_Close_Document(opened);
  EXPECT_EQ(std::string(g_oli_file_path), "_01.OLI");
  EXPECT_NE(Read_File(dir_ + "/P0001_01.OLI.part").find("#CONTENTS"), std::string::npos);
  // The printout's own name must stay free while the part file is written.
  EXPECT_EQ(access((dir_ + "/P0001_01.OLI").c_str(), F_OK), -1);
}

TEST_F(DocumentTest, UncreatableFileGivesNull) {
  // The folder fehlt is never made, so the file cannot be created.
  Set_File_Prefix((dir_ + "/fehlt/P0001").c_str());
  EXPECT_EQ(Oli_Open_Document(g_oli_file_path, "1", "x", 0, 1.0, 0), nullptr);
}

// The second number is the one printed. It is set between ╬u and ╬r when it equals the first, as
// with 0.85 and 0.85. Zero gives dashes; a negative value or NaN gives Fehler. Without the marks
// every cell here is 8 columns wide, which keeps the table aligned.
TEST(DocumentCells, UtilisationCells) {
  EXPECT_EQ(Cell(Oli_Write_Utilisation_Cell, 0.85, 0.85), " ╬u  0.850╬r");
  EXPECT_EQ(Cell(Oli_Write_Utilisation_Cell, 0.85, 1.2), " " + kRed + "  1.200" + kOff);
  EXPECT_EQ(Cell(Oli_Write_Utilisation_Cell, 1.2, 1.2), " " + kRed + "╬u  1.200╬r" + kOff);
  EXPECT_EQ(Cell(Oli_Write_Utilisation_Cell, 0.85, 0.0), "   ---  ");
  EXPECT_EQ(Cell(Oli_Write_Utilisation_Cell, 0.85, -0.5), kRed + "  Fehler" + kOff);
  EXPECT_EQ(Cell(Oli_Write_Utilisation_Cell, -2.0, 0.85), "   0.850");
  EXPECT_EQ(Cell(Oli_Write_Utilisation_Cell, 0.85, NAN), kRed + "  Fehler" + kOff);
  EXPECT_EQ(Cell(Oli_Write_Utilisation_Cell_2, 0.5, 1.2), "    1.20");
  EXPECT_EQ(Cell(Oli_Write_Utilisation_Cell_2, 0.5, 0.0), "    --- ");
}

TEST(DocumentCells, MarkedAndPlainValues) {
  DocCapture d;
  // The same three numbers get the marks from the writer with two decimals but not from the one
  // with three.
  Oli_Write_Marked_Value_2(d.f, 3.0, 12.5, 12.5004);
  Oli_Write_Marked_Value_3(d.f, 3.0, 12.5, 12.5004);
  Oli_Cell_8_1(d.f, 12.34);
  // 1.25 is exact in binary, so one decimal is a tie that goes to the even digit: 1.2, not 1.3.
  // The cell is a space plus 4 columns.
  Oli_Cell_4_1(d.f, 1.25);
  Oli_Cell_9_2(d.f, -3.14159);
  EXPECT_EQ(d.Bytes(), " ╬u   12.50╬r   12.500     12.3  1.2     -3.14");
  // A null document must be accepted; the check is that the call returns.
  Oli_Cell_8_1(nullptr, 1.0);
}

TEST_F(DocumentTest, RunningListOfItems) {
  const char* items[] = {"a", "b", "c", "d", "e"};
  // With three items to a row, item 3 starts the second row. The separator goes before an item, so
  // the last one has none after it.
  for (int i = 0; i < 5; ++i) Oli_Write_List_Item(doc.f, i, 3, items[i]);
  // An empty item or a null document writes nothing and gives back the index passed in.
  EXPECT_EQ(Oli_Write_List_Item(doc.f, 7, 3, ""), 7);
  EXPECT_EQ(Oli_Write_List_Item(nullptr, 8, 3, "x"), 8);
  Oli_End_Text_Block(doc.f);
  EXPECT_EQ(doc.Bytes(), "\n#SHOWPARA\n0x0\n4\n-1\n a;  b;  c\n d;  e\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST(DocumentPictures, EmbeddedFontFolderPicture) {
  DocCapture d;
  Oli_Embed_Picture(d.f, "Logo", 5.0, 3.0);
  EXPECT_EQ(d.Bytes(), "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5.000000 0 3.000000\n27 0 3.000000 %FONT%\\Logo.ocm\n-1\n");
  // A fresh capture, so that an empty result proves that a low height, a small width and an empty
  // name each write nothing.
  DocCapture e;
  Oli_Embed_Picture(e.f, "Logo", 5.0, 0.4);
  Oli_Embed_Picture(e.f, "Logo", 0.9, 3.0);
  Oli_Embed_Picture(e.f, "", 5.0, 3.0);
  EXPECT_EQ(e.Bytes(), "");
}

TEST(DocumentHelpers, ApplicationLettersAndDigits) {
  struct Case {
    const char* app;
    const char* letters;
    const char* digits;
  };
  // Known numbers give their last two digits, and 165 and 167 share the letters VZ. Other numbers
  // give question marks in both fields.
  const Case cases[] = {{"153", "RQ", "53"}, {"154", "RE", "54"}, {"161", "TT", "61"}, {"165", "VZ", "65"},
                        {"167", "VZ", "67"}, {"149", "??", "??"}, {"181", "??", "??"}, {"150", "??", "??"}};
  for (const Case& c : cases) {
    setenv("JOINTCALC_APP", c.app, 1);
    Platform_Reset();
    // Two characters without a terminating null, hence the explicit length when the strings are
    // built.
    char l[2], d[2];
    Get_Application_Code_Letters(l);
    Get_Application_Product_Digits(d);
    EXPECT_EQ(std::string(l, 2), c.letters) << c.app;
    EXPECT_EQ(std::string(d, 2), c.digits) << c.app;
  }
  // The concrete pair has its own table: 126 gives 02, not its last two digits, and 153 is unknown
  // to it.
  setenv("JOINTCALC_APP", "126", 1);
  Platform_Reset();
  char l[2], d[2];
  Get_Concrete_Code_Letters(l);
  Get_Concrete_Product_Digits(d);
  EXPECT_EQ(std::string(l, 2), "PB");
  EXPECT_EQ(std::string(d, 2), "02");
  setenv("JOINTCALC_APP", "153", 1);
  Platform_Reset();
  Get_Concrete_Code_Letters(l);
  EXPECT_EQ(std::string(l, 2), "??");
  // Unset first, then reset, so that later tests do not inherit the number read here.
  unsetenv("JOINTCALC_APP");
  Platform_Reset();
}

TEST(DocumentHelpers, CopyFileBytes) {
  TestFolder folder("olidoc_copy");
  std::string base = folder / "copy";
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // it is copied.
  std::ofstream(base + ".src") << "Zeile 1\nZeile 2\n";
  std::ofstream(base + ".dst") << "alt";
  EXPECT_EQ(Copy_File_Bytes((base + ".src").c_str(), (base + ".dst").c_str()), 0);
  EXPECT_EQ(Read_File(base + ".dst"), "Zeile 1\nZeile 2\n");
  // A missing source returns 1 and must leave the earlier copy as it was, which the next line
  // checks.
  EXPECT_EQ(Copy_File_Bytes((base + ".none").c_str(), (base + ".dst").c_str()), 1);
  EXPECT_EQ(Read_File(base + ".dst"), "Zeile 1\nZeile 2\n");
  EXPECT_EQ(Copy_File_Bytes((base + ".src").c_str(), "/nicht/da/ziel"), 1);
  std::remove((base + ".src").c_str());
  std::remove((base + ".dst").c_str());
}

TEST(DocumentHelpers, DriveAndFolderOfAPath) {
  // The closing slash belongs to the result, so a file name can be appended directly. A null path
  // gives an empty string, not null.
  EXPECT_STREQ(Path_Drive_And_Dir("/tmp/a/b.txt"), "/tmp/a/");  // fixed-name-ok: only taken apart
  EXPECT_STREQ(Path_Drive_And_Dir(nullptr), "");
}
