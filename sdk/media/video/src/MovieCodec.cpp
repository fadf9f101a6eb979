// MovieCodec.cpp — reading, composing and writing movies with libavformat, libavcodec and
// libswscale. Every FFmpeg object is owned by a small guard so each path releases what it made.
// This is a library of its own, loaded by the media library the first time a movie is touched:
// FFmpeg and the hundred libraries behind it stay out of a process that never plays one.
#include <sdk/media/ImageDecoder.h>
#include <sdk/media/VideoComposer.h>

#include "MediaLibraries.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace sdk::video::backend {

namespace {

// The code tells a caller which step failed: 1 opening, 2 reading the tracks, 3 the decoder, 4 the
// encoder, 5 preparing the output, 6 starting the file, 7 an empty render size, 8 no pictures, 9
// memory or a converter, 10 composing or finishing, 11 no such frame, 12 pictures past the cap.
Error makeError(long code, std::string text) { return Error{std::string(errorDomain), code, std::move(text), {}}; }

// av_strerror writes a generic text even for a code it does not know, so its result need not be
// checked, and the zeroed buffer keeps the string terminated.
std::string describe(int status) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status, buffer, sizeof buffer);
    return buffer;
}

// FFmpeg's free functions take the address of a pointer so that they can null it. Here they null
// the deleter's own parameter, which is harmless, as the unique_ptr is giving the pointer up
// anyway.
struct CodecDeleter { void operator()(AVCodecContext* c) const { avcodec_free_context(&c); } };
struct FrameDeleter { void operator()(AVFrame* f) const { av_frame_free(&f); } };
struct PacketDeleter { void operator()(AVPacket* p) const { av_packet_free(&p); } };
struct ScaleDeleter { void operator()(SwsContext* s) const { sws_freeContext(s); } };
struct OutputDeleter {
    void operator()(AVFormatContext* c) const {
        // avformat_free_context does not close the file that startWriting opened, so it is closed
        // first, while the context still holds pb. Before startWriting has run pb is null and
        // there is nothing to close.
        if (c->pb && !(c->oformat->flags & AVFMT_NOFILE)) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
using Codec = std::unique_ptr<AVCodecContext, CodecDeleter>;
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;
using Scale = std::unique_ptr<SwsContext, ScaleDeleter>;
using Output = std::unique_ptr<AVFormatContext, OutputDeleter>;

// The containers movies are read from: QuickTime and MPEG-4 and their kin, one demuxer in
// libavformat. A playlist, a concatenation script or any other format that names further files
// or addresses is never read.
constexpr const char* kMovieFormats = "mov,mp4,m4a,3gp,3g2,mj2";

// A movie file opened for reading: its bytes reach the demuxer through a reader of our own over
// the one file, so that nothing the file says can make libavformat open another file or address.
class Input {
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    // The members start as null through their initialisers, so the swap leaves the moved-from
    // Input empty and its destructor does nothing.
    Input(Input&& other) noexcept { *this = std::move(other); }
    // Swapping hands this object's old resources to `other`, whose destructor releases them later.
    // Nothing is closed twice.
    Input& operator=(Input&& other) noexcept {
        std::swap(context_, other.context_);
        std::swap(io_, other.io_);
        std::swap(file_, other.file_);
        return *this;
    }
    // The order follows who uses whom: the demuxer reads through io_, and io_ reads through file_,
    // so each is released before the thing it depends on. Every member may be null, because open()
    // can stop at any step.
    ~Input() {
        // Closing a context with a reader of its own leaves the reader to its maker.
        if (context_) avformat_close_input(&context_);
        if (io_) {
            // The buffer is freed through io_ and not through the pointer open() allocated,
            // because libavformat may have replaced that buffer with one of another size.
            av_freep(&io_->buffer);
            avio_context_free(&io_);
        }
        if (file_) std::fclose(file_);
    }
    AVFormatContext* get() const { return context_; }
    AVFormatContext* operator->() const { return context_; }

    // Every early return destroys `input`, which releases just what had been made by then. On
    // success it is moved into the result and the caller owns the file, the reader and the
    // context.
    static Result<Input, Error> open(const std::string& path) {
        Input input;
        input.file_ = std::fopen(path.c_str(), "rb");
        if (!input.file_) return failure(makeError(1, "The movie could not be opened: " + describe(AVERROR(errno))));
        constexpr int kBufferSize = 64 * 1024;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
        // The 0 marks the reader as read-only, which is why there is no write callback. file_ goes
        // in as the opaque pointer that readFile and seekFile get back.
        if (buffer) input.io_ = avio_alloc_context(buffer, kBufferSize, 0, input.file_, &readFile, nullptr, &seekFile);
        if (!input.io_) {
            // Until the reader exists the buffer belongs to nobody, so it is freed here. If the
            // buffer itself was what failed, av_free accepts the null.
            av_free(buffer);
            return failure(makeError(9, "No memory for a movie."));
        }
        input.context_ = avformat_alloc_context();
        if (!input.context_) return failure(makeError(9, "No memory for a movie."));
        input.context_->pb = input.io_;
        // This flag records that pb belongs to the caller, so avformat_close_input leaves it for
        // the destructor to free.
        input.context_->flags |= AVFMT_FLAG_CUSTOM_IO;
        // Set before the header is parsed, since the demuxer may ask for a further file as early
        // as that.
        input.context_->io_open = &refuseNestedOpen;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", kMovieFormats, 0);
        av_dict_set(&options, "protocol_whitelist", "none", 0);
        // The name is null because the bytes come from pb. The demuxer is given outright, so the
        // content is not probed to choose one. On failure context_ becomes null, and the
        // destructor then skips it.
        int status = avformat_open_input(&input.context_, nullptr, av_find_input_format("mov"), &options);
        // Whatever entries the open call did not take are still in the dictionary, so it is freed
        // on success and on failure alike, before the status is looked at.
        av_dict_free(&options);
        // (A context that failed to open is freed by libavformat.)
        if (status < 0) return failure(makeError(1, "The movie could not be opened: " + describe(status)));
        // Reads ahead into the packets, and may decode some, to fill in stream parameters that the
        // header leaves out. The picture size checked against the cap later comes from those
        // parameters.
        status = avformat_find_stream_info(input.context_, nullptr);
        if (status < 0) return failure(makeError(2, "The movie's tracks could not be read: " + describe(status)));
        return input;
    }

private:
    // A short read is a valid answer: with 1000 bytes left, a request for 65536 returns 1000, and
    // the next call returns AVERROR_EOF. Zero must not be returned for the end, as libavformat
    // expects the error code there.
    static int readFile(void* opaque, uint8_t* buffer, int size) {
        const std::size_t n = std::fread(buffer, 1, static_cast<std::size_t>(size), static_cast<FILE*>(opaque));
        if (n == 0) return std::ferror(static_cast<FILE*>(opaque)) ? AVERROR(EIO) : AVERROR_EOF;
        return static_cast<int>(n);
    }
    // Returns the new absolute position, as libavformat expects from a seek, or a negative error.
    static int64_t seekFile(void* opaque, int64_t offset, int whence) {
        auto* file = static_cast<FILE*>(opaque);
        // AVSEEK_FORCE is only a hint added to `whence`. Left in place, it would make the
        // comparisons below fail.
        whence &= ~AVSEEK_FORCE;
        // AVSEEK_SIZE asks for the length of the file and must not move the read position, so the
        // answer comes from fstat and not from a seek to the end.
        if (whence == AVSEEK_SIZE) {
            struct stat info {};
            return ::fstat(::fileno(file), &info) == 0 ? static_cast<int64_t>(info.st_size) : AVERROR(errno);
        }
        if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return AVERROR(EINVAL);
        if (::fseeko(file, static_cast<off_t>(offset), whence) != 0) return AVERROR(errno);
        return static_cast<int64_t>(::ftello(file));
    }
    // A movie's reference to another file or address (a track's external data) is never followed.
    static int refuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

    // Once open() has succeeded all three are set: context_->pb is io_, and io_ reads from file_.
    // The moves swap them together to keep that true.
    AVFormatContext* context_ = nullptr;
    AVIOContext* io_ = nullptr;
    FILE* file_ = nullptr;
};

Result<Input, Error> openInput(const std::string& path) { return Input::open(path); }

// What the composer's decoding step gives for a picture past the cap (no library error has it).
constexpr int kPictureTooLarge = FFERRTAG('Z', 'V', 'T', 'L');

// Whether a picture of `width` × `height` is within the pixels an image may have.
bool fitsPixelCap(int64_t width, int64_t height) {
    // Dividing the cap avoids a product that could overflow, and gives the same answer as
    // multiplying. With a cap of 100 and a height of 30, 100 / 30 is 3: a width of 3 passes (90
    // pixels) and 4 does not (120). The test for height comes first, so there is no division by
    // zero.
    return width > 0 && height > 0 && width <= static_cast<int64_t>(defaultMaxPixelCount) / height;
}

Error tooLargeError(int width, int height) {
    return makeError(12, "The movie's pictures (" + std::to_string(width) + " × " + std::to_string(height) +
                             ") are larger than a picture may be.");
}

// The picture size the header in `packet` names, read by the codec's parser into a context of its
// own; nothing when the packet names none.
std::optional<std::pair<int, int>> sizeNamedBy(const AVCodecContext* decoder, const AVPacket* packet) {
    // The checks cover a decoder without a codec and an empty packet, such as one already
    // unreferenced. Callers must therefore ask before they release the packet.
    if (!decoder || !decoder->codec || !packet || !packet->data || packet->size <= 0) return std::nullopt;
    struct ParserDeleter { void operator()(AVCodecParserContext* p) const { av_parser_close(p); } };
    std::unique_ptr<AVCodecParserContext, ParserDeleter> parser(av_parser_init(decoder->codec_id));
    // The parser may write into the context it is given, so it gets a throwaway one and the real
    // decoder keeps its state.
    Codec scratch(avcodec_alloc_context3(decoder->codec));
    // Some codecs have no parser. The size then stays unknown, which is not treated as an error
    // here.
    if (!parser || !scratch) return std::nullopt;
    // The packet holds a whole picture. Without this flag the parser could hold the bytes back
    // while it waits for the start of the next one.
    parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
    uint8_t* parsed = nullptr;
    int parsedSize = 0;
    // The parsed bytes and the returned count are not used. The call is made for its side effect,
    // the size it leaves in the parser or in the scratch context.
    av_parser_parse2(parser.get(), scratch.get(), &parsed, &parsedSize, packet->data, packet->size, AV_NOPTS_VALUE,
                     AV_NOPTS_VALUE, 0);
    // Some parsers keep the size they read, others hand it to the context.
    if (parser->width > 0 && parser->height > 0) return std::pair{parser->width, parser->height};
    if (scratch->width > 0 && scratch->height > 0) return std::pair{scratch->width, scratch->height};
    return std::nullopt;
}

// Why the decoder refused `packet` (the last one it was sent), when it was its picture's size: a
// picture met in the middle of a movie that passes the cap is refused by the decoder itself (its
// bound on pixels). A decoder that refuses a size forgets the one it had (its width and height
// turn 0), so the size is read from the packet's own header.
std::optional<Error> refusedForItsSize(const AVCodecContext* decoder, const AVPacket* packet) {
    // An empty result means the size was not the reason, and the caller then treats the failure as
    // any other: exportMovie reports code 10, readFrame goes on to the next packet.
    if (!decoder) return std::nullopt;
    if ((decoder->width > 0 || decoder->height > 0) && !fitsPixelCap(decoder->width, decoder->height))
        return tooLargeError(decoder->width, decoder->height);
    // The decoder still holds a size, and the test above found it within the cap, so the refusal
    // had another cause.
    if (decoder->width != 0 || decoder->height != 0) return std::nullopt;
    const auto size = sizeNamedBy(decoder, packet);
    // The decoder has lost its size and the packet names none. This is reported as a picture past
    // the cap, without numbers to show.
    if (!size) return makeError(12, "The movie's pictures are larger than a picture may be.");
    if (!fitsPixelCap(size->first, size->second)) return tooLargeError(size->first, size->second);
    return std::nullopt;
}

// Makes quarter turns exact. The cosine of 90 degrees comes out near 6e-17 and becomes 0, while a
// value such as 0.7071 is returned unchanged.
double snap(double value) {
    for (double whole : {-1.0, 0.0, 1.0}) {
        if (std::fabs(value - whole) < 1e-9) return whole;
    }
    return value;
}

// Only the angle is taken from the track's matrix; an offset or a mirroring in it is not carried
// over. A track without a matrix gives the identity.
AffineTransform displayTransform(const AVStream* stream) {
    size_t size = 0;
    const auto* matrix = reinterpret_cast<const int32_t*>(
        av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size));
    // The matrix is nine 32-bit numbers, 36 bytes. Shorter side data would be read past its end,
    // so it counts as absent.
    if (!matrix || size < 9 * sizeof(int32_t)) return AffineTransform::identity();
    // av_display_rotation_get measures counterclockwise and the sign is turned here. A track
    // written with av_display_rotation_set at 90 reads back as -90, which becomes 90.
    const double degrees = -av_display_rotation_get(matrix);
    // The angle is not a number when the matrix has a column of zeros, and it would otherwise
    // spread into every entry of the transform.
    if (std::isnan(degrees)) return AffineTransform::identity();
    const double radians = degrees * M_PI / 180.0;
    AffineTransform t = AffineTransform::rotation(radians);
    t.a = snap(t.a);
    t.b = snap(t.b);
    t.c = snap(t.c);
    t.d = snap(t.d);
    return t;
}

Result<Codec, Error> openDecoder(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return failure(makeError(3, "No decoder for the movie's pictures."));
    // Checked before a context is made, so a track that announces too large a picture costs no
    // decoder memory.
    if (!fitsPixelCap(stream->codecpar->width, stream->codecpar->height)) {
        return failure(tooLargeError(stream->codecpar->width, stream->codecpar->height));
    }
    Codec context(avcodec_alloc_context3(codec));
    // The check above covers only the size the track announces. This bound makes the decoder
    // itself refuse a larger picture met later in the stream, so it has to be set before
    // avcodec_open2. refusedForItsSize then explains the refusal.
    if (context) context->max_pixels = static_cast<int64_t>(defaultMaxPixelCount);
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0 ||
        avcodec_open2(context.get(), codec, nullptr) < 0) {
        return failure(makeError(3, "The movie's decoder could not be opened."));
    }
    return context;
}

