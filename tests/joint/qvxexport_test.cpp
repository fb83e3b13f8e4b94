// Export objects: their text form against hand-written files and against
// their own writer, cut points and system objects, the block end, the "<QXP"
// result records with their layouts, and the lookup.

#include "joint/qvxexport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "../write_failure.h"
#include "../test_folder.h"
#include "core/memory.h"
#include "core/textblock.h"
#include "platform/platform_test.h"
#include "qvx_fixture.h"

namespace {

using qvxtest::Cut_Point;
using qvxtest::Object_Text;
using qvxtest::On_Text;
using qvxtest::QvxTest;
using qvxtest::Read_Object;
using qvxtest::V3;
using qvxtest::Written;

// A block end with number 4 and id -1. Tests put it behind an object's text as the next object: if
// the reader stops too early or too late, the second read does not return number 4.
const char kBlockEnd4[] = "\n0x1 4 «End_Of_QVXExportBlock» -1 0\n0\n0 0 0\n";

// Objects go into Keep before the test asserts that they exist, so that an early return still
// frees them. The list may therefore hold null pointers, and Qvx_Free_Export_Object has to accept
// null.
class QvxObjects : public QvxTest {};

TEST_F(QvxObjects, KindWordsDataAndEndMarkers) {
  // Kind 1 always ends with the marker, also with data without parameters.
  QvxExportObject* one = Keep(Qvx_New_Export_Object(3, 1, 7, "Schnitt", 1, nullptr));
  ASSERT_NE(one, nullptr);
  // The null data argument makes a kind 1 object create its own data record, which TearDown later
  // releases together with the object.
  ASSERT_NE(one->ops, nullptr);
  ASSERT_NE(one->data, nullptr);
  // One slot of each sort. The string slot is never filled below, which gives the «» in the
  // expected text.
  Qvx_Param_Arrays_Resize(&one->params, 1, 1, 1);
  one->params.ints[0] = 4;
  one->params.doubles[0] = 2.5;
  // Read in order: type 3, number 1, name, id 7 and 0 for no header text; kind word 1; the counts
  // of integers, doubles and strings; their values; then a lone 0, the data record without
  // parameters, and the end marker.
  EXPECT_EQ(Object_Text(one), "\n0x3 1 «Schnitt» 7 0\n1\n1 1 1\n 4\n 2.500000e+00\n«»\n0\n\n#QXP_OBJECT_EOD\n");
  // Kind 0 has no data and no marker.
  QvxExportObject* zero = Keep(Qvx_New_Export_Object(5, 2, 9, "Null", 0, nullptr));
  EXPECT_EQ(Object_Text(zero), "\n0x5 2 «Null» 9 0\n0\n0 0 0\n");
  // The end of a block: each write shows its number, no marker.
  EXPECT_EQ(Written([](FILE* f) { EXPECT_EQ(Qvx_Write_Block_End(f, 3), 1); }),
            "\n0x1 3 «End_Of_QVXExportBlock» -1 0\n0\n0 0 0\n");
  // Ties the constant to the writer, so that the tests that append it read what
  // Qvx_Write_Block_End really produces.
  EXPECT_EQ(Written([](FILE* f) { EXPECT_EQ(Qvx_Write_Block_End(f, 4), 1); }), kBlockEnd4);
}

TEST_F(QvxObjects, FreeTextRaisesTheKindWord) {
  // » cannot stand in a chunk: the text block writes it as '"'.
  const char* note = "Erste Zeile\nzweite »Zeile«";
  QvxExportObject* one = Keep(Qvx_New_Export_Object(3, 1, 5, "Mit Text", 1, nullptr));
  ASSERT_EQ(Qvx_Set_Object_Text(one, note), 1);
  // The kind word is 268435456 (2 to the power 28) plus the kind, here 1. TXB26 counts the bytes
  // of the text, one for each sign: 11 for the first line, 1 for the line break, written as byte
  // 1, and 14 for the second line. The opening « and closing » around the chunk do not count.
  EXPECT_EQ(Object_Text(one),
            "\n0x3 1 «Mit Text» 5 0\n268435457\n0 0 0\nTXB26\n«Erste Zeile\x01zweite \"Zeile«»\n"
            "#QXP_OBJECT_EOC\n0\n\n#QXP_OBJECT_EOD\n");
  struct Case {
    int kind;
    const char* kind_word;
  };
  // The same flag on kind 0 and kind 1: 268435456 + 0 and 268435456 + 1. The line breaks around
  // the digits make the search match a whole line and not a part of a longer number.
  for (const Case& c : {Case{0, "\n268435456\n"}, Case{1, "\n268435457\n"}}) {
    QvxExportObject* o = Keep(Qvx_New_Export_Object(3, 1, 5, "Mit Text", c.kind, nullptr));
    Qvx_Set_Object_Text(o, "alt");
    ASSERT_EQ(Qvx_Set_Object_Text(o, note), 1);  // the old text is freed
    std::string text = Object_Text(o) + kBlockEnd4;
    EXPECT_NE(text.find(c.kind_word), std::string::npos) << c.kind;
    FILE* f = nadtest::Stream_With(text);
    QvxExportObject* back = Keep(Qvx_Read_Export_Object(f));
    QvxExportObject* next = Keep(Qvx_Read_Export_Object(f));
    std::fclose(f);
    ASSERT_NE(back, nullptr) << c.kind;
    // The reader has to take the flag off the kind word again: an object that came back as kind
    // 268435457 would have no operations.
    EXPECT_EQ(back->ops != nullptr, c.kind == 1);
    // The line break returns from byte 1, but the replaced » stays a '"'. A text with » therefore
    // does not come back unchanged, while « does.
    EXPECT_STREQ(Qvx_Get_Object_Text(back), "Erste Zeile\nzweite \"Zeile«");
    ASSERT_NE(next, nullptr) << c.kind;
    EXPECT_EQ(next->header.number, 4);
  }
  // A null or empty text leaves none.
  for (const char* none : {static_cast<const char*>(nullptr), ""}) {
    ASSERT_EQ(Qvx_Set_Object_Text(one, none), 1);
    EXPECT_EQ(Qvx_Get_Object_Text(one), nullptr);
  }
  // The flag follows from the text at the time of writing. With the text gone, the kind word is
  // plain 1 again.
  EXPECT_EQ(Object_Text(one).find("268435457"), std::string::npos);
  EXPECT_EQ(Qvx_Set_Object_Text(nullptr, note), 0);
}

TEST_F(QvxObjects, ForeignKindsAndDamagedDataKeepTheNextObject) {
  // The expected result for the first object: its type, whether it has operations, and whether its
  // data could be read. Whatever the case, the block end behind it must be read correctly.
  struct Case {
    const char* what;
    const char* first;
    int type;
    bool ops, data;
  };
  const Case cases[] = {
      {"kind 2 of another tool", "\n0x5 1 «Fremd» 3 0\n2\n0 0 0\nDaten der Art 2: 1 2 3\n\n#QXP_OBJECT_EOD\n", 5,
       false, false},
      {"kind 1 with data", "\n0x3 1 «a» 1 0\n1\n0 1 0\n 1.5\n1\n1 0 0\n 5\n\n#QXP_OBJECT_EOD\n", 3, true, true},
      // The data announce two integers and hold one: the reader then meets
      // the end marker, which must still end the object.
      {"kind 1 with damaged data", "\n0x3 1 «a» 1 0\n1\n0 1 0\n 1.5\n1\n2 0 0\n 5\n\n#QXP_OBJECT_EOD\n", 3, true,
       false},
      {"kind 1 whose data is missing", "\n0x3 1 «a» 1 0\n1\n0 0 0\n\n#QXP_OBJECT_EOD\n", 3, true, false},
      {"kind 7", "\n0x6 1 «a» 1 0\n7\n0 0 0\nx\n#QXP_OBJECT_EOD\n", 6, false, false},
  };
  for (const Case& c : cases) {
    // Both objects come from one stream, so the second read starts exactly where the first one
    // left off. A kind the reader does not know is skipped up to its end marker.
    FILE* f = nadtest::Stream_With(std::string(c.first) + kBlockEnd4);
    QvxExportObject* o = Keep(Qvx_Read_Export_Object(f));
    ASSERT_NE(o, nullptr) << c.what;
    EXPECT_EQ(o->header.type, c.type) << c.what;
    // Operations come with kind 1. Kinds 2 and 7 keep their header and parameters but get neither
    // operations nor data.
    EXPECT_EQ(o->ops != nullptr, c.ops) << c.what;
    // Damaged data costs the object its data, not its existence: the read still returns an object,
    // and callers have to expect a null data pointer on kind 1.
    EXPECT_EQ(o->data != nullptr, c.data) << c.what;
    QvxExportObject* next = Keep(Qvx_Read_Export_Object(f));
    std::fclose(f);
    ASSERT_NE(next, nullptr) << c.what;
    EXPECT_EQ(next->header.type, 1) << c.what;
    EXPECT_EQ(next->header.number, 4) << c.what;
    EXPECT_EQ(next->header.id, -1) << c.what;
  }
  // An object that lost its data is written with an empty data record, so
  // that it reads back in step.
  QvxExportObject* lost = Keep(Read_Object("\n0x3 1 «a» 1 0\n1\n0 0 0\n\n#QXP_OBJECT_EOD\n").object);
  ASSERT_NE(lost, nullptr);
  ASSERT_EQ(lost->data, nullptr);
  // The writer must put an empty data record where the data is null. Without it the end marker
  // would stand in the place of the data, as in the text just read.
  std::string text = Object_Text(lost) + kBlockEnd4;
  FILE* f = nadtest::Stream_With(text);
  QvxExportObject* again = Keep(Qvx_Read_Export_Object(f));
  QvxExportObject* end = Keep(Qvx_Read_Export_Object(f));
  std::fclose(f);
  ASSERT_NE(again, nullptr);
  // The empty record reads back as a data record, so the object has data again after one round
  // trip although it had none before.
  EXPECT_NE(again->data, nullptr);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->header.number, 4);
}

