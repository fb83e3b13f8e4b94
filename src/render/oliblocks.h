#pragma once
// Flag words of the printout's blocks: the paragraph header, its tab block,
// the record after a paragraph block's "#END_OF_TEXT", the graphic header and
// the picture record. The writers (oli/olipara.h) set them; the renderer reads
// them back.

// Paragraph header ("#SHOWPARA"): the flag word on its first line. The bits
// below say which lines follow; they are computed from the format when the
// header is written.
inline constexpr int OLI_PARA_WRITER_1 = 0x1;          // lines of the first header writer, before the mode
inline constexpr int OLI_PARA_WRITER_2 = 0x2;          // and of the second
inline constexpr int OLI_PARA_SPACE_BEFORE = 0x10;     // "unit cm": space before the block
inline constexpr int OLI_PARA_INDENTS = 0x20;          // "unit cm unit cm": left and second-line indent
inline constexpr int OLI_PARA_TABS = 0x40;             // the tab block
inline constexpr int OLI_PARA_PAIR = 0x200;            // "a b", two whole numbers
inline constexpr int OLI_PARA_LINE_FACTOR = 0x400;     // the factor of the line height
inline constexpr int OLI_PARA_EXTRA_DISTANCE = 0x800;  // "unit cm"
inline constexpr int OLI_PARA_COMPUTED = OLI_PARA_WRITER_1 | OLI_PARA_WRITER_2 | OLI_PARA_SPACE_BEFORE |
                                         OLI_PARA_INDENTS | OLI_PARA_TABS | OLI_PARA_PAIR |
                                         OLI_PARA_LINE_FACTOR | OLI_PARA_EXTRA_DISTANCE;
// The bits the caller sets: the alignment bits (of which one is repeated by
// the block end) and the close flag of the last block.
inline constexpr int OLI_PARA_ALIGNMENT = 0x188;
inline constexpr int OLI_PARA_ALIGN_REPEATED = 0x80;
inline constexpr int OLI_PARA_CLOSE_FLAG = 0x2000;

// Paragraph modes, the line after the flag word: the type the block's lines
// are set in (the renderer sizes it by the characters a line of the mode holds).
inline constexpr int OLI_PARA_MODE_TITLE = 3;
inline constexpr int OLI_PARA_MODE_TEXT = 4;     // running text, the default
inline constexpr int OLI_PARA_MODE_HEADING = 5;  // level-1 headings and main titles
inline constexpr int OLI_PARA_MODE_FORMULA = 7;

// The characters a full line (17 cm) of a paragraph mode holds; a mode
// outside 0 to 10 holds as many as running text.
constexpr int Oli_Para_Mode_Line_Chars(long mode) {
  constexpr int kChars[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
  return mode >= 0 && mode <= 10 ? kChars[mode] : kChars[OLI_PARA_MODE_TEXT];
}

// Tab block of a paragraph header: "0x0 n" and n stops, or this word and one
// regular distance.
inline constexpr int OLI_TABS_DISTANCE = 0x2;

// Block end, the record after a paragraph block's "#END_OF_TEXT": its flag
// word, "unit cm" when it holds a distance, then "-1" or (continuing) the
// header of the next block.
inline constexpr int OLI_BLOCK_END_CONTINUES = 0x4;    // a paragraph header follows instead of "-1"
inline constexpr int OLI_BLOCK_END_ALIGNED = 0x100;    // the block and the one before it hold OLI_PARA_ALIGN_REPEATED
inline constexpr int OLI_BLOCK_END_DISTANCE = 0x1000;  // space before the next block
inline constexpr int OLI_BLOCK_END_CLOSED = 0x2000;    // the block carried the close flag

// Graphic header ("#SHOWGRAFIC"): after the two caption groups the kind, as
// "-999 flags kind" when there are flags; then the box.
inline constexpr int OLI_GRAPHIC_FLAGS_MARK = -999;
inline constexpr int OLI_GRAPHIC_SECOND_BOX = 0x10000;  // a line of four values before the box
inline constexpr int OLI_GRAPHIC_KIND_VALUE = 3;        // the kind whose box is followed by one more value

// Picture record 75: the values that follow x and y, and the picture's bytes
// on the following lines.
inline constexpr int OLI_PICTURE_RESOLUTION = 0x30;  // any of these bits: the resolution
inline constexpr int OLI_PICTURE_SCALE = 0x1;        // the scale pair
inline constexpr int OLI_PICTURE_SIZE = 0xE;         // any of these bits: the size pair
inline constexpr int OLI_PICTURE_EMBEDDED = 0x1000;  // the bytes in braces, the name only the extension
