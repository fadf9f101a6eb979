// CodeGenerator.h — QR codes and Code 128 bar codes as black-on-white images, and the
// generator filters by name.
//
// A QR code holds any bytes, as they are, in byte mode: a text is given as its UTF-8 bytes, which
// a reader reads back. Code 128 holds ASCII bytes only: a message with any other byte makes no bars.
// An empty message makes no image.
// One module is one pixel before scaling. Defaults (the platform's generators'): QR codes use
// correction level "M" and a quiet zone of 1 module on each side; Code 128 bars are 32 modules
// high with a quiet space of 7 modules on the left and the right.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {

enum class QRCorrectionLevel { L, M, Q, H };
std::string_view rawValue(QRCorrectionLevel level);
std::optional<QRCorrectionLevel> qrCorrectionLevelFromRawValue(std::string_view raw);  // "L", "M", "Q", "H"

class CodeGenerator {
public:
    static constexpr int qrQuietZone = 1;
    static constexpr int code128QuietSpace = 7;
    static constexpr int code128BarcodeHeight = 32;

    static std::optional<Image> qrCode(std::string_view message, QRCorrectionLevel level = QRCorrectionLevel::M, int scale = 1);
    static std::optional<Image> code128(std::string_view message, int scaleX = 1, int scaleY = 1,
                                        int quietSpace = code128QuietSpace, int barcodeHeight = code128BarcodeHeight);
};

// The generator filters by the names the screens use: "CIQRCodeGenerator" (keys "inputMessage",
// "inputCorrectionLevel") and "CICode128BarcodeGenerator" ("inputMessage", "inputQuietSpace",
// "inputBarcodeHeight").
class CIFilter {
public:
    static constexpr std::string_view qrCodeGenerator = "CIQRCodeGenerator";
    static constexpr std::string_view code128BarcodeGenerator = "CICode128BarcodeGenerator";

    // Nothing for a name this platform has no filter for.
    static std::optional<CIFilter> named(std::string_view name);

    void setValue(const Data& value, std::string_view forKey);
    void setValue(std::string_view value, std::string_view forKey);
    void setValue(double value, std::string_view forKey);
    // Nothing without a message, or for one the generator cannot encode.
    std::optional<Image> outputImage() const;

private:
    explicit CIFilter(std::string name) : name_(std::move(name)) {}
    std::string name_;
    std::optional<Data> message_;
    QRCorrectionLevel level_ = QRCorrectionLevel::M;
    int quietSpace_ = CodeGenerator::code128QuietSpace;
    int barcodeHeight_ = CodeGenerator::code128BarcodeHeight;
};

}  // namespace sdk
