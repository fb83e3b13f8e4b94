// Imported sections: the list with its references, the conversion file of a
// position, and the scanning of a section's text.

#include "sections/ximport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/memory.h"
#include "xsmodel_fixture.h"

namespace {

// Checks the list of imported sections and the conversion files written from it. Sections built
// with Make join one list behind the Ximport functions, and the tests then look at it by position,
// scan a section's text, or save the list and load it again. That list, the file prefix and the
// scan position are shared state, so the order of calls inside a test matters. File tests work
// below the fixture's folders root_ and exec_, where the prefix ends in P1.
class Imported : public xstest::SectionModelTest {
 protected:
  // The null check uses EXPECT and a plain return because a fatal ASSERT cannot be used in a
  // function that returns a value. The order of the calls gives the positions, the first section
  // being 1.
  static ImportedSection* Make(const char* name, const std::string& text, int type = XIMPORT_THIN_WALLED) {
    ImportedSection* s = Ximport_New_Section();
    EXPECT_NE(s, nullptr);
    if (!s) return nullptr;
    s->type = type;
    // The format both pads and cuts, so the name is 24 characters long whatever comes in: "B" is
    // followed by 23 blanks.
    std::snprintf(s->name, sizeof s->name, "%-24.24s", name);
    s->text = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "test", text.size() + 1));
    std::memcpy(s->text, text.c_str(), text.size() + 1);
    // The length counts the terminating zero, so "abcde" has length 6. The conversion file carries
    // the same count.
    s->length = static_cast<int>(text.size()) + 1;
    return s;
  }
  std::string Conversion(const char* suffix) const { return root_ + "/P1" + suffix; }
  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
};

// The number after NODES and LINES is the count of lines that follow. The newline at the very end
// matters to the scan test, which expects one empty line after the last value.
const char* kBody =
    "\nNODES 3\n1 0 0\n2 10 0\n3 10 20\nLINES 2\n1 1 2 1\n2 2 3 0.8\nVALUES\n.A__ 25.5\n.IT_ 3.25\n";

TEST_F(Imported, PositionsAndLookUps) {
  EXPECT_EQ(Ximport_Count(), 0);
  ImportedSection* a = Make("A", kBody);
  ImportedSection* b = Make("B", kBody);
  EXPECT_EQ(Ximport_Count(), 2);
  EXPECT_EQ(Ximport_Section_Position(a), 1);
  EXPECT_EQ(Ximport_Section_Position(b), 2);
  EXPECT_EQ(Ximport_Section_At(2), b);
  EXPECT_EQ(Ximport_Section_At(0), nullptr);
  EXPECT_EQ(Ximport_Section_At(3), nullptr);
  // Never entered in the list, so the search finds no position and answers 0, the same as for
  // null.
  ImportedSection stray = {};
  EXPECT_EQ(Ximport_Section_Position(&stray), 0);
  EXPECT_EQ(Ximport_Section_Position(nullptr), 0);
  EXPECT_EQ(Ximport_Section_Type(a), XIMPORT_THIN_WALLED);
  EXPECT_EQ(Ximport_Section_Type(nullptr), 0);
  EXPECT_EQ(Ximport_Section_Name(nullptr), nullptr);
  EXPECT_EQ(std::string(Ximport_Section_Name(b)), "B                       ");
  // Freeing also takes the section out of the list, so b moves up from position 2 to 1.
  Ximport_Free_Section(a);
  EXPECT_EQ(Ximport_Section_Position(b), 1);
  Ximport_Free_Section(nullptr);
}

