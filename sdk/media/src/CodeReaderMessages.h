// CodeReaderMessages.h — the messages between the camera's metadata output and the code reader
// process (zv-codereader): a frame's grey pixels and the kinds of code asked for, and the codes
// read in it. Fields are written in the machine's byte order (both ends are the same build on
// the same machine); nothing here needs more than the standard library.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::detail::codes {

// The families of code the reader tells apart (a family may answer for several asked types:
// ITF for interleaved 2 of 5 and ITF-14, EAN-13 for UPC-A too).
enum class Family : std::uint8_t { aztec, code128, code39, code93, dataMatrix, ean13, ean8, itf, pdf417, qr, upce };
inline constexpr int familyCount = 11;

// One frame to read: its size, the families of each pass (matrix codes all at once, bar codes
// one a frame; bit i for Family i) and its grey pixels, row by row.
struct FrameRequest {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t matrixFamilies = 0;
    std::uint32_t linearFamilies = 0;
    std::string grey;
};

struct ReadCode {
    Family family = Family::qr;
    std::string text;
    std::array<std::int32_t, 8> corners{};  // x, y of its four corners
};

// The largest frame the reader takes (a 8192 × 8192 grey picture), with its header.
inline constexpr std::uint32_t maximumFrameBytes = 8192u * 8192u;
inline constexpr std::uint32_t maximumRequest = maximumFrameBytes + 64;
// An answer holds a few codes of at most a few kilobytes each.
inline constexpr std::uint32_t maximumAnswer = 16u * 1024 * 1024;

namespace wire {
inline void put(std::string& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }
inline bool take(std::string_view& in, std::uint32_t& v) {
    if (in.size() < sizeof v) return false;
    std::memcpy(&v, in.data(), sizeof v);
    in.remove_prefix(sizeof v);
    return true;
}
}  // namespace wire

inline std::string encode(const FrameRequest& r) {
    std::string out;
    out.reserve(16 + r.grey.size());
    for (auto v : {r.width, r.height, r.matrixFamilies, r.linearFamilies}) wire::put(out, v);
    out += r.grey;
    return out;
}

// False for a request whose pixels are not exactly its size.
inline bool decode(std::string_view in, FrameRequest& r) {
    if (!wire::take(in, r.width) || !wire::take(in, r.height) || !wire::take(in, r.matrixFamilies) ||
        !wire::take(in, r.linearFamilies))
        return false;
    if (r.width == 0 || r.height == 0 || r.width > maximumFrameBytes / r.height) return false;
    if (in.size() != static_cast<std::size_t>(r.width) * r.height) return false;
    r.grey.assign(in.data(), in.size());
    return true;
}

inline std::string encode(const std::vector<ReadCode>& codes) {
    std::string out;
    wire::put(out, static_cast<std::uint32_t>(codes.size()));
    for (const auto& c : codes) {
        wire::put(out, static_cast<std::uint32_t>(c.family));
        wire::put(out, static_cast<std::uint32_t>(c.text.size()));
        out += c.text;
        for (auto v : c.corners) wire::put(out, static_cast<std::uint32_t>(v));
    }
    return out;
}

// False for an answer that does not read whole.
inline bool decode(std::string_view in, std::vector<ReadCode>& codes) {
    std::uint32_t count = 0;
    if (!wire::take(in, count)) return false;
    codes.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        ReadCode c;
        std::uint32_t family = 0, size = 0;
        if (!wire::take(in, family) || family >= familyCount || !wire::take(in, size) || in.size() < size) return false;
        c.family = static_cast<Family>(family);
        c.text.assign(in.data(), size);
        in.remove_prefix(size);
        for (auto& v : c.corners) {
            std::uint32_t raw = 0;
            if (!wire::take(in, raw)) return false;
            v = static_cast<std::int32_t>(raw);
        }
        codes.push_back(std::move(c));
    }
    return in.empty();
}

}  // namespace sdk::detail::codes
