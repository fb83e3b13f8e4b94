// The user's remark in the printout: beside the comment logo (a 1.2 cm
// picture at the left margin, the text indented past it) or on its own.

#include "oli/usercomment.h"

#include <cstring>

#include "oli/olipara.h"
#include "oli/ucomment.h"
#include "platform/kvrogrft.h"
#include "platform/kvrowin.h"

namespace {

// Prints a user's remark as wrapped text between a group of flags switched on and one closing
// flag. The logo variant first writes a picture record, then returns to the stored height and sets
// the text in narrower margins beside it. Texts not worth printing return before any flag or
// margin is touched, so the pairs stay balanced.
constexpr int kFlagsOn[3] = {0x1000000, 0x8000000, 512};
constexpr int kFlagsOff = 0x2000000;

// The comparisons are exact: two blanks, or a blank with a line end, still print.
bool Worth_Printing(const char* text) {
  return text && *text && std::strcmp(text, " ") != 0 && std::strcmp(text, "\n") != 0;
}

void Flags_On(OliDoc* doc) {
  for (int f : kFlagsOn) OLI_setFlags(doc, f);
}

void Wrapped_In_Font(OliDoc* doc, const char* text, int width) {
  Print_Wrapped_Text_Set_Width(width);
  Pop_RFont(RFONT_NORMAL);
  Oli_Para_Reset();
  Print_Wrapped_Text(doc, text);
  Oli_Para_Set_Close_Flag();
  Oli_End_Text_Block(doc);
  Push_RFont();
}

}  // namespace

void Print_User_Comment_With_Logo(OliDoc* doc, const char* text) {
  if (!doc || !Worth_Printing(text)) return;
  Flags_On(doc);
  OLI_storeYPosition(doc, 1);
  static const char* const kLogo[] = {"#SHOWGRAFIC\n", "0 0 0\n", "0 0 0\n", "-1\n", "0.0 1.2 1.2 0.0\n"};
  for (const char* line : kLogo) Oli_Stream_Write(doc, line);
  Oli_Stream_Printf(doc, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
  Oli_Stream_Write(doc, "-1\n");
  OLI_pushMargins(doc);
  // 1.4 cm leaves 0.2 cm between the 1.2 cm picture and the text.
  OLI_setMarginsCM(doc, 1, 1.4, 0);
  OLI_restoreYPosition(doc, 1);
  Wrapped_In_Font(doc, text, 600);
  OLI_popMargins(doc, 0x100000);
  OLI_setYPositionCM(doc, 4, 0.0);
  OLI_setFlags(doc, kFlagsOff);
}

void Print_User_Comment(OliDoc* doc, const char* text) {
  if (!doc || !Worth_Printing(text)) return;
  Flags_On(doc);
  Wrapped_In_Font(doc, text, 675);
  OLI_setFlags(doc, kFlagsOff);
}
