// A small program of the window test: it opens the platform's window, draws
// known rectangles (one of them from a second thread while the main thread
// only sleeps), shows a sheet with a cancel and an OK button and an escape
// area and a scroll area, prints every code and pointer position the sheet gives, then asks a
// yes/no question. One line per step on standard output, for the test to read.
//
//   window_probe OUTDIR [--no-wait | --edit | --forms]
//
// --forms runs a pop-up menu with a submenu at (100, 100) ("PICKED 2" after
// its second submenu item), then the letter sheet ("LETTER 132"), then puts
// a text on the desktop's clipboard and reads it back ("CLIP 53 63 E1").
//
// --sheet-forms shows a sheet with a commented OK button at (500, 300) and a
// text field at (100, 100) holding "alt" ("FIELD 14 altneu" once the user
// typed "neu" and Return into it), then the file chooser ("FILE none" when
// it was cancelled).
//
// --close-while-drawing opens and closes the window sixty times while
// four threads keep telling it of new frames, and prints "CLOSED 60".
//
// --x-errors opens the window, then on a connection of its own sends an
// event to a window that does not exist ("SENT" once the server answered)
// and maps it ("MAPPED" would follow if that error were let pass).
//
// --edit only opens the in-place number editor on 3 and prints what the user
// typed and whether the leaving key moves on ("EDITED 12.5 1").
//
// OUTDIR receives the picture of the sheet (sheet.png). --no-wait leaves out
// the wait for the test's go-ahead on standard input (a headless run).

#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_window.h"
#include "platform/platform_test.h"
#include "platform/platform_test_draw.h"

namespace {

constexpr int kCodeCancel = 11;
constexpr int kCodeOk = 12;
constexpr int kCodeArea = 13;
constexpr int kGoAheadMs = 20000;

void Rect(int r, int g, int b, int x0, int y0, int x1, int y1) {
  pxFgc(Nearest_RGB_Color(r, g, b));
  pxRect(x0, y0, x1, y1);
}

// The main thread only sleeps (blocked on its standard input) while a second
// thread draws and flushes: the window's own thread must show it.
void Draw_From_Second_Thread(bool wait) {
  std::printf("SLEEPING\n");
  std::fflush(stdout);
  std::thread painter([] {
    Rect(255, 0, 255, 200, 10, 249, 39);
    pxFlsh();
    std::printf("THREAD-DRAWN\n");
    std::fflush(stdout);
  });
  if (wait) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, kGoAheadMs) > 0) {
      char line[16];
      if (!fgets(line, sizeof line, stdin)) line[0] = 0;
    }
  }
  painter.join();
}

// The scroll area's painter: green at the top of its content, blue when
// scrolled.
int Paint_Area(int, int, int sy, int x0, int y0, int x1, int y1, void*) {
  if (sy == 0)
    Rect(0, 128, 0, x0, y0, x1, y1);
  else
    Rect(0, 0, 200, x0, y0, x1, y1);
  return 0;
}

