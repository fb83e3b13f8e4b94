// ocmgen: the printout's pictures of graphic records ("%FONT%\name.ocm"),
// our own drawings, into the data folder given:
//   ocmgen <folder>
// Each file is written under a temporary name and renamed into place.

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ocm_pictures.h"

namespace {

bool Write(const std::string& folder, const ocm::Named_Picture& p) {
  const std::string path = folder + "/" + p.name, temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << p.text;
    if (!out.flush()) return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  std::vector<ocm::Named_Picture> all = ocm::Load_Sketches();
  for (ocm::Named_Picture& p : ocm::Design_Pictures()) all.push_back(std::move(p));
  for (const ocm::Named_Picture& p : all)
    if (!Write(argv[1], p)) {
      std::fprintf(stderr, "ocmgen: %s/%s cannot be written\n", argv[1], p.name.c_str());
      return 1;
    }
  return 0;
}
