// Typed parameter objects: the header line and the value arrays read from
// and written to text, the operations on the arrays, and what a damaged file
// does to the readers.

#include "joint/qvxparam.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/memory.h"
#include "core/textblock.h"
#include "qvx_fixture.h"

namespace {

using qvxtest::On_Text;
using qvxtest::Written;

struct Header {
  QvxParamHeader h;
  Header() { Qvx_Param_Header_Init(&h); }
  ~Header() { Qvx_Param_Header_Free(&h); }
};

struct Arrays {
  QvxParamArrays a;
  Arrays() { Qvx_Param_Arrays_Init(&a); }
  ~Arrays() { Qvx_Param_Arrays_Free(&a); }
};

std::string Rest(FILE* f) {
  std::string s;
  int c;
  while ((c = std::fgetc(f)) != EOF) s += char(c);
  return s;
}

int Read_Arrays(const std::string& text, QvxParamArrays* a) {
  return On_Text(text, [&](FILE* f) { return Qvx_Param_Arrays_Read(f, 0, 0, 0, a, QVX_ARRAYS_FILE_SIZES); });
}

TEST(QvxHeader, ReadsEveryFormOfTheHeaderLine) {
  struct Case {
    const char* text;
    int type, number, id;
    const char* name;
    const char* rest;  // what the stream holds after the header
  };
  const Case cases[] = {
      {"0x1f 2 «Träger» 7 0\nweiter", 31, 2, 7, "Träger", "weiter"},
      {"31 2 «Träger» 7 0\n", 31, 2, 7, "Träger", ""},
      {"017 -4 «» 0 0\n", 15, -4, 0, "", ""},         // octal type, empty name
      {"0x3 1 «Nur ein Name»\n9 9\n", 3, 1, 0, "Nur ein Name", "9 9\n"},  // line ends after the name
      {"0x3 1 5 0\n", 3, 1, 5, "", ""},               // no name on the line: id still read
      {"0xffffffff 1 «» -1 0\n", -1, 1, -1, "", ""},  // "0x%x" of a negative type
      {"  \n 0x4 12 «a b» 3\n", 4, 12, 3, "a b", ""},
  };
  for (const Case& c : cases) {
    Header h;
    std::string rest;
    int ok = On_Text(c.text, [&](FILE* f) {
      int r = Qvx_Param_Header_Read(f, &h.h);
      rest = Rest(f);
      return r;
    });
    ASSERT_EQ(ok, 1) << c.text;
    EXPECT_EQ(h.h.type, c.type) << c.text;
    EXPECT_EQ(h.h.number, c.number) << c.text;
    EXPECT_EQ(h.h.id, c.id) << c.text;
    ASSERT_NE(h.h.name, nullptr) << c.text;
    EXPECT_STREQ(h.h.name, c.name) << c.text;
    EXPECT_EQ(h.h.text, nullptr) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

TEST(QvxHeader, WritesTypeInHexAndNameBetweenGuillemets) {
  struct Case {
    int type, number, id;
    const char* name;
    const char* bytes;
  };
  const Case cases[] = {
      {31, 2, 7, "Träger", "0x1f 2 «Träger» 7 0\n"},
      {3, 1, 0, "", "0x3 1 «» 0 0\n"},
      {3, 1, 0, nullptr, "0x3 1 «» 0 0\n"},  // no name: the empty pair, read back as ""
      {-1, 0, -1, "x", "0xffffffff 0 «x» -1 0\n"},
  };
  for (const Case& c : cases) {
    Header h;
    ASSERT_EQ(Qvx_Param_Header_Set(c.type, c.number, c.id, c.name, &h.h), 1);
    std::string text = Written([&](FILE* f) { EXPECT_EQ(Qvx_Param_Header_Write(f, &h.h), 1); });
    EXPECT_EQ(text, c.bytes);
    Header back;
    ASSERT_EQ(On_Text(text, [&](FILE* f) { return Qvx_Param_Header_Read(f, &back.h); }), 1);
    EXPECT_EQ(back.h.type, c.type);
    EXPECT_EQ(back.h.id, c.id);
    ASSERT_NE(back.h.name, nullptr);
    EXPECT_STREQ(back.h.name, c.name ? c.name : "");
  }
  // A name holding the closing byte would end early on reading: refused.
  Header bad;
  Qvx_Param_Header_Set(3, 1, 0, "ab»cd", &bad.h);
  EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Qvx_Param_Header_Write(f, &bad.h), 0); }).find("ab"), std::string::npos);
}

