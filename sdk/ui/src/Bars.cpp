// Bars.cpp — the navigation bar's, tab bar's and toolbar's buttons: built from their items when
// those change, placed by each layout.
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Toolbar.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/IconGlyphs.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Menu.h>

#include "LayoutEngine.h"

namespace sdk {

namespace bars {
// The side of a tab item's image, above its title.
constexpr double tabImageSide = 25;

// The largest width that, given to every item wider than it, makes the items fit in `room`
// (every item's own width when they fit already).
double commonWidthCap(std::vector<double> widths, double room) {
    double total = 0;
    for (double x : widths) total += x;
    if (total <= room || widths.empty()) return total + room + 1;
    std::sort(widths.begin(), widths.end());
    double narrower = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const double left = static_cast<double>(widths.size() - i);
        const double cap = (room - narrower) / left;
        if (cap <= widths[i]) return std::max(0.0, cap);
        narrower += widths[i];
    }
    return room;
}
}  // namespace bars

namespace {

// The back button's chevron, drawn as a character of a face the machine has.
constexpr std::string_view kBackChevronImageName = "chevron.backward";
const bool backChevronRegistered = [] {
    IconGlyphs::addNameLookup([](std::string_view name, double) -> std::optional<IconGlyph> {
        if (name != kBackChevronImageName) return std::nullopt;
        return IconGlyph{"\u2039", "DejaVu Sans", 34, std::nullopt, std::nullopt, {}};
    });
    return true;
}();

std::shared_ptr<View> viewForItem(const std::shared_ptr<BarButtonItem>& item) {
    if (item->customView) return item->customView;
    auto b = Button::make(Button::Type::system);
    // An item with a picture and no title shows the picture alone; its description names it.
    b->setTitle(item->title);
    // A done item reads in the bar's bold weight, as the system draws the item that ends a task.
    if (item->style == BarButtonItem::Style::done) {
        b->titleLabel()->font = Font::systemFont(b->titleLabel()->font.pointSize, Font::Weight::semibold);
    }
    if (item->image) b->setImage(item->image);
    b->setEnabled(item->isEnabled);
    b->accessibilityIdentifier = item->accessibilityIdentifier;
    b->accessibilityLabel = item->accessibilityLabel;
    if (b->accessibilityLabel.empty() && item->title.empty() && item->image) b->accessibilityLabel = item->image->assetName;
    b->tag = item->tag;
    std::weak_ptr<BarButtonItem> weak = item;
    std::weak_ptr<Button> weakButton = b;
    b->addAction([weak, weakButton](Control&) {
        auto i = weak.lock();
        if (!i) return;
        // A menu's button opens its menu under itself; any other runs its action.
        if (auto* menuItem = MenuBarButtonItem::of(i.get()); menuItem && menuItem->menu && menuItem->isEnabled) {
            if (auto button = weakButton.lock()) presentMenu(menuItem->menu, button);
            return;
        }
        i->tap();
    }, ControlEvent::touchUpInside);
    return b;
}

// What a bar's views are built from, written out: two equal keys build the same views.
class ContentKey {
public:
    ContentKey& add(const void* p) {
        text_ += std::to_string(reinterpret_cast<std::uintptr_t>(p));
        text_ += '|';
        return *this;
    }
    ContentKey& add(const std::string& s) {
        text_ += std::to_string(s.size());
        text_ += ':';
        text_ += s;
        text_ += '|';
        return *this;
    }
    ContentKey& add(double x) {
        text_ += std::to_string(x);
        text_ += '|';
        return *this;
    }
    ContentKey& add(bool b) {
        text_ += b ? "1|" : "0|";
        return *this;
    }
    ContentKey& add(const std::optional<Image>& image) {
        if (!image) return add(std::string("-"));
        // A named image by its name; pixels by where they are held and how many.
        return add(image->assetName).add(static_cast<double>(image->rgba.size())).add(static_cast<const void*>(image->rgba.data()));
    }
    ContentKey& add(const std::optional<Color>& color) {
        if (!color) return add(std::string("-"));
        return add(color->red).add(color->green).add(color->blue).add(color->alpha);
    }
    ContentKey& add(const std::optional<Font>& font) {
        if (!font) return add(std::string("-"));
        return add(font->name).add(font->pointSize).add(static_cast<double>(static_cast<int>(font->weight))).add(font->isSystem);
    }
    ContentKey& add(const std::shared_ptr<BarButtonItem>& item) {
        if (!item) return add(std::string("-"));
        return add(static_cast<const void*>(item.get()))
            .add(item->title)
            .add(static_cast<double>(static_cast<int>(item->style)))
            .add(item->image)
            .add(static_cast<const void*>(item->customView.get()))
            .add(item->isEnabled)
            .add(item->accessibilityIdentifier)
            .add(item->accessibilityLabel)
            .add(static_cast<double>(item->tag));
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

}  // namespace

void Toolbar::setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
    for (const auto& v : itemViews_)
        if (v) v->removeFromSuperview();
    items_ = std::move(items);
    itemViews_.clear();
    for (const auto& item : items_) {
        const bool space = !item || item->systemItem == BarButtonItem::SystemItem::flexibleSpace ||
                           item->systemItem == BarButtonItem::SystemItem::fixedSpace;
        itemViews_.push_back(space ? nullptr : viewForItem(item));
        if (itemViews_.back()) addSubview(itemViews_.back());
    }
    setNeedsLayout();
}

// The buttons at their own widths from the leading edge, 8 points in from each end and apart;
// the flexible spaces share the rest, a fixed space keeps its item's width.
void Toolbar::layoutSubviews() {
    View::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    double used = 8;  // the two ends' 8 points, less the gap after the last button
    int flexible = 0;
    std::vector<double> widths(items_.size(), 0);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& item = items_[i];
        if (!item) continue;
        if (item->systemItem == BarButtonItem::SystemItem::flexibleSpace) {
            ++flexible;
            continue;
        }
        if (item->systemItem == BarButtonItem::SystemItem::fixedSpace) {
            widths[i] = std::max(0.0, item->width);
        } else if (const auto& v = itemViews_[i]) {
            Size s = v->intrinsicContentSize();
            widths[i] = s.width > 0 ? s.width : std::max(30.0, v->frame().width());
        }
        used += widths[i] + 8;
    }
    const double share = flexible > 0 ? std::max(0.0, w - used) / flexible : 0;
    double x = 8;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& item = items_[i];
        if (item && item->systemItem == BarButtonItem::SystemItem::flexibleSpace) {
            x += share;
            continue;
        }
        if (const auto& v = itemViews_[i]) v->setFrame(Rect{x, 0, widths[i], h});
        x += widths[i] + 8;
    }
}

