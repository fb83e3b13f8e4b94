// The position file made from its field table: the bytes the writer and the
// example generator wrote before the table (kept in jointfile_written/),
// every field at the ends of its range written and read back, and one range
// for every name the sheet's field check asks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../spawned_program.h"
#include "../test_folder.h"
#include "joint/jointfields.h"
#include "joint/jointlayout.h"
#include "jointfile_fixture.h"
#include "nad/nadpos.h"

namespace {

#define JC_WRITTEN JC_SOURCE_DIR "/tests/joint/jointfile_written"

// The first line where two texts differ, both ways ("" when equal).
std::string First_Difference(const std::string& a, const std::string& b) {
  std::istringstream sa(a), sb(b);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool ea = !std::getline(sa, la), eb = !std::getline(sb, lb);
    if (ea && eb) return "";
    if (ea != eb || la != lb) return "line " + std::to_string(line) + ": \"" + la + "\" against \"" + lb + "\"";
  }
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class FieldTable : public JointFileTest {
 protected:
  static int Read_Fields_Text(const std::string& text, JointData* j) {
    FILE* f = nadtest::Stream_With(text);
    const int r = Read_Joint_Fields(f, j);
    std::fclose(f);
    return r;
  }
};

// Every field the record holds, away from its default, against the bytes
// of the writer before the table.
TEST_F(FieldTable, FullRecordIsWrittenAsBefore) {
  const std::string before = Slurp(JC_WRITTEN "/full_record.INP");
  ASSERT_GT(before.size(), 10000u);
  EXPECT_EQ(First_Difference(Written(Full_Record()), before), "");
}

// The shipped example and the verification positions as the example
// generator wrote them before the table (full_record.INP is no position):
// read and written again, each gives the bytes of its record (the file
// before its annex link). V010 is the damaged one, whose 0 bolt rows the
// reader refuses.
TEST_F(FieldTable, PositionsReadAndWrittenAsBefore) {
  std::vector<std::string> files = {JC_SOURCE_DIR "/examples/B001_01.INP"};
  for (const auto& e : std::filesystem::directory_iterator(JC_WRITTEN))
    if (e.path().extension() == ".INP" && e.path().filename() != "full_record.INP") files.push_back(e.path().string());
  std::sort(files.begin() + 1, files.end());
  ASSERT_GE(files.size(), 33u);
  g_batch_mode = 1;
  for (const std::string& path : files) {
    const std::string key = std::filesystem::path(path).filename().string().substr(0, 4);
    // The application each was made for (the example generator's table).
    const bool corner = key == "V006" || key == "V025" || key == "S002" || key == "S004";
    Set_App(corner ? APP_FRAME_CORNER
                   : key == "V007" ? APP_SPLICE_PLATES : key == "S001" ? APP_THERMAL : APP_BEAM_COLUMN);
    const std::string text = Slurp(path);
    JointData* j = New_Joint();
    if (key == "V010") {
      EXPECT_EQ(Read_Text(text, j), JOINT_READ_ERROR);
      EXPECT_STREQ(Joint_Read_Last_Stop()->field, "s0.bolt_rows");
      continue;
    }
    ASSERT_EQ(Read_Text(text, j), JOINT_READ_OK) << key << ": " << Joint_Read_Last_Stop()->field;
    // The program's reader then applies the application's rules, which
    // change options; the fields themselves come back as they were.
    j = New_Joint();
    ASSERT_EQ(Read_Fields_Text(text, j), JOINT_READ_OK) << key;
    const std::string written = Written(j);
    ASSERT_LE(written.size(), text.size()) << key;
    EXPECT_EQ(First_Difference(text.substr(0, written.size()), written), "") << key;
    const std::string link = text.substr(written.size());
    EXPECT_EQ(link.find_first_not_of('\n'), link.find(NAD_POSITION_LINK_KEY)) << key;
  }
}

// The example generator, started as the build starts it, writes every
// verification position byte for byte as before the table.
TEST_F(FieldTable, GeneratorWritesThePositionsAsBefore) {
  const std::string program = JC_BINARY_DIR "/tools/examplegen/examplegen";
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "the example generator is not built";
  TestFolder folder("written");
  std::filesystem::create_directory(folder / "dram");
  std::vector<std::string> env = Environment_Without({"DATA=", "DRAM=", "JOINTCALC_APP="});
  env.push_back("DATA=" JC_BINARY_DIR "/data");
  env.push_back("DRAM=" + (folder / "dram"));
  const SpawnedRun run = Run_Spawned({program, "--verification", folder.path}, env, folder / "out", folder / "err");
  ASSERT_EQ(run.status, 0) << run.err;
  int compared = 0;
  for (const auto& e : std::filesystem::directory_iterator(JC_WRITTEN)) {
    const std::string name = e.path().filename().string();
    if (name == "full_record.INP") continue;
    EXPECT_EQ(First_Difference(Slurp(folder / name), Slurp(e.path().string())), "") << name;
    ++compared;
  }
  EXPECT_GE(compared, 32);
}

// A value for every element of a field: the ends of a whole number's range,
// a real of the reader's largest magnitude.
void Set(const JointFileField& f, const JointFilePlace& p, double value) {
  void* at = f.at(p);
  switch (f.kind) {
    case JointFieldKind::Int: *static_cast<int*>(at) = static_cast<int>(value); break;
    case JointFieldKind::Real: *static_cast<double*>(at) = value; break;
    case JointFieldKind::RowInts:
      for (int i = 0; i < JOINT_MAX_ROWS; ++i) static_cast<int*>(at)[i] = static_cast<int>(value);
      break;
    case JointFieldKind::Pitches:
      for (int i = 0; i < JOINT_MAX_ROWS; ++i) static_cast<double*>(at)[i] = value;
      break;
    default: break;
  }
}

// The values the file holds of the field: a row's value for each row, a
// pitch between two rows.
std::vector<double> Values(const JointFileField& f, const JointFilePlace& p) {
  void* at = f.at(p);
  switch (f.kind) {
    case JointFieldKind::Int: return {double(*static_cast<int*>(at))};
    case JointFieldKind::Real: return {*static_cast<double*>(at)};
    case JointFieldKind::RowInts: {
      const int* v = static_cast<int*>(at);
      return std::vector<double>(v, v + *f.rows(p));
    }
    case JointFieldKind::Pitches: {
      const double* v = static_cast<double*>(at);
      return std::vector<double>(v, v + std::max(0, *f.rows(p) - 1));
    }
    default: return {};
  }
}

JointFilePlace Place(JointData* j, JointFileRetired* r, const JointFileEntry& e) {
  return Joint_File_Place(j, r, e.side, e.side ? "s1.member." : "s0.member.", e.side ? "s1." : "s0.", "");
}

TEST_F(FieldTable, EveryFieldAtTheEndsOfItsRangeReadsBack) {
  g_batch_mode = 1;
  int checked = 0;
  for (const JointFileEntry& e : Joint_File_Entries()) {
    const JointFileField& f = *e.field;
    if (f.retired || f.until != JOINT_FIELD_WRITTEN) continue;
    const bool whole = f.kind == JointFieldKind::Int || f.kind == JointFieldKind::RowInts;
    const bool real = f.kind == JointFieldKind::Real || f.kind == JointFieldKind::Pitches;
    if (!whole && !real) continue;
    const double ends[] = {whole ? double(f.low) : -READ_MAX_MAGNITUDE, whole ? double(f.high) : READ_MAX_MAGNITUDE};
    for (double end : ends) {
      JointFileRetired r{};
      JointData* j = Full_Record();
      Set(f, Place(j, &r, e), end);
      const std::string text = Written(j);
      JointData* back = New_Joint();
      ASSERT_EQ(Read_Fields_Text(text, back), JOINT_READ_OK) << e.name << " at " << end << ": "
                                                             << Joint_Read_Last_Stop()->field;
      const std::vector<double> values = Values(f, Place(back, &r, e));
      EXPECT_EQ(values, std::vector<double>(values.size(), end)) << e.name;
      EXPECT_FALSE(values.empty() && f.kind != JointFieldKind::Pitches) << e.name;
      EXPECT_EQ(Written(back), text) << e.name << " at " << end;
      // The reader of the program takes the file too, or refuses it at this
      // field because the joint's geometry does not allow the value (an
      // overhang of -1e15 mm); it never moves the value in silence.
      if (Read_Text(text, New_Joint()) == JOINT_READ_ERROR) {
        const JointReadStop& stop = *Joint_Read_Last_Stop();
        EXPECT_EQ(stop.reason, READ_STOP_GEOMETRY) << e.name << " at " << end << ": " << stop.field;
        EXPECT_STREQ(stop.field, e.name.c_str()) << " at " << end;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 300);
}

// One step beyond either end (and between the two ends of a field that
// takes only those) is a read error that names the field.
TEST_F(FieldTable, BeyondTheRangeIsRefusedAtTheField) {
  g_batch_mode = 1;
  const std::string text = Written(Full_Record());
  std::vector<JointFileToken> tokens = Joint_File_Fields(text);
  int checked = 0;
  for (const JointFileEntry& e : Joint_File_Entries()) {
    const JointFileField& f = *e.field;
    if (f.kind != JointFieldKind::Int || f.low == INT_MIN || f.until != JOINT_FIELD_WRITTEN) continue;
    auto t = std::find_if(tokens.begin(), tokens.end(), [&](const JointFileToken& k) { return k.field == e.name; });
    ASSERT_NE(t, tokens.end()) << e.name;
    std::vector<long long> beyond = {static_cast<long long>(f.low) - 1, static_cast<long long>(f.high) + 1};
    if (f.ends_only) beyond.push_back((f.low + f.high) / 2);
    for (long long v : beyond) {
      const std::string changed = text.substr(0, t->start) + std::to_string(v) + text.substr(t->end);
      EXPECT_EQ(Read_Fields_Text(changed, New_Joint()), JOINT_READ_ERROR) << e.name << " at " << v;
      EXPECT_EQ(Joint_Read_Last_Stop()->field, e.name) << v;
      ++checked;
    }
  }
  EXPECT_GT(checked, 150);
}

// The sheet's field check asks for a range by the bare name: every field of
// that name has the same one.
TEST_F(FieldTable, OneRangeForEachName) {
  const std::vector<JointFileEntry> entries = Joint_File_Entries();
  for (const JointFileEntry& e : entries) {
    const JointFileField& f = *e.field;
    if (f.kind != JointFieldKind::Int && f.kind != JointFieldKind::RowInts) continue;
    const JointFieldRange* r = Joint_File_Int_Range(f.name);
    ASSERT_NE(r, nullptr) << e.name;
    EXPECT_EQ(r->low, f.low) << e.name;
    EXPECT_EQ(r->high, f.high) << e.name;
  }
  EXPECT_EQ(Joint_File_Int_Range("bolt_rows")->low, 1);
  EXPECT_EQ(Joint_File_Int_Range("bolt_rows")->high, JOINT_MAX_ROWS);
}

// A field that holds a value per bolt row (or per pitch between rows) names
// the count of rows it is read and written by; no other field does.
TEST_F(FieldTable, AFieldPerRowNamesItsCountOfRows) {
  int per_row_fields = 0;
  for (const char* name : {"edition", "header", "column", "member", "right_head", "right", "left", "strap", "options"}) {
    const JointFileSection* section = Joint_File_Section(name);
    ASSERT_NE(section, nullptr) << name;
    for (int i = 0; i < section->count; ++i) {
      const JointFileField& f = section->fields[i];
      const bool per_row = f.kind == JointFieldKind::Pitches || f.kind == JointFieldKind::RowInts;
      EXPECT_EQ(per_row, f.rows != nullptr) << name << "." << (f.name ? f.name : "?");
      per_row_fields += per_row;
    }
  }
  EXPECT_GT(per_row_fields, 0);
}

// Each field of a side stands once in each side's part of the file, the
// right side's fields under "s0.", the left's under "s1.".
TEST_F(FieldTable, EachSideHoldsTheSameFields) {
  std::vector<std::string> right, left;
  for (const JointFileEntry& e : Joint_File_Entries()) {
    if (e.name.rfind("s0.", 0) == 0) right.push_back(e.name.substr(3));
    if (e.name.rfind("s1.", 0) == 0) left.push_back(e.name.substr(3));
  }
  std::sort(right.begin(), right.end());
  std::sort(left.begin(), left.end());
  // The right side's retired member profile has no place in the left's
  // blocks, which began later.
  right.erase(std::remove(right.begin(), right.end(), "member.retired_profile"), right.end());
  left.erase(std::remove(left.begin(), left.end(), "member.retired_profile"), left.end());
  EXPECT_EQ(right, left);
  EXPECT_GT(right.size(), 80u);
}

}  // namespace