TEST_F(Imported, CopiesReferencesMergesAndPurges) {
  ImportedSection* a = Make("Same", kBody);
  ImportedSection* b = Ximport_Copy_Section(a);
  ASSERT_NE(b, nullptr);
  // The copy has a text buffer of its own and starts without references, so changing or freeing
  // one leaves the other's text alone.
  EXPECT_NE(b->text, a->text);
  EXPECT_EQ(b->length, a->length);
  EXPECT_EQ(b->refs, 0);
  EXPECT_EQ(Ximport_Copy_Section(nullptr), nullptr);
  Ximport_Add_Reference(a, 1);
  Ximport_Add_Reference(a, 1);
  Ximport_Add_Reference(b, 1);
  EXPECT_EQ(Ximport_Add_Reference(nullptr, 1), nullptr);
  // Two identical sections become one that holds both references.
  EXPECT_EQ(Ximport_Merge_Duplicate(b), a);
  // Two references of a plus one of b make 3. Here b is gone, and only the returned pointer may be
  // used from now on.
  EXPECT_EQ(a->refs, 3);
  EXPECT_EQ(Ximport_Count(), 1);
  // A different name or text keeps both.
  ImportedSection* c = Make("Other", kBody);
  EXPECT_EQ(Ximport_Merge_Duplicate(c), c);
  ImportedSection* d = Make("Same", "\nNODES 0\n");
  EXPECT_EQ(Ximport_Merge_Duplicate(d), d);
  EXPECT_EQ(Ximport_Count(), 3);
  // c and d were never referenced and go; a stays with its 3 references.
  Ximport_Purge_Unreferenced();
  EXPECT_EQ(Ximport_Count(), 1);
  EXPECT_EQ(Ximport_Section_At(1), a);
}

TEST_F(Imported, RenameReplacesTheQuotedNameAfterObject) {
  ImportedSection* s = Make("Old", "\nOBJECT\n1 1000 1001\n\xAEOld name\xAF\nNODES 0\n");
  EXPECT_EQ(Ximport_Rename_Section(s, "A name longer than twenty-four"), 1);
  EXPECT_EQ(std::string(s->name), "A name longer than twent");
  // The literal is split after \xAE because a hex escape swallows every hex digit that follows,
  // and the A of the name is one.
  EXPECT_NE(std::string(s->text).find("\xAE" "A name longer than twent\xAF\nNODES 0\n"), std::string::npos);
  EXPECT_EQ(s->length, static_cast<int>(std::strlen(s->text)) + 1);
  ImportedSection* t = Make("Plain", kBody);
  // Without an OBJECT block there is no quoted name to replace, so the result is 0, yet the name
  // field is still changed.
  EXPECT_EQ(Ximport_Rename_Section(t, "New"), 0);
  EXPECT_EQ(std::string(t->name), "New                     ");
  EXPECT_EQ(Ximport_Rename_Section(nullptr, "x"), 0);
}

TEST_F(Imported, TheTextIsScannedByBlockAndKey) {
  ImportedSection* s = Make("S", kBody);
  int n = -1;
  // A successful find sets the position from which Ximport_Next_Line reads on; that function takes
  // no section and depends on this call.
  ASSERT_EQ(Ximport_Find_Block(s, "LINES", &n), 1);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(std::string(Ximport_Next_Line()), "1 1 2 1");
  EXPECT_EQ(std::string(Ximport_Next_Line()), "2 2 3 0.8");
  // Reading does not stop at the end of a block. The caller has to count the lines with n, here 2,
  // or it runs into the next heading.
  EXPECT_EQ(std::string(Ximport_Next_Line()), "VALUES");
  EXPECT_EQ(Ximport_Find_Block(s, "POLYS", &n), 0);
  double v = 0.0;
  EXPECT_EQ(Ximport_Value(s, ".IT_", &v), 1);
  EXPECT_DOUBLE_EQ(v, 3.25);
  EXPECT_EQ(Ximport_Value(s, ".CM_", &v), 0);
  ImportedSection* no_values = Make("N", "\nNODES 1\n1 0 0\n");
  EXPECT_EQ(Ximport_Value(no_values, ".A__", &v), 0);
  // The last line of the text, then the end.
  ASSERT_EQ(Ximport_Find_Block(s, ".IT_", nullptr), 1);
  EXPECT_EQ(std::string(Ximport_Next_Line()), "");
  EXPECT_EQ(Ximport_Next_Line(), nullptr);
}

