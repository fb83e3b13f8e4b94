#include "posdoc.h"

#include <climits>
#include <cstdio>
#include <map>
#include <regex>
#include <set>

#include "core/codepage.h"
#include "joint/jointdata.h"
#include "joint/jointfields.h"
#include "joint/jointfile.h"
#include "joint/jointlayout.h"
#include "joint/jointread.h"
#include "posdoc_records.h"

namespace {

// "name[7]" -> "name", 7; -1 without an index at the end.
int Last_Index(const std::string& field, std::string* base) {
  static const std::regex last("^(.*)\\[([0-9]+)\\]$");
  std::smatch m;
  if (!std::regex_match(field, m, last)) {
    *base = field;
    return -1;
  }
  *base = m[1];
  return std::stoi(m[2]);
}

// A token the reader takes into an integer field of an embedded record
// (the internal forces): the range it allows, when it has one (an
// out-of-range value names it).
std::string Reader_Range(const std::string& text, const JointFileToken& t) {
  std::string probe = text.substr(0, t.start) + "2147483647" + text.substr(t.end);
  FILE* f = fmemopen(probe.data(), probe.size(), "r");
  if (!f) return std::string();
  JointData j{};
  Read_Joint_Data(f, &j);
  std::fclose(f);
  Free_Joint_Data(&j);
  const JointReadStop& s = *Joint_Read_Last_Stop();
  if (s.reason != READ_STOP_OUT_OF_RANGE || t.field != s.field) return std::string();
  char range[80];
  std::snprintf(range, sizeof range, "%.15g … %.15g", s.low, s.high);
  return range;
}

// The field table's entry of a row's field ("s0.row_pitch[3]" is the
// entry s0.row_pitch); null for a value no table field holds (the versions,
// the fields inside the internal forces).
const JointFileEntry* Entry_Of(const std::string& field) {
  static const std::vector<JointFileEntry> entries = Joint_File_Entries();
  std::string base;
  if (Last_Index(field, &base) < 0) base = field;
  for (const JointFileEntry& e : entries)
    if (e.name == base) return &e;
  return nullptr;
}

// What the field table adds to the meaning: the range a whole number may
// hold, the version that brought the field and what older files give it.
std::string Table_Facts(const std::string& field) {
  const JointFileEntry* e = Entry_Of(field);
  if (!e) return std::string();
  const JointFileField& f = *e->field;
  std::string facts;
  char text[120];
  const bool whole = f.kind == JointFieldKind::Int || f.kind == JointFieldKind::RowInts;
  if (whole && f.high != INT_MAX) {
    std::snprintf(text, sizeof text, "; reader takes %d … %d%s", f.low, f.high, f.ends_only ? " (not between)" : "");
    facts += text;
  }
  if (f.since > 0) {
    const bool format = e->section->version == JointVersionKind::Format;
    std::snprintf(text, sizeof text, "; from %s version %d", format ? "format" : "joint-block", f.since);
    facts += text;
    if (f.has_absent) {
      std::snprintf(text, sizeof text, " (older files: %.15g)", f.absent);
      facts += text;
    }
  }
  return facts;
}

bool Is_Integer(const std::string& token) { return std::regex_match(token, std::regex("-?[0-9]+")); }

// One token of a record with the line of its form it belongs to.
struct FormToken {
  std::string name;
  int form_line;  // running number of the form's lines, from 0
  const PosdocRecordLine* line;
};

void Flatten(const PosdocRecord& r, std::vector<FormToken>* out, int* form_line) {
  for (const PosdocRecordPart& p : r.parts) {
    if (!p.nested.empty()) {
      Flatten(*Posdoc_Find_Record(p.nested), out, form_line);
      continue;
    }
    for (const std::string& n : p.line.tokens) out->push_back({n, *form_line, &p.line});
    ++*form_line;
  }
}

// The record's tokens against its form: the count (a "*" takes the rest) and
// the line breaks.
bool Fits_Form(const PosdocRow& row, std::vector<FormToken>* form, std::string* error) {
  const std::vector<int>& lines = row.lines;
  const PosdocRecord* r = Posdoc_Find_Record(row.record);
  int form_line = 0;
  Flatten(*r, form, &form_line);
  if (!form->empty() && form->back().name == "*") {
    FormToken rest = form->back();
    form->pop_back();
    while (form->size() < row.tokens.size()) form->push_back(rest);
  }
  if (form->size() != row.tokens.size()) {
    *error = row.field + ": " + std::to_string(row.tokens.size()) + " tokens, the " + r->caption + " has " +
             std::to_string(form->size());
    return false;
  }
  for (size_t k = 1; k < form->size(); ++k) {
    bool new_form_line = (*form)[k].form_line != (*form)[k - 1].form_line;
    bool new_file_line = lines[k] != lines[k - 1];
    if (new_form_line != new_file_line && (*form)[k].name != "*") {
      *error = row.field + ": token " + std::to_string(k) + " (" + (*form)[k].name + ") breaks the lines of the " +
               r->caption;
      return false;
    }
  }
  return true;
}

// The values a record row shows in the main table.
const std::map<std::string, std::vector<std::string>>& Shown_Of_Record() {
  static const std::map<std::string, std::vector<std::string>> shown = {
      {"plate", {"t", "b", "l"}},        {"profile", {"name"}},     {"fastener", {"grade", "size"}},
      {"weld", {"kind", "a"}},            {"splice", {"outer_on", "inner_on"}},
      {"factors", {"from_annex", "gamma_M0", "gamma_M1", "gamma_M2"}},
      {"material", {"grade"}},            {"printout", {"graphics", "detail_mode", "tolerance"}},
  };
  return shown;
}

// The file's texts are code page 850, the document UTF-8.
std::string Join(const std::vector<std::string>& v, const char* between) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? between : "") + Cp850_To_Utf8(v[i].c_str());
  return s;
}

