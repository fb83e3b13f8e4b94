// Printout of the user's remarks, wrapped to a pixel width.

#include "oli/ucomment.h"

#include <cstring>
#include <string>

#include "oli/olipara.h"
#include "oli/olistate.h"
#include "platform/kvrowin.h"

namespace {

// Width in pixels the printed lines are fitted to; the comment printouts set
// it and every later caller keeps the value last set.
int s_wrap_width = 600;
[[maybe_unused]] const bool kStateRegistered = Oli_Register(s_wrap_width);


int Prefix_Width(const char* text, int length) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  pxQTxX(text, length, &x0, &y0, &x1, &y1);
  return x1 - x0;
}

// Characters of the line [s, end) that go onto the next printed line: cut
// after the last blank of the first prefix that is too wide, or after that
// prefix when it holds no blank.
int Fitting_Length(const char* s, const char* end) {
  int len = static_cast<int>(end - s);
  for (int n = 1; n <= len; ++n) {
    if (Prefix_Width(s, n) <= s_wrap_width) continue;
    for (int k = n; k > 0; --k) {
      if (s[k - 1] == ' ') return k;
    }
    return n;
  }
  return len;
}

}  // namespace

void Print_Wrapped_Text(OliDoc* doc, const char* text) {
  if (!doc || !text || !*text) return;
  std::string line;
  const char* p = text;
  while (*p) {
    const char* end = std::strchr(p, '\n');
    if (!end) end = p + std::strlen(p);
    if (end == p) {
      Oli_Write_Text(doc, "%s", " \n");
    }
    for (const char* s = p; s < end;) {
      int cut = Fitting_Length(s, end);
      line.assign(s, static_cast<size_t>(cut));
      line += '\n';
      Oli_Write_Text(doc, "%s", line.c_str());
      s += cut;
    }
    p = *end == '\n' ? end + 1 : end;
  }
}

void Print_Wrapped_Text_Set_Width(int pixels) { s_wrap_width = pixels; }
int Print_Wrapped_Text_Width(void) { return s_wrap_width; }
