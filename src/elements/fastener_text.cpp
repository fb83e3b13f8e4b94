#include "elements/fastener_text.h"

#include <cmath>
#include <cstdio>

#include "core/textutil.h"
#include "material/stbmat.h"

namespace {

bool Read_Int(FILE* f, int* target) {
  int v = 0;
  if (std::fscanf(f, "%d", &v) != 1) return false;
  *target = v;
  return true;
}

bool Read_Double(FILE* f, double* target) {
  double v = 0.0;
  if (std::fscanf(f, "%lf", &v) != 1 || !std::isfinite(v)) return false;
  *target = v;
  return true;
}

// A newer version is refused, the end sentinel of the position file (above
// 9998) with the same message.
bool Version_Refused(int version) {
  if (version <= FASTENER_TEXT_VERSION) return false;
  if (Check_Data_Version(version, FASTENER_TEXT_VERSION, 0))
    Check_Data_Version(FASTENER_TEXT_VERSION + 1, FASTENER_TEXT_VERSION, 0);
  return true;
}

// Files before version 1 counted the sizes from M12 on.
constexpr int kOldSizeOffset = 4;

}  // namespace

int Fastener_Save(FILE* file, const FastenerRecord* f) {
  if (!file || !f) return 1;
  if (std::fprintf(file, " %d\n", FASTENER_TEXT_VERSION) < 0) return 1;
  if (std::fprintf(file, " %d %d %d %d %lf %d %d %d %d %d", f->kind, f->grade_index, f->slip_resistant,
                   f->hole_kind, f->head_countersink, f->hv_set, f->fitted, f->size_index, f->user_strengths,
                   f->user_dimensions) < 0)
    return 1;
  if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf", f->yield_strength, f->tensile_strength, f->diameter,
                   f->clearance, f->plate.thickness, f->shank_area, f->stress_area, f->across_flats) < 0)
    return 1;
  if (std::fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf", f->across_corners, f->washer_thickness,
                   f->washer_diameter, f->head_height, f->nut_height, f->plate.length, f->large_clearance,
                   f->plate.width) < 0)
    return 1;
  if (std::fprintf(file, " %d %d %d %lf %lf %lf %lf %d %d %lf %d\n", f->pin_replaceable, f->material_choice,
                   f->countersunk, f->nut_countersink, f->countersunk_head_diameter, f->elongation,
                   f->preload_force, f->washers, f->tapped_hole, f->thread_engagement, f->clearance_2mm) < 0)
    return 1;
  if (Material_Write(file, &f->plate.material)) return 1;
  if (std::fprintf(file, " %d %lf %lf %d\n", f->anchorage_kind, f->anchor_plate_diameter,
                   f->anchor_plate_thickness, f->suitability_tests) < 0)
    return 1;
  return 0;
}

int Fastener_Load(FILE* file, FastenerRecord* f) {
  if (!file || !f) return 1;
  int version = 0;
  if (!Read_Int(file, &version) || Version_Refused(version)) return 1;
  // The first 28 values are in every version.
  int* const ints_a[] = {&f->kind, &f->grade_index, &f->slip_resistant, &f->hole_kind};
  for (int* p : ints_a)
    if (!Read_Int(file, p)) return 1;
  if (!Read_Double(file, &f->head_countersink)) return 1;
  int* const ints_b[] = {&f->hv_set, &f->fitted, &f->size_index, &f->user_strengths, &f->user_dimensions};
  for (int* p : ints_b)
    if (!Read_Int(file, p)) return 1;
  double* const reals[] = {&f->yield_strength,   &f->tensile_strength, &f->diameter,        &f->clearance,
                           &f->plate.thickness,  &f->shank_area,       &f->stress_area,     &f->across_flats,
                           &f->across_corners,   &f->washer_thickness, &f->washer_diameter, &f->head_height,
                           &f->nut_height,       &f->plate.length,     &f->large_clearance, &f->plate.width};
  for (double* p : reals)
    if (!Read_Double(file, p)) return 1;
  if (!Read_Int(file, &f->pin_replaceable) || !Read_Int(file, &f->material_choice)) return 1;
  if (version <= 0) f->size_index += kOldSizeOffset;
  if (version >= 2 && (!Read_Int(file, &f->countersunk) || !Read_Double(file, &f->nut_countersink) ||
                       !Read_Double(file, &f->countersunk_head_diameter)))
    return 1;
  if (version >= 3 && !Read_Double(file, &f->elongation)) return 1;
  if (version >= 4 && !Read_Double(file, &f->preload_force)) return 1;
  if (version >= 5 && !Read_Int(file, &f->washers)) return 1;
  if (version >= 6 && (!Read_Int(file, &f->tapped_hole) || !Read_Double(file, &f->thread_engagement))) return 1;
  if (version >= 7 && !Read_Int(file, &f->clearance_2mm)) return 1;
  if (Material_Read(file, &f->plate.material)) return 1;
  if (version >= 8) {
    if (!Read_Int(file, &f->anchorage_kind) || !Read_Double(file, &f->anchor_plate_diameter) ||
        !Read_Double(file, &f->anchor_plate_thickness))
      return 1;
  } else {
    f->anchorage_kind = ANCHORAGE_ROD;
    f->anchor_plate_diameter = 100.0;
    f->anchor_plate_thickness = 20.0;
  }
  if (version >= 9) {
    if (!Read_Int(file, &f->suitability_tests)) return 1;
  } else {
    f->suitability_tests = 0;
  }
  return 0;
}
