#pragma once
// Export objects for the exchange tests: cut points built from a member's
// start, axes, cut position and length; objects written to and read from
// text; and a test base that releases what a test made.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../nad/nad_fixture.h"
#include "joint/qvxexport.h"

namespace qvxtest {

struct V3 {
  double x, y, z;
};

// A cut point of a member from start along x (its local axes x, y, z as
// global vectors) of length L, cut at the relative position t, with the
// section's angle about the member axis.
inline QvxExportObject* Cut_Point(V3 start, V3 x, V3 y, V3 z, double t, double length, double angle = 0.0,
                                  int id = 1) {
  QvxExportObject* o = Qvx_New_Export_Object(QVX_TYPE_CUT_POINT, 1, id, "Schnitt", 1, nullptr);
  if (!o || !Qvx_Param_Arrays_Resize(&o->params, 3, 16, 0)) return o;
  double* d = o->params.doubles;
  d[1] = start.x + t * length * x.x;
  d[2] = start.y + t * length * x.y;
  d[3] = start.z + t * length * x.z;
  const V3 axes[3] = {x, y, z};
  for (int col = 0; col < 3; ++col) {
    d[4 + col] = axes[col].x;
    d[7 + col] = axes[col].y;
    d[10 + col] = axes[col].z;
  }
  d[QVX_CUT_ANGLE] = angle;
  d[QVX_CUT_POSITION] = t;
  d[QVX_CUT_LENGTH] = length;
  return o;
}

// The text a writer puts into a fresh stream.
inline std::string Written(const std::function<void(FILE*)>& write) { return nadtest::Written(write); }

inline std::string Object_Text(const QvxExportObject* o) {
  return Written([&](FILE* f) { EXPECT_EQ(Qvx_Write_Export_Object(f, o), 1); });
}

// The reader's result on text, and what the stream held after it.
struct ReadBack {
  QvxExportObject* object;
  std::string rest;
};

inline ReadBack Read_Object(const std::string& text) {
  FILE* f = nadtest::Stream_With(text);
  ReadBack r{Qvx_Read_Export_Object(f), ""};
  int c;
  while ((c = std::fgetc(f)) != EOF) r.rest += char(c);
  std::fclose(f);
  return r;
}

// The result of a reader run on text.
template <class Read>
auto On_Text(const std::string& text, Read read) {
  FILE* f = nadtest::Stream_With(text);
  auto r = read(f);
  std::fclose(f);
  return r;
}

// Frees the objects a test keeps.
class QvxTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (QvxExportObject* o : objects_) Qvx_Free_Export_Object(o);
    objects_.clear();
  }
  QvxExportObject* Keep(QvxExportObject* o) {
    objects_.push_back(o);
    return o;
  }

 private:
  std::vector<QvxExportObject*> objects_;
};

}  // namespace qvxtest
