// HomeViews.cpp — palette, view models, the cover cell, the section row and the shortcuts strip.
#include <Duridi/HomeViews.h>

#include <sdk/ui/Gestures.h>
#include <sdk/ui/Menu.h>
#include <sdk/ui/Screen.h>

#include <algorithm>
#include <cctype>

#include <sdk/ui/ImageLoader.h>

#include <VizDS/VizDS.h>

#include <Duridi/Localize.h>

namespace Duridi {

namespace {
using sdk::Constraint;
// Supplies the look of the magazine home: its colours, the values its cells display, the cover
// cell, the horizontal row of covers and the strip of shortcuts. A section becomes a view model,
// the row copies that model's content and reloads, and every cover cell is then filled from the
// item at its position. Taps and menu choices travel back as a position in that list, through
// weakly held delegates. Cells are reused, so setup has to overwrite whatever an earlier item left
// behind. Callbacks capture weak pointers, which keeps views and their actions from holding each
// other.
const char* byLanguage(const char* portuguese, const char* english, const char* spanish) {
    switch (Localize::currentLanguage()) {
        case TextLanguage::portuguese: return portuguese;
        case TextLanguage::english: return english;
        case TextLanguage::spanish: return spanish;
    }
    // Portuguese is also the answer for a language value outside the three cases.
    return portuguese;
}
// A badge with no text, or with an empty one, counts as no badge, so the cell hides it instead of
// drawing an empty pill.
bool hasText(const std::optional<Badge>& badge) { return badge && badge->text && !badge->text->empty(); }
// A missing URL gives empty text, which the equality operators below tell apart from a present one
// by comparing has_value as well.
std::string urlText(const std::optional<sdk::URL>& url) { return url ? url->absoluteString() : std::string(); }
}  // namespace

// Reads hexadecimal digits into one number and takes red, green and blue from its lowest 24 bits.
// For "#EB6619" the value is 0xEB6619, giving 235, 102 and 25, each divided by 255. Surrounding
// blanks and one leading # are dropped, and reading ends at the first character that is no hex
// digit, so empty text gives black. Short forms are not expanded: "#FFF" is read as 0x000FFF,
// which is red 0, green 15, blue 255.
sdk::Color colorFromHexString(std::string_view text, double alpha) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    std::uint64_t value = 0;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) break;
        // Letters continue after the digits: 'b' and 'B' both give 1 + 10 = 11.
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
        // Each digit pushes the earlier ones up four bits. With more than six digits the leading
        // ones move past bit 23 and the masks below ignore them.
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return sdk::Color::rgba(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha);
}

namespace ZizoColors {
sdk::Color black() { return sdk::Color::black(); }
// This and the other hex colours are parsed on the first call and kept in a function-local static,
// whose initialization the language makes thread-safe. It also avoids depending on the order in
// which globals are initialized.
sdk::Color gray() {
    static const auto value = colorFromHexString("#777777");
    return value;
}
sdk::Color lightGray() {
    static const auto value = colorFromHexString("#DFDFDF");
    return value;
}
sdk::Color mediumGray() {
    static const auto value = colorFromHexString("#555555");
    return value;
}
sdk::Color orange() {
    static const auto value = colorFromHexString("#EB6619");
    return value;
}
sdk::Color purple() {
    static const auto value = colorFromHexString("#6221BD");
    return value;
}
sdk::Color background() {
    static const auto value = colorFromHexString("#F7F7F7");
    return value;
}
sdk::Color gold() {
    static const auto value = colorFromHexString("#F6BE01");
    return value;
}
sdk::Color white() { return sdk::Color::whiteColor(); }
sdk::Color color(ZizoColorName name) {
    switch (name) {
        case ZizoColorName::orange: return orange();
        case ZizoColorName::purple: return purple();
        case ZizoColorName::gold: return gold();
    }
    // A value outside the enumerators falls back to orange, the colour a section row also uses
    // when it is given none.
    return orange();
}
}  // namespace ZizoColors