// What the main table shows of a row's values: the tokens, or a record's
// chosen fields by name (the first of each name).
std::string Shown_Values(const PosdocRow& row, std::string* error) {
  if (row.record.empty()) return "`" + Join(row.tokens, " ") + "`";
  std::vector<FormToken> form;
  if (!Fits_Form(row, &form, error)) return std::string();
  std::vector<std::string> parts;
  for (const std::string& name : Shown_Of_Record().at(row.record))
    for (size_t k = 0; k < form.size(); ++k)
      if (form[k].name == name) {
        parts.push_back(name + " `" + Cp850_To_Utf8(row.tokens[k].c_str()) + "`");
        break;
      }
  return Join(parts, ", ");
}

std::string Lines_Text(const PosdocRow& r) {
  return r.first_line == r.last_line ? std::to_string(r.first_line)
                                     : std::to_string(r.first_line) + "–" + std::to_string(r.last_line);
}

std::string Anchor(const std::string& caption) {
  std::string a;
  for (char c : caption) a += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return a;
}

const char* kIntro = R"(# The position file

<!-- Written by tools/posdoc from the field table of the position file
     (src/joint/jointlayout.cpp) and its reader; do not edit.
     After a change of the file layout: cmake --build build --target position_doc -->

A position's input file `KEY_NN.INP` (`B001_01.INP` for `jointcalc B001 0 1 1`)
holds the whole input of one joint as text. The program reads it value by
value: values are separated by blanks or line ends, and the line breaks mean
nothing to the reader, but the number and the order of the values do. Change
a value in place and keep every other one; a file the reader cannot take is
refused with its line, the field and the reason, and nothing is written
(`jointcalc` ends with 5). The reader takes any real of magnitude up to
1e15; the program's sheet takes less, so that no save writes a file the
reader refuses: a length typed in mm within ±1e6, any other value within
±1e9 (in the unit the sheet shows), a dimension or count the sheet never
takes below 0 from 0, and a count of rows at most what the record
stores (the reader's range of the count). A value outside, a hex or octal
spelling, and a positive value the field would show as 0 are refused at the
field with its name, unit and range.
Where the joint's geometry allows less than that as it stands, the sheet
takes only what the geometry allows, from the same rules the data check
applies: an end-plate overhang down to -0.8·t_f of the beam's flange, a
fillet throat up to the plate thickness (from there on it is the
full-penetration weld), e_2 up to (b_p - t_w - d_w)/2, an inner bolt pitch
from 0.1 mm, the gap of a splice-plate splice up to 20 mm, the share carried
by contact up to 75 % (bolted) or 100 %, a second root radius up to the
thickness it rounds, the beam's inclination within ±70° (a frame corner's
within -45° ... 60° or 0° ... 60°); the box names the rule and its value
now. A value the
reader takes but the geometry does not (a file edited by hand) is never
moved onto the bound: the file is refused with the line, the field and the
bound with its rule ("außerhalb der Geometrie", then "mindestens
-0.8·t_f,o = -8.56" or the like), and nothing is written (`jointcalc`
ends with 5). A value the
joint's kind sets within its range (a throat just short of the plate, taken
as the full-penetration weld) is read, and the interactive program names
it with the value read and the value taken. One that a later change of
another field puts outside (a thinner flange, another variant of a frame
corner) is moved, and the sheet then says so in a box that names the field
with its old and new value. A negative length or
thickness the reader takes is no read error but the data check's refusal
(the batch refresh ends with 7, its printout names the field); the sheet
never saves one.

