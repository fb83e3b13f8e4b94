// Names of standards and the bibliography of the printouts.

#include "nad/nadnorm.h"

#include <cstdio>
#include <cstring>

#include "nad/nad.h"

static int g_nad_prestandard_switch = 0;
static char g_nad_standard_name[64];

static const int kBibliographyLines = 10;
static const int kBibliographyWidth = 110;
static char g_nad_bibliography[kBibliographyLines][kBibliographyWidth];

struct NadStandardName {
  const char* long_name;
  const char* long_dated;
  const char* short_name;
  const char* short_dated;
};

static const NadStandardName kNames[36] = {
    /* 0 */ {"DIN 1045", "DIN 1045 (7.88)", "DIN 1045", "DIN 1045 (7.88)"},
    /* 1 */ {"DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1", "DIN 1045-1 (7.01)"},
    /* 2 */ {"DIN-Fachbericht 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102", "DIN-Fb 102 (3.03)"},
    /* 3 */ {"ÖNORM B 4700", "ÖNORM B 4700 (6.01)", "ÖN B 4700", "ÖN B 4700 (6.01)"},
    /* 4 */ {"EN 1992-1-1 (EC 2, Hochbau)", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2", "EC 2 (1.11)"},
    /* 5 */ {"DIN-Fachbericht 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101", "DIN-Fb 101 (3.03)"},
    /* 6 */ {"DIN-Fachbericht 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103", "DIN-Fb 103 (3.03)"},
    /* 7 */ {"DIN-Fachbericht 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104", "DIN-Fb 104 (3.03)"},
    /* 8 */ {"DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100", "DIN 1055-100 (3.01)"},
    /* 9 */ {"DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100", "DIN 1053-100 (9.07)"},
    /* 10 */ {"EN 1992-1-2 (EC 2, Brandfall)", "EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2", "EC 2-1-2 (12.10)"},
    /* 11 */ {"EN 1990 (EC 0)", "EN 1990 (EC 0, 12.10)", "EC 0", "EC 0 (12.10)"},
    /* 12 */ {"EN 1993-1-1 (EC 3, Hochbau)", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1", "EC 3-1-1 (12.10)"},
    /* 13 */ {"EN 1993-1-8 (EC 3, Anschlüsse)", "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)", "EC 3-1-8", "EC 3-1-8 (12.10)"},
    /* 14 */ {},
    /* 15 */ {},
    /* 16 */ {"DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
    /* 17 */ {},
    /* 18 */ {},
    /* 19 */ {},
    /* 20 */ {},
    /* 21 */ {"EN 1992-2 (EC 2, Betonbrücken)", "EN 1992-2 (EC 2, Betonbrücken, 12.10)", "EC 2-2", "EC 2-2 (12.10)"},
    /* 22 */ {"EN 1996-1-1 (EC 6)", "EN 1996-1-1 (EC 6, 2.13)", "EC 6", "EC 6 (2.13)"},
    /* 23 */ {"EN 1991 (EC 1)", "EN 1991 (EC 1, 12.10)", "EC 1", "EC 1 (12.10)"},
    /* 24 */ {"EN 1993-1-5 (EC 3, Plattenbeulen)", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", "EC 3-1-5", "EC 3-1-5 (10.19)"},
    /* 25 */ {"DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
    /* 26 */ {"EN 1993-1-9 (EC 3, Ermüdung)", "EN 1993-1-9 (EC 3, Ermüdung, 12.10)", "EC 3-1-9", "EC 3-1-9 (12.10)"},
    /* 27 */ {"EN 1993-6 (EC 3, Kranbahnen)", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6", "EC 3-6 (12.10)"},
    /* 28 */ {},
    /* 29 */ {"EN 1999-1-1 (EC 9)", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1", "EC 9-1-1 (3.14)"},
    /* 30 */ {},
    /* 31 */ {"EN 1993-1-2 (EC 3, Brandfall)", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2", "EC 3-1-2 (12.10)"},
    /* 32 */ {"EN 1991-1-2 (EC 1, Brandfall)", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2", "EC 1-1-2 (12.10)"},
    /* 33 */ {"prEN 1993-1-14 (EC 3, FE-Methoden)", "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)", "prEC 3-1-14",
              "prEC 3-1-14 (9.23)"},
    /* 34 */ {"EN 1992-4 (EC 2, Verankerungen)", "EN 1992-4 (EC 2, Verankerungen, 4.19)", "EC 2-4", "EC 2-4 (4.19)"},
    /* 35 */ {},
};

// Dated names of the newer concrete editions (context 0) and of the 2025
// steel edition.
struct NadDatedVariant {
  unsigned index;
  const char* long_dated;
  const char* short_dated;
};

static const NadDatedVariant kNewerConcrete[] = {
    {1, "DIN 1045-1 (8.08)", "DIN 1045-1 (8.08)"},
    {2, "DIN-Fachbericht 102 (3.09)", "DIN-Fb 102 (3.09)"},
    {5, "DIN-Fachbericht 101 (3.09)", "DIN-Fb 101 (3.09)"},
    {6, "DIN-Fachbericht 103 (3.09)", "DIN-Fb 103 (3.09)"},
    {7, "DIN-Fachbericht 104 (3.09)", "DIN-Fb 104 (3.09)"},
};

static const NadDatedVariant kSteel2025[] = {
    {12, "EN 1993-1-1 (EC 3, Hochbau, 04.25)", "EC 3-1-1 (04.25)"},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse, 04.25)", "EC 3-1-8 (04.25)"},
};

namespace {

template <size_t N>
const NadDatedVariant* Find_Variant(const NadDatedVariant (&table)[N], unsigned index) {
  for (const NadDatedVariant& v : table)
    if (v.index == index) return &v;
  return nullptr;
}

}  // namespace

const char* Nad_Standard_Name(unsigned index, int with_date, int short_form) {
  g_nad_standard_name[0] = 0;
  if (index >= sizeof kNames / sizeof kNames[0]) return g_nad_standard_name;
  const NadStandardName& n = kNames[index];
  const char* text = short_form ? (with_date ? n.short_dated : n.short_name) : (with_date ? n.long_dated : n.long_name);
  if (with_date) {
    const NadDatedVariant* v = nullptr;
    if (Nad_Standard_Context() == 0) v = Find_Variant(kNewerConcrete, index);
    if (Nad_Ec3_Edition() == 1) v = Find_Variant(kSteel2025, index);
    if (v != nullptr) text = short_form ? v->short_dated : v->long_dated;
  }
  std::snprintf(g_nad_standard_name, sizeof g_nad_standard_name, "%s", text ? text : "");
  return g_nad_standard_name;
}

// One reference line; national-annex lines only while "Deutschland" is in force.
struct NadReference {
  const char* text;
  int annex;
};

static const NadReference kRef0[] = {
    {"DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988", 0},
    {"Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,", 0},
    {"  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 1989", 0},
    {}};
static const NadReference kRef1[] = {
    {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,", 0},
    {"  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005", 0},
    {"Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2003", 0},
    {"Berichtigung 1 zum DAfStb-Heft 525, Mai 2005", 0},
    {}};
static const NadReference kRef1Newer[] = {
    {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,", 0},
    {"  Ausgabe August 2008", 0},
    {"Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2010", 0},
    {}};
static const NadReference kRef2[] = {{"DIN-Fachbericht 102: Betonbrücken, März 2009", 0}, {}};
static const NadReference kRef3[] = {
    {"ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung.", 0},
    {"  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01", 0},
    {}};
static const NadReference kRef4[] = {
    {"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -", 0},
    {"  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;", 0},
    {"  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", 0},
    {"EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013", 1},
    {}};
static const NadReference kRef5[] = {{"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009", 0}, {}};
static const NadReference kRefNone[] = {{}};
static const NadReference kRef8[] = {
    {"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:", 0},
    {"  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001", 0},
    {}};
static const NadReference kRef9[] = {
    {"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,", 0},
    {"  Ausgabe September 2007", 0},
    {}};
static const NadReference kRef10[] = {
    {"EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", 0},
    {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", 0},
    {"  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", 0},
    {"EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010", 1},
    {}};
static const NadReference kRef10Prestandard[] = {
    {"ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -", 0},
    {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", 0},
    {"  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997", 0},
    {"ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000", 1},
    {}};
static const NadReference kRef11[] = {
    {"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;", 0},
    {"  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010", 0},
    {"EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010", 1},
    {}};
static const NadReference kRef12[] = {
    {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", 0},
    {"  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;", 0},
    {"  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010", 0},
    {"  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014", 0},
    {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022", 1},
    {}};
static const NadReference kRef12Edition2025[] = {
    {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", 0},
    {"  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;", 0},
    {"  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025", 0},
    {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026", 1},
    {}};
static const NadReference kRef13[] = {
    {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", 0},
    {"  Teil 1-8: Bemessung von Anschlüssen;", 0},
    {"  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010", 0},
    {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020", 1},
    {}};
static const NadReference kRef13Edition2025[] = {
    {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", 0},
    {"  Teil 1-8: Bemessung von Anschlüssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April 2025", 0},
    {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026", 1},
    {}};
static const NadReference kRef14[] = {{"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017", 0}, {}};
static const NadReference kRef15[] = {
    {"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021", 0}, {}};
static const NadReference kRef16[] = {
    {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", 0},
    {"DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,", 0},
    {"  Ausgabe November 2008", 0},
    {"DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008", 0},
    {}};
static const NadReference kRef17[] = {
    {"DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988", 0},
    {"DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996", 0},
    {}};
static const NadReference kRef18[] = {
    {"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln", 0},
    {"  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008", 0},
    {}};
static const NadReference kRef19[] = {
    {"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", 0},
    {"  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;", 0},
    {"  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010", 0},
    {"EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010", 1},
    {"DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -", 1},
    {"  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012", 1},
    {}};
static const NadReference kRef20[] = {
    {"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", 0},
    {"  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", 0},
    {"  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010", 0},
    {"EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010", 1},
    {}};
static const NadReference kRef21[] = {
    {"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", 0},
    {"  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;", 0},
    {"  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010", 0},
    {"EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013", 1},
    {}};
static const NadReference kRef22[] = {
    {"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -", 0},
    {"  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;", 0},
    {"  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", 0},
    {"EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019", 1},
    {}};
static const NadReference kRef23[] = {
    {"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;", 0},
    {"  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010", 0},
    {"EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010", 1},
    {}};
static const NadReference kRef24[] = {
    {"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;", 0},
    {"  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019", 0},
    {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010", 1},
    {}};
static const NadReference kRef25[] = {
    {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", 0}, {}};
static const NadReference kRef26[] = {
    {"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;", 0},
    {"  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010", 0},
    {"EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010", 1},
    {}};
static const NadReference kRef27[] = {
    {"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;", 0},
    {"  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010", 0},
    {"EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010", 1},
    {}};
static const NadReference kRef28[] = {
    {"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -", 0},
    {"  Teil 3: Einwirkungen infolge von Kranen und Maschinen;", 0},
    {"  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010", 0},
    {"EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010", 1},
    {}};
static const NadReference kRef29[] = {
    {"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -", 0},
    {"  Teil 1-1: Allgemeine Bemessungsregeln;", 0},
    {"  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014", 0},
    {"EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013", 1},
    {"EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen", 1},
    {}};
static const NadReference kRef30[] = {
    {"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)", 0},
    {"  Ausgabe Dezember 2017", 0},
    {}};
static const NadReference kRef31[] = {
    {"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -", 0},
    {"  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010", 0},
    {"EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010", 1},
    {}};
static const NadReference kRef32[] = {
    {"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -", 0},
    {"  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010", 0},
    {"EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015", 1},
    {}};
static const NadReference kRef33[] = {
    {"prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", 0},
    {"  Teil 1-14: Bemessung mithilfe von Finite-Element-Berechnung;", 0},
    {"  Deutsche und englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023", 0},
    {}};
static const NadReference kRef34[] = {
    {"EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", 0},
    {"  Teil 4: Bemessung der Verankerung von Befestigungen in Beton;", 0},
    {"  Deutsche Fassung EN 1992-4:2018, Ausgabe April 2019", 0},
    {"EN 1992-4/NA, Nationaler Anhang zur EN 1992-4, Ausgabe April 2019", 1},
    {}};
static const NadReference kRef35[] = {
    {"EN 1993-1-13, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", 0},
    {"  Teil 1-13: Träger mit großen Stegöffnungen;", 0},
    {"  Deutsche Fassung EN 1993-1-13:2024, Ausgabe April 2025", 0},
    {"EN 1993-1-13/NA, Nationaler Anhang zur EN 1993-1-13, Ausgabe April 2026", 1},
    {}};

static const NadReference* const kReferences[36] = {
    kRef0,  kRef1,  kRef2,  kRef3,  kRef4,  kRef5,  kRefNone, kRefNone, kRef8,  kRef9,  kRef10, kRef11,
    kRef12, kRef13, kRef14, kRef15, kRef16, kRef17, kRef18,   kRef19,   kRef20, kRef21, kRef22, kRef23,
    kRef24, kRef25, kRef26, kRef27, kRef28, kRef29, kRef30,   kRef31,   kRef32, kRef33, kRef34, kRef35,
};

int Nad_Print_Bibliography(unsigned index, const char* lines[]) {
  std::memset(g_nad_bibliography, 0, sizeof g_nad_bibliography);
  int count = 0;
  if (index >= sizeof kReferences / sizeof kReferences[0]) {
    if (lines != nullptr) lines[0] = g_nad_bibliography[0];
    return 1;
  }
  int germany = std::strcmp(Nad_Active_Name(), NAD_NAME_GERMANY) == 0;
  const NadReference* refs = kReferences[index];
  if (index == 1 && Nad_Standard_Context() == 0) refs = kRef1Newer;
  if (index == 10 && g_nad_prestandard_switch) refs = kRef10Prestandard;
  if (index == 12 && Nad_Ec3_Edition() == 1) refs = kRef12Edition2025;
  if (index == 13 && Nad_Ec3_Edition() == 1) refs = kRef13Edition2025;
  for (; refs->text != nullptr && count < kBibliographyLines; ++refs) {
    if (refs->annex && !germany) continue;
    std::snprintf(g_nad_bibliography[count], kBibliographyWidth, "%s", refs->text);
    if (lines != nullptr) lines[count] = g_nad_bibliography[count];
    ++count;
  }
  return count;
}

int Nad_Set_Prestandard_Switch(int word) {
  g_nad_prestandard_switch = word;
  return g_nad_prestandard_switch;
}

int Nad_Prestandard_Switch(void) { return g_nad_prestandard_switch; }
