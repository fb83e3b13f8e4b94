#pragma once
// General cross section: nodes in the section plane, edges between them,
// stress-strain lines ("Spannungsdehnungslinie") and the groups that give
// material and area to the geometry (point groups, areas bounded by edges,
// circles, line groups), with a reference frame, calculation options, derived
// strain limits and a flags word telling which derived data are current.
//
// Units: strains in per mille, stresses in kN/m², coordinates in the section's
// length unit, angles in radians. A modulus in N/mm² times a strain in per
// mille is a stress in kN/m². Compression is negative.
//
// Every function accepts null pointers and then returns 0 or null; setters and
// predicates return 1 on success. A section owns the objects in its four lists
// and frees them with itself whatever their reference counts.

#include <cstdint>

#include "core/ptrarr.h"
#include "sections/xsvector.h"

// Largest float, the model's "unlimited" strain and its empty-range sentinel.
inline constexpr double XMASQUE_HUGE = 3.4028234663852886e38;

// ---------------------------------------------------------------------------
// Object header and classes

// Class numbers (index into g_xmasque_classes).
inline constexpr int XMASQUE_CLASS_MATERIAL = 0;
inline constexpr int XMASQUE_CLASS_NODE = 1;
inline constexpr int XMASQUE_CLASS_EDGE = 2;
inline constexpr int XMASQUE_CLASS_GROUP = 3;
inline constexpr int XMASQUE_CLASS_SECTION = 4;

struct XmasqueClass {
  int number;
  const char* long_name;  // "Spannungsdehnungslinie", "Querschnittsknoten", ...
  const char* tag;        // "M", "N", "E", "G", "Q": what the text form writes
};

extern const XmasqueClass g_xmasque_classes[5];

// First member of every object of the model.
struct XmasqueObject {
  const XmasqueClass* cls;
  int key;       // the caller's identifier, never changed by the model
  int number;    // unique inside a section; 0 until an add assigns one
  int refcount;  // references held by other objects of the model
};

struct XmasqueHull;  // convex hull of the limit strains, owned by its section

// ---------------------------------------------------------------------------
// Stress-strain lines

inline constexpr int XMASQUE_MAX_SEGMENTS = 10;
inline constexpr int XMASQUE_PARAM_COUNT = 14;

// Parameter slots (the text form numbers them from 1).
inline constexpr int XMASQUE_P_BETA_D = 0;     // compressive strength, positive, kN/m²
inline constexpr int XMASQUE_P_BETA_Z = 1;     // tensile strength, kN/m²
inline constexpr int XMASQUE_P_EPS_D = 2;      // strain at the compressive strength (negative)
inline constexpr int XMASQUE_P_EPS_Z = 3;      // strain at the tensile strength (positive)
inline constexpr int XMASQUE_P_EPS_U = 4;      // limit strain; its sign classes a line of another typ
inline constexpr int XMASQUE_P_EPS_V = 5;      // own prestrain at the reference point
inline constexpr int XMASQUE_P_EXPONENT = 6;   // of the ascending branches; >= 10000 rigid-plastic
inline constexpr int XMASQUE_P_STEIGUNG = 7;   // slope after the strength points (fkt 5, 6: E)
inline constexpr int XMASQUE_P_PRE_GRADIENT = 8;   // gradient of the own prestrain plane
inline constexpr int XMASQUE_P_PRE_DIRECTION = 9;  // direction of that gradient
inline constexpr int XMASQUE_P_CRACK_LEVEL = 10;   // fkt 8: stress after cracking / betaZ
inline constexpr int XMASQUE_P_CRACK_RANGE = 11;   // fkt 8: strain range of the drop / epsZ

// Type word: typ in the low 14 bits, "extern" flag, function code in the top byte.
inline constexpr uint32_t XMASQUE_TYP_MASK = 0x3FFF;
inline constexpr uint32_t XMASQUE_TYP_CONCRETE = 1;  // one-sided: compression limited
inline constexpr uint32_t XMASQUE_TYP_STEEL = 2;     // two-sided
inline constexpr uint32_t XMASQUE_TYPE_EXTERN = 0x8000;  // parameters of the built-in line of that name
inline constexpr int XMASQUE_FKT_SHIFT = 24;
// Bits the text form uses while reading; never stored in a line.
inline constexpr uint32_t XMASQUE_TYPE_TEXT_ONLY = 0x400000 | 0x800000;

// Exponent from which a line is rigid-plastic.
inline constexpr double XMASQUE_RIGID_PLASTIC = 10000.0;

