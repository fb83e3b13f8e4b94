#pragma once
// Test hooks of the selection lists of property sheets; program code does not
// use them. Headless, a list is only a record of the texts appended to it.

#include <string>
#include <vector>

// The texts appended to the list with this handle, in call order (code page
// 850 bytes); empty for a list nobody filled.
std::vector<std::string> Platform_List_Texts(int list);
// The colours passed with those texts, in the same order.
std::vector<int> Platform_List_Colours(int list);
// The texts appended to the list of a field of a sheet, in call order.
std::vector<std::string> Platform_List_Texts(int sheet, int field);
// Forgets every list.
void Platform_Lists_Clear();
