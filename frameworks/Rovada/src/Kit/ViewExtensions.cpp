// ViewExtensions.cpp — colours, images, image loading into views, labels, constraints and the
// view-controller helpers.
#include <Rovada/ViewExtensions.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/media/ImageEncoder.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Navigation.h>

namespace Rovada {

// Function-local static: built on the first call, with C++ guaranteeing one construction even when
// several threads arrive together. Every caller then works on the same cache.
ImageCache& ImageCache::shared() {
    static ImageCache cache;
    return cache;
}

namespace view_extensions {
namespace {
// What an image costs the cache: its pixels and a little for its name.
std::size_t costOf(const sdk::Image& image) { return image.rgba.size() + image.assetName.size() + 64; }
}  // namespace
}  // namespace view_extensions

ImageCache::ImageCache(std::size_t costLimit) : limit_(costLimit) {
    // The handler captures a raw this, so the registration must not outlive the cache. The
    // destructor removes it under the same this that serves here as the observer's key; change one
    // and the other must follow. On a memory warning the whole cache is emptied, not trimmed.
    sdk::NotificationCenter::defaultCenter().addObserver(
        this, std::string(sdk::Application::didReceiveMemoryWarningNotification),
        [this](const sdk::Notification&) { removeAllObjects(); });
}

ImageCache::~ImageCache() { sdk::NotificationCenter::defaultCenter().removeObserver(this); }

// Reading counts as use: a hit moves its entry to the front of the list, and setObject evicts from
// the back, so the least recently used picture leaves first. The caller gets a copy made under the
// lock, which stays valid if the entry is evicted right after.
std::optional<sdk::Image> ImageCache::object(const std::string& url) const {
    std::lock_guard lock(mutex_);
    auto found = index_.find(url);
    if (found == index_.end()) return std::nullopt;
    // splice relinks the node without copying the image or invalidating iterators, so the iterator
    // stored in index_ still points at the entry and needs no update.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
}

// Keeps three things in step under one lock: the list in order of use, the index from address to
// list node, and cost_ as the sum of costOf over the list. With a limit of 1000 and 900 held,
// adding a picture costing 300 gives 1200, and entries leave from the back until the sum is 1000
// or less.
void ImageCache::setObject(const sdk::Image& image, const std::string& url) {
    std::lock_guard lock(mutex_);
    // The old entry under this address goes first, so its cost is not counted twice and the index
    // never points at an erased node.
    if (auto found = index_.find(url); found != index_.end()) {
        cost_ -= view_extensions::costOf(found->second->second);
        entries_.erase(found->second);
        index_.erase(found);
    }
    const std::size_t cost = view_extensions::costOf(image);
    // A picture dearer than the whole limit is not stored, since it would push out everything else
    // and still not fit. The former picture of the same address is already gone by now, so the
    // address then has no entry.
    if (cost > limit_) return;
    entries_.emplace_front(url, image);
    index_[url] = entries_.begin();
    cost_ += cost;
    // The new entry sits at the front and fits the limit by itself, so the loop ends at the latest
    // when it alone remains.
    while (cost_ > limit_ && !entries_.empty()) {
        cost_ -= view_extensions::costOf(entries_.back().second);
        // The index entry goes before pop_back, because its key is read from the node that
        // pop_back destroys.
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
}

// The index holds iterators into the list and cost_ its sum, so all three are reset under one
// lock; clearing the list alone would leave dangling iterators.
void ImageCache::removeAllObjects() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    index_.clear();
    cost_ = 0;
}

std::size_t ImageCache::count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

std::size_t ImageCache::totalCost() const {
    std::lock_guard lock(mutex_);
    return cost_;
}

namespace color {

// Reads the text as one hexadecimal number and takes its low 24 bits as red, green and blue;
// opacity comes only from alpha. "#FF8000" gives red 1, green 128/255 and blue 0. Three digits are
// not doubled: "#ABC" is 0x000ABC, so red 0, green 10/255 and blue 188/255. Text with no leading
// hex digit gives black.
sdk::Color fromHexString(std::string_view text, double alpha) {
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // The prefix is dropped only when a hex digit follows it. Otherwise the loop below reads the 0
    // and stops at the x, which gives zero.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && text.size() > 2 &&
        std::isxdigit(static_cast<unsigned char>(text[2]))) {
        text.remove_prefix(2);
    }
    std::uint64_t value = 0;
    for (char c : text) {
        // The first character that is not a hex digit ends the number and keeps what was read:
        // "12zz" is 0x12.
        if (!std::isxdigit(static_cast<unsigned char>(c))) break;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        // The mask keeps the last eight digits of a longer text, and the shifts below ignore the
        // top byte of those: "FF112233" gives red 0x11, green 0x22 and blue 0x33.
        value = ((value << 4) | static_cast<std::uint64_t>(digit)) & 0xFFFFFFFFull;
    }
    const auto rgb = static_cast<std::uint32_t>(value);
    return sdk::Color{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Writes #RRGGBB, and appends two digits of opacity only below full opacity. Components are scaled
// by 255 and rounded half away from zero: 0.5 is 127.5, hence 128, written 80. fromHexString takes
// the last six digits as the colour, so the longer form does not read back as the same colour.
std::string hexString(const sdk::Color& color) {
    auto channel = [](double component) { return static_cast<long>(std::lround(component * 255.0)); };
    char text[16];
    std::snprintf(text, sizeof text, "#%02lX%02lX%02lX", channel(color.red), channel(color.green), channel(color.blue));
    std::string result(text);
    if (color.alpha < 1) {
        std::snprintf(text, sizeof text, "%02lX", channel(color.alpha));
        result += text;
    }
    return result;
}

}  // namespace color

namespace image {

// None stands for two cases the caller cannot tell apart: no such file among the module's images,
// or bytes that do not decode.
std::optional<sdk::Image> resource(std::string_view named, std::string_view fileExtension) {
    auto data = sdk::Bundle::forModule("Rovada").contents(named, fileExtension, "images");
    if (!data) return std::nullopt;
    return sdk::ImageDecoder::decode(*data);
}

// Writes JPEG data whatever the extension of the address, replaces a file already there, and
// returns the given address on success. Each failure gives none.
std::optional<sdk::URL> save(const sdk::Image& picture, const sdk::URL& at, bool createSubdirectoriesIfNeed,
                             double compressionQuality) {
    const std::filesystem::path path(at.path());
    if (createSubdirectoriesIfNeed) {
        std::error_code error;
        // The error_code overload reports failure here instead of throwing. Folders that already
        // exist are no error. Without the flag, a missing folder shows up below as a file that
        // cannot be opened.
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            std::cout << "-- Error: " << error.message() << std::endl;
            return std::nullopt;
        }
    }
    // Encoding comes before opening, because opening truncates: a picture that cannot be encoded
    // leaves an existing file as it was.
    auto data = sdk::ImageEncoder::jpegData(picture, compressionQuality);
    if (!data) return std::nullopt;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::cout << "-- Error: The file \"" << path.filename().string() << "\" couldn't be saved." << std::endl;
        return std::nullopt;
    }
    file.write(reinterpret_cast<const char*>(data->data()), static_cast<std::streamsize>(data->size()));
    if (!file) {
        std::cout << "-- Error: The file \"" << path.filename().string() << "\" couldn't be written." << std::endl;
        return std::nullopt;
    }
    return at;
}

}  // namespace image