namespace {
// An item's left views, its title (its own view, or a label of `title`) and its right views,
// added to the bar; the right ones are returned for placing.
std::vector<std::shared_ptr<View>> addItemViews(NavigationBar& bar, const NavigationItem& item, const std::string& title) {
    for (const auto& i : item.leftBarButtonItems) {
        if (i) bar.addSubview(viewForItem(i));
    }
    if (item.titleView) {
        bar.addSubview(item.titleView);
    } else if (!title.empty()) {
        auto l = std::make_shared<Label>();
        l->setText(title);
        l->font = bar.titleTextFont.value_or(Font::systemFont(17, Font::Weight::semibold));
        if (bar.titleColor) l->textColor = *bar.titleColor;
        l->textAlignment = TextAlignment::center;
        l->accessibilityIdentifier = "navigationTitle";
        bar.addSubview(l);
    }
    std::vector<std::shared_ptr<View>> right;
    for (const auto& i : item.rightBarButtonItems) {
        if (i) {
            right.push_back(viewForItem(i));
            bar.addSubview(right.back());
        }
    }
    return right;
}
}  // namespace

namespace {
// The bar holds an item view laid out by constraints at the place it gives it by four constraints
// of its own, from its edges to the view's; solving the bar's constraints then lays out the
// view's content there.
constexpr const char* kItemPlaceIdentifier = "navigationBarItemPlace";

// Set when a placing gave an item view laid out by constraints another place.
thread_local bool itemPlacesMoved = false;

void holdAt(NavigationBar& bar, const std::shared_ptr<View>& view, Rect place) {
    // As constants from the bar's own edges: the bar's left edge less the view's is minus its x.
    const std::pair<LayoutAttribute, double> held[4] = {{LayoutAttribute::left, -place.x()},
                                                         {LayoutAttribute::top, -place.y()},
                                                         {LayoutAttribute::width, bar.bounds().width() - place.width()},
                                                         {LayoutAttribute::height, bar.bounds().height() - place.height()}};
    std::shared_ptr<Constraint> found[4];
    for (const auto& c : bar.constraints()) {
        if (!c || c->identifier != kItemPlaceIdentifier || c->secondItem().get() != static_cast<LayoutItem*>(view.get())) {
            continue;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            if (c->firstAttribute() == held[i].first) found[i] = c;
        }
    }
    std::vector<std::shared_ptr<Constraint>> made;
    for (std::size_t i = 0; i < 4; ++i) {
        if (found[i]) {
            if (std::fabs(found[i]->constant.value() - held[i].second) > 1e-9) {
                found[i]->constant = held[i].second;
                itemPlacesMoved = true;
            }
            continue;
        }
        std::shared_ptr<Constraint> c;
        switch (held[i].first) {
            case LayoutAttribute::left: c = bar.leftAnchor().constraintEqualTo(view->leftAnchor(), held[i].second); break;
            case LayoutAttribute::top: c = bar.topAnchor().constraintEqualTo(view->topAnchor(), held[i].second); break;
            case LayoutAttribute::width: c = bar.widthAnchor().constraintEqualTo(view->widthAnchor(), held[i].second); break;
            default: c = bar.heightAnchor().constraintEqualTo(view->heightAnchor(), held[i].second); break;
        }
        c->identifier = kItemPlaceIdentifier;
        made.push_back(c);
    }
    if (!made.empty()) {
        Constraint::activate(made);
        itemPlacesMoved = true;
    }
}
}  // namespace

