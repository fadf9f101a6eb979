// PDFReader.h — the magazine's PDF check, in a library of its own (with poppler and the
// libraries behind it) that the framework loads the first time a downloaded magazine is
// checked: a launch does not map them.
#pragma once

#include <cstddef>

namespace Duridi::pdf_reader {

struct Table {
    // Whether the bytes are a PDF document that opens, unlocked, with at least one page.
    bool (*isReadableDocument)(const char* bytes, std::size_t size);
};

// The library's file and the entry point handing back its table.
inline constexpr const char* kLibrary = "libDuridiPDF.so";
inline constexpr const char* kEntry = "duridi_pdf_reader";

}  // namespace Duridi::pdf_reader
