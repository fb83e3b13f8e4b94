#pragma once
// Reinforcing-bar arithmetic over the standard diameters (lengths in metres,
// areas in m²) and the calculator sheet "Bew.fläche Stabstahl".

inline constexpr int REBAR_DIAMETERS = 10;
// 6, 8, 10, 12, 14, 16, 20, 25, 28 and 32 mm.
extern const double g_rebar_diameters[REBAR_DIAMETERS];
// The sheet's rows: the first nine diameters.
inline constexpr int REBAR_SHEET_ROWS = 9;

// The largest standard diameter strictly below d; -1.0 when d <= 0.006.
double Rebar_Next_Smaller_Diameter(double d);
// a + b + d/2 for one layer (0 or 1), a + b + d for more.
double Rebar_Axis_Distance(double a, double b, int layers, double d);
int Rebar_Count_For_Area(double area, double d);
int Rebar_Count_For_Area_Rest(double area, double d, int k, double area0);
// The spacing giving the area per metre, down to half centimetres.
double Rebar_Spacing_For_Area(double area, double d);
// Index of the first diameter whose m groups of n bars reach area; -1 none.
int Rebar_Diameter_Index_For_Area(double area, int n, int m);
// The first count from start_count and diameter index first..last whose m
// groups reach area; 1 with *n and *index stored, 0 (nothing stored) when the
// arguments allow no pair (m < 1, area not finite and positive, first > last)
// or none up to 10 000 bars.
int Rebar_Count_And_Diameter(double area, int start_count, int first, int last, int m, int* n, int* index);
double Rebar_Area(int n, double d);
double Rebar_Bundle_Area(int n, int k, double d);
double Rebar_Area_Per_Spacing(double s, double d);
int Rebar_Count_For_Length(double length, double spacing);
int Rebar_Count_In_Width(double width, double edge, double gap, double d);
double Rebar_Circle_Spacing(int n, double r);
double Rebar_Line_Spacing(int n, double length);
int Rebar_Count_On_Circle(double s, double r);

// The modal sheet: the total area in m² of the counts typed per diameter,
// or -1.0 when cancelled. The counts stay for the next opening.
double Rebar_Area_Dialog(void);
// The sheet's counts (whole bars count; a fraction is cut off).
double* Rebar_Sheet_Counts(void);
// Back to the start: no counts, the sheet centred at its next opening.
void Rebar_Sheet_Reset(void);