TEST_F(Imported, TheConversionFileRoundTrips) {
  Make("First", kBody);
  // The empty line and the quote byte inside the text would cut it short if the loader took either
  // as the end of a block.
  ImportedSection* b = Make("Second", "\nNODES 1\n1 0 0\n\nwith an empty line and \xAE bytes\n", 2);
  b->refs = 4;
  Ximport_Save_Conversion_File(3);
  const std::string text = nadtest::Read_File(Conversion("3.GRQ"));
  EXPECT_EQ(text.rfind("BRENK-XSEK-ConversionFile V.1\n\n@SYNC1@\n1 ", 0), 0u) << text;
  EXPECT_NE(text.find("\n@SYNC2@\n2 "), std::string::npos);
  // Loading replaces the list instead of adding to it: two sections before, two after. Pointers
  // taken earlier, such as b, are no longer valid.
  Ximport_Load_Conversion_File(3);
  ASSERT_EQ(Ximport_Count(), 2);
  const ImportedSection* r1 = Ximport_Section_At(1);
  const ImportedSection* r2 = Ximport_Section_At(2);
  EXPECT_EQ(std::string(r1->name), "First                   ");
  EXPECT_EQ(std::string(r1->text), kBody);
  EXPECT_EQ(r2->type, 2);
  EXPECT_EQ(std::string(r2->text), "\nNODES 1\n1 0 0\n\nwith an empty line and \xAE bytes\n");
  EXPECT_EQ(r2->length, static_cast<int>(std::strlen(r2->text)) + 1);
  EXPECT_EQ(r2->refs, 0);  // references belong to the descriptors, read after the list
}

TEST_F(Imported, FileNamesCarryTheWholePrefixAndTheNumber) {
  Make("S", kBody);
  // A negative number stands for the file without a number, P1.GRQ, while 7 gives P17.GRQ.
  Ximport_Save_Conversion_File(-1);
  EXPECT_TRUE(Exists(Conversion(".GRQ")));
  Ximport_Save_Conversion_File(7);
  EXPECT_TRUE(Exists(Conversion("7.GRQ")));
  // Keeping file 7 makes it the unnumbered one.
  EXPECT_EQ(Ximport_Keep_Conversion_File(7), 0);
  EXPECT_FALSE(Exists(Conversion("7.GRQ")));
  EXPECT_TRUE(Exists(Conversion(".GRQ")));
  EXPECT_EQ(Ximport_Keep_Conversion_File(8), -1);
  EXPECT_EQ(Ximport_Keep_Conversion_File(-1), 0);  // itself: nothing to do, nothing lost
  EXPECT_TRUE(Exists(Conversion(".GRQ")));
}

TEST_F(Imported, SavingAnEmptyListDeletesTheFile) {
  Make("S", kBody);
  Ximport_Save_Conversion_File(2);
  ASSERT_TRUE(Exists(Conversion("2.GRQ")));
  Ximport_Clear();
  Ximport_Save_Conversion_File(2);
  EXPECT_FALSE(Exists(Conversion("2.GRQ")));
  Ximport_Load_Conversion_File(2);  // no file: an empty list
  EXPECT_EQ(Ximport_Count(), 0);
}

TEST_F(Imported, DeleteRemovesOnlyThePositionsOwnNumberedFiles) {
  Make("S", kBody);
  Ximport_Save_Conversion_File(3);
  Ximport_Save_Conversion_File(-1);
  // Files of other positions whose names continue this prefix.
  nadtest::Write_File(Conversion("0.GRQ"), "P10");
  nadtest::Write_File(Conversion("1.GRQ"), "P11");
  nadtest::Write_File(Conversion("_old.GRQ"), "x");
  Ximport_Delete_Conversion_Files();
  EXPECT_FALSE(Exists(Conversion("3.GRQ")));
  EXPECT_TRUE(Exists(Conversion(".GRQ")));
  EXPECT_TRUE(Exists(Conversion("0.GRQ")));
  EXPECT_TRUE(Exists(Conversion("1.GRQ")));
  EXPECT_TRUE(Exists(Conversion("_old.GRQ")));
}

