// MagazineSectionCell.cpp — the public magazine row and its strip of covers.
#include <Duridi/MagazineSectionCell.h>

#include <VizDS/VizDS.h>

#include <Duridi/Localize.h>

namespace Duridi {

// Builds the table row that shows a header over a horizontal strip of magazine covers.
// MagazineSectionCell::setup turns a section model into a MagazineSectionContent and hands it to
// MagazineSectionView::set, which keeps the values that cellForItemAt and contextMenu read later.
// Taps travel the other way: from the view to its weak delegate, the cell, and on to the cell's
// own weak delegate, with the cell and, for a cover, its index. The view must be owned by a
// shared_ptr before setupView runs, and connectSectionView must run before taps get past the view.
std::vector<std::shared_ptr<sdk::Constraint>> add(const std::shared_ptr<sdk::View>& view,
                                                  const std::shared_ptr<sdk::View>& subView, std::optional<double> top,
                                                  std::optional<double> bottom, std::optional<double> left,
                                                  std::optional<double> right) {
    std::vector<std::shared_ptr<sdk::Constraint>> made;
    view->addSubview(subView);
    subView->translatesAutoresizingMaskIntoConstraints = false;
    auto activate = [&](std::shared_ptr<sdk::Constraint> constraint) {
        constraint->setActive(true);
        made.push_back(std::move(constraint));
    };
    if (top) activate(subView->topAnchor().constraintEqualTo(view->topAnchor(), *top));
    // Bottom and right put the outer view first, so a positive number is an inset on every side:
    // right 16 means the view's trailing edge lies 16 points beyond the subview's.
    if (bottom) activate(view->bottomAnchor().constraintEqualTo(subView->bottomAnchor(), *bottom));
    if (left) activate(subView->leadingAnchor().constraintEqualTo(view->leadingAnchor(), *left));
    if (right) activate(view->trailingAnchor().constraintEqualTo(subView->trailingAnchor(), *right));
    // No solver runs here: place the subview as the pins say, inside the view's bounds.
    const auto bounds = view->bounds();
    // A missing pin counts as 0 in the frame. With bounds 390 wide, left 0 and right 16 the
    // subview gets x 0 and width 374; in bounds still empty the width would be -16, so it is held
    // at 0.
    const double x = left.value_or(0);
    const double y = top.value_or(0);
    subView->setFrame(sdk::Rect{x, y, std::max(0.0, bounds.width() - x - right.value_or(0)),
                                std::max(0.0, bounds.height() - y - bottom.value_or(0))});
    return made;
}

SeparatorView::SeparatorView() { setBackgroundColor(VizDS::VizColors::lowEmphasis()); }
void SeparatorView::setupAdditionalConfiguration() { setBackgroundColor(VizDS::VizColors::lowEmphasis()); }
// The colour is set again after the base setup, so it holds whatever the base class does to the
// background.
void SeparatorView::setupView() {
    RovadaCore::CodeView::setupView();
    setBackgroundColor(VizDS::VizColors::lowEmphasis());
}

// MARK: Row view

MagazineSectionView::MagazineSectionView()
    : magazineCollectionView(std::make_shared<sdk::CollectionView>(sdk::Rect{}, collectionViewLayout)) {
    // The marker is pure decoration: it takes no touches and is hidden from accessibility, which
    // reads the title and the link instead.
    coloredSmallView->isUserInteractionEnabled = false;
    coloredSmallView->setCornerRadius(4);
    coloredSmallView->layer()->maskedCorners = sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY;  // the right-hand corners
    coloredSmallView->setBackgroundColor(ZizoColors::orange());
    coloredSmallView->isAccessibilityElement = false;
    // Across the header row the title takes the room: the marker and the see-all link keep their
    // own widths, so the link stands at the row's trailing edge.
    coloredSmallView->contentHuggingPriority[0] = sdk::LayoutPriority::defaultHigh;
    coloredSmallView->compressionResistancePriority[0] = sdk::LayoutPriority::defaultHigh;
    const auto font = VizDS::VizFonts::font(6, 1);
    titleLabel->textColor = ZizoColors::black();
    titleLabel->font = font;
    titleLabel->numberOfLines = 2;
    titleLabel->isAccessibilityElement = true;
    titleLabel->contentHuggingPriority[0] = sdk::LayoutPriority::defaultLow;
    titleLabel->compressionResistancePriority[0] = sdk::LayoutPriority::defaultLow;
    seeAllLabel->setTitleColor(ZizoColors::gray());
    seeAllLabel->setTitleColor(ZizoColors::lightGray(), sdk::highlighted);
    seeAllLabel->titleLabel()->font = font;
    seeAllLabel->isAccessibilityElement = true;
    seeAllLabel->contentHuggingPriority[0] = sdk::LayoutPriority::defaultHigh;
    seeAllLabel->compressionResistancePriority[0] = sdk::LayoutPriority::defaultHigh;
    seeAllLabel->accessibilityIdentifier = "seeAllButton";
    headerStackView->setBackgroundColor(sdk::Color::clear());
    // These margins count only because of the flag on the next line. In the header's height of 20
    // they leave 20 - 2 - 2 = 16 points for the marker, title and link.
    headerStackView->layoutMargins = sdk::EdgeInsets{2, 0, 2, 0};
    headerStackView->isLayoutMarginsRelativeArrangement = true;
    collectionViewLayout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    collectionViewLayout->minimumLineSpacing = 16;
    // Measured from the strip's layout margins: the covers start at the strip's top, 16 points in.
    collectionViewLayout->sectionInsetReference = sdk::CollectionViewFlowLayout::SectionInsetReference::fromLayoutMargins;
    // With layout margins of 8 points the top comes to 8 - 8 = 0 and the left to 8 + 8 = 16. Both
    // insets depend on those margins, so change them together.
    collectionViewLayout->sectionInset = sdk::EdgeInsets{-8, 8, 0, 0};
    // The factory runs setupView as it creates a cell, so a reused cell is not set up a second
    // time and cellForItemAt only has to fill in content.
    magazineCollectionView->registerCell(std::string(ContentItemCollectionViewCell::reuseIdentifier), [](const std::string& id) {
        auto cell = std::make_shared<ContentItemCollectionViewCell>(id);
        cell->setupView();
        return cell;
    });
    magazineCollectionView->setBackgroundColor(sdk::Color::clear());
    magazineCollectionView->preservesSuperviewLayoutMargins = true;
    magazineCollectionView->showsHorizontalScrollIndicator = false;
    magazineCollectionView->showsVerticalScrollIndicator = false;
}

// Construction takes two steps because setupView calls shared_from_this, which throws
// std::bad_weak_ptr until a shared_ptr owns the view; the constructor is too early for it.
std::shared_ptr<MagazineSectionView> MagazineSectionView::make() {
    auto view = std::make_shared<MagazineSectionView>();
    view->setupView();
    return view;
}

// Meant to run once per view, from make(): each call adds another tap action and another set of
// constraints.
void MagazineSectionView::setupView() {
    auto self = std::static_pointer_cast<MagazineSectionView>(shared_from_this());
    magazineCollectionView->setDataSource(self);
    magazineCollectionView->setDelegate(self);
    // The header row: the section's coloured marker, its title taking the room, the see-all link.
    headerStackView->axis = sdk::StackView::Axis::horizontal;
    headerStackView->spacing = 8;
    headerStackView->addArrangedSubview(coloredSmallView);
    headerStackView->addArrangedSubview(titleLabel);
    headerStackView->addArrangedSubview(seeAllLabel);
    sdk::Constraint::activate({coloredSmallView->widthAnchor().constraintEqualToConstant(8),
                               headerStackView->heightAnchor().constraintEqualToConstant(20)});
    // The view holds the link and the link holds this action, so a strong pointer here would form
    // a cycle and the view would never be freed.
    std::weak_ptr<MagazineSectionView> weak = self;
    seeAllLabel->addAction(
        [weak](sdk::Control&) {
            if (auto view = weak.lock()) view->didPressSeeAll();
        },
        sdk::ControlEvent::touchUpInside);
    // The header has no bottom pin and the strip no top pin; the strip hangs 16 below the header
    // instead. Top to bottom the view needs 8 + 20 + 16 + strip height + 16, so a strip of 216
    // makes 276 points.
    add(self, headerStackView, 8, std::nullopt, 0, 16);
    add(self, magazineCollectionView, std::nullopt, 16, 0, 0);
    magazineCollectionView->topAnchor().constraintEqualTo(headerStackView->bottomAnchor(), 16)->setActive(true);
}

void MagazineSectionView::set(const MagazineSectionContent& viewModel) {
    titleLabel->setText(viewModel.title);
    seeAllLabel->setTitle(viewModel.titleSeeAll);
    coloredSmallView->setBackgroundColor(viewModel.color);
    sectionColor = viewModel.color;
    badgeColor = viewModel.badgeColor;
    magazines = viewModel.content;
    hasContextMenu = viewModel.hasContextMenu;
    magazineCollectionView->reloadData();
    collectionItemSize = viewModel.contentItemSize;
    // Each cell is as large as its content makes it, as a self-sizing cell is: the cover of the
    // section's size, then 12 points and the two-line name of 32 (the strip's 44 below the cover).
    const double height = viewModel.contentItemSize.height + defaultPlusConstraint;
    collectionViewLayout->itemSize = sdk::Size{viewModel.contentItemSize.width, height};
    // The first call creates the height constraint and later calls only change its constant. A
    // second constraint would contradict the first when a reused row goes from a strip of 216 to
    // one of 166.
    if (collectionHeightAnchor) {
        collectionHeightAnchor->constant = height;
    } else {
        collectionHeightAnchor = magazineCollectionView->heightAnchor().constraintEqualToConstant(height);
        collectionHeightAnchor->setActive(true);
    }
    auto frame = magazineCollectionView->frame();
    // Position is kept and the width is raised to at least 390, so a strip not yet laid out, with
    // width 0, still has room for covers; one of 428 stays at 428.
    magazineCollectionView->setFrame(sdk::Rect{frame.x(), frame.y(), std::max(frame.width(), 390.0), height});
}

// Emptying magazines makes the bounds checks in cellForItemAt and contextMenu fail until the next
// set(). The item size, badge colour, menu flag and strip height keep their old values, which
// set() then overwrites.
void MagazineSectionView::resetValues() {
    titleLabel->setText("");
    seeAllLabel->setTitle(std::string(" "));
    coloredSmallView->setBackgroundColor(sdk::Color::clear());
    sectionColor = sdk::Color::clear();
    magazines.clear();
}

void MagazineSectionView::didPressSeeAll() {
    if (auto d = delegate.lock()) d->didPressedseeAll();
}

std::shared_ptr<sdk::CollectionViewCell> MagazineSectionView::cellForItemAt(sdk::CollectionView& view,
                                                                           const sdk::IndexPath& path) {
    auto cell = view.dequeueReusableCell<ContentItemCollectionViewCell>(
        std::string(ContentItemCollectionViewCell::reuseIdentifier), path);
    // A row outside the list returns the cell without new content. The sign is tested before the
    // cast to size_t below, where -1 would turn into a huge index.
    if (!cell || path.row < 0 || path.row >= static_cast<int>(magazines.size())) return cell;
    const auto& magazine = magazines[static_cast<std::size_t>(path.row)];
    const MagazineViewModel cover(magazine);
    // The image address comes through MagazineViewModel, name and badge straight from the
    // magazine. A section without a badge colour falls back to orange, and a missing item size to
    // the automatic one.
    cell->setup(ContentItemViewModel{cover.imageUrl, magazine.name, magazine.badge, badgeColor.value_or(ZizoColors::orange())},
                collectionItemSize.value_or(sdk::CollectionViewFlowLayout::automaticSize));
    std::weak_ptr<MagazineSectionView> weak = std::static_pointer_cast<MagazineSectionView>(shared_from_this());
    // The menu is built when asked for, not when the cell is filled, so contextMenu checks the
    // captured row against the magazines held at that moment. The weak pointer keeps the cell from
    // owning the view that shows it.
    cell->setContextMenu([weak, index = path.row]() -> std::shared_ptr<sdk::Menu> {
        auto view = weak.lock();
        return view ? view->contextMenu(index) : nullptr;
    });
    return cell;
}

void MagazineSectionView::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& path) {
    if (auto d = delegate.lock()) d->didSelectItem(path.row);
}

