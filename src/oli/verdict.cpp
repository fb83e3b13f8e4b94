// Verdict marks, verdict lines and relation signs of the printout.

#include "oli/verdict.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/codepage.h"
#include "oli/olipara.h"
#include "oli/olistate.h"

// Builds coloured verdict texts and writes whole verdict lines from them. Fixed marks are joined
// at compile time; the functions that colour a caller's text assemble it at run time in static
// buffers. The line writers put the shared prefix first and fetch their mark while writing, so
// printing a failure mark also records the failure in shared state. Verdict_Begin_Run clears that
// record and has to come before the lines of a new run. In plain mode the marks become empty
// strings, while colours, proof texts and relation signs stay as they are.
const char* g_oli_line_prefix = "";
// Set by the red marks and by Verdict_Red_Text. Asking for the string is enough to set it, even if
// the caller never prints it.
int g_oli_failure_seen = 0;
int g_oli_data_check_error_seen = 0;
int g_oli_plain_mode = 0;
int g_ec3_condition_note_pending = 0;
// The initializer is run for its side effect; the value is not needed. The chain stops at the
// first registration that returns false, skipping those after it. The registered variables have
// constant initializers, so they hold their start values before this runs, including the one
// defined below.
[[maybe_unused]] const bool kStateRegistered =
    Oli_Register(g_oli_line_prefix) && Oli_Register(g_oli_failure_seen) && Oli_Register(g_oli_data_check_error_seen) &&
    Oli_Register(g_oli_plain_mode) && Oli_Register(g_ec3_condition_note_pending) && Oli_Register(g_oli_mult_dot);

const char* g_oli_mult_dot = "╬/.╬r";

namespace {

constexpr int kTextSize = 256;
constexpr size_t kLongestText = 200;

// The texts joined when compiling: the marks never change, and formatting
// them at each call was most of what a verdict line cost.
template <size_t... N>
constexpr std::array<char, (N + ...) - sizeof...(N) + 1> Join(const char (&... parts)[N]) {
  // Each N counts the part's own NUL, so the size drops one per part and adds one for the end:
  // "ok" and "!!" give 3 + 3 - 2 + 1 = 5. The zeroed array supplies that closing NUL, which lets
  // data() serve as a C string.
  std::array<char, (N + ...) - sizeof...(N) + 1> out{};
  size_t at = 0;
  for (const std::string_view part : {std::string_view(parts, N - 1)...})
    for (const char c : part) out[at++] = c;
  return out;
}

constexpr char kRed[] = "╬{C 1 230 0 0}";
constexpr char kBlue[] = "╬{C 1 40 140 255}";
constexpr char kViolet[] = "╬{C 1 165 75 165}";
constexpr char kGrey[] = "╬{C 1 110 110 110}";
constexpr char kReset[] = "╬{C 768}";

constexpr auto kOkMark = Join(kBlue, "╬Hok", kReset);
constexpr auto kNotOkMark = Join(kRed, "╬Hnicht ok !!", kReset);
constexpr auto kEc3ConditionMark = Join(kViolet, "EC 3-Bedingung !!", kReset);
constexpr auto kFailureMark = Join(kRed, "╬H!!", kReset);
constexpr auto kNoteMark = Join(kViolet, "╬H!!", kReset);
constexpr auto kOkVioletMark = Join(kViolet, "ok", kReset);
constexpr auto kProofOk = Join(kBlue, "Nachweis erbracht", kReset);
constexpr auto kNotAssured = Join(kRed, "Tragfähigkeit nicht gewährleistet !!", kReset);
constexpr auto kNotDeterminable = Join(kRed, "Tragfähigkeit nicht ermittelbar !!", kReset);
constexpr auto kLeViolated = Join(kRed, "╬H>╬r", kReset);
constexpr auto kGeViolated = Join(kRed, "╬H<╬r", kReset);

constexpr auto kRedBold = Join(kRed, "╬H");

// on, text, tail and the reset into the caller's buffer (kTextSize bytes);
// the text is at most kLongestText long, so that all of it fits.
const char* Coloured(char* buffer, std::string_view on, const char* text, std::string_view tail) {
  char* out = buffer;
  const auto put = [&out](std::string_view bytes) {
    std::memcpy(out, bytes.data(), bytes.size());
    out += bytes.size();
  };
  put(on);
  // The callers already turn longer texts away; the cut keeps this copy inside the buffer without
  // relying on them.
  put(std::string_view(text, std::min(std::strlen(text), kLongestText)));
  put(tail);
  put(std::string_view(kReset, sizeof kReset));  // with its NUL
  return buffer;
}
// Bold red with its tail is the longest combination in use. Each sizeof counts a NUL as well, so
// the sum lies a few bytes above what is written.
static_assert(sizeof kRedBold + kLongestText + sizeof " !!" + sizeof kReset <= kTextSize);

bool Empty(const char* text) { return !text || !*text; }

}  // namespace

