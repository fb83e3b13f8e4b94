#pragma once
// Reads a printout picture of graphic records (data/<name>.ocm) back into
// its arrows: each group after a comment "# q <member> <quantity>" is one
// arrow, a force (its shaft and head give the direction) or a moment (its
// arc and head give the sense). "# node x y" is the point they act on.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef JC_BINARY_DIR
#define JC_BINARY_DIR "."
#endif

namespace ocmtest {

struct P2 {
  double x = 0, y = 0;
};
inline P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
inline P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
inline P2 operator*(double k, P2 a) { return {k * a.x, k * a.y}; }
inline double Cross(P2 a, P2 b) { return a.x * b.y - a.y * b.x; }
inline double Dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }
inline double Length(P2 a) { return std::hypot(a.x, a.y); }
inline P2 Unit(P2 a) { return (1.0 / Length(a)) * a; }

struct Drawn {
  P2 dir;         // a force: unit direction
  int sense = 0;  // a moment: +1 anticlockwise, -1 clockwise
  P2 at;          // the shaft's middle, the arc's centre
  std::string label;
  bool ok = false;
};

struct Ocm {
  bool read = false;
  double w = 0, h = 0;
  P2 node;
  std::map<std::string, Drawn> arrows;  // "<member> <quantity>"
  bool Has(const std::string& member, char q) const { return arrows.count(member + " " + q) != 0; }
  const Drawn& Of(const std::string& member, char q) const { return arrows.at(member + " " + q); }
};

struct Group {
  std::vector<std::pair<P2, P2>> lines;
  std::vector<P2> head;
  std::string text;
};

inline P2 Circle_Centre(P2 a, P2 b, P2 c) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double a2 = Dot(a, a), b2 = Dot(b, b), c2 = Dot(c, c);
  return {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
          (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}

// The arrow a group draws: the head's corner farthest from the shaft's far
// end is its tip; a moment's sense is the turn from the arc's end into its head.
inline Drawn Arrow_Of(const Group& g, char q) {
  Drawn d;
  d.label = g.text;
  if (g.head.size() != 3 || g.lines.empty()) return d;
  const P2 c = (1.0 / 3.0) * (g.head[0] + g.head[1] + g.head[2]);
  if (q == 'M') {
    if (g.lines.size() < 3) return d;
    const P2 first = g.lines.front().first, mid = g.lines[g.lines.size() / 2].first, last = g.lines.back().second;
    const P2 centre = Circle_Centre(first, mid, last);
    const P2 end = Length(first - c) < Length(last - c) ? first : last;
    d.sense = Cross(end - centre, c - end) > 0 ? 1 : -1;
    d.at = centre;
  } else {
    if (g.lines.size() != 1) return d;
    const P2 a = g.lines[0].first, b = g.lines[0].second;
    const P2 tail = Length(a - c) > Length(b - c) ? a : b;
    P2 tip = g.head[0];
    for (const P2& p : g.head)
      if (Length(p - tail) > Length(tip - tail)) tip = p;
    d.dir = Unit(tip - tail);
    d.at = 0.5 * (a + b);
  }
  d.ok = true;
  return d;
}

inline Ocm Read_Ocm(const std::string& name) {
  Ocm o;
  std::ifstream in(std::string(JC_BINARY_DIR) + "/data/" + name + ".ocm", std::ios::binary);
  std::string line;
  if (!std::getline(in, line)) return o;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  if (std::sscanf(line.c_str(), "%lf %lf %lf %lf", &x1, &x2, &y1, &y2) != 4) return o;
  o.w = x2 - x1, o.h = y2 - y1;
  std::string key;
  Group g;
  int depth = 0;
  bool ended = false;
  while (std::getline(in, line)) {
    if (line == "-1") {
      ended = true;
      break;
    }
    if (line.rfind("# node ", 0) == 0) {
      std::sscanf(line.c_str() + 7, "%lf %lf", &o.node.x, &o.node.y);
      continue;
    }
    if (line.rfind("# q ", 0) == 0) {
      key = line.substr(4);
      g = Group{};
      continue;
    }
    std::istringstream w(line);
    int rec = 0;
    if (!(w >> rec)) continue;
    if (rec == 30) ++depth;
    if (rec == 31 && --depth == 0 && !key.empty()) {
      o.arrows[key] = Arrow_Of(g, key.back());
      key.clear();
    }
    if (key.empty() || depth == 0) continue;
    if (rec == 1) {
      P2 a, b;
      w >> a.x >> a.y >> b.x >> b.y;
      g.lines.push_back({a, b});
    } else if (rec == 18) {
      int n = 0;
      w >> n;
      for (int i = 0; i < n; ++i) {
        P2 p;
        w >> p.x >> p.y;
        g.head.push_back(p);
      }
    } else if (rec == 9) {
      const size_t open = line.find('\xAE'), close = line.find('\xAF');
      if (open != std::string::npos && close != std::string::npos) g.text = line.substr(open + 1, close - open - 1);
    }
  }
  o.read = ended;
  return o;
}

}  // namespace ocmtest
