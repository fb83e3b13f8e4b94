#pragma once
// Independent hand calculations of the verification joints: EN 1993-1-8
// worked out step by step in plain arithmetic, sharing nothing with the
// program's own code. Each case names the position the example generator
// writes for it and the figures its printout must show.

#include <string>
#include <vector>

// One checked figure: where the printout shows it (the label as printed,
// markup removed), what the hand calculation gives and where that comes from.
struct ExpectedFigure {
  std::string quantity;  // what it is, for the table
  std::string label;     // printed label text the figure follows
  int occurrence;        // 1 = first line with the label, -1 = the last
  double expected;       // in the printout's unit
  std::string unit;
  std::string source;    // clause and formula the value comes from
};

// One checked text: a line of the printout (markup removed, blanks made one)
// must hold it, as where a check is declared as not made.
struct ExpectedText {
  std::string quantity;  // what it shows, for the table
  std::string text;
  std::string source;    // why the printout has to say it
};

struct VerificationCase {
  std::string key;    // position key the generator writes (V001 ...)
  int app;            // application number the position belongs to
  std::string title;
  std::vector<std::string> steps;  // the hand calculation, one line a step
  std::vector<ExpectedFigure> figures;
  // A position the program cannot design: its printout must say why, show no
  // result figure, and the batch refresh must not end as a design done.
  bool refused = false;
  std::string fault;  // what makes it undesignable
  // A file the reader refuses before anything is designed: the refresh must
  // end with this exit code, name the field on standard error and write no
  // printout. 0 for a position that is read and then refused by the design.
  int reader_exit = 0;
  std::string reader_field;
  std::vector<ExpectedText> texts;
};

// Every case, in the order of the table.
const std::vector<VerificationCase>& Verification_Cases();
