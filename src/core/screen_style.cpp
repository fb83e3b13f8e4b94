// Screen style and field-activity ring.

#include "core/screen_style.h"

#include <cstdio>

#include "core/codepage.h"
#include "platform/kvrowin.h"

ScreenStyle g_screen_style;
FieldActiveRing g_field_active_ring = {{}, -1};

namespace {

// Slots taken since the last reset; only the warning needs it.
int g_taken_since_reset = 0;

}  // namespace

void Init_Screen_Style(void) {
  ScreenStyle& s = g_screen_style;
  s.grey_160 = Nearest_RGB_Color(160, 160, 160);
  s.green_pale = Nearest_RGB_Color(230, 238, 230);
  s.orange_pale = Nearest_RGB_Color(255, 219, 183);
  s.lilac_grey = Nearest_RGB_Color(192, 192, 214);
  s.grey_233 = Nearest_RGB_Color(233, 233, 233);
  s.green_light = Nearest_RGB_Color(219, 232, 219);
  s.grey_180 = Nearest_RGB_Color(180, 180, 180);
  s.khaki_pale = Nearest_RGB_Color(228, 228, 196);
  s.grey_224 = Nearest_RGB_Color(224, 224, 224);
  s.yellow_pale = Nearest_RGB_Color(255, 255, 196);
  s.red_light = Nearest_RGB_Color(255, 100, 100);
  s.rose_pale = Nearest_RGB_Color(255, 231, 231);
  s.rose = Nearest_RGB_Color(255, 196, 196);
  s.apricot_pale = Nearest_RGB_Color(255, 231, 206);
  s.green_grey = Nearest_RGB_Color(125, 172, 125);
  s.green_soft = Nearest_RGB_Color(196, 217, 196);
  s.blue_pale = Nearest_RGB_Color(213, 213, 255);
  s.blue_soft = Nearest_RGB_Color(196, 196, 255);
  s.system_background = GetQVXColor(-1);
  s.brown_2 = Nearest_RGB_Color(128, 64, 0);
  s.orange = Nearest_RGB_Color(255, 128, 0);
  s.grey_192 = Nearest_RGB_Color(192, 192, 192);
  s.red_177 = Nearest_RGB_Color(177, 0, 0);
  s.sketch_fill = GetQVXColor(-21);
  s.red_170 = Nearest_RGB_Color(170, 0, 0);
  s.green = Nearest_RGB_Color(0, 128, 0);
  s.red = Nearest_RGB_Color(255, 0, 0);
  s.brown = Nearest_RGB_Color(128, 64, 0);
  s.blue = Nearest_RGB_Color(4, 2, 252);
  s.grey_130 = Nearest_RGB_Color(130, 130, 130);
  // 5.2:1 on the sheet's face (WCAG contrast), still lighter than the labels.
  s.unit_text = Nearest_RGB_Color(80, 80, 80);
  s.white = Nearest_RGB_Color(255, 255, 255);
  s.text_colour = Nearest_RGB_Color(0, 0, 0);
  s.inactive_value = 0;
  s.active_value = 1;
  s.font_small = RFONT_SMALL;
  s.font_normal = RFONT_NORMAL;
  s.font_bold = 0x11000;
  s.font_bold_large = 0x11001;
}

int Set_Sketch_Fill_Colour(int colour) {
  g_screen_style.sketch_fill = colour;
  return colour;
}

int Sheet_Reset_Field_Flags(void) {
  for (int& slot : g_field_active_ring.slots) slot = 0;
  g_field_active_ring.index = -1;
  g_taken_since_reset = 0;
  return 0;
}

int* Sheet_Take_Field_Flag(int value) {
  FieldActiveRing& ring = g_field_active_ring;
  ring.index = ring.index >= FIELD_RING_SLOTS - 1 || ring.index < 0 ? 0 : ring.index + 1;
  if (++g_taken_since_reset == FIELD_RING_SLOTS + 1)
    std::fprintf(stderr, "%s\n",
                 Cp850_To_Utf8("Aktivitätsring: mehr als 1000 Felder seit dem letzten Seitenaufbau").c_str());
  ring.slots[ring.index] = value;
  return &ring.slots[ring.index];
}
