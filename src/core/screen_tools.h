#pragma once
// Small screen services on the platform's pixel and sheet calls: the busy
// animation of a second thread, the sand clock, progress bars, a deadline,
// rubber-band and zoom rectangles, a pick test and a picture box.

// The busy animation over 84 x 84 px at (x, y), centred when either is
// negative; it runs on a thread of its own until Stop_Busy_Animation.
void Start_Busy_Animation(int x, int y);
// The thread's body: frames of "Anima2.bmp" every 100 ms over the area,
// which it puts back when stopped.
void Busy_Animation_Thread(void);
// Returns once the thread has put the area back and ended; 0 when none ran.
int Stop_Busy_Animation(void);
// Whether the animation's thread runs (for the tests).
int Busy_Animation_Running(void);

void Set_Deadline(double seconds);
int Deadline_Passed(void);

void Sand_Clock_Start(int x, int y, int colour);
// The next frame once 50 ms have passed since the last one.
void Sand_Clock_Tick(void);

inline constexpr int PROGRESS_BAR_SLOTS = 6;
struct ProgressBarSlot {
  int active;
  int x, y;
  int width;
  int framed;
  int filled;    // pixels drawn
  double delay;  // seconds waited after each change
};
// A slot 0 to 5, -1 when all are in use.
int Progress_Bar_Open(int x, int y, int width, int framed);
void Progress_Bar_Set(int slot, double fraction);
void Progress_Bar_Set_Delay(int slot, double seconds);
void Progress_Bar_Close(int slot);
// The slot's record (null for a bad slot).
const ProgressBarSlot* Progress_Bar_Slot(int slot);

// Keeps the area (the last one kept wins) and clears it.
void Clear_Screen_Area(int left, int top, int right, int bottom);
void Restore_Screen_Area(void);

// The rectangle from (x0, y0) to the pointer while the left button is down;
// the last corner in *x, *y.
void Track_Rubber_Rectangle(int x0, int y0, int* x, int* y);
// Steps and delay (ms) of the zoom animation; steps < 0: 10 steps of 15 ms.
void Set_Zoom_Animation(int steps, int delay_ms);
void Get_Zoom_Animation(int* steps, int* delay_ms);
void Zoom_Rectangle_Animation(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2, int to_y2);

void Set_Pick_Tolerance(int pixels);
int Get_Pick_Tolerance(void);
// 1 when (px, py) lies within the pick tolerance of the segment; 0 for a
// segment of zero length.
int Point_Near_Segment(double x1, double y1, double x2, double y2, double px, double py);

void Refresh_Button(int button, int snap, const char* comment);
// A sheet with the picture and one button, until the button is pressed.
void Show_Picture_Box(const char* title, const char* picture, int width, int height);
int Sign_Of(double x);
