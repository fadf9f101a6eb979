// CodeReaderMain.cpp — zv-codereader, the code reader: the process that reads the codes (QR, PDF417,
// bar codes) of the camera's frames for the application, as a phone reads them outside the
// application that shows the camera. The code library reads memory it does not own on some
// frames (its PDF417 decoder takes an unchecked codeword count into its field tables): whatever a
// frame does to the library here, the application only loses that frame's codes. It answers one
// frame at a time on its standard input and output and ends when the other end closes.
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include "CodeReaderMessages.h"
#include "MovieChannel.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZV_CODEREADER_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZV_CODEREADER_SANITIZED 1
#endif

namespace zv_code_reader {
namespace {

namespace codes = sdk::detail::codes;
using F = ZXing::BarcodeFormat;
using codes::Family;

struct Kind {
    Family family;
    ZXing::BarcodeFormats formats;
};
const Kind kKinds[] = {
    {Family::aztec, F::Aztec},       {Family::code128, F::Code128}, {Family::code39, F::Code39},
    {Family::code93, F::Code93},     {Family::dataMatrix, F::DataMatrix}, {Family::ean13, F::EAN13 | F::UPCA},
    {Family::ean8, F::EAN8},         {Family::itf, F::ITF},         {Family::pdf417, F::PDF417},
    {Family::qr, F::QRCode},         {Family::upce, F::UPCE},
};

ZXing::BarcodeFormats formatsOf(std::uint32_t families) {
    ZXing::BarcodeFormats formats;
    for (const auto& k : kKinds)
        if (families & (1u << static_cast<unsigned>(k.family))) formats |= k.formats;
    return formats;
}

bool familyOf(F format, Family& family) {
    for (const auto& k : kKinds)
        if (k.formats.testFlag(format)) {
            family = k.family;
            return true;
        }
    return false;
}

void keep(const ZXing::Result& result, std::vector<codes::ReadCode>& out) {
    codes::ReadCode code;
    if (!result.isValid() || !familyOf(result.format(), code.family)) return;
    code.text = result.text();
    const auto& corners = result.position();
    for (int i = 0; i < 4; ++i) {
        code.corners[2 * i] = corners[i].x;
        code.corners[2 * i + 1] = corners[i].y;
    }
    out.push_back(std::move(code));
}

// The codes of one frame: matrix codes all at once, then one bar code (the library's search for
// several bar codes in one picture is not reliable). A pass the library throws in (its Aztec
// detector's std::out_of_range on some small grey frames) holds no code.
std::vector<codes::ReadCode> read(const codes::FrameRequest& frame) {
    std::vector<codes::ReadCode> out;
    ZXing::ImageView view(reinterpret_cast<const std::uint8_t*>(frame.grey.data()), static_cast<int>(frame.width),
                          static_cast<int>(frame.height), ZXing::ImageFormat::Lum);
    if (const auto matrix = formatsOf(frame.matrixFamilies); !matrix.empty()) {
        ZXing::DecodeHints hints;
        hints.setFormats(matrix);
        try {
            for (const auto& r : ZXing::ReadBarcodes(view, hints)) keep(r, out);
        } catch (...) {
        }
    }
    if (const auto linear = formatsOf(frame.linearFamilies); !linear.empty()) {
        ZXing::DecodeHints hints;
        hints.setFormats(linear);
        try {
            keep(ZXing::ReadBarcode(view, hints), out);
        } catch (...) {
        }
    }
    return out;
}

// A crash leaves no core behind, and (outside the sanitizers' builds, which reserve their shadow
// memory up front) a runaway allocation ends here rather than pressing on the application.
void limitItself() {
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
#ifndef ZV_CODEREADER_SANITIZED
    rlimit memory{std::size_t{2} << 30, std::size_t{2} << 30};
    setrlimit(RLIMIT_AS, &memory);
#endif
}

}  // namespace
}  // namespace zv_code_reader

int main() {
    namespace channel = sdk::detail::movie;
    namespace codes = sdk::detail::codes;
    std::signal(SIGPIPE, SIG_IGN);
    zv_code_reader::limitItself();
    if (!channel::sendMessage(1, "ready")) return 1;
    std::string message;
    while (channel::receiveMessage(0, message, codes::maximumRequest)) {
        codes::FrameRequest frame;
        std::vector<codes::ReadCode> found;
        if (codes::decode(message, frame)) found = zv_code_reader::read(frame);
        if (!channel::sendMessage(1, codes::encode(found))) break;
    }
    return 0;
}
