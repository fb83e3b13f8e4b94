// The readers of the export blocks on damaged copies of a block their own
// writers made: cut at every byte, with over-long lines put in, and with each
// value replaced by one that is no number. No reader may crash, leak (the
// sanitizer build checks) or hand out an object other than one the writer
// wrote; a reader that gives up says where.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "core/textblock.h"
#include "joint/qvxexport.h"
#include "qvx_fixture.h"

namespace {

using qvxtest::Cut_Point;
using qvxtest::Object_Text;
using qvxtest::Written;

// What a read object holds, to compare it with the one the writer wrote.
std::string Arrays_Summary(const QvxParamArrays& a) {
  std::string s = std::to_string(a.n_int) + " " + std::to_string(a.n_double) + " " + std::to_string(a.n_string) + ":";
  for (int i = 0; i < a.n_int; ++i) s += " " + std::to_string(a.ints[i]);
  for (int i = 0; i < a.n_double; ++i) s += " " + std::to_string(a.doubles[i]);
  for (int i = 0; i < a.n_string; ++i) s += std::string(" «") + Qvx_Param_Get_String(&a, i) + "»";
  return s;
}

std::string Summary(const QvxExportObject* o) {
  std::string s = std::to_string(o->header.type) + "/" + std::to_string(o->header.number) + "/" +
                  std::to_string(o->header.id) + "/" + (o->header.name ? o->header.name : "(null)") + " " +
                  Arrays_Summary(o->params);
  if (o->header.text) s += std::string(" text ") + o->header.text;
  if (o->text) s += std::string(" free ") + o->text;
  if (o->ops) s += " kind " + std::to_string(o->ops->kind);
  if (auto* d = static_cast<const QvxObjectData*>(o->data))
    s += " data " + std::to_string(d->flags) + " " + Arrays_Summary(d->params);
  return s;
}

// The invariants of every record a reader hands out.
void Expect_Sound(const QvxParamArrays& a, const std::string& what) {
  EXPECT_TRUE(a.n_int >= 0 && a.n_int <= QVX_MAX_COUNT) << what;
  EXPECT_TRUE(a.n_double >= 0 && a.n_double <= QVX_MAX_COUNT) << what;
  EXPECT_TRUE(a.n_string >= 0 && a.n_string <= QVX_MAX_COUNT) << what;
  EXPECT_EQ(a.ints == nullptr, a.n_int == 0) << what;
  EXPECT_EQ(a.doubles == nullptr, a.n_double == 0) << what;
  EXPECT_EQ(a.strings == nullptr, a.n_string == 0) << what;
  for (int i = 0; i < a.n_string; ++i)
    if (a.strings[i]) {
      EXPECT_LE(std::strlen(a.strings[i]), size_t(QVX_STRING_KEPT)) << what;
    }
}

// Every object of a text in turn, until a reader gives up.
std::vector<std::string> Read_All(const std::string& text, const std::string& what, bool* stopped) {
  std::vector<std::string> found;
  FILE* f = nadtest::Stream_With(text);
  *stopped = false;
  for (int n = 0; n < 20; ++n) {
    QvxExportObject* o = Qvx_Read_Export_Object(f);
    if (!o) {
      *stopped = true;
      const QvxReadStop* stop = Qvx_Read_Last_Stop();
      EXPECT_NE(stop->reason, QVX_STOP_NONE) << what;
      EXPECT_GE(stop->line, 1) << what;
      EXPECT_NE(stop->item[0], 0) << what;
      break;
    }
    Expect_Sound(o->params, what);
    if (o->header.name) {
      EXPECT_LT(std::strlen(o->header.name), size_t(QVX_NAME_SIZE)) << what;
    }
    if (auto* d = static_cast<const QvxObjectData*>(o->data)) Expect_Sound(d->params, what);
    found.push_back(Summary(o));
    Qvx_Free_Export_Object(o);
  }
  std::fclose(f);
  return found;
}

std::string Selector_Summary(const std::string& text, const std::string& what) {
  std::string s;
  FILE* f = nadtest::Stream_With(text);
  QvxSelectorRecord* r = Qvx_New_Selector_Record();
  for (int n = 0; n < 10 && Qvx_Read_Selector_Record(f, nullptr, r); ++n) {
    Expect_Sound(r->params, what);
    for (int k : r->key) s += std::to_string(k) + "|";
    s += Arrays_Summary(r->params) + "\n";
  }
  Qvx_Free_Selector_Record(r);
  std::fclose(f);
  return s;
}

// A block of the objects the writers make: a kind-0 object with strings, a
// cut point with data, an object of another tool's kind, the block end.
std::string Block_Text() {
  std::string text;
  QvxExportObject* zero = Qvx_New_Export_Object(2, 1, 0, "QVXExportObject_Header", 0, nullptr);
  const int ints[] = {1, 165, 7};
  const char* const strings[] = {"Filer", "", nullptr, "jointcalc Ä", "x", "1.0"};
  Qvx_Param_Arrays_Set(&zero->params, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, strings, nullptr, 6,
                       nullptr);
  text += Object_Text(zero);
  Qvx_Free_Export_Object(zero);

  QvxExportObject* cut = Cut_Point({2, 0, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.05, 5.0, 0.25, 12);
  QvxCutData data{{1, 2, 3, 4, 5}, {0.5, -1.5, 1e-3, 4, 5, 6, 7, 8}, "Anschnitt"};
  Qvx_Set_Cut_Data(cut, &data);
  text += Object_Text(cut);
  Qvx_Free_Export_Object(cut);

  // Free texts behind the header line and behind the params.
  QvxExportObject* noted = Qvx_New_Export_Object(3, 2, 13, "Schnitt mit Text", 1, nullptr);
  Qvx_Param_Header_Set_Text(Text_Block_Create("Kopftext\n2. Zeile", 17), &noted->header);
  Qvx_Set_Object_Text(noted, (std::string(120, 't') + "\nEnde").c_str());
  Qvx_Param_Arrays_Resize(&noted->params, 1, 1, 1);
  noted->params.ints[0] = 3;
  noted->params.doubles[0] = 0.75;
  text += Object_Text(noted);
  Qvx_Free_Export_Object(noted);

  text += "\n0x5 1 «Fremd» 3 0\n2\n1 0 1\n 9\n«a»\nDaten 1 2 3\n\n#QXP_OBJECT_EOD\n";
  text += Written([](FILE* f) { Qvx_Write_Block_End(f, 4); });
  return text;
}

std::string Selector_Text() {
  return Written([](FILE* f) {
    QvxSelectorRecord* r = Qvx_New_Selector_Record();
    for (int i = 0; i < 7; ++i) r->key[i] = i;
    const double doubles[] = {1.5, 2.5, 3.5};
    const char* const strings[] = {"Knoten 4"};
    Qvx_Param_Arrays_Set(&r->params, nullptr, nullptr, 0, nullptr, doubles, nullptr, 3, nullptr, strings, nullptr, 1,
                         nullptr);
    Qvx_Write_Selector_Record(f, r);
    r->key[6] = 3;
    Qvx_Write_Selector_Record(f, r);
    Qvx_Free_Selector_Record(r);
  });
}

struct Texts {
  std::string block = Block_Text();
  std::string selectors = Selector_Text();
  std::vector<std::string> objects;
  std::string records;
  Texts() {
    bool stopped;
    objects = Read_All(block, "whole block", &stopped);
    records = Selector_Summary(selectors, "whole selectors");
  }
};

// The lines of a text and the text put together again.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string t;
  for (size_t i = 0; i < lines.size(); ++i) t += lines[i] + (i + 1 < lines.size() ? "\n" : "");
  return t;
}

TEST(QvxRobustness, WholeTextsReadAsWritten) {
  Texts t;
  ASSERT_EQ(t.objects.size(), 5u);
  EXPECT_NE(t.objects[2].find(" text Kopftext\n2. Zeile free tttt"), std::string::npos);
  EXPECT_EQ(t.objects[1].substr(0, 13), "3/1/12/Schnit");
  EXPECT_NE(t.objects[1].find("data 1 5 8 1: 1 2 3 4 5"), std::string::npos);
  EXPECT_EQ(t.objects[4], "1/4/-1/End_Of_QVXExportBlock 0 0 0:");
  EXPECT_EQ(std::count(t.records.begin(), t.records.end(), '\n'), 2);
}

// Cut at every byte: what is read is what was written, up to where the cut
// stops the reader.
TEST(QvxRobustness, Truncated) {
  Texts t;
  for (size_t n = 0; n < t.block.size(); ++n) {
    const std::string what = "block cut at " + std::to_string(n);
    bool stopped;
    std::vector<std::string> got = Read_All(t.block.substr(0, n), what, &stopped);
    ASSERT_LE(got.size(), t.objects.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], t.objects[i]) << what;
  }
  for (size_t n = 0; n < t.selectors.size(); ++n) {
    const std::string what = "selectors cut at " + std::to_string(n);
    std::string got = Selector_Summary(t.selectors.substr(0, n), what);
    EXPECT_EQ(t.records.compare(0, got.size(), got), 0) << what << "\n" << got;
  }
}

