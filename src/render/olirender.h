#pragma once
// Renderer of printout documents (OLI files) to one self-contained HTML page:
// UTF-8, inline style sheet and SVG, no scripts, no external files. It is the
// viewer and printer behind Quick_OLI_View and Quick_OLI_Print.
//
// What a reader sees (the layout choices are ours; the writers fix only the
// bytes):
// - Paragraph blocks with their mode (font size from the characters a line of
//   the mode holds), indents, space before and tab stops; one output line per
//   text line, 0.38 cm apart.
// - The in-text markup: sub- and superscript, bold, emphasis, underline,
//   small type, colours, tab jumps, lines and bars in table cells; the bytes
//   of the document font's symbols (0xF3 <=, 0xF2 >=, 0x8C diameter, the Greek
//   letters) as their Unicode signs, everything else as code page 850.
// - Numbered heading lines as HTML headings; the bookmarks as a linked table
//   of contents at the top of the page (screen only).
// - Table blocks as HTML tables in a fixed-pitch font, rows cut into cells at
//   the block's column positions (printed characters, markup not counted).
// - Graphic blocks as inline SVG at their stated size in cm.
// - The layout records: vertical moves, reserved space (kept together on one
//   page), stored and restored positions (content side by side), margins,
//   page breaks (CSS page breaks); A4 pages with a 17 cm text width in print.
// - Anything it cannot read as a visible note; the rest of the document is
//   still shown.
// - Pictures only from the document's own folder and the program's picture
//   folder ("%FONT%", the data folder), as regular files of at most 16 MiB;
//   a name that is absolute or climbs out with ".." is refused with a note.
//
// The page is written as it is read: the renderer holds the document and a
// few MiB of page at a time (a block of more than 4 MiB of page is shown as
// consecutive blocks, a drawing stops at 32 MiB with a note).

#include <cstddef>
#include <string>

// Status of a rendering.
inline constexpr int OLIVIEW_OK = 0;
inline constexpr int OLIVIEW_UNREADABLE = 1;  // the document cannot be read: nothing written
inline constexpr int OLIVIEW_TRUNCATED = 2;   // the document ends inside a block or a line
inline constexpr int OLIVIEW_DAMAGED = 3;     // unknown or unreadable records, shown as notes
inline constexpr int OLIVIEW_EMPTY = 4;       // the document holds no line: the page says so
inline constexpr int OLIVIEW_UNWRITABLE = 5;  // the page cannot be written: nothing written
inline constexpr int OLIVIEW_INCOMPLETE = 6;  // a picture the page shows was not found: the page says which

struct OliViewReport {
  int status = OLIVIEW_OK;
  int truncated = 0;     // 1 when the document ends inside a block or a line
  int notes = 0;         // visible notes for content that could not be read
  int missing_pictures = 0;  // pictures not found (each a note on the page)
  std::string message;   // the first problem (code page 850, without the path)
  std::string title;     // the document's contents line, UTF-8
  std::string path;      // unreadable or unwritable: the file that failed
  int error = 0;         // and the system's reason (errno), 0 when there is none
};

// Renders the bytes of a document; name is shown in the page title when the
// document has no contents line. Returns the status (also in the report).
int OliView_Render(const std::string& bytes, const char* name, std::string* html, OliViewReport* report);

// Reads a document and writes its page to html_path (a temporary file beside
// it, renamed over it; the page gets the permissions of the umask). A page is
// written also for a truncated, damaged or empty document. Returns the
// status; OLIVIEW_UNREADABLE and OLIVIEW_UNWRITABLE write nothing.
int OliView_Render_File(const char* oli_path, const char* html_path, OliViewReport* report);

// Maps a file name of a document (the document itself, its pictures) to the
// name this system opens; returns dest, or null when the result does not fit.
using OliViewPathMap = char* (*)(const char* path, char* dest, int capacity);
// The renderer opens names as they are until a caller installs its mapping
// (the platform installs its own before it renders); null restores that.
void OliView_Set_Path_Map(OliViewPathMap map);

// The mode a file created now gets: 0666 less the umask.
unsigned OliView_Created_Mode(void);

// A short word for a status, code page 850 ("abgeschnitten" ...).
const char* OliView_Status_Text(int status);