// Returns null when the section has no menus or the index is out of range; with three magazines 0,
// 1 and 2 are accepted. Otherwise the magazine's name heads a Share group followed by Download.
std::shared_ptr<sdk::Menu> MagazineSectionView::contextMenu(int index) {
    if (!hasContextMenu || index < 0 || index >= static_cast<int>(magazines.size())) return nullptr;
    std::weak_ptr<MagazineSectionView> weak = std::static_pointer_cast<MagazineSectionView>(shared_from_this());
    auto inlineMenu = std::make_shared<sdk::Menu>();
    inlineMenu->displayInline = true;
    inlineMenu->children.push_back(sdk::MenuElement::action(Localize::choose("Compartilhar", "Share", "Compartir"),
                                                            "square.and.arrow.up", [weak, index] {
                                                                // The action can fire after the view is gone, in
                                                                // which case nothing happens. The index is the one
                                                                // checked when the menu was built.
                                                                auto view = weak.lock();
                                                                if (!view) return;
                                                                if (auto d = view->delegate.lock()) d->didPressShareContent(index);
                                                            }));
    auto menu = std::make_shared<sdk::Menu>();
    menu->title = magazines[static_cast<std::size_t>(index)].name;
    menu->children.push_back(sdk::MenuElement::menu(inlineMenu));
    menu->children.push_back(sdk::MenuElement::action(Localize::choose("Download", "Download", "Descargar"),
                                                      "arrow.down.circle", [weak, index] {
                                                          auto view = weak.lock();
                                                          if (!view) return;
                                                          if (auto d = view->delegate.lock()) d->didPressDownloadContent(index);
                                                      }));
    return menu;
}