// Objects written and read back are the same, for every kind the writer
// knows and strings of every sort.
TEST_F(QvxObjects, WriterAgainstReader) {
  // The upper half of the byte range without « (0xAE) and », (0xAF), the bytes that delimit
  // strings: 128 - 2 = 126 signs. Split in two they give 63 each, below the limit of 99.
  std::string signs;
  for (int b = 0x80; b < 0x100; ++b)
    if (b != 0xAE && b != 0xAF) signs += char(b);
  // Two strings, as a string keeps 99 characters.
  const std::string high = signs.substr(0, 63), low = signs.substr(63);
  struct Case {
    const char* what;
    int type, kind;
    const char* name;
    const char* strings[3];
    bool data_params;
    const char* text;
  };
  // A text of 250 + 2 + 126 = 378 bytes with an empty line in it. It is a named variable, like the
  // two halves above, because the table keeps only the pointers from c_str() and these must stay
  // valid through the loop.
  const std::string long_text = std::string(250, 'z') + "\n\n" + signs;
  const Case cases[] = {
      {"kind 0", 2, 0, "QVXExportObject_Header", {"mit Blanks  und Tab\t", "", nullptr}, false, nullptr},
      {"kind 0 with free text", 2, 0, "Kopf", {"a", "b", "c"}, false, "eine Zeile"},
      {"kind 1 without parameters", 3, 1, "Schnitt 1", {"Größe", nullptr, "x"}, false, nullptr},
      {"kind 1 with parameters", 3, 1, "", {high.c_str(), low.c_str(), "ÄÖÜäöüß² «"}, true, nullptr},
      {"kind 1 with parameters and free text", 3, 1, "", {"", "", ""}, true, long_text.c_str()},
      {"kind 2 (no operations here: written as kind 0)", 9, 2, nullptr, {nullptr, nullptr, nullptr}, false, nullptr},
      {"kind 2 with free text", 9, 2, "x", {nullptr, nullptr, nullptr}, false, "\n"},
  };
  for (const Case& c : cases) {
    QvxExportObject* o = Keep(Qvx_New_Export_Object(c.type, 2, 11, c.name, c.kind, nullptr));
    ASSERT_NE(o, nullptr) << c.what;
    // A null text is passed on too and must leave the object without free text. The comparison
    // further down then sees null on both sides.
    Qvx_Set_Object_Text(o, c.text);
    const int ints[] = {1, -2, 2147483647};
    // The values are compared exactly after a trip through text, so they have few significant
    // digits: 6.02214e23 fits a form with six decimals such as 6.022140e+23. A value like 1/3
    // could come back rounded.
    const double doubles[] = {0.0, -1.25e-7, 6.02214e23};
    Qvx_Param_Arrays_Set(&o->params, ints, nullptr, 3, nullptr, doubles, nullptr, 3, nullptr, c.strings, nullptr, 3,
                         nullptr);
    // Null for the kinds without data. It is used only behind data_params, which the table sets
    // for kind 1 alone, and behind the check for kind 1 at the end of the loop.
    auto* data = static_cast<QvxObjectData*>(o->data);
    if (c.data_params) {
      // The 6 sets bits beside the parameter flag, so that the later comparison covers the whole
      // flags word. Flag and arrays belong together: the flag tells that parameters follow in the
      // file.
      data->flags = QVX_DATA_HAS_PARAMS | 6;
      Qvx_Param_Arrays_Copy(&data->params, &o->params);
    }
    QvxExportObject* back = Keep(Read_Object(Object_Text(o)).object);
    ASSERT_NE(back, nullptr) << c.what;
    EXPECT_EQ(back->header.type, c.type) << c.what;
    EXPECT_EQ(back->header.number, 2) << c.what;
    EXPECT_EQ(back->header.id, 11) << c.what;
    EXPECT_STREQ(back->header.name, c.name ? c.name : "") << c.what;
    EXPECT_EQ(back->ops != nullptr, c.kind == 1) << c.what;
    EXPECT_STREQ(Qvx_Get_Object_Text(back), c.text) << c.what;
    const QvxParamArrays* sides[2] = {&o->params, &back->params};
    // The parameters of the object itself are checked for each kind, as they are written before
    // the part that depends on the kind.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Qvx_Param_Get_Int(sides[1], i), ints[i]) << c.what;
      EXPECT_EQ(Qvx_Param_Get_Double(sides[1], i), doubles[i]) << c.what;
      // Null strings come back as "".
      EXPECT_STREQ(Qvx_Param_Get_String(sides[1], i), Qvx_Param_Get_String(sides[0], i)) << c.what << " " << i;
    }
    // The other kinds come back without data, so there is nothing to compare from here on.
    if (c.kind != 1) continue;
    auto* back_data = static_cast<QvxObjectData*>(back->data);
    ASSERT_NE(back_data, nullptr) << c.what;
    EXPECT_EQ(back_data->flags, data->flags) << c.what;
    // Without parameters in the data both counts are 0; with them the data holds the three strings
    // copied from the object.
    EXPECT_EQ(back_data->params.n_string, data->params.n_string) << c.what;
    if (c.data_params) {
      EXPECT_STREQ(back_data->params.strings[0], Qvx_Param_Get_String(&data->params, 0));
    }
  }
}

