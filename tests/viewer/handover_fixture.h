#pragma once
// The shipped example as jointcalc hands it over to the viewer.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "joint/jointdata.h"
#include "joint/jointfile.h"

// examples/B001_01.INP as it stands.
inline std::string Example_Text() {
  std::ifstream in(std::string(JC_SOURCE_DIR) + "/examples/B001_01.INP", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The example written as jointcalc writes a hand-over (the current layout),
// with the end plate's top overhang h_p,o (80 mm in the example).
inline std::string Example_With_Overhang(double h_po) {
  JointData j{};
  std::string text = Example_Text();
  FILE* in = fmemopen(text.data(), text.size(), "r");
  EXPECT_EQ(Read_Joint_Data(in, &j), 0);
  std::fclose(in);
  j.model.side[0].end_plate_overhang_top = h_po;
  char* buf = nullptr;
  size_t len = 0;
  FILE* out = open_memstream(&buf, &len);
  EXPECT_EQ(Write_Joint_Data(out, &j), 0);
  std::fclose(out);
  std::string written(buf, len);
  std::free(buf);
  Free_Joint_Data(&j);
  return written;
}
