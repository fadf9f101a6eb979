// MovieMessages.h — the messages between the media library and the movie service process
// (zv-movie): each request and answer is a length-prefixed block of fields written in the
// machine's byte order (both ends are the same build on the same machine).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>
#include <sdk/media/VideoComposer.h>

namespace sdk::detail::movie {

// What a request asks for.
enum class Operation : std::uint8_t { probe = 1, exportMovie = 2, writeTestMovie = 3, readFrame = 4 };

// The longest message either side accepts (a frame of a large movie with room to spare).
inline constexpr std::uint32_t maximumMessage = 512u * 1024 * 1024;

// Appends fields to one string with no names, tags or padding between them, so the order of the
// calls is the format. A change to what a method here writes, or in what order, needs the same
// change in its Reader counterpart.
class Writer {
public:
    void u8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
    void i64(std::int64_t v) { raw(&v, sizeof v); }
    void f64(double v) { raw(&v, sizeof v); }
    // An 8-byte length, then the bytes with no terminator: "abc" takes 8 + 3 = 11 bytes, and an
    // empty string takes 8.
    void text(std::string_view v) {
        i64(static_cast<std::int64_t>(v.size()));
        bytes_.append(v.data(), v.size());
    }
    void bytes(const std::uint8_t* data, std::size_t size) {
        i64(static_cast<std::int64_t>(size));
        bytes_.append(reinterpret_cast<const char*>(data), size);
    }
    void transform(const AffineTransform& t) {
        for (double v : {t.a, t.b, t.c, t.d, t.tx, t.ty}) f64(v);
    }
    // The pixel block carries its own length after the size and scale. A 2 by 1 picture with no
    // asset name and 8 bytes of rgba takes 8 + 8 + 8 + 8 + 8 + 8 = 48 bytes.
    void image(const Image& image) {
        text(image.assetName);
        i64(image.pixelWidth);
        i64(image.pixelHeight);
        f64(image.scale);
        bytes(image.rgba.data(), image.rgba.size());
    }
    void error(const Error& e) {
        text(e.domain);
        i64(e.code);
        text(e.localizedDescription);
        // The entry count goes first, since it is all that tells the reader where the pairs stop.
        i64(static_cast<std::int64_t>(e.userInfo.size()));
        for (const auto& [k, v] : e.userInfo) {
            text(k);
            text(v);
        }
    }
    const std::string& bytes() const { return bytes_; }

private:
    void raw(const void* p, std::size_t n) { bytes_.append(static_cast<const char*>(p), n); }
    std::string bytes_;
};

// Reads fields in the order they were written; a short or inconsistent message turns `ok` false
// and every later read gives an empty value.
class Reader {
public:
    // Keeps a view and not a copy: the message must outlive the reader.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    // Also false when bytes are left over, which is how decode notices an answer longer than the
    // value it read.
    bool atEnd() const { return ok_ && at_ == bytes_.size(); }