// Width and height must be even for the 4:2:0 format. exportMovie rounds them up before calling;
// other callers pass them as they are.
Result<Codec, Error> openEncoder(int width, int height, int fps, bool globalHeader) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return failure(makeError(4, "No encoder for movies."));
    Codec context(avcodec_alloc_context3(codec));
    if (!context) return failure(makeError(4, "The encoder could not be made."));
    context->width = width;
    context->height = height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    // With a time base of one frame, a timestamp is simply the frame's number: at 30 frames per
    // second, pts 45 is 1.5 seconds.
    context->time_base = AVRational{1, fps};
    context->framerate = AVRational{fps, 1};
    context->bit_rate = 4'000'000;
    context->gop_size = 12;
    // Containers with this need keep the codec's headers once in the track's description instead
    // of in the stream. The flag must be set before the encoder opens, because the headers are
    // made then.
    if (globalHeader) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int status = avcodec_open2(context.get(), codec, nullptr);
    if (status < 0) return failure(makeError(4, "The encoder could not be opened: " + describe(status)));
    return context;
}

// The picture converter reads and writes whole vectors of pixels: a row whose bytes are no
// multiple of the vector's width runs past a tight buffer (a 540-pixel-wide picture corrupted the
// heap). Its RGBA pictures go through rows padded to 64 bytes, with a spare row, copied from and
// to the tight rows of an Image.
struct PaddedRows {
    // For a width of 540 a row is 2160 bytes, and the stride is rounded up to 2176, which is 34
    // times 64. The bytes start at zero.
    PaddedRows(int width, int height)
        : width(width), height(height), stride(FFALIGN(width * 4, 64)),
          bytes(static_cast<std::size_t>(stride) * (static_cast<std::size_t>(height) + 1), 0) {}
    // Members are initialised in the order they are declared, and `bytes` is sized from `stride`,
    // so `stride` has to stay above it.
    int width, height, stride;
    std::vector<uint8_t> bytes;
    uint8_t* row(int y) { return bytes.data() + static_cast<std::size_t>(y) * stride; }
};

