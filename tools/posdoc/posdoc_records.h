#pragma once
// The text forms of the records a position file embeds (a plate, a profile,
// a bolt ...), line by line as their writers lay them out, and the meaning of
// every field of the joint record the reader names. The document generator
// checks each form against the tokens of the example file, so a writer that
// changes its lines fails the generator instead of leaving a wrong document.

#include <string>
#include <vector>

// One line of a record's text form: the names of its tokens ("*" takes the
// rest of the record, the remark text) and what they mean.
struct PosdocRecordLine {
  std::vector<std::string> tokens;
  std::string meaning;
};

// A record's form; a line may instead be another record (`nested` non-empty,
// then `lines` holds that single entry's caption in meaning).
struct PosdocRecordPart {
  std::string nested;  // name of an embedded record, "" for a line
  PosdocRecordLine line;
};

struct PosdocRecord {
  std::string name;     // "plate", "profile" ...
  std::string caption;  // heading of its section
  std::vector<PosdocRecordPart> parts;
};

const std::vector<PosdocRecord>& Posdoc_Records();
const PosdocRecord* Posdoc_Find_Record(const std::string& name);

// The record kind of a field of the joint reader ("" for a plain value).
std::string Posdoc_Record_Of(const std::string& field);

// Meaning and unit of a field as the reader names it; "" when the table has
// none (the generator refuses to write a document then).
std::string Posdoc_Meaning(const std::string& field);
