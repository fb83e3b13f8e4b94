#pragma once
// One set of fonts and colour indices for every input page and sketch, and the
// ring of activity flags that the pages hand to their fields.

// Colours are platform colour indices; fonts are raster-font words (the bit
// 0x10000 asks for bold).
struct ScreenStyle {
  int grey_160;
  int green_pale;
  int orange_pale;
  int lilac_grey;
  int grey_233;
  int green_light;
  int grey_180;
  int khaki_pale;
  int grey_224;
  int yellow_pale;
  int red_light;
  int rose_pale;
  int rose;
  int apricot_pale;
  int green_grey;
  int green_soft;
  int blue_pale;
  int blue_soft;
  int system_background;
  int brown_2;
  int orange;
  int grey_192;
  int red_177;
  int sketch_fill;  // profile sketches whose own colour is negative
  int red_170;
  int green;
  int red;
  int brown;
  int blue;
  int grey_130;  // hint texts
  int unit_text;  // units beside fields: legible (4.5:1 and more) on the sheet
  int white;
  int text_colour;  // all normal texts and lines
  int inactive_value;
  int active_value;  // target of the activity pointer of always editable fields
  int font_small;
  int font_normal;
  int font_bold;
  int font_bold_large;
};

extern ScreenStyle g_screen_style;

// Fills every field of g_screen_style; each call gives the same values.
void Init_Screen_Style(void);
// Replaces the sketch fill colour and returns it.
int Set_Sketch_Fill_Colour(int colour);

inline constexpr int FIELD_RING_SLOTS = 1000;

struct FieldActiveRing {
  int slots[FIELD_RING_SLOTS];
  int index;  // the slot taken last, -1 after a reset
};

extern FieldActiveRing g_field_active_ring;

// Index -1 and every slot 0 (greyed); returns 0. Pages call it before they
// rebuild their fields.
int Sheet_Reset_Field_Flags(void);
// Takes the next slot (after slot 999 comes slot 0), stores value (the style's
// active or inactive value) and returns the slot as the field's activity
// pointer. The first slot taken beyond 1000 since the last reset says so once
// on standard error: that page has outgrown the ring.
int* Sheet_Take_Field_Flag(int value);