// RGBA of `frame` at its own size.
Image toRGBA(const AVFrame* frame) {
    // The caller checks the frame against the pixel cap first, since the whole image is allocated
    // here.
    Image image;
    image.pixelWidth = frame->width;
    image.pixelHeight = frame->height;
    image.rgba.assign(static_cast<std::size_t>(frame->width) * frame->height * 4, 0);
    Scale scale(sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                               frame->height, AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr));
    // Without a converter for the frame's format the image keeps its size, and all its pixels stay
    // zero.
    if (!scale) return image;
    PaddedRows rows(frame->width, frame->height);
    uint8_t* planes[1] = {rows.bytes.data()};
    int strides[1] = {rows.stride};
    sws_scale(scale.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
    auto* to = image.rgba.data();
    const std::size_t tight = static_cast<std::size_t>(frame->width) * 4;
    // Copies only the pixels of each row and leaves the padding behind, because an Image has no
    // gaps between rows.
    for (int y = 0; y < frame->height; ++y) std::copy_n(rows.row(y), tight, to + static_cast<std::size_t>(y) * tight);
    return image;
}

// Nearest-neighbour resize.
Image resized(const Image& image, int width, int height) {
    Image out;
    out.pixelWidth = width;
    out.pixelHeight = height;
    out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    // An empty source gives a fully transparent picture, which changes nothing when compose blends
    // it.
    if (image.pixelWidth <= 0 || image.pixelHeight <= 0 || image.rgba.empty()) return out;
    for (int y = 0; y < height; ++y) {
        const int sy = std::min(image.pixelHeight - 1, y * image.pixelHeight / height);
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(image.pixelWidth - 1, x * image.pixelWidth / width);
            std::copy_n(&image.rgba[(static_cast<std::size_t>(sy) * image.pixelWidth + sx) * 4], 4,
                        &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4]);
        }
    }
    return out;
}

