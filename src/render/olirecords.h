#pragma once
// Arguments of the printout's layout records (docs/oli-records.md) that carry a
// meaning: the writers pass them to the layout calls of platform/kvrogrft.h,
// the renderer reads them back.

// OLI_setYPositionCM (#OLI_YPOS): move by cm, or to below the lowest position
// written since the last store, then by cm.
inline constexpr int OLI_YPOS_MOVE = 1;
inline constexpr int OLI_YPOS_BELOW_LOWEST = 4;

// OLI_setMarginsCM (#OLI_MARGINS): the low 16 bits of the mode say what the
// values are, the bit above them starts a side-by-side column.
inline constexpr int OLI_MARGINS_MODE_MASK = 0xFFFF;
inline constexpr int OLI_MARGINS_CM = 1;
inline constexpr int OLI_MARGINS_SIDE_COLUMN = 0x10000;

// OLI_setFlags (#OLI_FLAGS): normal writing, and raw or long tables that may
// break across pages. While flags are set, tables are kept whole on a page
// only with the bit OLI_FLAGS_WHOLE_TABLES.
inline constexpr int OLI_FLAGS_NORMAL = 896;
inline constexpr int OLI_FLAGS_BREAKABLE_TABLES = 640;
inline constexpr int OLI_FLAGS_WHOLE_TABLES = 0x100;
static_assert((OLI_FLAGS_NORMAL & OLI_FLAGS_WHOLE_TABLES) && !(OLI_FLAGS_BREAKABLE_TABLES & OLI_FLAGS_WHOLE_TABLES));

// OLI_setLayout (#OLI_LAYOUT): a plain document.
inline constexpr int OLI_LAYOUT_PLAIN = 4115;

// OLI_setBookmark (#OLI_BOOKMARK) kinds.
inline constexpr int OLI_BOOKMARK_HEADING = 0;           // a plain heading
inline constexpr int OLI_BOOKMARK_INTERNAL_FORCES = 14;  // before the internal-force table
inline constexpr int OLI_BOOKMARK_AFTER_GRAPHIC = 15;    // after a graphic heading
inline constexpr int OLI_BOOKMARK_OPEN_LEVEL = 16;       // opens a contents level with its text
inline constexpr int OLI_BOOKMARK_CLOSE_LEVEL = 17;      // closes a contents level
inline constexpr int OLI_BOOKMARK_BEFORE_COMBINATION = 19;
inline constexpr int OLI_BOOKMARK_AFTER_COMBINATION = 20;
