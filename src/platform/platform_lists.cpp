// Selection lists of property sheets. Without a screen a list is the record of
// what was appended to it; the sheet that would show it reads the same record.

#include <climits>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_test_lists.h"

namespace {

struct ListItem {
  std::string text;
  int colour;
};

// A list handle has no field; it is keyed with a field number no sheet uses,
// so both kinds of list live in one table.
constexpr int NO_FIELD = INT_MIN;

std::recursive_mutex g_lists_mutex;
std::map<std::pair<int, int>, std::vector<ListItem>> g_lists;

void Append(int a, int b, const char* text, int colour) {
  std::lock_guard<std::recursive_mutex> lock(g_lists_mutex);
  g_lists[{a, b}].push_back({text ? text : "", colour});
}

std::vector<std::string> Texts(int a, int b) {
  std::lock_guard<std::recursive_mutex> lock(g_lists_mutex);
  std::vector<std::string> out;
  auto it = g_lists.find({a, b});
  if (it != g_lists.end()) {
    for (const ListItem& item : it->second) out.push_back(item.text);
  }
  return out;
}

}  // namespace

void Fill_Stringlist_of_PS(int list, const char* text, int colour) { Append(list, NO_FIELD, text, colour); }

// A sheet's field list has no colour of its own: the sheet draws it in its text colour.
void Fill_Stringlist_of_PS(int sheet, int field, const char* text) { Append(sheet, field, text, -1); }

std::vector<std::string> Platform_List_Texts(int list) { return Texts(list, NO_FIELD); }

std::vector<std::string> Platform_List_Texts(int sheet, int field) { return Texts(sheet, field); }

std::vector<int> Platform_List_Colours(int list) {
  std::lock_guard<std::recursive_mutex> lock(g_lists_mutex);
  std::vector<int> out;
  auto it = g_lists.find({list, NO_FIELD});
  if (it != g_lists.end()) {
    for (const ListItem& item : it->second) out.push_back(item.colour);
  }
  return out;
}

void Platform_Lists_Clear() {
  std::lock_guard<std::recursive_mutex> lock(g_lists_mutex);
  g_lists.clear();
}