// An overlay already scaled to its final size, with its top left corner in render pixels. The
// corner may be negative or the picture may stick out, as compose clips it.
struct PlacedOverlay {
    int x = 0, y = 0;
    Image image;
};

// Walks over the target's pixels and looks up each one's source through the inverse transform, so
// a turned or enlarged picture has no holes. `render` must already have its size and buffer; it is
// reused from frame to frame.
void compose(const Image& source, const AffineTransform& transform, const std::vector<PlacedOverlay>& overlays, Image& render) {
    // Clears what the previous frame left, which would otherwise show through when the transform
    // cannot be inverted and nothing is drawn over it.
    std::fill(render.rgba.begin(), render.rgba.end(), 0);
    const double det = transform.a * transform.d - transform.b * transform.c;
    // A transform that flattens the picture has no inverse. The source is then left out and only
    // the overlays are drawn.
    if (std::fabs(det) > 1e-12) {
        // The forward mapping is x' = a·x + c·y + tx and y' = b·x + d·y + ty. For a quarter turn
        // with a = 0, b = 1, c = -1, d = 0 and tx = 4, the determinant is 1 and the inverse has ia
        // = 0, ic = 1, ib = -1, id = 0, itx = 0 and ity = 4.
        const double ia = transform.d / det, ic = -transform.c / det, ib = -transform.b / det, id = transform.a / det;
        const double itx = -(ia * transform.tx + ic * transform.ty), ity = -(ib * transform.tx + id * transform.ty);
        for (int v = 0; v < render.pixelHeight; ++v) {
            for (int u = 0; u < render.pixelWidth; ++u) {
                // Samples at the pixel's centre. In the quarter turn above, with a source 4 rows
                // high, target pixel (0, 0) gives sy = floor(4 - 0.5) = 3, the last row. Sampling
                // at the corner would give 4, which is outside the source.
                const double px = u + 0.5, py = v + 0.5;
                const int sx = static_cast<int>(std::floor(ia * px + ic * py + itx));
                const int sy = static_cast<int>(std::floor(ib * px + id * py + ity));
                auto* out = &render.rgba[(static_cast<std::size_t>(v) * render.pixelWidth + u) * 4];
                if (sx < 0 || sy < 0 || sx >= source.pixelWidth || sy >= source.pixelHeight) {
                    // Outside the source the colour stays zero from the clearing above, so the
                    // area shows as opaque black.
                    out[3] = 255;
                    continue;
                }
                std::copy_n(&source.rgba[(static_cast<std::size_t>(sy) * source.pixelWidth + sx) * 4], 4, out);
                out[3] = 255;
            }
        }
    }
    // Overlays are placed in render coordinates and the movie's transform does not touch them.
    // They are blended in list order, so a later one lies on top.
    for (const auto& overlay : overlays) {
        for (int y = 0; y < overlay.image.pixelHeight; ++y) {
            const int ry = overlay.y + y;
            if (ry < 0 || ry >= render.pixelHeight) continue;
            for (int x = 0; x < overlay.image.pixelWidth; ++x) {
                const int rx = overlay.x + x;
                if (rx < 0 || rx >= render.pixelWidth) continue;
                const auto* in = &overlay.image.rgba[(static_cast<std::size_t>(y) * overlay.image.pixelWidth + x) * 4];
                auto* out = &render.rgba[(static_cast<std::size_t>(ry) * render.pixelWidth + rx) * 4];
                const int alpha = in[3];
                // Plain alpha blending, for colours not multiplied by alpha beforehand. A value of
                // 200 at alpha 128 over 100 gives (25600 + 12700) / 255 = 150. The target's own
                // alpha is left as it was.
                for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>((in[k] * alpha + out[k] * (255 - alpha)) / 255);
            }
        }
    }
}