TEST(QvxHeader, TextBlockAfterTheHeaderLine) {
  Header h;
  Qvx_Param_Header_Set(3, 1, 2, "Kopf", &h.h);
  Qvx_Param_Header_Set_Text(Text_Block_Create("Zeile 1\nZeile 2", 15), &h.h);
  std::string text = Written([&](FILE* f) { EXPECT_EQ(Qvx_Param_Header_Write(f, &h.h), 1); });
  EXPECT_EQ(text, "0x3 1 «Kopf» 2 1\nTXB15\n«Zeile 1\x01Zeile 2»\n#EOC\n");
  Header back;
  std::string rest;
  ASSERT_EQ(On_Text(text + "weiter", [&](FILE* f) {
              int r = Qvx_Param_Header_Read(f, &back.h);
              rest = Rest(f);
              return r;
            }),
            1);
  ASSERT_NE(back.h.text, nullptr);
  EXPECT_STREQ(back.h.text, "Zeile 1\nZeile 2");
  EXPECT_EQ(rest, "weiter");
  // An empty text writes no block; an empty block of another writer reads as
  // no text.
  Qvx_Param_Header_Set_Text(Text_Block_Create("", 0), &h.h);
  EXPECT_EQ(Written([&](FILE* f) { Qvx_Param_Header_Write(f, &h.h); }), "0x3 1 «Kopf» 2 0\n");
  ASSERT_EQ(On_Text("0x3 1 «a» 0 1\nTXB0\n#EOC\n", [&](FILE* f) { return Qvx_Param_Header_Read(f, &back.h); }), 1);
  EXPECT_EQ(back.h.text, nullptr);
}

TEST(QvxArrays, TextFormRoundTrip) {
  Arrays a;
  const int ints[] = {5, -7};
  const double doubles[] = {0.1, 1.0 / 3.0, -2500.0};
  const char* const strings[] = {"a b", nullptr, "Stütze ½"};
  ASSERT_EQ(Qvx_Param_Arrays_Set(&a.a, ints, nullptr, 2, nullptr, doubles, nullptr, 3, nullptr, strings, nullptr, 3,
                                 nullptr),
            1);
  std::string text = Written([&](FILE* f) { EXPECT_EQ(Qvx_Param_Arrays_Write(f, &a.a), 1); });
  EXPECT_EQ(text, "2 3 3\n 5 -7\n 1.000000e-01 3.333333e-01 -2.500000e+03\n«a b»\n«»\n«Stütze ½»\n");

  Arrays b;
  ASSERT_EQ(Read_Arrays(text, &b.a), 1);
  ASSERT_EQ(b.a.n_int, 2);
  EXPECT_EQ(b.a.ints[1], -7);
  ASSERT_EQ(b.a.n_double, 3);
  EXPECT_EQ(b.a.doubles[0], 0.1);        // seven digits hold 0.1
  EXPECT_EQ(b.a.doubles[1], 0.3333333);  // but not 1/3
  EXPECT_EQ(b.a.doubles[2], -2500.0);
  ASSERT_EQ(b.a.n_string, 3);
  EXPECT_STREQ(b.a.strings[0], "a b");
  ASSERT_NE(b.a.strings[1], nullptr);  // a null string comes back as ""
  EXPECT_STREQ(b.a.strings[1], "");
  EXPECT_STREQ(b.a.strings[2], "Stütze ½");

  Arrays empty;
  ASSERT_EQ(Read_Arrays("0 0 0", &empty.a), 1);
  EXPECT_EQ(empty.a.n_int + empty.a.n_double + empty.a.n_string, 0);
  EXPECT_EQ(empty.a.ints, nullptr);
  EXPECT_EQ(empty.a.doubles, nullptr);
  EXPECT_EQ(empty.a.strings, nullptr);
}