MagazineViewModel::MagazineViewModel(const Magazine& magazine)
    : imageUrl(magazine.coverUrl ? sdk::URL::fromString(*magazine.coverUrl) : std::nullopt), name(magazine.name),
      badge(magazine.badge) {}

// URLs are compared by their text. The has_value check is needed because a missing URL and one
// with empty text would otherwise look the same.
bool MagazineViewModel::operator==(const MagazineViewModel& other) const {
    return urlText(imageUrl) == urlText(other.imageUrl) && imageUrl.has_value() == other.imageUrl.has_value() &&
           name == other.name && badge == other.badge;
}

MagazineSectionViewModel::MagazineSectionViewModel(const MagazineSection& section, std::optional<sdk::Color> color)
    : brandColor(color) {
    switch (section.kind()) {
        case MagazineSection::Kind::user: title = Localize::Home::userMagazineSectionTitle(); break;
        case MagazineSection::Kind::consultant: title = Localize::Home::consultantMagazineSectionTitle(); break;
        case MagazineSection::Kind::specialMagazine: title = "special"; break;
    }
    // The order is kept, so a position in content is also the position of the magazine in the
    // section; the row's delegate relies on such positions.
    for (const auto& magazine : section.magazines()) content.emplace_back(magazine);
}

// The badge colour takes part as well, so the same magazine under another brand colour counts as
// different.
bool ContentItemViewModel::operator==(const ContentItemViewModel& other) const {
    return urlText(imageUrl) == urlText(other.imageUrl) && imageUrl.has_value() == other.imageUrl.has_value() &&
           name == other.name && badge == other.badge && badgeColor == other.badgeColor;
}

// Draws the shadow behind a cover. It is a view of its own because the cover image clips to its
// rounded corners, and that clipping would cut off a shadow of its own.
void MagazineShadowView::layoutSubviews() {
    sdk::View::layoutSubviews();
    auto& layer = *this->layer();
    // The shadow falls outside the bounds, so masking has to stay off.
    layer.masksToBounds = false;
    layer.cornerRadius = VizDS::VizBorderRadius::medium;
    // The path follows the bounds, so it is made again at every layout pass.
    layer.shadowPath = sdk::BezierPath::roundedRect(bounds(), VizDS::VizBorderRadius::medium);
    layer.shouldRasterize = true;
    // The layer is cached as a bitmap; without the screen's scale that bitmap would be made at one
    // pixel per point and look blurred on denser screens.
    layer.rasterizationScale = sdk::Screen::main().scale();
    setShadow(sdk::Color::black(), 0.14, sdk::Size{0, 2}, 2);
}

// MARK: Cover cell

ContentItemCollectionViewCell::ContentItemCollectionViewCell(std::string reuseIdentifier)
    : sdk::CollectionViewCell(std::move(reuseIdentifier)) {
    imageView->setBackgroundColor(VizDS::VizColors::background());
    imageView->setCornerRadius(VizDS::VizBorderRadius::medium);
    imageView->setClipsToBounds(true);
    // Fills the frame without distorting the cover; what sticks out is cut by the clipping set
    // above.
    imageView->contentMode = sdk::ContentMode::scaleAspectFill;
    nameLabel->numberOfLines = 2;
    nameLabel->textAlignment = sdk::TextAlignment::center;
    nameLabel->font = VizDS::VizFonts::font(12, 0);
    nameLabel->textColor = ZizoColors::mediumGray();
    badgeView->setBackgroundColor(ZizoColors::orange());
    badgeView->setCornerRadius(8);
    badgeView->setClipsToBounds(true);
    badgeLabel->numberOfLines = 0;
    badgeLabel->textAlignment = sdk::TextAlignment::center;
    badgeLabel->font = VizDS::VizFonts::font(9, 0);
    badgeLabel->textColor = ZizoColors::white();
}