// Sends one frame (or the flush) and writes every packet that comes out.
int encode(AVCodecContext* encoder, const AVFrame* frame, AVFormatContext* output, AVStream* stream) {
    int status = avcodec_send_frame(encoder, frame);
    if (status < 0) return status;
    Packet packet(av_packet_alloc());
    while (true) {
        status = avcodec_receive_packet(encoder, packet.get());
        // EAGAIN means the encoder wants another frame before it gives more, and EOF that the
        // flush is complete. Taking everything out on each call also keeps the encoder ready to
        // accept the next frame.
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return 0;
        if (status < 0) return status;
        // One frame long each, so the track's length counts the last frame too.
        if (packet->duration <= 0) packet->duration = 1;
        // The muxer may have changed the track's time base while writing the header, so it is read
        // here for each packet. Frame 3 at 1/30 becomes 1536 in a base of 1/15360.
        av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // The muxer takes over the packet's data and leaves the packet blank, so the next turn of
        // the loop can fill it again.
        status = av_interleaved_write_frame(output, packet.get());
        if (status < 0) return status;
    }
}

// The container is QuickTime whatever the path's extension says. No file is created yet; that
// happens in startWriting.
Result<Output, Error> openOutput(const std::string& path) {
    AVFormatContext* raw = nullptr;
    if (avformat_alloc_output_context2(&raw, nullptr, "mov", path.c_str()) < 0 || !raw) {
        return failure(makeError(5, "The movie file could not be prepared."));
    }
    return Output(raw);
}

// All tracks and their side data must be in place before this call, because the header describes
// them. From avio_open on, the file exists on disk, and OutputDeleter closes it.
Result<Unit, Error> startWriting(AVFormatContext* output, const std::string& path) {
    int status = avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (status < 0) return failure(makeError(6, "The movie file could not be written: " + describe(status)));
    status = avformat_write_header(output, nullptr);
    if (status < 0) return failure(makeError(6, "The movie's header could not be written: " + describe(status)));
    return Unit{};
}

}  // namespace

// Reads the description of the movie and returns no pictures. A file with sound only is not a
// failure: hasVideo keeps its default and the sizes are not set.
Result<MovieInfo, Error> probe(const std::string& path) {
    auto input = openInput(path);
    if (!input) return failure(input.error());
    MovieInfo info;
    const auto* context = input.value().get();
    // The container's length is in units of AV_TIME_BASE, a millionth of a second. It stands
    // unless the picture track gives a length of its own below.
    if (context->duration != AV_NOPTS_VALUE) info.durationSeconds = static_cast<double>(context->duration) / AV_TIME_BASE;
    const int video = av_find_best_stream(input.value().get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video >= 0) {
        const AVStream* stream = context->streams[video];
        // A movie whose pictures pass an image's cap is not one that can be shown.
        if (!fitsPixelCap(stream->codecpar->width, stream->codecpar->height)) {
            return failure(tooLargeError(stream->codecpar->width, stream->codecpar->height));
        }
        info.hasVideo = true;
        // The size as stored, before the turn in preferredTransform. A caller showing a picture
        // turned by 90 degrees has to swap width and height.
        info.width = stream->codecpar->width;
        info.height = stream->codecpar->height;
        info.preferredTransform = displayTransform(stream);
        // The container's own count, which libavformat leaves at 0 when it is not known.
        info.frameCount = static_cast<int>(stream->nb_frames);
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
            // The track's length is counted in its time base: 45 units of 1/30 are 1.5 seconds.
            info.durationSeconds = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
        }
    }
    info.hasAudio = av_find_best_stream(input.value().get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    return info;
}

