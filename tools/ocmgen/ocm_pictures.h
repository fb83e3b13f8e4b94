#pragma once
// ocmgen's pictures: each a file name and its text.

#include <string>
#include <vector>

namespace ocm {

struct Named_Picture {
  std::string name;
  std::string text;
};

// kos_lasten…_0 and _1: the load systems beside the internal forces.
std::vector<Named_Picture> Load_Sketches();
// schnittgroessen_…: the explanatory pictures of the design values.
std::vector<Named_Picture> Design_Pictures();

}  // namespace ocm
