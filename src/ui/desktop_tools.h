#pragma once
// The desktop's tools that jointcalc starts and waits for: the component
// selection (Teilwahl), the plan editing (Linograf), the photo viewer
// (Bildschau) and the archiver (7za), and the small services around the
// position's internal-force file (prefix_NN.EXP). Every tool starts from an
// argument vector and only from an absolute, existing EXEC folder.

#include <cstdio>
#include <string>

// The answer of the component-selection tool; one static record, valid until
// the next call.
struct ComponentSelection {
  int first;
  int second;
  int archived;
  char name[40];
  char text2[40];
  char last_action[40];
  char path[260];
  char text5[40];
  char text6[40];
  char archive[256];
};

// Handle of the photo viewer's process; -1 until its first start.
extern int g_photo_viewer_process;

// Results of Extract_Archive.
inline constexpr int ARCHIVE_DONE = 0;
inline constexpr int ARCHIVE_NOT_READABLE = 1;  // also a path that is not absolute
inline constexpr int ARCHIVE_TARGET_NOT_WRITABLE = 2;
inline constexpr int ARCHIVE_NO_EXEC = 3;
inline constexpr int ARCHIVE_NO_TEMP = 4;
inline constexpr int ARCHIVE_FAILED = 5;

// The box shown while a started tool runs: its text at (cx + text_dx, cy - 10),
// ten squares that take turns while the tool's window exists or its process
// (handle, -1 none) runs. What lay beneath is put back.
void Tool_Wait_Box(const char* text, int text_dx, const char* window_title, int handle);

// The program folder EXEC when it is an absolute folder that exists, else null.
const char* Tool_Exec_Folder(void);
// The boxes of a tool that cannot start: "Installationsproblem" naming the
// tool by its line ("- Name -"), and "Installationsfehler" when EXEC is no
// such folder.
void Show_Tool_Not_Installed(const char* tool_line);
void Show_Exec_Not_Found(void);

// Starts Teilwahl with the mode and reads its answer after it ended; null when
// it is already open, not installed, gave no answer or an answer whose paths
// are not absolute or do not fit.
ComponentSelection* Run_Component_Selection_Tool(int mode);
// Starts Linograf with one or two arguments and waits for its end; 1 then, 0
// when it is refused or not installed.
int Run_Plan_Editing_Tool(const char* text, const char* second);
int Run_Plan_Editing(const char* text);
void Run_Photo_Viewer(const char* text);
// Unpacks the members (a null-ended list) of an absolute archive path into
// the target folder with 7za from EXEC; one of the ARCHIVE_ results.
int Extract_Archive(const char* archive, const char* const members[], const char* target);

// The internal-force file of the position.
const char* Exp_Import_Info_Text(void);
// delete != 0 removes the file and returns null; else opened for reading
// (read != 0; a regular file only), null otherwise.
FILE* Exp_Open_File(int delete_file, int read);
// Adds text to the end of the log by writing it anew and renaming it over;
// "" when written, else the file's name and why, for a message.
std::string Exp_Append_Log(const std::string& text);
int Exp_Count_Lines(void);
// Body of an info box: the heading and the file's lines from (x, *y) on;
// *y ends below the last line, unchanged when there is no file.
void Exp_Info_Box_Body(int view, int x, int* y);