// Decodes every picture of the source, composes it with the overlays and encodes it anew, while
// the sound packets are copied without being decoded.
Result<Unit, Error> exportMovie(const ExportRequest& request) {
    // Returns before `run`, so a request refused here does not delete a file already at the output
    // path.
    if (request.renderWidth <= 0 || request.renderHeight <= 0 || request.framesPerSecond <= 0) {
        return failure(makeError(7, "The render size is empty."));
    }
    // The work sits in a lambda so that its guards have closed the output file by the time the
    // result is examined, and one place below can delete the file after any failure.
    auto run = [&]() -> Result<Unit, Error> {
        auto input = openInput(request.sourcePath);
        if (!input) return failure(input.error());
        AVFormatContext* in = input.value().get();
        const int videoIndex = av_find_best_stream(in, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoIndex < 0) return failure(makeError(8, "The movie has no pictures."));
        const int audioIndex = av_find_best_stream(in, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        auto decoder = openDecoder(in->streams[videoIndex]);
        if (!decoder) return failure(decoder.error());

        auto output = openOutput(request.outputPath);
        if (!output) return failure(output.error());
        AVFormatContext* out = output.value().get();
        // Even sizes, as 4:2:0 pictures need.
        const int width = request.renderWidth + (request.renderWidth % 2);
        const int height = request.renderHeight + (request.renderHeight % 2);
        auto encoder = openEncoder(width, height, request.framesPerSecond, out->oformat->flags & AVFMT_GLOBALHEADER);
        if (!encoder) return failure(encoder.error());
        AVStream* videoOut = avformat_new_stream(out, nullptr);
        if (!videoOut || avcodec_parameters_from_context(videoOut->codecpar, encoder.value().get()) < 0) {
            return failure(makeError(5, "The movie's picture track could not be made."));
        }
        videoOut->time_base = encoder.value()->time_base;
        AVStream* audioOut = nullptr;
        if (audioIndex >= 0) {
            audioOut = avformat_new_stream(out, nullptr);
            if (!audioOut || avcodec_parameters_copy(audioOut->codecpar, in->streams[audioIndex]->codecpar) < 0) {
                return failure(makeError(5, "The movie's sound track could not be made."));
            }
            // The tag names the codec in the source container's terms and may not suit this one.
            // With 0 the muxer picks its own.
            audioOut->codecpar->codec_tag = 0;
            audioOut->time_base = in->streams[audioIndex]->time_base;
        }
        // Must follow the creation of both tracks, and also sets the time bases that the packets
        // are converted to later.
        if (auto started = startWriting(out, request.outputPath); !started) return started;

        std::vector<PlacedOverlay> overlays;
        // Scaled once here and not for each frame. A size that rounds to nothing is skipped, and a
        // negative one must never reach the buffer size computed in `resized`.
        for (const auto& overlay : request.overlays) {
            const int w = static_cast<int>(std::lround(overlay.frame.size.width));
            const int h = static_cast<int>(std::lround(overlay.frame.size.height));
            if (w <= 0 || h <= 0) continue;
            overlays.push_back({static_cast<int>(std::lround(overlay.frame.origin.x)),
                                static_cast<int>(std::lround(overlay.frame.origin.y)), resized(overlay.image, w, h)});
        }
        Image render;
        render.pixelWidth = width;
        render.pixelHeight = height;
        render.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
        Frame decoded(av_frame_alloc());
        Frame yuv(av_frame_alloc());
        // av_frame_get_buffer works out its allocation from the format and size, so these come
        // first.
        yuv->format = AV_PIX_FMT_YUV420P;
        yuv->width = width;
        yuv->height = height;
        if (av_frame_get_buffer(yuv.get(), 0) < 0) return failure(makeError(9, "No memory for a picture."));
        Scale toYUV(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_POINT, nullptr,
                                   nullptr, nullptr));
        if (!toYUV) return failure(makeError(9, "The picture converter could not be made."));
        PaddedRows composed(width, height);
        // Numbers the output pictures 0, 1, 2 and so on; the source's own timestamps are not used.
        // Sixty decoded pictures written at 30 frames per second last 2 seconds.
        int64_t nextPts = 0;
        int status = 0;

        // Takes every picture the decoder has ready through composing, conversion and encoding.
        // Returns 0 when the decoder wants more data or has ended, and a negative code otherwise.
        auto drainDecoder = [&]() -> int {
            while (true) {
                int s = avcodec_receive_frame(decoder.value().get(), decoded.get());
                if (s == AVERROR(EAGAIN) || s == AVERROR_EOF) return 0;
                if (s < 0) return s;
                // The frame is deliberately not released here, since the caller reads its width
                // and height for the error message.
                if (!fitsPixelCap(decoded->width, decoded->height)) return kPictureTooLarge;
                compose(toRGBA(decoded.get()), request.transform, overlays, render);
                av_frame_unref(decoded.get());
                // The encoder may still hold a reference to the previous picture's buffer. This
                // gives the frame a buffer of its own when so, and the conversion below does not
                // overwrite a picture still in use.
                if ((s = av_frame_make_writable(yuv.get())) < 0) return s;
                const std::size_t tight = static_cast<std::size_t>(width) * 4;
                for (int y = 0; y < height; ++y)
                    std::copy_n(render.rgba.data() + static_cast<std::size_t>(y) * tight, tight, composed.row(y));
                const uint8_t* planes[1] = {composed.bytes.data()};
                const int strides[1] = {composed.stride};
                sws_scale(toYUV.get(), planes, strides, 0, height, yuv->data, yuv->linesize);
                yuv->pts = nextPts++;
                if ((s = encode(encoder.value().get(), yuv.get(), out, videoOut)) < 0) return s;
            }
        };

        Packet packet(av_packet_alloc());
        while ((status = av_read_frame(in, packet.get())) >= 0) {
            std::optional<Error> tooLarge;
            if (packet->stream_index == videoIndex) {
                // A packet may yield no picture or several, because decoders can delay pictures to
                // put them in order, so the decoder is drained after each one sent.
                status = avcodec_send_packet(decoder.value().get(), packet.get());
                if (status >= 0) status = drainDecoder();
                if (status == kPictureTooLarge) tooLarge = tooLargeError(decoded->width, decoded->height);
                else if (status < 0) tooLarge = refusedForItsSize(decoder.value().get(), packet.get());
            } else if (audioOut && packet->stream_index == audioIndex) {
                av_packet_rescale_ts(packet.get(), in->streams[audioIndex]->time_base, audioOut->time_base);
                packet->stream_index = audioOut->index;
                // The byte position belonged to the source file and means nothing in the output;
                // -1 marks it as unknown.
                packet->pos = -1;
                status = av_interleaved_write_frame(out, packet.get());
            }
            // Released only now, because refusedForItsSize above reads the packet's header. After
            // a sound packet has been written it is already blank, and releasing it again does no
            // harm.
            av_packet_unref(packet.get());
            if (tooLarge) return failure(std::move(*tooLarge));
            if (status < 0) return failure(makeError(10, "The movie could not be composed: " + describe(status)));
        }
        // The null packet tells the decoder that the data has ended, and it hands out the pictures
        // it was holding back. Without this the last ones could be missing.
        if (avcodec_send_packet(decoder.value().get(), nullptr) >= 0 && (status = drainDecoder()) < 0) {
            if (status == kPictureTooLarge) return failure(tooLargeError(decoded->width, decoded->height));
            return failure(makeError(10, "The movie could not be composed: " + describe(status)));
        }
        // Comes after the decoder's last pictures, as the encoder accepts no frame once its flush
        // has begun.
        if ((status = encode(encoder.value().get(), nullptr, out, videoOut)) < 0) {
            return failure(makeError(10, "The movie could not be finished: " + describe(status)));
        }
        // The trailer completes the file with the index of its packets, so it has to follow all of
        // them.
        if ((status = av_write_trailer(out)) < 0) {
            return failure(makeError(10, "The movie could not be finished: " + describe(status)));
        }
        // The track existed but not one picture was decoded. Failing here has the file removed
        // below.
        if (nextPts == 0) return failure(makeError(8, "The movie has no pictures."));
        return Unit{};
    };
    auto result = run();
    // `run` has returned and its guards have closed the file, so a partly written movie can be
    // deleted.
    if (!result) std::remove(request.outputPath.c_str());
    return result;
}

