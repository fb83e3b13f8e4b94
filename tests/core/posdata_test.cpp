// Position data files: field round trips, versions and defaults, refused
// texts, companions, change detection and the recovery of the temporary backup.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/posdata.h"
#include "core/ulmo.h"
#include "../quiet_log.h"
#include "textfile_fixture.h"

namespace {

// A record with every field kind.
struct Sample {
  // The type letters differ in what they can hold: 'c' refuses a blank, a line end, '#' and a zero
  // byte.
  char kind;
  double length;
  int count;
  // Goes through letter 's', which refuses an empty text and one with blanks, while name and empty
  // use 't', which carries both.
  char token[POSDATA_TEXT_SIZE];
  char name[POSDATA_TEXT_SIZE];
  char empty[POSDATA_TEXT_SIZE];
  // Heap block from Copy_String_Block or Posdata_Read_Long_Text, to be freed with Free_Block.
  // Copying a Sample copies only the pointer.
  char* note;
};

// Writes the record at structure version 2, in the order in which Read_Sample takes it back.
// Results are ORed, so a refused field does not stop the later ones but still makes the whole
// record fail.
int Write_Sample(const Sample& s) {
  int r = 0;
  r |= Posdata_Write_Structure_Version(2);
  r |= Posdata_Write_Value(&s.kind, 'c');
  r |= Posdata_Write_Value(&s.length, 'd');
  r |= Posdata_Write_Value(&s.count, 'i');
  r |= Posdata_End_Line();
  r |= Posdata_Write_Comment("Namen");
  r |= Posdata_Write_Value(s.token, 's');
  r |= Posdata_Write_Value(s.name, 't');
  r |= Posdata_Write_Value(s.empty, 't');
  r |= Posdata_End_Line();
  // s is const and the call wants the address of a char pointer, so it gets a local copy.
  char* note = s.note;
  r |= Posdata_Write_Long_Text(&note);
  return r;
}

// Mirrors Write_Sample. The third argument of a read is the structure version that brought the
// field in, the fourth its default. The record is stored at version 2 and no field here is later
// than that, so each one comes from the stream.
int Read_Sample(Sample* s) {
  if (Posdata_Read_Structure_Version(5) != 0) return 1;
  int r = 0;
  r |= Posdata_Read_Value(&s->kind, 'c', 0, 0);
  r |= Posdata_Read_Value(&s->length, 'd', 0, 0);
  r |= Posdata_Read_Value(&s->count, 'i', 1, 0);
  r |= Posdata_Read_Value(s->token, 's', 0, 0);
  r |= Posdata_Read_Value(s->name, 't', 2, 0);
  // The stored empty text has to win over "Vorgabe", since version 2 already contains this field.
  r |= Posdata_Read_Text_Since(s->empty, 2, "Vorgabe");
  r |= Posdata_Read_Long_Text(&s->note, 2, nullptr);
  // Makes the data version current again. Without it the version of this structure would go on
  // deciding which later fields are present.
  Posdata_End_Structure();
  return r;
}

// The current data of the companion tests.
Sample g_current;
// Lets a test see whether a recovery read the backup at all.
int g_reader_calls = 0;
// A nonzero value makes Current_Reader fail with it before it touches the stream.
int g_reader_result = 0;

// Writer callback for the saves and comparisons: data version 1, then g_current. Changing a field
// of g_current is therefore enough to make the next comparison find a difference.
int Current_Writer(FILE* f) {
  if (Posdata_Begin_Write(f, 1)) return 1;
  return Write_Sample(g_current);
}

// Reader callback. It counts the call even when a failure is preset, and reads into a scratch
// record that it frees, so g_current keeps its values after a recovery.
int Current_Reader(FILE* f) {
  ++g_reader_calls;
  if (g_reader_result) return g_reader_result;
  Sample s{};
  if (Posdata_Begin_Read(f, 1) != 0) return 1;
  int r = Read_Sample(&s);
  Free_Block(&s.note);
  return r;
}

// Values chosen to be awkward for a text format: a double blank and a trailing blank in name, a
// line end in note, an empty text. -1234.5 is exact in binary and has few digits, so it can be
// compared with EXPECT_EQ after the round trip. The caller owns note.
Sample Make_Sample() {
  Sample s{};
  s.kind = 'K';
  s.length = -1234.5;
  s.count = 42;
  std::strcpy(s.token, "HEA-200");
  std::strcpy(s.name, "Träger  links ");
  s.empty[0] = 0;
  s.note = Copy_String_Block("zwei\nZeilen mit  Blanks ");
  return s;
}

// Writer and reader share one stream, so the rewind is also what C requires between output and
// input on it.
TEST(PosdataFields, ARecordWithEveryFieldKindRoundTrips) {
  Sample out = Make_Sample();
  FILE* f = std::tmpfile();
  ASSERT_EQ(Posdata_Begin_Write(f, 3), 0);
  ASSERT_EQ(Write_Sample(out), 0);
  std::rewind(f);
  Sample in{};
  // Old content shows that reading a stored empty text really clears the field.
  std::strcpy(in.empty, "alt");
  ASSERT_EQ(Posdata_Begin_Read(f, 3), 0);
  EXPECT_EQ(Posdata_Current_Version(), 3);
  ASSERT_EQ(Read_Sample(&in), 0);
  EXPECT_EQ(in.kind, 'K');
  EXPECT_EQ(in.length, -1234.5);
  EXPECT_EQ(in.count, 42);
  EXPECT_STREQ(in.token, "HEA-200");
  EXPECT_STREQ(in.name, "Träger  links ");
  EXPECT_STREQ(in.empty, "");
  ASSERT_NE(in.note, nullptr);
  EXPECT_STREQ(in.note, out.note);
  EXPECT_EQ(Posdata_Current_Version(), 3);  // back at the data level
  Free_Block(&in.note);
  Free_Block(&out.note);
  std::fclose(f);
}

// Pins the bytes themselves, because a change that writer and reader make together would pass
// every round trip and still lose existing files.
TEST(PosdataFields, TheWrittenForm) {
  FILE* f = std::tmpfile();
  Posdata_Begin_Write(f, 2);
  const char* empty = "";
  const char* text = "a b";
  int i = -7;
  Posdata_Write_Value(empty, 't');
  Posdata_Write_Value(text, 't');
  Posdata_Write_Value(&i, 'i');
  // Placeholders keep a field's position filled: '*' for c, -1 for d, 0 for i and '***' for s and
  // t.
  for (char t : {'c', 'd', 'i', 's', 't'}) Posdata_Write_Placeholder(t);
  char* none = nullptr;
  Posdata_Write_Long_Text(&none);
  std::rewind(f);
  std::string bytes;
  // An int, so that EOF stays distinct from the byte 0xFF.
  int c;
  while ((c = std::fgetc(f)) != EOF) bytes += char(c);
  // Each value brings a blank before and after it, hence two between neighbours. The empty text is
  // stored as a marker and the blank in "a b" as \x8C. The literal is split after \x8C because the
  // following b would be read as another hex digit. A null long text is just its length 0.
  EXPECT_EQ(bytes,
            " 2.000000  # Datenversionsnummer\n"
            " !\xA7$%&/()=?  a\x8C"
            "b  -7  *  -1.000000e+00  0  ***  ***  0 \n");
  std::fclose(f);
}

// The structure is at version 2 and holds only 7 and 8.5. Fields since version 3 take their
// defaults: an integer rounded, a double as given, a text empty.
TEST(PosdataFields, AFieldOfALaterStructureVersionGetsItsDefaultAndConsumesNothing) {
  FILE* f = Stream_With(" 2 # Daten\n 2 # Struktur\n 7 8.5 \n");
  ASSERT_EQ(Posdata_Begin_Read(f, 5), 0);
  ASSERT_EQ(Posdata_Read_Structure_Version(5), 0);
  int a = 0, late = 99;
  double d = 0, late_d = 0;
  char late_text[POSDATA_TEXT_SIZE] = "x";
  EXPECT_EQ(Posdata_Read_Value(&a, 'i', 0, 0), 0);
  EXPECT_EQ(Posdata_Read_Value(&late, 'i', 3, -2.5), 0);
  EXPECT_EQ(late, -3);  // half away from zero
  EXPECT_EQ(Posdata_Read_Value(&late_d, 'd', 3, 0.25), 0);
  EXPECT_EQ(late_d, 0.25);
  EXPECT_EQ(Posdata_Read_Value(late_text, 't', 3, 0), 0);
  EXPECT_STREQ(late_text, "");
  // The next unread token is still 8.5, which proves that the three defaulted reads before it took
  // nothing from the stream.
  EXPECT_EQ(Posdata_Read_Text_Since(late_text, 2.001, "Vorgabe"), 0);  // 2 - 2.001 rounds to 0: present
  EXPECT_STREQ(late_text, "8.5");
  // Back at the start of the file, both version lines must be read again before any field.
  Posdata_Seek(0);
  Posdata_Begin_Read(f, 5);
  Posdata_Read_Structure_Version(5);
  // Same rounding as above, now on the positive side: 4.5 becomes 5.
  EXPECT_EQ(Posdata_Read_Int_Since(3, 4.5), 5);
  EXPECT_EQ(Posdata_Read_Int(), 7);
  EXPECT_EQ(Posdata_Read_Value(&d, 'd', 2, 0), 0);
  EXPECT_EQ(d, 8.5);
  // This call returns the number itself, so failure needs a reserved value instead of a status.
  EXPECT_EQ(Posdata_Read_Int(), POSDATA_INT_UNREADABLE);  // end of file
  EXPECT_EQ(Posdata_Skip_Current_Value('d'), 1);
  std::fclose(f);
}

// Begin_Read tells its outcomes apart by number: 0 for a readable version, 1 when no version is
// found, 2 when the file is newer than the program, and -1 for a stored version of -1.
TEST(PosdataFields, VersionsCommentsAndReadFailures) {
  struct Case {
    const char* bytes;
    double program_version;
    int result;
  };
  const Case cases[] = {
      {" -1.000000  # Datenversionsnummer\n", 3, -1},
      {"# nur Kommentar\n", 3, 1},
      {" 4.000000  # Datenversionsnummer\n", 3, 2},
      {" 3.000000  # Datenversionsnummer\n", 3, 0},
  };
  // Starts from an empty log, as the lines are counted after the loop. Muting does not stop them
  // from being collected.
  Platform_Reset();
  Platform_Log_Mute(1);
  for (const Case& c : cases) {
    FILE* f = Stream_With(c.bytes);
    EXPECT_EQ(Posdata_Begin_Read(f, c.program_version), c.result) << c.bytes;
    std::fclose(f);
  }
  ASSERT_EQ(Platform_Log_Lines().size(), 1u);  // only the too-new file is told
  EXPECT_EQ(Platform_Log_Lines()[0], "MSG Alte Programmversion -> kann Daten nicht lesen!");

  FILE* f = Stream_With(" 1 # D\n# ein Kommentar\t mit Zeichen #\n 12 abc 0\n");
  ASSERT_EQ(Posdata_Begin_Read(f, 1), 0);
  int i = 0;
  EXPECT_EQ(Posdata_Read_Value(&i, 'i', 0, 0), 0);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(Posdata_Read_Value(&i, 'i', 0, 0), 1);  // abc is no number
  // An unknown type letter fails like an unreadable value.
  EXPECT_EQ(Posdata_Read_Value(&i, 'x', 0, 0), 1);
  char* text = Copy_String_Block("alt");
  // The failed reads left abc in the stream. Skipping it as a token brings the 0 to the front,
  // which is then taken as the length of the long text.
  EXPECT_EQ(Posdata_Skip_Value('s', 0), 0);
  EXPECT_EQ(Posdata_Read_Long_Text(&text, 0, "x"), 0);  // stored length 0
  EXPECT_EQ(text, nullptr);
  std::fclose(f);

  f = Stream_With(" 1 # D\n 10 kurz\n");
  Posdata_Begin_Read(f, 1);
  // Ten bytes are announced but fewer follow, so the read fails and the pointer stays null instead
  // of holding a partial text.
  EXPECT_EQ(Posdata_Read_Long_Text(&text, 0, nullptr), 1);  // fewer bytes than stated
  EXPECT_EQ(text, nullptr);
  std::fclose(f);
}

// A text is refused when it would read back as something else: \x8C would return as a blank, the
// marker as an empty text, a leading '#' as a comment, and a tab or line end would split the
// token.
TEST(PosdataFields, TextsTheTokenFormatCannotCarryAreRefused) {
  FILE* f = std::tmpfile();
  Posdata_Begin_Write(f, 1);
  // Taken after the version line, so any byte written by a refused call would move the position.
  long start = std::ftell(f);
  const char* refused_t[] = {"Ø 20 \x8C", "Zeile\nzwei", "Tab\tx", "#1", "!\xA7$%&/()=?"};
  for (const char* t : refused_t) EXPECT_EQ(Posdata_Write_Value(t, 't'), 1) << t;
  const char* refused_s[] = {"", "a b", "#s", "a\tb"};
  for (const char* s : refused_s) EXPECT_EQ(Posdata_Write_Value(s, 's'), 1) << s;
  std::string too_long(300, 's');
  EXPECT_EQ(Posdata_Write_Value(too_long.c_str(), 's'), 1);
  for (char c : {' ', '\n', '#', '\0'}) EXPECT_EQ(Posdata_Write_Value(&c, 'c'), 1) << int(c);
  EXPECT_EQ(Posdata_Write_Value("x", 'q'), 1);
  EXPECT_EQ(Posdata_Write_Comment("a\nb"), 1);
  EXPECT_EQ(std::ftell(f), start);  // nothing of them was written
  // Bytes that tokens carry are written.
  EXPECT_EQ(Posdata_Write_Value("a#b«c»", 't'), 0);
  // '#' is refused only at the start of a token, so inside or at the end it passes.
  EXPECT_EQ(Posdata_Write_Value("x#", 's'), 0);
  std::fclose(f);
}

// Both conversions work in place and return the length of the result. An empty text grows to one
// byte as a token, so the buffer needs room for that byte and the terminator.
TEST(PosdataFields, TokenConversions) {
  char t[8] = "";
  EXPECT_EQ(Posdata_Text_To_Token(t), 1);
  EXPECT_STREQ(t, "\x8C");
  EXPECT_EQ(Posdata_Token_To_Text(t), 0);
  EXPECT_STREQ(t, "");
  char u[8] = "a b c";
  EXPECT_EQ(Posdata_Text_To_Token(u), 5);
  EXPECT_STREQ(u, "a\x8C" "b\x8C" "c");
  EXPECT_EQ(Posdata_Token_To_Text(u), 5);
  EXPECT_STREQ(u, "a b c");
}

// Fresh folder and fresh data for each test, with the callbacks registered for position P0001. dir
// ends with a separator, so names are simply appended to it.
struct Companions : FolderFixture {
  void SetUp() override {
    FolderFixture::SetUp();
    // g_current outlives the single test, so the previous note is released before Make_Sample
    // allocates another.
    Free_Block(&g_current.note);
    g_current = Make_Sample();
    g_reader_calls = 0;
    g_reader_result = 0;
    // The .INP name is the regular file that Posdata_Changed_Against_Saved compares with. The .OLI
    // file only has to exist: without it the calculation backup counts as outdated.
    Posdata_Set_Backup_Names(Current_Reader, Current_Writer, dir.c_str(), "P0001",
                             (dir + "P0001_01.INP").c_str(), (dir + "P0001_01.OLI").c_str());
  }
  std::string Bak() { return dir + "P0001.bak"; }
  std::string Clcbak() { return dir + "P0001.clcbak"; }
  std::string Cmp() { return dir + "P0001.cmp"; }
  bool Exists(const std::string& p) { return Posdata_File_Exists(p.c_str()) == 1; }
};

TEST_F(Companions, SavingComparingAndRemoving) {
  ASSERT_EQ(Posdata_Save_Backup(), 0);
  ASSERT_EQ(Posdata_Save_Calc_Backup(), 0);
  ASSERT_EQ(Posdata_Save_To((dir + "P0001_01.INP").c_str()), 0);
  EXPECT_EQ(Posdata_Backup_Exists(), 1);
  EXPECT_EQ(Posdata_Changed_Against_Backup(), 0);
  EXPECT_EQ(Posdata_Changed_Against_Saved(), 0);
  EXPECT_EQ(Posdata_Changed_Against_Calc_Backup(), 1);  // the printout B does not exist yet
  Write_File(dir + "P0001_01.OLI", "x");
  EXPECT_EQ(Posdata_Changed_Against_Calc_Backup(), 0);
  // One changed number is enough, since the comparison is between written bytes.
  g_current.count = 43;
  EXPECT_EQ(Posdata_Changed_Against_Backup(), 1);
  EXPECT_EQ(Posdata_Changed_Against(Bak().c_str()), 1);
  // The comparison writes the current data to the .cmp file and leaves it there, so removing the
  // companions has to cover it too.
  EXPECT_TRUE(Exists(Cmp()));
  Posdata_Remove_Companions();
  EXPECT_FALSE(Exists(Bak()));
  EXPECT_FALSE(Exists(Clcbak()));
  EXPECT_FALSE(Exists(Cmp()));
}

// The blank in token makes letter 's' fail, and with it the whole writer. The old backup must
// survive that, so it may be replaced only after a complete write.
TEST_F(Companions, AFailingWriterLeavesTheSavedFileAsItWas) {
  Write_File(Bak(), "alte Sicherung");
  std::strcpy(g_current.token, "mit Blank");  // refused by the writer
  EXPECT_EQ(Posdata_Save_Backup(), 1);
  EXPECT_EQ(Read_File(Bak()), "alte Sicherung");
  EXPECT_EQ(Posdata_Changed_Against_Backup(), 1);
  // No half-written replacement is left beside it.
  int files = 0;
  // Exactly one entry also rules out a .cmp file left by the failed comparison.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "P0001.bak");
  }
  EXPECT_EQ(files, 1);
}

