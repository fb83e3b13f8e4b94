#pragma once
// The set-up shared by the tests of the material, plate and partial-factor
// records: fixture folders with the built-in annex set in force, the 2010
// rules, a fresh paragraph format; and the text form of a record through a
// temporary file.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../nad/nad_fixture.h"
#include "../oli/olitext_fixture.h"
#include "core/textutil.h"
#include "nad/nad.h"
#include "oli/olipara.h"
#include "oli/verdict.h"

class RecordTest : public nadtest::Folders {
 protected:
  void SetUp() override {
    nadtest::Folders::SetUp();
    // The empty installation falls back to the built-in standard set; that
    // notice is not what these tests look at.
    g_batch_mode = 1;
    ASSERT_NE(Nad_Ec3_Parameters(), nullptr);
    g_batch_mode = 0;
    Platform_Log_Clear();
    Set_Ec3_Edition(0);
    Verdict_Set_Plain_Mode(0);
    Oli_End_Text_Block(nullptr);
    Oli_Para_Reset();
  }
  void TearDown() override {
    Oli_End_Text_Block(nullptr);
    Set_Ec3_Edition(0);
    nadtest::Folders::TearDown();
  }
};

// The text a record's writer writes.
template <class R>
std::string Record_Text(const R& rec, int (*writer)(FILE*, const R*)) {
  FILE* f = std::tmpfile();
  EXPECT_EQ(writer(f, &rec), 0);
  std::string s(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
  std::fclose(f);
  return s;
}

// Reads the text into rec; the reader's result.
template <class R>
int Read_Record_Text(const std::string& text, R* rec, int (*reader)(FILE*, R*)) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  int r = reader(f, rec);
  std::fclose(f);
  return r;
}
