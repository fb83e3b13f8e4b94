// Writers of whole files under a write that fails part-way (a full file-size
// limit): each reports the failure, the original file keeps every byte, and
// no temporary file is left beside it. Without the limit the same write
// replaces the file, so each row shows the limit is what stops it.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../test_folder.h"
#include "../write_failure.h"
#include "core/posdata.h"
#include "core/ulmo.h"
#include "textfile_fixture.h"

namespace {

// The position data that the writer below writes: long enough to pass the limit.
int Long_Data_Writer(FILE* f) {
  if (Posdata_Begin_Write(f, 1)) return 1;
  std::string text = Numbered_Lines(200);
  char* note = text.data();
  return Posdata_Write_Long_Text(&note);
}

struct WriteCase {
  const char* name;
  // Replaces the file `target` in `folder`; true when it reported a failure.
  std::function<bool(const std::string& folder, const std::string& target)> reports_failure;
};

TEST(WriteFailure, TheOriginalStaysWholeAndNoTemporaryFileIsLeft) {
  const WriteCase cases[] = {
      {"Replace_In_File",
       [](const std::string&, const std::string& target) {
         return Replace_In_File(target.c_str(), "Text", "geänderter Text") == -1;
       }},
      {"position data writer (Posdata_Save_To)",
       [](const std::string& folder, const std::string& target) {
         Posdata_Set_Backup_Names(nullptr, Long_Data_Writer, (folder + "/").c_str(), "P0001", target.c_str(),
                                  (folder + "/P0001_01.OLI").c_str());
         return Posdata_Save_To(target.c_str()) != 0;
       }},
  };
  const std::string original = Numbered_Lines(100);  // about 4 kB
  const rlim_t kLimit = 1024;
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder("write_failure");
    const std::string target = folder / "P0001_01.INP";
    Write_File(target, original);

    EXPECT_EQ(Failure_Reported_Under_Size_Limit(kLimit, [&] { return c.reports_failure(folder.path, target); }), 1);
    EXPECT_TRUE(File_Bytes(target) == original) << "the original changed";
    EXPECT_EQ(Folder_Names(folder.path), std::vector<std::string>{"P0001_01.INP"});

    // Without the limit the same call succeeds and replaces the file.
    EXPECT_EQ(Failure_Reported_Under_Size_Limit(RLIM_INFINITY, [&] { return c.reports_failure(folder.path, target); }),
              0);
    EXPECT_NE(File_Bytes(target), original);
    EXPECT_EQ(Folder_Names(folder.path), std::vector<std::string>{"P0001_01.INP"});
  }
}

}  // namespace
