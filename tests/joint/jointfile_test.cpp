// The position input file in the current layout: the full record written and
// read back byte for byte, the special files, the refused versions and
// imports, and damaged files that must end the read where they are damaged.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "jointfile_fixture.h"
#include "material/stbgamma.h"
#include "nad/nad.h"

namespace {

using PositionFile = JointFileTest;

TEST_F(PositionFile, FullRecordRoundTrip) {
  JointData* j = Full_Record();
  std::string text = Written(j);
  JointData* back = New_Joint();
  ASSERT_EQ(Read_Text(text, back), JOINT_READ_OK) << Joint_Read_Last_Stop()->field;
  EXPECT_EQ(Written(back), text);
  // Spot checks of the stored fields; the bytes above cover the rest.
  const ConnectionModel& m = back->model;
  EXPECT_EQ(back->ec3_edition, 1);
  EXPECT_EQ(back->component_mask, 0x1234);
  EXPECT_EQ(back->calc_scope, 2);
  EXPECT_EQ(back->uniform_fastener.size_index, 7);
  EXPECT_EQ(m.sides, SIDES_BOTH);
  EXPECT_EQ(m.side[1].side_kind, SIDE_WELDED);
  EXPECT_EQ(m.side[1].bolt_rows, 20);
  EXPECT_EQ(m.side[1].row_pitch[18], 69.0);
  EXPECT_EQ(m.side[0].row_flag_a[19], 4);
  EXPECT_EQ(m.side[1].row_flag_b[19], 1);
  EXPECT_EQ(m.side[1].member.haunch_length, 601.0);
  EXPECT_EQ(m.side[1].member.diagonal_weld_web, 3.4);
  EXPECT_EQ(m.side[1].rib_position, 2);
  EXPECT_EQ(m.column.diagonal_stiffener_type, 1);
  EXPECT_EQ(m.tension_strap_rows, 3);
  EXPECT_EQ(m.tension_strap_pitch[1], 85.0);
  EXPECT_EQ(m.tension_strap_pitch[2], 0.0);
  EXPECT_EQ(m.filler_metal_fu, 612.5);
  EXPECT_TRUE(Splice_Equal(&m.splice_web, &j->model.splice_web));
  EXPECT_EQ(m.splice_bottom.bolts_left.e1, 42.0);
  EXPECT_EQ(m.splice_top.bolts_right.thread_in_shear_plane, 1);
  EXPECT_STREQ(back->print_control.remarks, "Bemerkung zur Position mit Leerzeichen");
  EXPECT_EQ(back->print_control.tolerance, 2.5);
  EXPECT_STREQ(back->loads.at_cut_normal[2].name, "Wind links");
  EXPECT_EQ(back->loads.at_axes_intersection[1].values[11], 2011.0);
  const ProfileRecord& haunch = m.side[0].member.haunch_profile;
  EXPECT_EQ(haunch.type, PROFILE_T);
  EXPECT_EQ(haunch.status, PROFILE_LIBRARY);
  EXPECT_EQ(ProfileTest::Name_Of(haunch), "½ IPE200");
  EXPECT_EQ(haunch.material.grade, 0);
  EXPECT_EQ(Joint_Read_Last_Stop()->reason, READ_STOP_NONE);
  EXPECT_EQ(Write_Joint_Data(nullptr, j), 1);
  EXPECT_EQ(Read_Joint_Data(nullptr, back), JOINT_READ_ERROR);
}

// The layout of the rows that the writer lays out itself.
// A position file holds the annex link (or the annex block of older
// versions) after the record; the record reads up to it and leaves the
// stream there. Anything else after the record is a damaged file.
// Partial factors of the file under from_annex 0 are replaced by the annex's
// unless the further settings are on: the read says so, and only then.
TEST_F(PositionFile, FactorsTheAnnexReplacesAreToldAtTheRead) {
  for (int custom : {0, 1}) {
    for (int from_annex : {0, 1}) {
      JointData* j = New_Joint();
      Reset_Joint_Data(j);
      j->custom_settings = custom;
      j->partial_factors.from_annex = from_annex;
      const std::string text = Written(j);
      JointData* back = New_Joint();
      Platform_Log_Clear();
      ASSERT_EQ(Read_Text(text, back), JOINT_READ_OK);
      ASSERT_EQ(back->custom_settings, custom);
      EXPECT_EQ(Log_With("MSG Die Teilsicherheitsbeiwerte der Datei werden durch die des nationalen Anhangs ersetzt,"),
                custom == 0 && from_annex == 0 ? 1 : 0)
          << custom << from_annex;
      EXPECT_EQ(Joint_File_Factors_Replaced() != nullptr, custom == 0 && from_annex == 0) << custom << from_annex;
    }
  }
}

// The printout's line names the factors of the file that the annex's
// replace, with both values, and is left out when they agree.
TEST_F(PositionFile, ReplacedFactorsAreNamedWithBothValues) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  j->custom_settings = 0;
  j->partial_factors.from_annex = 0;
  const PartialFactorRecord annex = j->partial_factors;
  j->partial_factors.gamma_M0 = annex.gamma_M0 + 0.1;
  j->partial_factors.gamma_M2 = annex.gamma_M2 + 0.25;
  JointData* back = New_Joint();
  ASSERT_EQ(Read_Text(Written(j), back), JOINT_READ_OK);
  const PartialFactorRecord* file = Joint_File_Factors_Replaced();
  ASSERT_NE(file, nullptr);
  EXPECT_DOUBLE_EQ(file->gamma_M0, annex.gamma_M0 + 0.1);
  char want[200];
  std::snprintf(want, sizeof want,
                "Die Werte des nationalen Anhangs ersetzen die der Datei: └╬\\M0╬r = %.2lf statt %.2lf, "
                "└╬\\M2╬r = %.2lf statt %.2lf\n",
                annex.gamma_M0, annex.gamma_M0 + 0.1, annex.gamma_M2, annex.gamma_M2 + 0.25);
  char text[1024];
  EXPECT_EQ(Partial_Factors_Replaced_Text(file, &annex, text, sizeof text), 2);
  EXPECT_STREQ(text, want);
  EXPECT_EQ(Partial_Factors_Replaced_Text(&annex, &annex, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
}

TEST_F(PositionFile, AnnexBlockMayFollowTheRecord) {
  JointData* j = Full_Record();
  std::string text = Written(j);
  struct Case {
    const char* tail;
    int result;
  };
  const Case cases[] = {
      {"\n\nACTIV_NADNAME\n«Deutschland»\n", JOINT_READ_OK},
      {"ACTIV_NAD_EC2\n 1 2 3\n", JOINT_READ_OK},
      {"\n\nACTIV_NADNAMEX\n", JOINT_READ_ERROR},
      {" 7\n", JOINT_READ_ERROR},
  };
  for (const Case& c : cases) {
    JointData* back = New_Joint();
    FILE* f = nadtest::Stream_With(text + c.tail);
    EXPECT_EQ(Read_Joint_Data(f, back), c.result) << c.tail;
    if (c.result == JOINT_READ_OK) {
      char key[32] = "";
      EXPECT_EQ(std::fscanf(f, "%31s", key), 1);
      EXPECT_EQ(std::string(c.tail).find(key), std::string(c.tail).find_first_not_of('\n')) << c.tail;
    } else {
      EXPECT_EQ(Joint_Read_Last_Stop()->reason, READ_STOP_TRAILING);
    }
    std::fclose(f);
  }
}

TEST_F(PositionFile, LineLayout) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  std::string text = Written(j);
  EXPECT_EQ(text.rfind(" 20\n 1 790271 1 1\n 3", 0), 0u);
  // One bolt row: row 35 ends with the count 1 and the pitch line is empty.
  for (ConnectionSide& s : j->model.side) s.bolt_rows = 1;
  j->model.tension_strap_rows = 1;
  // As the program keeps a changed model: checked again, so that the row
  // groups of the right side follow its one row.
  Check_Connection_Data(&j->model, 0, nullptr, 0, 0);
  text = Written(j);
  EXPECT_NE(text.find(" 2 30.000000 70.000000 0 1 1\n\n 0\n"), std::string::npos);  // right side
  size_t right = text.find(" 2 30.000000 70.000000 0 1 1\n\n");
  EXPECT_NE(text.find(" 2 30.000000 70.000000 0 1 1\n\n", right + 1), std::string::npos);  // left side
  EXPECT_NE(text.find("\n 0 1 0 200.000000 470.000000 50.000000 40.000000\n\n"), std::string::npos);  // strap
  // A record the file cannot hold is not written.
  j->model.side[1].bolt_rows = 21;
  EXPECT_EQ(Write_Joint_Data(std::tmpfile(), j), 1);
  j->model.side[1].bolt_rows = 0;
  EXPECT_EQ(Write_Joint_Data(std::tmpfile(), j), 1);
  j->model.side[1].bolt_rows = 1;
  j->model.tension_strap_rows = -1;
  EXPECT_EQ(Write_Joint_Data(std::tmpfile(), j), 1);
}

TEST_F(PositionFile, SpecialFiles) {
  JointData* j = New_Joint();
  // No data: the new-position record.
  EXPECT_EQ(Read_Text(" -1\n", j), JOINT_READ_NO_DATA);
  EXPECT_EQ(j->ec3_edition, 1);
  EXPECT_EQ(j->separate_graphics_window, 1);
  EXPECT_EQ(std::string(j->model.column.profile.name), "HE280A");
  EXPECT_EQ(j->model.side[0].bolt_rows, 3);
  // The viewer's end sentinel passes the check and fails at the next value.
  Platform_Log_Clear();
  EXPECT_EQ(Read_Text(" 9999\n", j), JOINT_READ_ERROR);
  EXPECT_EQ(Joint_Read_Last_Stop()->reason, READ_STOP_SHORT);
  EXPECT_STREQ(Joint_Read_Last_Stop()->field, "ec3_edition");
  EXPECT_EQ(Log_With("aktueller"), 0);
  EXPECT_EQ(Read_Text("", j), JOINT_READ_ERROR);
  EXPECT_STREQ(Joint_Read_Last_Stop()->field, "format_version");
  EXPECT_EQ(Read_Text(" zwanzig\n", j), JOINT_READ_ERROR);
  EXPECT_EQ(Joint_Read_Last_Stop()->reason, READ_STOP_NOT_A_NUMBER);
}

TEST_F(PositionFile, NewerVersionsAreRefused) {
  JointData* j = Full_Record();
  const std::string text = Written(j);
  std::vector<Token> tokens = Tokens(text);
  // The joint-block version is the token after the load set.
  size_t block = text.find(" 52\n");
  ASSERT_NE(block, std::string::npos);
  struct Case {
    const char* what;
    std::string text;
    const char* field;
  };
  const Case cases[] = {
      {"format 21", Replace_Token(text, tokens[0], "21"), "format_version"},
      {"block 53", text.substr(0, block) + " 53\n" + text.substr(block + 4), "block_version"},
      {"block 9999", text.substr(0, block) + " 9999\n" + text.substr(block + 4), "block_version"},
      {"loads 7", text.substr(0, text.find(" 6\n 0 3 1 0\n")) + " 7" + text.substr(text.find(" 6\n 0 3 1 0\n") + 2),
       "loads.version"},
      {"loads 9999",
       text.substr(0, text.find(" 6\n 0 3 1 0\n")) + " 9999" + text.substr(text.find(" 6\n 0 3 1 0\n") + 2),
       "loads.version"},
  };
  for (const Case& c : cases) {
    for (int mode : {0, 1, 2}) {  // own file, paste file, batch
      g_import_mode = mode == 1;
      g_batch_mode = mode == 2;
      Platform_Log_Clear();
      JointData* back = New_Joint();
      EXPECT_EQ(Read_Text(c.text, back), JOINT_READ_ERROR) << c.what;
      EXPECT_EQ(Joint_Read_Last_Stop()->reason, READ_STOP_NEWER_VERSION) << c.what;
      EXPECT_STREQ(Joint_Read_Last_Stop()->field, c.field) << c.what;
      EXPECT_EQ(Log_With("MSG Die Eingabedatei ist aktueller als die Programmversion"), mode == 0) << c.what;
      EXPECT_EQ(Log_With("MSG Die Importdatei ist aktueller als die Programmversion"), mode == 1) << c.what;
      EXPECT_EQ(Log_With("MSG"), mode == 0 || mode == 1 ? 3 : 0) << c.what;
    }
  }
}

// A file without an edition (format 19) is read under the 2010 rules, also
// after a position under the 2025 rules.
TEST_F(PositionFile, FormatWithoutEditionReadsUnderThe2010Rules) {
  JointData* j = New_Joint();
  Reset_Joint_Data(j);
  std::string text = Written(j);
  // Format 19: the edition is not there, row 110 is.
  std::string old = " 19\n" + text.substr(std::string(" 20\n 1").size());
  Set_Ec3_Edition(1);
  JointData* back = New_Joint();
  ASSERT_EQ(Read_Text(old, back), JOINT_READ_OK) << Joint_Read_Last_Stop()->field;
  EXPECT_EQ(back->ec3_edition, 0);
  EXPECT_EQ(g_ec3_edition, 0);
  // And the current format hands its edition on.
  ASSERT_EQ(Read_Text(text, back), JOINT_READ_OK);
  EXPECT_EQ(g_ec3_edition, 1);
}

TEST_F(PositionFile, ImportOfTheWrongProgramsDataIsRefused) {
  Set_App(165);
  JointData* splice = New_Joint();
  Reset_Joint_Data(splice);
  const std::string splice_text = Written(splice);
  Set_App(153);
  JointData* joint = New_Joint();
  Reset_Joint_Data(joint);
  const std::string joint_text = Written(joint);
  g_import_mode = 1;
  JointData* back = New_Joint();
  Platform_Log_Clear();
  EXPECT_EQ(Read_Text(splice_text, back), JOINT_READ_ERROR);
  EXPECT_EQ(Log_With("MSG Die Importdaten können nicht aus dem Programm 7V-OR3VZ - Laschenstoß übernommen werden!"), 1);
  EXPECT_EQ(Joint_Read_Last_Stop()->reason, READ_STOP_REFUSED);
  EXPECT_EQ(Read_Text(joint_text, back), JOINT_READ_OK);
  g_batch_mode = 1;
  Platform_Log_Clear();
  EXPECT_EQ(Read_Text(splice_text, back), JOINT_READ_ERROR);
  EXPECT_EQ(Log_With("MSG"), 0);
  g_batch_mode = 0;
  Set_App(165);
  Platform_Log_Clear();
  EXPECT_EQ(Read_Text(joint_text, back), JOINT_READ_ERROR);
  EXPECT_EQ(Log_With("MSG Die Importdaten können nur aus dem Programm 7V-OR3VZ - Laschenstoß übernommen werden!"), 1);
  EXPECT_EQ(Read_Text(splice_text, back), JOINT_READ_OK);
  // The own file of a position is never refused.
  g_import_mode = 0;
  EXPECT_EQ(Read_Text(joint_text, back), JOINT_READ_OK);
  EXPECT_EQ(back->model.connection_type, JOINT_BEAM_SPLICE);  // the application's rules
}

// The field of every value: a file cut before it ends the read there, at the
// file's last line, and the record holds what came before.
class DamagedFile : public JointFileTest {
 protected:
  void SetUp() override {
    JointFileTest::SetUp();
    g_batch_mode = 1;
    JointData* j = Full_Record();
    text_ = Written(j);
    tokens_ = Tokens(text_);
  }
  // The field that a read stopped at when the file ends before token k.
  std::string Field_Before(size_t k, int* result, int* line, int* reason) {
    std::string cut = k == 0 ? std::string() : text_.substr(0, tokens_[k - 1].end);
    JointData* j = New_Joint();
    *result = Read_Text(cut, j);
    const JointReadStop* stop = Joint_Read_Last_Stop();
    *line = stop->line;
    *reason = stop->reason;
    Free_Joint_Data(j);
    return stop->field;
  }
  size_t Token_Of(const std::string& field, size_t from = 0) {
    int result, line, reason;
    for (size_t k = from; k < tokens_.size(); ++k)
      if (Field_Before(k, &result, &line, &reason) == field) return k;
    ADD_FAILURE() << "no token for " << field;
    return 0;
  }
  int Read_Damaged(const std::string& text, std::string* field, int* line, int* reason) {
    JointData* j = New_Joint();
    int r = Read_Text(text, j);
    *field = Joint_Read_Last_Stop()->field;
    *line = Joint_Read_Last_Stop()->line;
    *reason = Joint_Read_Last_Stop()->reason;
    return r;
  }
  std::string text_;
  std::vector<Token> tokens_;
};

TEST_F(DamagedFile, CutAfterEveryToken) {
  std::map<std::string, int> fields;
  for (size_t k = 0; k < tokens_.size(); ++k) {
    int result, line, reason;
    std::string field = Field_Before(k, &result, &line, &reason);
    std::string cut = k == 0 ? std::string() : text_.substr(0, tokens_[k - 1].end);
    ASSERT_EQ(result, JOINT_READ_ERROR) << "cut before token " << k;
    EXPECT_FALSE(field.empty()) << k;
    EXPECT_EQ(reason, READ_STOP_SHORT) << k << " " << field;
    EXPECT_EQ(line, Line_At(cut, cut.size())) << k << " " << field;
    ++fields[field];
  }
  // The whole file reads.
  JointData* j = New_Joint();
  EXPECT_EQ(Read_Text(text_, j), JOINT_READ_OK);
  // Row pitches and flags of both sides are each one value of their own.
  EXPECT_EQ(fields["s0.row_pitch[18]"], 1);
  EXPECT_EQ(fields["s1.row_flag_b[19]"], 1);
  EXPECT_EQ(fields["m.tension_strap_pitch[1]"], 1);
  EXPECT_EQ(fields["m.tension_strap_pitch[2]"], 0);
  EXPECT_EQ(fields["s0.bolt_rows"], 1);
  EXPECT_GT(fields["s0.member.beam_profile"], 10);  // a record's values are its own
}

// Every line removed: where the line holds a value of the joint block itself
// the read is refused there. Inside an embedded record the record's own
// reader decides; some of them take an integer from the front of a real
// ("1" of "1.000000") and so absorb a missing line.
TEST_F(DamagedFile, OneLineRemoved) {
  // The field of each token, and how many tokens each field has.
  std::vector<std::string> field_of(tokens_.size());
  std::map<std::string, int> tokens_of;
  for (size_t k = 0; k < tokens_.size(); ++k) {
    int result, line, reason;
    field_of[k] = Field_Before(k, &result, &line, &reason);
    ++tokens_of[field_of[k]];
  }
  std::vector<size_t> starts = {0};
  for (size_t i = 0; i < text_.size(); ++i)
    if (text_[i] == '\n' && i + 1 < text_.size()) starts.push_back(i + 1);
  int own_lines = 0, absorbed = 0;
  for (size_t l = 0; l < starts.size(); ++l) {
    size_t end = l + 1 < starts.size() ? starts[l + 1] : text_.size();
    bool own = false, any = false;
    for (size_t k = 0; k < tokens_.size(); ++k) {
      if (tokens_[k].start < starts[l] || tokens_[k].start >= end) continue;
      any = true;
      if (tokens_of[field_of[k]] == 1) own = true;
    }
    if (!any) continue;  // an empty line holds nothing
    std::string damaged = text_.substr(0, starts[l]) + text_.substr(end);
    std::string field;
    int line, reason;
    int r = Read_Damaged(damaged, &field, &line, &reason);
    if (own) {
      ++own_lines;
      EXPECT_EQ(r, JOINT_READ_ERROR) << "line " << l + 1 << ": " << text_.substr(starts[l], end - starts[l]);
    } else if (r == JOINT_READ_OK) {
      ++absorbed;
    }
    if (r == JOINT_READ_ERROR) {
      EXPECT_FALSE(field.empty()) << l;
      EXPECT_GT(line, 0) << l;
    }
  }
  EXPECT_GT(own_lines, 50);
  RecordProperty("absorbed_by_embedded_records", absorbed);
}

TEST_F(DamagedFile, ValuesOutOfTheirRange) {
  struct Case {
    const char* field;
    const char* value;
    int reason;
  };
  const Case cases[] = {
      {"s0.bolt_rows", "21", READ_STOP_OUT_OF_RANGE},
      {"s0.bolt_rows", "500", READ_STOP_OUT_OF_RANGE},
      {"s0.bolt_rows", "0", READ_STOP_OUT_OF_RANGE},
      {"s1.bolt_rows", "-3", READ_STOP_OUT_OF_RANGE},
      {"m.tension_strap_rows", "-1", READ_STOP_OUT_OF_RANGE},
      {"m.tension_strap_rows", "21", READ_STOP_OUT_OF_RANGE},
      {"loads.count", "1000000000", READ_STOP_OUT_OF_RANGE},
      {"m.tension_strap_t", "inf", READ_STOP_OUT_OF_RANGE},
      {"m.tension_strap_t", "1e400", READ_STOP_OUT_OF_RANGE},
      {"s1.member.haunch_flange_t", "-inf", READ_STOP_OUT_OF_RANGE},
      {"s0.intermediate_stiffener_t", "nan", READ_STOP_NOT_A_NUMBER},
      {"s0.bolt_e_top", "2e15", READ_STOP_OUT_OF_RANGE},
      {"m.sides", "123456789012", READ_STOP_OUT_OF_RANGE},
      {"s0.slip_class", "2.5", READ_STOP_NOT_A_NUMBER},
  };
  for (const Case& c : cases) {
    size_t k = Token_Of(c.field);
    std::string field;
    int line, reason;
    EXPECT_EQ(Read_Damaged(Replace_Token(text_, tokens_[k], c.value), &field, &line, &reason), JOINT_READ_ERROR)
        << c.field << " " << c.value;
    EXPECT_EQ(field, c.field) << c.value;
    EXPECT_EQ(reason, c.reason) << c.field << " " << c.value;
    EXPECT_EQ(line, Line_At(text_, tokens_[k].start)) << c.field << " " << c.value;
  }
  EXPECT_STREQ(Joint_Read_Reason_Text(READ_STOP_OUT_OF_RANGE), "out of range");
}

// An embedded record whose reader takes a value that no part can have.
TEST_F(DamagedFile, ImpossibleValuesInsideRecords) {
  size_t plate = Token_Of("s0.end_plate");  // its version, then t, b, l
  for (const char* value : {"inf", "1e400", "-1e300"}) {
    std::string field;
    int line, reason;
    EXPECT_EQ(Read_Damaged(Replace_Token(text_, tokens_[plate + 1], value), &field, &line, &reason),
              JOINT_READ_ERROR)
        << value;
    EXPECT_EQ(field, "s0.end_plate.thickness") << value;
    EXPECT_GT(line, 0);
  }
}

// Every switch, choice and count is held to the values it may have, also
// inside embedded records: a mode out of its list would index past the tables
// of whatever reads it. The stop names the field and the range it broke.
TEST_F(DamagedFile, ChoicesOutOfTheirLists) {
  struct Case {
    const char* first;  // the field of the token to start from
    size_t after;       // tokens after it
    const char* value;
    const char* field;  // the field the stop names
    int reason;
    double low, high;
  };
  const Case cases[] = {
      {"ec3_edition", 0, "99", "ec3_edition", READ_STOP_OUT_OF_RANGE, 0, 1},
      {"m.connection_type", 0, "4", "m.connection_type", READ_STOP_OUT_OF_RANGE, 0, 3},
      {"s1.side_kind", 0, "-1", "s1.side_kind", READ_STOP_OUT_OF_RANGE, 0, 3},
      {"m.tstub_check", 0, "3", "m.tstub_check", READ_STOP_OUT_OF_RANGE, 0, 2},
      {"s0.bolts_per_row", 0, "3", "s0.bolts_per_row", READ_STOP_NOT_ONE_OF, 2, 4},
      {"s0.rib_position", 0, "-2147483648", "s0.rib_position", READ_STOP_OUT_OF_RANGE, 0, 2},
      {"s1.row_flag_b[19]", 0, "4", "s1.row_flag_b[19]", READ_STOP_OUT_OF_RANGE, 0, 3},
      {"s0.tension_rows_top", 0, "21", "s0.tension_rows_top", READ_STOP_OUT_OF_RANGE, 0, 20},
      {"calc_scope", 0, "3", "calc_scope", READ_STOP_OUT_OF_RANGE, 0, 2},
      {"loads.kind", 0, "5", "loads.kind", READ_STOP_OUT_OF_RANGE, 0, 4},
      {"partial_factors", 1, "2", "partial_factors.from_annex", READ_STOP_OUT_OF_RANGE, 0, 1},
      {"print_control", 5, "-2147483648", "print_control.detail_mode", READ_STOP_OUT_OF_RANGE, 0, 5},
      {"s0.welds[0]", 1, "7", "s0.welds[0].kind", READ_STOP_OUT_OF_RANGE, 0, 3},
      {"s0.end_plate", 5, "99", "s0.end_plate.material.grade", READ_STOP_OUT_OF_RANGE, 0, 48},
  };
  for (const Case& c : cases) {
    size_t k = Token_Of(c.first) + c.after;
    std::string field;
    int line, reason;
    EXPECT_EQ(Read_Damaged(Replace_Token(text_, tokens_[k], c.value), &field, &line, &reason), JOINT_READ_ERROR)
        << c.field;
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(reason, c.reason) << c.field;
    EXPECT_STREQ(Joint_Read_Last_Stop()->value, c.value) << c.field;
    EXPECT_EQ(Joint_Read_Last_Stop()->low, c.low) << c.field;
    EXPECT_EQ(Joint_Read_Last_Stop()->high, c.high) << c.field;
  }
  // The ends of the ranges are values of their own.
  const Case edges[] = {
      {"m.tstub_check", 0, "2", "", 0, 0, 0},
      {"s0.bolts_per_row", 0, "4", "", 0, 0, 0},
      {"print_control", 5, "5", "", 0, 0, 0},
      {"s0.tension_rows_top", 0, "0", "", 0, 0, 0},
  };
  for (const Case& c : edges) {
    JointData* j = New_Joint();
    EXPECT_EQ(Read_Text(Replace_Token(text_, tokens_[Token_Of(c.first) + c.after], c.value), j), JOINT_READ_OK)
        << c.first << " " << c.value << ": " << Joint_Read_Last_Stop()->field;
  }
  // One range per name, each a range.
  int n = 0;
  const JointFieldRange* table = Joint_File_Int_Ranges(&n);
  for (int i = 0; i < n; ++i) {
    EXPECT_LE(table[i].low, table[i].high) << table[i].name;
    EXPECT_EQ(Joint_File_Int_Range(table[i].name), &table[i]) << table[i].name;
  }
  EXPECT_EQ(Joint_File_Int_Range("no_such_field"), nullptr);
}

// A combination name longer than its field (47 characters) is nothing a
// writer wrote: the read stops at it, on the name's own line.
TEST_F(DamagedFile, OverlongCombinationName) {
  size_t k = Token_Of("loads.at_cut_system_axes[1].name") + 1;
  std::string field;
  int line, reason;
  for (int length : {48, 300}) {
    EXPECT_EQ(Read_Damaged(Replace_Token(text_, tokens_[k], std::string(size_t(length), 'N')), &field, &line, &reason),
              JOINT_READ_ERROR)
        << length;
    EXPECT_EQ(field, "loads.at_cut_system_axes[1].name");
    EXPECT_EQ(reason, READ_STOP_TOO_LONG);
    EXPECT_EQ(line, Line_At(text_, tokens_[k].start));
    EXPECT_EQ(Joint_Read_Last_Stop()->high, 47.0);
  }
  // 47 characters fit.
  JointData* j = New_Joint();
  ASSERT_EQ(Read_Text(Replace_Token(text_, tokens_[k], std::string(47, 'N')), j), JOINT_READ_OK);
  EXPECT_EQ(std::string(j->loads.at_cut_system_axes[1].name), std::string(47, 'N'));
  EXPECT_EQ(j->model.side[1].bolt_rows, 20);
}

// The stop keeps the token and the limit it broke, for the callers' messages.
TEST_F(DamagedFile, StopKeepsValueAndLimits) {
  struct Case {
    const char* field;
    const char* value;
    const char* kept;
    double low, high;
  };
  const Case cases[] = {
      {"s0.bolt_rows", "500", "500", 1, 20},
      {"loads.count", "1000000000", "1000000000", 1, 10000},
      {"m.tension_strap_t", "inf", "inf", -1e15, 1e15},
      {"format_version", "21", "21", 0, 20},
      {"block_version", "53", "53", 0, 52},
      {"s0.slip_class", "2.5", "2.5", 0, 0},
  };
  for (const Case& c : cases) {
    size_t k = Token_Of(c.field);
    std::string field;
    int line, reason;
    EXPECT_EQ(Read_Damaged(Replace_Token(text_, tokens_[k], c.value), &field, &line, &reason), JOINT_READ_ERROR)
        << c.field;
    const JointReadStop* stop = Joint_Read_Last_Stop();
    EXPECT_EQ(field, c.field);
    EXPECT_STREQ(stop->value, c.kept) << c.field;
    EXPECT_EQ(stop->low, c.low) << c.field;
    EXPECT_EQ(stop->high, c.high) << c.field;
  }
  // A value an embedded record's reader took shows as the number it became.
  size_t plate = Token_Of("s0.end_plate");
  std::string field;
  int line, reason;
  EXPECT_EQ(Read_Damaged(Replace_Token(text_, tokens_[plate + 1], "1e400"), &field, &line, &reason),
            JOINT_READ_ERROR);
  EXPECT_STREQ(Joint_Read_Last_Stop()->value, "inf");
  EXPECT_EQ(Joint_Read_Last_Stop()->high, 1e15);
}

}  // namespace