Units: lengths in mm, angles in degrees, forces in N, moments in Nmm,
strengths in N/mm². Flags are 1 (on) and 0 (off). Texts are one token each,
with `~` for a blank. Numbers are written with six decimals (` %lf`); any
decimal form is read.

The table goes through the shipped example `examples/B001_01.INP` line by line:
the field each value is read into (`s0.` is the right side, `s1.` the left
side, `m.` the connection, `c.` the column), its value in the example, the
value a new position writes, and what it means; "reader takes" gives the range
the reader accepts where it checks one (the data check before the design
refuses what cannot be designed and says why in the printout), and "from
format version" or "from joint-block version" the first layout that holds the
field: an older file gives it the value named, or else the value of a new
record before any input (the reader's migrations may then set it from other
fields). Several values of one field on a line are written
`name[first…last]`. The embedded records (a plate, a profile, a bolt ...)
take several lines each; their lines are described after the table.

To try a change, work on a copy:

    mkdir try && cp examples/B001_01.* try/ && cd try
    # edit B001_01.INP: the end plate's thickness is the first value of line
    # @PLATE@, the moment of the first combination the second value of line @LOAD@ (Nmm)
    ../build/jointcalc B001 0 1 1 -refresh; echo "status $?"
    ../build/oliview B001_01.OLI -o B001_01.html

Status 1 means the refresh ran and the printout `B001_01.OLI` is written; the
printout says whether the joint holds.

)";

// The fields only older layouts hold, from the field table: the reader
// reads them from the files of their versions and keeps none of them in the
// record (the migrations look at some).
std::string Older_Fields() {
  std::string doc =
      "\n## Fields of older files\n\nThe reader also reads these from the files of their versions, in their place "
      "among the fields above; the record keeps none of them.\n\n| field | versions | kind |\n|---|---|---|\n";
  for (const JointFileEntry& e : Joint_File_Entries()) {
    const JointFileField& f = *e.field;
    if (f.until == JOINT_FIELD_WRITTEN || (e.section->name == std::string("member") && e.side == 1)) continue;
    const bool format = e.section->version == JointVersionKind::Format;
    const char* kind = f.kind == JointFieldKind::Int ? "whole number" : f.kind == JointFieldKind::Real ? "real" : "record";
    doc += "| `" + e.name + "` | " + (format ? "format " : "joint-block ") + std::to_string(f.since) + " … " +
           std::to_string(f.until) + " | " + kind + " |\n";
  }
  return doc;
}

const char* kAnnexBlock =
    "the national-annex set of the position: the key `ACTIV_NADNAME`, then the set's name between « » "
    "(code page 850; \"Deutschland\" or \"EC-Standardparameter\"); read by the annex module, not by the "
    "joint's reader";

}  // namespace

std::vector<PosdocRow> Posdoc_Rows(const std::string& text) {
  std::vector<PosdocRow> rows;
  std::vector<JointFileToken> tokens = Joint_File_Fields(text);
  for (const JointFileToken& t : tokens) {
    std::string record = t.field.empty() ? std::string() : Posdoc_Record_Of(t.field);
    if (!rows.empty()) {
      PosdocRow& last = rows.back();
      std::string base_last, base_now;
      int index_last = last.names.empty() ? -1 : Last_Index(last.names.back(), &base_last);
      int index_now = Last_Index(t.field, &base_now);
      bool same_field = t.field == last.names.back();
      bool next_index = record.empty() && last.record.empty() && index_now >= 0 && index_last >= 0 &&
                        base_now == base_last && index_now == index_last + 1 && t.line == last.last_line;
      if (same_field || next_index) {
        last.last_line = t.line;
        last.tokens.push_back(t.text);
        last.names.push_back(t.field);
        last.lines.push_back(t.line);
        continue;
      }
    }
    rows.push_back({t.line, t.line, t.field, record, {t.text}, {t.field}, {t.line}, size_t(&t - tokens.data())});
  }
  for (PosdocRow& r : rows) {
    std::string base_first, base_last;
    int first = Last_Index(r.names.front(), &base_first);
    int last = Last_Index(r.names.back(), &base_last);
    if (first >= 0 && last > first) r.field = base_first + "[" + std::to_string(first) + "…" + std::to_string(last) + "]";
  }
  return rows;
}