int Run_Sheet(const std::string& outdir) {
  const int x0 = 120, y0 = 100, x1 = 519, y1 = 339;
  const int ax0 = x0 + 40, ay0 = y0 + 50, ax1 = x0 + 199, ay1 = y0 + 129;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Fenster-Prüfung ÄÖÜß", 10, PS_KIND_MODAL);
  Add_Single_Button_to_PS(x0 + 20, y1 - 40, SYMBOLIC_BREAK_RASTER, kCodeCancel);
  Add_Single_Button_to_PS(x1 - 52, y1 - 40, SYMBOLIC_OK_RASTER, kCodeOk);
  Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, kCodeArea);
  // A scroll area with a vertical slider over 1000 px of content.
  const int sx0 = x0 + 220, sy0 = y0 + 50, sx1 = x0 + 342, sy1 = y0 + 129;
  int scroll = Add_Scrollable_Area_to_PS(sx0, sy0, sx1, sy1, 1, 0, 10, 10, Paint_Area, nullptr, 1);
  Set_VSlider_Speed(Add_VSlider_to_Scrollable_Area(scroll, 5, 10, -1, 0), 0.1, 0.0);
  Resize_Origin_of_Scrollable_Area_PS(scroll, 100, 1000);
  Activate_Prop_Sheet();
  Rect(255, 255, 0, ax0, ay0, ax1, ay1);
  pxFlsh();
  std::string png = outdir + "/sheet.png";
  std::printf("PNG %d\n", Platform_Write_Png(png.c_str()));
  std::printf("AREA %d %d %d %d\n", ax0, ay0, ax1, ay1);
  std::printf("CANCEL %d %d\n", x0 + 20, y1 - 40);
  std::printf("SCROLLAREA %d %d %d %d\n", sx0, sy0, sx1, sy1);
  std::printf("READY\n");
  std::fflush(stdout);
  int code;
  do {
    code = Edit_Prop_Sheet();
    std::printf("CODE %d %d %d\n", code, M_XPOS, M_YPOS);
    if (code == kCodeArea) {
      int key = getkey();
      if (key >= 0) std::printf("KEY %d\n", key);
    }
    std::fflush(stdout);
  } while (code != kCodeCancel && code != kCodeOk && code >= 0);
  int scroll_x = -1, scroll_y = -1;
  Inquire_Scrollable_Area_PS(scroll, &scroll_x, &scroll_y);
  std::printf("SCROLLED %d %d\n", scroll_x, scroll_y);
  std::fflush(stdout);
  Undefine_Prop_Sheet();
  return code;
}

void Ask() {
  Init_Message();
  Set_Message_Title("Frage");
  Fill_Message("Prüfung fortsetzen?");
  int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
  Platform_Pending_Box_Button(1, 0, &bx0, &by0, &bx1, &by1);
  std::printf("JA %d %d %d %d\n", bx0, by0, bx1, by1);
  std::fflush(stdout);
  std::printf("ANSWER %d\n", Answer_is_Yes(0));
  std::fflush(stdout);
}

int Pick_Up() { return 1; }
int Pick_Down() { return 2; }

int Run_Forms() {
  const MenueItem sub_items[] = {{"aufsteigend", 11, 1, nullptr, " ", Pick_Up},
                                 {"absteigend", 11, 1, nullptr, " ", Pick_Down}};
  const Menue sub{2, sub_items};
  const MenueItem items[] = {{"Spalte sortieren", 16, 1, &sub, " ", nullptr},
                             {"Spalte belegen", 16, 0, nullptr, " ", nullptr}};
  const Menue menu{2, items};
  M_XPOS = 100;
  M_YPOS = 100;
  std::printf("MENU\n");
  std::fflush(stdout);
  std::printf("PICKED %d\n", Menue_Manager(&menu));
  std::fflush(stdout);
  std::printf("LETTERS\n");
  std::fflush(stdout);
  std::printf("LETTER %d\n", Get_UserSelected_SpecialCharacter());
  QVXSetClipboardText("Sc\xE1");  // code page 850: ß
  char back[16] = "";
  int n = QVXGetClipboardText(back, sizeof back);
  std::printf("CLIP");
  for (int i = 0; i < n; ++i) std::printf(" %02X", unsigned((unsigned char)back[i]));
  std::printf("\n");
  std::fflush(stdout);
  return 0;
}

int Run_Sheet_Forms() {
  char name[41] = "alt";
  Define_Prop_Sheet(40, 40, 600, 400, 1, 1, "Formulare", 10, PS_KIND_MODAL);
  int ok = Add_Single_Button_to_PS(500, 300, SYMBOLIC_OK_RASTER, kCodeOk);
  Set_Comment_to_Button_PS(ok, "bestätigen");
  Add_Text_to_PS(100, 100, 30, name, sizeof name, 14);
  Activate_Prop_Sheet();
  std::printf("SHEET\n");
  std::fflush(stdout);
  int code = Edit_Prop_Sheet();
  std::printf("FIELD %d %s\n", code, name);
  std::fflush(stdout);
  Undefine_Prop_Sheet();
  InitQVXGetFileNameEx(QVX_FILE_DIALOG_READ, "Dateiname", ".", "alle Dateien (*.*)");
  std::printf("CHOOSER\n");
  std::fflush(stdout);
  const char* file = QVXGetFileNameEx();
  std::printf("FILE %s\n", file ? file : "none");
  std::fflush(stdout);
  return 0;
}

