// RegisteredFaces.h — the faces the process registered from font files, as the drawing library's
// font library sees them.
#pragma once

#include <string>

#include <sdk/ui/FontFace.h>

namespace sdk::drawing {

// Hands the font library the files registered since the last call, all in one go, and has pango
// forget what it matched before them. Cheap when nothing new was registered; any thread.
void useRegisteredFaces();

// How the font library is asked for a font: a registered face by its family, weight and slant;
// the system font as the machine's sans-serif face; any other name as a family.
struct FaceQuery {
    std::string family;
    int weight = 400;  // OpenType scale
    bool italic = false;
};
FaceQuery faceQuery(const Font& font);

}  // namespace sdk::drawing
