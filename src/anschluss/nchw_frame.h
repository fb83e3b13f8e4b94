#pragma once
// The frame of the calculation printout: its head (the title of the
// connection, the standard and the national annex it was designed with, the
// user's remarks).

#include "joint/jointdata.h"
#include "platform/olidocfwd.h"

// Layout flags of the document while the run writes.
inline constexpr int NCHW_RUN_LAYOUT_FLAGS = 0x380;

// The title of the connection for the running application.
const char* Nchw_Printout_Title(const JointData* joint);
// The head of the printout; nothing for a null document or record.
void Nchw_Print_Head(const JointData* joint, OliDoc* doc);
