// The profile files held in memory: read once, read again when the size, the
// time or the file itself changes, and never trusted while a change could
// still keep the time stamp.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "material/profcat.h"
#include "material/profil.h"
#include "material_fixtures.h"
#include "platform/platform_test.h"

namespace {

// Sets the file's time well in the past, so that it counts as settled.
void Set_Old_Time(const std::string& path, time_t seconds) {
  struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Overwrites the bytes in place (same file, same size) and puts the time back.
void Rewrite_In_Place(const std::string& path, const std::string& bytes, time_t seconds) {
  FILE* f = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
  Set_Old_Time(path, seconds);
}

std::string File_Bytes(const std::string& path) {
  std::string s;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
  }
  return s;
}

class HeldInMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform_Reset();
    Platform_Log_Mute(1);
    // An earlier test may leave the catalogue switched on or a look-up cached.
    Reset_Profile_Modules();
    unsetenv("EXEC");
    dir_ = Make_Temp_Folder("profdata");
    setenv("DATA", dir_.c_str(), 1);
  }
  void TearDown() override {
    Reset_Profile_Modules();
    Remove_Folder(dir_);
  }
  // The first value of a record by name; -1 when it is not found.
  float First_Value(const char* name) {
    float v[PROFIL_VALUE_COUNT];
    char tag[5];
    return Profil_Values_By_Name(name, v, tag) ? v[0] : -1.0f;
  }
  std::string dir_;
};

TEST_F(HeldInMemory, TheProfileFileIsReadOnceAndAgainWhenItChanges) {
  const std::string path = dir_ + "/PROFIL";
  Write_Profil_Fixture(path, {{"A1", {1.0f}, "   D"}, {"B2", {2.0f}, "   U"}, {"C3", {3.0f}, "   L"}});
  Set_Old_Time(path, 1000000000);
  EXPECT_EQ(First_Value("A1"), 1.0f);

  // New bytes under the same size and time: the copy in memory still answers
  // (a different name each time, so the last-name cache plays no part).
  std::string changed = File_Bytes(path);
  changed[PROFIL_RECORD_SIZE + 16] = 0x00;  // B2's first value: 2.0f -> 0.0f ...
  changed[PROFIL_RECORD_SIZE + 19] = 0x00;
  Rewrite_In_Place(path, changed, 1000000000);
  EXPECT_EQ(First_Value("B2"), 2.0f);
  ProfileLookupValues* b2 = Profile_Catalogue_Values("B2");
  ASSERT_NE(b2, nullptr);
  EXPECT_EQ(b2->values[0], 2.0f);

  // A new time: read again.
  Set_Old_Time(path, 1000000100);
  EXPECT_EQ(First_Value("C3"), 3.0f);
  EXPECT_EQ(First_Value("B2"), 0.0f);

  // A new size: read again, and the added record is found.
  Write_Profil_Fixture(path, {{"A1", {1.0f}, "   D"}, {"B2", {2.0f}, "   U"}, {"C3", {3.0f}, "   L"},
                              {"D4", {4.0f}, "   L"}});
  Set_Old_Time(path, 1000000100);
  EXPECT_EQ(First_Value("D4"), 4.0f);
  EXPECT_EQ(First_Value("B2"), 2.0f);

  // Another file of the same size and time under the name: read again.
  const std::string other = dir_ + "/other";
  Write_Profil_Fixture(other, {{"A1", {5.0f}, "   D"}, {"B2", {6.0f}, "   U"}, {"C3", {7.0f}, "   L"},
                               {"D4", {8.0f}, "   L"}});
  Set_Old_Time(other, 1000000100);
  ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
  EXPECT_EQ(First_Value("A1"), 5.0f);

  // Gone: nothing is found any more.
  std::remove(path.c_str());
  EXPECT_EQ(First_Value("C3"), -1.0f);
}

TEST_F(HeldInMemory, AFreshFileIsReadAgainAtEveryLookUp) {
  // Two writes within one tick of the clock keep size and time: as long as
  // the file is that young, the copy is not trusted.
  const std::string path = dir_ + "/PROFIL";
  Write_Profil_Fixture(path, {{"A1", {1.0f}, "   D"}, {"B2", {2.0f}, "   U"}});
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  EXPECT_EQ(First_Value("A1"), 1.0f);
  std::string changed = File_Bytes(path);
  changed[PROFIL_RECORD_SIZE + 19] = 0x00;  // B2: 2.0f -> 0.0f
  changed[PROFIL_RECORD_SIZE + 16] = 0x00;
  FILE* f = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  std::fwrite(changed.data(), 1, changed.size(), f);
  std::fclose(f);
  struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_EQ(First_Value("B2"), 0.0f);
}

TEST_F(HeldInMemory, TheCatalogueIsReadOnceAndAgainWhenItChanges) {
  const std::string path = dir_ + "/ProfilData.bin";
  std::vector<CatalogueFixtureRecord> r = {
      {0, 0, "A 1", "ALT1", 1, {1.0f}},
      {0, 0, "B 2", "ALT2", 1, {2.0f}},
      {0, 0, "C 3", "ALT3", 1, {3.0f}},
  };
  Write_Catalogue_Fixture(path, r);
  Set_Old_Time(path, 1000000000);
  ProfileCatalogueEntry* e = Profile_Catalogue_Load_Entry("alt1");
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->name, "A 1");
  Profile_Catalogue_Free_Entry(e);

  r[1].alt_name = "ALTX";  // same length, so the same size
  Write_Catalogue_Fixture(path, r);
  Set_Old_Time(path, 1000000000);
  e = Profile_Catalogue_Load_Entry("alt2");  // still the copy in memory
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->name, "B 2");
  Profile_Catalogue_Free_Entry(e);

  Set_Old_Time(path, 1000000100);
  EXPECT_EQ(Profile_Catalogue_Load_Entry("alt2"), nullptr);
  e = Profile_Catalogue_Load_Entry("ALTX");
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->name, "B 2");
  EXPECT_FLOAT_EQ(e->values[0], 2.0f);
  Profile_Catalogue_Free_Entry(e);
}

TEST_F(HeldInMemory, OnlyRegularFilesAreRead) {
  // A folder or a pipe under the name is no file: nothing is found, nothing hangs.
  ASSERT_EQ(mkdir((dir_ + "/PROFIL").c_str(), 0755), 0);
  EXPECT_EQ(First_Value("A1"), -1.0f);
  rmdir((dir_ + "/PROFIL").c_str());
  ASSERT_EQ(mkfifo((dir_ + "/ProfilData.bin").c_str(), 0644), 0);
  EXPECT_EQ(Profile_Catalogue_Load_Entry("A 1"), nullptr);
}

}  // namespace
