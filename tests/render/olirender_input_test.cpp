// The renderer on the bad input that fuzzing found: numbers far outside any
// range where the records convert them, pictures named by absolute path, by
// "..", through a link or as a pipe, documents of nothing but blank lines and
// blocks too large to hold. And the page written to a file is the page
// rendered in memory.

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/codepage.h"
#include "olihtml_check.h"
#include "render/olirender.h"

namespace {

std::string Doc(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A graphic block of 5 cm by 2 cm around the given records.
std::string Graphic(std::initializer_list<std::string> records) {
  std::string s = Doc({"#SHOWGRAFIC", " 0 0 0", " 0 0 0", "-1", "0 5 0 2"});
  for (const std::string& r : records) s += r + "\n";
  return s + " -1\n";
}

void Write_File(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct RangeCase {
  const char* what;
  std::string doc;
  int status;
};

TEST(OliRenderInput, NumbersOutsideEveryRangeAreCheckedBeforeTheyAreConverted) {
  // Each of these once converted 1e300 to an integer (undefined behaviour);
  // the sanitizer build checks that none does.
  const std::string esc = CP_OLI_ESCAPE_STR;
  const std::vector<RangeCase> cases = {
      {"area corner count", Graphic({" 18 1e300 0 0 1 1 2 0"}), OLIVIEW_DAMAGED},
      {"negative area corner count", Graphic({" 18 -1e300 0 0 1 1"}), OLIVIEW_DAMAGED},
      {"dash count", Graphic({" 38 1e300 0.1 0.1", " 1 0 0 1 1"}), OLIVIEW_OK},
      {"dash count below", Graphic({" 38 -1e300 0.1 0.1", " 1 0 0 1 1"}), OLIVIEW_OK},
      {"picture flags", Graphic({" 75 1e300 0 2 «.png»"}), OLIVIEW_DAMAGED},
      {"text alignment code", Graphic({" 9 1 1 1 1 1e300 «x»"}), OLIVIEW_DAMAGED},
      {"text alignment just beyond int", Graphic({" 9 1 1 1 1 2147483648 «x»"}), OLIVIEW_DAMAGED},
      {"fill pattern", Graphic({" 20 1e300", " 24 0 0 1 1"}), OLIVIEW_OK},
      {"table row counts", Doc({"#SHOWTABLE", " 0 0 0", "1e300 -1e300 1 1 1e300", " 6", " a     b", "#END_OF_TEXT"}),
       OLIVIEW_OK},
      {"cell bar pattern",
       Doc({"#SHOWTABLE", " 0 0 0", "0 0 1 1", " a " + esc + "{" + esc + "R 1e300 -1 -1 0.2 0.7 }", "#END_OF_TEXT"}),
       OLIVIEW_OK},
      {"cell bar pattern below",
       Doc({"#SHOWTABLE", " 0 0 0", "0 0 1 1", " a " + esc + "{" + esc + "R -1e300 0.2 0.8 0.2 0.7 }", "#END_OF_TEXT"}),
       OLIVIEW_OK},
      {"layout record numbers", Doc({"#OLI_STORE_Y 1e300", "#OLI_YPOS 1e300 2", "#OLI_BOOKMARK 1e300 -"}),
       OLIVIEW_DAMAGED},
  };
  for (const RangeCase& c : cases) {
    OliPage page = Oli_Page_From_Bytes(c.doc);
    ASSERT_NE(page.root, nullptr) << c.what;
    EXPECT_EQ(page.report.status, c.status) << c.what << ": " << page.report.message;
  }
  // The unreadable drawing records are named in their notes.
  OliPage page = Oli_Page_From_Bytes(Graphic({" 75 1e300 0 2 «.png»", " 9 1 1 1 1 1e300 «x»"}));
  auto notes = Oli_Page_Notes(page);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_NE(notes[0].find("Zeichnungssatz nicht lesbar"), std::string::npos) << notes[0];
  // A huge but sound coordinate (2^200, exact in binary) is written out in
  // full, not cut at 47 digits.
  const std::string big = "1606938044258990275541962092341162602522202993782792835301376";
  page = Oli_Page_From_Bytes(Graphic({" 1 0 0 " + big + " 1"}));
  auto lines = Html_By_Tag(*Oli_Page_Graphics(page).at(0), "line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Html_Attr(*lines[0], "x2"), big);
}

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = ::testing::TempDir() + "olirender_pictures_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    docs_ = root_ + "/docs";
    data_ = root_ + "/data";
    other_ = root_ + "/other";
    for (const std::string& d : {docs_, data_, other_, docs_ + "/bilder"}) ASSERT_EQ(mkdir(d.c_str(), 0755), 0);
    const char* old = std::getenv("DATA");
    had_data_ = old != nullptr;
    if (old) old_data_ = old;
    setenv("DATA", data_.c_str(), 1);
    Write_File(docs_ + "/bild.png", "PNG-doc");
    Write_File(docs_ + "/bilder/teil.png", "PNG-sub");
    Write_File(data_ + "/Logo.png", "PNG-data");
    Write_File(other_ + "/geheim.png", "PNG-secret");
  }
  void TearDown() override {
    if (had_data_) setenv("DATA", old_data_.c_str(), 1);
    else unsetenv("DATA");
    Remove(root_);
  }
  static void Remove(const std::string& path) {
    if (DIR* d = opendir(path.c_str())) {
      while (dirent* e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        std::string p = path + "/" + e->d_name;
        struct stat st;
        if (lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) Remove(p);
        else unlink(p.c_str());
      }
      closedir(d);
    }
    rmdir(path.c_str());
  }
  // Renders a picture record for the name from a document in docs_.
  OliPage Picture(const std::string& name) {
    std::string path = docs_ + "/POS.OLI";
    Write_File(path, Graphic({" 27 0 2 " + name}));
    OliPage p = Oli_Page_From_File(path);
    std::remove((path + ".html").c_str());
    return p;
  }
  // The bytes the page embeds, "" when it shows a framed place instead.
  static std::string Embedded(const OliPage& p) {
    auto graphics = Oli_Page_Graphics(p);
    if (graphics.empty()) return "?";
    auto images = Html_By_Tag(*graphics[0], "image");
    if (images.empty()) return "";
    std::string href = Html_Attr(*images[0], "href");
    size_t comma = href.find(',');
    std::string b64 = comma == std::string::npos ? "" : href.substr(comma + 1), out;
    static const std::string k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    unsigned v = 0;
    int bits = 0;
    for (char c : b64) {
      size_t i = k.find(c);
      if (i == std::string::npos) break;
      v = v << 6 | unsigned(i), bits += 6;
      if (bits >= 8) out += char(v >> (bits - 8) & 0xFF), bits -= 8;
    }
    return out;
  }
  std::string root_, docs_, data_, other_, old_data_;
  bool had_data_ = false;
};

struct PictureCase {
  const char* what;
  std::string name;
  std::string embedded;  // "" for a framed place
  const char* note;      // part of the one note, or null for none
  int status = OLIVIEW_DAMAGED;  // with a note
};

TEST_F(Pictures, OnlyRegularFilesOfTheDocumentAndThePictureFolderAreShown) {
  ASSERT_EQ(symlink((other_ + "/geheim.png").c_str(), (docs_ + "/link.png").c_str()), 0);
  ASSERT_EQ(symlink((docs_ + "/bild.png").c_str(), (docs_ + "/inside.png").c_str()), 0);
  ASSERT_EQ(mkfifo((docs_ + "/pipe.png").c_str(), 0644), 0);
  ASSERT_EQ(mkdir((docs_ + "/folder.png").c_str(), 0755), 0);
  // A file beyond 16 MiB, as a hole that costs no disk.
  int fd = open((docs_ + "/huge.png").c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, (off_t(16) << 20) + 1), 0);
  close(fd);
  const char* outside = "außerhalb des Dokument- und des Bildordners";
  const std::vector<PictureCase> cases = {
      {"the document's folder", "bild.png", "PNG-doc", nullptr},
      {"a folder below it", "bilder\\teil.png", "PNG-sub", nullptr},
      {"the picture folder", "%FONT%\\Logo.png", "PNG-data", nullptr},
      {"a link that stays inside", "inside.png", "PNG-doc", nullptr},
      {"missing", "fehlt.png", "", "Bild fehlt.png fehlt im Ordner ", OLIVIEW_INCOMPLETE},
      {"absolute path", other_ + "/geheim.png", "", outside},
      {"climbing out", "..\\other\\geheim.png", "", outside},
      {"climbing out below", "bilder/../../other/geheim.png", "", outside},
      {"climbing out of the picture folder", "%FONT%\\..\\other\\geheim.png", "", outside},
      {"a drive", "C:\\bilder\\geheim.png", "", outside},
      {"a link out of the folder", "link.png", "", outside},
      {"a pipe", "pipe.png", "", "keine Datei"},
      {"a folder", "folder.png", "", "keine Datei"},
      {"too large", "huge.png", "", "größer als 16 MiB"},
  };
  for (const PictureCase& c : cases) {
    OliPage page = Picture(c.name);
    ASSERT_NE(page.root, nullptr) << c.what;
    EXPECT_EQ(Embedded(page), c.embedded) << c.what;
    auto notes = Oli_Page_Notes(page);
    if (c.note) {
      ASSERT_EQ(notes.size(), 1u) << c.what;
      EXPECT_NE(notes[0].find(Cp850_To_Utf8(c.note)), std::string::npos) << c.what << ": " << notes[0];
      EXPECT_EQ(page.report.status, c.status) << c.what;
    } else {
      EXPECT_TRUE(notes.empty()) << c.what << ": " << (notes.empty() ? "" : notes[0]);
      EXPECT_EQ(page.report.status, OLIVIEW_OK) << c.what;
    }
  }
  // Without a picture folder, "%FONT%" names nothing.
  unsetenv("DATA");
  EXPECT_EQ(Embedded(Picture("%FONT%\\Logo.png")), "");
  // Rendered from memory there is no document folder.
  OliPage page = Oli_Page_From_Bytes(Graphic({" 27 0 2 bild.png"}));
  EXPECT_EQ(Embedded(page), "");
}

// Named bare or with "./", a document in the working folder finds its
// pictures in that folder, both ways alike.
TEST_F(Pictures, ADocumentNamedWithoutItsFolderFindsItsPicturesInTheWorkingFolder) {
  Write_File(docs_ + "/POS.OLI", Graphic({" 27 0 2 bild.png", " 27 0 2 ../other/geheim.png"}));
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(docs_.c_str()), 0);
  std::vector<std::string> seen;
  for (const char* name : {"POS.OLI", "./POS.OLI", "bilder/../POS.OLI"}) {
    OliPage page = Oli_Page_From_File(name);
    std::remove((std::string(name) + ".html").c_str());
    ASSERT_NE(page.root, nullptr) << name;
    seen.push_back(Embedded(page));
    // The picture outside the folder stays refused.
    EXPECT_EQ(Oli_Page_Notes(page).size(), 1u) << name;
  }
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"PNG-doc", "PNG-doc", "PNG-doc"}));
}