TEST_F(QvxObjects, WritesThatFailReturnZero) {
  QvxExportObject* o = Keep(Qvx_New_Export_Object(3, 1, 7, "Schnitt", 1, nullptr));
  const char* const strings[] = {"a", "b"};
  const double doubles[] = {1, 2, 3, 4, 5};
  Qvx_Param_Arrays_Set(&o->params, nullptr, nullptr, 0, nullptr, doubles, nullptr, 5, nullptr, strings, nullptr, 2,
                       nullptr);
  // A string holding the closing byte is refused, not written broken.
  QvxExportObject* bad = Keep(Qvx_New_Export_Object(3, 1, 7, "Schnitt", 1, nullptr));
  const char* const closing[] = {"vor » nach"};
  Qvx_Param_Arrays_Set(&bad->params, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, closing, nullptr, 1,
                       nullptr);
  Written([&](FILE* f) { EXPECT_EQ(Qvx_Write_Export_Object(f, bad), 0); });

  // The same with free texts behind the header line and behind the params,
  // so that the limit also falls inside a text block and its marker.
  QvxExportObject* noted = Keep(Qvx_New_Export_Object(3, 1, 7, "Schnitt", 1, nullptr));
  Qvx_Param_Arrays_Copy(&noted->params, &o->params);
  // The header takes over the text block, which nobody frees here. The length 10 counts the line
  // break: 4 + 1 + 5.
  Qvx_Param_Header_Set_Text(Text_Block_Create("Kopf\nZeile", 10), &noted->header);
  // The string is a temporary that is gone after this statement, so the object has to hold its own
  // copy of the text.
  Qvx_Set_Object_Text(noted, (std::string(150, 'n') + "\nEnde").c_str());
  const std::string noted_text = Object_Text(noted);
  // Offsets that cut the file at chosen places: at the second line of the header text, 120 signs
  // into the run of 150 n, and three signs into the marker that ends the free text.
  const long in_header_text = long(noted_text.find("Zeile")), in_text = long(noted_text.find("nnnn")) + 120,
             in_marker = long(noted_text.find("#QXP_OBJECT_EOC")) + 3;

  // A stream that fails part-way: unbuffered, so that each write meets the limit.
  TestFolder dir("qvxwrite");
  const std::string path = dir / "block.txt";
  for (const QvxExportObject* object : {o, noted}) {
    const long size = long(Object_Text(object).size());
    // From nothing written at all to the complete object. With size - 1 only the last byte is
    // lost, which must still be reported; with size everything fits and the write must succeed.
    std::vector<long> limits = {0L, 1L, 5L, 20L, 40L, size - 1, size};
    if (object == noted) limits.insert(limits.end(), {in_header_text, in_text, in_marker});
    for (long limit : limits) {
      int r = Failure_Reported_Under_Size_Limit(rlim_t(limit), [&] {
        FILE* f = std::fopen(path.c_str(), "w");
        // A file that cannot be opened is not a failed write. It returns false, so that it does
        // not pass as a failure reported by the writer.
        if (!f) return false;
        // With a buffer, a short object could stay in memory until fclose, and the writer would
        // return 1 although nothing had reached the file.
        std::setvbuf(f, nullptr, _IONBF, 0);
        int ok = Qvx_Write_Export_Object(f, object);
        std::fclose(f);
        return ok == 0;
      });
      // The helper gives 1 where the lambda saw the writer return 0, which is expected for each
      // limit below the full size.
      EXPECT_EQ(r, limit < size ? 1 : 0) << (object == noted ? "with texts " : "plain ") << limit;
    }
  }
}

TEST_F(QvxObjects, NewObjectsAndTheirFailures) {
  int given = 5;
  QvxExportObject* two = Keep(Qvx_New_Export_Object(8, 1, 1, "x", 2, &given));
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->ops, nullptr);
  EXPECT_EQ(two->data, &given);  // kept, never freed here
  // Data created for one object is handed to another: the new object takes the record over and
  // TearDown frees it there, so it must not be freed here as well.
  auto* data = static_cast<QvxObjectData*>(Qvx_Data_Create(two));
  QvxExportObject* one = Keep(Qvx_New_Export_Object(3, 1, 1, "y", 1, data));
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->data, data);
  EXPECT_EQ(Qvx_Data_Create(nullptr), nullptr);
  // Out of memory for the name: null, and the caller's data stays its own.
  MemFailHook old = Mem_Set_Fail_Hook([](const char* tag, size_t) { return int(std::strcmp(tag, "header.name") == 0); });
  // This allocation succeeds although the hook is set, as the hook refuses only the tag
  // "header.name".
  QvxObjectData* mine = Qvx_Data_Create(one);
  // A failed creation does not take over the data it was given. That is why the record is freed by
  // hand below, whereas after a success the object would own it.
  EXPECT_EQ(Qvx_New_Export_Object(3, 1, 1, "z", 1, mine), nullptr);
  EXPECT_EQ(Qvx_New_Export_Object(3, 1, 1, "z", 1, nullptr), nullptr);
  // No ASSERT stands between setting and restoring the hook: an early return there would leave it
  // active for the tests that follow.
  Mem_Set_Fail_Hook(old);
  Qvx_Data_Free(mine);
  // TearDown relies on this, as Keep also stores the null of a creation or read that failed.
  Qvx_Free_Export_Object(nullptr);
}

