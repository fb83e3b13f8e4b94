#pragma once
// printf formatting into a string, as vsnprintf formats it, byte for byte.
// The printout's formats (text, %d, %u, %x, %s, %c, %f, %lf and %g with
// the flags - 0 + and blank, a width and a precision) are formatted here
// directly; the C library's printf spent most of a printout's time on them.
// Every other format goes to vsnprintf.

#include <cstdarg>
#include <string>

// Appends the formatted text to out; the number of bytes appended, or a
// negative value when vsnprintf refuses the format (out then unchanged).
int Text_Format_Append(std::string* out, const char* format, va_list args);
// The same; *nul tells whether the text appended holds a NUL byte (from a %c
// of 0), so that a caller that writes it as a C string need not look.
int Text_Format_Append(std::string* out, const char* format, va_list args, bool* nul);

// printf's "%.*f" of the value (precision below 0: 6) into out, which holds
// TEXT_FIXED_ROOM bytes; the length written, without an ending NUL.
inline constexpr int TEXT_FIXED_ROOM = 400;
int Text_Fixed(char* out, double value, int precision);