// The order of adding is the drawing order: the shadow lies behind the cover, and the badge comes
// after the cover so that it shows on top of it.
void ContentItemCollectionViewCell::buildViewHierarchy() {
    auto content = contentView();
    content->addSubview(shadowContainer);
    content->addSubview(imageView);
    content->addSubview(nameLabel);
    content->addSubview(badgeView);
    badgeView->addSubview(badgeLabel);
}

void ContentItemCollectionViewCell::setupConstraints() {
    auto content = contentView();
    for (auto view : std::initializer_list<std::shared_ptr<sdk::View>>{imageView, shadowContainer, nameLabel, badgeLabel, badgeView}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
    }
    nameLabel->contentHuggingPriority[1] = 750;
    nameLabel->compressionResistancePriority[1] = 750;
    // From top to bottom the cell is the cover, a gap of 12 and a name of 32, so a cover 166 high
    // needs 210 in total. The badge is 18 high, centred 12 above the cover's lower edge, and stays
    // at least 8 from either side: on a cover 122 wide it can reach 106, of which its 8-point
    // paddings leave 90 for text. The shadow has no position of its own and copies the cover's
    // size and centre.
    Constraint::activate({
        imageView->topAnchor().constraintEqualTo(content->topAnchor()),
        imageView->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        imageView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        badgeView->heightAnchor().constraintEqualToConstant(18),
        badgeView->bottomAnchor().constraintEqualTo(imageView->bottomAnchor(), -12),
        badgeView->leadingAnchor().constraintGreaterThanOrEqualTo(imageView->leadingAnchor(), 8),
        badgeView->trailingAnchor().constraintLessThanOrEqualTo(imageView->trailingAnchor(), -8),
        badgeView->centerXAnchor().constraintEqualTo(imageView->centerXAnchor()),
        badgeLabel->topAnchor().constraintEqualTo(badgeView->topAnchor(), 2),
        badgeLabel->bottomAnchor().constraintEqualTo(badgeView->bottomAnchor(), -2),
        badgeLabel->leadingAnchor().constraintEqualTo(badgeView->leadingAnchor(), 8),
        badgeLabel->trailingAnchor().constraintEqualTo(badgeView->trailingAnchor(), -8),
        shadowContainer->heightAnchor().constraintEqualTo(imageView->heightAnchor()),
        shadowContainer->widthAnchor().constraintEqualTo(imageView->widthAnchor()),
        shadowContainer->centerXAnchor().constraintEqualTo(imageView->centerXAnchor()),
        shadowContainer->centerYAnchor().constraintEqualTo(imageView->centerYAnchor()),
        nameLabel->topAnchor().constraintEqualTo(imageView->bottomAnchor(), 12),
        nameLabel->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        nameLabel->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        nameLabel->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        nameLabel->heightAnchor().constraintEqualToConstant(32),
    });
}

// The cell is read out as one element, using the label that setup takes from the name; its
// subviews are not separate stops.
void ContentItemCollectionViewCell::setupAdditionalConfiguration() { isAccessibilityElement = true; }

