#pragma once
// Line models of the profiles of the profile catalogue, by shape letter:
// centre lines of flanges and webs with their thicknesses (sloped flanges and
// tapered tee webs included), the end-face angles of sloped flanges, the
// fillet radii at the corners, and arcs for circular and elliptical hollow
// sections. Values in cm as the catalogue holds them.

#include "material/profcat.h"
#include "sections/linemodel.h"

// A new model owned by the caller (Line_Model_Free), or null for a null entry
// and for shapes without a construction (the round bar 'O' among them).
LineModel* Profile_Catalogue_Outline(const ProfileCatalogueEntry* entry);
