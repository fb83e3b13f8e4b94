// The welded connection element (copy, text form version 7 with its older
// versions, input printout) and the weld description lines.

#include <cstdio>
#include <string>

#include "weld_fixture.h"

namespace {

// Checks that a weld connection keeps its input through copying and through its text form, that
// text of older versions is converted and newer text refused, and that printed lines have the
// expected wording. The connection tests start from one sample record whose forces and stresses
// all have different numbers, so a value that lands in the wrong field shows up. Current text
// comes from the saving function, which writes version 7, while older text is put together part by
// part with a hand-written tail of numbers. Notices are counted in the platform log, which is
// cleared before the read being watched.
WeldRecord Element() {
  WeldRecord r;
  Weld_Init(&r);
  // Weld_Defaults sets a throat of 4 mm and a length of 130 mm, so it has to run before the two
  // assignments below, or it would overwrite them.
  Weld_Defaults(&r.geometry);
  r.geometry.throat = 5.0;
  r.geometry.length = 200.0;
  r.sides = WELD_SIDE_1;
  Plate_Init(&r.plate1);
  Material_Set_Defaults(&r.plate1.material);
  r.plate1.thickness = 10.0;
  Plate_Init(&r.plate2);
  Material_Set_Defaults(&r.plate2.material);
  r.plate2.thickness = 12.0;
  r.filler_plate = 1;
  r.filler_plate_thickness = 3.0;
  r.options = WELD_OPT_DIRECTIONAL;
  r.force_input = WELD_FORCES_PER_LENGTH;
  r.n_ed = 1.0;
  r.m_p_ed_Nm = 2.0;
  r.m_s_ed_Nm = 3.0;
  r.v_p_ed = 4.0;
  r.v_s_ed = 5.0;
  r.f_sigma = 100.0;
  r.f_tau_perp = 200.0;
  r.f_tau_par = 300.0;
  r.sigma_perp = 6.0;
  r.tau_perp = 7.0;
  r.tau_par = 8.0;
  r.f_w_ed_given = 400.0;
  r.tau_w_ed_given = 9.0;
  // The spare fields belong to the input too: both the copy and the text form have to carry them.
  r.spare_int = 11;
  r.spare_double = 12.5;
  return r;
}

// The text of an older version: the parts that version had, in its order.
std::string Old_Connection(int version, const WeldRecord& r, const char* values) {
  return nadtest::Written([&](FILE* f) {
    std::fprintf(f, " %d\n", version);
    Weld_Save(f, &r.geometry);
    // These versions hold the filler as a third full plate record, of which only the thickness is
    // set here.
    PlateRecord filler;
    Plate_Init(&filler);
    filler.thickness = r.filler_plate_thickness;
    Plate_Write(f, &r.plate1);
    Plate_Write(f, &r.plate2);
    Plate_Write(f, &filler);
    std::fputs(values, f);
  });
}

}  // namespace

using WeldElementTest = WeldTest;

TEST_F(WeldElementTest, Copy) {
  WeldRecord a = Element(), b;
  // The check flag, the utilisation and the partial factors are set only to show that the copy
  // leaves them behind: b must end with 0, 0.0 and a null pointer, while the input fields arrive
  // unchanged.
  a.check = 1;
  a.u_max = 0.7;
  a.partial_factors = &factors_;
  Weld_Copy(&a, &b);
  EXPECT_EQ(b.sides, WELD_SIDE_1);
  EXPECT_EQ(b.m_p_ed_Nm, 2.0);
  EXPECT_EQ(b.tau_w_ed_given, 9.0);
  EXPECT_EQ(b.filler_plate_thickness, 3.0);
  EXPECT_EQ(b.plate2.thickness, 12.0);
  EXPECT_EQ(b.spare_double, 12.5);
  EXPECT_EQ(Weld_Geometry_Equal(&a.geometry, &b.geometry), 1);
  EXPECT_EQ(b.check, 0);
  EXPECT_EQ(b.u_max, 0.0);
  EXPECT_EQ(b.partial_factors, nullptr);
  // A null source resets the target to its initial state, so the sides and geometry copied before
  // must be gone.
  Weld_Copy(nullptr, &b);
  EXPECT_EQ(b.geometry.angle, 90.0);
  EXPECT_EQ(b.sides, 0);
}