RovadaCore::TaskHandle loadFrom(const std::shared_ptr<sdk::ImageView>& imageView, const sdk::URL& url,
                                double animationDuration, ImageViewCompletion completion,
                                std::shared_ptr<RovadaCore::HttpAdapterProtocol> adapter) {
    if (auto cached = imageCache().object(url.absoluteString())) {
        imageView->setImage(*cached);
        if (completion) completion(std::nullopt);
    }
    if (!adapter) adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault());
    // The request holds the view weakly, so a download in progress does not keep a closed screen's
    // view alive.
    std::weak_ptr<sdk::ImageView> weakView = imageView;
    const auto key = url.absoluteString();
    return adapter->dataTask(url, [weakView, key, animationDuration, completion](
                                      sdk::Result<sdk::Data, RovadaCore::HttpAdapterError> result) {
        if (!result) {
            // Callers see two errors only: noInternet stays itself, and any other failure, like
            // bytes that do not decode below, is reported as unavailable.
            const bool offline = result.error().kind() == RovadaCore::HttpAdapterError::Case::noInternet;
            if (completion) {
                completion(offline ? RovadaCore::HttpAdapterError::noInternet()
                                   : RovadaCore::HttpAdapterError::unavailable());
            }
            return;
        }
        auto picture = sdk::ImageDecoder::decode(result.value());
        if (!picture) {
            if (completion) completion(RovadaCore::HttpAdapterError::unavailable());
            return;
        }
        // A picture is named by where it came from, as the system's image loader names it.
        picture->assetName = key;
        // Stored before the step to the main queue and whether or not the view still exists, so a
        // picture that arrives too late for its view still serves the next request for the
        // address.
        imageCache().setObject(*picture, key);
        // Views are touched on the main queue only; downloading and decoding are done by then.
        sdk::DispatchQueue::main().async([weakView, picture = *picture, animationDuration, completion] {
            auto view = weakView.lock();
            // A view that has gone is no error: the completion gets none, as after a success.
            if (!view) {
                if (completion) completion(std::nullopt);
                return;
            }
            if (animationDuration == 0) {
                view->setImage(picture);
                if (completion) completion(std::nullopt);
                return;
            }
            // The duration is split evenly: 0.4 seconds fades the old picture out for 0.2, swaps
            // at zero opacity, and fades the new one in for 0.2. The completion runs at the swap,
            // not after the fade-in.
            sdk::View::animate(
                animationDuration / 2, [view] { view->setAlpha(0); },
                [weakView, picture, animationDuration, completion](bool) {
                    auto shown = weakView.lock();
                    if (!shown) return;
                    shown->setImage(picture);
                    sdk::View::animate(animationDuration / 2, [shown] { shown->setAlpha(1); });
                    if (completion) completion(std::nullopt);
                });
        });
    });
}

