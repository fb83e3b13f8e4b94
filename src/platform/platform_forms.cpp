// The drawn forms of the asking calls: the pop-up menu with its submenus,
// the letter sheet of the special characters and the panels they share.
// Each form saves the screen beneath, answers the pointer and the keys over
// the one input queue and gives the screen back when it closes. The file
// chooser lists folders itself (never through a shell). An empty
// queue headless reads as a click outside everything, so every form closes.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <string>
#include <vector>

#include "platform/kvrowin.h"
#include "platform/platform_draw_internal.h"
#include "platform/platform_forms.h"
#include "platform/platform_test_forms.h"
#include "platform/platform_input_queue.h"
#include "platform/platform_window.h"

namespace {

bool g_test_forms = false;

constexpr int kItemHeight = 18;
constexpr int kPad = 6;      // text inset from the panel's left edge
constexpr int kArrowW = 12;  // room for the submenu arrow

struct Rgb {
  int r, g, b;
};
constexpr Rgb kFace{246, 246, 246};
constexpr Rgb kRim{64, 64, 64};
constexpr Rgb kHighlight{0, 0, 128};
constexpr Rgb kDisabled{150, 150, 150};

void Colour(Rgb c) { pxFgc(Nearest_RGB_Color(c.r, c.g, c.b)); }

int Text_Px(const std::string& s) {
  int w = 0;
  for (unsigned char c : s) w += Font_Advance(RFONT_NORMAL, c);
  return w;
}

int Baseline(int row_y0, int row_h) {
  FontMetrics m = Font_Metrics(RFONT_NORMAL);
  return row_y0 + (row_h - m.height) / 2 + m.ascent;
}

// A rectangle with the pixels it covered, given back when it closes.
struct Panel {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::vector<unsigned char> beneath;
};

void Panel_Open(Panel* p) {
  OwnDrawing own;
  p->beneath.assign(size_t(pxQSvR(p->x0, p->y0, p->x1, p->y1)), 0);
  pxSvRc(p->x0, p->y0, p->x1, p->y1, p->beneath.data());
}

void Panel_Close(Panel* p) {
  if (p->beneath.empty()) return;
  OwnDrawing own;
  pxStRc(p->x0, p->y0, p->x1, p->y1, p->beneath.data());
  p->beneath.clear();
  Window_Frame_Changed();
}

// A filled box with the rim around it.
void Frame_Box(int x0, int y0, int x1, int y1, Rgb face) {
  Colour(face);
  pxRect(x0, y0, x1, y1);
  Colour(kRim);
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}

void Panel_Face(const Panel& p) { Frame_Box(p.x0, p.y0, p.x1, p.y1, kFace); }

constexpr int kTitleH = 20;

// A sheet's face with its title bar.
void Titled_Face(const Panel& p, const char* title) {
  Panel_Face(p);
  Colour(kHighlight);
  pxRect(p.x0 + 1, p.y0 + 1, p.x1 - 1, p.y0 + kTitleH - 1);
  Colour(Rgb{255, 255, 255});
  pxText(p.x0 + kPad, Baseline(p.y0 + 1, kTitleH - 1), title);
}

bool Inside(const Panel& p, int x, int y) { return x >= p.x0 && x <= p.x1 && y >= p.y0 && y <= p.y1; }

// Shifts a w x h rectangle at (x, y) fully onto the screen.
void Keep_On_Screen(int* x, int* y, int w, int h) {
  *x = std::clamp(*x, 0, std::max(0, NPIXEL_X - w));
  *y = std::clamp(*y, 0, std::max(0, NPIXEL_Y - h));
}

// One message of the forms' kinds; the key (taken) in *key for a key. The
// releases are taken too, so that none is left for the program.
int Next_Message(QVXMessage* m, int* key) {
  InitQVXMessage(m);
  int cls = GetQVXMessage(QVX_MSG_MOVE | QVX_MSG_LEFT_DOWN | QVX_MSG_LEFT_UP | QVX_MSG_KEY, m);
  *key = cls == QVX_MSG_KEY ? getkey() : -1;
  return cls;
}

// ---------------------------------------------------------------------------
// The pop-up menu.

struct Level {
  const Menue* menu = nullptr;
  Panel panel;
  int highlighted = -1;
};

bool Selectable(const MenueItem& it) { return it.enabled != 0 && it.text; }

void Level_Place(Level* l, int x, int y, int left_edge) {
  int w = 0;
  for (int i = 0; i < l->menu->count; ++i) {
    const MenueItem& it = l->menu->items[i];
    int chars = std::max(it.width, 0) * Font_Advance(RFONT_NORMAL, 'n');
    w = std::max({w, chars, Text_Px(it.text ? it.text : "")});
  }
  w += 2 * kPad + kArrowW;
  int h = l->menu->count * kItemHeight + 4;
  // A submenu that finds no room on the right opens to the left.
  if (left_edge >= 0 && x + w > NPIXEL_X) x = left_edge - w + 2;
  Keep_On_Screen(&x, &y, w, h);
  l->panel.x0 = x;
  l->panel.y0 = y;
  l->panel.x1 = x + w - 1;
  l->panel.y1 = y + h - 1;
}

int Item_Top(const Level& l, int i) { return l.panel.y0 + 2 + i * kItemHeight; }

int Item_At(const Level& l, int x, int y) {
  if (!Inside(l.panel, x, y)) return -1;
  int i = (y - l.panel.y0 - 2) / kItemHeight;
  return y < l.panel.y0 + 2 || i >= l.menu->count ? -1 : i;
}

void Level_Draw(const Level& l) {
  OwnDrawing own;
  Panel_Face(l.panel);
  for (int i = 0; i < l.menu->count; ++i) {
    const MenueItem& it = l.menu->items[i];
    int y0 = Item_Top(l, i), y1 = y0 + kItemHeight - 1;
    bool lit = i == l.highlighted && Selectable(it);
    if (lit) {
      Colour(kHighlight);
      pxRect(l.panel.x0 + 2, y0, l.panel.x1 - 2, y1);
    }
    Colour(lit ? Rgb{255, 255, 255} : Selectable(it) ? Rgb{0, 0, 0} : kDisabled);
    if (it.text) pxText(l.panel.x0 + kPad, Baseline(y0, kItemHeight), it.text);
    if (it.submenu) {
      // The arrow of a submenu: a small triangle pointing right.
      int ax = l.panel.x1 - kArrowW + 2, ay = (y0 + y1) / 2;
      for (int k = 0; k < 4; ++k) pxLine(ax + k, ay - 3 + k, ax + k, ay + 3 - k);
    }
  }
  Window_Frame_Changed();
}

class MenuForm {
 public:
  explicit MenuForm(const Menue* top) {
    Level l;
    l.menu = top;
    Level_Place(&l, M_XPOS, M_YPOS, -1);
    levels_.push_back(l);
    Open_Last();
  }
  ~MenuForm() {
    while (!levels_.empty()) Close_Last();
  }

