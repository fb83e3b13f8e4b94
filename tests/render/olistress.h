#pragma once
// A printout made to break a page: tab stops far beyond the line (a regular
// distance of 28, explicit stops up to 64, one stop followed by a long
// piece), a word longer than the line, a long line of words, a table wider
// than the page, indices on every line, a narrow column beside a picture,
// small type with a stop at 35. Every word is its own, so that a word found
// out of place shows. Code page 850 bytes (the sources are compiled to it).

#include <string>
#include <vector>

inline std::string Oli_Stress_Document() {
  const std::string esc = "\xCE";
  auto sub = [&](const std::string& s) { return esc + "\\" + s + esc + "r"; };
  const std::string tab = esc + "t";
  std::vector<std::string> l = {
      "#CONTENTS", " POS. 9: Probe der Tabulatoren zz00",
      "#OLI_BOOKMARK 16 \xAE" + esc + "@1. Tabulatoren\xAF",
      "#SHOWPARA", "0x0", "5", "-1", " " + esc + "@1. Tabulatoren zz01", "#END_OF_TEXT", "0x0", "-1",
      // A regular distance longer than the line.
      "#SHOWPARA", "0x40", "4", "0x2", "2 28", "-1",
      " " + esc + "HMaximale Ausnutzung [Lk 1] zz02:" + esc + "r " + tab + "max U = 0.842 zz03 < 1 ok",
      " " + esc + "HMinimale Anfangsrotationssteifigkeit (rechts) zz04:" + esc + "r " + tab + "min S" + sub("j,ini") +
          " = 36.9 MNm/rad zz05",
      "#END_OF_TEXT", "0x0", "-1",
      // Explicit stops up to 64.
      "#SHOWPARA", "0x40", "4", "0x0 5", "2 7", "2 13", "2 30", "2 47", "2 64", "-1",
      " Naht 4, zz06 " + tab + "Pkt. 0: zz07 " + tab + "s" + sub("w,x") + " = 193.63 N/mm2 zz08 " + tab + "t" +
          sub("w,z") + " = 40.23 N/mm2 zz09 " + tab + "U" + sub("w") + " = 0.649 < 1 ok zz10",
      " " + tab + "Pkt. 1: zz11 " + tab + "s" + sub("w,x") + " = -193.63 N/mm2 zz12 " + tab + "t" + sub("w,z") +
          " = 40.23 N/mm2 zz13 " + tab + "U" + sub("w") + " = 0.649 < 1 ok zz14",
      "#END_OF_TEXT", "0x0", "-1",
      // One stop at 13 and a piece after it longer than the room left.
      "#SHOWPARA", "0x40", "4", "0x0 1", "2 13", "-1",
      " Normalkraft: zz15 " + tab + "N" + sub("b,Ed") + " = |N" + sub("d") + "| = 0.00 kN < 5% N" + sub("pl,Rd") +
          " = 95.52 kN zz16 Biegetragfaehigkeit zz17",
      "#END_OF_TEXT", "0x0", "-1",
      // A word longer than the line, and a long line of words.
      "#SHOWPARA", "0x0", "4", "-1",
      " zz18" + std::string(220, 'x') + "zz19",
      " zz20 " + [] {
        std::string s;
        for (int i = 0; i < 40; ++i) s += "Wort" + std::to_string(i) + " ";
        return s;
      }() + "zz21",
      " M" + sub("j,Rd") + " = 142.5 kNm  N" + sub("j,t,Rd") + " = 957.5 kN  V" + sub("wp,Rd") + " = 543.4 kN  V" +
          sub("pl,Rd") + " = 526.4 kN  V" + sub("ep,Rd") + " = 500.1 kN  V" + sub("bw,Rd") + " = 361.8 kN zz22",
      " I" + sub("w,y") + " = 7703.18 cm" + esc + "/4" + esc + "r zz23",
      "#END_OF_TEXT", "0x0", "-1",
      // A table wider than the page.
      "#OLI_FLAGS 640", "#SHOWTABLE", "0 0 0", "1 1 -1 -1 3", "4.4 4.6 60.5",
      " Lk   " + [] {
        std::string s;
        for (int i = 0; i < 12; ++i) s += "   U" + std::string("\xCE\\") + "c" + std::to_string(10 + i) + "\xCEr ";
        return s;
      }() + " zz24",
      " --   " + std::string(12 * 9, '-') + " zz25",
      " 1    " + [] {
        std::string s;
        for (int i = 0; i < 12; ++i) s += "   0.1" + std::to_string(10 + i) + "  ";
        return s;
      }() + " zz26",
      "#END_OF_TEXT", "#OLI_FLAGS 896",
      // A narrow column beside a picture, then small type with a stop at 35.
      "#OLI_STORE_Y 1", "#OLI_MARGINS 1 15.0000 0.0000",
      "#SHOWPARA", "0x0", "4", "-1", " schmale Spalte zz27 mit langem Text zz28 daneben zz29", "#END_OF_TEXT", "0x0",
      "-1", "#OLI_RESTORE_Y 1", "#OLI_MARGINS 1 0.0000 0.0000",
      "#SHOWPARA", "0x40", "3", "0x0 1", "2 35", "-1",
      " Naht 1:  Traegerflansch mit Zug aussen zz30 " + tab + "Naehte 2,3:  Traegerflansch mit Zug innen zz31",
      "  " + tab + "Naehte 4,5:  Traegersteg beidseitig zz32",
      "#END_OF_TEXT", "0x0", "-1",
      "#OLI_BOOKMARK 17 -",
      // A drawing with a label.
      "#SHOWGRAFIC", " 0 0 0", " 0 0 0", "-1", "0 6 0 2", " 1 0 0 6 2", " 9 3 1 3 1 210 \xAE" "Beschriftung zz33\xAF", " -1",
      "#NEWPAGE",
      "#SHOWPARA", "0x0", "4", "-1", " zweite Seite zz34", "#END_OF_TEXT", "0x0", "-1",
  };
  std::string s;
  for (const std::string& x : l) s += x + "\n";
  return s;
}