// Lays the spacing over the whole text and keeps attributes the label already had, such as its
// font. It also centres the paragraph, whatever alignment the label had. An empty label is left
// alone.
void setLineSpacing(sdk::Label& label, double lineSpacing) {
    if (label.text().empty()) return;
    sdk::AttributedString text = label.attributedText().value_or(sdk::AttributedString(label.text()));
    sdk::TextAttributes paragraph;
    paragraph.lineSpacing = lineSpacing;
    paragraph.alignment = sdk::TextAlignment::center;
    text.addAttributes(paragraph, sdk::Range{0, text.length()});
    label.setAttributedText(text);
}

// The result lists width before height, the reverse of the parameters, and leaves out a missing
// one: with only a height given, the height is at index 0.
Constraints anchor(sdk::View& view, std::optional<double> height, std::optional<double> width) {
    // Otherwise the constraints derived from the view's frame would conflict with those added
    // here.
    view.translatesAutoresizingMaskIntoConstraints = false;
    Constraints constraints;
    if (width) constraints.push_back(view.widthAnchor().constraintEqualToConstant(*width));
    if (height) constraints.push_back(view.heightAnchor().constraintEqualToConstant(*height));
    sdk::Constraint::activate(constraints);
    return constraints;
}

// Pins only the edges given and returns their constraints in the order top, leading, bottom,
// trailing, without gaps for missing ones. The view must already share an ancestor with the
// anchors, or activation fails.
Constraints anchor(sdk::View& view, std::optional<sdk::LayoutAnchor> top, std::optional<sdk::LayoutAnchor> leading,
                   std::optional<sdk::LayoutAnchor> bottom, std::optional<sdk::LayoutAnchor> trailing,
                   sdk::EdgeInsets insets) {
    view.translatesAutoresizingMaskIntoConstraints = false;
    Constraints constraints;
    if (top) constraints.push_back(view.topAnchor().constraintEqualTo(*top, insets.top));
    if (leading) constraints.push_back(view.leadingAnchor().constraintEqualTo(*leading, insets.left));
    // Insets point inwards, while constants grow down and towards the trailing side, so these two
    // are negated: a bottom inset of 16 ends the view 16 above the anchor.
    if (bottom) constraints.push_back(view.bottomAnchor().constraintEqualTo(*bottom, -insets.bottom));
    if (trailing) constraints.push_back(view.trailingAnchor().constraintEqualTo(*trailing, -insets.right));
    sdk::Constraint::activate(constraints);
    return constraints;
}

