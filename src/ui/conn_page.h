#pragma once
// The connection page: one beam side's connection (welded, end plate, flange
// angles or splice plates) with its bolts, bolt rows and welds, beside the
// live sketch of the joint. The right- and left-connection registers build it
// into the main scroll view on every draw.

#include "joint/jointdata.h"

// Page modes.
inline constexpr int CONN_PAGE_NORMAL = 0;
inline constexpr int CONN_PAGE_END_PLATE_ONLY = 2;  // thermal-layer splices: the end plate is the only kind
inline constexpr int CONN_PAGE_SPLICE_PLATES = 3;   // splice plates are the only kind

// The red line standing in for the splice-plate input until it is built.
inline constexpr const char* CONN_PAGE_SPLICE_MISSING = "Laschenstoß: Eingabe in dieser Fassung noch nicht enthalten";
// The program hints of a clamped row count.
inline constexpr const char* CONN_PAGE_ROWS_HINT = "Es sind höchstens 20 Schraubenreihen möglich.";
// The head plate stops at the rows its record stores, as the bolt rows do.
inline constexpr const char* CONN_PAGE_STRAP_ROWS_HINT = CONN_PAGE_ROWS_HINT;
inline constexpr int CONN_PAGE_MAX_STRAP_ROWS = JOINT_MAX_ROWS;

// Adds every node of the page for side 0 (right) or 1 (left) of the model
// from (x, *y) down and leaves the page's lower end in *y. right is the
// right edge available; editable 0 greys every field; no_flange_angles 1
// hides the flange-angle kind; mode one of CONN_PAGE_*; further_settings 0
// hides the advanced options and resets them; separate_window 1 gives two
// input columns and no sketch.
void Sheet_Connection_Parameter_Page(ConnectionModel* m, int side, int view, int x, int* y, int step, int small_step,
                                     int right, int editable, int no_flange_angles, int mode, int further_settings,
                                     int separate_window);

// Hands the page to the register frame (start-up).
void Sheet_Register_Connection_Parameter_Page(void);

// The change callbacks of the row counts: n to 1 ... 20, n_z to 1 ... 21,
// each with its hint once per clamped value.
void Conn_Page_Clamp_Bolt_Rows(int unused, double* n);
void Conn_Page_Clamp_Strap_Rows(int unused, double* n);
// Back to the start: no clamped count hinted yet.
void Conn_Page_Rows_Reset(void);
