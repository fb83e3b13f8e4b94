// The viewer's start, hand-over reading and window loop.

#include "viewer/grview.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/codepage.h"
#include "core/fileguard.h"
#include "core/textutil.h"
#include "detail/sketch.h"
#include "joint/jointdefaults.h"
#include "joint/jointfile.h"
#include "oli/olipara.h"
#include "platform/kvrowin.h"
#include "platform/osl.h"
#include "ui/view.h"

namespace {

ViewerState g_state{"", "", {}, 0, -1, 0, 0};
// Polls in a row that found a record they could not read.
int g_unreadable_polls = 0;
void (*g_exit_fn)(int) = nullptr;
// Set_Prop_Sheet_ReturnFlag wants the address of a 1 that outlives the call.
int g_return_now = 1;

constexpr const char* kProgram = "grview";
constexpr const char* kUsage = "usage: %s Datei [Titel]\n";
// What --help says besides the usage: what the program does, where to read on.
constexpr const char* kAbout =
    "grview zeigt die Skizze der Verbindung, die jointcalc bearbeitet, in einem eigenen Fenster und folgt "
    "jeder Änderung; Anleitung: " JC_SOURCE_DIR "/README.md\n";
constexpr const char* kEnvNames[4] = {"EXEC", "DRAM", "TEMP", "DATA"};
// The numbers of jointcalc, whose number it inherits, and the bracket's.
constexpr int kKnownApplications[] = {153, 154, 161, 165, VIEWER_BRACKET_APPLICATION};
constexpr int kMinW = 380, kMinH = 320, kMaxW = 3000, kMaxH = 2000;
constexpr int kNoteFont = 4098;
constexpr int kWaitFont = 4096;

// The end of a hand-over's first token when it is " 9999".
constexpr const char* kEndRecord = "9999";

void End_Viewer(int code) {
  if (g_exit_fn) {
    g_exit_fn(code);
    return;
  }
  std::exit(code);
}

// Safe before the Init_ calls too: a failed first read ends before any window.
void Tear_Down(void) {
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
}

std::string Tell(const std::string& path, const char* reason_cp850) {
  return std::string(kProgram) + ": " + Terminal_Safe_Text(path) + ": " + Cp850_To_Utf8(reason_cp850);
}

bool First_Token_Is_End(FILE* f) {
  char token[16] = "";
  bool end = std::fscanf(f, "%15s", token) == 1 && std::strcmp(token, kEndRecord) == 0;
  std::rewind(f);
  return end;
}

std::string Stop_Field(void) {
  const JointReadStop* stop = Joint_Read_Last_Stop();
  if (stop && stop->field[0]) return stop->field;
  if (stop && stop->reason != READ_STOP_NONE) return Joint_Read_Reason_Text(stop->reason);
  return "Anfang";
}

int Read_Record(FILE* f, int application) {
  Joint_Read_Clear_Stop();
  if (application == VIEWER_BRACKET_APPLICATION) return Konsole_Read(f, &g_konsole);
  return Read_Joint_Data(f, &g_joint);
}

// The viewer's exit code for a hand-over that ends it, after the teardown
// and the message; -1 when it goes on (the read was taken, or nothing was
// there).
int Take_Read(const ViewerRead& r) {
  if (r.result == VIEWER_READ_OK) g_state.have_record = 1;
  if (r.result == VIEWER_READ_OK || r.result == VIEWER_READ_NOT_OPENED || r.result == VIEWER_READ_RETRY) return -1;
  Tear_Down();
  if (r.result == VIEWER_READ_FAILED) std::fprintf(stderr, "%s\n", r.message.c_str());
  return r.result == VIEWER_READ_FAILED ? VIEWER_EXIT_UNREADABLE : 0;
}

// The bracket's load values of side i for the sketch: the load beam's rib
// plate is 10 mm thick, the beam's clear web depth long and half of s_s
// beside the web wide.
void Hand_Side_To_Sketch(KonsolePart* k, int i) {
  KonsoleSide& s = k->side[i];
  double a = s.load_distance_a, b = s.load_distance_h;
  if (!s.load_beam) {
    Sketch_Set_Side_Values(i, a, b, nullptr, nullptr, s.load_length, k->representation);
    return;
  }
  ProfileRecord* beam = &s.load_beam_profile;
  if (!s.load_ribs) {
    Sketch_Set_Side_Values(i, a, b, beam, nullptr, s.load_length, k->representation);
    return;
  }
  // The sketch keeps the plate's address until the next call.
  static PlateRecord ribs[2];
  PlateRecord* rib = &ribs[i];
  Plate_Init(rib);
  rib->thickness = 10.0;
  rib->length = beam->h - (beam->t_fo + beam->t_fu);
  rib->width = (s.load_length - beam->t_w) / 2.0;
  Sketch_Set_Side_Values(i, a, b, beam, rib, s.load_length, k->representation);
}

void Draw_Joint_Area(int x0, int y0, int x1, int y1, void* user) {
  Viewer_Draw_Joint(x0, y0, x1, y1, static_cast<ConnectionModel*>(user));
}
void Draw_Konsole_Area(int x0, int y0, int x1, int y1, void* user) {
  Viewer_Draw_Konsole(x0, y0, x1, y1, static_cast<KonsolePart*>(user));
}

std::string Base_Name(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Handover_Name(const std::string& name) {
  constexpr size_t kTail = 7;  // "_NN.tmp"
  if (name.size() < kTail) return false;
  const char* t = name.c_str() + name.size() - kTail;
  return t[0] == '_' && std::isdigit(static_cast<unsigned char>(t[1])) &&
         std::isdigit(static_cast<unsigned char>(t[2])) && std::strcmp(t + 3, ".tmp") == 0;
}

bool Take_Arguments(int argc, char** argv) {
  g_state.path = argv[1];
  const char* given = argc > 2 ? argv[2] : "";
  std::vector<char> title(given, given + std::strlen(given) + 1);
  Tilde_To_Blank(title.data());
  g_state.title = title.data();
  for (int i = 0; i < 4; ++i) {
    const char* v = std::getenv(kEnvNames[i]);
    if (!v) {
      std::fprintf(stderr, "%s: Umgebungswert %s fehlt\n", kProgram, kEnvNames[i]);
      return false;
    }
    g_state.env[i] = v;
  }
  return true;
}

void Start_Platform(void) {
  Set_msStCu_Mode(0);
  Init_Platform_Stdio();
  Init_Grafik_Mode();
  Init_RFont();
  Init_Prop_Sheets();
  QVXSetCloseFct(&Viewer_On_Close);
  QVXSetSizeFct(&Viewer_On_Resize);
  Init_Helpview(g_state.env[3].c_str(), "BlaBla.HLP");
  if (!g_state.title.empty()) QVXSetFrameTitle(g_state.title.c_str());
}

}  // namespace

void Viewer_Window_Pass(void) {
  int w = NPIXEL_X, h = NPIXEL_Y;
  g_state.rebuild = 0;
  Init_Mouse_Move_Restriction(0, 0, w - 1, h - 1);
  Set_Prop_Sheet_Screen_Base(2, 2, w - 10, h - 10);
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 20, -2);
  pxFgc(GetQVXColor(-1));
  pxRect(0, 0, w - 1, h - 1);
  Add_Escape_Area_to_PS(4, 4, w - 5, h - 5, 1, 0);
  g_state.view = View_Create_Area(4, 4, w - 5, h - 5, 0, 0);
  Activate_Prop_Sheet();
  Viewer_Build_Drawing_Area(g_state.view);
  Set_CallSometimesFunc_to_PS(&Viewer_Poll_Data_File);
  while (!g_state.rebuild) {
    QVXSetMinMaxSize(kMinW, kMinH, kMaxW, kMaxH);
    Edit_Prop_Sheet();
    QVXSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
  }
  View_Close(g_state.view);
  Undefine_Prop_Sheet();
  QVXSaveCreateWindowPos();
}

