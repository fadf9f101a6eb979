// ViewExtensions.h — the framework's additions to the platform's colour, image, image-view,
// label, view and view-controller types: hexadecimal colours, bundle images and JPEG files,
// images loaded into a view through the shared image cache, line spacing, constraint shortcuts,
// shadows, rounded corners, a status-bar backdrop and keyboard dismissal by a tap.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/HttpAdapterError.h>

namespace Rovada {

// Builds a view held by shared_ptr and runs its three layout steps (a constructor cannot, since
// constraints need the view's own handle).
template <class V, class... Args>
std::shared_ptr<V> makeView(Args&&... args) {
    auto view = std::make_shared<V>(std::forward<Args>(args)...);
    view->setupView();
    return view;
}

// The process-wide image cache: image address to image; safe from any thread. It keeps at most
// `costLimit` bytes of pixels, the least recently used going first; a picture larger than the
// whole limit is not kept. A memory warning empties it.
class ImageCache {
public:
    static constexpr std::size_t defaultCostLimit = std::size_t{4} * 1024 * 1024;
    static ImageCache& shared();
    explicit ImageCache(std::size_t costLimit = defaultCostLimit);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    std::optional<sdk::Image> object(const std::string& url) const;
    void setObject(const sdk::Image& image, const std::string& url);
    void removeAllObjects();
    std::size_t count() const;
    // The bytes of pixels kept now, and the most it keeps.
    std::size_t totalCost() const;
    std::size_t costLimit() const { return limit_; }

private:
    using Entries = std::list<std::pair<std::string, sdk::Image>>;
    const std::size_t limit_;
    mutable std::mutex mutex_;
    // Most recently used first; `object` moves what it finds to the front.
    mutable Entries entries_;
    std::map<std::string, Entries::iterator> index_;
    std::size_t cost_ = 0;
};
inline ImageCache& imageCache() { return ImageCache::shared(); }

namespace color {
// Trimmed; an optional "#"; one hexadecimal number (at most 32 bits kept, 0 when unreadable);
// red bits 16-23, green 8-15, blue 0-7; the alpha given.
sdk::Color fromHexString(std::string_view text, double alpha = 1.0);
// "#RRGGBB", with "AA" appended when the colour is translucent.
std::string hexString(const sdk::Color& color);
}  // namespace color

namespace image {
// A picture from the framework bundle's "images" folder; nothing when missing or no picture.
std::optional<sdk::Image> resource(std::string_view named, std::string_view fileExtension);
// Writes the image as JPEG to the file; the file URL, or nothing when it could not be written
// (the directory and write failures print "-- Error: <description>").
std::optional<sdk::URL> save(const sdk::Image& image, const sdk::URL& at, bool createSubdirectoriesIfNeed,
                             double compressionQuality);
}  // namespace image

using ImageViewCompletion = std::function<void(std::optional<RovadaCore::HttpAdapterError>)>;
// Shows a cached image at once (the completion runs then, on the caller's thread, and again after
// the download), then downloads the address over the adapter, caches the picture (named by its
// address) and shows it on the main queue (fading over the duration when it is not 0), where the
// completion then runs. Failures, on the transfer's thread: noInternet, or unavailable for
// anything else; the view keeps what it showed.
RovadaCore::TaskHandle loadFrom(const std::shared_ptr<sdk::ImageView>& imageView, const sdk::URL& url,
                                double animationDuration, ImageViewCompletion completion,
                                std::shared_ptr<RovadaCore::HttpAdapterProtocol> adapter = nullptr);

// A centred paragraph style with the line spacing over the label's whole text (nothing without
// text), keeping its other attributes.
void setLineSpacing(sdk::Label& label, double lineSpacing);

using Constraints = std::vector<std::shared_ptr<sdk::Constraint>>;
// Width first, then height; activated.
Constraints anchor(sdk::View& view, std::optional<double> height, std::optional<double> width);
Constraints anchor(sdk::View& view, std::optional<sdk::LayoutAnchor> top, std::optional<sdk::LayoutAnchor> leading,
                   std::optional<sdk::LayoutAnchor> bottom, std::optional<sdk::LayoutAnchor> trailing,
                   sdk::EdgeInsets insets = {});
std::shared_ptr<sdk::Constraint> anchorCenterXTo(sdk::View& view, sdk::View& other, double constant = 0);
std::shared_ptr<sdk::Constraint> anchorCenterYTo(sdk::View& view, sdk::View& other, double constant = 0);
// Nothing without a superview.
Constraints bindFrameToSuperviewBounds(sdk::View& view, sdk::EdgeInsets insets = {});
void dropShadow(sdk::View& view, sdk::Color color, double opacity, sdk::Size offSet, double radius);
// Adds the button to the view, once, as a square `side` points wide in the lower trailing corner
// of the view's layout margins, `spacing` above their bottom (the homes' stories button).
void floatInLowerTrailingCorner(const std::shared_ptr<sdk::View>& view, const std::shared_ptr<sdk::View>& button,
                                double side, double spacing);
// The corner bits of sdk::Layer (min-x min-y = 1, max-x min-y = 2, min-x max-y = 4, max-x max-y = 8).
void roundCorners(sdk::View& view, unsigned corners, double radius);

// A plain view of the colour over the status-bar strip (from the top to the safe area's top).
std::shared_ptr<sdk::View> setStatusBarBackgroundColor(sdk::ViewController& controller, sdk::Color color);
// Taps on the view (and on the navigation bar, inside a navigation controller) end editing,
// with touches still delivered below.
void setupHideKeyboardOnTap(sdk::ViewController& controller);

}  // namespace Rovada
