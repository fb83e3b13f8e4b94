#pragma once
// Text form of the general cross section (objects written and read back by
// their keys and numbers, doubles to 6 significant digits) and its debug
// listing. Both work on a stream the caller has opened; nothing here opens,
// names or closes a file. Tags are read into room for 19 characters and a
// line's name into room for 99: a longer token makes the read fail.

#include <cstdio>

#include "sections/xmasque.h"

inline constexpr int XMTEXT_TAG_SIZE = 20;
inline constexpr int XMTEXT_NAME_SIZE = 100;
// Bits of a line's type word that only the text form uses.
inline constexpr uint32_t XMTEXT_COUNTED = 0x400000;     // the parameters come with their count
inline constexpr uint32_t XMTEXT_REFERENCED = 0x800000;  // the reference follows

int Xmasque_Write_Section(FILE* stream, const XmasqueSection* section);
XmasqueSection* Xmasque_Read_Section(FILE* stream);

int Xmasque_Write_Header(FILE* stream, const XmasqueObject* header);
// 1 when the three fields were read and the tag is the class's.
int Xmasque_Read_Header(FILE* stream, const XmasqueClass* cls, XmasqueObject* out);
int Xmasque_Write_Node(FILE* stream, const XmasqueNode* node);
XmasqueNode* Xmasque_Read_Node(FILE* stream, XmasqueSection* section);
int Xmasque_Write_Edge(FILE* stream, const XmasqueEdge* edge);
XmasqueEdge* Xmasque_Read_Edge(FILE* stream, XmasqueSection* section);
int Xmasque_Write_Material(FILE* stream, const XmasqueMaterial* line);
XmasqueMaterial* Xmasque_Read_Material(FILE* stream, XmasqueSection* section);
int Xmasque_Write_Group(FILE* stream, const XmasqueGroup* group);
XmasqueGroup* Xmasque_Read_Group(FILE* stream, XmasqueSection* section);

void Xmasque_Print_Section(FILE* stream, const XmasqueSection* section);
void Xmasque_Print_Header(FILE* stream, const XmasqueObject* header);
void Xmasque_Print_Node(FILE* stream, const XmasqueNode* node);
void Xmasque_Print_Edge(FILE* stream, const XmasqueEdge* edge);
void Xmasque_Print_Material(FILE* stream, const XmasqueMaterial* line);
void Xmasque_Print_Group(FILE* stream, const XmasqueGroup* group);