const ViewerState* Viewer_State(void) { return &g_state; }

void Viewer_Set_Exit(void (*fn)(int code)) { g_exit_fn = fn; }

std::string Viewer_Waiting_Text(const char* path) {
  return "Warte auf die Daten der Position (" + Base_Name(path ? path : "") + ")";
}

std::string Viewer_Refuse_Path(const char* path) {
  std::string p = path ? path : "";
  struct stat st {};
  bool there = ::lstat(p.c_str(), &st) == 0;
  if (Handover_Name(Base_Name(p)) && (!there || S_ISREG(st.st_mode))) return "";
  return Tell(p, "keine Übergabedatei (erwartet <Name>_NN.tmp)");
}

ViewerRead Viewer_Read_Handover(const char* path, int application, int last_try) {
  // Checked as it is opened, every time: a FIFO would block the poll, a link
  // to a device never end, a link show another position's record.
  std::string bytes;
  FileRefusal why{};
  if (!Read_Regular_File(path, FILE_LIMIT_POSITION, 1, &bytes, &why)) {
    if (why.kind == FILE_REFUSED_MISSING) return {VIEWER_READ_NOT_OPENED, ""};
    return {VIEWER_READ_FAILED, Tell(path, File_Refusal_Text(why).c_str())};
  }
  FILE* f = fmemopen(bytes.empty() ? nullptr : bytes.data(), bytes.size(), "r");
  bool end = f && First_Token_Is_End(f);
  int r = !f ? JOINT_READ_ERROR : end ? JOINT_READ_NO_DATA : Read_Record(f, application);
  if (f) std::fclose(f);
  // A record rewritten in place may have been read half-written.
  if (r != JOINT_READ_OK && r != JOINT_READ_NO_DATA && !last_try) return {VIEWER_READ_RETRY, ""};
  ::unlink(path);
  if (r == JOINT_READ_OK) return {VIEWER_READ_OK, ""};
  if (r == JOINT_READ_NO_DATA) return {VIEWER_READ_END, ""};
  std::string reason = "nicht lesbar (" + Stop_Field() + ")";
  return {VIEWER_READ_FAILED, Tell(path, reason.c_str())};
}

