#pragma once
// Set-up of the profile-section tests: the profile library with the
// project's profile file, captured drawing streams, the rows of the public
// section tables in data/profiles, and readers of a section drawn in a block
// of its own (its box, and its records back in model millimetres).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../sections/profile_fixture.h"
#include "drawings/profdraw.h"
#include "drawings_fixture.h"
#include "sections/profcheck.h"
#include "sections/proflib.h"

#ifndef JC_SOURCE_DIR
#define JC_SOURCE_DIR "."
#endif

namespace drawtest {

// The value of a column of the named row of a table in data/profiles.
inline double Table_Value(const std::string& file, const std::string& name, const std::string& column) {
  std::ifstream in(std::string(JC_SOURCE_DIR) + "/data/profiles/" + file);
  std::string line;
  std::getline(in, line);
  std::vector<std::string> head;
  for (std::stringstream h(line); std::getline(h, line, ',');) head.push_back(line);
  for (std::string row; std::getline(in, row);) {
    std::vector<std::string> cells;
    for (std::stringstream r(row); std::getline(r, line, ',');) cells.push_back(line);
    if (cells.empty() || cells[0] != name) continue;
    for (size_t i = 0; i < head.size() && i < cells.size(); ++i)
      if (head[i] == column) return std::atof(cells[i].c_str());
  }
  ADD_FAILURE() << name << " " << column << " not in " << file;
  return 0;
}

// The box line of the block's header in paper cm: x1, x2, y1, y2.
inline std::vector<double> Block_Box(const std::string& records) {
  const size_t head = records.find("#SHOWGRAFIC\n");
  if (head == std::string::npos) return {};
  const size_t box = records.find("\n-1\n", head);
  if (box == std::string::npos) return {};
  std::istringstream in(records.substr(box + 4));
  std::vector<double> v(4);
  for (double& x : v) in >> x;
  return v;
}

// Every point and line scaled back by the scale s (model mm per cm).
inline Polygon Scaled(const Polygon& p, double s) {
  Polygon out;
  for (const Point& q : p) out.push_back({q.x * s, q.y * s});
  return out;
}

}  // namespace drawtest

class SectionDrawing : public ProfileTest, protected DrawingStreams {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Install_Profil();
    Reset_Drawing_State();
    Plot_Reset_Palette();
    Oli_Set_Dimension_Style(0);
    g_section_box_height = 5;
  }
  void TearDown() override {
    g_section_box_height = 5;
    ProfileTest::TearDown();
  }
  static ProfileRecord Library(const char* name) {
    ProfileRecord p;
    Profile_Init(&p);
    Material_Set_Defaults(&p.material);
    EXPECT_EQ(Profile_Set_Library_Name(&p, name), 0) << name;
    return p;
  }
  static ProfileRecord Validated(ProfileRecord p) {
    EXPECT_EQ(Profile_Validate(&p, nullptr, 0, ""), 0) << p.type;
    return p;
  }
  // Drawn in a block of its own; the records, and the scale in *s.
  std::string Own_Block(const ProfileRecord& p, int flags, int axes, int dimensions, double* s) {
    const SectionDrawOptions o = drawtest::Section_Options(&p);
    *s = Partdraw_Profile_Section(&o, doc.file, flags, axes, dimensions);
    return doc.Take();
  }
};
