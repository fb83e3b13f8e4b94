#pragma once
// Texts of the drawing writer: single texts in a graphic block with a chosen
// alignment, texts at the block's text angle, labels on a blank framed box or
// in a blank circle, and the sample sheet of all fill patterns. Positions are
// model units; while the plot file is open each text also goes into it as a
// text entity. Writers return 0, or -1 for a null stream or a failed write.
// A null text is written as an empty one.

#include "platform/olidocfwd.h"

// Unrotated texts: record 2 for the plain form, record 9 with an alignment
// code for the others.
int Oli_Draw_Text(double x, double y, const char* text);
int Oli_Draw_Text_Middle_Right(double x, double y, const char* text);
int Oli_Draw_Text_Centered(double x, double y, const char* text);
// Centred and turned by 90 degrees.
int Oli_Draw_Text_Vertical(double x, double y, const char* text);
int Oli_Draw_Text_Top_Centered(double x, double y, const char* text);
int Oli_Draw_Text_Bottom_Centered(double x, double y, const char* text);

// Texts at the block's text angle (record 14 first), at the turned point.
int Oli_Draw_Text_Angled(double x, double y, const char* text);
int Oli_Draw_Text_Rotated_Centered(double x, double y, const char* text);

// Formatted texts (at most 255 characters) with an alignment by kinds:
// horizontal 3 starts the text at the point, 4 centres it, 1 ends it there;
// vertical 0 hangs it below the point, 4 centres it on the point, any other
// kind (2) stands it on the point.
int Oli_Draw_Text_Format(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int Oli_Draw_Text_Rotated_Format(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// The text centred on a blank framed box, as one group; height in paper
// centimetres over the scale gives the box's size in model units.
int Oli_Draw_Boxed_Text(const char* text, double x, double y, double height, double scale);
// Line weight 2, then the boxed text.
int Oli_Draw_Boxed_Text_Scaled(double x, double y, double height, double scale, const char* text);
int Oli_Draw_Boxed_Text_Format(double x, double y, double height, double scale, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Text height record, then the boxed text at the block's y scale.
int Oli_Draw_Boxed_Text_Height(double x, double y, double height, const char* text);
int Oli_Draw_Boxed_Number(double x, double y, double height, int number);

// The text centred in a blank circle, as one group.
int Oli_Draw_Circled_Text(double x, double y, double height, double scale, const char* text);
int Oli_Draw_Circled_Text_Format(double x, double y, double height, double scale, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int Oli_Draw_Circled_Number(double x, double y, double height, double scale, int number);

// The sample of all 65 fill patterns: a heading line and a graphic block of
// 15 cm by 26 cm with rows of six fields.
int Oli_Write_Fill_Pattern_Sheet(OliDoc* stream);
// Writes the sample into ".TMP" of the working directory and shows it; the
// viewer's result, 0 when the file cannot be made.
int Oli_Show_Fill_Pattern_Sheet(void);
