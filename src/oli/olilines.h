#pragma once
// Straight-edged primitives of the drawing writer: lines, rectangles, polygons,
// filled polygons, bands and open arrows. Coordinates are model units of the
// current graphic block; while the plot file is open each primitive also
// writes its plot entity. Writers return 0, or -1 for a null stream or a
// failed write.

#include "core/textline.h"

// Lines drawn as Oli_Draw_Line draws them, each stream's records gathered
// and written in large pieces, the rest when the batch ends: for the
// primitives of many lines, between whose lines nothing else writes to the
// printout or the plot file.
class OliLineBatch {
 public:
  OliLineBatch();
  // The printout's records gathered into line (null: a line of its own).
  explicit OliLineBatch(TextLine* line);
  // A chain of lines from the start through each point given to To: the
  // texts of each point made once for both lines that meet there.
  void Start(double x, double y);
  void To(double x, double y);

 private:
  // A turned point's "x y" in the printout's record and in the plot file.
  struct PointTexts {
    char oli[2 * TEXT_FIXED_ROOM + 1];
    char plot[2 * TEXT_FIXED_ROOM + 1];
    size_t oli_n = 0, plot_n = 0;
  };
  void Make(double x, double y, PointTexts* p);
  void Emit(const PointTexts& from, const PointTexts& to);

  TextLine own_;
  TextLine* oli_;
  TextLine cad_;
  bool shared_;  // both in one stream: written line by line, in order
  PointTexts points_[2];
  int last_ = 0;  // the chain's end in points_
};

int Oli_Draw_Line(double x1, double y1, double x2, double y2);
// Its record gathered into a line of the printout's stream.
void Oli_Draw_Line_Into(TextLine* line, double x1, double y1, double x2, double y2);
// The line moved by (dx, dy); no plot entity.
int Oli_Draw_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy);
int Oli_Draw_Rectangle(double x1, double y1, double x2, double y2);
int Oli_Draw_Rectangle_Centered(double x, double y, double w, double h);
int Oli_Fill_Rectangle(double x1, double y1, double x2, double y2);
int Oli_Fill_Rectangle_Centered(double x, double y, double w, double h);
// Filled rectangle with a blank rectangular hole; the fill pattern is 0 afterwards.
int Oli_Fill_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                                 double hx2, double hy2);
// n < 0: the open polyline through the first -n points; n > 0: closed.
int Oli_Draw_Polygon(int n, const double* xs, const double* ys);
// Oli_Write_Filled_Polygon while filling is enabled, else nothing.
int Oli_Fill_Polygon(int n, double* xs, double* ys);
// The arrays are turned by the block rotation during the call and turned back.
int Oli_Write_Filled_Polygon(int n, double* xs, double* ys);
// Record 18 of n points in the block frame (already turned), then end.
void Oli_Write_Point_Record(int n, const double* xs, const double* ys, const char* end);
int Oli_Fill_Triangle(double xs[3], double ys[3]);
int Oli_Fill_Quad(double xs[4], double ys[4]);
// Rectangle of the given width centred on the segment: filled while filling
// is enabled, outlined when outline is non-zero.
int Oli_Draw_Band(double x1, double y1, double x2, double y2, double width, int outline);
// Open arrow with its tip at (x1, y1), as one group.
int Oli_Draw_Arrow_Line(double x1, double y1, double x2, double y2, double head_length, double head_width);
