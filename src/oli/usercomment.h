#pragma once
// The user's remark in the printout, beside the comment logo or on its own.

#include "platform/olidocfwd.h"

// Nothing for a null or empty text, a single blank or a single line end.
void Print_User_Comment_With_Logo(OliDoc* doc, const char* text);
void Print_User_Comment(OliDoc* doc, const char* text);