std::shared_ptr<View> NavigationBar::titleView() const {
    auto nav = owner_.lock();
    if (!nav) return topItem() ? topItem()->titleView : nullptr;
    auto top = nav->topViewController();
    return top ? top->navigationItem().titleView : nullptr;
}

// The top item (the top controller's, or the bar's own last one), its back title, its title and
// the title's attributes.
std::string NavigationBar::contentKey() const {
    ContentKey key;
    const NavigationItem* item = nullptr;
    auto nav = owner_.lock();
    if (nav) {
        auto top = nav->topViewController();
        key.add(static_cast<const void*>(top.get()));
        if (top) item = &std::as_const(*top).navigationItem();
        const auto back = item ? backButtonTitle() : std::nullopt;
        key.add(back.has_value()).add(back.value_or(std::string()));
        key.add(item ? titleText() : std::string());
    } else {
        auto own = topItem();
        key.add(static_cast<const void*>(own.get()));
        item = own.get();
        key.add(item ? item->title : std::string());
    }
    key.add(titleTextFont).add(titleColor);
    if (item) {
        key.add(static_cast<const void*>(item->titleView.get()));
        key.add(static_cast<double>(item->leftBarButtonItems.size()));
        for (const auto& i : item->leftBarButtonItems) key.add(i);
        key.add(static_cast<double>(item->rightBarButtonItems.size()));
        for (const auto& i : item->rightBarButtonItems) key.add(i);
    }
    return key.take();
}

// The back button, the item's left views, its title and its right views, built again when what
// they show is not what they were built from.
bool NavigationBar::rebuildIfChanged() {
    std::string key = contentKey();
    if (key == builtFrom_) return false;
    builtFrom_ = std::move(key);
    auto subs = subviews();
    for (const auto& s : subs) s->removeFromSuperview();
    right_.clear();
    auto nav = owner_.lock();
    if (!nav) {
        if (auto item = topItem()) right_ = addItemViews(*this, *item, item->title);
        return true;
    }
    auto top = nav->topViewController();
    if (!top) return true;
    if (auto back = backButtonTitle()) {
        auto b = Button::make(Button::Type::system);
        (void)backChevronRegistered;
        // The chevron and the title both take the bar's tint colour.
        b->setImage(Image::named(std::string(kBackChevronImageName)));
        b->setTitle(*back);
        b->accessibilityLabel = *back;  // also when the bar has room for the chevron alone
        b->accessibilityIdentifier = "backButton";
        std::weak_ptr<NavigationController> weak = nav;
        b->addAction([weak](Control&) {
            if (auto n = weak.lock()) n->popViewController(true);
        }, ControlEvent::touchUpInside);
        addSubview(b);
    }
    right_ = addItemViews(*this, std::as_const(*top).navigationItem(), titleText());
    return true;
}

