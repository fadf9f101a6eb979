// CodedBodies.h — request bodies coded as a client sends them under a "Content-Encoding", for the
// tests of what the back end does with coded bodies.
#pragma once

#include <brotli/encode.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace LocalBackendTest {

enum class Coding { gzip, deflate, br };

inline const char* nameOf(Coding coding) {
    switch (coding) {
        case Coding::gzip: return "gzip";
        case Coding::deflate: return "deflate";
        case Coding::br: return "br";
    }
    return "";
}

// `text` coded as a client sends it under "Content-Encoding: <coding>" (deflate: a zlib stream).
inline std::string coded(std::string_view text, Coding coding) {
    if (coding == Coding::br) {
        std::size_t size = BrotliEncoderMaxCompressedSize(text.size());
        std::string out(size, '\0');
        const bool done = BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                                reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                                                reinterpret_cast<std::uint8_t*>(out.data()));
        EXPECT_TRUE(done);
        out.resize(done ? size : 0);
        return out;
    }
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, coding == Coding::gzip ? 16 + MAX_WBITS : MAX_WBITS, 8,
                           Z_DEFAULT_STRATEGY),
              Z_OK);
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace LocalBackendTest