const char* Verdict_Color_Red(void) { return kRed; }
const char* Verdict_Color_Blue(void) { return kBlue; }
const char* Verdict_Color_Violet(void) { return kViolet; }
const char* Verdict_Color_Grey(void) { return kGrey; }
const char* Verdict_Color_Reset(void) { return kReset; }

const char* Verdict_Ok_Mark(void) { return g_oli_plain_mode ? "" : kOkMark.data(); }

const char* Verdict_Not_Ok_Mark(void) {
  if (g_oli_plain_mode) return "";
  // Set only past the plain mode test, so a mark that comes back empty records no failure.
  g_oli_failure_seen = 1;
  return kNotOkMark.data();
}

const char* Verdict_Ec3_Condition_Mark(void) { return g_oli_plain_mode ? "" : kEc3ConditionMark.data(); }

const char* Verdict_Failure_Mark(void) {
  if (g_oli_plain_mode) return "";
  g_oli_failure_seen = 1;
  return kFailureMark.data();
}

const char* Verdict_Note_Mark(void) { return g_oli_plain_mode ? "" : kNoteMark.data(); }
const char* Verdict_Ok_Violet_Mark(void) { return g_oli_plain_mode ? "" : kOkVioletMark.data(); }

const char* Verdict_Red_Text(const char* text) {
  // The next call overwrites this buffer, so two red texts passed to one format call would both
  // show the one evaluated last.
  static char b[kTextSize];
  if (!text) text = "";
  // A text of 200 bytes is still coloured; from 201 on the fixed mark stands in for it.
  if (std::strlen(text) > kLongestText) return Verdict_Not_Ok_Mark();
  g_oli_failure_seen = 1;
  return Coloured(b, kRedBold.data(), text, " !!");
}

const char* Verdict_Violet_Text(const char* text) {
  static char b[kTextSize];
  if (!text) text = "";
  if (std::strlen(text) > kLongestText) return Verdict_Not_Ok_Mark();
  return Coloured(b, kViolet, text, "");
}

const char* Verdict_Grey_Text(const char* text) {
  static char b[kTextSize];
  if (!text) text = "";
  if (std::strlen(text) > kLongestText) return Verdict_Not_Ok_Mark();
  return Coloured(b, kGrey, text, "");
}

const char* Verdict_Proof_Ok_Text(void) { return kProofOk.data(); }
const char* Verdict_Not_Assured_Text(void) { return kNotAssured.data(); }
const char* Verdict_Not_Determinable_Text(void) { return kNotDeterminable.data(); }

// A band of 0.001 on either side counts as equal: against b = 1, 0.998 gives "<", 1.0005 gives "="
// and 1.002 the red ">". A NaN fails both tests and so ends at the red sign too. The failure flag
// is not touched.
const char* Verdict_Sign_Le(double a, double b) {
  if (a < b - 0.001) return "<";
  if (a <= b + 0.001) return "=";
  return kLeViolated.data();
}

// The same band mirrored: against b = 1, 0.9995 still gives "=", while 0.998 gives the red "<".
const char* Verdict_Sign_Ge(double a, double b) {
  if (a > b + 0.001) return ">";
  if (a >= b - 0.001) return "=";
  return kGeViolated.data();
}

const char* Oli_Sign_Le(float a, float b) {
  // Without this test a NaN would fail both comparisons below and fall through to the sign for
  // equal values.
  if (std::isnan(a) || std::isnan(b)) return ">";  // never a kept relation
  if (a < b) return "<";
  if (a > b) return ">";
  return CP_SIGN_LE_STR;
}

const char* Oli_Sign_Ge(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return "<";
  if (a > b) return ">";
  if (a < b) return "<";
  return CP_SIGN_GE_STR;
}

