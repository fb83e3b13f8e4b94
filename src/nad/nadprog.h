#pragma once
// Programs installed beside this one, the rules they use, and the version text
// of a program folder.

// The version text of the product folder under EXEC (its VERSION file), in a
// static buffer valid until the next call; null when EXEC is unset, the file
// cannot be read or it holds no text.
const char* Read_Program_Version(const char* folder);
