// ImageView.h — the image view: an image by asset name, by data, or loaded from a URL.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/View.h>

namespace sdk {

namespace image {
// An image from encoded bytes: its pixels when they decode (on the calling thread), else the
// size its header declares; nullopt when the bytes are no known image. See ImageData.h.
std::optional<Image> fromData(const std::vector<std::uint8_t>& data, double scale = 1);
}  // namespace image

class ImageView : public View {
public:
    ImageView();
    explicit ImageView(std::optional<Image> image);

    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);
    void setImageNamed(const std::string& assetName) { setImage(Image::named(assetName)); }
    // False (and no image) when the bytes are no image; the pixels follow (see ImageData.h).
    bool setImageData(const std::vector<std::uint8_t>& data);
    std::optional<Image> highlightedImage;
    bool isHighlighted = false;
    std::vector<Image> animationImages;
    double animationDuration = 0;
    void startAnimating() { animating_ = !animationImages.empty(); }
    void stopAnimating() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    // Template rendering: the image is drawn in the tint colour.
    bool rendersAsTemplate = false;

    // The URL whose image this view waits for or shows (set by the image loader's helpers).
    std::string imageURL;

    Size intrinsicContentSize() const override;
    std::string describedText() const override;

private:
    std::optional<Image> image_;
    bool animating_ = false;
};

}  // namespace sdk