Result<Unit, Error> writeTestMovie(const std::string& path, int width, int height, int frames, int framesPerSecond,
                                   int rotationDegrees, LaterFrames later) {
    auto output = openOutput(path);
    if (!output) return failure(output.error());
    AVFormatContext* out = output.value().get();
    const bool globalHeader = out->oformat->flags & AVFMT_GLOBALHEADER;
    auto encoder = openEncoder(width, height, framesPerSecond, globalHeader);
    if (!encoder) return failure(encoder.error());
    AVStream* stream = avformat_new_stream(out, nullptr);
    if (!stream || avcodec_parameters_from_context(stream->codecpar, encoder.value().get()) < 0) {
        return failure(makeError(5, "The movie's picture track could not be made."));
    }
    stream->time_base = encoder.value()->time_base;
    // The rotation is stored as a display matrix on the track, and the pictures themselves are not
    // turned. It must be added before the header is written; displayTransform reads it back.
    if (rotationDegrees != 0) {
        auto* matrix = reinterpret_cast<int32_t*>(av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
        if (matrix) av_display_rotation_set(matrix, rotationDegrees);
    }
    if (auto started = startWriting(out, path); !started) return started;
    // Frames `first` to `first + count` at `encoder`'s size, then the encoder's flush.
    auto writeFrames = [&](AVCodecContext* encoder, int first, int count) -> Result<Unit, Error> {
        const int w = encoder->width, h = encoder->height;
        Frame yuv(av_frame_alloc());
        yuv->format = AV_PIX_FMT_YUV420P;
        yuv->width = w;
        yuv->height = h;
        if (av_frame_get_buffer(yuv.get(), 0) < 0) return failure(makeError(9, "No memory for a picture."));
        Scale toYUV(sws_getContext(w, h, AV_PIX_FMT_RGBA, w, h, AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr));
        if (!toYUV) return failure(makeError(9, "The picture converter could not be made."));
        PaddedRows picture(w, h);
        // Sets every byte to 255 for the sake of alpha, as the loop below writes only the three
        // colours.
        std::fill(picture.bytes.begin(), picture.bytes.end(), 255);
        for (int i = first; i < first + count; ++i) {
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Brightness rises by 10 a frame from 120: frame 0 has 120, frame 13 has 250,
                    // and from frame 14 on it stays at 255. The green of 60 in the lower half
                    // tells top from bottom.
                    auto* p = picture.row(y) + static_cast<std::size_t>(x) * 4;
                    // Left half red, right half blue, so turns can be told apart; brightness by frame.
                    const uint8_t level = static_cast<uint8_t>(std::min(255, 120 + i * 10));
                    p[0] = x < w / 2 ? level : 0;
                    p[1] = y < h / 2 ? 0 : 60;
                    p[2] = x < w / 2 ? 0 : level;
                }
            }
            if (av_frame_make_writable(yuv.get()) < 0) return failure(makeError(9, "No memory for a picture."));
            const uint8_t* planes[1] = {picture.bytes.data()};
            const int strides[1] = {picture.stride};
            sws_scale(toYUV.get(), planes, strides, 0, h, yuv->data, yuv->linesize);
            // Numbers continue through both calls of this lambda, so the later pictures follow the
            // first ones on the same track.
            yuv->pts = i;
            if (encode(encoder, yuv.get(), out, stream) < 0) return failure(makeError(10, "A picture could not be written."));
        }
        // The flush ends this encoder for good, which is why pictures of another size get an
        // encoder of their own.
        if (encode(encoder, nullptr, out, stream) < 0) return failure(makeError(10, "The movie could not be finished."));
        return Unit{};
    };
    if (auto written = writeFrames(encoder.value().get(), 0, frames); !written) return written;
    if (later.frames > 0) {
        // An encoder of its own at the later size, whose pictures carry their own headers (the
        // track's header names the first size).
        auto laterEncoder = openEncoder(later.width, later.height, framesPerSecond, false);
        if (!laterEncoder) return failure(laterEncoder.error());
        // Starts at `frames`, the number after the last picture already written. Both encoders use
        // the same frame rate, so the numbers mean the same time.
        if (auto written = writeFrames(laterEncoder.value().get(), frames, later.frames); !written) return written;
    }
    if (av_write_trailer(out) < 0) return failure(makeError(10, "The movie could not be finished."));
    return Unit{};
}