TEST_F(QvxObjects, SectionLines) {
  const char* const names[] = {"#QXP_??????", "#QXP_HEADER", "#QXP_EINWNCHW", "#QXP_OBJECTS", "#QXP_PARAM"};
  // Index 0 is the placeholder name, and an index outside 0 to 4 gives the same one instead of
  // reading past the table.
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(Qvx_Section_Name(i), names[i]);
  EXPECT_STREQ(Qvx_Section_Name(-1), names[0]);
  EXPECT_STREQ(Qvx_Section_Name(5), names[0]);
  std::string text = Written([](FILE* f) {
    Qvx_Write_Section(f, QVX_SECTION_HEADER);
    Qvx_Write_Section(f, QVX_SECTION_OBJECTS);
    std::fputs("nach\n", f);
  });
  EXPECT_EQ(text, "\n#QXP_HEADER\n\n#QXP_OBJECTS\nnach\n");
  // The last argument of Qvx_Seek_Section chooses the start: 1 searches from the beginning, 0 from
  // the current position. After the objects section the header lies behind the stream, so it is
  // missed with 0 and found with 1. The fgets between them shows that a hit leaves the stream at
  // the line after the section line. The && chain keeps this order.
  EXPECT_EQ(On_Text(text, [](FILE* f) {
              char rest[8] = "";
              return Qvx_Seek_Section(f, QVX_SECTION_OBJECTS, 1) && std::fgets(rest, sizeof rest, f) &&
                     std::strcmp(rest, "nach\n") == 0 && !Qvx_Seek_Section(f, QVX_SECTION_HEADER, 0) &&
                     Qvx_Seek_Section(f, QVX_SECTION_HEADER, 1);
            }),
            1);
}

// A damaged object gives null and the stop names its line and item.
TEST_F(QvxObjects, DamagedObjectsStopWithLineAndItem) {
  // The stop record expected after the failed read: why it stopped, in which line, and at which
  // item.
  struct Case {
    const char* what;
    const char* text;
    int reason;
    int line;
    const char* item;
  };
  const Case cases[] = {
      {"no kind word", "\n0x3 1 «a» 1 0\n", QVX_STOP_SHORT, 2, "kind word"},
      {"kind word not a number", "\n0x3 1 «a» 1 0\nzwei\n", QVX_STOP_MALFORMED, 3, "kind word"},
      {"count of 2 000 000 000", "\n0x3 1 «a» 1 0\n0\n2000000000 0 0\n", QVX_STOP_OUT_OF_RANGE, 4, "count"},
      {"count of -1", "\n0x3 1 «a» 1 0\n0\n0 -1 0\n", QVX_STOP_OUT_OF_RANGE, 4, "count"},
      {"double nan", "\n0x3 1 «a» 1 0\n0\n0 2 0\n 1.0 nan\n", QVX_STOP_OUT_OF_RANGE, 5, "number"},
      {"double 1e400", "\n0x3 1 «a» 1 0\n0\n0 1 0\n 1e400\n", QVX_STOP_OUT_OF_RANGE, 5, "number"},
      {"name without »", "\n0x3 1 «a 1 0\n0\n0 0 0\n", QVX_STOP_SHORT, 4, "»"},
      {"ends inside the arrays", "\n0x3 1 «a» 1 0\n1\n2 0 0\n 5", QVX_STOP_SHORT, 5, "number"},
      {"ends before the end marker", "\n0x3 1 «a» 1 0\n1\n0 0 0\n0\n", QVX_STOP_SHORT, 5, "#QXP_OBJECT_EOD"},
      {"kind 2 without end marker", "\n0x5 1 «a» 1 0\n2\n0 0 0\nDaten\n", QVX_STOP_SHORT, 5, "#QXP_OBJECT_EOD"},
      {"empty file", "", QVX_STOP_SHORT, 1, "number"},
      {"ends inside the free text", "\n0x3 1 «a» 1 0\n268435456\n0 0 0\nTXB30\n«abc", QVX_STOP_SHORT, 6,
       "text block"},
      {"free text not ended", "\n0x3 1 «a» 1 0\n268435456\n0 0 0\nTXB3\n«abc»\n", QVX_STOP_SHORT, 6,
       "#QXP_OBJECT_EOC"},
      {"free text of 2 000 000 000 bytes", "\n0x3 1 «a» 1 0\n268435456\n0 0 0\nTXB2000000000\n«abc»\n#QXP_OBJECT_EOC\n",
       QVX_STOP_REFUSED, 5, "text block"},
      {"header text of 2 000 000 000 bytes", "\n0x3 1 «a» 1 1\nTXB2000000000\n«abc»\n#EOC\n0\n0 0 0\n",
       QVX_STOP_REFUSED, 3, "text block"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read_Object(c.text).object, nullptr) << c.what;
    // The stop belongs to the latest read, so it is looked at before the next case reads again.
    const QvxReadStop* stop = Qvx_Read_Last_Stop();
    EXPECT_EQ(stop->reason, c.reason) << c.what;
    EXPECT_EQ(stop->line, c.line) << c.what;
    EXPECT_STREQ(stop->item, c.item) << c.what;
  }
  // A header object is one of type 2 only.
  EXPECT_EQ(On_Text("\n\n0x3 1 «a» 1 0\n0\n0 0 0\n", Qvx_Read_Header_Object), nullptr);
  EXPECT_EQ(Qvx_Read_Last_Stop()->reason, QVX_STOP_REFUSED);
  EXPECT_EQ(Qvx_Read_Last_Stop()->line, 3);
  EXPECT_STREQ(Qvx_Read_Last_Stop()->item, "header object");
  // The file announces two integers, one double and no strings. The reader brings the arrays to
  // the header's fixed shape of 3, 0 and 6: the values 1 and 165 stay, a third integer is added
  // and the double is dropped.
  QvxExportObject* header = Keep(On_Text("\n0x2 1 «h» 0 0\n0\n2 1 0\n 1 165\n 0.5\n", Qvx_Read_Header_Object));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->params.n_int, 3);
  EXPECT_EQ(header->params.ints[1], 165);
  EXPECT_EQ(header->params.n_double, 0);
  EXPECT_EQ(header->params.n_string, 6);
}

