#pragma once
// The result buffer of the outline model: the tree of the section (root),
// its parts and one element per line in one block, the shear entries of every
// part in the order the shear-flow stages walk them, and the element values
// integrated over the plate outlines.

// Results of Init_Result_Buffer.
inline constexpr int DWQB_RBUF_OK = 0;
inline constexpr int DWQB_RBUF_NO_MEMORY = 1;     // the buffer or the shear array could not be grown
inline constexpr int DWQB_RBUF_UNPLACED = 2;      // a line could not be placed in a shear chain
inline constexpr int DWQB_RBUF_COUNTS = 3;        // parts, elements or shear entries miscounted

// Builds the tree for the current winged-edge structure (node marks set to
// their line counts). On a failure the root and the line list stay null.
int Init_Result_Buffer(void);

// The element values of every element of the line list: outline polygon
// sums and box, outline lengths, thicknesses, strip integrals, third moments
// and the torsion constants.
void Dwqb_Element_Values(void);