// The shorter file is tried on both sides, because a loop that stops at the end of one file would
// call a prefix equal. A missing file counts as different.
TEST_F(Companions, FilesDifferUnlessTheyHoldTheSameBytes) {
  Write_File(dir + "a", "1 2 3\n");
  Write_File(dir + "b", "1 2 3\n");
  Write_File(dir + "prefix", "1 2 3");
  Write_File(dir + "other", "1 2 4\n");
  auto differ = [this](const char* a, const char* b) {
    return Posdata_Files_Differ((dir + a).c_str(), (dir + b).c_str());
  };
  EXPECT_EQ(differ("a", "b"), 0);
  EXPECT_EQ(differ("a", "prefix"), 1);
  EXPECT_EQ(differ("prefix", "a"), 1);
  EXPECT_EQ(differ("a", "other"), 1);
  EXPECT_EQ(differ("a", "missing"), 1);
  EXPECT_EQ(differ("missing", "a"), 1);
}

// The callback receives the open stream and the path, and closes the stream itself. Its result is
// passed on unchanged, so 7 comes from the callback while 1 means that the file could not be
// opened.
TEST_F(Companions, LoadingHandsTheOpenStreamToTheCaller) {
  auto load = [](FILE* f, const char* path) {
    int c = std::fgetc(f);
    std::fclose(f);
    return (c == 'L' && std::strstr(path, ".clcbak")) ? 0 : 7;
  };
  EXPECT_EQ(Posdata_Load_Calc_Backup(load), 1);  // absent
  Write_File(Clcbak(), "L");
  EXPECT_EQ(Posdata_Load_Calc_Backup(load), 0);
  EXPECT_EQ(Posdata_Load_From(load, Clcbak().c_str()), 0);
  Write_File(Bak(), "L");
  EXPECT_EQ(Posdata_Load_Backup(load), 7);
}