// Segment shapes: the stress is c0 + c1 g(x, p) with x = scale (e - origin).
inline constexpr int XMASQUE_SHAPE_NONE = -1;      // no stress
inline constexpr int XMASQUE_SHAPE_CONSTANT = 0;   // g = 0
inline constexpr int XMASQUE_SHAPE_LINEAR = 1;     // g = x
inline constexpr int XMASQUE_SHAPE_PARABOLA = 2;   // g = x (2 - x)
inline constexpr int XMASQUE_SHAPE_POWER = 3;      // g = 1 - (1 - x)^p, 1 from x = 1
inline constexpr int XMASQUE_SHAPE_RATIONAL = 4;   // g = x (p - x) / (x (p - 2) + 1), 1 from x = 1
inline constexpr int XMASQUE_SHAPE_CUBIC = 5;      // g = 3x / (x³ + 2), 1 from x = 1
inline constexpr int XMASQUE_SHAPE_ARC = 6;        // g = 1 - sqrt(1 - x²), 1 from x = 1

// One piece of a prepared curve. It covers the strains above the previous
// segment's upper bound up to and including its own (the first: everything
// up to its upper bound).
struct XmasqueSegment {
  double origin;        // strain at which x = 0
  double upper;         // upper strain bound
  double stress_jump;   // next segment's stress minus this one's at the bound
  double tangent_jump;  // the same for the slopes
  double c0;
  double c1;
  double scale;  // 1.0 by default
  double p;      // shape parameter, 0 by default
  int shape;     // XMASQUE_SHAPE_*, -1 by default
};

struct XmasqueMaterial {
  XmasqueObject header;
  uint32_t type_word;
  char* name;  // owned, may be null
  double params[XMASQUE_PARAM_COUNT];
  XmasqueMaterial* reference;  // holds one reference; the curve does not use it
  double reference_value;      // -1.0 when none was set
  int reference_number;        // the referenced line's number when it was set
  // Own prestrain plane, polar: direction, strain at the frame origin,
  // gradient, fourth word; copied by the preparation, zero under option 0x1000.
  double prestrain[4];
  int segment_count;
  XmasqueSegment segments[XMASQUE_MAX_SEGMENTS];
};

// ---------------------------------------------------------------------------
// Geometry and groups

struct XmasqueNode {
  XmasqueObject header;
  double y, z;              // as given
  double frame_y, frame_z;  // in the section frame, written by the frame application
};

struct XmasqueEdge {
  XmasqueObject header;
  int arc;  // 1 when the rise is non-zero
  XmasqueNode* start;  // each end holds one reference on its node
  XmasqueNode* end;
  double rise;  // "stich": height of the arc over the chord; 0 straight
};

struct XmasquePointItem {
  XmasqueNode* node;  // one reference
  double area;
};

struct XmasqueLineItem {
  XmasqueEdge* edge;  // one reference
  double thickness;
};

// Options of a group and calculation options of a section.
struct XmasqueOptions {
  uint32_t flags;
  int reserved;
  double value;
};

// Calculation-option flags read by the curve preparation and the integration.
inline constexpr uint32_t XMASQUE_OPT_RESIDUAL = 0x1;       // residual stiffness, factor = value
inline constexpr uint32_t XMASQUE_OPT_RESIDUAL_NOT_CONCRETE = 0x2;
inline constexpr uint32_t XMASQUE_OPT_RESIDUAL_NOT_STEEL = 0x4;
inline constexpr uint32_t XMASQUE_OPT_NO_PRESTRAIN = 0x1000;  // ignore the lines' prestrain planes
inline constexpr uint32_t XMASQUE_OPT_FOURTH_MODE = 0x2000;   // group planes enter strains and R4

// Group types.
inline constexpr int XMASQUE_GROUP_POINTS = 0;
inline constexpr int XMASQUE_GROUP_AREA = 1;
inline constexpr int XMASQUE_GROUP_CIRCLE = 2;
inline constexpr int XMASQUE_GROUP_LINES = 3;

struct XmasqueGroup {
  XmasqueObject header;
  int type;
  XmasqueMaterial* material;  // one reference
  // Point items, edges or line items (types 0, 1, 3); null for a circle.
  PtrArray* items;
  XmasqueNode* centre;  // circle: one reference
  double radius;        // circle; negative: a hole
  XmasqueOptions options;
  // Own strain plane w0 + wy y + wz z in given coordinates with the flags
  // word in the fourth slot (Xsinteg_Plane_Flags); all zero when none.
  XsintegVector4 strain;
};

