// PDFReader.cpp — a downloaded magazine read with poppler, to tell a PDF that opens from
// anything else, for the framework, which loads this library the first time it checks one.
#include "Viewer/PDFReader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <poppler-document.h>
#include <poppler-global.h>

namespace Duridi::zv_pdf_reader {
namespace {

bool isReadableDocument(const char* bytes, std::size_t size) {
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return false;
    static const bool quiet = [] {
        poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
        return true;
    }();
    (void)quiet;
    std::vector<char> copy(bytes, bytes + size);
    std::unique_ptr<poppler::document> document(poppler::document::load_from_raw_data(copy.data(), static_cast<int>(copy.size())));
    return document && !document->is_locked() && document->pages() > 0;
}

constexpr pdf_reader::Table kTable{&isReadableDocument};

}  // namespace
}  // namespace Duridi::zv_pdf_reader

extern "C" __attribute__((visibility("default"))) const Duridi::pdf_reader::Table* duridi_pdf_reader() {
    return &Duridi::zv_pdf_reader::kTable;
}
