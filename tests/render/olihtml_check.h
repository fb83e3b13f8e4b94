#pragma once
// Checks on the page of the printout renderer, for any test program: a small
// parser of the page's elements and look-ups of what a reader sees (headings,
// contents, table cells, drawing elements with their coordinates). Header only,
// so that the tests of other folders include it as "../render/olihtml_check.h".
//
//   OliPage page = Oli_Page_From_File(path);        // renders and parses
//   Oli_Page_Headings(page)                         // {level, text} in order
//   Oli_Page_Toc(page)                              // {depth, text, target}
//   Oli_Page_Table(page, 0)                         // rows of trimmed cell texts
//   Oli_Page_Graphics(page)[0]                      // the <svg> of a graphic block
//   Html_By_Tag(*svg, "line"), Html_Num(*line, "x1")

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/olirender.h"

struct HtmlNode {
  std::string tag;  // empty for a text node
  std::map<std::string, std::string> attrs;
  std::string text;  // text nodes, entities decoded
  std::vector<std::unique_ptr<HtmlNode>> kids;
  HtmlNode* parent = nullptr;
};

inline std::string Html_Decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    size_t semi = s.find(';', i);
    if (semi == std::string::npos) {
      out += s[i];
      continue;
    }
    std::string e = s.substr(i + 1, semi - i - 1);
    unsigned long cp = 0;
    if (e == "amp") cp = '&';
    else if (e == "lt") cp = '<';
    else if (e == "gt") cp = '>';
    else if (e == "quot") cp = '"';
    else if (e == "nbsp") cp = 0xA0;
    else if (e.size() > 1 && e[0] == '#') cp = std::strtoul(e.c_str() + 1 + (e[1] == 'x'), nullptr, e[1] == 'x' ? 16 : 10);
    if (!cp) {
      out += s[i];
      continue;
    }
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6)), out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xE0 | (cp >> 12)), out += char(0x80 | ((cp >> 6) & 0x3F)), out += char(0x80 | (cp & 0x3F));
    }
    i = semi;
  }
  return out;
}

// Parses the page; null when its tags do not nest (an unclosed or stray tag).
inline std::unique_ptr<HtmlNode> Html_Parse(const std::string& html) {
  auto root = std::make_unique<HtmlNode>();
  root->tag = "#root";
  HtmlNode* cur = root.get();
  static const char* kVoid[] = {"meta", "br", "img", "hr", "link", "input"};
  size_t i = 0;
  auto add_text = [&](const std::string& t) {
    if (t.empty()) return;
    auto n = std::make_unique<HtmlNode>();
    n->text = Html_Decode(t);
    n->parent = cur;
    cur->kids.push_back(std::move(n));
  };
  while (i < html.size()) {
    size_t lt = html.find('<', i);
    if (lt == std::string::npos) {
      add_text(html.substr(i));
      break;
    }
    add_text(html.substr(i, lt - i));
    if (html.compare(lt, 4, "<!--") == 0) {
      size_t e = html.find("-->", lt);
      if (e == std::string::npos) return nullptr;
      i = e + 3;
      continue;
    }
    if (html.compare(lt, 2, "<!") == 0) {
      size_t e = html.find('>', lt);
      if (e == std::string::npos) return nullptr;
      i = e + 1;
      continue;
    }
    size_t gt = lt;
    char quote = 0;
    for (; gt < html.size(); ++gt) {
      char c = html[gt];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        break;
      }
    }
    if (gt >= html.size()) return nullptr;
    std::string inside = html.substr(lt + 1, gt - lt - 1);
    i = gt + 1;
    if (!inside.empty() && inside[0] == '/') {
      std::string name = inside.substr(1);
      while (!name.empty() && name.back() == ' ') name.pop_back();
      if (cur->tag != name) return nullptr;
      cur = cur->parent;
      continue;
    }
    bool self_close = !inside.empty() && inside.back() == '/';
    if (self_close) inside.pop_back();
    auto n = std::make_unique<HtmlNode>();
    size_t p = 0;
    while (p < inside.size() && inside[p] != ' ') ++p;
    n->tag = inside.substr(0, p);
    while (p < inside.size()) {
      while (p < inside.size() && inside[p] == ' ') ++p;
      size_t eq = inside.find('=', p);
      if (eq == std::string::npos) {
        if (p < inside.size()) n->attrs[inside.substr(p)] = "";
        break;
      }
      std::string key = inside.substr(p, eq - p);
      if (eq + 1 >= inside.size() || inside[eq + 1] != '"') return nullptr;
      size_t end = inside.find('"', eq + 2);
      if (end == std::string::npos) return nullptr;
      n->attrs[key] = Html_Decode(inside.substr(eq + 2, end - eq - 2));
      p = end + 1;
    }
    n->parent = cur;
    HtmlNode* node = n.get();
    cur->kids.push_back(std::move(n));
    bool is_void = self_close;
    for (const char* v : kVoid) is_void = is_void || node->tag == v;
    if (is_void) continue;
    if (node->tag == "style" || node->tag == "script") {
      size_t e = html.find("</" + node->tag + ">", i);
      if (e == std::string::npos) return nullptr;
      auto t = std::make_unique<HtmlNode>();
      t->text = html.substr(i, e - i);
      t->parent = node;
      node->kids.push_back(std::move(t));
      i = e + node->tag.size() + 3;
      continue;
    }
    cur = node;
  }
  if (cur != root.get()) return nullptr;
  return root;
}

