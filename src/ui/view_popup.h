#pragma once
// The open drop-down list of a choice list or picture choice: where it lies,
// what it shows, and its drawing.

#include "ui/view.h"

struct ViewPopup {
  int x0, top, x1, bottom;  // the list on the screen
  int text_x;               // choice lists: the entries' left edge
  int row_height;
  int rows;         // visible rows
  int entries;
  int first;        // first visible entry
  int highlighted;
  bool bar;         // a scroll bar when not all entries fit
  int track;        // its track length
  int thumb;        // thumb size
  int thumb_pos;    // thumb offset along the track
};

// The list of a choice list whose field baseline is at x, y on the screen.
ViewPopup Choice_Popup_Layout(int x, int y, const ViewNode* node);
// The list of a picture choice whose box's top left is at x, y, in a view
// whose visible part spans view_top ... view_bottom on the screen.
ViewPopup Picture_Popup_Layout(int view_top, int view_bottom, int x, int y, const ViewNode* node);
// The thumb after the first visible entry changed.
void Popup_Place_Thumb(ViewPopup* p);

void Choice_Popup_Draw(const ViewPopup* p, const ViewNode* node);
void Picture_Popup_Draw(const ViewPopup* p, const ViewNode* node);