// ---------------------------------------------------------------------------
// Section

// Section flags.
inline constexpr uint32_t XMASQUE_FRAME_APPLIED = 0x00001;
inline constexpr uint32_t XMASQUE_LIMITS_CURRENT = 0x00002;
inline constexpr uint32_t XMASQUE_CURVES_PREPARED = 0x00004;
inline constexpr uint32_t XMASQUE_HULL_VALID = 0x00800;
inline constexpr uint32_t XMASQUE_KEEP = 0x01000;  // never freed
inline constexpr uint32_t XMASQUE_HAS_PRESTRAIN = 0x02000;
inline constexpr uint32_t XMASQUE_PRESTRAIN_IN_LIMITS = 0x04000;
inline constexpr uint32_t XMASQUE_HULL_MODE = 0x08000;
inline constexpr uint32_t XMASQUE_GROUP_STRAINS_CHECKED = 0x10000;
inline constexpr uint32_t XMASQUE_HAS_GROUP_PLANES = 0x20000;
// The bits a preparation mask may clear.
inline constexpr uint32_t XMASQUE_PREPARE_BITS = 0x10007;

// Slots of the strain-limit block.
inline constexpr int XMASQUE_LIMIT_CONCRETE_LOW = 1;   // A: lowest limit strain of concrete-type lines
inline constexpr int XMASQUE_LIMIT_CONCRETE_HIGH = 2;  // B: highest strain at strength of them
inline constexpr int XMASQUE_LIMIT_STEEL_LOW = 3;      // D: lowest limit strain of steel-type lines
inline constexpr int XMASQUE_LIMIT_STEEL_HIGH = 4;     // C: highest limit strain of them

// Frame slots.
inline constexpr int XMASQUE_FRAME_Y0 = 0;
inline constexpr int XMASQUE_FRAME_Z0 = 1;
inline constexpr int XMASQUE_FRAME_ANGLE = 2;
// Mode bit of the frame setters: store the inverse of the given frame.
inline constexpr int XMASQUE_FRAME_INVERT = 1;

struct XmasqueSection {
  XmasqueObject header;
  int max_number;
  PtrArray* nodes;
  PtrArray* edges;
  PtrArray* materials;
  PtrArray* groups;
  double frame[3];          // y0, z0, angle
  double applied_frame[3];  // the frame the node coordinates were last transformed with
  double limits[9];
  XmasqueOptions calc_options;
  uint32_t flags;
  int user_data_length;
  XmasqueHull* hull;
  // The user-data area of user_data_length bytes follows the record.
};

// ---------------------------------------------------------------------------
// Creation and freeing

XmasqueNode* Xmasque_New_Node(int key, double y, double z);
void Xmasque_Free_Node(XmasqueNode* node);
int Xmasque_Set_Node(XmasqueNode* node, double y, double z);

XmasqueEdge* Xmasque_New_Edge(int key, XmasqueNode* start, XmasqueNode* end, double rise);
void Xmasque_Free_Edge(XmasqueEdge* edge);
int Xmasque_Set_Edge_Rise(XmasqueEdge* edge, double rise);

XmasqueGroup* Xmasque_New_Point_Group(int key, XmasqueMaterial* material);
XmasqueGroup* Xmasque_New_Polygon(int key, XmasqueMaterial* material);
XmasqueGroup* Xmasque_New_Line_Group(int key, XmasqueMaterial* material);
XmasqueGroup* Xmasque_New_Circle(int key, XmasqueMaterial* material, XmasqueNode* centre, double radius);
void Xmasque_Free_Group(XmasqueGroup* group);
int Xmasque_Set_Group_Material(XmasqueGroup* group, XmasqueMaterial* material);

XmasquePointItem* Xmasque_Point_Group_Add(XmasqueGroup* group, XmasqueNode* node, double area);
int Xmasque_Polygon_Add_Edge(XmasqueGroup* group, XmasqueEdge* edge);
XmasqueLineItem* Xmasque_Line_Group_Add(XmasqueGroup* group, XmasqueEdge* edge, double thickness);
int Xmasque_Set_Item_Value(XmasquePointItem* item, double area);
int Xmasque_Set_Item_Value(XmasqueLineItem* item, double thickness);
int Xmasque_Set_Circle_Radius(XmasqueGroup* group, double radius);

