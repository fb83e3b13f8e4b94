#pragma once
// Text blocks: free multi-line texts held as heap strings (null = absent), and
// their form in the line-oriented data files: "TXB<length>\n", then lines of
// «up to 100 characters» with each newline written as the byte 0x01.

#include <cstdio>

// A zero-filled buffer of len + 1 bytes with at most len characters of source;
// a null source gives a single newline. Null when memory runs out.
char* Text_Block_Create(const char* source, int len);
// The file form. The chunks cannot quote their own closing byte: a » of the
// text is written as '"' and a 0x01 as a blank, so the rest reads back whole.
void Text_Block_Write(FILE* file, const char* text);
// A new heap string, null for a missing or malformed header or a length of 0.
// A file that ends early gives what was read; chunk data beyond the announced
// length is dropped.
char* Text_Block_Read(FILE* file);
// strlen + 1, 0 for null.
int Text_Block_Size(const char* text);
// Frees a non-null text; returns null for the caller to assign back.
char* Text_Block_Free(char* text);
