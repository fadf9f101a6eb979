// FontFace.cpp — the names, weight and slant of a TrueType or OpenType file's face, read from its
// table directory, its "name" table and its "OS/2" (else "head") table. Every offset and length
// is checked against the data: a damaged or foreign file reads as no face, never past its end.
#include <sdk/ui/FontFace.h>

#include <cstdint>

namespace sdk {

namespace {

// Reads a font file held in memory and turns it into a FontFace, or into nothing if the parts it
// needs are missing or out of bounds. FontFace::read finds the table directory, notes where the
// three useful tables lie, asks nameOf for the names and then takes weight and slant from the
// style tables. Numbers are fetched through Reader, which checks bounds and combines the
// big-endian bytes. This helper packs four letters the same way, so "OTTO" becomes 0x4F54544F and
// compares directly with a value read by u32.
constexpr std::uint32_t tag(const char (&t)[5]) {
    return (std::uint32_t(std::uint8_t(t[0])) << 24) | (std::uint32_t(std::uint8_t(t[1])) << 16) |
           (std::uint32_t(std::uint8_t(t[2])) << 8) | std::uint32_t(std::uint8_t(t[3]));
}

// Big-endian reads that answer nothing past the end of the data.
struct Reader {
    std::string_view data;

    bool has(std::uint64_t offset, std::uint64_t length) const {
        // The offset is compared first so that the subtraction cannot wrap below zero, and the two
        // are not added, which could overflow. With 10 bytes of data, offset 8 and length 4 fail
        // because only 2 remain.
        return offset <= data.size() && length <= data.size() - offset;
    }
    std::optional<std::uint16_t> u16(std::uint64_t offset) const {
        if (!has(offset, 2)) return std::nullopt;
        return static_cast<std::uint16_t>((std::uint8_t(data[offset]) << 8) | std::uint8_t(data[offset + 1]));
    }
    std::optional<std::uint32_t> u32(std::uint64_t offset) const {
        // Built from two checked halves, so a value that straddles the end of the data reads as
        // nothing.
        auto high = u16(offset), low = u16(offset + 2);
        if (!high || !low) return std::nullopt;
        return (std::uint32_t(*high) << 16) | *low;
    }
};

struct Table {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// Writes one code point in one to four bytes, the first byte's high bits giving the count. U+20AC
// falls in the three-byte range and becomes E2 82 AC. Surrogates are not filtered here; fromUtf16
// replaces them beforehand.
void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A UTF-16BE name as UTF-8; a lone surrogate becomes U+FFFD.
std::string fromUtf16(std::string_view bytes) {
    std::string out;
    // Stops before an odd last byte, which cannot form a unit.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t c = (std::uint8_t(bytes[i]) << 8) | std::uint8_t(bytes[i + 1]);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const std::uint32_t low = (std::uint8_t(bytes[i + 2]) << 8) | std::uint8_t(bytes[i + 3]);
            if (low >= 0xDC00 && low < 0xE000) {
                // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is
                // U+1F600. The extra step of 2 skips the low half; when the second unit is not a
                // low surrogate it is not skipped and is read on its own next time round.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        // Zero units are dropped, so padding does not end up inside a name.
        if (c != 0) appendUtf8(out, c);
    }
    return out;
}

// A single-byte (Macintosh) name: its ASCII letters kept, anything else as U+FFFD.
std::string fromSingleByte(std::string_view bytes) {
    std::string out;
    for (char ch : bytes) {
        const auto c = static_cast<std::uint8_t>(ch);
        if (c == 0) continue;
        if (c < 0x80) {
            out += ch;
        } else {
            appendUtf8(out, 0xFFFD);
        }
    }
    return out;
}

// The name `nameId` of the "name" table: the Windows Unicode record in US English first, then any
// Windows or Unicode record, then a Macintosh Roman one.
std::string nameOf(const Reader& file, const Table& table, std::uint16_t nameId) {
    const auto count = file.u16(table.offset + 2);
    const auto storage = file.u16(table.offset + 4);
    if (!count || !storage) return {};
    int bestRank = 0;
    std::string best;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::uint64_t record = std::uint64_t(table.offset) + 6 + std::uint64_t(i) * 12;
        // Each record is 12 bytes after a 6-byte header. The count comes from the file and may
        // promise more records than the table holds, so the loop ends at the table's length.
        if (record + 12 > std::uint64_t(table.offset) + table.length) break;
        const auto platform = file.u16(record), encoding = file.u16(record + 2), language = file.u16(record + 4),
                   id = file.u16(record + 6), length = file.u16(record + 8), offset = file.u16(record + 10);
        if (!platform || !encoding || !language || !id || !length || !offset || *id != nameId || *length == 0)
            continue;
        // Rank 0 marks an encoding that is not handled, and it fails the comparison below because
        // bestRank starts at 0. Between records of equal rank the first usable one wins: a French
        // Windows record (3) gives way to a US English one (4), but not to a German one (3).
        int rank = 0;
        bool wide = true;
        if (*platform == 3 && (*encoding == 1 || *encoding == 10)) {
            rank = *language == 0x409 ? 4 : 3;
        } else if (*platform == 0) {
            rank = 2;
        } else if (*platform == 1 && *encoding == 0) {
            rank = 1;
            wide = false;
        }
        if (rank <= bestRank) continue;
        // A string's position counts from the storage area, which itself counts from the start of
        // the table. A record whose string lies outside the file is passed over, leaving a
        // lower-ranked one its chance.
        const std::uint64_t start = std::uint64_t(table.offset) + *storage + *offset;
        if (!file.has(start, *length)) continue;
        const auto bytes = file.data.substr(start, *length);
        auto text = wide ? fromUtf16(bytes) : fromSingleByte(bytes);
        // bestRank rises only once there is real text, so a record that decodes to nothing cannot
        // displace a usable name.
        if (text.empty()) continue;
        best = std::move(text);
        bestRank = rank;
    }
    return best;
}

}  // namespace

std::optional<FontFace> FontFace::read(std::string_view data, std::string path) {
    Reader file{data};
    auto version = file.u32(0);
    if (!version) return std::nullopt;
    std::uint64_t directory = 0;
    // A collection's first face.
    if (*version == tag("ttcf")) {
        const auto faces = file.u32(8);
        const auto first = file.u32(12);
        if (!faces || *faces == 0 || !first) return std::nullopt;
        // The directory may lie anywhere in a collection, but the table offsets in it count from
        // the start of the file, so they are used below without adding this.
        directory = *first;
        version = file.u32(directory);
        if (!version) return std::nullopt;
    }
    if (*version != 0x00010000 && *version != tag("OTTO") && *version != tag("true")) return std::nullopt;
    const auto numTables = file.u16(directory + 4);
    if (!numTables || *numTables == 0) return std::nullopt;
    std::optional<Table> name, os2, head;
    for (std::uint32_t i = 0; i < *numTables; ++i) {
        const std::uint64_t record = directory + 12 + std::uint64_t(i) * 16;
        const auto t = file.u32(record), offset = file.u32(record + 8), length = file.u32(record + 12);
        if (!t || !offset || !length) return std::nullopt;
        // Checked for each table, including those not used here: one entry that points outside the
        // data rejects the file.
        if (!file.has(*offset, *length)) return std::nullopt;
        const Table table{*offset, *length};
        if (*t == tag("name")) name = table;
        if (*t == tag("OS/2")) os2 = table;
        if (*t == tag("head")) head = table;
    }
    // The name table is the only one required, and nameOf reads its 6-byte header before looking
    // at any record.
    if (!name || name->length < 6) return std::nullopt;

    FontFace face;
    face.path = std::move(path);
    // IDs 16 and 17 hold the typographic family and style; 1 and 2 are the older pair, in which a
    // family is split into groups of at most four styles. The newer pair is preferred so that,
    // say, a Light face stays in its main family. ID 6 is the PostScript name, under which the
    // face is registered.
    face.family = nameOf(file, *name, 16);
    if (face.family.empty()) face.family = nameOf(file, *name, 1);
    face.style = nameOf(file, *name, 17);
    if (face.style.empty()) face.style = nameOf(file, *name, 2);
    face.postScriptName = nameOf(file, *name, 6);
    if (face.postScriptName.empty() && !face.family.empty()) {
        // No PostScript name: the family and style run together, as the name is usually formed.
        for (char c : face.family + (face.style.empty() ? "" : "-" + face.style))
            if (c != ' ') face.postScriptName += c;
    }
    if (face.postScriptName.empty()) return std::nullopt;
    // Reached only with a PostScript name in hand, so a face that is returned has both names
    // filled.
    if (face.family.empty()) face.family = face.postScriptName;

    bool bold = false;
    // macStyle is the two bytes at offset 44, so the table needs at least 46 bytes. It tells only
    // bold or not, giving 700 or 400 until OS/2 offers something finer.
    if (head && head->length >= 46) {
        if (auto macStyle = file.u16(std::uint64_t(head->offset) + 44)) {
            bold = (*macStyle & 1) != 0;
            face.italic = (*macStyle & 2) != 0;
        }
    }
    face.weightClass = bold ? 700 : 400;
    // The selection flags end at byte 64, hence the minimum length. A weight outside 1 to 1000
    // leaves the value from head standing, while the slant found here replaces the earlier one
    // even when it says upright.
    if (os2 && os2->length >= 64) {
        const auto weightClass = file.u16(std::uint64_t(os2->offset) + 4);
        const auto selection = file.u16(std::uint64_t(os2->offset) + 62);
        if (weightClass && *weightClass >= 1 && *weightClass <= 1000) face.weightClass = *weightClass;
        // Italic (bit 0) or oblique (bit 9).
        if (selection) face.italic = (*selection & 0x0201) != 0;
    }
    return face;
}

// Cuts halfway between the hundreds, so 350 to 449 is regular and a file that says 420 still finds
// a name. The tests run upwards and each relies on the ones before it for its lower bound. Thin
// lies below ultraLight, as in FontManager::query.
Font::Weight FontFace::weight() const {
    if (weightClass < 150) return Font::Weight::thin;
    if (weightClass < 250) return Font::Weight::ultraLight;
    if (weightClass < 350) return Font::Weight::light;
    if (weightClass < 450) return Font::Weight::regular;
    if (weightClass < 550) return Font::Weight::medium;
    if (weightClass < 650) return Font::Weight::semibold;
    if (weightClass < 750) return Font::Weight::bold;
    if (weightClass < 850) return Font::Weight::heavy;
    return Font::Weight::black;
}

}  // namespace sdk