int Xmasque_Point_Group_Count(const XmasqueGroup* group);
XmasquePointItem* Xmasque_Point_Group_At(const XmasqueGroup* group, int index);
int Xmasque_Polygon_Edge_Count(const XmasqueGroup* group);
XmasqueEdge* Xmasque_Polygon_Edge_At(const XmasqueGroup* group, int index);
int Xmasque_Line_Group_Count(const XmasqueGroup* group);
XmasqueLineItem* Xmasque_Line_Group_At(const XmasqueGroup* group, int index);

XmasqueSection* Xmasque_New_Section(int key, int user_data_length);
void Xmasque_Free_Section(XmasqueSection* section);
void* Xmasque_User_Data(XmasqueSection* section);

// ---------------------------------------------------------------------------
// Section lists. An add numbers the object (a number <= 0 gets max + 1, a
// higher one raises max) and appends it; 1 when it is in place. Remove leaves
// references and numbers alone. Index_Of looks for that very object.

int Xmasque_Add_Node(XmasqueSection* section, XmasqueNode* node);
XmasqueNode* Xmasque_Remove_Node(XmasqueSection* section, int index);
int Xmasque_Node_Count(const XmasqueSection* section);
int Xmasque_Node_Index(const XmasqueSection* section, const XmasqueNode* node);
XmasqueNode* Xmasque_Node_At(const XmasqueSection* section, int index);
XmasqueNode* Xmasque_Find_Node_By_Key(const XmasqueSection* section, int key);
XmasqueNode* Xmasque_Find_Node_By_Number(const XmasqueSection* section, int number);

int Xmasque_Add_Edge(XmasqueSection* section, XmasqueEdge* edge);
XmasqueEdge* Xmasque_Remove_Edge(XmasqueSection* section, int index);
int Xmasque_Edge_Count(const XmasqueSection* section);
int Xmasque_Edge_Index(const XmasqueSection* section, const XmasqueEdge* edge);
XmasqueEdge* Xmasque_Edge_At(const XmasqueSection* section, int index);
XmasqueEdge* Xmasque_Find_Edge_By_Key(const XmasqueSection* section, int key);
XmasqueEdge* Xmasque_Find_Edge_By_Number(const XmasqueSection* section, int number);

int Xmasque_Add_Material(XmasqueSection* section, XmasqueMaterial* material);
XmasqueMaterial* Xmasque_Remove_Material(XmasqueSection* section, int index);
int Xmasque_Material_Count(const XmasqueSection* section);
int Xmasque_Material_Index(const XmasqueSection* section, const XmasqueMaterial* material);
XmasqueMaterial* Xmasque_Material_At(const XmasqueSection* section, int index);
XmasqueMaterial* Xmasque_Find_Material_By_Key(const XmasqueSection* section, int key);
XmasqueMaterial* Xmasque_Find_Material_By_Number(const XmasqueSection* section, int number);

int Xmasque_Add_Group(XmasqueSection* section, XmasqueGroup* group);
XmasqueGroup* Xmasque_Remove_Group(XmasqueSection* section, int index);
int Xmasque_Group_Count(const XmasqueSection* section);
int Xmasque_Group_Index(const XmasqueSection* section, const XmasqueGroup* group);
XmasqueGroup* Xmasque_Group_At(const XmasqueSection* section, int index);
XmasqueGroup* Xmasque_Find_Group_By_Key(const XmasqueSection* section, int key);
XmasqueGroup* Xmasque_Find_Group_By_Number(const XmasqueSection* section, int number);

// ---------------------------------------------------------------------------
// Header operations (objects are passed by their header, the first member).

int Xmasque_Init_Header(XmasqueObject* object, const XmasqueClass* cls, int key, int refcount);
int Xmasque_Copy_Header(XmasqueObject* object, const XmasqueObject* header);
const XmasqueClass* Xmasque_Object_Class(const XmasqueObject* object);
int Xmasque_Object_Key(const XmasqueObject* object);
int Xmasque_Object_Number(const XmasqueObject* object);
int Xmasque_Object_Refcount(const XmasqueObject* object);
int Xmasque_Set_Number(XmasqueObject* object, int number);
// Plus or minus one; nothing is freed at 0, and a count never goes below 0.
int Xmasque_Add_Ref(XmasqueObject* object);
int Xmasque_Release(XmasqueObject* object);

// ---------------------------------------------------------------------------
// Frame and options

// Stores the frame (the inverse with XMASQUE_FRAME_INVERT); flags stay, the
// preparation notices a changed frame against the applied one.
int Xmasque_Set_Frame(XmasqueSection* section, double y0, double z0, double angle, int mode);
int Xmasque_Copy_Frame(XmasqueSection* section, const double frame[3], int mode);
int Xmasque_Duplicate_Frame(const double source[3], double target[3], int mode);
// A Cartesian plane (e0, ky, kz, fourth word) in section coordinates expressed
// in the frame (y0, z0, angle); target may be source. Null source: zero target, 0.
int Xmasque_Strain_Plane_To_Frame(const XsintegVector4* source, double y0, double z0, double angle,
                                  XsintegVector4* target);