// Fills the cell for one item. It may have shown another item before, so the image, text, badge
// visibility and badge colour are set again on each call.
void ContentItemCollectionViewCell::setup(const ContentItemViewModel& viewModel, sdk::Size size) {
    auto& loader = sdk::ImageLoader::shared();
    const auto key = urlText(viewModel.imageUrl);
    if (auto cached = loader.cachedImage(key)) {
        imageView->setImage(*cached);
        // The cached path bypasses setImage on the loader, so the address is recorded here by
        // hand. Otherwise the view would still carry the address of an earlier cover.
        imageView->imageURL = key;
    } else if (viewModel.imageUrl) {
        loader.setImage(imageView, key);
    } else {
        // With no cover address the old picture has to be removed, or a reused cell would go on
        // showing another magazine.
        imageView->setImage(std::nullopt);
        imageView->imageURL.clear();
    }
    nameLabel->setText(viewModel.name);
    accessibilityLabel = viewModel.name;
    const bool showsBadge = hasText(viewModel.badge);
    badgeView->setHidden(!showsBadge);
    badgeLabel->setHidden(!showsBadge);
    if (showsBadge) badgeLabel->setText(*viewModel.badge->text);
    badgeView->setBackgroundColor(viewModel.badgeColor);
    imageSize = size;
    // The cover takes the given size. Just below required: a row whose fixed item size leaves
    // the cover less room keeps the cell's own edges (the standard home's 128-point items).
    if (size.width > 0 && size.height > 0) {
        // The two constraints are created once and kept; later calls change just their constants.
        // Making new ones each time would leave old sizes active beside the new.
        if (!imageWidthConstraint_) {
            imageWidthConstraint_ = imageView->widthAnchor().constraintEqualToConstant(size.width);
            imageHeightConstraint_ = imageView->heightAnchor().constraintEqualToConstant(size.height);
            // The priority is lowered before activation because a required constraint would
            // conflict with the cell's fixed edges, while one step below it simply gives way.
            imageWidthConstraint_->priority = sdk::LayoutPriority::required - 1;
            imageHeightConstraint_->priority = sdk::LayoutPriority::required - 1;
            sdk::Constraint::activate({imageWidthConstraint_, imageHeightConstraint_});
        }
        imageWidthConstraint_->constant = size.width;
        imageHeightConstraint_->constant = size.height;
    }
    // Sets the size directly too, so the cover has it before the next layout pass.
    imageView->setFrame(sdk::Rect{0, 0, size.width, size.height});
}

void ContentItemCollectionViewCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    imageView->imageURL.clear();  // the loader no longer delivers the earlier cover here
    // The menu belongs to the item shown before. The press recognizer stays attached and does
    // nothing until setContextMenu supplies a new menu.
    contextMenu_ = nullptr;
}

// Takes a function and not a finished menu, so the menu is built at the moment of the press from
// what the row holds then.
void ContentItemCollectionViewCell::setContextMenu(std::function<std::shared_ptr<sdk::Menu>()> menu) {
    contextMenu_ = std::move(menu);
    // One recognizer serves the cell for its whole life. It reads contextMenu_ when it fires, so
    // replacing the function above is enough; adding another on every reuse would open several
    // menus.
    if (press_) return;
    std::weak_ptr<ContentItemCollectionViewCell> weak =
        std::static_pointer_cast<ContentItemCollectionViewCell>(shared_from_this());
    press_ = std::make_shared<sdk::LongPressGestureRecognizer>([weak](sdk::GestureRecognizer& press) {
        // A long press also reports movement and its end; reacting to the start alone opens the
        // menu once per press.
        if (press.state() != sdk::GestureRecognizer::State::began) return;
        auto cell = weak.lock();
        if (!cell || !cell->contextMenu_) return;
        // The function may return null, for instance when the row has gone or the position no
        // longer exists, and then no menu appears.
        if (auto shown = cell->contextMenu_()) sdk::presentMenu(shown, cell);
    });
    addGestureRecognizer(press_);
}

// MARK: Section row