  const MenueItem* Run(std::string* path) {
    while (true) {
      QVXMessage m;
      int key = -1;
      int cls = Next_Message(&m, &key);
      if (cls == QVX_MSG_MOVE) {
        Hover(M_XPOS, M_YPOS, false);
      } else if (cls == QVX_MSG_LEFT_DOWN) {
        int depth = Level_Under(M_XPOS, M_YPOS);
        if (depth < 0) return nullptr;  // a click outside closes the menu
        if (const MenueItem* it = Hover(M_XPOS, M_YPOS, true)) return Chosen(it, path);
      } else if (cls == QVX_MSG_KEY) {
        if (key == KEY_ESCAPE || key == KEY_LEFT) {
          if (levels_.size() == 1) {
            if (key == KEY_ESCAPE) return nullptr;
          } else {
            Close_Last();
          }
        } else if (key == KEY_UP || key == KEY_DOWN) {
          Step(key == KEY_UP ? -1 : 1);
        } else if (key == KEY_ENTER || key == KEY_RIGHT) {
          if (const MenueItem* it = Enter_Highlighted(key == KEY_ENTER)) return Chosen(it, path);
        }
      } else if (getkeymask() == KEYMASK_STOP) {
        return nullptr;
      }
    }
  }

 private:
  void Open_Last() {
    Panel_Open(&levels_.back().panel);
    Level_Draw(levels_.back());
  }
  void Close_Last() {
    Panel_Close(&levels_.back().panel);
    levels_.pop_back();
  }
  void Close_Below(size_t depth) {
    while (levels_.size() > depth + 1) Close_Last();
  }
  void Open_Submenu(size_t depth, int i) {
    Close_Below(depth);
    const Level& parent = levels_[depth];
    Level l;
    l.menu = parent.menu->items[i].submenu;
    Level_Place(&l, parent.panel.x1 - 2, Item_Top(parent, i) - 2, parent.panel.x0);
    levels_.push_back(l);
    Open_Last();
  }
  int Level_Under(int x, int y) const {
    for (size_t d = levels_.size(); d-- > 0;)
      if (Inside(levels_[d].panel, x, y)) return int(d);
    return -1;
  }
  void Highlight(size_t depth, int i) {
    if (levels_[depth].highlighted == i) return;
    levels_[depth].highlighted = i;
    Level_Draw(levels_[depth]);
  }
  // The pointer over the menus: the item under it lights up and its submenu
  // opens; with pressed, a selectable leaf is the choice.
  const MenueItem* Hover(int x, int y, bool pressed) {
    int d = Level_Under(x, y);
    if (d < 0) return nullptr;
    size_t depth = size_t(d);
    int i = Item_At(levels_[depth], x, y);
    if (i < 0) return nullptr;
    const MenueItem& it = levels_[depth].menu->items[size_t(i)];
    bool open_here = levels_.size() > depth + 1 && levels_[depth].highlighted == i;
    if (!open_here) Close_Below(depth);
    Highlight(depth, i);
    if (!Selectable(it)) return nullptr;
    if (it.submenu) {
      if (!open_here) Open_Submenu(depth, i);
      return nullptr;
    }
    return pressed ? &it : nullptr;
  }
  void Step(int by) {
    Level& l = levels_.back();
    int n = l.menu->count;
    for (int k = 1; k <= n; ++k) {
      int i = ((l.highlighted < 0 ? (by > 0 ? -1 : 0) : l.highlighted) + by * k + n * k) % n;
      if (Selectable(l.menu->items[size_t(i)])) {
        Highlight(levels_.size() - 1, i);
        return;
      }
    }
  }
  const MenueItem* Enter_Highlighted(bool leaf_too) {
    size_t depth = levels_.size() - 1;
    int i = levels_[depth].highlighted;
    if (i < 0) return nullptr;
    const MenueItem& it = levels_[depth].menu->items[size_t(i)];
    if (!Selectable(it)) return nullptr;
    if (it.submenu) {
      Open_Submenu(depth, i);
      Step(1);
      return nullptr;
    }
    return leaf_too ? &it : nullptr;
  }
  const MenueItem* Chosen(const MenueItem* it, std::string* path) {
    std::string p;
    for (const Level& l : levels_) {
      if (l.highlighted < 0) break;
      if (!p.empty()) p += "/";
      p += l.menu->items[size_t(l.highlighted)].text;
      if (&l.menu->items[size_t(l.highlighted)] == it) break;
    }
    *path = p;
    return it;
  }