inline void Html_Collect_Text(const HtmlNode& n, std::string& out) {
  if (n.tag.empty()) out += n.text;
  if (n.tag == "style") return;
  for (const auto& k : n.kids) Html_Collect_Text(*k, out);
}

// The text of a node and everything in it.
inline std::string Html_Text(const HtmlNode& n) {
  std::string s;
  Html_Collect_Text(n, s);
  return s;
}

inline std::string Html_Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\n");
  if (a == std::string::npos) return std::string();
  size_t b = s.find_last_not_of(" \t\n");
  return s.substr(a, b - a + 1);
}

inline bool Html_Has_Class(const HtmlNode& n, const std::string& cls) {
  auto it = n.attrs.find("class");
  if (it == n.attrs.end()) return false;
  std::string c = " " + it->second + " ";
  return c.find(" " + cls + " ") != std::string::npos;
}

inline void Html_Walk(const HtmlNode& n, const std::string& tag, const std::string& cls,
                      std::vector<const HtmlNode*>& out) {
  for (const auto& k : n.kids) {
    if (!k->tag.empty() && (tag.empty() || k->tag == tag) && (cls.empty() || Html_Has_Class(*k, cls)))
      out.push_back(k.get());
    Html_Walk(*k, tag, cls, out);
  }
}

// Elements inside n (document order) with the tag (any when empty) and class.
inline std::vector<const HtmlNode*> Html_By_Tag(const HtmlNode& n, const std::string& tag,
                                                const std::string& cls = std::string()) {
  std::vector<const HtmlNode*> out;
  Html_Walk(n, tag, cls, out);
  return out;
}

inline const HtmlNode* Html_By_Id(const HtmlNode& n, const std::string& id) {
  for (const HtmlNode* e : Html_By_Tag(n, ""))
    if (e->attrs.count("id") && e->attrs.at("id") == id) return e;
  return nullptr;
}

inline std::string Html_Attr(const HtmlNode& n, const std::string& name) {
  auto it = n.attrs.find(name);
  return it == n.attrs.end() ? std::string() : it->second;
}

inline double Html_Num(const HtmlNode& n, const std::string& name) { return std::atof(Html_Attr(n, name).c_str()); }

// A UTF-8 text written as u8"..." (the program's own literals are code page 850).
inline std::string Oli_U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The bytes of a file; empty when it cannot be read.
inline std::string Oli_Read_File(const std::string& path) {
  std::string bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
  }
  return bytes;
}

// ---------------------------------------------------------------------------
// The rendered printout.