HomeSectionTableViewCell::HomeSectionTableViewCell(sdk::TableViewCell::Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)), color(ZizoColors::orange()),
      collectionViewLayout(std::make_shared<sdk::CollectionViewFlowLayout>()),
      itemsCollectionView(std::make_shared<sdk::CollectionView>(sdk::Rect{}, collectionViewLayout)) {
    collectionViewLayout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    // Items are 128 wide although cellForItemAt asks for covers of 122. The cover is pinned to
    // both sides of the cell by required constraints, so the weaker width gives way and the cover
    // comes out at 128.
    collectionViewLayout->itemSize = sdk::Size{128, itemHeight};
    collectionViewLayout->minimumLineSpacing = VizDS::VizSpacing::tiny;
    collectionViewLayout->sectionInsetReference = sdk::CollectionViewFlowLayout::SectionInsetReference::fromLayoutMargins;
    collectionViewLayout->sectionInset = {};
    titleLabel->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::l, VizDS::VizFonts::Weight::bold);
    seeAllButton->contentHuggingPriority[0] = 1000;
    seeAllButton->accessibilityIdentifier = "seeAllButton";
    itemsCollectionView->registerCell(std::string(ContentItemCollectionViewCell::reuseIdentifier),
                                      [](const std::string& id) {
                                          auto cell = std::make_shared<ContentItemCollectionViewCell>(id);
                                          // The constructor just styles the views; setupView has
                                          // to run once on every new cell before it is handed out.
                                          cell->setupView();
                                          return cell;
                                      });
    itemsCollectionView->setBackgroundColor(sdk::Color::clear());
    // Its section insets come from its margins, which are the row's.
    itemsCollectionView->preservesSuperviewLayoutMargins = true;
    itemsCollectionView->showsHorizontalScrollIndicator = false;
    itemsCollectionView->showsVerticalScrollIndicator = false;
    itemsCollectionView->accessibilityIdentifier = "contentCollectionView";
    // Shadows reach past the edges of the collection view and would be cut off if it clipped.
    itemsCollectionView->setClipsToBounds(false);
}

void HomeSectionTableViewCell::buildViewHierarchy() {
    auto content = contentView();
    content->addSubview(titleLabel);
    content->addSubview(seeAllButton);
    content->addSubview(itemsCollectionView);
}

void HomeSectionTableViewCell::setupConstraints() {
    auto content = contentView();
    auto margins = content->layoutMarginsGuide();
    for (auto view : std::initializer_list<std::shared_ptr<sdk::View>>{titleLabel, seeAllButton, itemsCollectionView}) {
        view->translatesAutoresizingMaskIntoConstraints = false;
    }
    // The collection view spans the full width of the row while the title and button keep to the
    // margins, so covers can scroll out to the edges. Its fixed height, together with the title
    // and the gap between them, gives the row its own height.
    Constraint::activate({
        titleLabel->topAnchor().constraintEqualTo(margins->topAnchor()),
        titleLabel->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        seeAllButton->centerYAnchor().constraintEqualTo(titleLabel->centerYAnchor()),
        seeAllButton->leadingAnchor().constraintEqualTo(titleLabel->trailingAnchor(), VizDS::VizSpacing::tiny),
        seeAllButton->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        itemsCollectionView->topAnchor().constraintEqualTo(titleLabel->bottomAnchor(), VizDS::VizSpacing::small),
        itemsCollectionView->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        itemsCollectionView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        itemsCollectionView->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
        itemsCollectionView->heightAnchor().constraintEqualToConstant(itemHeight),
    });
}

void HomeSectionTableViewCell::setupAdditionalConfiguration() {
    selectionStyle = SelectionStyle::none;
    setBackgroundColor(sdk::Color::clear());
    seeAllButton->setTitle(std::string(byLanguage("Ver todas", "See all", "Ver todas")));
    // Held as the base view type that weak_from_this yields; the action casts it back to the row
    // and does nothing if the row is gone.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    seeAllButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = std::dynamic_pointer_cast<HomeSectionTableViewCell>(weak.lock())) self->seeAllButtonTapped();
        },
        sdk::ControlEvent::touchUpInside);
    // A starting frame, so the list has a size before the constraints are first applied.
    itemsCollectionView->setFrame(sdk::Rect{0, 0, 390, itemHeight});
}

// Makes the row the data source and delegate of its own list. This needs a shared pointer to the
// row, which does not exist during construction, so it waits for the first setup; the flag turns
// later calls into no-ops.
void HomeSectionTableViewCell::connect() {
    if (connected_) return;
    auto self = std::dynamic_pointer_cast<HomeSectionTableViewCell>(shared_from_this());
    itemsCollectionView->setDataSource(self);
    itemsCollectionView->setDelegate(self);
    connected_ = true;
}

