#pragma once
// The program's help files and their window.
//
// A help file is text in code page 850, read line by line:
//   ; ...            a comment
//   @@ name          starts the topic of that name (the name Helpview gets)
//   # text           a heading; every topic starts with one, its title
//   ## text          a heading within the topic
//   - text           an item of a list; the lines after it continue it
//     text           (two blanks in front) a line kept as it stands
//   text             a paragraph; the lines until a blank one are joined
// Blank lines end paragraphs and items. Names are unique within a file.

#include <string>
#include <vector>

enum class HelpBlockKind { Heading, Subheading, Paragraph, Item, Verbatim };

struct HelpBlock {
  HelpBlockKind kind;
  std::string text;  // code page 850
};

struct HelpTopic {
  std::string name;
  std::vector<HelpBlock> blocks;  // the first one is its title heading
};

struct HelpBook {
  std::vector<HelpTopic> topics;
};

// Reads the help text; false with the first fault ("Zeile N: ...") in
// *error. A book is read whole or not at all.
bool Help_Parse(const std::string& text, HelpBook* book, std::string* error);
// Reads the file; false when it cannot be read or holds a fault.
bool Help_Read_File(const std::string& path, HelpBook* book, std::string* error);
// The topic of that name, or null; the empty name is the file's first topic
// (its overview).
const HelpTopic* Help_Find(const HelpBook& book, const std::string& name);

// The window's page of a topic laid out for a text width: one line per
// drawn line, its font, its left edge and its baseline from the page's top.
struct HelpLine {
  int font;
  int x, baseline;
  std::string text;
};
struct HelpPage {
  std::vector<HelpLine> lines;
  int height = 0;  // of the whole page
};
HelpPage Help_Layout(const HelpTopic& topic, int width);

// The help window on the screen, as it places itself.
struct HelpWindowPlace {
  int x0, y0, x1, y1;      // the whole window
  int tx0, ty0, tx1, ty1;  // the text area, slider excluded
  int page_x, page_y;      // the top left corner of the page scrolled to its top
  int page_width;          // the width Help_Layout gets
};
HelpWindowPlace Help_Window_Place();

// Shows the topic in a modal window of its own until its button, Escape,
// Enter or the window's close box ends it. The wheel and the slider scroll
// the page, and with the pointer over the window the arrow keys, Page Up,
// Page Down, Home and End.
void Help_Window(const HelpTopic& topic);
