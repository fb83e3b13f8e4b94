#pragma once
// A store of closed section contours with arcs, their signed areas and the
// regions they form (outer contours with their holes), and the export of
// those regions as a prismatic solid between two points of a member.

// A contour point; bulge is the signed arc height of the segment that starts
// here (0 straight; negative bulges outward on an anticlockwise contour).
struct ContourPoint {
  double y, z, bulge;
};

// Largest number of contours and of points per contour the store accepts.
constexpr int kContourMaxCount = 100000;
constexpr int kContourMaxPoints = 1 << 18;

// Releases the previous store and makes room for `contour_count` contours;
// arc mode 0 or 1 replaces arcs by straight segments on closing (1 finer).
// 1, or 0 (store left empty) for a count outside 1 ... kContourMaxCount.
int Contour_Init(int contour_count, int arc_mode);
// Makes the next contour current; its number (1 ...), or 0 when the store is
// full or not initialised.
int Contour_Begin();
// Appends a point to the current contour: 1, or 0 when no contour is
// current, a value is not finite or the contour is full (nothing stored).
int Contour_Add_Point(double y, double z, double bulge);
// Closes the current contour: repeats its first point, turns it to the
// orientation `sign` (> 0 anticlockwise, < 0 clockwise, 0 as given) and, in
// arc modes 0 and 1, replaces its arcs. The signed area after turning, 0
// without a current contour or with fewer than two points; 0 also when the
// arc replacement would overflow the contour (the contour is then dropped).
double Contour_Close(int sign);
// Bounding box, one region per contour of positive area, holes (contours of
// negative area whose first point lies inside a region) added to their region,
// total area; the number of regions.
int Contour_Finish();
// Releases the store.
void Contour_Release();

// Reading the store back. Contours are numbered 0 ... Contour_Count() - 1 here.
int Contour_Count();
// The points of a contour (closed ones end with the first point again); null
// and 0 for a bad index.
const ContourPoint* Contour_Points(int contour, int* point_count);
double Contour_Area(int contour);
// The region a contour belongs to after Contour_Finish, or -1.
int Contour_Region_Of(int contour);
int Contour_Region_Count();
// The sum of the region areas (outer areas less their holes).
double Contour_Total_Area();
// The bounding box of all contours after Contour_Finish; 0 when there is none.
int Contour_Bounds(double* y_min, double* y_max, double* z_min, double* z_max);

// Signed area of the circular segment over a chord of length `chord` with arc
// height `bulge` (sign opposite to the bulge's).
double Contour_Segment_Area(double chord, double bulge);

// Writes the regions of the contour store as a prism from `start` to `end`
// (section coordinates and points in cm, written in m), the section's y and z
// axes being the space vectors `y_axis` and `z_axis`; `value` goes into every
// face header. Written to a temporary name and renamed. 1, or 0 with a message
// in `error` (error_size bytes) when there are no regions, a vector is not
// finite or zero, the member has no length, or the file cannot be written.
int Solid_Export(const char* path, const double start[3], const double end[3], const double y_axis[3],
                 const double z_axis[3], int value, char* error, int error_size);

struct LineModel;
// The same for a thin-walled line model: computes the model, merges the plate
// outlines into closed regions (plates that overlap or share an edge become
// one region, plates touching only at a point stay apart), moves them so that
// their centroid lies on the member axis and writes them as above. 0 with a
// message also for a null model or one without plate area.
int Solid_Export_Line_Model(const char* path, LineModel* model, const double start[3], const double end[3],
                            const double y_axis[3], const double z_axis[3], int value, char* error,
                            int error_size);
