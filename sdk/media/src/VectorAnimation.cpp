// VectorAnimation.cpp — vector animations through rlottie.
#include <sdk/media/VectorAnimation.h>

#include <algorithm>
#include <vector>

#include <rlottie.h>

#include <sdk/foundation/FileManager.h>

namespace sdk {

struct VectorAnimation::Impl {
    std::unique_ptr<rlottie::Animation> animation;
};

std::optional<VectorAnimation> VectorAnimation::fromFile(const std::string& path) {
    if (!FileManager::fileExists(path)) return std::nullopt;
    auto text = FileManager::stringContents(path);
    if (!text) return std::nullopt;
    return fromData(*text, path);
}

std::optional<VectorAnimation> VectorAnimation::fromData(const std::string& json, const std::string& cacheKey) {
    if (json.empty()) return std::nullopt;
    // The last argument turns rlottie's model cache off, so a file changed under the same path is
    // parsed anew.
    auto animation = rlottie::Animation::loadFromData(json, cacheKey, "", false);
    // Animations without frames are refused here, so a VectorAnimation made by this function has a
    // frame 0 to draw.
    if (!animation || animation->totalFrame() == 0) return std::nullopt;
    auto impl = std::make_shared<Impl>();
    impl->animation = std::move(animation);
    return VectorAnimation(std::move(impl));
}

double VectorAnimation::frameRate() const { return impl_->animation->frameRate(); }
std::size_t VectorAnimation::totalFrames() const { return impl_->animation->totalFrame(); }
double VectorAnimation::duration() const { return impl_->animation->duration(); }

Size VectorAnimation::size() const {
    std::size_t w = 0, h = 0;
    impl_->animation->size(w, h);
    return {static_cast<double>(w), static_cast<double>(h)};
}

Image VectorAnimation::render(std::size_t frame, int width, int height) const {
    Image image;
    // Tested before the casts below, where a negative size would turn into a huge unsigned one.
    if (width <= 0 || height <= 0) return image;
    // Zeroed words are fully transparent, so what the animation leaves undrawn stays clear.
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(width) * height, 0);
    rlottie::Surface surface(buffer.data(), static_cast<std::size_t>(width), static_cast<std::size_t>(height),
                             static_cast<std::size_t>(width) * 4);
    // A frame past the end draws the last one: with 60 frames, 75 becomes 59. The test for zero
    // keeps the unsigned subtraction from wrapping.
    const auto last = totalFrames() > 0 ? totalFrames() - 1 : 0;
    impl_->animation->renderSync(std::min(frame, last), surface);
    image.pixelWidth = width;
    image.pixelHeight = height;
    image.rgba.resize(buffer.size() * 4);
    // Premultiplied ARGB words to straight RGBA bytes.
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        const std::uint32_t p = buffer[i];
        const unsigned a = (p >> 24) & 0xFF;
        // Colour is divided by alpha, with a / 2 added to round to nearest: c = 64 at a = 128
        // gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero and yields 0, and the cap
        // holds a colour larger than its alpha to 255.
        auto channel = [a](unsigned c) { return a == 0 ? 0u : std::min(255u, (c * 255u + a / 2) / a); };
        image.rgba[i * 4 + 0] = static_cast<std::uint8_t>(channel((p >> 16) & 0xFF));
        image.rgba[i * 4 + 1] = static_cast<std::uint8_t>(channel((p >> 8) & 0xFF));
        image.rgba[i * 4 + 2] = static_cast<std::uint8_t>(channel(p & 0xFF));
        image.rgba[i * 4 + 3] = static_cast<std::uint8_t>(a);
    }
    return image;
}

}  // namespace sdk
