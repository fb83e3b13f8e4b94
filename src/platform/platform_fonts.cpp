// Built-in raster fonts of the stand-in. The metrics are ours: a fixed font of
// 8 px, a proportional normal font averaging about 6.5 px, a large font of
// 8 px and a small one of about 4.5 px per character.

#include <cstring>
#include <mutex>
#include <vector>

#include "platform/kvrowin.h"

int RFONT_HEIGHT = 13;
int RFONT_WIDTH = 6;
int RFONT_SPACE = 1;

namespace {

std::recursive_mutex g_font_mutex;
int g_font = RFONT_NORMAL;
std::vector<int> g_font_stack;

int Known_Font(int font) {
  font &= ~0x70000;  // style bits of a font word
  switch (font) {
    case RFONT_FIXED:
    case RFONT_NORMAL:
    case RFONT_LARGE:
    case RFONT_SMALL:
    case RFONT_EDITOR:
      return font;
    default:
      return RFONT_NORMAL;
  }
}

void Select(int font) {
  g_font = Known_Font(font);
  switch (g_font) {
    case RFONT_FIXED: RFONT_HEIGHT = 14; RFONT_WIDTH = 7; RFONT_SPACE = 1; break;
    case RFONT_LARGE: RFONT_HEIGHT = 16; RFONT_WIDTH = 7; RFONT_SPACE = 1; break;
    case RFONT_SMALL: RFONT_HEIGHT = 10; RFONT_WIDTH = 4; RFONT_SPACE = 1; break;
    case RFONT_EDITOR: RFONT_HEIGHT = 14; RFONT_WIDTH = 6; RFONT_SPACE = 1; break;
    default: RFONT_HEIGHT = 13; RFONT_WIDTH = 6; RFONT_SPACE = 1; break;
  }
}

// Advance of one byte in the proportional normal font.
int Normal_Advance(unsigned char c) {
  if (std::strchr("il.,:;!'|", c) && c) return 3;
  if (std::strchr("Ijft r()[]", c) && c) return 4;
  if (std::strchr("mwMW", c) && c) return 10;
  if (c >= 'A' && c <= 'Z') return 8;
  if (c >= '0' && c <= '9') return 7;
  return 6;
}

int Advance(int font, unsigned char c) {
  switch (font) {
    case RFONT_FIXED:
    case RFONT_LARGE:
      return 8;
    case RFONT_SMALL: {
      int a = Normal_Advance(c);
      return a <= 3 ? 2 : a >= 10 ? 7 : a >= 8 ? 6 : a == 7 ? 5 : a == 4 ? 3 : 4;
    }
    default:
      return Normal_Advance(c);
  }
}

}  // namespace

void Init_RFont(void) {
  std::lock_guard<std::recursive_mutex> lock(g_font_mutex);
  g_font_stack.clear();
  Select(RFONT_NORMAL);
}

void Pop_RFont(int font) {
  std::lock_guard<std::recursive_mutex> lock(g_font_mutex);
  g_font_stack.push_back(g_font);
  Select(font);
}

void Push_RFont(int font) { Pop_RFont(font); }

void Push_RFont(void) {
  std::lock_guard<std::recursive_mutex> lock(g_font_mutex);
  if (g_font_stack.empty()) return;
  int f = g_font_stack.back();
  g_font_stack.pop_back();
  Select(f);
}

void Pop_RFont(void) { Push_RFont(); }

int Platform_Current_RFont(void) { return g_font; }

void pxQTxX(const char* text, int length, int* x0, int* y0, int* x1, int* y1) {
  std::lock_guard<std::recursive_mutex> lock(g_font_mutex);
  int width = 0;
  if (text) {
    for (int i = 0; text[i] && (length < 0 || i < length); ++i) {
      width += Advance(g_font, static_cast<unsigned char>(text[i]));
    }
  }
  int descent = RFONT_HEIGHT / 4;
  if (x0) *x0 = 0;
  if (x1) *x1 = width;
  if (y0) *y0 = -(RFONT_HEIGHT - descent);
  if (y1) *y1 = descent;
}
