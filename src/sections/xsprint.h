#pragma once
// Parameter printout of a cross-section design check: the section block, the
// material with the fire data, the method settings, the elastic-check
// heading, the class-limit heading and the buckling lengths. Each writes to
// the check's print stream (sections/xscheck.h) and fetches the member's
// section-model records through the member-data hook. The design-check
// record carries gamma_M as its first double (1.0 when it has none).

#include "sections/nchwdata.h"
#include "sections/xscheck.h"

int Xscheck_Print_Section(const XscheckRequest* request, const XsmodelInput* input, XsmodelValues* values,
                          const char* name, int spatial);
int Xscheck_Print_Material(const XscheckRequest* request, const void* member, int spatial);
int Xscheck_Print_Check_Settings(const void* member, const NchwData* record, int spatial);
int Xscheck_Print_Bar_Material(const XscheckRequest* request, const void* member);
int Xscheck_Print_Elastic_Heading(const void* member, const NchwData* record);
