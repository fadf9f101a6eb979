// RegisteredFaces.h — the faces the process registered from font files, as the drawing library's
// font library sees them.
#pragma once

#include <string>

#include <sdk/ui/FontFace.h>

namespace sdk::drawing {

// Hands the font library the files registered since the last call, all in one go, and has pango
// forget what it matched before them. Cheap when nothing new was registered; any thread.
void useRegisteredFaces();

// How the font library is asked for a font: the font manager's reading of its name, which the
// OpenType weights pango takes as they stand.
inline FontQuery faceQuery(const Font& font) { return FontManager::query(font); }

}  // namespace sdk::drawing