  std::vector<Level> levels_;
};

// ---------------------------------------------------------------------------
// The letter sheet.

constexpr int kCell = 22;
constexpr int kColumns = 16;
constexpr int kFirstChar = 0x80;

class LetterSheet {
 public:
  LetterSheet() {
    int w = kColumns * kCell + 9, h = kTitleH + (256 - kFirstChar) / kColumns * kCell + 9;
    int x = (NPIXEL_X - w) / 2, y = (NPIXEL_Y - h) / 2;
    Keep_On_Screen(&x, &y, w, h);
    panel_.x0 = x;
    panel_.y0 = y;
    panel_.x1 = x + w - 1;
    panel_.y1 = y + h - 1;
    Panel_Open(&panel_);
    Draw();
  }
  ~LetterSheet() { Panel_Close(&panel_); }

  int Run() {
    while (true) {
      QVXMessage m;
      int key = -1;
      int cls = Next_Message(&m, &key);
      if (cls == QVX_MSG_MOVE) {
        int c = Char_At(M_XPOS, M_YPOS);
        if (c >= 0) Light(c);
      } else if (cls == QVX_MSG_LEFT_DOWN) {
        if (!Inside(panel_, M_XPOS, M_YPOS)) return -1;
        int c = Char_At(M_XPOS, M_YPOS);
        if (c >= 0) return c;
      } else if (cls == QVX_MSG_KEY) {
        if (key == KEY_ESCAPE) return -1;
        if (key == KEY_ENTER && lit_ >= 0) return lit_;
        int step = key == KEY_LEFT ? -1 : key == KEY_RIGHT ? 1 : key == KEY_UP ? -kColumns : key == KEY_DOWN ? kColumns : 0;
        if (step) Light(std::clamp((lit_ < 0 ? kFirstChar : lit_) + (lit_ < 0 ? 0 : step), kFirstChar, 255));
      } else if (getkeymask() == KEYMASK_STOP) {
        return -1;
      }
    }
  }