// The bar runs along the top of its controller's view, below that view's safe area.
void NavigationBar::placeInContainer() {
    auto nav = owner_.lock();
    if (!nav) return;
    if (auto container = nav->viewIfLoaded(); container && superview() == container) {
        Rect placed{0, container->safeAreaInsets().top, container->bounds().width(), frame().height()};
        if (!(placed == frame())) setFrame(placed);
    }
}

void NavigationBar::refresh() {
    placeInContainer();
    const bool rebuilt = rebuildIfChanged();
    // Item views laid out by constraints given a new place lay out their content there.
    itemPlacesMoved = false;
    placeItems(right_);
    if ((itemPlacesMoved || rebuilt) && layout::isRegionRoot(*this)) layout::solveRegion(*this);
    auto nav = owner_.lock();
    if (!nav) return;
    auto top = nav->topViewController();
    if (!top) return;
    // An opaque bar keeps the screen under it: the top screen's view starts below the bar.
    auto container = nav->viewIfLoaded();
    auto v = top->viewIfLoaded();
    if (container && v && v->superview() == container && superview() == container) {
        Rect content = container->bounds();
        if (!isHidden() && !isTranslucent) {
            double below = frame().maxY();
            content = Rect{content.x(), below, content.width(), std::max(0.0, content.height() - below)};
        }
        if (!(v->frame() == content)) v->setFrame(content);
    }
}

void NavigationBar::setHidden(bool hidden) {
    auto container = superview();
    if (!container || hidden == isHidden()) return View::setHidden(hidden);
    changeSafeAreas(*container, [&] { View::setHidden(hidden); });
}

// Views built again, or a new size of the bar, are first solved with the bar's constraints (a
// custom view's content), then placed: what that marked on the bar is done by this layout.
void NavigationBar::layoutSubviews() {
    View::layoutSubviews();
    const Rect before = frame();
    placeInContainer();
    const bool rebuilt = rebuildIfChanged();
    itemPlacesMoved = false;
    placeItems(right_);
    if ((rebuilt || itemPlacesMoved || !(frame() == before)) && layout::isRegionRoot(*this)) layout::solveRegion(*this);
    refresh();  // builds nothing more: places
    ownLayoutMarkDone();
}

