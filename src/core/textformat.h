#pragma once
// printf formatting into a string, as vsnprintf formats it, byte for byte.
// The printout's formats (text, %d, %u, %x, %s, %c, and %f, %lf and %g
// with an optional precision) are formatted here directly; the C library's printf spent most
// of a printout's time on them. Every other format goes to vsnprintf.

#include <cstdarg>
#include <string>

// Appends the formatted text to out; the number of bytes appended, or a
// negative value when vsnprintf refuses the format (out then unchanged).
int Text_Format_Append(std::string* out, const char* format, va_list args);