 private:
  int Cell_X(int c) const { return panel_.x0 + 5 + (c - kFirstChar) % kColumns * kCell; }
  int Cell_Y(int c) const { return panel_.y0 + kTitleH + 4 + (c - kFirstChar) / kColumns * kCell; }
  int Char_At(int x, int y) const {
    int col = (x - panel_.x0 - 5), row = (y - panel_.y0 - kTitleH - 4);
    if (col < 0 || row < 0 || col >= kColumns * kCell || row >= (256 - kFirstChar) / kColumns * kCell) return -1;
    return kFirstChar + row / kCell * kColumns + col / kCell;
  }
  void Light(int c) {
    if (c == lit_) return;
    int was = lit_;
    lit_ = c;
    OwnDrawing own;
    if (was >= 0) Draw_Cell(was);
    Draw_Cell(c);
    Window_Frame_Changed();
  }
  void Draw_Cell(int c) const {
    int x = Cell_X(c), y = Cell_Y(c);
    Colour(c == lit_ ? kHighlight : Rgb{255, 255, 255});
    pxRect(x, y, x + kCell - 2, y + kCell - 2);
    Colour(Rgb{200, 200, 200});
    pxLine(x + kCell - 1, y, x + kCell - 1, y + kCell - 1);
    pxLine(x, y + kCell - 1, x + kCell - 1, y + kCell - 1);
    Colour(c == lit_ ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
    char s[2] = {char(c), 0};
    pxText(x + (kCell - 1 - Font_Advance(RFONT_NORMAL, (unsigned char)c)) / 2, Baseline(y, kCell - 1), s, 1);
  }
  void Draw() const {
    OwnDrawing own;
    Titled_Face(panel_, "Sonderzeichen");
    for (int c = kFirstChar; c <= 255; ++c) Draw_Cell(c);
    Window_Frame_Changed();
  }

  Panel panel_;
  int lit_ = -1;
};

// ---------------------------------------------------------------------------
// The file chooser.

namespace fs = std::filesystem;

constexpr int kChooserW = 440;
constexpr int kRows = 12;
constexpr int kRowH = 18;
constexpr int kButtonW = 84, kButtonH = 22;

struct Entry {
  std::string name;  // bytes as the file system has them
  bool folder = false;
};

std::vector<Entry> Folder_Entries(const fs::path& folder) {
  std::vector<Entry> out;
  if (folder.has_parent_path() && folder != folder.root_path()) out.push_back({"..", true});
  std::error_code ec;
  std::vector<Entry> found;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;  // hidden files stay hidden
    std::error_code ec2;
    found.push_back({name, it->is_directory(ec2)});
  }
  std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
    return a.folder != b.folder ? a.folder : a.name < b.name;
  });
  out.insert(out.end(), found.begin(), found.end());
  return out;
}

// A start folder as the program gives it ("\" separators, maybe none at
// all): a folder that exists, else the working folder.
fs::path Start_Folder(std::string folder) {
  std::replace(folder.begin(), folder.end(), '\\', '/');
  std::error_code ec;
  fs::path p = folder.empty() ? fs::current_path(ec) : fs::absolute(fs::path(folder), ec);
  if (ec || !fs::is_directory(p, ec)) p = fs::current_path(ec);
  return p.lexically_normal();
}

class FileChooser {
 public:
  FileChooser(const std::string& title, const std::string& start, bool for_writing)
      : title_(title), writing_(for_writing), folder_(Start_Folder(start)) {
    int h = 48 + kRows * kRowH + 90;
    int x = (NPIXEL_X - kChooserW) / 2, y = (NPIXEL_Y - h) / 2;
    Keep_On_Screen(&x, &y, kChooserW, h);
    panel_ = {x, y, x + kChooserW - 1, y + h - 1, {}};
    Panel_Open(&panel_);
    Enter_Folder(folder_);
  }
  ~FileChooser() { Panel_Close(&panel_); }

