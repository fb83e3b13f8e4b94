#pragma once
// The numbers of the data files read as fscanf reads them, byte by byte
// without fscanf's cost per call (its format parsing, locking and locale).
// Same values bit for bit, same return, and the stream left where fscanf
// leaves it, also on a refused number. The C locale's rules throughout: the
// program never sets another.

#include <cstddef>
#include <cstdio>

// fscanf for formats made only of %d, %lld, %lf and blanks: the count of
// numbers read, or EOF when the stream ended before the first. Another
// directive ends the read there and is counted as not converted.
int Scan_Numbers(FILE* file, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// fscanf(file, "%<width>s", word): at most width bytes after blanks, word
// ending in a zero byte (width + 1 bytes of room): 1, or EOF at the end.
int Scan_Word(FILE* file, char* word, int width);
// fscanf(file, "%*[^ \t\r\n]"): the bytes up to the next blank, tab or line
// end passed over: 0 (even when some were), or EOF at the end.
int Skip_To_Blank(FILE* file);

// The whole of text is a plain decimal ([+-]digits[.digits][(e|E)[+-]digits])
// of at most 19 digits scaled by at most 22 powers of ten: true with the
// value strtod gives it, which sets no ERANGE for such a number. False for
// anything else (hex, inf, nan, more digits, a far exponent): strtod's case.
bool Plain_Decimal_Value(const char* text, size_t length, double* value);
