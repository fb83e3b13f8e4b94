#pragma once
// The input of a beam splice with cover plates on the connection page: the
// gap, contact and centring rows, and per part (top flange, web, bottom
// flange) its plates, fillers and the bolt groups in the left and the right
// beam beside the pictures that name the dimensions. The counts, fillers,
// offsets and equality switches are the sheet mirror's; the rest is bound
// to the model, whose fastener records are in sheet units while it is in
// the sheet state.

#include "joint/jointdata.h"

// The pictures beside the bolt groups and their sizes in pixels.
inline constexpr const char* SPLICE_FLANGE_PICTURE = "lasche1.bmp";
inline constexpr int SPLICE_FLANGE_PICTURE_W = 160, SPLICE_FLANGE_PICTURE_H = 114;
inline constexpr const char* SPLICE_INNER_PICTURE = "lasche2.bmp";
inline constexpr int SPLICE_INNER_PICTURE_W = 160, SPLICE_INNER_PICTURE_H = 83;
inline constexpr const char* SPLICE_WEB_PICTURE = "lasche3.bmp";
inline constexpr int SPLICE_WEB_PICTURE_W = 167, SPLICE_WEB_PICTURE_H = 109;

// One bolt group (group 0 in the left beam, 1 in the right) of a part
// (MIRROR_SPLICE_*) from (x, *y) down; one activity slot for the whole
// block, on while editable and the part's outer plate is on. Returns the
// new y, which is also left in *y.
// The clamp of a splice bolt group's count of rows and of bolts per row (at
// 0); the field takes no count whose group, with the other count, would hold
// more bolts than the record stores.
void Sheet_Clamp_Splice_Count(int unused, double* value);

int Bolt_Row_Block(SplicePlateRecord* record, int part, int group, int view, int x, int* y, int step,
                   int short_step, int width, int editable, int uniform_bolts, int further_settings);

// One part: the outer-plate switch, the plates, the read-only fillers, the
// chamfer flag (web) and the bolt groups with the pictures. A flange part's
// chamfer flag is cleared. *count (the page's profile-block number) is left
// as it is. Returns the new y, which is also left in *y.
int Splice_Plate_Block(SplicePlateRecord* record, int part, int view, int x, int* y, int step, int short_step,
                       int width, int editable, int uniform_grade, int uniform_bolts, int further_settings,
                       int* count);

// The column the section fills and the page's geometry around it. In the
// two-column layout the section may switch to the second column (R + 40,
// 400 wide) at the page's first row; the page takes X, R, second_column
// and first_column_end back.
struct SpliceSectionColumns {
  int X, R;              // the column being filled
  int y_first;           // the page's first row
  int separate_window;   // 1: two columns, no sketch
  int sx, fx, ux;        // symbol, field and unit columns from X (mode 3: 220, 250, 315)
  int second_column;     // 1 once the page fills its second column
  int first_column_end;  // the first column's lower end, once switched
};

// The section for the page's side (0 or 1) of a model in the sheet state:
// gap, contact, centring with Δz, then the plate groups. Both beams must be
// I-like for the flange groups and their headings. Returns the new y, which
// is also left in *y.
int Sheet_Splice_Plate_Section(ConnectionModel* m, int side, int view, SpliceSectionColumns* c, int* y, int step,
                               int small_step, int width, int editable, int further_settings);

// 1 when both beams of the splice are I-like (I, H, DIL, S and W sections).
int Splice_Beams_I_Like(const ConnectionModel* m);