TEST_F(QvxObjects, HeaderObjectOfTheCurrentComponent) {
  const char* const names[6] = {"JOINTCALC_CUROB_FILER",   "JOINTCALC_CUROB_BASIC",         "JOINTCALC_CUROB_SUFFIX",
                                "JOINTCALC_CUROB_PROGRAM", "JOINTCALC_CUROB_PROGRAMSTRING", "JOINTCALC_CUROB_VERSION"};
  // The null entry stands for a variable that is not set at all, which the object keeps apart from
  // an empty value.
  const char* const values[6] = {"Statik-Filer", "Rahmen 1", nullptr, "jointcalc", "Stirnplattenstoß", "3.2"};
  setenv("JOINTCALC_APP", "165", 1);
  setenv("JOINTCALC_OBJECT_ID", "7", 1);
  for (int i = 0; i < 6; ++i) {
    if (values[i])
      setenv(names[i], values[i], 1);
    else
      unsetenv(names[i]);
  }
  // The reset follows the changes to the environment and comes before the header is built, so that
  // the object is made from the values set above. The same pair of steps at the end takes them
  // back for later tests.
  Platform_Reset();
  QvxExportObject* h = Keep(Qvx_New_Header_Object());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->header.type, QVX_TYPE_HEADER);
  EXPECT_EQ(h->header.number, 1);
  EXPECT_EQ(h->header.id, 0);
  EXPECT_STREQ(h->header.name, "QVXExportObject_Header");
  EXPECT_EQ(h->ops, nullptr);
  ASSERT_EQ(h->params.n_int, 3);
  // The integers are a 1, then the number from JOINTCALC_APP and the one from JOINTCALC_OBJECT_ID.
  EXPECT_EQ(h->params.ints[0], 1);
  EXPECT_EQ(h->params.ints[1], 165);
  EXPECT_EQ(h->params.ints[2], 7);
  ASSERT_EQ(h->params.n_string, 6);
  for (int i = 0; i < 6; ++i) {
    if (values[i]) {
      EXPECT_STREQ(h->params.strings[i], values[i]) << i;
    } else {
      EXPECT_EQ(h->params.strings[i], nullptr) << i;
    }
  }
  // Written by itself or given; kind 0: no end marker.
  std::string text = Written([](FILE* f) { EXPECT_EQ(Qvx_Write_Header_Object(f, nullptr), 1); });
  // With null the writer builds the header object itself from the same environment, so both texts
  // must be equal.
  EXPECT_EQ(text, Written([&](FILE* f) { EXPECT_EQ(Qvx_Write_Header_Object(f, h), 1); }));
  EXPECT_EQ(text.find("#QXP_OBJECT_EOD"), std::string::npos);
  QvxExportObject* back = Keep(On_Text(text, Qvx_Read_Header_Object));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->params.n_int, 3);
  EXPECT_EQ(back->params.n_double, 0);
  EXPECT_EQ(back->params.n_string, 6);
  EXPECT_EQ(back->params.ints[2], 7);
  EXPECT_STREQ(back->params.strings[4], "Stirnplattenstoß");
  // The variable that was not set is null in the new object but an empty string after reading, as
  // the file has no form for null.
  EXPECT_STREQ(back->params.strings[2], "");
  for (const char* name : names) unsetenv(name);
  unsetenv("JOINTCALC_APP");
  unsetenv("JOINTCALC_OBJECT_ID");
  Platform_Reset();
}

// ---------------------------------------------------------------------------
// Cut points and system objects

class QvxCutPoints : public QvxTest {};

