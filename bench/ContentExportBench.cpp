// ContentExportBench.cpp — a 15 s 960×540 recording exported upright with a frame laid over it
// by the camera's video processor, beside a bare transcode of the same clip written by hand on
// libavformat, libavcodec and libswscale (decode, scale to the upright 540×960 size, encode with
// the same encoder settings), with no composer and no picture over it. Prints the ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/testing/Testing.h>

#include "RatioReporter.h"
#include "features/content/camera/ZVVideoProcessor.h"

namespace content_export_bench {
namespace {

// Both benchmarks read this one file. The path is worked out on the first call and kept for the
// rest of the process.
const std::string& clip() {
    static const std::string path = [] {
        const auto folder = sdk::FileManager::temporaryDirectory() + "/content-export-bench";
        (void)sdk::FileManager::createDirectory(folder);
        const auto file = folder + "/clip.mov";
        // 15 * 30 is 450 pictures, 15 seconds at 30 per second. A file left by an earlier run is
        // reused, so changed arguments take effect only once the old clip is deleted.
        if (!sdk::FileManager::fileExists(file)) (void)sdk::video::writeTestMovie(file, 960, 540, 15 * 30, 30, 90);
        return file;
    }();
    return path;
}

// A picture the size of the upright video, transparent except for an opaque border 24 pixels wide:
// 516 is 540 - 24 and 936 is 960 - 24.
sdk::Image frameOverlay() {
    sdk::Image image;
    image.pixelWidth = 540;
    image.pixelHeight = 960;
    // Zero in all four channels means fully transparent, so the loop below has to touch only the
    // border. The buffer is 540 × 960 × 4 = 2,073,600 bytes.
    image.rgba.assign(static_cast<std::size_t>(540) * 960 * 4, 0);
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x)
            if (x < 24 || y < 24 || x >= 516 || y >= 936) {
                // Rows are stored one after another at four bytes a pixel: x = 516, y = 1 starts
                // at byte (540 + 516) × 4 = 4224.
                auto* p = &image.rgba[(static_cast<std::size_t>(y) * 540 + x) * 4];
                p[0] = 233;
                p[1] = 170;
                p[2] = 37;
                p[3] = 255;
            }
    return image;
}

// The item and its overlay are built once, outside the timed loop; an iteration covers a fresh
// processor, the export and the wait for its completion.
void BM_ProcessorExportWithFrame(benchmark::State& state) {
    Zadovov::ZVMediaItem item(clip());
    auto element = std::make_shared<Zadovov::ZVMediaElement>(frameOverlay());
    element->frame = {0, 0, 540, 960};
    item.add(element);
    for (auto _ : state) {
        // Fresh for each export. If the wait below ends without an answer, ok is still false and
        // the run is reported as failed.
        bool done = false, ok = false;
        Zadovov::ZVVideoProcessor().process(item, [&](Zadovov::MediaProcessResult result, std::optional<sdk::Error>) {
            ok = result.processedUrl.has_value();
            done = true;
        });
        sdk::test::runMainQueueUntil([&] { return done; }, 600);
        if (!ok) state.SkipWithError("the export failed");
    }
}
// A fixed iteration count also becomes part of the benchmark's name, as "/iterations:2", which
// main has to repeat.
BENCHMARK(BM_ProcessorExportWithFrame)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(2));

