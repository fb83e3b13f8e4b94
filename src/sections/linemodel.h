#pragma once
// Line model of a thin-walled section: nodes in the section plane and plate
// elements between two nodes, each with its end thicknesses, end-face angles,
// four corner values and arc height. The catalogue line models build it, the
// section model build-up reads it; it can compute each element's plate outline
// with the thin-walled calculator and draw those outlines into a printout.

#include "platform/olidocfwd.h"

struct DwqbOutlineSegment;

struct LineModelNode {
  int element_count;  // elements attached (raised by every element set on the node)
  double y, z;
};

struct LineModelElement {
  int node_a, node_b;  // indices into the nodes
  int point_count;     // outline points after Line_Model_Compute, 0 before
  double t_start, t_end;
  double angle_start, angle_end;  // end-face angles, degrees
  // The four corner values in this stored order; the calculator takes them as 1, 2, 3, 4.
  double corner_1, corner_3, corner_2, corner_4;
  double rise;  // arc height at mid chord, signed; 0 straight
  double* outline_y;  // point_count values, owned; null before the outline exists
  double* outline_z;
};

struct LineModel {
  int node_count;
  int element_count;
  double y_min, y_max, z_min, z_max;  // extent of all outline points; 0 until computed
  LineModelNode** nodes;
  LineModelElement** elements;
};

// All nodes and elements zeroed; null when no memory is left.
LineModel* Line_Model_Create(int node_count, int element_count);
// 1, or 0 for a null model or an index out of range.
int Line_Model_Set_Node(LineModel* model, int index, double y, double z);
// 1, or 0 for a null model or an element or node index out of range (nothing changes then).
int Line_Model_Set_Element(LineModel* model, int index, int node_a, int node_b, double rise, double t_start,
                           double t_end, double angle_start, double angle_end, double corner_1, double corner_3,
                           double corner_2, double corner_4);
// Builds the model in the thin-walled calculator (replacing what it held), runs
// it and stores every element's outline and the extent.
void Line_Model_Compute(LineModel* model);
// The outline of element `index` from the ten outline segments of its line
// (null: none), then the extent over all elements; 1, or 0 for a bad index or
// when no memory is left (the element then has no outline).
int Line_Model_Set_Outline(LineModel* model, int index, const DwqbOutlineSegment* segments);
// Releases everything; a null model is accepted. Returns 0.
int Line_Model_Free(LineModel* model);

// Computes the model and draws its outlines as graphic records into the open
// graphic block of the printout, scaled into the box (x1, y1)-(x2, y2).
void Line_Model_Plot(OliDoc* stream, LineModel* model, double x1, double y1, double x2, double y2);
// The same with the outlines as they are stored (no computation).
void Line_Model_Plot_Outlines(OliDoc* stream, const LineModel* model, double x1, double y1, double x2, double y2);
// The two plot attributes, fill colour and outline colour of the plot records.
void Line_Model_Set_Plot_Style(int attribute_1, int attribute_2, int fill_r, int fill_g, int fill_b, int line_r,
                               int line_g, int line_b);