// The window's end while other threads wake it up: a wake-up may still be
// on its way to the window, or into SDL's queue, when the window's thread
// ends. Opened and closed sixty times, four threads waking it. A window
// that does not open again in the same process is tried again (SDL opens
// the display anew each time and now and then finds it busy; the program
// itself opens its window once).
int Close_While_Drawing() {
  constexpr int kCycles = 60;
  int retries = 0;
  for (int i = 0; i < kCycles; ++i) {
    int w = 320, h = 200;
    while (!Window_Start(&w, &h))
      if (++retries > 10) return 3;
    std::atomic<bool> stop{false};
    std::vector<std::thread> wakers;
    for (int k = 0; k < 4; ++k)
      wakers.emplace_back([&stop] {
        while (!stop) Window_Frame_Changed();
      });
    std::this_thread::sleep_for(std::chrono::milliseconds(2 + i % 7));
    Window_Stop();
    stop = true;
    for (std::thread& t : wakers) t.join();
  }
  std::printf("CLOSED %d\n", kCycles);
  std::fflush(stdout);
  return 0;
}

// The errors of a window that is gone, as the program's window answers them.
int X_Errors() {
  int w = 320, h = 200;
  if (!Window_Start(&w, &h)) return 3;
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 4;
  const Window gone = 0x1FFFFF0;
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = gone;
  ev.xclient.format = 32;
  XSendEvent(d, gone, False, NoEventMask, &ev);
  XSync(d, False);
  std::printf("SENT\n");
  std::fflush(stdout);
  XMapWindow(d, gone);
  XSync(d, False);
  std::printf("MAPPED\n");
  std::fflush(stdout);
  XCloseDisplay(d);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTDIR [--no-wait]\n", argv[0]);
    return 64;
  }
  std::string outdir = argv[1];
  bool wait = !(argc > 2 && std::strcmp(argv[2], "--no-wait") == 0);
  bool edit = argc > 2 && std::strcmp(argv[2], "--edit") == 0;
  bool forms = argc > 2 && std::strcmp(argv[2], "--forms") == 0;
  bool sheet_forms = argc > 2 && std::strcmp(argv[2], "--sheet-forms") == 0;
  if (argc > 2 && std::strcmp(argv[2], "--close-while-drawing") == 0) return Close_While_Drawing();
  if (argc > 2 && std::strcmp(argv[2], "--x-errors") == 0) return X_Errors();
  Init_RFont();
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Set_MouseWheel_Activity(1);
  QVXSetFrameTitle("Fenster-Prüfung ÄÖÜß");
  Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  if (forms || sheet_forms) {
    Rect(255, 255, 255, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFlsh();
    int rc = forms ? Run_Forms() : Run_Sheet_Forms();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return rc;
  }
  if (edit) {
    Rect(255, 255, 255, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFlsh();
    std::printf("EDITING\n");
    std::fflush(stdout);
    double value = 3;
    int moved_on = Short_Edit_Float(100, 100, "%g", &value);
    std::printf("EDITED %g %d\n", value, moved_on);
    std::fflush(stdout);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0;
  }
  std::printf("SIZE %d %d\n", NPIXEL_X, NPIXEL_Y);
  Rect(255, 0, 0, 10, 10, 59, 39);
  Rect(0, 255, 0, 70, 10, 119, 39);
  Rect(0, 0, 255, 130, 10, 179, 39);
  pxFlsh();
  Draw_From_Second_Thread(wait);
  Run_Sheet(outdir);
  Ask();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  return 0;
}