// Null options store the all-zero default; a change clears flag 4.
int Xmasque_Set_Calc_Options(XmasqueSection* section, const XmasqueOptions* options);
int Xmasque_Get_Calc_Options(const XmasqueSection* section, XmasqueOptions* out);
int Xmasque_Swap_Group_Options(XmasqueOptions* out, XmasqueGroup* group, const XmasqueOptions* new_options);
int Xmasque_Get_Group_Options(XmasqueOptions* out, const XmasqueGroup* group);
// 14 parameters of the group's line; zeros without a line, "B35" for no group.
int Xmasque_Get_Group_Material_Params(double out[XMASQUE_PARAM_COUNT], const XmasqueGroup* group);
int Xmasque_Swap_Group_Material_Params(double out[XMASQUE_PARAM_COUNT], XmasqueGroup* group,
                                       const double new_params[XMASQUE_PARAM_COUNT]);
// Stores the plane when it is active (Xsinteg_Plane_Is_Active), else zeros.
int Xmasque_Set_Group_Strain(XmasqueGroup* group, const XsintegVector4* state);
// Sets or clears flag 0x8000, clears 0x800; returns the previous 0x8000 state.
int Xmasque_Set_Hull_Mode(XmasqueSection* section, int on);

// ---------------------------------------------------------------------------
// Preparation

int Xmasque_Invalidate(XmasqueSection* section, uint32_t mask);
// Clears mask & 0x10007, then brings frame coordinates, strain limits, curves
// and the group-plane test up to date; 1 when frame, limits and curves succeeded.
int Xmasque_Prepare_Section(XmasqueSection* section, uint32_t mask);
int Xmasque_Check_Group_Strains(XmasqueSection* section);

// ---------------------------------------------------------------------------
// Stress-strain lines

XmasqueMaterial* Xmasque_New_Material(int key, uint32_t type_word, const char* name,
                                      const double params[XMASQUE_PARAM_COUNT]);
void Xmasque_Free_Material(XmasqueMaterial* line);
int Xmasque_Copy_Material(XmasqueMaterial* target, const XmasqueMaterial* source);
XmasqueMaterial* Xmasque_Clone_Material(const XmasqueMaterial* source);
int Xmasque_Set_Material_Reference(XmasqueMaterial* line, XmasqueMaterial* other, double value);
int Xmasque_Set_Material_Params(XmasqueSection* section, XmasqueMaterial* line,
                                const double params[XMASQUE_PARAM_COUNT]);
int Xmasque_Set_Material_Param_Pair(XmasqueMaterial* line, const double pair[2]);
int Xmasque_Get_Material_Param_Pair(double out[2], const XmasqueMaterial* line);
// One of the 25 built-in lines (static, never freed), by exact name.
XmasqueMaterial* Xmasque_Find_Builtin_Material(const char* name);
// Bilinear steel law from E and f_y (N/mm²), the limit strain eu (per mille,
// <= 0: 150) and the hardening modulus Eh (N/mm²).
int Xmasque_Bilinear_Material_Params(double E, double fy, double eu, double Eh,
                                     double out[XMASQUE_PARAM_COUNT]);
// typ field of a type word.
uint32_t Xmasque_Material_Typ(const XmasqueMaterial* line);
// 1 for a one-sided (concrete-type) line, 0 for a two-sided one.
int Xmasque_Material_Is_One_Sided(const XmasqueMaterial* line);
// low = -|epsu|; high = +|epsu| (two-sided, result 2) or XMASQUE_HUGE (one-sided, result 1).
int Xmasque_Material_Strain_Limits(const XmasqueMaterial* line, double* low, double* high);
int Xmasque_Prepare_Material_Curve(XmasqueMaterial* line, const XmasqueOptions* options);
int Xmasque_Prepare_Materials(XmasqueSection* section);
// Modes of the one-sided preparation.
inline constexpr int XMASQUE_SIDED_FULL = 0;
inline constexpr int XMASQUE_SIDED_TENSION = 1;      // the compressive part is removed
inline constexpr int XMASQUE_SIDED_COMPRESSION = 2;  // the tensile part is removed
int Xmasque_Prepare_Materials_Sided(XmasqueSection* section, int mode);