// A line far longer than any buffer of the readers, put before each line,
// in place of it, or after its end: nothing runs past a buffer, and the
// objects before the damage read as written.
TEST(QvxRobustness, OverLongLines) {
  Texts t;
  const std::string digits(5000, '7');
  const std::string letters(5000, 'x');
  const std::string quoted = "«" + std::string(4000, 'q') + "»";
  for (const std::string* source : {&t.block, &t.selectors}) {
    std::vector<std::string> lines = Lines(*source);
    // The line of each object's header; the blank line before it is its own.
    std::vector<size_t> starts;
    for (size_t i = 1; i < lines.size(); ++i)
      if (lines[i - 1].empty() && lines[i].rfind("0x", 0) == 0) starts.push_back(i);
    for (size_t i = 0; i < lines.size(); ++i) {
      for (int variant = 0; variant < 4; ++variant) {
        std::vector<std::string> changed = lines;
        if (variant == 0) changed.insert(changed.begin() + long(i), digits);
        if (variant == 1) changed[i] = letters;
        if (variant == 2) changed[i] += " " + digits;
        if (variant == 3) changed[i] += quoted;
        const std::string what = "line " + std::to_string(i) + " variant " + std::to_string(variant);
        const std::string text = Joined(changed);
        if (source == &t.selectors) {
          Selector_Summary(text, what);
          continue;
        }
        bool stopped;
        std::vector<std::string> got = Read_All(text, what, &stopped);
        for (size_t k = 0; k + 1 < starts.size() && k < got.size(); ++k)
          if (i + 1 >= starts[k + 1]) {
            EXPECT_EQ(got[k], t.objects[k]) << what;
          }
      }
    }
  }
}

