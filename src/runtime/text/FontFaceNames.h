#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rt {

// The family names of the faces in an OpenType font file or collection, read
// from their name tables as FreeType names them (what TTF_FontFaceFamilyName
// gives), without opening the faces: opening one face of a big CJK collection
// costs millions of instructions, and finding a family opened every face
// before it. A face whose name this reading cannot tell for sure (an unusual
// table, a name FreeType would take from elsewhere) has none; an empty list:
// the file is no OpenType file or collection, or cannot be read.
std::vector<std::optional<std::string>> fontFaceFamilies(const std::string& path);

}  // namespace rt
