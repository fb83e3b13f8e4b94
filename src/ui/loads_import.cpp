// Appending load combinations from a keyword text file. The whole section is
// checked first, by the section reader's own rules; a file with one wrong
// line is refused as a whole, with every wrong line named.

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/kwfile.h"
#include "core/memory.h"
#include "platform/kvrowin.h"
#include "ui/loads_table.h"
#include "ui/table_editor.h"
#include "ui/ui_dialogs.h"
#include "ui/view.h"

namespace {

constexpr char kSource[] = "loads_import.cpp";
constexpr int kMaxLine = 255;        // the section reader's line buffer
constexpr int kListed = 20;
constexpr int kQuoted = 20;
constexpr int kNameBytes = 41;
constexpr char kNothingRead[] =
    "Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat.";

bool Is_Separator(char c) { return c == ' ' || c == ';' || c == '\t'; }

// File text as a message argument: at most 20 characters, control bytes as '?'.
std::string Quoted(const std::string& text, size_t limit = kQuoted) {
  std::string out = text.substr(0, limit);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

// A token that is wholly a finite decimal number (a comma as the point).
bool Parse_Number(std::string token, double* value) {
  for (char& c : token)
    if (c == ',') c = '.';
  size_t i = 0, n = token.size();
  if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(token[i]))) ++i, ++digits;
  if (i < n && token[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(token[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
    size_t exponent = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(token[i]))) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  if (i != n) return false;
  *value = std::strtod(token.c_str(), nullptr);
  return std::isfinite(*value);
}

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && Is_Separator(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !Is_Separator(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

bool Has_Control_Byte(const std::string& line) {
  for (char c : line)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) return true;
  return false;
}

// Why a line of the section is wrong, empty when it is right.
std::string Line_Fault(const std::string& line, int n) {
  char text[160];
  if (line.size() > size_t(kMaxLine)) {
    std::snprintf(text, sizeof text, "länger als %d Zeichen", kMaxLine);
    return text;
  }
  if (Has_Control_Byte(line)) return "enthält ein Steuerzeichen";
  std::vector<std::string> tokens = Tokens(line);
  for (int k = 0; k < n; ++k) {
    if (k >= int(tokens.size())) {
      std::snprintf(text, sizeof text, "nur %d von %d Werten", k, n);
      return text;
    }
    double v = 0;
    if (!Parse_Number(tokens[size_t(k)], &v)) {
      std::snprintf(text, sizeof text, "\"%s\" ist keine Zahl", Quoted(tokens[size_t(k)]).c_str());
      return text;
    }
    if (std::fabs(v) > LOAD_TABLE_MAX_VALUE) {
      std::snprintf(text, sizeof text, "\"%s\" ist betragsmäßig größer als 1e9", Quoted(tokens[size_t(k)]).c_str());
      return text;
    }
  }
  double v = 0;
  if (int(tokens.size()) > n && Parse_Number(tokens[size_t(n)], &v)) {
    std::snprintf(text, sizeof text, "mehr als %d Werte", n);
    return text;
  }
  return "";
}

struct FileCheck {
  int records = 0;
  int bad = 0;
  std::vector<std::string> listed;
};

// One line of any length, NUL bytes kept; false at the end of the file.
bool Next_Line(FILE* f, std::string* line) {
  line->clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    line->push_back(char(c));
  }
  while (!line->empty() && line->back() == '\r') line->pop_back();
  return any;
}

// The first "#S" section, as the section reader meets it.
FileCheck Check_File(FILE* f, int n) {
  FileCheck check;
  char section = 0;
  bool met = false;
  std::string line;
  for (int number = 1; Next_Line(f, &line); ++number) {
    // The section reader reads lines as C strings: a NUL anywhere, even in a
    // "#" line, would make it read another text than this check passed.
    if (Has_Control_Byte(line)) {
      if (++check.bad <= kListed) check.listed.push_back("Zeile " + std::to_string(number) + ": enthält ein Steuerzeichen");
      if (line[0] != '#') continue;
    }
    if (!line.empty() && line[0] == '#') {
      if (met) break;
      section = line.size() > 1 ? line[1] : 0;
      continue;
    }
    if (section != 'S') continue;
    met = true;
    if (line.size() <= size_t(kMaxLine) && Tokens(line).empty()) continue;
    std::string fault = Line_Fault(line, n);
    if (fault.empty()) {
      ++check.records;
      continue;
    }
    if (++check.bad <= kListed) {
      char text[200];
      std::snprintf(text, sizeof text, "Zeile %d: %s", number, fault.c_str());
      check.listed.push_back(text);
    }
  }
  return check;
}

void Show_Refusal(const FileCheck& check) {
  Init_Message();
  Set_Message_Title("Schnittgrößen nicht eingelesen");
  char text[400];
  std::snprintf(text, sizeof text, "Datei: %s", Quoted(Kwfile_Last_File_Name(), 200).c_str());
  Fill_Message(text);
  Fill_Message("Die Tabelle bleibt unverändert. Fehlerhafte Zeilen:");
  for (const std::string& line : check.listed) Fill_Message(line.c_str());
  if (check.bad > kListed) {
    std::snprintf(text, sizeof text, "... und %d weitere fehlerhafte Zeilen", check.bad - kListed);
    Fill_Message(text);
  }
  Draw_Message();
}

// Reads the checked section and appends its rows, never more than the check
// passed.
void Append_Rows(FILE* f, int table, const LoadTableConfig& c, bool connection, int n, int records) {
  size_t max = size_t(records);
  auto* values = static_cast<double*>(Mem_Calloc(kSource, __LINE__, "Importwerte", max * size_t(n), sizeof(double)));
  auto* names = static_cast<char*>(Mem_Calloc(kSource, __LINE__, "Importnamen", max, kNameBytes));
  if (!values || !names) Abort_Out_Of_Memory();
  std::rewind(f);
  int count = 0;
  Kwfile_Read_Section(f, values, n, n, int(max) * n, names, kNameBytes, 'S', &count);
  LoadFieldSlot slots[14];
  int fields = Loads_Row_Layout(c, connection, slots);
  LoadTableRow row;
  Loads_Blank_Row(c, &row);
  Table_Set_Row_Template(table, &row);
  for (int r = 0; r < count; ++r) {
    Loads_Blank_Row(c, &row);
    int k = 0;
    for (int s = 0; s < fields; ++s)
      if (slots[s].value >= 0) row.v[slots[s].value] = values[size_t(r) * size_t(n) + size_t(k++)];
    char name[kNameBytes + 1] = {};
    std::memcpy(name, names + size_t(r) * kNameBytes, kNameBytes);
    Loads_Set_Row_Name(&row, name);
    Table_Append_Row(table, &row);
  }
  Mem_Free(kSource, __LINE__, "Importwerte", values);
  Mem_Free(kSource, __LINE__, "Importnamen", names);
}

}  // namespace

void Loads_Info_Text_Format(int view, int x, int* y, void* user) {
  const LoadsInfoFormat* info = static_cast<const LoadsInfoFormat*>(user);
  if (!info || info->shown <= 0) return;
  static const int brown = Nearest_RGB_Color(128, 64, 0);
  char max_line[120], values_line[120];
  std::snprintf(max_line, sizeof max_line, "Es können maximal %d Lastkombinationen", info->maximum);
  std::snprintf(values_line, sizeof values_line, "mit genau %d Werten je Kombination eingelesen werden.", info->values);
  const struct {
    int dy;
    const char* text;
    bool bold;
  } lines[] = {{0, "Die Schnittgrößen werden von einer Textdatei im Ascii-Format", false},
               {18, "eingelesen und an die bestehende Tabelle angehängt.", false},
               {40, "Die Datei muss zunächst das Steuerwort '#S' enthalten,", true},
               {58, "anschließend werden die Einlesewerte erwartet.", false},
               {81, max_line, false},
               {99, values_line, true},
               {121, "Die Trennung erfolgt durch Leerzeichen oder Semikola,", false},
               {139, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", false}};
  for (const auto& l : lines)
    View_Add_Text(view, x, *y + l.dy, l.text, RFONT_NORMAL | (l.bold ? VIEW_FONT_BOLD : 0), brown, 0);
  *y += lines[7].dy;
}

LoadsTextCheck Loads_Check_Text_Import(FILE* f, int n) {
  const FileCheck check = Check_File(f, n);
  return {check.records, check.bad};
}

void Loads_Import_Text_File(void) {
  int table = Loads_Active_Table(), kind = Loads_Active_Kind();
  if (table < 0 || kind < 0) return;
  bool connection = kind <= LOADS_TABLE_CONNECTION_4;
  const LoadTableConfig c = g_load_table_config.per_kind[connection ? 0 : kind - 1];
  int n = Loads_Row_Value_Count(c);
  LoadsInfoFormat info{1, n, LOAD_TABLE_MAX_ROWS};
  if (!Sheet_Query_Dialog(1, 390, 190, nullptr, &info, Loads_Info_Text_Format)) return;
  FILE* f = Kwfile_Open_Dialog(0);
  if (!f) {
    PrintMessage(kNothingRead);
    return;
  }
  FileCheck check = Check_File(f, n);
  int room = LOAD_TABLE_MAX_ROWS - Table_Row_Count(table);
  if (check.bad > 0)
    Show_Refusal(check);
  else if (check.records == 0)
    PrintMessage(kNothingRead);
  else if (check.records > room)
    PrintMessage("Die Tabelle kann noch %d Lastkombinationen aufnehmen, die Datei enthält %d.", room, check.records);
  else
    Append_Rows(f, table, c, connection, n, check.records);
  std::fclose(f);
}
