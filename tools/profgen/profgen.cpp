// From the public tables to the records of the profile file.

#include "profgen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include "csv.h"

namespace {

// How the rows of one table become shapes.
struct TableKind {
  const char* file;
  int kind;
  double slope;  // inner flange slope of sloped-flange series
};

// Flange slopes: DIN 1025-1 / EN 10365 IPN 14 %; DIN 1026-1 UPN 8 %, 5 % above
// 300 mm; ASTM A6 S and C shapes 16 2/3 % (2 in 12).
const TableKind kTables[] = {
    {"ipe.csv", SHAPE_I, 0.0},         {"he.csv", SHAPE_I, 0.0},        {"hd.csv", SHAPE_I, 0.0},
    {"hp.csv", SHAPE_I, 0.0},          {"w.csv", SHAPE_I, 0.0},         {"i_din.csv", SHAPE_I, 0.14},
    {"s.csv", SHAPE_I, 1.0 / 6.0},     {"c.csv", SHAPE_CHANNEL, 1.0 / 6.0}, {"upn.csv", SHAPE_CHANNEL, 0.08},
    {"angles_equal.csv", SHAPE_ANGLE, 0.0}, {"angles_unequal.csv", SHAPE_ANGLE, 0.0}, {"z.csv", SHAPE_Z, 0.0},
    {"rhs.csv", SHAPE_RHS, 0.0},       {"chs.csv", SHAPE_CHS, 0.0},     {"half_i.csv", SHAPE_TEE, 0.0},
};

struct Table {
  TableKind kind;
  CsvTable csv;
  std::map<std::string, size_t> by_name;
};

// Where a sloped flange's thickness is taken. EN 10365 gives the thickness of
// an IPN at a quarter of the flange width from the tip, of a UPN up to 300 mm
// (8 % slope) at half the flange width, and of the deeper UPN (5 % slope) at
// the middle of the inner face; these are the positions with which the
// tabulated areas come out. AISC gives the mean thickness of the outstand.
void Set_Slope(ShapeDims* d, double slope, int astm) {
  d->slope = slope;
  if (slope == 0.0) return;
  if (d->kind == SHAPE_CHANNEL) d->tf_at = (astm || slope < 0.08) ? (d->b - d->tw) / 2.0 : d->b / 2.0;
  else d->tf_at = astm ? (d->b - d->tw) / 4.0 : d->b / 4.0;
}

int Dims_From_Row(const Table& t, const std::vector<std::string>& row, ShapeDims* d, std::string* error) {
  const CsvTable& c = t.csv;
  *d = ShapeDims{};
  d->kind = t.kind.kind;
  int g_h = 0, g_b = 1, g_tw = 1, g_tf = 1, g;
  std::string name = Csv_Field(c, row, "name");
  d->astm = Csv_Field(c, row, "src_dims").find("AISC") != std::string::npos;
  switch (d->kind) {
    case SHAPE_CHS:
      d->h = d->b = Csv_Number(c, row, "D", &g_h);
      d->tw = d->tf = Csv_Number(c, row, "t", &g_tw);
      break;
    case SHAPE_ANGLE:
      d->h = Csv_Number(c, row, "h", &g_h);
      d->b = Csv_Number(c, row, "b", &g_b);
      d->tw = d->tf = Csv_Number(c, row, "t", &g_tw);
      d->r1 = Csv_Number(c, row, "r1", &g);
      d->r2 = Csv_Number(c, row, "r2", &g);
      break;
    case SHAPE_RHS: {
      d->h = Csv_Number(c, row, "h", &g_h);
      d->b = Csv_Number(c, row, "b", &g_b);
      d->tw = d->tf = Csv_Number(c, row, "t", &g_tw);
      int g_ro = 0, g_ri = 0;
      d->r1 = Csv_Number(c, row, "ro", &g_ro);
      d->r2 = Csv_Number(c, row, "ri", &g_ri);
      // Rows without radii take the radii with which EN 10210-2 computes the
      // tabulated properties of hot-finished sections.
      if (!g_ro) d->r1 = 1.5 * d->tw;
      if (!g_ri) d->r2 = d->tw;
      break;
    }
    default:
      d->h = Csv_Number(c, row, "h", &g_h);
      d->b = Csv_Number(c, row, "b", &g_b);
      d->tw = Csv_Number(c, row, "tw", &g_tw);
      d->tf = Csv_Number(c, row, "tf", &g_tf);
      d->r1 = Csv_Number(c, row, "r1", &g);
      d->r2 = Csv_Number(c, row, "r2", &g);
      break;
  }
  if (!(g_h && g_b && g_tw && g_tf) || d->h <= 0 || d->b <= 0 || d->tw <= 0 || d->tf <= 0) {
    *error = t.kind.file + std::string(": ") + name + ": dimensions missing";
    return 0;
  }
  double slope = t.kind.slope;
  if (d->kind == SHAPE_CHANNEL && slope == 0.08 && d->h > 300.0) slope = 0.05;
  if (d->kind == SHAPE_TEE) {
    // A half section keeps the flange of its parent; the DIN I series has sloped flanges.
    std::string parent = Csv_Field(c, row, "parent");
    if (parent.size() > 1 && parent[0] == 'I' && parent[1] >= '0' && parent[1] <= '9') slope = 0.14;
  }
  Set_Slope(d, slope, d->astm);
  // AISC gives the distance kdes from the outer flange face to the end of the
  // fillet on the web, not the fillet radius. On a sloped flange the fillet
  // starts where the flange is thickest, not at the mean thickness.
  int g_k = 0;
  double kdes = Csv_Number(c, row, "kdes", &g_k);
  if (d->astm && d->slope > 0.0 && g_k) {
    double outstand = d->kind == SHAPE_CHANNEL ? d->b - d->tw : (d->b - d->tw) / 2.0;
    double t_root = d->tf - d->slope * d->tf_at + d->slope * outstand;
    if (kdes > t_root) d->r1 = kdes - t_root;
  }
  return 1;
}

using Quantity = std::function<double(const ProfileRecordValues&)>;

struct CheckColumn {
  const char* column;
  Quantity value;
};

Quantity P(int i) {
  return [i](const ProfileRecordValues& v) { return v.p[i]; };
}
Quantity Min_P(int i, int j) {
  return [i, j](const ProfileRecordValues& v) { return std::min(v.p[i], v.p[j]); };
}

// Tabulated columns and the record values they are compared with. The elastic
// moduli of the tables are the smaller of the two sides. Angles are compared
// only in the values that do not depend on the axes (the record's moduli are
// about the principal axes, the tables' about the legs).
std::vector<CheckColumn> Check_Columns(int kind) {
  std::vector<CheckColumn> c = {{"A", P(4)}, {"mass", P(5)}};
  switch (kind) {
    case SHAPE_CHS:
      c.insert(c.end(), {{"I", P(9)}, {"Wel", P(14)}, {"Wpl", P(17)}, {"It", P(23)}});
      break;
    case SHAPE_ANGLE:
      c.insert(c.end(), {{"Iy", P(9)}, {"Iz", P(10)}, {"Iu", P(13)}, {"Iv", P(18)}, {"It", P(23)},
                         {"ey", P(6)}, {"ez", P(7)}, {"tan_alpha", P(8)}});
      break;
    default:
      c.insert(c.end(), {{"Iy", P(9)}, {"Iz", P(10)}, {"Wely", Min_P(14, 15)}, {"Welz", Min_P(19, 20)},
                         {"Wply", P(17)}, {"Wplz", P(22)}, {"It", P(23)}, {"Iw", P(24)}});
      if (kind == SHAPE_CHANNEL)
        c.push_back({"xc", [](const ProfileRecordValues& v) { return v.p[PROFIL_Y_S] * 10.0; }});  // mm
      break;
  }
  return c;
}

void Add_Checks(const Table& t, const std::vector<std::string>& row, const ProfgenRecord& r,
                std::vector<ProfgenCheck>* checks) {
  std::string source = Csv_Field(t.csv, row, "src_values");
  for (const CheckColumn& col : Check_Columns(t.kind.kind)) {
    int given = 0;
    double tab = Csv_Number(t.csv, row, col.column, &given);
    if (!given) continue;
    checks->push_back({r.name, col.column, col.value(r.values), tab, source});
  }
}

// The torsion and warping constants of a table stand in the file where the
// table gives them; the closed forms only fill what it lacks. Their formulas
// (SCI P363 for torsion, the centre-line forms for warping) miss the tables by
// up to 16 % for sloped-flange channels, which would overstate the critical
// moment of every channel.
void Take_Tabulated_Constants(const Table& t, const std::vector<std::string>& row, ProfileRecordValues* v) {
  int given = 0;
  double it = Csv_Number(t.csv, row, "It", &given);
  if (given && it > 0.0) v->p[PROFIL_I_T] = it;
  given = 0;
  double iw = Csv_Number(t.csv, row, "Iw", &given);
  if (given && iw > 0.0) v->p[PROFIL_I_W] = iw;
}

void Put_Float(unsigned char* p, double v) {
  float f = static_cast<float>(v);
  uint32_t u;
  std::memcpy(&u, &f, 4);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

}  // namespace

double Profgen_Deviation(const ProfgenCheck& c) {
  if (c.tabulated == 0.0) return c.computed == 0.0 ? 0.0 : 1.0;
  return std::fabs(c.computed - c.tabulated) / std::fabs(c.tabulated);
}

int Profgen_Build(const std::string& folder, std::vector<ProfgenRecord>* records, std::vector<ProfgenCheck>* checks,
                  std::string* error) {
  records->clear();
  checks->clear();
  std::map<std::string, Table> tables;
  for (const TableKind& k : kTables) {
    Table t{k, {}, {}};
    if (!Csv_Read(folder + "/" + k.file, &t.csv) || Csv_Column(t.csv, "name") < 0) {
      *error = std::string("cannot read ") + folder + "/" + k.file;
      return 0;
    }
    for (size_t i = 0; i < t.csv.rows.size(); ++i) t.by_name[Csv_Field(t.csv, t.csv.rows[i], "name")] = i;
    tables[k.file] = t;
  }
  CsvTable names;
  if (!Csv_Read(folder + "/names.csv", &names)) {
    *error = "cannot read " + folder + "/names.csv";
    return 0;
  }

  auto make = [&](const std::string& file, const std::string& table_name, const std::string& record_name,
                  int with_checks) {
    auto it = tables.find(file);
    if (it == tables.end()) {
      *error = record_name + ": no table " + file;
      return 0;
    }
    const Table& t = it->second;
    auto row = t.by_name.find(table_name);
    if (row == t.by_name.end()) {
      *error = record_name + ": not in " + file;
      return 0;
    }
    const std::vector<std::string>& fields = t.csv.rows[row->second];
    ShapeDims d;
    if (!Dims_From_Row(t, fields, &d, error)) return 0;
    ProfgenRecord r;
    r.name = record_name;
    if (!Shape_Record_Values(d, &r.values)) {
      *error = file + ": " + table_name + ": the dimensions give no section";
      return 0;
    }
    Take_Tabulated_Constants(t, fields, &r.values);
    if (with_checks) Add_Checks(t, fields, r, checks);
    records->push_back(r);
    return 1;
  };

  // Every name of the series lists that has data.
  for (const auto& row : names.rows) {
    if (Csv_Field(names, row, "status") != "covered") continue;
    std::string name = Csv_Field(names, row, "name");
    if (!make(Csv_Field(names, row, "file"), name, name, 1)) return 0;
  }
  // The tube series, all of it.
  for (const auto& row : tables["chs.csv"].csv.rows) {
    std::string name = Csv_Field(tables["chs.csv"].csv, row, "name");
    if (!make("chs.csv", name, name, 1)) return 0;
  }
  // Names under which the default profiles of the program are looked up:
  // "½ IPE200" and "R 88.9 x 5.0(w)" (hot finished), blanks removed.
  {
    const Table& ipe = tables["ipe.csv"];
    auto it = ipe.by_name.find("IPE200");
    if (it == ipe.by_name.end()) {
      *error = "ipe.csv: IPE200 missing";
      return 0;
    }
    ShapeDims d;
    if (!Dims_From_Row(ipe, ipe.csv.rows[it->second], &d, error)) return 0;
    d.kind = SHAPE_TEE;
    d.h /= 2.0;
    ProfgenRecord r;
    r.name = "½IPE200";
    if (!Shape_Record_Values(d, &r.values)) return 0;
    records->push_back(r);
    if (!make("chs.csv", "R88.9X5.0", "R88.9X5.0(W)", 0)) return 0;
  }
  return 1;
}

int Profgen_Write(const std::string& path, std::vector<ProfgenRecord> records) {
  std::sort(records.begin(), records.end(), [](const ProfgenRecord& a, const ProfgenRecord& b) {
    return std::strcmp(a.name.c_str(), b.name.c_str()) < 0;  // byte order (unsigned)
  });
  for (size_t i = 1; i < records.size(); ++i)
    if (records[i].name == records[i - 1].name) return 0;
  std::string tmp = path + ".tmpXXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return 0;
  fchmod(fd, 0644);
  FILE* f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    unlink(tmp.c_str());
    return 0;
  }
  bool ok = true;
  for (const ProfgenRecord& r : records) {
    unsigned char rec[160];
    std::memset(rec, ' ', 16);
    rec[15] = '\0';
    if (r.name.size() > 15) ok = false;
    std::memcpy(rec, r.name.data(), std::min<size_t>(r.name.size(), 15));
    for (int i = 0; i < 35; ++i) Put_Float(rec + 16 + 4 * i, r.values.p[i]);
    rec[156] = rec[157] = rec[158] = ' ';
    rec[159] = static_cast<unsigned char>(r.values.letter);
    if (std::fwrite(rec, 1, sizeof rec, f) != sizeof rec) ok = false;
  }
  if (std::fclose(f) != 0) ok = false;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    unlink(tmp.c_str());
    return 0;
  }
  return 1;
}
