#pragma once
// The fields of a position file as its reader names them: for every token of
// a file's text, the field it is read into. The reader itself tells: a text
// cut just before a token ends where the reader needs that token, and the
// reader's stop names the field. Values of an embedded record (a plate, a
// profile) carry the record's field; tokens after the joint's data (the annex
// link) carry none.

#include <string>
#include <vector>

struct JointFileToken {
  std::string field;  // as the reader's messages name it, "" after the data
  std::string text;   // the token as written
  int line;           // 1-based line of the file
  size_t start;       // its bytes in the text
  size_t end;
};

// In the order of the text.
std::vector<JointFileToken> Joint_File_Fields(const std::string& text);