TEST(QvxArrays, LongStringKeepsNinetyNineAndTheNextValueReads) {
  std::string long_text(120, 'x');
  for (int i = 0; i < 120; ++i) long_text[i] = char('a' + i % 26);
  Arrays a;
  const char* const strings[] = {long_text.c_str(), "kurz"};
  Qvx_Param_Arrays_Set(&a.a, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, strings, nullptr, 2, nullptr);
  std::string text = Written([&](FILE* f) {
    Qvx_Param_Arrays_Write(f, &a.a);
    std::fprintf(f, " 42\n");
  });
  Arrays b;
  int next = 0;
  ASSERT_EQ(On_Text(text,
                    [&](FILE* f) {
                      return Qvx_Param_Arrays_Read(f, 0, 0, 0, &b.a, QVX_ARRAYS_FILE_SIZES) &&
                             Qvx_Read_Int(f, "number", &next);
                    }),
            1);
  EXPECT_EQ(std::string(b.a.strings[0]), long_text.substr(0, QVX_STRING_KEPT));  // the format's limit
  EXPECT_STREQ(b.a.strings[1], "kurz");
  EXPECT_EQ(next, 42);
}

TEST(QvxArrays, ReadSizesAndARecordReadTwice) {
  const std::string text = "2 2 2\n 1 2\n 1.5 2.5\n«a»\n«b»\n";
  // The caller's sizes: values beyond them are read and dropped, the rest 0.
  Arrays a;
  ASSERT_EQ(On_Text(text + " 7", [&](FILE* f) {
              int r = Qvx_Param_Arrays_Read(f, 1, 3, 1, &a.a, 0);
              int next = 0;
              return r && Qvx_Read_Int(f, "number", &next) && next == 7;
            }),
            1);
  EXPECT_EQ(a.a.n_int, 1);
  EXPECT_EQ(a.a.ints[0], 1);
  EXPECT_EQ(a.a.n_double, 3);
  EXPECT_EQ(a.a.doubles[2], 0.0);
  EXPECT_EQ(a.a.n_string, 1);
  EXPECT_STREQ(a.a.strings[0], "a");
  // The same record read again holds only the new values (and leaks none of
  // the old: the sanitizer build checks).
  ASSERT_EQ(Read_Arrays("0 1 1\n 9\n«c»\n", &a.a), 1);
  EXPECT_EQ(a.a.n_int, 0);
  EXPECT_EQ(a.a.ints, nullptr);
  EXPECT_EQ(a.a.doubles[0], 9.0);
  EXPECT_STREQ(a.a.strings[0], "c");
  // A negative count given is not read from the file.
  Arrays b;
  ASSERT_EQ(On_Text("3 1\n 4 5 6\n 7\n", [&](FILE* f) { return Qvx_Param_Arrays_Read(f, 0, 0, -1, &b.a, 1); }), 1);
  EXPECT_EQ(b.a.n_int, 3);
  EXPECT_EQ(b.a.n_string, 0);
}

TEST(QvxArrays, GettersOutsideTheRecordGiveNothing) {
  Arrays a;
  Qvx_Param_Arrays_Resize(&a.a, 1, 1, 1);
  a.a.ints[0] = 3;
  a.a.doubles[0] = 2.5;
  EXPECT_EQ(Qvx_Param_Get_Int(&a.a, 0), 3);
  EXPECT_EQ(Qvx_Param_Get_Double(&a.a, 0), 2.5);
  for (int index : {-1, 1, 1000}) {
    EXPECT_EQ(Qvx_Param_Get_Int(&a.a, index), 0);
    EXPECT_EQ(Qvx_Param_Get_Double(&a.a, index), 0.0);
  }
  // The empty text beyond the count is one static text, the same every time.
  const char* beyond = Qvx_Param_Get_String(&a.a, 1);
  EXPECT_STREQ(beyond, "");
  EXPECT_EQ(Qvx_Param_Get_String(&a.a, 1), beyond);
  EXPECT_EQ(Qvx_Param_Get_String(nullptr, 0), beyond);
  EXPECT_EQ(Qvx_Param_Get_String(&a.a, 0), beyond);  // a null string slot
}