TEST_F(WeldElementTest, RoundTrip) {
  WeldRecord a = Element(), b;
  Weld_Init(&b);
  std::string text = Record_Text(a, Weld_Save_Connection);
  // rfind with start position 0 can match only at the beginning, so this tests that the text
  // starts with the version line.
  EXPECT_EQ(text.rfind(" 7\n", 0), 0u);
  ASSERT_EQ(Read_Record_Text(text, &b, Weld_Load_Connection), 0);
  EXPECT_EQ(b.sides, WELD_SIDE_1);  // version 7 keeps 1
  // The sample sets only the directional option. Loading this one-sided weld adds the eccentricity
  // bit, so the options do not come back exactly as saved.
  EXPECT_EQ(b.options, WELD_OPT_DIRECTIONAL | WELD_OPT_ECCENTRICITY);
  EXPECT_EQ(b.force_input, WELD_FORCES_PER_LENGTH);
  EXPECT_EQ(b.n_ed, 1.0);
  EXPECT_EQ(b.m_p_ed_Nm, 2.0);
  EXPECT_EQ(b.m_s_ed_Nm, 3.0);
  EXPECT_EQ(b.v_s_ed, 5.0);
  EXPECT_EQ(b.f_tau_par, 300.0);  // one weld: not doubled
  EXPECT_EQ(b.tau_par, 8.0);
  EXPECT_EQ(b.f_w_ed_given, 400.0);
  EXPECT_EQ(b.filler_plate, 1);
  EXPECT_EQ(b.filler_plate_thickness, 3.0);
  EXPECT_EQ(b.plate2.thickness, 12.0);
  EXPECT_EQ(b.spare_int, 11);
  EXPECT_EQ(b.spare_double, 12.5);
  EXPECT_EQ(Weld_Geometry_Equal(&a.geometry, &b.geometry), 1);
  // A null file makes both saving and loading return 1, the failure code; 0 means success.
  EXPECT_EQ(Weld_Save_Connection(nullptr, &a), 1);
  EXPECT_EQ(Weld_Load_Connection(nullptr, &b), 1);
}

TEST_F(WeldElementTest, OlderVersions) {
  WeldRecord source = Element();
  // Version 3: sides stored the other way round (1: two welds), no M_p.
  WeldRecord r;
  Weld_Init(&r);
  // The tail runs: options, kind of force input, N, V_p, M_s, V_s, three forces per length, three
  // stresses, the given F_w and τ_w, then sides and filler flag. M_s stands before V_s, unlike the
  // order in which Element sets them.
  std::string v3 = Old_Connection(3, source, " 0 0 1.0 4.0 3.0 5.0 100.0 200.0 300.0 6.0 7.0 8.0 400.0 9.0 1 0\n");
  ASSERT_EQ(Read_Record_Text(v3, &r, Weld_Load_Connection), 0);
  EXPECT_EQ(r.sides, WELD_SIDES_BOTH);
  // The stored flag 0 decides, although the filler plate record in the same text has a thickness
  // of 3 mm.
  EXPECT_EQ(r.filler_plate, 0);
  EXPECT_EQ(r.m_p_ed_Nm, 0.0);
  EXPECT_EQ(r.options, WELD_OPT_ECCENTRICITY);

  // Version 4, two welds, forces per length: those were the forces of one weld.
  Platform_Log_Clear();
  Weld_Init(&r);
  // The second number, 1, selects forces per length, and M_p = 2.0 is appended at the very end,
  // after the filler flag.
  std::string v4 = Old_Connection(4, source, " 0 1 1.0 4.0 3.0 5.0 100.0 200.0 300.0 6.0 7.0 8.0 400.0 9.0 1 1 2.0\n");
  ASSERT_EQ(Read_Record_Text(v4, &r, Weld_Load_Connection), 0);
  EXPECT_EQ(r.sides, WELD_SIDES_BOTH);
  // With two welds the forces per length are doubled to cover both: 100 becomes 200, 200 becomes
  // 400, 300 becomes 600 and the given F_w 400 becomes 800. The given stress τ_w stays 9, since a
  // stress does not depend on the number of welds.
  EXPECT_EQ(r.f_sigma, 200.0);
  EXPECT_EQ(r.f_tau_perp, 400.0);
  EXPECT_EQ(r.f_tau_par, 600.0);
  EXPECT_EQ(r.f_w_ed_given, 800.0);
  EXPECT_EQ(r.tau_w_ed_given, 9.0);
  EXPECT_EQ(r.m_p_ed_Nm, 2.0);
  EXPECT_EQ(Messages_With("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***"),
            1);
  // In batch mode no message.
  Platform_Log_Clear();
  g_batch_mode = 1;
  ASSERT_EQ(Read_Record_Text(v4, &r, Weld_Load_Connection), 0);
  g_batch_mode = 0;
  EXPECT_EQ(Messages_With("Bemessungskräfte"), 0);

  // Version 0: the place of V_s holds the weld length.
  Weld_Init(&r);
  std::string v0 = Old_Connection(0, source, " 0 0 1.0 4.0 3.0 250.0 100.0 200.0 300.0 6.0 7.0 8.0 400.0 9.0\n");
  ASSERT_EQ(Read_Record_Text(v0, &r, Weld_Load_Connection), 0);
  // The 250 in the tail replaces the 200 already read with the geometry, and V_s becomes 0 instead
  // of taking the length as a force. This tail ends after τ_w, so sides and filler flag cannot be
  // read and have to be derived.
  EXPECT_EQ(r.geometry.length, 250.0);
  EXPECT_EQ(r.v_s_ed, 0.0);
  EXPECT_EQ(r.sides, WELD_SIDES_BOTH);
  EXPECT_EQ(r.filler_plate, 1);  // from t_p 3 mm
}