int Verdict_Write_Proof_Impossible(OliDoc* stream, const char* reference) {
  if (!stream) return 0;  // null doc: the caller computes without printing
  int r = Oli_Write_Text(stream, "%s╬HDer Nachweis konnte nicht erbracht werden", g_oli_line_prefix);
  if (!Empty(reference)) r = Oli_Write_Text(stream, ", s. %s", reference);
  return Oli_Write_Text(stream, " %s\n", Verdict_Failure_Mark()) < 0 ? -1 : r < 0 ? -1 : 0;
}

namespace {

// The format must hold two %s, first for the prefix and then for the colour. The colour stays on
// across the optional text until the last write resets it.
int Write_Red_Error(OliDoc* stream, const char* format, const char* text) {
  if (!stream) return 0;  // null doc: the caller computes without printing
  int r = Oli_Write_Text(stream, format, g_oli_line_prefix, Verdict_Color_Red());
  if (!Empty(text)) r = Oli_Write_Text(stream, " %s", text);
  int last = Oli_Write_Text(stream, "%s %s\n", Verdict_Color_Reset(), Verdict_Failure_Mark());
  return last < 0 || r < 0 ? -1 : 0;
}

}  // namespace

int Verdict_Write_Calculation_Error(OliDoc* stream, const char* text) {
  return Write_Red_Error(stream, "%s╬H%sFehler bei der Berechnung", text);
}

int Verdict_Write_Data_Check_Error(OliDoc* stream, const char* text) {
  // Unlike the failure flag, this one is set in plain mode as well. Without a stream it stays as
  // it was.
  if (stream) g_oli_data_check_error_seen = 1;
  return Write_Red_Error(stream, "%s╬H%sFehler beim Datencheck", text);
}

int Verdict_Write_Error_Line(OliDoc* stream, const char* message) {
  if (!stream) return 0;  // null doc: the caller computes without printing
  // The message goes in as an argument, so a percent sign in it is not read as a format.
  int r = Oli_Write_Text(stream, "%s%s%s%s", g_oli_line_prefix, Verdict_Color_Red(), message ? message : "",
                         Verdict_Color_Reset());
  int last = Oli_Write_Text(stream, " %s\n", Verdict_Failure_Mark());
  return last < 0 || r < 0 ? -1 : 0;
}

int Verdict_Write_Ok_Line(OliDoc* stream, const char* text) {
  if (!stream) return 0;  // null doc: the caller computes without printing
  return Oli_Write_Text(stream, "%s%s  %s\n", g_oli_line_prefix, text ? text : "", Verdict_Ok_Mark());
}

int Verdict_Write_Not_Calculated(OliDoc* stream, const char* subject) {
  if (!stream) return 0;  // null doc: the caller computes without printing
  int r = Oli_Write_Text(stream, "%s", g_oli_line_prefix);
  if (!Empty(subject)) r = Oli_Write_Text(stream, "%s: ", subject);
  int last = Oli_Write_Text(stream, "Berechnung nicht durchgeführt %s\n", Verdict_Note_Mark());
  return last < 0 || r < 0 ? -1 : 0;
}

int Verdict_Write_Note_Line(OliDoc* stream, const char* message) {
  if (!stream) return 0;  // null doc: the caller computes without printing
  return Oli_Write_Text(stream, "%s%s%s !%s\n", g_oli_line_prefix, Verdict_Color_Violet(), message ? message : "",
                        Verdict_Color_Reset());
}

int Verdict_Write_Ec3_Condition_Note(OliDoc* stream) {
  // null doc: the caller computes without printing; no note waiting
  if (!stream || !g_ec3_condition_note_pending) return 0;
  int r = Oli_Write_Text(stream, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n", g_oli_line_prefix,
                         Verdict_Color_Violet(), Verdict_Color_Reset());
  // Cleared after one note, whatever the write returned. A call with a null stream leaves the note
  // waiting for a later call that can print it.
  g_ec3_condition_note_pending = 0;
  return r;
}

void Verdict_Set_Plain_Mode(int plain) { g_oli_plain_mode = plain; }

// The prefix, the plain mode and a waiting EC 3 note carry over into the next run.
void Verdict_Begin_Run(void) {
  g_oli_failure_seen = 0;
  g_oli_data_check_error_seen = 0;
}

// The first argument has no effect, and a null pointer just skips its value.
void Oli_Default_Pair(int, double* a, double* b) {
  if (a) *a = 18.0;
  if (b) *b = 24.0;
}
