#pragma once
// Verdict marks of the printout ("ok" in blue, red "!!" where a check fails,
// violet notes), the standard verdict lines and the relation signs between a
// value and its limit. Every text result lies in a static buffer of its own
// operation, valid until that operation's next call.

#include "platform/olidocfwd.h"

// Written first by every verdict line (and many check lines); always "".
extern const char* g_oli_line_prefix;
// Set by every red failure verdict; cleared at the start of a calculation run.
extern int g_oli_failure_seen;
// Set when a printout got the line "Fehler beim Datencheck"; cleared at the
// start of a calculation run. A run whose printout says so designed nothing.
extern int g_oli_data_check_error_seen;
// Non-zero: the marks are empty texts.
extern int g_oli_plain_mode;
// Set by checks when an EN 1993-1-8 condition is not kept; printed once.
extern int g_ec3_condition_note_pending;
// Multiplication dot of printed formulas.
extern const char* g_oli_mult_dot;

// Colour escapes; they ignore the plain mode.
const char* Verdict_Color_Red(void);
const char* Verdict_Color_Blue(void);
const char* Verdict_Color_Violet(void);
const char* Verdict_Color_Grey(void);
const char* Verdict_Color_Reset(void);

// Marks: "" in plain mode (and then no flag is set).
const char* Verdict_Ok_Mark(void);
const char* Verdict_Not_Ok_Mark(void);
const char* Verdict_Ec3_Condition_Mark(void);
const char* Verdict_Failure_Mark(void);
const char* Verdict_Note_Mark(void);
const char* Verdict_Ok_Violet_Mark(void);

// Coloured texts; a text of more than 200 characters gives the not-ok mark.
const char* Verdict_Red_Text(const char* text);
const char* Verdict_Violet_Text(const char* text);
const char* Verdict_Grey_Text(const char* text);

const char* Verdict_Proof_Ok_Text(void);
const char* Verdict_Not_Assured_Text(void);
const char* Verdict_Not_Determinable_Text(void);

// Tolerant signs (0.001) between a and its limit b; a violation, a NaN
// included, gives the red opposite sign.
const char* Verdict_Sign_Le(double a, double b);
const char* Verdict_Sign_Ge(double a, double b);
// Exact signs; equal values give the document font's <= or >= sign, a NaN the
// violated relation.
const char* Oli_Sign_Le(float a, float b);
const char* Oli_Sign_Ge(float a, float b);

// Verdict lines: a null stream writes nothing and gives 0, otherwise the
// result of the last write.
int Verdict_Write_Proof_Impossible(OliDoc* stream, const char* reference);
int Verdict_Write_Calculation_Error(OliDoc* stream, const char* text);
int Verdict_Write_Data_Check_Error(OliDoc* stream, const char* text);
int Verdict_Write_Error_Line(OliDoc* stream, const char* message);
int Verdict_Write_Ok_Line(OliDoc* stream, const char* text);
int Verdict_Write_Not_Calculated(OliDoc* stream, const char* subject);
int Verdict_Write_Note_Line(OliDoc* stream, const char* message);
int Verdict_Write_Ec3_Condition_Note(OliDoc* stream);

void Verdict_Set_Plain_Mode(int plain);
// The calculation run calls this first, so that the flag tells about this run.
void Verdict_Begin_Run(void);
void Oli_Default_Pair(int ignored, double* a, double* b);