// The bare transcode: every picture decoded, scaled to 540×960 and encoded again as MPEG-4 at
// 4 Mbit/s in a QuickTime file, straight on the libraries. False when any step fails.
struct InputCloser {
    // The library's close and free functions mostly take the address of the pointer in order to
    // null it. The deleters pass the address of their own parameter, which is enough because
    // unique_ptr gives up its copy anyway.
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct OutputCloser {
    void operator()(AVFormatContext* c) const {
        // The file handle is closed first, since freeing the context does not close it. pb is
        // still null when setup failed before avio_open.
        if (c && c->pb) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleCloser {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

// Hands one picture to the encoder and writes whatever packets are ready, which may be none. A
// null frame starts the flush: the loop then runs until the encoder reports the end of its stream.
// EAGAIN just means that it wants more input, so both count as success.
bool writePackets(AVCodecContext* encoder, AVFrame* frame, AVFormatContext* out, AVStream* stream, AVPacket* packet) {
    if (avcodec_send_frame(encoder, frame) < 0) return false;
    while (true) {
        const int s = avcodec_receive_packet(encoder, packet);
        if (s == AVERROR(EAGAIN) || s == AVERROR_EOF) return true;
        if (s < 0) return false;
        // The encoder counts in 1/30 s, while the muxer may have chosen a finer unit when the
        // header was written. With a stream base of 1/15360, for example, timestamp 30 becomes
        // 15360, still one second.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        const int w = av_interleaved_write_frame(out, packet);
        // Runs before the result is checked, so the packet is blank for its next use on either
        // path.
        av_packet_unref(packet);
        if (w < 0) return false;
    }
}

// Each resource passes to a unique_ptr as soon as it exists, so the early returns release whatever
// was opened so far.
bool bareTranscode(const std::string& source, const std::string& destination) {
    constexpr int width = 540, height = 960, fps = 30;
    AVFormatContext* rawIn = nullptr;
    if (avformat_open_input(&rawIn, source.c_str(), nullptr, nullptr) < 0) return false;
    std::unique_ptr<AVFormatContext, InputCloser> in(rawIn);
    if (avformat_find_stream_info(in.get(), nullptr) < 0) return false;
    const int videoIndex = av_find_best_stream(in.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) return false;
    const AVStream* videoIn = in->streams[videoIndex];
    const AVCodec* decoderCodec = avcodec_find_decoder(videoIn->codecpar->codec_id);
    if (!decoderCodec) return false;
    std::unique_ptr<AVCodecContext, CodecCloser> decoder(avcodec_alloc_context3(decoderCodec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), videoIn->codecpar) < 0 ||
        avcodec_open2(decoder.get(), decoderCodec, nullptr) < 0)
        return false;

    AVFormatContext* rawOut = nullptr;
    if (avformat_alloc_output_context2(&rawOut, nullptr, "mov", destination.c_str()) < 0) return false;
    std::unique_ptr<AVFormatContext, OutputCloser> out(rawOut);
    const AVCodec* encoderCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoderCodec) return false;
    std::unique_ptr<AVCodecContext, CodecCloser> encoder(avcodec_alloc_context3(encoderCodec));
    if (!encoder) return false;
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick per picture, which lets the timestamps below be a plain count.
    encoder->time_base = AVRational{1, fps};
    encoder->framerate = AVRational{fps, 1};
    encoder->bit_rate = 4'000'000;
    encoder->gop_size = 12;
    // Some containers keep the codec's setup data in the file header instead of in the packets.
    // The encoder must know this before it is opened, because it produces that data while opening.
    if (out->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(encoder.get(), encoderCodec, nullptr) < 0) return false;
    AVStream* videoOut = avformat_new_stream(out.get(), nullptr);
    // Copied after the encoder is opened, so the stream description includes the setup data made
    // there.
    if (!videoOut || avcodec_parameters_from_context(videoOut->codecpar, encoder.get()) < 0) return false;
    // A request to the muxer, which may replace it in avformat_write_header; writePackets
    // therefore reads the stream's value each time.
    videoOut->time_base = encoder->time_base;
    if (avio_open(&out->pb, destination.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    if (avformat_write_header(out.get(), nullptr) < 0) return false;

    std::unique_ptr<AVFrame, FrameCloser> decoded(av_frame_alloc());
    std::unique_ptr<AVFrame, FrameCloser> scaled(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<AVPacket, PacketCloser> encodedPacket(av_packet_alloc());
    if (!decoded || !scaled || !packet || !encodedPacket) return false;
    scaled->format = AV_PIX_FMT_YUV420P;
    scaled->width = width;
    scaled->height = height;
    if (av_frame_get_buffer(scaled.get(), 0) < 0) return false;
    // Created with the first decoded picture, whose size and pixel format it needs.
    std::unique_ptr<SwsContext, ScaleCloser> scale;
    // Pictures are numbered as they come out and the clip's own timestamps are not carried over:
    // 450 pictures at 1/30 s give 15 seconds again.
    int64_t pts = 0;
    // Empties the decoder after each packet, since one packet may yield no picture or several, and
    // a decoder left full would refuse the next packet.
    auto drain = [&]() -> bool {
        while (true) {
            const int s = avcodec_receive_frame(decoder.get(), decoded.get());
            if (s == AVERROR(EAGAIN) || s == AVERROR_EOF) return true;
            if (s < 0) return false;
            if (!scale)
                scale.reset(sws_getContext(decoded->width, decoded->height, static_cast<AVPixelFormat>(decoded->format), width,
                                           height, AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr));
            // The encoder may still hold a reference to the previous picture's buffer. This call
            // makes a private copy in that case, so that scaling does not overwrite a picture
            // still being encoded.
            if (!scale || av_frame_make_writable(scaled.get()) < 0) return false;
            sws_scale(scale.get(), decoded->data, decoded->linesize, 0, decoded->height, scaled->data, scaled->linesize);
            av_frame_unref(decoded.get());
            scaled->pts = pts++;
            if (!writePackets(encoder.get(), scaled.get(), out.get(), videoOut, encodedPacket.get())) return false;
        }
    };
    while (av_read_frame(in.get(), packet.get()) >= 0) {
        bool ok = true;
        // Packets of other streams are skipped, but they are released below like the rest.
        if (packet->stream_index == videoIndex) ok = avcodec_send_packet(decoder.get(), packet.get()) >= 0 && drain();
        av_packet_unref(packet.get());
        if (!ok) return false;
    }
    // The order of the ending matters: the null packet makes the decoder give up the pictures it
    // held back, and drain passes them to the encoder. Only then may the encoder be flushed, as it
    // accepts no pictures afterwards.
    if (avcodec_send_packet(decoder.get(), nullptr) < 0 || !drain()) return false;
    if (!writePackets(encoder.get(), nullptr, out.get(), videoOut, encodedPacket.get())) return false;
    // The trailer completes the file while its handle is still open. A run that produced no
    // picture counts as a failure even if the file was closed properly.
    return av_write_trailer(out.get()) >= 0 && pts > 0;
}

// The baseline: the same clip decoded, scaled upright and encoded straight on libav.
void BM_BareLibavTranscode(benchmark::State& state) {
    const auto output = sdk::FileManager::temporaryDirectory() + "/content-export-bench/bare.mov";
    for (auto _ : state) {
        (void)sdk::FileManager::removeItem(output);
        if (!bareTranscode(clip(), output)) state.SkipWithError("the bare transcode failed");
    }
}
BENCHMARK(BM_BareLibavTranscode)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(2));

}  // namespace
}  // namespace content_export_bench

int main(int argc, char** argv) {
    // The library adds this suffix to benchmarks with a fixed iteration count, and the ratio is
    // looked up by full name. iterations() depends only on the environment, so it gives the same
    // number here as at registration, before main: 2, or 1 in a smoke run.
    const std::string runs = "/iterations:" + std::to_string(bench::iterations(2));
    return bench::runAndPrintRatios(argc, argv,
                                    {{"BM_ProcessorExportWithFrame" + runs, "BM_BareLibavTranscode" + runs,
                                      "export with a frame / bare libav transcode"}});
}