TEST(QvxArrays, ResizeSetGetCopyAndValues) {
  Arrays a;
  // Growing zero-fills; shrinking frees the dropped strings.
  ASSERT_EQ(Qvx_Param_Arrays_Resize(&a.a, 2, 2, 3), 1);
  EXPECT_EQ(a.a.ints[1], 0);
  EXPECT_EQ(a.a.doubles[1], 0.0);
  EXPECT_EQ(a.a.strings[2], nullptr);
  const char* const three[] = {"eins", "zwei", "drei"};
  Qvx_Param_Arrays_Set(&a.a, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, three, nullptr, 3, nullptr);
  ASSERT_EQ(Qvx_Param_Arrays_Resize(&a.a, -3, 2, 1), 1);
  EXPECT_EQ(a.a.n_int, 0);
  EXPECT_EQ(a.a.ints, nullptr);
  EXPECT_EQ(a.a.n_string, 1);
  EXPECT_STREQ(a.a.strings[0], "eins");

  // Through maps: target {2, -1, 0} grows to 3 and skips the second value; a
  // negative string source leaves the target null.
  Arrays m;
  const int ints[] = {10, 20, 30};
  const int target[] = {2, -1, 0};
  const double doubles[] = {1.5, 2.5};
  const int source[] = {1, -1};
  const char* const strings[] = {"a", "b"};
  const int string_source[] = {-1, 1};
  ASSERT_EQ(Qvx_Param_Arrays_Set(&m.a, ints, nullptr, 3, target, doubles, source, 2, nullptr, strings, string_source,
                                 2, nullptr),
            1);
  ASSERT_EQ(m.a.n_int, 3);
  EXPECT_EQ(m.a.ints[0], 30);
  EXPECT_EQ(m.a.ints[1], 0);
  EXPECT_EQ(m.a.ints[2], 10);
  EXPECT_EQ(m.a.doubles[0], 2.5);
  EXPECT_EQ(m.a.doubles[1], 0.0);  // negative source: unchanged
  EXPECT_EQ(m.a.strings[0], nullptr);
  EXPECT_STREQ(m.a.strings[1], "b");
  // A target beyond the int range fails and leaves the record as it was.
  const int beyond[] = {INT_MAX};
  const int ninety_nine[] = {99};
  EXPECT_EQ(Qvx_Param_Arrays_Set(&m.a, ninety_nine, nullptr, 1, beyond, nullptr, nullptr, 0, nullptr, nullptr,
                                 nullptr, 0, nullptr),
            0);
  EXPECT_EQ(m.a.n_int, 3);
  EXPECT_EQ(m.a.ints[0], 30);
  // A second store never shrinks and frees the string it replaces.
  const char* const other[] = {"c"};
  ASSERT_EQ(Qvx_Param_Arrays_Set(&m.a, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, other, nullptr, 1,
                                 nullptr),
            1);
  EXPECT_EQ(m.a.n_int, 3);
  EXPECT_STREQ(m.a.strings[0], "c");
  EXPECT_STREQ(m.a.strings[1], "b");

  // Get: the record's values, then the fallback, then nothing.
  int iout[4];
  const int ifall[4] = {-1, -2, -3, -4};
  double dout[3];
  const char* sout[3];
  const char* const sfall[3] = {"x", "y", "z"};
  ASSERT_EQ(Qvx_Param_Arrays_Get(&m.a, iout, ifall, 4, dout, nullptr, 3, sout, sfall, 3), 1);
  EXPECT_EQ(iout[0], 30);
  EXPECT_EQ(iout[2], 10);
  EXPECT_EQ(iout[3], -4);
  EXPECT_EQ(dout[1], 0.0);
  EXPECT_EQ(dout[2], 0.0);
  EXPECT_STREQ(sout[1], "b");
  EXPECT_STREQ(sout[2], "z");

  // Copy: deep, and from null the target is emptied.
  Arrays c;
  ASSERT_EQ(Qvx_Param_Arrays_Copy(&c.a, &m.a), 1);
  m.a.strings[1][0] = 'B';
  EXPECT_STREQ(c.a.strings[1], "b");
  EXPECT_EQ(c.a.ints[2], 10);
  ASSERT_EQ(Qvx_Param_Arrays_Copy(&c.a, &c.a), 1);
  EXPECT_STREQ(c.a.strings[0], "c");
  ASSERT_EQ(Qvx_Param_Arrays_Copy(&c.a, nullptr), 1);
  EXPECT_EQ(c.a.n_int + c.a.n_double + c.a.n_string, 0);
  EXPECT_EQ(c.a.strings, nullptr);

  // Clear keeps the sizes.
  ASSERT_EQ(Qvx_Param_Arrays_Clear(&m.a), 1);
  EXPECT_EQ(m.a.n_string, 2);
  EXPECT_EQ(m.a.strings[1], nullptr);
  EXPECT_EQ(Qvx_Param_Arrays_Has_Values(&m.a), 0);
}