// A missing source must be noticed before the destination is opened for writing, or the old
// content would be gone.
TEST_F(Companions, CopyingFiles) {
  Write_File(dir + "src", "Inhalt");
  EXPECT_EQ(Posdata_Copy_File((dir + "dst").c_str(), (dir + "src").c_str()), 0);
  EXPECT_EQ(Read_File(dir + "dst"), "Inhalt");
  EXPECT_EQ(Posdata_Copy_File((dir + "dst").c_str(), (dir + "missing").c_str()), 1);
  EXPECT_EQ(Read_File(dir + "dst"), "Inhalt");
}

TEST_F(Companions, RecoveryWithoutABackupReturnsZeroSilently) {
  EXPECT_EQ(Posdata_Recover_Backup(), 0);
  EXPECT_TRUE(Platform_Log_Lines().empty());
  EXPECT_EQ(g_reader_calls, 0);
}

// Nothing would be lost by dropping a backup equal to the current data, so no question is asked.
TEST_F(Companions, RecoveryOfAnEqualBackupAsksNothingAndRemovesTheCompanions) {
  ASSERT_EQ(Posdata_Save_Backup(), 0);
  ASSERT_EQ(Posdata_Save_Calc_Backup(), 0);
  EXPECT_EQ(Posdata_Recover_Backup(), 0);
  EXPECT_TRUE(Platform_Log_Lines().empty());
  EXPECT_FALSE(Exists(Bak()));
  EXPECT_FALSE(Exists(Clcbak()));
  EXPECT_FALSE(Exists(Cmp()));
}