void floatInLowerTrailingCorner(const std::shared_ptr<sdk::View>& view, const std::shared_ptr<sdk::View>& button,
                                double side, double spacing) {
    // A button that already has a superview is left where it is, so repeated calls neither add it
    // again nor double its constraints.
    if (!view || !button || button->superview()) return;
    // Added before the constraints are activated, as they tie the button to the view's margins and
    // need both in one hierarchy.
    view->addSubview(button);
    button->translatesAutoresizingMaskIntoConstraints = false;
    auto margins = view->layoutMarginsGuide();
    sdk::Constraint::activate({
        button->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        button->bottomAnchor().constraintEqualTo(margins->bottomAnchor(), -spacing),
        button->heightAnchor().constraintEqualToConstant(side),
        button->widthAnchor().constraintEqualTo(button->heightAnchor()),
    });
}

// The constraint is returned already active, so the caller can keep it to move or release the view
// later. A positive constant shifts to the right.
std::shared_ptr<sdk::Constraint> anchorCenterXTo(sdk::View& view, sdk::View& other, double constant) {
    view.translatesAutoresizingMaskIntoConstraints = false;
    auto constraint = view.centerXAnchor().constraintEqualTo(other.centerXAnchor(), constant);
    constraint->setActive(true);
    return constraint;
}

std::shared_ptr<sdk::Constraint> anchorCenterYTo(sdk::View& view, sdk::View& other, double constant) {
    view.translatesAutoresizingMaskIntoConstraints = false;
    auto constraint = view.centerYAnchor().constraintEqualTo(other.centerYAnchor(), constant);
    constraint->setActive(true);
    return constraint;
}

// Needs the view to be in its superview first; without one it adds nothing and returns an empty
// list. It follows the superview's full edges, not its safe area.
Constraints bindFrameToSuperviewBounds(sdk::View& view, sdk::EdgeInsets insets) {
    auto parent = view.superview();
    if (!parent) return {};
    return anchor(view, parent->topAnchor(), parent->leadingAnchor(), parent->bottomAnchor(), parent->trailingAnchor(),
                  insets);
}

void dropShadow(sdk::View& view, sdk::Color color, double opacity, sdk::Size offSet, double radius) {
    auto& layer = *view.layer();
    layer.shadowColor = color;
    layer.shadowOffset = offSet;
    layer.shadowOpacity = opacity;
    layer.shadowRadius = radius;
}

void roundCorners(sdk::View& view, unsigned corners, double radius) {
    auto mask = sdk::ShapeLayer::make();
    // The path is computed from the bounds of this moment and does not follow later changes. Call
    // this after layout, and again whenever the size changes, or the mask cuts the view to the old
    // shape.
    mask->path = sdk::BezierPath::roundedRect(view.bounds(), corners, radius);
    mask->maskedCorners = corners;
    view.layer()->setMask(mask);
}

// The strip has no height of its own: it runs from the top of the screen to the top of the safe
// area and so follows that area when it changes. Each call adds another strip; the one returned is
// the caller's means of removing it.
std::shared_ptr<sdk::View> setStatusBarBackgroundColor(sdk::ViewController& controller, sdk::Color color) {
    auto root = controller.view();
    auto strip = std::make_shared<sdk::View>();
    strip->setBackgroundColor(color);
    // In the hierarchy before anchor activates constraints against the root.
    root->addSubview(strip);
    anchor(*strip, root->topAnchor(), root->leadingAnchor(), root->safeAreaLayoutGuide()->topAnchor(),
           root->trailingAnchor());
    return strip;
}

void setupHideKeyboardOnTap(sdk::ViewController& controller) {
    auto root = controller.view();
    // The root owns the recogniser and the recogniser its handler, so a strong reference here
    // would keep the root alive for good.
    std::weak_ptr<sdk::View> target = root;
    // Makes a new recogniser each time, because one recogniser belongs to one view. Both end the
    // editing of the root view, also when the tap lands on the navigation bar.
    auto makeTap = [target] {
        auto tap = std::make_shared<sdk::TapGestureRecognizer>([target](sdk::GestureRecognizer&) {
            if (auto view = target.lock()) view->endEditing(true);
        });
        // Lets the tap reach the control under the finger too; otherwise buttons would lose the
        // touch that closes the keyboard.
        tap->cancelsTouchesInView = false;
        return tap;
    };
    root->addGestureRecognizer(makeTap());
    // The bar is covered only if the controller is already in a navigation at the time of the
    // call.
    if (auto navigation = controller.navigationController()) navigation->navigationBar()->addGestureRecognizer(makeTap());
}

}  // namespace Rovada
