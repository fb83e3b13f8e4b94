#pragma once
// Geometry of an imported section: its node, line and polygon blocks read
// from the text, its line model, queries by index, and the preview of its
// "PICTURE" block on the screen.

#include <vector>

#include "sections/linemodel.h"
#include "sections/ximport.h"

struct XimportNode {
  int id;
  double y, z;  // cm
};
struct XimportLine {
  int id, start, end;  // node ids
  double t;            // cm
};

// The rows of the "NODES" and "LINES" blocks that parse, at most the block's
// count; 1 when the block is there.
int Ximport_Read_Nodes(const ImportedSection* s, std::vector<XimportNode>* nodes);
int Ximport_Read_Lines(const ImportedSection* s, std::vector<XimportLine>* lines);

// The line model of a thin-walled section, its nodes moved by the negative
// centroid (".EY_", ".EZ_"), its elements from the "NEWLINES" block (else
// from "LINES"); null without nodes or for a line to a node that is missing.
LineModel* Ximport_Line_Model(const ImportedSection* s);

// The section held for queries by index: 1 when it has nodes or polygons.
int Ximport_Geometry_Hold(const ImportedSection* s);
int Ximport_Geometry_Node_Count(void);
int Ximport_Geometry_Line_Count(void);
// The ends of line j and its unit normal (the chord turned by +90 degrees);
// 0 for an index out of range or a line of zero length.
int Ximport_Geometry_Line(int j, double* y0, double* z0, double* y1, double* z1, double* ny, double* nz);
int Ximport_Geometry_Polygon_Count(void);
int Ximport_Geometry_Polygon_Size(int p);
int Ximport_Geometry_Polygon_Point(int p, int i, double* y, double* z);

// Draws the "PICTURE" block into the screen box: lines "L y0 z0 y1 z1" and
// filled polygons "F c n y1 z1 ... yn zn" (colour c 0, 1, 2), in cm, fitted
// into the box; other lines are skipped. The number of shapes drawn.
int Ximport_Draw_Picture(const ImportedSection* s, int x0, int y0, int x1, int y1);
