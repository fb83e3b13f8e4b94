#pragma once
// Scanner of the printout's in-text markup, shared by the printed-length count
// and the document renderer.

#include <cstddef>

// Length of the markup that starts at text[0] (the escape byte with its code
// byte, or a whole "{...}" group), 0 when text[0] starts no markup. Never runs
// past the terminator.
size_t Oli_Markup_Length(const char* text);