int Viewer_On_Close(void) {
  Tear_Down();
  return QVX_CLOSE_ACCEPT;
}

int Viewer_On_Resize(int width, int height) {
  g_state.rebuild = 1;
  NPIXEL_X = width;
  NPIXEL_Y = height;
  Set_Prop_Sheet_ReturnFlag(&g_return_now);
  return 0;
}

int Viewer_Build_Drawing_Area(int view) {
  int app = CurOb_Application_Number();
  int vw = 0, vh = 0;
  View_Get_Size(view, &vw, &vh);
  View_Clear(view);
  if (!g_state.have_record) {
    // Where the sketch will start: its first line inside the drawing area.
    View_Add_Text(view, 10, 30, Viewer_Waiting_Text(g_state.path.c_str()).c_str(), kWaitFont, BLACK_CI, 0);
  } else if (app == VIEWER_BRACKET_APPLICATION) {
    View_Add_Draw_Callback(view, 10, 10, vw - 10, vh - 10, &g_konsole.part, &Draw_Konsole_Area);
  } else {
    View_Add_Draw_Callback(view, 10, 10, vw - 10, vh - 10, &g_joint.model, &Draw_Joint_Area);
  }
  View_Add_Text(view, 10, vh - 10, VIEWER_NOTE, kNoteFont, Nearest_RGB_Color(125, 172, 125), 0);
  View_Update(view);
  return 0;
}

int Viewer_Draw_Joint(int x0, int y0, int x1, int y1, ConnectionModel* m) {
  ++g_state.draws;
  Sketch_Set_Mode(0, m->sides);
  return Draw_Joint_Sketch(x0, y0, x1, y1, 0.0, m);
}

int Viewer_Draw_Konsole(int x0, int y0, int x1, int y1, KonsolePart* k) {
  ++g_state.draws;
  Reset_Joint_Data(&g_joint);
  Konsole_To_Joint(k, &g_joint.model);
  for (int i = 0; i < 2; ++i) Hand_Side_To_Sketch(k, i);
  Sketch_Set_Mode(0, k->sides);
  return Draw_Joint_Sketch(x0, y0, x1, y1, 0.0, &g_joint.model);
}

int Viewer_Poll_Data_File(void) {
  int access = Os_Access(g_state.path.c_str(), 4);
  if (access != 0) return access;
  ViewerRead read = Viewer_Read_Handover(g_state.path.c_str(), CurOb_Application_Number(), g_unreadable_polls > 0);
  g_unreadable_polls = read.result == VIEWER_READ_RETRY ? g_unreadable_polls + 1 : 0;
  if (read.result == VIEWER_READ_RETRY) return 0;
  int end = Take_Read(read);
  if (end >= 0) {
    End_Viewer(end);
    return 0;
  }
  return Viewer_Build_Drawing_Area(g_state.view);
}

int Viewer_Start(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::printf(kUsage, argv[0]);
    std::fputs(Cp850_To_Utf8(kAbout).c_str(), stdout);
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, kUsage, argc > 0 ? argv[0] : kProgram);
    return VIEWER_EXIT_WRONG_CALL;
  }
  if (!Os_Check_Application_Number(kProgram, kKnownApplications, 5)) return VIEWER_EXIT_WRONG_CALL;
  if (!Take_Arguments(argc, argv)) return VIEWER_EXIT_WRONG_CALL;
  std::string refused = Viewer_Refuse_Path(g_state.path.c_str());
  if (!refused.empty()) {
    std::fprintf(stderr, "%s\n", refused.c_str());
    return VIEWER_EXIT_WRONG_CALL;
  }
  g_state.have_record = 0;
  g_unreadable_polls = 0;
  int end = Take_Read(Viewer_Read_Handover(g_state.path.c_str(), CurOb_Application_Number(), 1));
  if (end >= 0) return end;
  Start_Platform();
  return -1;
}

int Viewer_Main(int argc, char** argv) {
  int end = Viewer_Start(argc, argv);
  if (end >= 0) return end;
  for (;;) Viewer_Window_Pass();
}