void HomeSectionTableViewCell::setup(const MagazineSectionViewModel& viewModel) {
    connect();
    titleLabel->setText(viewModel.title);
    items = viewModel.content;
    color = viewModel.brandColor.value_or(ZizoColors::orange());
    // Comes last because the reload asks cellForItemAt for cells, and that reads items and color.
    itemsCollectionView->reloadData();
}

void HomeSectionTableViewCell::seeAllButtonTapped() {
    if (auto d = delegate.lock()) d->sectionSeeAllButtonTitleTapped(*this);
}

// Returns the list to its start, so a reused row does not open at the scroll position of another
// section. The items stay until the next setup replaces them.
void HomeSectionTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    itemsCollectionView->setContentOffset(sdk::Point{0, 0}, false);
}

std::shared_ptr<sdk::CollectionViewCell> HomeSectionTableViewCell::cellForItemAt(sdk::CollectionView& view,
                                                                                 const sdk::IndexPath& path) {
    auto cell = view.dequeueReusableCell<ContentItemCollectionViewCell>(
        std::string(ContentItemCollectionViewCell::reuseIdentifier), path);
    // A position outside items returns the cell without filling it, which guards the access below;
    // a null cell is returned as it is.
    if (!cell || path.row < 0 || path.row >= static_cast<int>(items.size())) return cell;
    const auto& item = items[static_cast<std::size_t>(path.row)];
    cell->setup(ContentItemViewModel{item.imageUrl, item.name, item.badge, color}, sdk::Size{122, 166});
    std::weak_ptr<HomeSectionTableViewCell> weak = std::static_pointer_cast<HomeSectionTableViewCell>(shared_from_this());
    // The closure keeps the position, not the item. If items has changed by the time of the press,
    // contextMenu checks the position again and uses what is there then.
    cell->setContextMenu([weak, index = path.row]() -> std::shared_ptr<sdk::Menu> {
        auto row = weak.lock();
        return row ? row->contextMenu(index) : nullptr;
    });
    return cell;
}

// Reports the position within the row, which matches the order of the section's content; the
// delegate also gets the row itself, so it can tell which section was meant.
void HomeSectionTableViewCell::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& path) {
    if (auto d = delegate.lock()) d->sectionSelectedContent(*this, path.row);
}

// Builds the menu for one cover: sharing in an inline group, then the download, under the
// magazine's name. A position that no longer exists gives null, and the cell then shows nothing.
std::shared_ptr<sdk::Menu> HomeSectionTableViewCell::contextMenu(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    auto weak = std::weak_ptr<sdk::View>(weak_from_this());
    // Turns a delegate method into a menu action. Row and delegate are looked up when the entry is
    // chosen, not when the menu is built, so an entry chosen after either has gone does nothing.
    auto call = [weak, index](void (HomeSectionTableViewCellDelegate::*method)(HomeSectionTableViewCell&, int)) {
        return [weak, index, method] {
            auto self = std::dynamic_pointer_cast<HomeSectionTableViewCell>(weak.lock());
            if (!self) return;
            if (auto d = self->delegate.lock()) ((*d).*method)(*self, index);
        };
    };
    auto shareGroup = std::make_shared<sdk::Menu>();
    shareGroup->displayInline = true;
    shareGroup->children.push_back(sdk::MenuElement::action(byLanguage("Compartilhar", "Share", "Compartir"),
                                                            "square.and.arrow.up",
                                                            call(&HomeSectionTableViewCellDelegate::sectionShareContent)));
    auto menu = std::make_shared<sdk::Menu>();
    menu->title = items[static_cast<std::size_t>(index)].name;
    menu->children.push_back(sdk::MenuElement::menu(shareGroup));
    menu->children.push_back(sdk::MenuElement::action(byLanguage("Download", "Download", "Descargar"), "arrow.down.circle",
                                                      call(&HomeSectionTableViewCellDelegate::sectionDownloadContent)));
    return menu;
}