// The back button and left items from the leading edge, the right items from the trailing edge
// (the first outermost), the title centred in what is left.
void NavigationBar::placeItems(const std::vector<std::shared_ptr<View>>& right) {
    const double w = bounds().width(), h = bounds().height();
    // A bar item's own view keeps the width its frame was given (as a screen sizes its custom
    // back or close button); the bar's buttons take their titles' widths.
    std::vector<View*> custom;
    if (auto nav = owner_.lock(); nav && nav->topViewController()) {
        const auto& item = nav->topViewController()->navigationItem();
        for (const auto* items : {&item.leftBarButtonItems, &item.rightBarButtonItems}) {
            for (const auto& i : *items) {
                if (i && i->customView) custom.push_back(i->customView.get());
            }
        }
    }
    auto byConstraints = [](const std::shared_ptr<View>& v) { return !v->translatesAutoresizingMaskIntoConstraints; };
    // A frame the bar gave the view at its last placing from what it measured is the bar's, not
    // the screen's: a stack whose hidden button has come back is measured again, not held to its
    // old width. A width the screen gave stays the view's through every placing.
    auto keepsScreensWidth = [this, &custom](const std::shared_ptr<View>& v) {
        if (!v->translatesAutoresizingMaskIntoConstraints || v->frame().width() <= 0 ||
            std::find(custom.begin(), custom.end(), v.get()) == custom.end())
            return false;
        for (const auto& p : placed_) {
            if (p.view.lock() == v && p.frame == v->frame()) return p.screensWidth;
        }
        return true;
    };
    auto barsOwn = [this, &keepsScreensWidth](const std::shared_ptr<View>& v) {
        if (keepsScreensWidth(v)) return false;
        return std::any_of(placed_.begin(), placed_.end(), [&v](const ItemPlace& p) { return p.view.lock() == v && p.frame == v->frame(); });
    };
    auto sizeOf = [h, &byConstraints, &keepsScreensWidth, &barsOwn](const std::shared_ptr<View>& v) {
        Size s = v->intrinsicContentSize();
        const bool framed = keepsScreensWidth(v);
        // The screen's frame gives the view its height too, as on the phone (within the bar).
        if (framed) {
            s.width = v->frame().width();
            if (v->frame().height() > 0) s.height = v->frame().height();
        }
        if (s.width < 0 || s.height < 0) {
            if (!byConstraints(v) && barsOwn(v)) {
                s.width = std::max(0.0, s.width);
                s.height = std::max(0.0, s.height);
            } else if (byConstraints(v)) {
                // A view laid out by constraints takes the size they give it, at its smallest
                // (its frame is what the bar gave it last).
                const Size fitting = v->systemLayoutSizeFitting(Size{0, 0}, LayoutPriority::fittingSizeLevel,
                                                                LayoutPriority::fittingSizeLevel);
                if (s.width < 0) s.width = fitting.width;
                if (s.height < 0) s.height = fitting.height;
            } else {
                s = v->frame().size;
            }
        }
        // A custom view with neither a size of its own nor a frame (a stack of a button and a
        // title) takes the smallest size its content's constraints allow.
        if (s.width <= 0 && !v->subviews().empty()) {
            const Size fitting = v->systemLayoutSizeFitting(Size{0, 0}, LayoutPriority::fittingSizeLevel,
                                                            LayoutPriority::fittingSizeLevel);
            if (fitting.width > 0) s.width = fitting.width;
            if (s.height <= 0 && fitting.height > 0) s.height = fitting.height;
        }
        if (s.width <= 0) s.width = 30;
        if (s.height <= 0 || s.height > h) s.height = std::min(h, 44.0);
        return s;
    };
    // A view laid out by constraints whose content hugs less than the default (a search field)
    // stretches into the room the bar has for it; content that hugs at the default or more
    // keeps its size.
    constexpr float kBarRoomWish = LayoutPriority::defaultLow - 0.5f;
    auto stretches = [&](const std::shared_ptr<View>& v, double natural) {
        if (!byConstraints(v) || v->intrinsicContentSize().width >= 0) return false;
        const Size wide = v->systemLayoutSizeFitting(Size{w, 0}, kBarRoomWish, LayoutPriority::fittingSizeLevel);
        return wide.width > natural + 0.5;
    };
    // On a phone this wide the bar keeps its items 16 points in from either edge; the back
    // button's chevron sits 8 points in, as the platform draws it.
    const double margin = 16, backMargin = 8;
    std::shared_ptr<View> title;
    std::vector<std::shared_ptr<View>> left;
    for (const auto& v : subviews()) {
        if (std::find(right.begin(), right.end(), v) != right.end()) continue;
        bool isTitle = v->accessibilityIdentifier == "navigationTitle" || (titleView() && v == titleView());
        if (isTitle) {
            title = v;
            continue;
        }
        left.push_back(v);
    }
    Button* back = nullptr;
    if (!left.empty() && left.front()->accessibilityIdentifier == "backButton") back = dynamic_cast<Button*>(left.front().get());
    const Size titleSize = title ? sizeOf(title) : Size{};
    std::vector<Size> rightSizes;
    for (const auto& v : right) rightSizes.push_back(sizeOf(v));

    // The items keep their natural widths while they fit on the bar together; the title takes
    // what is left between them. Only items too wide for the bar between them give way: the
    // widest are narrowed to one common width, so the narrow ones keep theirs.
    struct Placed {
        std::vector<Rect> left, right;
        double leading = 0, trailing = 0;
    };
    auto arrange = [&]() {
        Placed p;
        std::vector<Size> leftSizes;
        std::vector<double> widths;
        for (const auto& v : left) widths.push_back(leftSizes.emplace_back(sizeOf(v)).width);
        for (const auto& s : rightSizes) widths.push_back(s.width);
        const double gaps = 8.0 * static_cast<double>(widths.size());  // each item's gap on its inner side
        double leading = back ? backMargin : margin, trailing = w - margin;
        const double cap = bars::commonWidthCap(widths, std::max(0.0, w - leading - margin - gaps));
        for (const Size& size : leftSizes) {
            Size s = size;
            s.width = std::min(s.width, cap);
            p.left.push_back(Rect{leading, (h - s.height) / 2, s.width, s.height});
            leading += s.width + 8;
        }
        for (const Size& size : rightSizes) {
            Size s = size;
            s.width = std::min(s.width, cap);
            trailing -= s.width;
            p.right.push_back(Rect{trailing, (h - s.height) / 2, s.width, s.height});
            trailing -= 8;
        }
        p.leading = leading;
        p.trailing = trailing;
        return p;
    };

    // A back title too long for its third of the bar gives way to the platform's own "Back" in
    // the application's language, and that to the chevron alone. So does one that leaves the
    // title no room beside it: the title is cut only once the chevron stands alone.
    Placed placed;
    if (back) {
        // Each placing starts from the whole title: a wider bar may have room for it again.
        const std::string whole = back->accessibilityLabel;
        std::vector<std::string> titles{whole};
        for (const auto& shorter : {localizedBackTitle(), std::string()}) {
            if (std::find(titles.begin(), titles.end(), shorter) == titles.end()) titles.push_back(shorter);
        }
        for (std::size_t i = 0; i < titles.size(); ++i) {
            if (back->currentTitle() != titles[i]) back->setTitle(titles[i]);
            const bool last = i + 1 == titles.size();
            if (!last && sizeOf(left.front()).width > w / 3) continue;
            placed = arrange();
            if (last || !title || titleSize.width <= std::max(0.0, placed.trailing - placed.leading)) break;
        }
    } else {
        placed = arrange();
    }

    auto place = [&](const std::shared_ptr<View>& v, Rect r) {
        if (byConstraints(v)) holdAt(*this, v, r);
        if (!(v->frame() == r)) v->setFrame(r);
    };
    // Without a title, the first item that stretches takes the room between the items: a left
    // one grows towards the trailing side, a right one towards the leading side.
    if (double spare = title ? 0 : std::max(0.0, placed.trailing - placed.leading + 8); spare > 0) {
        bool given = false;
        for (std::size_t i = 0; i < left.size() && !given; ++i) {
            if (!stretches(left[i], placed.left[i].width())) continue;
            placed.left[i].size.width += spare;
            for (std::size_t j = i + 1; j < left.size(); ++j) placed.left[j].origin.x += spare;
            given = true;
        }
        for (std::size_t i = right.size(); i-- > 0 && !given;) {
            if (!stretches(right[i], placed.right[i].width())) continue;
            placed.right[i].origin.x -= spare;
            placed.right[i].size.width += spare;
            for (std::size_t j = i + 1; j < right.size(); ++j) placed.right[j].origin.x -= spare;
            given = true;
        }
    }
    std::vector<ItemPlace> nowPlaced;
    for (const auto* items : std::initializer_list<const std::vector<std::shared_ptr<View>>*>{&left, &right}) {
        for (const auto& v : *items) nowPlaced.push_back(ItemPlace{v, {}, keepsScreensWidth(v)});
    }
    for (std::size_t i = 0; i < left.size(); ++i) place(left[i], placed.left[i]);
    for (std::size_t i = 0; i < right.size(); ++i) place(right[i], placed.right[i]);
    for (auto& p : nowPlaced) p.frame = p.view.lock()->frame();
    placed_ = std::move(nowPlaced);
    if (title) {
        // Centred on the bar when it fits there; else in the room between the items, as much of
        // it as the title needs. A title view laid out by constraints that stretches takes all of
        // that room.
        Size s = titleSize;
        const double between = std::max(0.0, placed.trailing - placed.leading);
        if (stretches(title, s.width)) s.width = between;
        double side = std::max(placed.leading, w - placed.trailing);
        double room = std::max(0.0, w - 2 * side);
        if (s.width <= room) {
            place(title, Rect{(w - s.width) / 2, (h - s.height) / 2, s.width, s.height});
        } else {
            double tw = std::min(s.width, between);
            place(title, Rect{placed.leading + (between - tw) / 2, (h - s.height) / 2, tw, s.height});
        }
    }
    // Places of views no longer on the bar go with them.
    std::vector<std::shared_ptr<Constraint>> gone;
    for (const auto& c : constraints()) {
        if (!c || c->identifier != kItemPlaceIdentifier) continue;
        auto v = std::dynamic_pointer_cast<View>(c->secondItem());
        if (!v || v->superview().get() != this) gone.push_back(c);
    }
    Constraint::deactivate(gone);
}