TEST_F(Imported, LoadingStopsAtTheFirstBadBlock) {
  // A block holds type, length, quoted name and text. The length 6 is the five letters plus the
  // terminating zero, and the name must fill 24 characters.
  const std::string good = std::string("1 6 \xAE") + "Good                    " + "\xAF" + "abcde";
  struct Row {
    const char* what;
    std::string second;
  };
  for (const Row& r : {Row{"short name", std::string("1 6 \xAEShort\xAF") + "abcde"},
                       Row{"length beyond the file", std::string("1 2000000000 \xAE") + "Huge                    " + "\xAF" + "abc"},
                       Row{"no numbers", std::string("x \xAE") + "Good                    " + "\xAF"}}) {
    nadtest::Write_File(Conversion("5.GRQ"), "BRENK-XSEK-ConversionFile V.1\n\n@SYNC1@\n" + good +
                                                 "\n\n@SYNC2@\n" + r.second + "\n\n@SYNC3@\n" + good + "\n");
    Ximport_Load_Conversion_File(5);
    // The third block is good again, but a count of 1 shows that the loader does not pick up after
    // a bad one.
    ASSERT_EQ(Ximport_Count(), 1) << r.what;
    EXPECT_EQ(std::string(Ximport_Section_At(1)->text), "abcde") << r.what;
  }
}

TEST_F(Imported, TheSaveFailureIsShown) {
  Make("S", kBody);
  // The folder "missing" does not exist, so the file cannot be opened for writing.
  Set_File_Prefix((root_ + "/missing/P1").c_str());
  Platform_Log_Clear();
  Ximport_Save_Conversion_File(-1);
  bool shown = false;
  for (const std::string& l : Platform_Log_Lines())
    if (l.find("gesichert werden!") != std::string::npos) shown = true;
  EXPECT_TRUE(shown);
}

TEST_F(Imported, TheExecutablesAreAskedOnceWhileEnabled) {
  EXPECT_EQ(Ximport_Executables_Found(), 0);
  nadtest::Write_File(exec_ + "/7R-XSEK/X.EXE", "");
  // One program alone is not enough; both X.EXE and Korbisal.exe must be there.
  EXPECT_EQ(Ximport_Executables_Found(), 0);
  nadtest::Write_File(exec_ + "/7R-XSEK/Korbisal.exe", "");
  EXPECT_EQ(Ximport_Executables_Found(), 1);
  // This 0 is not kept, otherwise the answer after enabling could not become 1.
  EXPECT_EQ(Ximport_Executables_Present(), 0);  // not enabled
  Ximport_Enable();
  g_dwqb_plastic_enabled = 0;
  EXPECT_EQ(Ximport_Executables_Present(), 1);
  std::filesystem::remove(exec_ + "/7R-XSEK/X.EXE");
  EXPECT_EQ(Ximport_Executables_Present(), 1);  // kept from the first answer
}

TEST_F(Imported, TheInputFileLiesInThePrefixFolder) {
  nadtest::Write_File(root_ + "/XSEK.EIN", "content");
  FILE* f = Ximport_Open_Input_File("r");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  Ximport_Set_Input_Name("OTHER.EIN");
  EXPECT_EQ(Ximport_Open_Input_File("r"), nullptr);
  Ximport_Set_Input_Name(nullptr);  // ignored
  EXPECT_EQ(Ximport_Open_Input_File("r"), nullptr);
  // The name lasts between calls, so it is set back to the existing file. The null that follows
  // then comes from the missing mode alone.
  Ximport_Set_Input_Name("XSEK.EIN");
  EXPECT_EQ(Ximport_Open_Input_File(nullptr), nullptr);
}

}  // namespace