struct OliPage {
  std::string html;
  OliViewReport report;
  std::unique_ptr<HtmlNode> root;  // null when the page does not parse
};

inline OliPage Oli_Page_From_Bytes(const std::string& bytes) {
  OliPage p;
  OliView_Render(bytes, "test", &p.html, &p.report);
  p.root = Html_Parse(p.html);
  return p;
}

// Renders the document file beside itself ("<path>.html") and parses the page.
inline OliPage Oli_Page_From_File(const std::string& path) {
  OliPage p;
  std::string page = path + ".html";
  OliView_Render_File(path.c_str(), page.c_str(), &p.report);
  p.html = Oli_Read_File(page);
  p.root = Html_Parse(p.html);
  return p;
}

inline const HtmlNode& Oli_Page_Main(const OliPage& p) {
  static const HtmlNode empty;
  if (!p.root) return empty;
  auto mains = Html_By_Tag(*p.root, "main");
  return mains.empty() ? empty : *mains[0];
}

// The heading lines of the printout: level and text.
inline std::vector<std::pair<int, std::string>> Oli_Page_Headings(const OliPage& p) {
  std::vector<std::pair<int, std::string>> out;
  for (const HtmlNode* e : Html_By_Tag(Oli_Page_Main(p), "")) {
    if (e->tag.size() == 2 && e->tag[0] == 'h' && e->tag[1] >= '1' && e->tag[1] <= '6')
      out.emplace_back(e->tag[1] - '0', Html_Trim(Html_Text(*e)));
  }
  return out;
}

struct OliTocEntry {
  int depth;
  std::string text;
  std::string target;  // id of the anchor in the page
};

// The table of contents in order, with the nesting depth of each entry.
inline std::vector<OliTocEntry> Oli_Page_Toc(const OliPage& p) {
  std::vector<OliTocEntry> out;
  if (!p.root) return out;
  auto navs = Html_By_Tag(*p.root, "nav");
  if (navs.empty()) return out;
  for (const HtmlNode* a : Html_By_Tag(*navs[0], "a")) {
    int depth = -1;
    for (const HtmlNode* q = a; q; q = q->parent)
      if (q->tag == "ul") ++depth;
    std::string href = Html_Attr(*a, "href");
    out.push_back({depth, Html_Trim(Html_Text(*a)), href.size() > 1 ? href.substr(1) : std::string()});
  }
  return out;
}

// The table blocks of the printout (div.tbl) in order.
inline std::vector<const HtmlNode*> Oli_Page_Tables(const OliPage& p) {
  return Html_By_Tag(Oli_Page_Main(p), "div", "tbl");
}

// The rows of a table block as trimmed cell texts (heading rows included).
inline std::vector<std::vector<std::string>> Oli_Page_Table(const OliPage& p, size_t index) {
  std::vector<std::vector<std::string>> rows;
  auto tables = Oli_Page_Tables(p);
  if (index >= tables.size()) return rows;
  for (const HtmlNode* tr : Html_By_Tag(*tables[index], "tr")) {
    std::vector<std::string> cells;
    for (const auto& c : tr->kids)
      if (c->tag == "td" || c->tag == "th") cells.push_back(Html_Trim(Html_Text(*c)));
    rows.push_back(cells);
  }
  return rows;
}

// The drawing of each graphic block (its <svg>) in order.
inline std::vector<const HtmlNode*> Oli_Page_Graphics(const OliPage& p) {
  std::vector<const HtmlNode*> out;
  for (const HtmlNode* g : Html_By_Tag(Oli_Page_Main(p), "div", "gfx")) {
    auto svgs = Html_By_Tag(*g, "svg");
    if (!svgs.empty()) out.push_back(svgs[0]);
  }
  return out;
}

// The visible notes the renderer wrote for content it could not read.
inline std::vector<std::string> Oli_Page_Notes(const OliPage& p) {
  std::vector<std::string> out;
  for (const HtmlNode* n : Html_By_Tag(Oli_Page_Main(p), "div", "oli-note")) out.push_back(Html_Text(*n));
  return out;
}
