// Backend.cpp — the decoders' library's one entry point: its table of decoders.
#include "CodecBackend.h"
#include "Decoders.h"

extern "C" __attribute__((visibility("default"))) const sdk::codec::Backend* zv_image_codec_backend() {
    static const sdk::codec::Backend backend{&sdk::codec::decodePNG, &sdk::codec::decodeJPEG, &sdk::codec::decodeGIF,
                                             &sdk::codec::encodePNG};
    return &backend;
}