    std::uint8_t u8() {
        std::uint8_t v = 0;
        raw(&v, sizeof v);
        return v;
    }
    std::int64_t i64() {
        std::int64_t v = 0;
        raw(&v, sizeof v);
        return v;
    }
    double f64() {
        double v = 0;
        raw(&v, sizeof v);
        return v;
    }
    // For values sent as 64 bits but held in an int: one outside the 32-bit range fails the whole
    // message instead of being cut short.
    int integer() {
        const auto v = i64();
        if (v < INT32_MIN || v > INT32_MAX) ok_ = false;
        return ok_ ? static_cast<int>(v) : 0;
    }
    std::string text() {
        const auto size = length();
        if (!ok_) return {};
        std::string v(bytes_.substr(at_, size));
        at_ += size;
        return v;
    }
    AffineTransform transform() {
        AffineTransform t;
        t.a = f64();
        t.b = f64();
        t.c = f64();
        t.d = f64();
        t.tx = f64();
        t.ty = f64();
        return t;
    }
    Image image() {
        Image image;
        image.assetName = text();
        image.pixelWidth = integer();
        image.pixelHeight = integer();
        image.scale = f64();
        const auto size = length();
        // A failed read gives an empty picture, not one with only some of its fields filled.
        if (!ok_) return {};
        if (size > 0) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(bytes_.data() + at_);
            image.rgba = std::vector<std::uint8_t>(p, p + size);
        }
        at_ += size;
        return image;
    }
    Error error() {
        Error e;
        e.domain = text();
        e.code = static_cast<long>(i64());
        e.localizedDescription = text();
        const auto entries = i64();
        // Testing ok_ on each turn ends the loop at the first entry that cannot be read, however
        // large the count says it is.
        for (std::int64_t i = 0; ok_ && i < entries; ++i) {
            auto k = text();
            e.userInfo[k] = text();
        }
        return e;
    }

private:
    // Reads a length and checks it against the bytes that remain, before a caller allocates or
    // moves at_. In an 11-byte message starting with a length, 11 - 8 = 3 remain: a length of 3
    // passes, and 4 or a negative one fails and gives 0.
    std::size_t length() {
        const auto v = i64();
        if (v < 0 || static_cast<std::uint64_t>(v) > bytes_.size() - std::min(at_, bytes_.size())) ok_ = false;
        return ok_ ? static_cast<std::size_t>(v) : 0;
    }
    void raw(void* p, std::size_t n) {
        // The subtraction relies on at_ never passing the end, which this check and length() both
        // keep. On failure the target is zeroed and at_ stays where it is.
        if (!ok_ || bytes_.size() - at_ < n) {
            ok_ = false;
            std::memset(p, 0, n);
            return;
        }
        std::memcpy(p, bytes_.data() + at_, n);
        at_ += n;
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Always 82 bytes: two sizes (16), the transform (48), the duration (8), two flags (2) and the
// frame count (8). readInfo takes them in this same order.
inline void writeInfo(Writer& w, const video::MovieInfo& info) {
    w.i64(info.width);
    w.i64(info.height);
    w.transform(info.preferredTransform);
    w.f64(info.durationSeconds);
    w.u8(info.hasVideo ? 1 : 0);
    w.u8(info.hasAudio ? 1 : 0);
    w.i64(info.frameCount);
}

inline video::MovieInfo readInfo(Reader& r) {
    video::MovieInfo info;
    info.width = r.integer();
    info.height = r.integer();
    info.preferredTransform = r.transform();
    info.durationSeconds = r.f64();
    info.hasVideo = r.u8() != 0;
    info.hasAudio = r.u8() != 0;
    info.frameCount = r.integer();
    return info;
}

// The counterpart of readRequest. The overlays sit between their count and the frame rate, so an
// overlay field added on one side alone shifts everything after it.
inline void writeRequest(Writer& w, const video::ExportRequest& request) {
    w.text(request.sourcePath);
    w.text(request.outputPath);
    w.i64(request.renderWidth);
    w.i64(request.renderHeight);
    w.transform(request.transform);
    w.i64(static_cast<std::int64_t>(request.overlays.size()));
    for (const auto& overlay : request.overlays) {
        for (double v : {overlay.frame.origin.x, overlay.frame.origin.y, overlay.frame.size.width, overlay.frame.size.height})
            w.f64(v);
        w.image(overlay.image);
    }
    w.i64(request.framesPerSecond);
}

inline video::ExportRequest readRequest(Reader& r) {
    video::ExportRequest request;
    request.sourcePath = r.text();
    request.outputPath = r.text();
    request.renderWidth = r.integer();
    request.renderHeight = r.integer();
    request.transform = r.transform();
    const auto overlays = r.i64();
    // An overlay that fails partway is still added before the loop ends, so the request means
    // something only if the reader is ok afterwards.
    for (std::int64_t i = 0; r.ok() && i < overlays; ++i) {
        video::Overlay overlay;
        overlay.frame.origin.x = r.f64();
        overlay.frame.origin.y = r.f64();
        overlay.frame.size.width = r.f64();
        overlay.frame.size.height = r.f64();
        overlay.image = r.image();
        request.overlays.push_back(std::move(overlay));
    }
    request.framesPerSecond = r.integer();
    return request;
}

}  // namespace sdk::detail::movie