TEST_F(QvxCutPoints, AccessorsNeedData) {
  QvxExportObject* cut = Keep(Cut_Point({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5, 4.0));
  EXPECT_EQ(Qvx_Object_Double(cut, 3, QVX_CUT_LENGTH), 4.0);
  EXPECT_EQ(Qvx_Object_Double(cut, 4, QVX_CUT_LENGTH), 0.0);  // another type
  // The cut point has 16 doubles. An index beyond them gives 0 and does not read outside the
  // array.
  EXPECT_EQ(Qvx_Object_Double(cut, 3, 99), 0.0);
  // Without data the same object gives 0 everywhere.
  QvxExportObject* bare = Keep(Cut_Point({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5, 4.0));
  Qvx_Data_Free(static_cast<QvxObjectData*>(bare->data));
  // The pointer has to be cleared after the free by hand, or TearDown would free the data a second
  // time.
  bare->data = nullptr;
  // The 16 values are still in the parameters. The accessors return 0 because the data is missing,
  // not because the arrays are empty.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Qvx_Object_Double(bare, 3, i), 0.0) << i;
  EXPECT_EQ(Qvx_Object_Int(bare, 3, 0), 0);
  EXPECT_STREQ(Qvx_Object_String(bare, 3, 0), "");
  // Qvx_Object_Third_Int takes no type and does not ask for the data: it still returns the third
  // integer of this object.
  bare->params.ints[2] = 17;
  EXPECT_EQ(Qvx_Object_Third_Int(bare), 17);
  EXPECT_EQ(Qvx_Object_Third_Int(nullptr), 0);
}

TEST_F(QvxCutPoints, SystemOfEveryModeAndType) {
  const double c = std::cos(0.3), s = std::sin(0.3);
  // A column member pointing down: x = (0, 0, -1), y = (0, 1, 0), z = x × y =
  // (1, 0, 0). Stored row by row with the axes as columns:
  //   0  0  1
  //   0  1  0
  //  -1  0  0
  const V3 x{0, 0, -1}, y{0, 1, 0}, z{1, 0, 0};
  // The cut lies 0.1 * 3.0 = 0.3 along x = (0, 0, -1) from (2, 0, 3), hence the origin (2, 0, 2.7)
  // in the table.
  QvxExportObject* flat = Keep(Cut_Point({2, 0, 3}, x, y, z, 0.1, 3.0, 0.0));
  QvxExportObject* turned = Keep(Cut_Point({2, 0, 3}, x, y, z, 0.1, 3.0, 0.3));
  // The system object: origin (7, 8, 9), matrix 1 .. 9.
  QvxExportObject* sys = Keep(Qvx_New_Export_Object(4, 1, 1, "System", 1, nullptr));
  Qvx_Param_Arrays_Resize(&sys->params, 0, 12, 0);
  // The first three doubles are the origin 7, 8, 9; from index 3 on, i - 2 gives 1 to 9, the
  // matrix row by row.
  for (int i = 0; i < 12; ++i) sys->params.doubles[i] = i < 3 ? 7.0 + i : double(i - 2);
  QvxExportObject* other = Keep(Qvx_New_Export_Object(7, 1, 1, "Anderes", 1, nullptr));

  const double stored[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
  const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // Mode 2 leaves the stored axes out: it is the turn of mode 1 applied to the identity. The row
  // (0, 1, 0) becomes (0, c, s) and (0, 0, 1) becomes (0, -s, c).
  const double angle_only[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
  // Mode 1 turns the second and third element of each row: (a, b) becomes
  // (a c - b s, a s + b c), so y' = c y - s z = (-s, c, 0), z' = s y + c z =
  // (c, s, 0).
  const double turned_rows[3][3] = {{0, -s, c}, {0, c, s}, {-1, 0, 0}};
  const double system[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  struct Case {
    const char* what;
    const QvxExportObject* object;
    int mode, transpose;
    double origin[3];
    const double (*m)[3];
  };
  const Case cases[] = {
      {"stored, mode 0", flat, 0, 0, {2, 0, 2.7}, stored},
      {"angle 0, mode 1: exactly the stored matrix", flat, 1, 0, {2, 0, 2.7}, stored},
      {"angle 0, mode 2: identity", flat, 2, 0, {2, 0, 2.7}, identity},
      {"angle 0.3, mode 0: stored", turned, 0, 0, {2, 0, 2.7}, stored},
      {"angle 0.3, mode 1", turned, 1, 0, {2, 0, 2.7}, turned_rows},
      {"angle 0.3, mode 2", turned, 2, 0, {2, 0, 2.7}, angle_only},
      {"system object", sys, 0, 0, {7, 8, 9}, system},
      {"other type", other, 1, 0, {0, 0, 0}, identity},
  };
  for (const Case& k : cases) {
    // Each case runs as stored and transposed. Transposing swaps rows and columns of the matrix
    // and leaves the origin as it is.
    for (int transpose = 0; transpose < 2; ++transpose) {
      CoordSystem out;
      ASSERT_EQ(Qvx_Object_System(k.object, &out, k.mode, transpose), 1) << k.what;
      for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(out.origin[i], k.origin[i]) << k.what;
        for (int j = 0; j < 3; ++j)
          EXPECT_DOUBLE_EQ(out.axes[i][j], transpose ? k.m[j][i] : k.m[i][j]) << k.what << " " << i << j;
      }
    }
  }
  // Exactly, not nearly: nothing is computed on the stored matrix.
  CoordSystem out;
  Qvx_Object_System(flat, &out, 1, 0);
  // Comparing bytes is stricter than comparing values: a -0.0 left by a multiplication equals 0.0
  // as a number but would fail here.
  EXPECT_EQ(std::memcmp(out.axes, stored, sizeof stored), 0);
  // Even when the call returns 0 for a null object, the output holds the identity and not what was
  // there before.
  EXPECT_EQ(Qvx_Object_System(nullptr, &out, 0, 0), 0);
  EXPECT_EQ(std::memcmp(out.axes, identity, sizeof identity), 0);
  EXPECT_EQ(Qvx_Object_System(flat, nullptr, 0, 0), 0);
}

TEST_F(QvxCutPoints, CutDataRoundTrip) {
  QvxExportObject* cut = Keep(Cut_Point({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.0, 1.0));
  QvxCutData in{};
  // Each slot gets a value of its own, -3, 7, 17 and so on, so that swapped places show. The
  // doubles are multiples of 0.5, which the text form reproduces exactly.
  for (int i = 0; i < QVX_CUT_DATA_INTS; ++i) in.ints[i] = 10 * i - 3;
  for (int i = 0; i < QVX_CUT_DATA_DOUBLES; ++i) in.doubles[i] = 0.5 * i - 1.0;
  std::strcpy(in.text, "Anschnitt links");
  ASSERT_EQ(Qvx_Set_Cut_Data(cut, &in), 1);
  // Through the file as well.
  QvxExportObject* back = Keep(Read_Object(Object_Text(cut)).object);
  QvxCutData out;
  // A pattern in place of zeros: a field that Qvx_Get_Cut_Data forgets to fill would otherwise
  // look like a correct 0.
  std::memset(&out, 0x55, sizeof out);
  ASSERT_EQ(Qvx_Get_Cut_Data(back, &out), 1);
  EXPECT_EQ(std::memcmp(out.ints, in.ints, sizeof in.ints), 0);
  EXPECT_EQ(std::memcmp(out.doubles, in.doubles, sizeof in.doubles), 0);
  EXPECT_STREQ(out.text, in.text);
  // A null record stores zeros and marks them absent.
  ASSERT_EQ(Qvx_Set_Cut_Data(back, nullptr), 1);
  auto* d = static_cast<QvxObjectData*>(back->data);
  // The arrays keep their full size but lose the flag. A size of QVX_CUT_DATA_DOUBLES therefore
  // does not tell that cut data was ever set.
  EXPECT_EQ(d->flags & QVX_DATA_HAS_PARAMS, 0);
  EXPECT_EQ(d->params.n_double, QVX_CUT_DATA_DOUBLES);
  EXPECT_EQ(Qvx_Param_Arrays_Has_Values(&d->params), 0);
  std::memset(&out, 0x55, sizeof out);
  // The result 1 means a cut point with a data record, not that values are present: absent values
  // read as zeros and an empty text.
  ASSERT_EQ(Qvx_Get_Cut_Data(back, &out), 1);
  EXPECT_EQ(out.ints[4], 0);
  EXPECT_EQ(out.doubles[7], 0.0);
  EXPECT_STREQ(out.text, "");
  // Not a cut point, or no data: 0 and a zeroed record.
  QvxExportObject* other = Keep(Qvx_New_Export_Object(4, 1, 1, "", 1, nullptr));
  std::memset(&out, 0x55, sizeof out);
  EXPECT_EQ(Qvx_Get_Cut_Data(other, &out), 0);
  EXPECT_EQ(out.ints[0], 0);
  EXPECT_EQ(Qvx_Set_Cut_Data(other, &in), 0);
}

// ---------------------------------------------------------------------------
// "<QXP" result records

class QvxSelectors : public QvxTest {
 protected:
  void TearDown() override {
    // Records are released by their own function, then the base class frees the export objects. A
    // test must not free a record that came from Record().
    for (QvxSelectorRecord* r : records_) Qvx_Free_Selector_Record(r);
    QvxTest::TearDown();
  }
  // Fills the key from the front; slots beyond the list keep what Qvx_New_Selector_Record put
  // there. The key has seven places and the loop does not check, so the list may hold at most
  // seven values.
  QvxSelectorRecord* Record(std::initializer_list<int> key) {
    QvxSelectorRecord* r = Qvx_New_Selector_Record();
    records_.push_back(r);
    int i = 0;
    for (int k : key) r->key[i++] = k;
    return r;
  }
  std::vector<QvxSelectorRecord*> records_;
};

TEST_F(QvxSelectors, KeyLines) {
  struct Case {
    const char* text;
    int ok;
    int key[7];
    const char* rest;
  };
  // A key has seven places; missing ones become -1, and values after the seventh are read and
  // dropped. On an error the rest shows how far the reader came: a wrong separator is consumed
  // ("3;1" leaves "1"), a sign that cannot start a number stays ("3||1" leaves "|1"), and a number
  // too large for an int is consumed without being stored.
  const Case cases[] = {
      {"3|1|-1\nweiter", 1, {3, 1, -1, -1, -1, -1, -1}, "weiter"},
      {"1|2|3|4|5|6|7|8|9\nweiter", 1, {1, 2, 3, 4, 5, 6, 7}, "weiter"},
      {"1|2|3|4|5|6|7\n", 1, {1, 2, 3, 4, 5, 6, 7}, ""},
      {" -5|+6\r\n", 1, {-5, 6, -1, -1, -1, -1, -1}, ""},
      {"7", 1, {7, -1, -1, -1, -1, -1, -1}, ""},
      {"3;1\n", 0, {3, -1, -1, -1, -1, -1, -1}, "1\n"},
      {"1|2|3|4|5|6|7;8\n", 0, {1, 2, 3, 4, 5, 6, 7}, "8\n"},
      {"3||1\n", 0, {3, -1, -1, -1, -1, -1, -1}, "|1\n"},
      {"\n3\n", 0, {-1, -1, -1, -1, -1, -1, -1}, "\n3\n"},
      {"99999999999|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}, "|1\n"},
      {"", 0, {-1, -1, -1, -1, -1, -1, -1}, ""},
  };
  for (const Case& c : cases) {
    // Zeros to start with, so that a -1 found afterwards must come from the reader itself.
    int key[7] = {0, 0, 0, 0, 0, 0, 0};
    std::string rest;
    int ok = On_Text(c.text, [&](FILE* f) {
      int r = Qvx_Read_Selector_Line(f, key);
      int ch;
      while ((ch = std::fgetc(f)) != EOF) rest += char(ch);
      return r;
    });
    EXPECT_EQ(ok, c.ok) << c.text;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(key[i], c.key[i]) << c.text << " " << i;
    EXPECT_EQ(rest, c.rest) << c.text;
    if (!c.ok) {
      EXPECT_STREQ(Qvx_Read_Last_Stop()->item, "selector line") << c.text;
    }
  }
  EXPECT_EQ(Qvx_Selector_Value(cases[0].key, 1), 1);
  // An index outside 0 to 6 gives 0, not the -1 that marks an open place in a key.
  EXPECT_EQ(Qvx_Selector_Value(cases[0].key, 7), 0);
  EXPECT_EQ(Qvx_Selector_Value(cases[0].key, -1), 0);
}

TEST_F(QvxSelectors, RecordsFoundByPattern) {
  // The seventh key value is the kind, 0 here and 3 for the support. It is the value the pattern
  // for kind 3 selects by.
  QvxSelectorRecord* member = Record({1, 2, 3, 4, 5, 6, 0});
  Qvx_Selector_Resize(member, 1, 13, 0);
  member->params.ints[0] = 11;
  QvxSelectorRecord* support = Record({1, 2, 3, 4, 5, 7, 3});
  Qvx_Selector_Resize(support, 1, 13, 1);
  support->params.ints[0] = 22;
  support->params.doubles[12] = 0.8;
  std::string text = Written([&](FILE* f) {
    // The mark in the middle of a line must not be taken for the start of a record; it counts at
    // the start of a line, as the writer puts it.
    std::fputs("Vorspann <QXP ist keine Marke\n", f);
    EXPECT_EQ(Qvx_Write_Selector_Record(f, member), 1);
    EXPECT_EQ(Qvx_Write_Selector_Record(f, support), 1);
  });
  // rfind with position 0 tests for a prefix. The record begins with an empty line, the mark, the
  // key line and the counts 1 13 0.
  EXPECT_EQ(text.rfind("Vorspann <QXP ist keine Marke\n\n<QXP\n1|2|3|4|5|6|0\n1 13 0\n 11\n", 0), 0u);

  // A -1 in a pattern fits any value at that place. The third pattern asks for 9 at the sixth
  // place, where the records hold 6 and 7.
  const int all[7] = {-1, -1, -1, -1, -1, -1, -1};
  const int kind3[7] = {-1, -1, -1, -1, -1, -1, 3};
  const int none[7] = {-1, -1, -1, -1, -1, 9, -1};
  struct Case {
    const char* what;
    const int* pattern;
    int ok;
    int first_int;
  };
  const Case cases[] = {
      {"seven -1", all, 1, 11}, {"null pattern", nullptr, 1, 11}, {"kind 3", kind3, 1, 22}, {"no match", none, 0, 0}};
  for (const Case& c : cases) {
    QvxSelectorRecord* r = Record({});
    int ok = On_Text(text, [&](FILE* f) { return Qvx_Read_Selector_Record(f, c.pattern, r); });
    EXPECT_EQ(ok, c.ok) << c.what;
    // After a miss the record gives 0 for its first integer; for kind 3 the reader has to pass
    // over the first record to reach 22.
    EXPECT_EQ(Qvx_Selector_Int(r, 0), c.first_int) << c.what;
  }
  EXPECT_EQ(Qvx_Selector_Matches(member, all), 1);
  EXPECT_EQ(Qvx_Selector_Matches(member, nullptr), 1);
  EXPECT_EQ(Qvx_Selector_Matches(nullptr, all), 0);
  EXPECT_EQ(Qvx_Selector_Matches(member, kind3), 0);
  EXPECT_EQ(Qvx_Record_Kmod(support), 0.8);
  EXPECT_EQ(Qvx_Record_First_Int(support), 22);
  EXPECT_EQ(Qvx_Record_Kmod(member), 0.0);  // kind 0 has none
  // The member does hold 11 as its first integer, yet the result is 0: like the kmod, this value
  // is given for the support but not for kind 0.
  EXPECT_EQ(Qvx_Record_First_Int(member), 0);
  // Both found in turn from one stream, then the end.
  FILE* f = nadtest::Stream_With(text);
  QvxSelectorRecord* r = Record({});
  EXPECT_EQ(Qvx_Read_Selector_Record(f, all, r), 1);
  // The same record is filled again, so the second read has to replace the values of the first.
  EXPECT_EQ(Qvx_Read_Selector_Record(f, all, r), 1);
  EXPECT_EQ(Qvx_Selector_Int(r, 0), 22);
  EXPECT_EQ(Qvx_Selector_Double(r, 12), 0.8);
  EXPECT_STREQ(Qvx_Selector_String(r, 0), "");
  EXPECT_EQ(Qvx_Read_Selector_Record(f, all, r), 0);
  std::fclose(f);
  Qvx_Selector_Init(r);
  EXPECT_EQ(r->key[6], -1);
  Qvx_Selector_Free_Params(r);
  // The pointers must be null after the free, as TearDown releases this same record once more.
  EXPECT_EQ(r->params.doubles, nullptr);
}

TEST_F(QvxSelectors, LayoutsAndValues) {
  // The layouts' bytes: 0x89 (ë) is the unit of rotations, 0xC1 and 0xD3 are
  // signs of the document font.
  const QvxValueLayout* m = Qvx_Value_Layout(0);
  const QvxValueLayout* s = Qvx_Value_Layout(3);
  ASSERT_NE(m, nullptr);
  ASSERT_NE(s, nullptr);
  // Two layouts serve four kinds: 0 and 2 share the member's, 1 and 3 the support's. Other kinds
  // have none.
  EXPECT_EQ(Qvx_Value_Layout(2), m);
  EXPECT_EQ(Qvx_Value_Layout(1), s);
  EXPECT_EQ(Qvx_Value_Layout(4), nullptr);
  EXPECT_EQ(Qvx_Value_Layout(-1), nullptr);
  EXPECT_EQ(m->version, 2);
  EXPECT_EQ(m->count, 13);
  struct Entry {
    const QvxValueLayout* layout;
    int key, position;
    const char* name;
    const char* unit;
  };
  // Key and position are different numbers. In the support layout the keys start at 12, so key 17
  // stands at position 5; in the member layout key 24 stands at position 12, and key 12 does not
  // exist.
  const Entry entries[] = {
      {m, 0, 0, "ul", "mm"},     {m, 3, 3, "vl", "\x89"},     {m, 7, 7, "V\xC1", "kN"},
      {m, 8, 8, "V\xD3", "kN"},  {m, 10, 10, "M\xC1", "kN/m"}, {m, 24, 12, "kmod", "-"},
      {s, 12, 0, "ur", "mm"},    {s, 17, 5, "vt", "\x89"},    {s, 18, 6, "APr", "kN"},
      {s, 23, 11, "AMt", "kN/m"}, {s, 24, 12, "kmod", "-"},
  };
  for (const Entry& e : entries) {
    EXPECT_EQ(Qvx_Layout_Index(e.layout, e.key), e.position) << e.name;
    const QvxLayoutEntry* got = Qvx_Layout_Entry(e.layout, e.key);
    ASSERT_NE(got, nullptr) << e.name;
    EXPECT_STREQ(got->name, e.name);
    EXPECT_STREQ(got->unit, e.unit);
  }
  EXPECT_EQ(Qvx_Layout_Index(m, 12), -1);
  EXPECT_EQ(Qvx_Layout_Entry(s, 6), nullptr);
  EXPECT_EQ(Qvx_Layout_Index(nullptr, 0), -1);

  // Values by key: doubles 0 .. 12 hold 100 .. 112.
  auto filled = [&](int kind) {
    QvxSelectorRecord* r = Record({0, 0, 0, 0, 0, 0, kind});
    Qvx_Selector_Resize(r, 0, 13, 0);
    for (int i = 0; i < 13; ++i) r->params.doubles[i] = 100.0 + i;
    return r;
  };
  QvxSelectorRecord* member = filled(0);
  QvxSelectorRecord* support = filled(3);
  QvxSelectorRecord* unknown = filled(5);
  QvxSelectorRecord* own = filled(0);
  // A layout set in the record goes before the one its kind would choose: with kind 0 this record
  // is still read like a support.
  own->layout = s;
  // In the member layout key 6 is position 6 and gives 106, key 24 is position 12 and gives 112,
  // and key 18 is absent and gives 0. In the support layout key 6 is absent and key 18 is position
  // 6, so the first and last results change places.
  const int keys[3] = {6, 24, 18};
  struct Case {
    const char* what;
    const QvxSelectorRecord* record;
    const int* keys;
    int count;
    int ok;
    double values[4];
  };
  const Case cases[] = {
      {"member values by key", member, keys, 3, 1, {106, 112, 0}},
      {"support values by key", support, keys, 3, 1, {0, 112, 106}},
      {"record's own layout", own, keys, 3, 1, {0, 112, 106}},
      {"without keys", member, nullptr, 4, 1, {100, 101, 102, 103}},
      {"kind without layout, without keys", unknown, nullptr, 2, 1, {100, 101}},
      {"kind without layout, with keys", unknown, keys, 3, 0, {0, 0, 0}},
      {"null record", nullptr, nullptr, 4, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The -9 shows two things: that each requested place is written even on failure, with 0, and
    // that the place after the last one stays untouched.
    double buffer[4] = {-9, -9, -9, -9};
    EXPECT_EQ(Qvx_Record_Values(c.record, c.keys, c.count, buffer), c.ok) << c.what;
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(buffer[i], c.values[i]) << c.what << " " << i;
    if (c.count < 4) {
      EXPECT_EQ(buffer[c.count], -9) << c.what;
    }
  }
  EXPECT_EQ(Qvx_Record_Layout(own), s);
  EXPECT_EQ(Qvx_Record_Layout(unknown), nullptr);
}

// ---------------------------------------------------------------------------
// Lookup

TEST_F(QvxObjects, LookupByTypeAndId) {
  PtrArray* list = Ptrarr_New(4);
  Ptrarr_Insert(list, 0, Keep(Qvx_New_Export_Object(3, 1, 1, "a", 1, nullptr)));
  Ptrarr_Insert(list, 1, Keep(Qvx_New_Export_Object(3, 1, 2, "b", 1, nullptr)));
  // Shares the id 2 with "b", so the id alone does not decide and the type has to be compared as
  // well.
  Ptrarr_Insert(list, 2, Keep(Qvx_New_Export_Object(4, 1, 2, "c", 0, nullptr)));
  // The pair holds the id first, while Qvx_Find_Object takes the type first. Swapping them would
  // look for type 2 with id 4.
  const int key[2] = {2, 4};  // id, type
  const int missing[2] = {9, 3};
  testing::internal::CaptureStdout();
  QvxExportObject* found = Find_QVXExportParam_Obj(key, list);
  QvxExportObject* none = Find_QVXExportParam_Obj(missing, list);
  QvxExportObject* silent = Qvx_Find_Object(3, 9, list);
  QvxExportObject* quiet = Qvx_Find_Object(3, 2, list);
  // The text may still be in the buffer of stdout and has to be flushed before the capture is
  // read.
  std::fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->header.name, "c");
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(silent, nullptr);
  ASSERT_NE(quiet, nullptr);
  EXPECT_STREQ(quiet->header.name, "b");
  // One line for two misses: Find_QVXExportParam_Obj reports that it found nothing,
  // Qvx_Find_Object returns null without a message.
  EXPECT_EQ(out, "Find_QVXExportParam_Obj: (type=3, ID=9) nicht gefunden\n");
  // The list only borrows the objects. They stay registered with Keep and are freed in TearDown,
  // after the list is gone.
  Ptrarr_Delete(list);
}

}  // namespace
