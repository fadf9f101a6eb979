// VectorAnimation.h — vector animations in the JSON animation format, read from a file or from
// text and rendered frame by frame into in-memory images (through rlottie).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Image.h>

namespace sdk {

class VectorAnimation {
public:
    // Nothing for a missing file or text that is no animation.
    static std::optional<VectorAnimation> fromFile(const std::string& path);
    static std::optional<VectorAnimation> fromData(const std::string& json, const std::string& cacheKey);

    double frameRate() const;
    std::size_t totalFrames() const;
    double duration() const;
    Size size() const;
    // The frame (clamped to the last) at `width` x `height` pixels, aspect kept; RGBA.
    Image render(std::size_t frame, int width, int height) const;

    struct Impl;

private:
    explicit VectorAnimation(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<Impl> impl_;
};

}  // namespace sdk
