// Colour indices of the stand-in: exact colours, so no colour is ever lost.

#include <algorithm>

#include "platform/kvrowin.h"

namespace {

int Exact(int r, int g, int b) {
  r = std::clamp(r, 0, 255);
  g = std::clamp(g, 0, 255);
  b = std::clamp(b, 0, 255);
  return QVX_EXACT_COLOUR | (r << 16) | (g << 8) | b;
}

// The small fixed palette that raw colour numbers of the callers address.
void Palette_Rgb(int i, int* r, int* g, int* b) {
  static const unsigned char base[16][3] = {
      {0, 0, 0},     {0, 0, 170},   {0, 170, 0},   {0, 170, 170}, {170, 0, 0},   {170, 0, 170},
      {170, 85, 0},  {170, 170, 170}, {85, 85, 85}, {85, 85, 255}, {85, 255, 85}, {85, 255, 255},
      {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
  if (i < 16) {
    *r = base[i][0];
    *g = base[i][1];
    *b = base[i][2];
  } else if (i < 40) {
    int v = (i - 16) * 255 / 23;  // grey ramp
    *r = *g = *b = v;
  } else {
    int k = i - 40;  // 6 x 6 x 6 colour cube
    *r = (k / 36 % 6) * 51;
    *g = (k / 6 % 6) * 51;
    *b = (k % 6) * 51;
  }
}

}  // namespace

int BLACK_CI = QVX_EXACT_COLOUR | 0x000000;
int WHITE_CI = QVX_EXACT_COLOUR | 0xFFFFFF;
int BUTTON_CI = QVX_EXACT_COLOUR | (212 << 16) | (208 << 8) | 200;

int Nearest_RGB_Color(int r, int g, int b) { return Exact(r, g, b); }

int Nearest_Color_Index(int r, int g, int b) { return Exact(r, g, b); }

int GetQVXColor(int which) {
  switch (which) {
    case -21: return Exact(236, 233, 216);
    case -2: return Exact(255, 255, 255);
    case -3: return Exact(64, 64, 64);
    case -15: return Exact(128, 128, 128);
    case -6: return Exact(96, 96, 160);
    case -9: return Exact(0, 0, 0);
    case QVX_COLOUR_ACCENT: return Exact(10, 36, 106);  // the emphasised title bar's blue
    case QVX_COLOUR_MENU: return Exact(224, 224, 232);
    default: return Exact(212, 208, 200);  // -1 and unknown: the background
  }
}

int Platform_Colour_Rgb(int index, int* r, int* g, int* b) {
  int rr = 0, gg = 0, bb = 0;
  int ok = 1;
  if (index < 0) {
    ok = 0;
  } else if (index & QVX_EXACT_COLOUR) {
    rr = (index >> 16) & 0xFF;
    gg = (index >> 8) & 0xFF;
    bb = index & 0xFF;
  } else if (index <= 255) {
    Palette_Rgb(index, &rr, &gg, &bb);
  } else {
    ok = 0;
  }
  if (r) *r = rr;
  if (g) *g = gg;
  if (b) *b = bb;
  return ok;
}