TEST_F(Companions, RecoveryOfADifferentBackupAsksAndLoadsIt) {
  ASSERT_EQ(Posdata_Save_Backup(), 0);
  g_current.count = 1;
  // The answer has to be queued before the call that asks.
  Platform_Queue_Answer(1);
  EXPECT_EQ(Posdata_Recover_Backup(), 0);
  EXPECT_EQ(g_reader_calls, 1);
  const auto& log = Platform_Log_Lines();
  ASSERT_GE(log.size(), 7u);
  EXPECT_EQ(log[1], "ASK Es existiert noch eine temporäre Sicherung, die während");
  EXPECT_EQ(log[6], "ASK älteren regulären Sicherung geladen werden?");
  EXPECT_FALSE(Exists(Bak()));

  // Declined: not read, but removed.
  ASSERT_EQ(Posdata_Save_Backup(), 0);
  // The second save stored count 1, as loading left g_current alone, so 2 makes the data differ
  // again.
  g_current.count = 2;
  Platform_Queue_Answer(0);
  EXPECT_EQ(Posdata_Recover_Backup(), 0);
  EXPECT_EQ(g_reader_calls, 1);
  EXPECT_FALSE(Exists(Bak()));
}

// A failed read must not delete the backup, which may be the only copy of that data.
TEST_F(Companions, AnUnreadableBackupIsReportedAndKept) {
  ASSERT_EQ(Posdata_Save_Backup(), 0);
  g_current.count = 1;
  g_reader_result = 1;
  EXPECT_EQ(Posdata_Recover_Backup(), 1);
  ASSERT_FALSE(Platform_Log_Lines().empty());
  EXPECT_EQ(Platform_Log_Lines().back(), "MSG FEHLER: Datensatz der temporären Sicherung nicht lesbar!");
  EXPECT_TRUE(Exists(Bak()));
}