bool Posdoc_Document(const std::string& example, const std::string& new_position, std::string* document,
                     std::string* error) {
  std::vector<PosdocRow> rows = Posdoc_Rows(example);
  std::map<std::string, PosdocRow> default_of;
  for (const PosdocRow& r : Posdoc_Rows(new_position)) default_of.emplace(r.field, r);
  std::vector<JointFileToken> tokens = Joint_File_Fields(example);

  std::string doc = kIntro;
  // The lines the introduction points to, as they are in the example.
  for (const PosdocRow& r : rows) {
    if (r.field == "s0.end_plate")
      doc.replace(doc.find("@PLATE@"), 7, std::to_string(r.first_line + 1));
    if (r.field == "loads.at_cut_system_axes[0].values[0…11]")
      doc.replace(doc.find("@LOAD@"), 6, std::to_string(r.first_line));
  }
  if (doc.find('@') != std::string::npos) {
    *error = "the example has no end plate or no first combination";
    return false;
  }
  doc += "| line | field | in the example | new position | meaning |\n|---|---|---|---|---|\n";
  std::set<std::string> records_used;
  for (const PosdocRow& r : rows) {
    if (r.field.empty()) {
      doc += "| " + Lines_Text(r) + " | (annex link) | `" + Join(r.tokens, " ") + "` | | " + kAnnexBlock + " |\n";
      continue;
    }
    std::string meaning = Posdoc_Meaning(r.names.front());
    if (meaning.empty()) {
      *error = "no meaning for the field " + r.names.front();
      return false;
    }
    std::string shown = Shown_Values(r, error);
    if (shown.empty()) return false;
    std::string fresh = "—";
    auto d = default_of.find(r.field);
    if (d != default_of.end() && !(fresh = Shown_Values(d->second, error)).size()) return false;
    if (!r.record.empty()) {
      const PosdocRecord* rec = Posdoc_Find_Record(r.record);
      records_used.insert(r.record);
      meaning += ", see [" + rec->caption + "](#" + Anchor(rec->caption) + ")";
    } else if (!Entry_Of(r.names.front()) && Is_Integer(r.tokens.front())) {
      std::string range = Reader_Range(example, tokens[r.first_token]);
      if (!range.empty()) meaning += "; reader takes " + range;
    }
    meaning += Table_Facts(r.names.front());
    doc += "| " + Lines_Text(r) + " | `" + r.field + "` | " + shown + " | " + fresh + " | " + meaning + " |\n";
  }

  // The records, with the records they embed.
  for (bool added = true; added;) {
    added = false;
    for (const std::string& name : std::set<std::string>(records_used))
      for (const PosdocRecordPart& p : Posdoc_Find_Record(name)->parts)
        if (!p.nested.empty() && records_used.insert(p.nested).second) added = true;
  }
  doc += Older_Fields();
  doc += "\n## The embedded records\n\nEach takes whole lines, in this order; a record inside another takes its own lines.\n";
  for (const PosdocRecord& rec : Posdoc_Records()) {
    if (!records_used.count(rec.name)) continue;
    doc += "\n### " + rec.caption + "\n\n| part | values | meaning |\n|---|---|---|\n";
    int n = 0;
    for (const PosdocRecordPart& p : rec.parts) {
      ++n;
      if (!p.nested.empty()) {
        const PosdocRecord* inner = Posdoc_Find_Record(p.nested);
        doc += "| " + std::to_string(n) + " | [" + inner->caption + "](#" + Anchor(inner->caption) + ") | " +
               p.line.meaning + " |\n";
        continue;
      }
      std::vector<std::string> names;
      for (const std::string& t : p.line.tokens) names.push_back(t == "*" ? "text" : t);
      doc += "| " + std::to_string(n) + " | " + Join(names, " ") + " | " + p.line.meaning + " |\n";
    }
  }
  *document = doc;
  return true;
}
