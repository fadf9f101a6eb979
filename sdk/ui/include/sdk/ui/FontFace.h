// FontFace.h — the faces of font files and the process's font manager, which installs them by
// their PostScript names for Font::named.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Font.h>

namespace sdk {

// The face a TrueType or OpenType font file holds (the first of a collection), read from the
// file's own tables: its names, its weight on the OpenType scale (1-1000) and whether it slants.
struct FontFace {
    std::string postScriptName;
    std::string family;
    std::string style;
    int weightClass = 400;
    bool italic = false;
    std::string path;  // the file it was read from

    bool operator==(const FontFace&) const = default;

    // The face of `data`, the bytes of the file at `path`; nullopt when the data is not a font
    // file or names no face.
    static std::optional<FontFace> read(std::string_view data, std::string path);
    // The nearest of the font weights to the face's weight class.
    Font::Weight weight() const;
};

// How a font is asked of the font library, the one reading of a font's name every text is drawn
// by: a registered face by its family, weight and slant, with the file it was registered from;
// the system font as the machine's sans-serif face; any other name as a family.
struct FontQuery {
    std::string family;
    int weight = 400;  // OpenType scale
    bool italic = false;
    std::string file;  // the registered face's file; empty for a family the library looks up

    bool operator==(const FontQuery&) const = default;
};

struct FontManager {
    // What registering a font file's face did.
    enum class Registration { registered, alreadyRegistered };
    // Installs the face of a font file for the process under its PostScript name: only the names
    // are recorded here, and the drawing library hands the font library the file the first time
    // it draws or measures a text (registeredFiles). Registering the same file again changes
    // nothing and answers alreadyRegistered; a second file with a face name already taken is
    // registered, and the name keeps its first face.
    static Registration registerFace(FontFace face);
    // The file face registered under `name` (its PostScript name), if any.
    static std::optional<FontFace> registeredFace(std::string_view name);
    // The files of the registered faces from the `from`th on, in the order they were registered.
    static std::vector<std::string> registeredFiles(std::size_t from = 0);
    // How many files have been registered: cheap enough to ask before each text.
    static std::size_t registeredFileCount();
    // How the font library is asked for `font` (see FontQuery).
    static FontQuery query(const Font& font);
};

}  // namespace sdk