  bool Run(std::string* path) {
    while (true) {
      Draw();
      QVXMessage m;
      InitQVXMessage(&m);
      int cls = GetQVXMessage(QVX_MSG_LEFT_DOWN | QVX_MSG_LEFT_UP | QVX_MSG_KEY | QVX_MSG_WHEEL, &m);
      if (getkeymask() == KEYMASK_STOP) return false;  // nobody there, or the window closes
      if (cls == QVX_MSG_KEY) {
        int key = getkey();
        if (key == KEY_ESCAPE) return false;
        if (key == KEY_ENTER && Accept(path)) return true;
        if (key == KEY_UP || key == KEY_DOWN) Select(selected_ + (key == KEY_UP ? -1 : 1));
        if (key == KEY_TAB && Edit_Name() && Accept(path)) return true;
      } else if (cls == QVX_MSG_WHEEL) {
        Scroll(-m.wheel * 3);
      } else if (cls == QVX_MSG_LEFT_DOWN) {
        int x = M_XPOS, y = M_YPOS;
        if (In_Button(0, x, y) && Accept(path)) return true;
        if (In_Button(1, x, y)) return false;
        if (In_Name(x, y) && Edit_Name() && Accept(path)) return true;
        int row = Row_At(x, y);
        if (row >= 0) {
          bool again = row == selected_;
          Select(row);
          if (entries_[size_t(row)].folder) {
            Enter_Folder(Child(entries_[size_t(row)].name));
          } else if (again && Accept(path)) {
            return true;
          }
        }
      }
    }
  }

 private:
  fs::path Child(const std::string& name) const {
    return name == ".." ? folder_.parent_path() : (folder_ / name).lexically_normal();
  }
  void Enter_Folder(const fs::path& p) {
    folder_ = p;
    entries_ = Folder_Entries(folder_);
    selected_ = -1;
    first_ = 0;
    status_.clear();
  }
  void Select(int row) {
    if (entries_.empty()) return;
    selected_ = std::clamp(row, 0, int(entries_.size()) - 1);
    if (!entries_[size_t(selected_)].folder) name_ = entries_[size_t(selected_)].name;
    status_.clear();
    if (selected_ < first_) first_ = selected_;
    if (selected_ >= first_ + kRows) first_ = selected_ - kRows + 1;
  }
  void Scroll(int by) { first_ = std::clamp(first_ + by, 0, std::max(0, int(entries_.size()) - kRows)); }

  int List_X0() const { return panel_.x0 + 10; }
  int List_Y0() const { return panel_.y0 + 48; }
  int List_X1() const { return panel_.x1 - 10; }
  int List_Y1() const { return List_Y0() + kRows * kRowH + 3; }
  int Name_Y0() const { return List_Y1() + 10; }
  int Row_At(int x, int y) const {
    if (x < List_X0() || x > List_X1() || y < List_Y0() + 2 || y >= List_Y0() + 2 + kRows * kRowH) return -1;
    int row = first_ + (y - List_Y0() - 2) / kRowH;
    return row < int(entries_.size()) ? row : -1;
  }
  bool In_Name(int x, int y) const { return x >= panel_.x0 + 60 && x <= List_X1() && y >= Name_Y0() && y <= Name_Y0() + 19; }
  void Button_Rect(int i, int* x0, int* y0) const {
    *x0 = panel_.x1 - 10 - (2 - i) * (kButtonW + 10) + 10;
    *y0 = panel_.y1 - 10 - kButtonH;
  }
  bool In_Button(int i, int x, int y) const {
    int bx, by;
    Button_Rect(i, &bx, &by);
    return x >= bx && x < bx + kButtonW && y >= by && y < by + kButtonH;
  }

  // The name typed in its field: true when it was left with Enter.
  bool Edit_Name() {
    std::string text = name_;
    int key = Line_Edit_Run(panel_.x0 + 60, Name_Y0(), Line_Edit_Chars_In(List_X1() - panel_.x0 - 60 + 1), 259, &text, false);
    if (key == KEY_ESCAPE) return false;
    name_ = text;
    return key == KEY_ENTER;
  }