// MARK: Shortcuts strip

ShortcutsContainer::ShortcutsContainer(sdk::Rect frame, const std::vector<ShortcutViewModel>& models, int style)
    : sdk::View(frame), shortcuts(models), style(style) {
    preservesSuperviewLayoutMargins = true;
    directionalLayoutMargins.top = VizDS::VizSpacing::small;
    directionalLayoutMargins.bottom = VizDS::VizSpacing::small;
    const auto title = Localize::choose("Funções da Revista Interativa", "E-Magazine’s features",
                                        "Funciones de la Revista Interactiva");
    titleLabel->setText(title);
    titleLabel->font = VizDS::VizFonts::font(9, 1);
    titleLabel->isAccessibilityElement = true;
    titleLabel->accessibilityLabel = title;
    // Creates one tile per shortcut in the given order, so a tile's place in controls_ equals its
    // shortcut's index. The tiles get no action yet, because that needs a weak pointer to the
    // container, which make can take once the object is owned.
    for (const auto& model : shortcuts) {
        auto tile = VizDS::ui::VizShortcut::make(style, 0);
        tile->configureText(model.name);
        tile->configureIcon(model.icon);
        tile->isAccessibilityElement = true;
        tile->accessibilityLabel = model.name;
        controls_.push_back(tile);
    }
}

// Use this instead of constructing the container directly: the constructor prepares the title and
// the tiles, but adding them as subviews, the constraints and the tap actions are all done here.
std::shared_ptr<ShortcutsContainer> ShortcutsContainer::make(sdk::Rect frame, const std::vector<ShortcutViewModel>& shortcuts,
                                                             int style) {
    auto container = std::make_shared<ShortcutsContainer>(frame, shortcuts, style);
    std::weak_ptr<ShortcutsContainer> weak = container;
    // The tiles side by side, every one as wide as the others, their tops in line.
    auto& stack = *container->shortcutsStackView;
    stack.axis = sdk::StackView::Axis::horizontal;
    stack.spacing = VizDS::VizSpacing::small;
    stack.alignment = sdk::StackView::Alignment::leading;
    stack.distribution = sdk::StackView::Distribution::fillEqually;
    for (std::size_t i = 0; i < container->controls_.size(); ++i) {
        // Copied into the action by value, so every tile keeps its own position: the third tile
        // reports 2, whatever i becomes afterwards.
        const int index = static_cast<int>(i);
        container->controls_[i]->setAction([weak, index] {
            if (auto self = weak.lock()) self->select(index);
        });
        stack.addArrangedSubview(container->controls_[i]);
    }
    container->addSubview(container->shortcutsStackView);
    container->addSubview(container->titleLabel);
    auto margins = container->layoutMarginsGuide();
    container->titleLabel->translatesAutoresizingMaskIntoConstraints = false;
    container->shortcutsStackView->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({
        container->titleLabel->topAnchor().constraintEqualTo(margins->topAnchor()),
        container->titleLabel->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        container->titleLabel->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        container->shortcutsStackView->topAnchor().constraintEqualTo(container->titleLabel->bottomAnchor(), VizDS::VizSpacing::small),
        container->shortcutsStackView->centerXAnchor().constraintEqualTo(container->centerXAnchor()),
        container->shortcutsStackView->trailingAnchor().constraintGreaterThanOrEqualTo(margins->trailingAnchor()),
        container->shortcutsStackView->bottomAnchor().constraintGreaterThanOrEqualTo(margins->bottomAnchor()),
        container->shortcutsStackView->leadingAnchor().constraintGreaterThanOrEqualTo(margins->leadingAnchor()),
    });
    return container;
}

// Passes the tapped position on with the container itself, so a delegate can look the shortcut up
// in the same order as the list given to make. Without a living delegate the tap has no effect.
void ShortcutsContainer::select(int index) {
    if (auto d = delegate.lock()) d->shortcutContainer(*this, index);
}

}  // namespace Duridi