TEST(QvxArrays, HasValues) {
  struct Case {
    const char* what;
    int n_int, n_double, n_string;
    int at;  // the array given a value: 0 ints, 1 doubles, 2 strings, -1 none
    double value;
    int expected;
  };
  const Case cases[] = {
      {"all zero", 2, 2, 2, -1, 0.0, 0},
      {"only NaN", 0, 3, 0, 1, std::nan(""), 0},
      {"negative zero", 0, 1, 0, 1, -0.0, 0},
      {"tiny double", 0, 1, 0, 1, 1e-300, 1},
      {"one integer", 3, 0, 0, 0, 1.0, 1},
      {"empty string set", 0, 0, 2, 2, 0.0, 1},
      {"nothing at all", 0, 0, 0, -1, 0.0, 0},
  };
  for (const Case& c : cases) {
    Arrays a;
    Qvx_Param_Arrays_Resize(&a.a, c.n_int, c.n_double, c.n_string);
    if (c.at == 0) a.a.ints[c.n_int - 1] = int(c.value);
    if (c.at == 1) a.a.doubles[c.n_double - 1] = c.value;
    if (c.at == 2) {
      const char* const empty[] = {""};
      const int last[] = {c.n_string - 1};
      Qvx_Param_Arrays_Set(&a.a, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, empty, nullptr, 1, last);
    }
    EXPECT_EQ(Qvx_Param_Arrays_Has_Values(&a.a), c.expected) << c.what;
  }
  EXPECT_EQ(Qvx_Param_Arrays_Has_Values(nullptr), 0);
}

// A failed allocation of the copy leaves a record that frees cleanly.
int Refuse_Strings(const char* tag, size_t) { return std::string(tag) == "param.string"; }

TEST(QvxArrays, OutOfMemoryFailsWithoutLosingTheRecord) {
  Arrays a;
  const char* const strings[] = {"a", "b"};
  ASSERT_EQ(Qvx_Param_Arrays_Set(&a.a, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, strings, nullptr, 2,
                                 nullptr),
            1);
  MemFailHook old = Mem_Set_Fail_Hook(Refuse_Strings);
  Arrays c;
  EXPECT_EQ(Qvx_Param_Arrays_Copy(&c.a, &a.a), 0);
  EXPECT_EQ(Read_Arrays("0 0 1\n«x»\n", &c.a), 0);
  EXPECT_EQ(Qvx_Read_Last_Stop()->reason, QVX_STOP_NO_MEMORY);
  Header h;
  EXPECT_EQ(Qvx_Param_Header_Set(1, 1, 1, "name", &h.h), 1);  // another tag
  Mem_Set_Fail_Hook(old);
}

