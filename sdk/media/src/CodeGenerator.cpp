// CodeGenerator.cpp — QR and Code 128 symbols encoded by zint, drawn module by module.
#include <sdk/media/CodeGenerator.h>

#include <algorithm>
#include <array>
#include <memory>

#include <zint.h>

#include <sdk/media/ImageCodec.h>

namespace sdk {
namespace {

// Turns a message into a zint symbol and paints its modules into an RGBA image, one pixel to a
// module before any scaling. Both generator functions go through encode, which yields null on
// refusal, and then draw; the filter type in front of them gathers a message and settings by key
// and picks the generator from its name when the image is asked for. Failures come back as an
// empty optional.
constexpr std::array<std::pair<QRCorrectionLevel, std::string_view>, 4> kLevels{{
    {QRCorrectionLevel::L, "L"}, {QRCorrectionLevel::M, "M"}, {QRCorrectionLevel::Q, "Q"}, {QRCorrectionLevel::H, "H"}}};

bool isASCII(std::string_view s) {
    // The cast matters where char is signed: byte 0xC3 would be negative there and pass the
    // comparison.
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

bool moduleIsSet(const zint_symbol& s, int row, int column) {
    // Modules are packed eight to a byte, lowest bit first: column 10 is bit 2 of byte 1.
    return (s.encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

// A white image with the symbol's modules drawn black, `left`/`top` modules in.
Image draw(const zint_symbol& s, int width, int height, int left, int top, int rowsHigh) {
    Image image;
    image.pixelWidth = width;
    image.pixelHeight = height;
    // Every byte starts at 255, so the picture is white and opaque; drawing a module clears only
    // the three colour bytes and leaves alpha alone.
    image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    for (int y = 0; y < rowsHigh; ++y) {
        // A symbol of one row is a bar code, whose row is repeated for the full height; otherwise
        // rowsHigh must not exceed the symbol's rows.
        int row = s.rows == 1 ? 0 : y;
        for (int x = 0; x < s.width; ++x) {
            if (!moduleIsSet(s, row, x)) continue;
            std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) +
                                                    static_cast<std::size_t>(left + x)) * 4;
            p[0] = p[1] = p[2] = 0;
        }
    }
    return image;
}

// A QR code holds any bytes (a text's UTF-8 among them) in byte mode; Code 128 only ASCII.
std::unique_ptr<zint_symbol, SymbolDeleter> encode(int symbology, std::string_view message, int option1) {
    if (message.empty() || (symbology != BARCODE_QRCODE && !isASCII(message))) return nullptr;
    std::unique_ptr<zint_symbol, SymbolDeleter> s(ZBarcode_Create());
    if (!s) return nullptr;
    s->symbology = symbology;
    s->input_mode = DATA_MODE;
    // Zero leaves zint's own default in place.
    if (option1) s->option_1 = option1;
    int rc = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(message.data()), static_cast<int>(message.size()));
    // Codes below ZINT_ERROR are warnings, and the symbol is still usable.
    if (rc >= ZINT_ERROR || s->width <= 0 || s->rows <= 0) return nullptr;
    return s;
}

}  // namespace

std::string_view rawValue(QRCorrectionLevel level) {
    for (const auto& [l, raw] : kLevels)
        if (l == level) return raw;
    return {};
}

std::optional<QRCorrectionLevel> qrCorrectionLevelFromRawValue(std::string_view raw) {
    for (const auto& [l, text] : kLevels)
        if (text == raw) return l;
    return std::nullopt;
}

std::optional<Image> CodeGenerator::qrCode(std::string_view message, QRCorrectionLevel level, int scale) {
    // zint numbers the correction levels 1 (L) to 4 (H), so the enumerators must run from 0 in
    // that order.
    auto s = encode(BARCODE_QRCODE, message, static_cast<int>(level) + 1);
    if (!s) return std::nullopt;
    const int side = s->width + 2 * qrQuietZone;
    Image image = draw(*s, side, side, qrQuietZone, qrQuietZone, s->rows);
    return scale > 1 ? ImageCodec::scaled(image, scale, scale) : image;
}

std::optional<Image> CodeGenerator::code128(std::string_view message, int scaleX, int scaleY, int quietSpace, int barcodeHeight) {
    // A negative quiet space would make draw write outside the pixel buffer.
    if (quietSpace < 0 || barcodeHeight < 1) return std::nullopt;
    auto s = encode(BARCODE_CODE128, message, 0);
    if (!s) return std::nullopt;
    Image image = draw(*s, s->width + 2 * quietSpace, barcodeHeight, quietSpace, 0, barcodeHeight);
    // Either factor alone triggers scaling, and the other is raised to 1: factors 3 and 0 scale by
    // 3 and 1.
    return scaleX > 1 || scaleY > 1 ? ImageCodec::scaled(image, std::max(scaleX, 1), std::max(scaleY, 1)) : image;
}

std::optional<CIFilter> CIFilter::named(std::string_view name) {
    // outputImage relies on this check: it takes whatever is not the QR name for Code 128.
    if (name != qrCodeGenerator && name != code128BarcodeGenerator) return std::nullopt;
    return CIFilter(std::string(name));
}

void CIFilter::setValue(const Data& value, std::string_view key) {
    if (key == "inputMessage") message_ = value;
}

void CIFilter::setValue(std::string_view value, std::string_view key) {
    if (key == "inputCorrectionLevel")
        if (auto l = qrCorrectionLevelFromRawValue(value)) level_ = *l;
}

void CIFilter::setValue(double value, std::string_view key) {
    // Fractions are cut off (7.9 becomes 7); a negative or NaN value fails the comparison and
    // changes nothing.
    if (key == "inputQuietSpace" && value >= 0) quietSpace_ = static_cast<int>(value);
    if (key == "inputBarcodeHeight" && value >= 1) barcodeHeight_ = static_cast<int>(value);
}

std::optional<Image> CIFilter::outputImage() const {
    if (!message_) return std::nullopt;
    std::string_view message(reinterpret_cast<const char*>(message_->data()), message_->size());
    if (name_ == qrCodeGenerator) return CodeGenerator::qrCode(message, level_);
    return CodeGenerator::code128(message, 1, 1, quietSpace_, barcodeHeight_);
}

}  // namespace sdk
