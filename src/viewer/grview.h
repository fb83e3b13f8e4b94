#pragma once
// grview: the sketch of the position being edited in jointcalc, in a window of
// its own. jointcalc writes the position into a hand-over file
// "<Name>_NN.tmp" (through a temporary name renamed into place); the viewer
// reads it, deletes it, draws it and polls for the next one. A hand-over
// " 9999" ends the viewer; one that cannot be read ends it with a message.

#include <string>

#include "joint/jointdata.h"
#include "viewer/konsole.h"

// Exit codes besides 0.
inline constexpr int VIEWER_EXIT_WRONG_CALL = 2;   // usage, environment or path
inline constexpr int VIEWER_EXIT_UNREADABLE = 5;   // a hand-over that cannot be read

// The application of the bracket record.
inline constexpr int VIEWER_BRACKET_APPLICATION = 181;

// The whole viewer: returns only for a call it cannot work with or a first
// hand-over that ends it; a window closed or a later hand-over ends the
// process through the exit function.
int Viewer_Main(int argc, char** argv);
// Its two halves: the start up to the open window (-1, or the exit code of a
// call or first hand-over that ends it), and one pass of the window loop:
// the sheet, view and drawing area for the window's size, edited until a
// resize asks for the next pass.
int Viewer_Start(int argc, char** argv);
void Viewer_Window_Pass(void);

// The window's callbacks.
int Viewer_On_Close(void);
int Viewer_On_Resize(int width, int height);
int Viewer_Build_Drawing_Area(int view);
int Viewer_Draw_Joint(int x0, int y0, int x1, int y1, ConnectionModel* m);
int Viewer_Draw_Konsole(int x0, int y0, int x1, int y1, KonsolePart* k);
int Viewer_Poll_Data_File(void);

// What reading one hand-over came to.
enum ViewerReadResult {
  VIEWER_READ_OK,
  VIEWER_READ_END,         // " 9999" or a file without data: the viewer ends with 0
  VIEWER_READ_FAILED,      // ends with VIEWER_EXIT_UNREADABLE and the message
  VIEWER_READ_NOT_OPENED,  // nothing read, the record kept
  VIEWER_READ_RETRY,       // not readable yet: kept for one more poll
};
struct ViewerRead {
  ViewerReadResult result;
  std::string message;  // UTF-8, for standard error
};
// Reads the hand-over into g_joint or, for the bracket, g_konsole, and
// deletes it whatever came of it (not when it could not be opened). Only a
// regular file within the record's size that is no link is read, whole; any
// other entry under the name fails with its reason and stays. A record that
// cannot be read is kept as VIEWER_READ_RETRY unless last_try is set.
ViewerRead Viewer_Read_Handover(const char* path, int application, int last_try);

// "" for a path the viewer may read and delete, else the message: only a
// "<Name>_NN.tmp" that is a regular file (not a link) or not there yet.
std::string Viewer_Refuse_Path(const char* path);

// The state the tests look at.
struct ViewerState {
  std::string path;
  std::string title;     // blanks for '~'
  std::string env[4];    // EXEC, DRAM, TEMP, DATA
  int rebuild;
  int view;
  int have_record;       // a hand-over was read: the sketch, else the waiting text
  int draws;             // drawing callbacks so far
};
const ViewerState* Viewer_State(void);

// The process end of the viewer's own endings (the platform's close ends
// through its own hook); null restores exit().
void Viewer_Set_Exit(void (*fn)(int code));

// The note under the sketch and the waiting text before the first hand-over.
inline constexpr const char* VIEWER_NOTE = "Die Deaktivierung dieser separaten Bildschirmgrafik erfolgt im Hauptfenster";
std::string Viewer_Waiting_Text(const char* path);