// Each value in turn replaced by a token that is no number.
TEST(QvxRobustness, NonNumericValues) {
  Texts t;
  for (const std::string* source : {&t.block, &t.selectors}) {
    for (size_t at = 0; at < source->size(); ++at) {
      auto blank = [&](size_t k) { return std::isspace((unsigned char)(*source)[k]) != 0; };
      if (blank(at) || (at > 0 && !blank(at - 1))) continue;
      size_t end = at;
      while (end < source->size() && !std::isspace((unsigned char)(*source)[end])) ++end;
      std::string token = source->substr(at, end - at);
      if (token.find_first_of("0123456789") == std::string::npos) continue;
      for (const char* bad : {"x7", "nan", "1e999", "--1", "0x"}) {
        std::string text = *source;
        text.replace(at, end - at, bad);
        const std::string what = "token " + token + " at " + std::to_string(at) + " -> " + bad;
        if (source == &t.selectors) {
          Selector_Summary(text, what);
          continue;
        }
        bool stopped;
        std::vector<std::string> got = Read_All(text, what, &stopped);
        // Objects that end before the damage read as written.
        for (size_t k = 0; k < got.size() && k < t.objects.size(); ++k) {
          size_t object_end = 0;
          for (size_t j = 0; j <= k; ++j) object_end = t.block.find("\n0x", object_end + 1);
          if (object_end != std::string::npos && object_end <= at) {
            EXPECT_EQ(got[k], t.objects[k]) << what;
          }
        }
      }
    }
  }
}

}  // namespace