// Every reader of a damaged header or array text: null or 0, and the stop
// names the line and the item it expected.
TEST(QvxArrays, DamagedTextStopsWithLineAndItem) {
  struct Case {
    const char* what;
    const char* text;
    int header;  // 1: a header line before the arrays
    int reason;
    int line;
    const char* item;
  };
  const Case cases[] = {
      {"huge count", "2000000000 0 0\n", 0, QVX_STOP_OUT_OF_RANGE, 1, "count"},
      {"negative count", "0 -1 0\n", 0, QVX_STOP_OUT_OF_RANGE, 1, "count"},
      {"count beyond int", "0 0 99999999999\n", 0, QVX_STOP_OUT_OF_RANGE, 1, "count"},
      {"count not a number", "0 zwei 0\n", 0, QVX_STOP_MALFORMED, 1, "count"},
      {"a string where a count stands", "0 0\n«a»\n", 0, QVX_STOP_MALFORMED, 2, "count"},
      {"no counts", "", 0, QVX_STOP_SHORT, 1, "count"},
      {"double nan", "0 2 0\n\n 1.0 nan\n", 0, QVX_STOP_OUT_OF_RANGE, 3, "number"},
      {"double inf", "0 1 0\n -inf\n", 0, QVX_STOP_OUT_OF_RANGE, 2, "number"},
      {"double 1e400", "0 1 0\n 1e400\n", 0, QVX_STOP_OUT_OF_RANGE, 2, "number"},
      {"integer beyond int", "1 0 0\n 2147483648\n", 0, QVX_STOP_OUT_OF_RANGE, 2, "number"},
      {"integer with a tail", "1 0 0\n 12kN\n", 0, QVX_STOP_MALFORMED, 2, "number"},
      {"over-long token", "1 0 0\n 1111111111111111111111111111111111111111111111111111111111111111111111\n", 0,
       QVX_STOP_MALFORMED, 2, "number"},
      {"ends inside the integers", "3 0 0\n 1 2", 0, QVX_STOP_SHORT, 2, "number"},
      {"ends inside the doubles", "0 3 0\n 1.0\n", 0, QVX_STOP_SHORT, 2, "number"},
      {"string without «", "0 0 1\nabc\n", 0, QVX_STOP_MALFORMED, 2, "«"},
      {"string without »", "0 0 2\n«a»\n«abc\n", 0, QVX_STOP_SHORT, 3, "»"},
      {"ends before a string", "0 0 2\n«a»\n", 0, QVX_STOP_SHORT, 2, "«"},
      {"name without »", "0x3 1 «Name 5 0\n0 0 0\n", 1, QVX_STOP_SHORT, 2, "»"},
      {"type not a number", "\n\nTyp 1 «a» 0 0\n", 1, QVX_STOP_MALFORMED, 3, "number"},
      {"header ends after the type", "0x3", 1, QVX_STOP_SHORT, 1, "number"},
      {"text block missing", "0x3 1 «a» 0 1\n#EOC\n", 1, QVX_STOP_MALFORMED, 2, "text block"},
      {"ends inside the text block", "0x3 1 «a» 0 1\nTXB20\n«abc", 1, QVX_STOP_SHORT, 3, "text block"},
      {"no #EOC after the text", "0x3 1 «a» 0 1\nTXB3\n«abc»\n", 1, QVX_STOP_SHORT, 3, "#EOC"},
      {"text block of 2 000 000 000 bytes", "0x3 1 «a» 0 1\nTXB2000000000\n«abc»\n#EOC\n", 1, QVX_STOP_REFUSED, 2,
       "text block"},
  };
  for (const Case& c : cases) {
    Header h;
    Arrays a;
    int ok = On_Text(c.text, [&](FILE* f) {
      return c.header ? Qvx_Param_Header_Read(f, &h.h) : Qvx_Param_Arrays_Read(f, 0, 0, 0, &a.a, 1);
    });
    EXPECT_EQ(ok, 0) << c.what;
    const QvxReadStop* stop = Qvx_Read_Last_Stop();
    EXPECT_EQ(stop->reason, c.reason) << c.what;
    EXPECT_EQ(stop->line, c.line) << c.what;
    EXPECT_STREQ(stop->item, c.item) << c.what;
  }
  // The stop is kept until the next read, which clears it.
  Arrays a;
  EXPECT_EQ(Read_Arrays("0 0 0\n", &a.a), 1);
  EXPECT_EQ(Qvx_Read_Last_Stop()->reason, QVX_STOP_NONE);
}

}  // namespace
