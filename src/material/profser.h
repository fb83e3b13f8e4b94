#pragma once
// Profile series: the fixed name lists from which a cross-section descriptor
// takes a default name, and the series of circular hollow sections by outer
// diameter and wall thickness.

// Series 1 to 13; 0 is the empty series.
inline constexpr int PROFILE_SERIES_COUNT = 14;

struct ProfileSeriesList {
  int count;
  const char* const* names;  // count names, in list order
};

// Index = series number 0 to 13.
extern const ProfileSeriesList g_profile_series[PROFILE_SERIES_COUNT];

// Number of names of a series (0 for the empty series and numbers out of range).
int Profile_Series_Count(int series);
// Name at index (0-based) of a series; null when series or index is out of range.
const char* Profile_Series_Name(int series, int index);

// Tube series: 55 diameters, 38 wall thicknesses.
inline constexpr int TUBE_DIAMETER_COUNT = 55;
inline constexpr int TUBE_WALL_COUNT = 38;

struct TubeDiameter {
  const char* text;  // 6 characters, one decimal, right-aligned ("  10.2")
  int first_wall;    // absolute index of the first admissible wall
  int last_wall;     // and of the last
};

extern const TubeDiameter g_tube_diameters[TUBE_DIAMETER_COUNT];
// 4 characters each, one decimal, right-aligned (" 1.0").
extern const char* const g_tube_walls[TUBE_WALL_COUNT];

// Profile-file name of the tube with diameter index d and absolute wall index
// w, into name (at least 16 bytes); " ??? " when there is none.
void Tube_Series_Name(int diameter_index, int wall_index, char* name);
// Indices of a tube name "R<d>X<t>"; all -1 at first. 1 when diameter and wall
// thickness were both found.
int Tube_Series_Find(const char* name, int* diameter_index, int* wall_relative, int* wall_absolute);
// Brings the diameter index and the absolute wall index into range (written
// back) and gives the relative wall index.
void Tube_Series_Clamp(int* diameter_index, int* wall_index, int* wall_relative);
// Append the diameter texts, or the wall texts of one diameter, to the
// selection list of a sheet's field, in list order.
void Tube_Fill_Diameter_List(int sheet, int field);
void Tube_Fill_Wall_List(int diameter_index, int sheet, int field);