// The installation's sketches are pictures of graphic records: drawn into
// their place, their box fitted to it, pictures inside them left out.
TEST_F(Pictures, PicturesOfGraphicRecordsAreDrawnIntoTheirPlace) {
  Write_File(data_ + "/kos_lasten1_0.ocm", Doc({
                                               "0 6 0 5",               // its own box: 6 by 5
                                               " 6 0.02",               // line width
                                               " 1 0 0 6 5",            // a diagonal across it
                                               " 13 0.4",               // text height
                                               " 9 3 2.5 3 2.5 210 «M»",  // a centred label
                                               " 27 0 5 bild.png",      // a picture inside: left out
                                               "-1",
                                           }));
  OliPage page = Picture("%FONT%\\kos_lasten1_0.ocm");
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  const HtmlNode& svg = *Oli_Page_Graphics(page).at(0);
  auto inner = Html_By_Tag(svg, "svg", "pic");
  ASSERT_EQ(inner.size(), 1u);
  // The place: from the record's corner to the block's corner, 5 by 2 cm.
  EXPECT_DOUBLE_EQ(Html_Num(*inner[0], "width"), 5);
  EXPECT_DOUBLE_EQ(Html_Num(*inner[0], "height"), 2);
  EXPECT_EQ(Html_Attr(*inner[0], "viewBox"), "0 0 6 5");
  auto lines = Html_By_Tag(*inner[0], "line");
  ASSERT_EQ(lines.size(), 1u);
  // y grows upwards in the record's box: (0, 0) is its lower left corner.
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "y1"), 5);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "x2"), 6);
  EXPECT_DOUBLE_EQ(Html_Num(*lines[0], "y2"), 0);
  auto texts = Html_By_Tag(*inner[0], "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Html_Text(*texts[0]), "M");
  EXPECT_EQ(Embedded(page), "");
  EXPECT_EQ(page.html.find("kos_lasten"), std::string::npos);
  // A file without its box is no picture: left out with a note.
  Write_File(data_ + "/kos_lasten1_0.ocm", Doc({" 1 0 0 6 5", "-1"}));
  page = Picture("%FONT%\\kos_lasten1_0.ocm");
  EXPECT_TRUE(Html_By_Tag(*Oli_Page_Graphics(page).at(0), "svg", "pic").empty());
  EXPECT_EQ(Oli_Page_Notes(page).size(), 1u);
}