// The tabs, their items, which is selected and the tints.
std::string TabBar::contentKey() const {
    ContentKey key;
    auto tabs = owner_.lock();
    if (!tabs) return key.take();
    const auto& controllers = tabs->viewControllers();
    key.add(static_cast<double>(controllers.size())).add(static_cast<double>(tabs->selectedIndex()));
    key.add(std::optional<Color>(tintColor())).add(unselectedItemTintColor);
    for (const auto& c : controllers) {
        const auto& item = std::as_const(*c).tabBarItem();
        key.add(static_cast<const void*>(c.get()))
            .add(item.title)
            .add(item.image)
            .add(item.selectedImage)
            .add(item.badgeValue.has_value())
            .add(item.badgeValue.value_or(std::string()))
            .add(item.isEnabled)
            .add(item.accessibilityIdentifier);
    }
    return key.take();
}

bool TabBar::rebuildIfChanged() {
    std::string key = contentKey();
    if (key == builtFrom_) return false;
    builtFrom_ = std::move(key);
    auto subs = subviews();
    for (const auto& s : subs) s->removeFromSuperview();
    auto tabs = owner_.lock();
    if (!tabs) return true;
    const auto& controllers = tabs->viewControllers();
    std::weak_ptr<TabBarController> weak = tabs;
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        const auto& item = std::as_const(*controllers[i]).tabBarItem();
        auto b = Button::make(Button::Type::custom);
        const bool isSelected = i == tabs->selectedIndex();
        b->setTitle(item.title.empty() && item.image ? item.image->assetName : item.title);
        b->setSelected(isSelected);
        // The selected tab in the bar's tint, the others in the unselected tint (grey unless set).
        const Color on = tintColor(), off = unselectedItemTintColor.value_or(Color::rgb255(153, 153, 153));
        b->setTitleColor(off, normal);
        b->setTitleColor(on, ControlState::selected);
        // The item's image stands above its title, drawn as a template in the tab's colour.
        const auto& image = isSelected && item.selectedImage ? item.selectedImage : item.image;
        if (image && !image->isEmpty() && !item.title.empty()) {
            auto icon = std::make_shared<ImageView>(*image);
            icon->rendersAsTemplate = true;
            icon->contentMode = ContentMode::scaleAspectFit;
            icon->setTintColor(isSelected ? on : off);
            b->addSubview(icon);
            b->titleEdgeInsets = EdgeInsets{bars::tabImageSide + 6, 0, 0, 0};
        }
        // Tab titles stand small under where their icons go.
        b->titleLabel()->font = Font::systemFont(11, Font::Weight::medium);
        b->titleLabel()->adjustsFontSizeToFitWidth = true;
        b->titleLabel()->minimumScaleFactor = 0.7;
        b->setEnabled(item.isEnabled);
        b->accessibilityIdentifier = item.accessibilityIdentifier;
        if (item.badgeValue) b->accessibilityValue = *item.badgeValue;
        b->addAction([weak, i](Control&) {
            if (auto t = weak.lock()) t->userSelectTab(i);
        }, ControlEvent::touchUpInside);
        addSubview(b);
    }
    return true;
}

// One equal slot a tab across the bar's top, above the home indicator's strip.
void TabBar::placeButtons() {
    const auto& items = subviews();
    if (items.empty()) return;
    double slot = bounds().width() / static_cast<double>(items.size());
    double height = std::min(49.0, bounds().height());
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->setFrame(Rect{slot * static_cast<double>(i), 0, slot, height});
        for (const auto& icon : items[i]->subviews())
            icon->setFrame(Rect{(slot - bars::tabImageSide) / 2, 5, bars::tabImageSide, bars::tabImageSide});
    }
}

void TabBar::refresh() {
    rebuildIfChanged();
    placeButtons();
}

void TabBar::setHidden(bool hidden) {
    auto container = superview();
    if (!container || hidden == isHidden()) return View::setHidden(hidden);
    changeSafeAreas(*container, [&] { View::setHidden(hidden); });
}

void TabBar::layoutSubviews() {
    View::layoutSubviews();
    refresh();
    ownLayoutMarkDone();
}

}  // namespace sdk