TEST_F(WeldElementTest, SingleWeldNoticeAndNewerFiles) {
  WeldRecord source = Element(), r;
  // Sectional forces on a one-sided weld with no options set: loading must switch on the
  // eccentricity bit by itself and tell the user once.
  source.force_input = WELD_FORCES_SECTIONAL;
  source.options = 0;
  std::string text = Record_Text(source, Weld_Save_Connection);
  Weld_Init(&r);
  r.check = 1;
  Platform_Log_Clear();
  ASSERT_EQ(Read_Record_Text(text, &r, Weld_Load_Connection), 0);
  EXPECT_EQ(Messages_With("Einseitige Schweißnaht:"), 1);
  EXPECT_EQ(r.options & WELD_OPT_ECCENTRICITY, WELD_OPT_ECCENTRICITY);

  std::string newer = text;
  // The first three characters are the version line " 7\n". Only they change, so the rest is still
  // well-formed and the refusal can come only from the version.
  newer.replace(0, 3, " 8\n");
  WeldRecord before = r;
  EXPECT_EQ(Read_Record_Text(newer, &r, Weld_Load_Connection), 1);
  EXPECT_EQ(r.n_ed, before.n_ed);
  EXPECT_EQ(Read_Record_Text(" 9999\n", &r, Weld_Load_Connection), 1);
  // Cut off inside the forces.
  EXPECT_EQ(Read_Record_Text(text.substr(0, text.size() - 40), &r, Weld_Load_Connection), 1);
}

