#pragma once
// The union of plate outlines: simple polygons (either orientation) that may
// overlap, touch along edges or at points, merged into the closed loops that
// bound their common area.

#include <vector>

struct OutlinePoint {
  double y, z;
};
using OutlineLoop = std::vector<OutlinePoint>;

// The loops of the union of `polygons` (polygons of fewer than three points or
// no area are ignored): outer loops anticlockwise, holes clockwise, each point
// once (the first is not repeated), no point in the middle of a straight edge.
// Areas that touch only at a point stay separate loops. The number of loops.
int Outline_Union(const std::vector<OutlineLoop>& polygons, std::vector<OutlineLoop>* loops);

// Signed area of a loop (positive anticlockwise).
double Outline_Loop_Area(const OutlineLoop& loop);

// 1 when the point lies inside the loop (crossing test), else 0.
int Outline_Loop_Contains(const OutlineLoop& loop, double y, double z);

// Regions of a union: every anticlockwise loop is one region; every hole goes
// to the smallest region around its material side. `region_of` gets one entry
// per loop (-1 for a hole no region holds); the number of regions.
int Outline_Regions(const std::vector<OutlineLoop>& loops, std::vector<int>* region_of);