TEST_F(Companions, RecoveryInBatchModeTakesThePresetWithoutABox) {
  ASSERT_EQ(Posdata_Save_Backup(), 0);
  g_current.count = 1;
  g_batch_mode = 1;
  ProgramStreams streams;
  // In batch mode the question goes to standard output instead of the message log, so the output
  // is captured around the call.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Posdata_Recover_Backup(), 0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(g_reader_calls, 1);  // preset: load the temporary backup
  EXPECT_TRUE(Platform_Log_Lines().empty());
  EXPECT_NE(out.find("Soll die temporäre Sicherung anstelle der"), std::string::npos);
}

// There is no way to switch the companions on again: the checks run in a
// child process, whose exit code has a bit for each check that failed.
TEST_F(Companions, DisabledCompanionsAreNeitherWrittenNorCompared) {
  // Both files hold the same byte, so a reported difference in the child can come only from the
  // switch.
  Write_File(dir + "a", "x");
  Write_File(dir + "b", "x");
  EXPECT_EXIT(
      {
        Posdata_Disable_Backups();
        int failed = 0;
        if (Posdata_Save_Backup() != 1) failed |= 1;
        if (Exists(Bak())) failed |= 2;
        if (Posdata_Files_Differ((dir + "a").c_str(), (dir + "b").c_str()) != 1) failed |= 4;
        if (Posdata_Open_Backup() != nullptr) failed |= 8;
        Write_File(Bak(), "x");
        Posdata_Remove_Backup();
        if (!Exists(Bak())) failed |= 16;
        std::_Exit(failed);
      },
      testing::ExitedWithCode(0), "");
  // This process still writes them.
  EXPECT_EQ(Posdata_Save_Backup(), 0);
}

}  // namespace