TEST_F(WeldElementTest, ConnectionPrintout) {
  WeldRecord r = Element();
  r.sides = WELD_SIDES_BOTH;
  r.check = 1;
  r.force_input = WELD_FORCES_SECTIONAL;
  // Without the directional bit the printout has to name the simplified method ("vereinfachtes
  // Verfahren").
  r.options = 0;
  // Forces are held in N and printed in kN: 100e3 gives 100.00 kN.
  r.n_ed = 100e3;
  Weld_Print_Connection(&r, doc.f, 1);
  std::string text = Printed();
  EXPECT_NE(text.find("╬HVerbindungsmittel\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("Futterblech mit Dicke t╬\\p╬r = 3.0 mm\n"), std::string::npos) << text;
  EXPECT_NE(text.find("vereinfachtes Verfahren\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Normalkraft  N╬\\Ed╬r = 100.00 kN\n"), std::string::npos) << text;
  DocCapture none;
  Weld_Print_Connection(&r, nullptr, 1);
  EXPECT_EQ(none.Bytes(), "");
}

TEST_F(WeldElementTest, Description) {
  // Each row gives the geometry, the sides and the print mode. Sides 0 prints as two-sided, and a
  // length of 0 leaves the length out. An angle of 90° is not mentioned; 60° prints as 60° / 120°
  // for two welds, the second being 180° − 60°, but as 60° alone for one. Mode 1 gives just the
  // throat of a fillet weld and nothing for a butt weld.
  struct Case {
    const char* name;
    int kind, full_penetration, full_length, sides, mode;
    double a, l_w, theta, e;
    const char* expected;
  } cases[] = {
      {"fillet", WELD_FILLET, 0, 0, 0, 0, 5, 200, 90, 0,
       "Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm\n"},
      {"fillet 60", WELD_FILLET, 0, 0, 0, 0, 5, 200, 60, 0,
       "Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm, Öffnungswinkel ┌ = 60° / 120°\n"},
      {"fillet 60 round the ends", WELD_FILLET, 0, 1, 1, 0, 5, 200, 60, 0,
       "Kehlnaht, einseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm (voll ausgeführt),\n"
       "Öffnungswinkel ┌ = 60°\n"},
      {"butt in line", WELD_BUTT, 1, 0, 0, 0, 0, 200, 0, 0,
       "Stumpfnaht (durchgeschweißt), Nahtlänge l╬\\w╬r = 200.0 mm, Stoß\n"},
      {"partial butt", WELD_BUTT, 0, 0, 1, 0, 6, 0, 90, 0, "Stumpfnaht (nicht durchgeschweißt, einseitig, Nahtdicke a = 6.0 mm)\n"},
      {"throat first", WELD_FILLET, 0, 0, 0, 1, 4, 0, 90, 0, "Nahtdicke a = 4.0 mm\n"},
      // a' = 5 - 2 cos45 = 3.59 mm.
      {"penetration", WELD_FILLET, 0, 0, 0, 3, 5, 0, 90, 2,
       "Kehlnaht, wirks. Nahtdicke a = 5.0 mm\nEinbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 3.6 mm\n"},
      {"plug mode 2", WELD_PLUG, 0, 0, 1, 2, 10, 0, 90, 0, ""},
      {"butt mode 1", WELD_BUTT, 1, 0, 0, 1, 10, 0, 90, 0, ""},
  };
  for (const Case& c : cases) {
    WeldGeometry g;
    Weld_Init_Geometry(&g);
    g.kind = c.kind;
    g.full_penetration = c.full_penetration;
    g.full_length = c.full_length;
    g.throat = c.a;
    g.length = c.l_w;
    g.angle = c.theta;
    g.penetration = c.e;
    DocCapture out;
    Weld_Print(&g, c.sides, 0, 0, out.f, 1, c.mode);
    std::string text = out.Bytes();
    // The text lines (each written after a blank), without the paragraph records.
    std::string lines;
    // Each piece keeps its newline, so the expected texts can be compared with their line breaks.
    // A line that starts with a blank loses that one blank and is kept; other lines are dropped. A
    // last line without a newline is still examined before the loop ends.
    for (size_t p = 0; p < text.size();) {
      size_t nl = text.find('\n', p);
      std::string line = text.substr(p, nl == std::string::npos ? std::string::npos : nl - p + 1);
      if (line.rfind(" ", 0) == 0) lines += line.substr(1);
      if (nl == std::string::npos) break;
      p = nl + 1;
    }
    EXPECT_EQ(lines, c.expected) << c.name << "\n" << text;
  }
}

TEST_F(WeldElementTest, FillerMetalLine) {
  WeldGeometry g;
  Weld_Defaults(&g);
  g.filler_metal = 1;
  g.filler_class = 2;
  // Weld_Defaults left the 500 N/mm² of class 0 in the record; the printout below must show the
  // 770 N/mm² of class 2.
  Weld_Validate(&g, 0, 0, 0, 0, nullptr, 0, "", 0);
  Weld_Print(&g, 0, 0, 1, doc.f, 1, 0);
  EXPECT_TRUE(Printed_Has("Schweißzusatzwerkstoff bei hochfesten Blechen G69: Zugfestigkeit f╬\\u,FM╬r = 770.0 N/mm²\n"))
      << Printed();
  DocCapture brief;
  // With the sixth argument 0 the line ends right after the name G69, without the strength. With
  // the fourth argument 0, as in the last call, the line is absent although filler_metal is set.
  Weld_Print(&g, 0, 0, 1, brief.f, 0, 0);
  EXPECT_NE(brief.Bytes().find("Blechen G69\n"), std::string::npos);
  DocCapture plain;
  Weld_Print(&g, 0, 0, 0, plain.f, 1, 0);
  EXPECT_EQ(plain.Bytes().find("Schweißzusatzwerkstoff"), std::string::npos);
}
