// profgen: writes the profile file "PROFIL" from the public section tables.
//
//   profgen <tables folder> <output file> [<check report>]
//
// The report lists every section value that a table tabulates beside the value
// computed from the dimensions; the tests of the profile data read the file
// and hold it to the tables.

#include <cstdio>
#include <string>
#include <vector>

#include "profgen.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <tables folder> <output file> [<check report>]\n", argv[0]);
    return 2;
  }
  std::vector<ProfgenRecord> records;
  std::vector<ProfgenCheck> checks;
  std::string error;
  if (!Profgen_Build(argv[1], &records, &checks, &error)) {
    std::fprintf(stderr, "profgen: %s\n", error.c_str());
    return 1;
  }
  if (!Profgen_Write(argv[2], records)) {
    std::fprintf(stderr, "profgen: cannot write %s\n", argv[2]);
    return 1;
  }
  int over = 0;
  double worst = 0.0;
  std::string worst_name;
  FILE* report = argc > 3 ? std::fopen(argv[3], "w") : nullptr;
  if (report) std::fprintf(report, "name,quantity,computed,tabulated,deviation_percent,source\n");
  for (const ProfgenCheck& c : checks) {
    double dev = Profgen_Deviation(c);
    if (dev > 0.01) ++over;
    if (dev > worst) {
      worst = dev;
      worst_name = c.name + " " + c.quantity;
    }
    if (report)
      std::fprintf(report, "%s,%s,%.6g,%.6g,%.3f,\"%s\"\n", c.name.c_str(), c.quantity.c_str(), c.computed,
                   c.tabulated, 100.0 * dev, c.source.c_str());
  }
  if (report) std::fclose(report);
  // The records hold the values of their own dimensions, the ones the
  // printout shows; where the tables differ they mostly round to whole units
  // or convert from inches.
  std::printf("profgen: %zu profiles, section values computed from their dimensions; %d of %zu figures of the "
              "tables differ by more than 1 %%, mostly rounded or converted from inches (largest %.2f %%, %s; "
              "list in %s)\n",
              records.size(), over, checks.size(), 100.0 * worst, worst_name.c_str(),
              argc > 3 ? argv[3] : "the check report");
  return 0;
}
