#pragma once
// The concrete or grout that a base plate, an anchor or a T-stub in
// compression bears on: a class of the concrete table or the user's own
// strength. It is kept as a material record, read the concrete way, so that a
// concrete member (plate 2 of an anchor group) and a component's concrete
// block travel through the material's text form and printout unchanged:
//   grade           class index (CONCRETE_CLASS_DEFAULT " C20/25")
//   name            the class name, a single blank for the user's own values
//   user_values     1: f_ck given by the user ("Vorgabe")
//   modulus         E_cm, N/mm²
//   yield_strength  f_ck, N/mm² (the current f_y of a concrete plate)

#include "material/stbmat.h"

using ConcreteGradeRecord = MaterialRecord;

// Class C20/25, not user-defined, with its values. A null record does nothing.
void Concrete_Grade_Init(ConcreteGradeRecord* rec);
// Name, f_ck and E_cm (density 2200 kg/m³) from the class; a user-defined
// record only gets the blank name and keeps its f_ck and E_cm.
void Concrete_Grade_Set_Values(ConcreteGradeRecord* rec);