// Decodes from the start and counts pictures as the decoder gives them out, with the first as
// index 0. The cost grows with the index, and a negative index matches nothing and ends in code
// 11.
Result<Image, Error> readFrame(const std::string& path, int index) {
    auto input = openInput(path);
    if (!input) return failure(input.error());
    AVFormatContext* in = input.value().get();
    const int videoIndex = av_find_best_stream(in, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) return failure(makeError(8, "The movie has no pictures."));
    auto decoder = openDecoder(in->streams[videoIndex]);
    if (!decoder) return failure(decoder.error());
    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    // Shared by all calls of `take`, so the count runs on from packet to packet and through the
    // final flush.
    int seen = 0;
    std::optional<Error> tooLarge;
    // An empty result means either that the picture has not come yet or that one was refused. The
    // caller tells them apart by `tooLarge`.
    auto take = [&]() -> std::optional<Image> {
        int status = 0;
        while ((status = avcodec_receive_frame(decoder.value().get(), frame.get())) >= 0) {
            // A frame larger than its track said is refused before its pixels are made.
            if (!fitsPixelCap(frame->width, frame->height)) {
                tooLarge = tooLargeError(frame->width, frame->height);
                return std::nullopt;
            }
            // Compares before counting, so index 0 is the first picture.
            if (seen++ == index) return toRGBA(frame.get());
            av_frame_unref(frame.get());
        }
        // EAGAIN and EOF are the normal ends of the loop. Any other code is checked for a refused
        // size while the packet still holds its header.
        if (status != AVERROR(EAGAIN) && status != AVERROR_EOF && !tooLarge)
            tooLarge = refusedForItsSize(decoder.value().get(), packet.get());
        return std::nullopt;
    };
    while (av_read_frame(in, packet.get()) >= 0) {
        if (packet->stream_index == videoIndex) {
            if (avcodec_send_packet(decoder.value().get(), packet.get()) >= 0) {
                if (auto image = take()) return std::move(*image);
            } else if (!tooLarge) {
                // A packet refused for another reason leaves `tooLarge` empty, and reading goes on
                // with the next one.
                tooLarge = refusedForItsSize(decoder.value().get(), packet.get());
            }
            if (tooLarge) return failure(std::move(*tooLarge));
        }
        av_packet_unref(packet.get());
    }
    // Ends the input so that pictures held back by the decoder come out. One of the last pictures
    // of a movie may be found only here.
    avcodec_send_packet(decoder.value().get(), nullptr);
    if (auto image = take()) return std::move(*image);
    if (tooLarge) return failure(std::move(*tooLarge));
    return failure(makeError(11, "The movie has no such frame."));
}

}  // namespace sdk::video::backend

// C linkage keeps the symbol's name plain, so the library that loads this one can look it up by
// name.
extern "C" const sdk::detail::MovieBackend* sdk_movie_backend() {
    using namespace sdk::video::backend;
    // The entries are matched to MovieBackend's members by position, so their order must follow
    // that type. The table is static and stays valid while this library is loaded; the caller does
    // not free it.
    static const sdk::detail::MovieBackend functions{&probe, &exportMovie, &writeTestMovie, &readFrame};
    return &functions;
}
