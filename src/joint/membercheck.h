#pragma once
// The data checks of the column and of the member of one beam side: the
// profile, stiffeners, diagonal stiffeners, web plates and weld throats of
// each, the haunch and the end-plate splice of a beam, and the section of the
// beam in the connection plane that the design uses in its place. Both correct
// the block in place, write their findings with the data check's conventions
// and return 1 on an error, 0 otherwise (also for a null block).

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"
#include "sections/profile.h"

// check_dimensions: the model's option of that name (the web-plate check
// always runs with its marks). detail > 1 prints every web-plate check.
int Check_Column_Data(ColumnBlock* column, int check_dimensions, OliDoc* report, int detail, int msgbox);

// column_is_member_a (a frame corner of variant 2) or column_is_member_b (a
// T-joint of variant 2): the column profile plays the member for the profile
// and haunch checks; column is read only and may be null when neither is set.
int Check_Side_Member_Data(SideMemberBlock* block, int check_dimensions, int column_is_member_a,
                           int column_is_member_b, const ProfileRecord* column, OliDoc* report, int detail,
                           int msgbox);

// The web-plate flag "between the flanges": the block's working int, 1 unless
// the 2025 rules widened the plate to the full depth between the flanges.
int Column_Web_Plate_Between_Flanges(const ColumnBlock* column);