TEST(OliRenderInput, ADocumentOfBlankLinesIsEmpty) {
  // The fuzzing case had 40 MiB; the memory it takes is measured by the
  // benchmark BM_Oliview_Program_Blank_Lines.
  for (const std::string& doc : {std::string(), std::string(size_t(4) << 20, '\n'), std::string(" \n\t\n\r\n")}) {
    OliPage page = Oli_Page_From_Bytes(doc);
    ASSERT_NE(page.root, nullptr);
    EXPECT_EQ(page.report.status, OLIVIEW_EMPTY);
    EXPECT_EQ(page.report.message, "Das Dokument ist leer");
    EXPECT_EQ(Oli_Page_Notes(page), std::vector<std::string>{"Das Dokument ist leer"});
    EXPECT_LT(page.html.size(), 8000u);
  }
}

TEST(OliRenderInput, BlocksTooLargeToHoldAreShownAsConsecutiveBlocks) {
  // 300 000 blank text lines make more than 4 MiB of page in one block.
  std::string doc = Doc({"#SHOWPARA", "0x0", "4", "-1"}) + std::string(300000, '\n') +
                    Doc({" letzte", "#END_OF_TEXT", "0x0", "-1"});
  OliPage page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(page.report.status, OLIVIEW_OK) << page.report.message;
  auto paras = Html_By_Tag(Oli_Page_Main(page), "div", "para");
  EXPECT_EQ(paras.size(), 2u);
  EXPECT_EQ(Html_By_Tag(Oli_Page_Main(page), "div", "l").size(), 300001u);
  // The same for a table: every row is there, the blocks follow each other.
  std::string rows;
  for (int i = 0; i < 250000; ++i) rows += " " + std::to_string(i) + "\n";
  doc = Doc({"#SHOWTABLE", " 0 0 0", "0 0 1 1"}) + rows + "#END_OF_TEXT\n";
  page = Oli_Page_From_Bytes(doc);
  ASSERT_NE(page.root, nullptr);
  auto tables = Oli_Page_Tables(page);
  EXPECT_GE(tables.size(), 2u);
  size_t total = 0;
  for (size_t t = 0; t < tables.size(); ++t) total += Oli_Page_Table(page, t).size();
  EXPECT_EQ(total, 250000u);
  EXPECT_EQ(Oli_Page_Table(page, tables.size() - 1).back()[0], "249999");
}