// MARK: Cells

MagazineSectionCell::MagazineSectionCell(sdk::TableViewCell::Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)), magazineSectionView(MagazineSectionView::make()) {
    magazineSectionView->isUserInteractionEnabled = true;
}

// Needs a shared_ptr to the cell already, so it cannot be part of the constructor. The dynamic
// cast crosses from the cell's base type to the delegate interface; until this runs the view's
// delegate is empty and taps are dropped.
void MagazineSectionCell::connectSectionView() {
    magazineSectionView->delegate = std::dynamic_pointer_cast<MagazineSectionViewDelegate>(shared_from_this());
}

void MagazineSectionCell::setViews() { add(contentView(), magazineSectionView, 0, 0, 0, 0); }

// Same content as the plain row, but 16 points lower on white, so the row needs 16 points more
// height.
void MagazineConsultantSectionCell::setViews() {
    add(contentView(), magazineSectionView, 16, 0, 0, 0);
    contentView()->setBackgroundColor(sdk::Color::whiteColor());
}

void MagazineSectionCell::setup(const BrandSectionViewModel& section, MagazineShape shape, bool hasContextMenu) {
    section_ = section;
    MagazineSectionContent content;
    content.title = section.headerTitle;
    content.titleSeeAll = section.linkMoreTitle;
    content.content = section.magazines;
    content.color = section.colorBrand;
    // Consultant sections take orange even if the model carries a badge colour. Other sections
    // pass theirs on, possibly empty, which cellForItemAt also resolves to orange.
    content.badgeColor = section.isConsultant ? std::optional(ZizoColors::orange()) : section.badgeColor;
    // Covers are 122 wide in either shape. With the 44 points below the cover, a rectangular strip
    // is 172 + 44 = 216 high and the other 122 + 44 = 166.
    content.contentItemSize = sdk::Size{122, shape == MagazineShape::rectangular ? 172.0 : 122.0};
    content.hasContextMenu = hasContextMenu;
    magazineSectionView->set(content);
    magazineSectionView->setBackgroundColor(section.backgroundColor);
    selectionStyle = SelectionStyle::none;
    isUserInteractionEnabled = true;
}

// Clears what the view shows, while section_ and the delegate stay; section_ keeps the previous
// section until setup() runs again.
void MagazineSectionCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    magazineSectionView->resetValues();
}

// This and the three handlers below pass the cell itself along, since the view knows only a
// cover's index and the receiver has to tell which section it belongs to.
void MagazineSectionCell::didPressedseeAll() {
    if (auto d = delegate.lock()) d->sectionSeeAllButtonTitleTapped(*this);
}
void MagazineSectionCell::didSelectItem(int index) {
    if (auto d = delegate.lock()) d->sectionSelectedContent(*this, index);
}
void MagazineSectionCell::didPressShareContent(int index) {
    if (auto d = delegate.lock()) d->sectionShareContent(*this, index);
}
void MagazineSectionCell::didPressDownloadContent(int index) {
    if (auto d = delegate.lock()) d->sectionDownloadContent(*this, index);
}

}  // namespace Duridi
