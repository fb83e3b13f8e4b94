#pragma once
// Taking internal forces over from a structural model through the desktop's
// internal-force selection tool (Kfwahl): the tool started on a component's
// export file and waited for, its result file (TEMP/Kfwahl.res) read into a
// store of results, and the accessors to that store.

#include "joint/qvxexport.h"
#include "ui/desktop_tools.h"

inline constexpr int BEAMCUT_MAX_CUTS = 10;
inline constexpr int BEAMCUT_MAX_TEXT = 255;

// One chosen set of internal forces.
struct BeamCutResult {
  int number;
  float value;
  float* values;  // K entries
  char* text1;    // null for an empty text
  char* text2;
  char* info[5];  // info[0] is the control point; none in a multi-cut file
};

struct BeamCutStore {
  int cut_result_counts[BEAMCUT_MAX_CUTS];
  QvxExportObject* cut_objects[BEAMCUT_MAX_CUTS];
  int n;
  int has_last_component;
  ComponentSelection last_component;  // a copy: the tool's record is overwritten by its next run
  BeamCutResult* results;
  int valid;
  int K;
  int R;
};

// How the last import ended, for the caller's own message.
enum BeamCutOutcome {
  BEAMCUT_READ = 0,         // the file was read whole
  BEAMCUT_NOT_STARTED = 1,  // refused before or at the start (its box, if any, was shown)
  BEAMCUT_NO_RESULT = 2,    // the tool ran and wrote no result file
  BEAMCUT_BAD_FILE = 3      // the result file broke off or broke a rule (line, item)
};
struct BeamCutStop {
  int outcome;
  int line;          // counted from 1 at the file's start
  const char* item;  // what was expected there: "Zahl", "«", "»", "MULTICUT", ...
};
const BeamCutStop* BeamCut_Last_Stop(void);

// Single-set and multi-cut import; R when the store is valid, else 0. The
// integers (and n, names) are passed to the tool unchanged.
int Import_BeamCutResults0(const ComponentSelection* component, int a, int b, int c, int e);
int Import_BeamCutMultiResults0(const ComponentSelection* component, int a, int b, int c, int e, int n,
                                const char* const* names);
// The same for the last component (asked for again) or a newly chosen one.
int Import_BeamCutResults(int a, int b, int c, int e);
int Import_BeamCutMultiResults(int a, int b, int c, int e, int n, const char* const* names);

// Readers of the two result forms into the store (used by the imports).
int BeamCut_Read_Single_File(const char* path);
int BeamCut_Read_Multi_File(const char* path, int n);

int BeamCut_Result_Values(int index, float* dst);
int BeamCut_Result_Number(int index);
double BeamCut_Result_Value(int index);
const char* BeamCut_Result_Text_1(int index);
const char* BeamCut_Result_Text_2(int index);
const char* BeamCut_Result_Control_Point(int index);
const char* BeamCut_Result_Info_2(int index);
const char* BeamCut_Result_Info_3(int index);
const char* BeamCut_Result_Info_4(int index);
const char* BeamCut_Result_Info_5(int index);
const QvxExportObject* BeamCut_Cut_Object(int index);
int BeamCut_Cut_Result_Count(int index);
int BeamCut_Result_Count(void);
int BeamCut_Value_Count(void);
// Path of the last component, null when there is none.
const char* BeamCut_Component_Path(void);
void BeamCut_Clear(void);
// The last component forgotten as well (a fresh run).
void BeamCut_Reset(void);

// 1 when the selection tool stands in the program folder (EXEC, absolute and
// existing), else 0.
int Force_Import_Tool_Installed(void);
