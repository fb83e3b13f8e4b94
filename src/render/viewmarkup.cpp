// In-text markup of the printout to styled runs of the page, and the lines and
// bars drawn inside table cells and text lines.

#include "render/viewmarkup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/codepage.h"
#include "render/olimarkup.h"
#include "render/viewtext.h"

namespace oliview {

namespace {

// Takes the body between the braces, either a colour or a drawing. Values that cannot be read
// leave both the style and the tokens as they were.
void Parse_Group(std::string_view body, Style& st, Line_Markup& out) {
  std::vector<double>& v = out.numbers;
  if (!body.empty() && body[0] == 'C') {
    if (!Numbers(body.substr(1), &v) || v.empty()) return;
    // A first value of 768 goes back to the default colour. Otherwise a leading 1 needs three more
    // values: 1, 255, 128, 0 gives 0xFF8000. Other forms keep the current colour.
    if (v[0] == 768) {
      st.color = -1;
    } else if (v.size() >= 4 && v[0] == 1) {
      st.color = Clamp_Byte(v[1]) << 16 | Clamp_Byte(v[2]) << 8 | Clamp_Byte(v[3]);
    }
    return;
  }
  if (body.size() >= 2 && static_cast<unsigned char>(body[0]) == CP_OLI_ESCAPE && (body[1] == 'L' || body[1] == 'R')) {
    if (!Numbers(body.substr(2), &v)) return;
    Token t;
    t.kind = TOK_ART;
    t.st = st;
    t.art.kind = body[1];
    // Values past the fifth are dropped; with fewer, n tells Put_Art_Svg which ones were really
    // given.
    t.art.n = int(std::min<size_t>(v.size(), 5));
    for (int i = 0; i < t.art.n; ++i) t.art.v[i] = v[size_t(i)];
    t.art.color = st.color;
    out.tokens.push_back(t);
  }
}

}  // namespace

void Scan_Line(const char* p, size_t n, Style& st, bool plain, Line_Markup& out) {
  out.tokens.clear();
  out.chars.clear();
  out.heading = false;
  for (size_t i = 0; i < n;) {
    size_t m = plain ? 0 : Oli_Markup_Length(p + i);
    if (m == 0) {
      // A run of text up to the next escape byte, in the current style.
      size_t j = i + 1;
      // The search starts one past i, so an escape byte that begins no markup is kept as text and
      // the loop still moves on.
      if (!plain)
        while (j < n && static_cast<unsigned char>(p[j]) != CP_OLI_ESCAPE) ++j;
      else
        j = n;
      // Text in an unchanged style extends the last token. This works because that token's text is
      // the end of chars, so the new bytes follow on directly.
      if (out.tokens.empty() || out.tokens.back().kind != TOK_TEXT || !(out.tokens.back().st == st)) {
        Token t;
        t.st = st;
        t.at = out.chars.size();
        out.tokens.push_back(t);
      }
      out.chars.append(p + i, j - i);
      out.tokens.back().length += j - i;
      i = j;
      continue;
    }
    char code = m >= 2 ? p[i + 1] : '\0';
    switch (code) {
      case 'r':
        // The colour is not reset here; it lasts until another colour group changes it.
        st.bold = st.emph = st.under = st.subtitle = st.small = st.verdict = st.script = 0;
        break;
      case '\\': st.script = 1; break;
      case '/': st.script = 2; break;
      case 'H': st.emph = 1; break;
      case 'b': st.bold = 1; break;
      case 'u': st.under = 1; break;
      case '_': st.subtitle = 1; break;
      case 'S':
      case 's': st.small = 1; break;
      case 'B': st.verdict = 1; break;
      case 't': {
        Token t;
        t.kind = TOK_TAB;
        t.st = st;
        out.tokens.push_back(t);
        break;
      }
      case '@': out.heading = true; break;
      case '{': {
        size_t body_len = m - 2;
        // The closing brace is cut off only if it is there, so a body of "C768" plus brace gives
        // "C768".
        if (body_len > 0 && p[i + m - 1] == '}') --body_len;
        Parse_Group(std::string_view(p + i + 2, body_len), st, out);
        break;
      }
      default: break;  // codes without a look of their own print nothing
    }
    i += m;
  }
  // The verdict look ends here too, while bold, underline, small, script and colour stay in the
  // caller's style.
  st.emph = st.subtitle = st.verdict = 0;
}

void Scan_Text(std::string_view text, Style& st, bool plain, Line_Markup& out, std::string& scratch) {
  // A view need not be terminated, but Scan_Line needs a terminator at p[n]; the copy provides it.
  scratch.assign(text.data(), text.size());
  Scan_Line(scratch.c_str(), scratch.size(), st, plain, out);
}

namespace {

void Open_Wrappers(std::string& out, const Style& st) {
  if (st.color >= 0) {
    out += "<span style=\"color:";
    Put_Hex_Color(out, st.color);
    out += "\">";
  }
  // Several flags share one element, so Close_Wrappers must test the same conditions in reverse
  // order to keep the nesting valid.
  if (st.bold || st.emph || st.verdict) out += "<b>";
  if (st.under || st.subtitle) out += "<u>";
  if (st.small) out += "<small>";
  if (st.script == 1) out += "<sub>";
  if (st.script == 2) out += "<sup>";
}

void Close_Wrappers(std::string& out, const Style& st) {
  if (st.script == 2) out += "</sup>";
  if (st.script == 1) out += "</sub>";
  if (st.small) out += "</small>";
  if (st.under || st.subtitle) out += "</u>";
  if (st.bold || st.emph || st.verdict) out += "</b>";
  if (st.color >= 0) out += "</span>";
}

}  // namespace

void Put_Run(std::string& out, const Style& st, std::string_view text) {
  if (text.empty()) return;
  Open_Wrappers(out, st);
  Put_Doc_Text(out, text);
  Close_Wrappers(out, st);
}

void Put_Text_Tokens(std::string& out, const Line_Markup& m) {
  for (const Token& t : m.tokens)
    if (t.kind == TOK_TEXT) Put_Run(out, t.st, m.Text(t));
}

// ---------------------------------------------------------------------------
// Cell drawings.

namespace {

// Pattern number of a cell bar: the low byte of its first value.
int Art_Pattern(const Art& a) { return a.n > 0 ? int(Clamp_Long(a.v[0], INT_MIN, INT_MAX)) & 0xFF : 0; }

}  // namespace

void Put_Art_Svg(std::string& s, const std::vector<const Art*>& arts) {
  if (arts.empty()) return;
  s += "<svg class=\"art\" viewBox=\"0 0 100 100\" preserveAspectRatio=\"none\">";
  for (const Art* a : arts) {
    // A value that was not given becomes -1, so it is handled just like a negative one in the
    // document.
    double x1 = a->n > 1 ? a->v[1] : -1, y1 = a->n > 2 ? a->v[2] : -1;
    double p = a->n > 3 ? a->v[3] : -1, q = a->n > 4 ? a->v[4] : -1;
    auto f = [](double v) { return std::clamp(v, 0.0, 1.0) * 100.0; };
    if (a->kind == 'L') {
      double ax, ay, bx, by;
      if (x1 < 0 || y1 < 0) {  // across the whole cell at the given heights
        // With only p given the line is level: 0.5 runs from 0,50 to 100,50. A q as well makes it
        // slope.
        ax = 0, ay = f(p), bx = 100, by = f(q < 0 ? p : q);
      } else {
        ax = f(x1), ay = f(y1), bx = f(p), by = f(q);
      }
      s += "<line x1=\"";
      Put_Num(s, ax);
      s += "\" y1=\"";
      Put_Num(s, ay);
      s += "\" x2=\"";
      Put_Num(s, bx);
      s += "\" y2=\"";
      Put_Num(s, by);
      s += "\" stroke=\"";
      Put_Hex_Color(s, a->color >= 0 ? a->color : 0);
      // The box is stretched to the cell, so the stroke must be kept from scaling or its width
      // would vary with the cell's shape.
      s += "\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>";
    } else {
      int pattern = Art_Pattern(*a);
      double xa = 0, xb = 100, ya = 15, yb = 85;
      if (p >= 0 && q >= 0) xa = f(std::min(p, q)), xb = f(std::max(p, q));
      // For a bar the second and third values are both heights, and the last two are its left and
      // right ends. Values 5, 0.2, 0.6, 0.1, 0.9 give x 10, y 20, width 80, height 40. Equal or
      // out-of-range heights keep the 15 to 85 default.
      if (x1 >= 0 && y1 >= 0 && x1 <= 1 && y1 <= 1 && std::fabs(x1 - y1) > 1e-6)
        ya = f(std::min(x1, y1)), yb = f(std::max(x1, y1));
      // Without horizontal ends the bar fills the full height, even if heights were given.
      if (p < 0 && q < 0) ya = 0, yb = 100;
      int rgb = a->color >= 0 ? a->color : 0x808080;
      s += "<rect x=\"";
      Put_Num(s, xa);
      s += "\" y=\"";
      Put_Num(s, ya);
      s += "\" width=\"";
      Put_Num(s, xb - xa);
      s += "\" height=\"";
      Put_Num(s, yb - ya);
      s += "\" fill=\"";
      // Pattern 0 is white, 1 to 9 are mixed in tenths (3 passes 0.3), and from 10 on the colour
      // is used unmixed.
      if (pattern == 0) s += "#ffffff";
      else Put_Hex_Color(s, pattern < 10 ? Mix_White(rgb, pattern / 10.0) : rgb);
      s += "\"/>";
    }
  }
  s += "</svg>";
}

}  // namespace oliview