TEST(OliRenderInput, APageWrittenToAFileIsThePageRenderedInMemory) {
  // More than the megabyte the file path holds at a time, with bands, keep
  // groups, a band taken up again after its end, and a contents.
  std::string part = Doc({"#OLI_BOOKMARK 16 «Teil»", "#OLI_RESERVE 3.0", "#OLI_STORE_Y 1",
                          "#OLI_MARGINS 1 0.0 9.0"}) +
                     Doc({"#SHOWPARA", "0x0", "4", "-1", " links", "#END_OF_TEXT", "0x0", "-1"}) +
                     Doc({"#OLI_RESTORE_Y 1", "#OLI_MARGINS 1 9.0 0.0"}) +
                     Doc({"#SHOWPARA", "0x0", "4", "-1", " rechts", "#END_OF_TEXT", "0x0", "-1"}) +
                     Doc({"#OLI_YPOS 4 0.3", "#OLI_MARGINS 1 -1 0", "#OLI_RESTORE_Y 1"}) +
                     Graphic({" 1 0 0 5 2", " 13 0.3", " 2 1 1 «Text»"}) + Doc({"#OLI_BOOKMARK 17 -", "#NEWPAGE"});
  std::string doc = Doc({"#CONTENTS", " POS. 1: Stoß"});
  while (doc.size() < (size_t(3) << 20)) doc += part;
  std::string tmpl = ::testing::TempDir() + "olirender_file_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  std::string path = tmpl + "/doc.OLI", page = path + ".html";
  Write_File(path, doc);
  OliViewReport from_file;
  EXPECT_EQ(OliView_Render_File(path.c_str(), page.c_str(), &from_file), OLIVIEW_OK) << from_file.message;
  std::string html;
  OliViewReport in_memory;
  EXPECT_EQ(OliView_Render(doc, "doc.OLI", &html, &in_memory), OLIVIEW_OK);
  EXPECT_TRUE(Oli_Read_File(page) == html);
  EXPECT_EQ(from_file.title, in_memory.title);
  EXPECT_NE(Html_Parse(html), nullptr);
  std::remove(page.c_str());
  std::remove(path.c_str());
  rmdir(tmpl.c_str());
}

}  // namespace