  // The name as a path: a folder is entered, a file that is fit for the
  // direction is the answer; otherwise the status line says why not.
  bool Accept(std::string* path) {
    std::string name = name_;
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.empty()) {
      status_ = "Kein Dateiname";
      return false;
    }
    fs::path p = fs::path(name).is_absolute() ? fs::path(name) : folder_ / name;
    p = p.lexically_normal();
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      Enter_Folder(p);
      name_.clear();
      return false;
    }
    if (!writing_ && !fs::is_regular_file(p, ec)) {
      status_ = "Datei nicht gefunden: " + name;
      return false;
    }
    if (writing_ && !fs::is_directory(p.parent_path(), ec)) {
      status_ = "Ordner nicht gefunden: " + p.parent_path().string();
      return false;
    }
    *path = p.string();
    return true;
  }

  // The tail of a text that fits into w pixels.
  static std::string Fit(const std::string& s, int w) {
    size_t first = 0;
    while (first < s.size() && Text_Px(s.substr(first)) > w) ++first;
    return first ? "..." + s.substr(std::min(s.size(), first + 3)) : s;
  }
  void Draw() const {
    OwnDrawing own;
    Titled_Face(panel_, title_.c_str());
    Colour(Rgb{0, 0, 0});
    std::string where = "Ordner: " + folder_.string();
    pxText(List_X0(), Baseline(panel_.y0 + 24, 20), Fit(where, List_X1() - List_X0()).c_str());
    Frame_Box(List_X0(), List_Y0(), List_X1(), List_Y1(), Rgb{255, 255, 255});
    for (int i = 0; i < kRows && first_ + i < int(entries_.size()); ++i) {
      const Entry& e = entries_[size_t(first_ + i)];
      int y0 = List_Y0() + 2 + i * kRowH;
      bool lit = first_ + i == selected_;
      if (lit) {
        Colour(kHighlight);
        pxRect(List_X0() + 2, y0, List_X1() - 2, y0 + kRowH - 1);
      }
      Colour(lit ? Rgb{255, 255, 255} : e.folder ? Rgb{0, 0, 128} : Rgb{0, 0, 0});
      std::string shown = e.folder ? "[" + e.name + "]" : e.name;
      pxText(List_X0() + 6, Baseline(y0, kRowH), Fit(shown, List_X1() - List_X0() - 12).c_str());
    }
    Colour(Rgb{0, 0, 0});
    pxText(List_X0(), Baseline(Name_Y0(), 20), "Name:");
    Frame_Box(panel_.x0 + 60, Name_Y0(), List_X1(), Name_Y0() + 19, Rgb{255, 255, 255});
    Colour(Rgb{0, 0, 0});
    pxText(panel_.x0 + 63, Baseline(Name_Y0(), 20), Fit(name_, List_X1() - panel_.x0 - 66).c_str());
    if (!status_.empty()) {
      Colour(Rgb{176, 0, 0});
      pxText(List_X0(), Baseline(Name_Y0() + 24, 18), status_.c_str());
    }
    const char* labels[2] = {"OK", "Abbrechen"};
    for (int i = 0; i < 2; ++i) {
      int bx, by;
      Button_Rect(i, &bx, &by);
      Frame_Box(bx, by, bx + kButtonW - 1, by + kButtonH - 1, Rgb{212, 208, 200});
      Colour(Rgb{0, 0, 0});
      pxText(bx + (kButtonW - Text_Px(labels[i])) / 2, Baseline(by, kButtonH), labels[i]);
    }
    Window_Frame_Changed();
  }

  std::string title_;
  bool writing_;
  fs::path folder_;
  Panel panel_;
  std::vector<Entry> entries_;
  int selected_ = -1, first_ = 0;
  std::string name_, status_;
};

}  // namespace

bool Forms_On() { return g_test_forms || Platform_Windowed(); }

void Platform_Test_Window_Forms(int on) { g_test_forms = on != 0; }

const MenueItem* Menu_Form_Run(const Menue* menu, std::string* path) {
  if (!menu || menu->count <= 0) return nullptr;
  MenuForm form(menu);
  return form.Run(path);
}

int Special_Form_Run() {
  LetterSheet sheet;
  return sheet.Run();
}

bool File_Form_Run(const std::string& title, const std::string& start_folder, bool for_writing, std::string* path) {
  FileChooser chooser(title, start_folder, for_writing);
  return chooser.Run(path);
}
