// The user's remark in the printout: the logo's graphic block byte for byte,
// the layout records around the text in their order, and the texts that
// print nothing.

#include "../test_folder.h"
#include "oli/usercomment.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "oli/ucomment.h"
#include "olitext_fixture.h"
#include "platform/kvrowin.h"

namespace {

class UserCommentTest : public OliTextTest {
 protected:
  void SetUp() override {
    OliTextTest::SetUp();
    Init_RFont();
  }
  // The pieces in this order, each after the one before; the index of the
  // first missing one, or -1.
  static int Missing_In_Order(const std::string& out, const std::vector<std::string>& pieces) {
    size_t at = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      size_t found = out.find(pieces[i], at);
      if (found == std::string::npos) return int(i);
      at = found + pieces[i].size();
    }
    return -1;
  }
};

TEST_F(UserCommentTest, WithLogoWritesBlockAndLayoutInOrder) {
  Print_User_Comment_With_Logo(doc.f, "Bitte prüfen.\nZweite Zeile");
  std::string out = doc.Bytes();
  const std::vector<std::string> order = {
      "#OLI_FLAGS 16777216",  "#OLI_FLAGS 134217728", "#OLI_FLAGS 512", "#OLI_STORE_Y 1",
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n",
      "#OLI_PUSH_MARGINS 0",  "#OLI_MARGINS 1 1.4000 0.0000", "#OLI_RESTORE_Y 1",
      " Bitte prüfen.\n",     " Zweite Zeile\n",     "#OLI_POP_MARGINS 1048576", "#OLI_YPOS 4 0.0000",
      "#OLI_FLAGS 33554432"};
  EXPECT_EQ(Missing_In_Order(out, order), -1) << out;
  EXPECT_EQ(Print_Wrapped_Text_Width(), 600);
  // For a look through oliview.
  std::string path = Picture_File("jc-usercomment.OLI");
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
  }
}

TEST_F(UserCommentTest, PlainCommentHasNoLogoAndTheWiderLines) {
  Print_User_Comment(doc.f, "Nur Text");
  std::string out = doc.Bytes();
  EXPECT_EQ(Missing_In_Order(out, {"#OLI_FLAGS 16777216", "#OLI_FLAGS 512", " Nur Text\n", "#OLI_FLAGS 33554432"}),
            -1)
      << out;
  EXPECT_EQ(out.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(out.find("#OLI_MARGINS"), std::string::npos);
  EXPECT_EQ(Print_Wrapped_Text_Width(), 675);
}

TEST_F(UserCommentTest, NothingForEmptyTexts) {
  for (const char* text : {static_cast<const char*>(nullptr), "", " ", "\n"}) {
    Print_User_Comment(doc.f, text);
    Print_User_Comment_With_Logo(doc.f, text);
  }
  Print_User_Comment(nullptr, "Text");
  EXPECT_EQ(doc.Bytes(), "");
}

}  // namespace
