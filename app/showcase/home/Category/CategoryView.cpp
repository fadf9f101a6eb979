// CategoryView.cpp — the category chips, their selection and the filter and sort options.
#include "Category/CategoryView.h"

#include <algorithm>

#include <VirazEdad/VizSessionManager.h>
#include <VizDS/VizDS.h>
#include <sdk/ui/Constraints.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Foundation/TextCase.h"
#include "Filter/UserSession.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase {
namespace zv_category_view {
namespace {

// Shows a scrolling row of category chips above the filter and sort options, and passes choices on
// to a delegate. make builds the views with placeholder chips, and configure replaces them with
// one chip for each category and selects the first. A tap, a pending link and selectCategory all
// go through resetChips and then applySelection, which logs the choice, restyles the chip and
// tells the delegate. A chip is matched to its category by position, so the row and categories
// have to change together. The selection has no field of its own: it lives in the look of the
// chips.
std::shared_ptr<sdk::Label> optionLabel(const std::string& text, std::string_view identifier) {
    auto label = std::make_shared<sdk::Label>();
    label->font = VizDS::VizFonts::font(9, 0);
    label->textColor = VizDS::VizColors::highEmphasis();
    label->setText(text);
    label->accessibilityIdentifier = std::string(identifier);
    label->translatesAutoresizingMaskIntoConstraints = false;
    Shimmer::setShimmerPlaceholder(*label, true);
    return label;
}

// The button has no title because the option's text is a separate label laid over it; the button
// supplies the icon and the tap area.
std::shared_ptr<VizDS::ui::VizButton> optionButton(const std::string& icon) {
    auto button = std::make_shared<VizDS::ui::VizButton>(VizDS::VizButton::Style::text, VizDS::VizButton::Height::medium,
                                                         VizDS::AvailableTheme::onPrimary, 0);
    button->setTitle(std::nullopt);
    button->translatesAutoresizingMaskIntoConstraints = false;
    Shimmer::setShimmerPlaceholder(*button, true);
    // The option's icon after its text; taps go to the button.
    button->configureIcon(VizDSIcons::getIcon(icon), 1);
    return button;
}

}  // namespace
}  // namespace zv_category_view

// Colour, style and interaction change together, since isSelected reads all three. A selected chip
// takes no taps, so tapping it again does not log or report the same category twice.
void CategoryView::applyLook(Chip& chip, bool selected) {
    chip.configureColor(selected ? 0 : 1);
    chip.configureStyle(selected ? Chip::Style::contained : Chip::Style::outlined);
    chip.isUserInteractionEnabled = !selected;
}

// All three marks are needed: a chip whose taps have just been switched off, but which applyLook
// has not yet restyled, does not count as selected.
bool CategoryView::isSelected(const Chip& chip) {
    return chip.color() == 0 && chip.style() == Chip::Style::contained && !chip.isUserInteractionEnabled;
}

// The view must be owned by a shared_ptr before setupViews and makeChip run, as both call
// shared_from_this. setupConstraints comes after setupViews because it refers to the views created
// there.
std::shared_ptr<CategoryView> CategoryView::make() {
    auto view = std::make_shared<CategoryView>();
    view->categoryChip = localizedShowcase("categoryChip");
    view->setupViews();
    // Four chips with the same text and the default icon hold the row's place until configure
    // brings the categories.
    for (int i = 0; i < 4; ++i) view->addChip(view->makeChip(view->categoryChip, std::nullopt));
    Shimmer::stopShimmer(*view);
    view->setupConstraints();
    return view;
}

// A missing name and an unknown one both end at the default icon: the first through value_or, the
// second through the second lookup. If the default is not found either, the result is empty and
// makeChip sets no icon.
std::optional<std::string> CategoryView::chipIcon(const std::optional<std::string>& iconName) {
    if (const auto named = VizDSIcons::icon(iconName.value_or(defaultIconId))) return VizDSIcons::getIcon(*named);
    if (const auto fallback = VizDSIcons::icon(defaultIconId)) return VizDSIcons::getIcon(*fallback);
    return std::nullopt;
}

void CategoryView::setupViews() {
    using namespace zv_category_view;
    contentStackView = std::make_shared<sdk::StackView>();
    contentStackView->axis = sdk::StackView::Axis::vertical;
    contentStackView->distribution = sdk::StackView::Distribution::fill;
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    contentStackView->layoutMargins = sdk::EdgeInsets{16, 16, 0, 16};
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    scrollView = std::make_shared<sdk::ScrollView>();
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->showsVerticalScrollIndicator = false;
    scrollView->accessibilityIdentifier = std::string(AccessibilityIdentifiers::chipView);
    scrollView->translatesAutoresizingMaskIntoConstraints = false;
    stackView = std::make_shared<sdk::StackView>();
    stackView->axis = sdk::StackView::Axis::horizontal;
    stackView->spacing = 16;
    stackView->alignment = sdk::StackView::Alignment::leading;  // top, for a horizontal row
    stackView->distribution = sdk::StackView::Distribution::fill;
    stackView->accessibilityIdentifier = std::string(AccessibilityIdentifiers::chipStackView);
    stackView->translatesAutoresizingMaskIntoConstraints = false;
    optionsStackView = std::make_shared<sdk::StackView>();
    optionsStackView->axis = sdk::StackView::Axis::horizontal;
    filterOptionsView = std::make_shared<sdk::View>();
    filterOptionsView->accessibilityIdentifier = "filterOptionsButton";
    filterOptionsLabel = optionLabel(localizedShowcase("filterButton"), "filterOptionsLabel");
    filterOptionsButton = optionButton("outlined-action-filter");
    filterOptionsButton->accessibilityIdentifier = "filterOptionsTapArea";
    sortOptionsView = std::make_shared<sdk::View>();
    sortOptionsView->accessibilityIdentifier = "sortOptionsButton";
    sortOptionsLabel = optionLabel(localizedShowcase("orderButton"), "sortOptionsLabel");
    sortOptionsButton = optionButton("outlined-action-order");
    sortOptionsButton->accessibilityIdentifier = "sortOptionsTapArea";
    // The view owns both buttons, so their actions hold it weakly; a strong pointer would keep the
    // view alive through its own buttons.
    std::weak_ptr<CategoryView> weak = std::static_pointer_cast<CategoryView>(shared_from_this());
    filterOptionsButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->filterButtonTap(); },
                                   sdk::ControlEvent::touchUpInside);
    sortOptionsButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->orderButtonTap(); },
                                 sdk::ControlEvent::touchUpInside);
    // Each label is added after its button and lies over it, so it must let touches through for
    // the button to receive them.
    filterOptionsLabel->isUserInteractionEnabled = false;
    sortOptionsLabel->isUserInteractionEnabled = false;

    addSubview(contentStackView);
    contentStackView->addArrangedSubview(scrollView);
    contentStackView->addArrangedSubview(optionsStackView);
    scrollView->addSubview(stackView);
    filterOptionsView->addSubview(filterOptionsButton);
    filterOptionsView->addSubview(filterOptionsLabel);
    sortOptionsView->addSubview(sortOptionsButton);
    sortOptionsView->addSubview(sortOptionsLabel);
    optionsStackView->addArrangedSubview(filterOptionsView);
    // An empty view keeps the two options apart, and it stays in the row when configure removes
    // the filter option.
    optionsStackView->addArrangedSubview(std::make_shared<sdk::View>());
    optionsStackView->addArrangedSubview(sortOptionsView);
}

void CategoryView::setupConstraints() {
    // The button fills its holder and is 40 wider than the label. The label starts 12 in, which
    // leaves 28 after it for the icon: a label 50 wide gives a button 90 wide.
    auto pinOption = [](sdk::View& holder, sdk::View& button, sdk::View& label) {
        return std::vector<std::shared_ptr<sdk::Constraint>>{
            button.topAnchor().constraintEqualTo(holder.topAnchor()),
            button.bottomAnchor().constraintEqualTo(holder.bottomAnchor()),
            button.leftAnchor().constraintEqualTo(holder.leftAnchor()),
            button.rightAnchor().constraintEqualTo(holder.rightAnchor()),
            label.leftAnchor().constraintEqualTo(button.leftAnchor(), 12),
            label.heightAnchor().constraintEqualTo(button.heightAnchor()),
            label.centerYAnchor().constraintEqualTo(button.centerYAnchor()),
            button.widthAnchor().constraintEqualTo(label.widthAnchor(), 1, 40),
        };
    };
    // The chip row has the scroll view's height but no tie to its width, so it can grow wider than
    // the visible part and scrolls sideways only.
    std::vector<std::shared_ptr<sdk::Constraint>> constraints = {
        contentStackView->topAnchor().constraintEqualTo(topAnchor()),
        contentStackView->leadingAnchor().constraintEqualTo(leadingAnchor()),
        contentStackView->trailingAnchor().constraintEqualTo(trailingAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        stackView->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        stackView->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        stackView->leftAnchor().constraintEqualTo(scrollView->leftAnchor()),
        stackView->rightAnchor().constraintEqualTo(scrollView->rightAnchor()),
        stackView->heightAnchor().constraintEqualTo(scrollView->heightAnchor()),
        scrollView->heightAnchor().constraintEqualToConstant(chipHeight),
        optionsStackView->heightAnchor().constraintEqualToConstant(40),
    };
    for (auto& c : pinOption(*filterOptionsView, *filterOptionsButton, *filterOptionsLabel)) constraints.push_back(c);
    for (auto& c : pinOption(*sortOptionsView, *sortOptionsButton, *sortOptionsLabel)) constraints.push_back(c);
    sdk::Constraint::activate(constraints);
}

// An analytics object set on the view takes precedence over the shared one.
AnalyticsSingleton& CategoryView::log() const { return analytics ? *analytics : AnalyticsSingleton::shared(); }

// The row itself is the only list of chips, read afresh on each call. The result keeps the row's
// order, which the matching by position depends on.
std::vector<std::shared_ptr<CategoryView::Chip>> CategoryView::chips() const {
    std::vector<std::shared_ptr<Chip>> found;
    for (const auto& view : stackView->arrangedSubviews())
        if (auto chip = std::dynamic_pointer_cast<Chip>(view)) found.push_back(chip);
    return found;
}

// The chip shows the label with capitalized words, but its action keeps the label as it was passed
// in, and that is the form analytics receives.
std::shared_ptr<CategoryView::Chip> CategoryView::makeChip(const std::string& label, const std::optional<std::string>& iconName) {
    auto chip = Chip::make(static_cast<int>(Chip::Style::outlined), 1, showcaseTheme());
    chip->configureStyle(Chip::Style::outlined);
    chip->configureText(capitalizedWords(label));
    // The chip's width is fixed, so a long label wraps at a word onto a second line.
    chip->titleLabel()->numberOfLines = 2;
    chip->titleLabel()->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
    chip->configureState(0);
    if (const auto icon = chipIcon(iconName)) chip->configureIcon(*icon);
    Shimmer::setShimmerPlaceholder(*chip, true);
    chip->accessibilityIdentifier = std::string(AccessibilityIdentifiers::chip);
    chip->accessibilityLabel = "chip";
    chip->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({chip->widthAnchor().constraintEqualToConstant(chipWidth),
                               chip->heightAnchor().constraintEqualToConstant(chipHeight)});
    std::weak_ptr<CategoryView> weak = std::static_pointer_cast<CategoryView>(shared_from_this());
    // The chip holds its own action, so the action refers to the chip weakly; a strong pointer
    // would be a cycle that keeps removed chips alive.
    std::weak_ptr<Chip> weakChip = chip;
    chip->setAction([weak, weakChip, label] {
        auto self = weak.lock();
        auto tapped = weakChip.lock();
        if (self && tapped) self->chipTapped(tapped, label);
    });
    return chip;
}

void CategoryView::removeChips() {
    // chips() returns a list of its own, so taking chips out of the row does not disturb the loop.
    for (const auto& chip : chips()) chip->removeFromSuperview();
}

// Puts the other chips back to the unselected look, which also lets them take taps again. The
// excepted chip is left to applySelection, and disabled chips are passed over.
void CategoryView::resetChips(const std::shared_ptr<Chip>& except) {
    for (const auto& chip : chips()) {
        if (chip == except || !chip->isEnabled()) continue;
        applyLook(*chip, false);
        chip->accessibilityLabel = "chip";
    }
}

// Expects resetChips to have run first: it marks the new chip but does not clear the old one.
void CategoryView::applySelection(const std::shared_ptr<Chip>& chip, const std::string& label) {
    log().categoryLabel = label;
    log().logSelectCategory();
    const auto all = chips();
    const auto at = std::find(all.begin(), all.end(), chip);
    // A chip that is no longer in the row stops here, after the logging but before any change of
    // look or word to the delegate.
    if (at == all.end()) return;
    applyLook(*chip, true);
    // The label tells assistive technology that the chip is selected; resetChips puts the plain
    // one back when the selection moves on.
    chip->accessibilityLabel = localized("buttonSelected", accessibilityTable, VirazEdad::VizSessionManager::shared().getLanguage());
    const auto position = static_cast<std::size_t>(at - all.begin());
    auto target = delegate.lock();
    // A placeholder chip has no category: it is not reported.
    if (target && position < categories.size()) target->didSelectCategory(categories[position], position);
}

// Replaces the whole row, then selects the first category, which also logs it and reports it to
// the delegate. An empty section leaves the row empty and selects nothing.
void CategoryView::configure(const CategorySection& section) {
    categories = section.categories;
    if (!consultant->isFilterProductsEnabled()) filterOptionsView->removeFromSuperview();
    removeChips();
    // One chip for each category, in the same order, so the chip at position 2 stands for
    // categories[2].
    for (const auto& category : categories) addChip(makeChip(category.label, category.dsIcon));
    const auto all = chips();
    if (!all.empty()) {
        resetChips(all.front());
        all.front()->isUserInteractionEnabled = false;
        // A first chip exists only if there is a first category, because the old chips were
        // removed and each new one came from a category.
        applySelection(all.front(), categories.front().label);
    }
    // The link is opened after the default selection, so the category it names is the one that
    // stays selected. The delegate then hears of both, the linked one last.
    openPendingLink();
    Shimmer::stopShimmer(*this);
}

// Handles one pending link for each call. It is cleared before its category is looked up, so a
// link that names no known category is dropped and not tried again.
void CategoryView::openPendingLink() {
    const auto kind = links->firstPending();
    if (!kind) return;
    links->clearPending(*kind);
    if (const auto category = links->category(*kind)) selectCategory(*category);
}

// Beyond the shared selection steps, a tap also clears the chosen filter options, which
// selectCategory leaves alone.
void CategoryView::chipTapped(const std::shared_ptr<Chip>& chip, const std::string& label) {
    resetChips(chip);
    chip->isUserInteractionEnabled = false;
    applySelection(chip, label);
    // A brand selection that is already set is kept; the tap fills it in only when there is none.
    if (!log().brandSelection()) log().setBrandSelection("category");
    // The options are cleared before the label is updated, so the label goes back to its text
    // without a count.
    UserSession::shared().showcaseFilterOptions.reset();
    updateFilterLabel();
}

// Selects by id and scrolls the chip into view. With an unknown id, or no chip at that position,
// it returns without a change and without calling completion.
void CategoryView::selectCategory(const std::string& id, std::function<void()> completion) {
    const auto found = std::find_if(categories.begin(), categories.end(), [&](const Category& c) { return c.id == id; });
    if (found == categories.end()) return;
    const auto position = static_cast<std::size_t>(found - categories.begin());
    const auto all = chips();
    if (position >= all.size()) return;
    const auto chip = all[position];
    resetChips(chip);
    chip->isUserInteractionEnabled = false;
    applySelection(chip, found->label);
    // The frames read below are current only after layout, above all when configure has just
    // rebuilt the row.
    layoutIfNeeded();
    const double rowWidth = stackView->frame().size.width;
    const double visible = scrollView->bounds().size.width;
    if (rowWidth > visible) {
        // The chip moves to the left edge unless that would scroll past the end of the row. In a
        // row of 900 with 360 visible the offset stops at 540: a chip at 200 gives 200, one at 700
        // gives 540.
        const double offset = std::min(chip->frame().origin.x, rowWidth - visible);
        scrollView->setContentOffset({offset, scrollView->contentOffset().y}, true);
    }
    // The scroll is animated and completion does not wait for it to finish.
    if (completion) completion();
}

void CategoryView::updateSortLabel() {
    const auto selected = consultant->selectedSortOption();
    // With no option selected, or one without a text, the label shows the general sort text.
    sortOptionsLabel->setText(selected && selected->label.text ? *selected->label.text : localizedShowcase("orderButton"));
    Shimmer::stopShimmer(*this);
}

// With three filters chosen the label is the filter text followed by (3); with none it is the text
// alone.
void CategoryView::updateFilterLabel() {
    const int count = chosenFilterCount(UserSession::shared().showcaseFilterOptions);
    if (count > 0) {
        filterOptionsLabel->setText(localizedShowcase("filterButton") + " (" + std::to_string(count) + ")");
        return;
    }
    filterOptionsLabel->setText(localizedShowcase("filterButton"));
    Shimmer::stopShimmer(*this);
}

// The tap is only passed on, and without a living delegate it does nothing.
void CategoryView::filterButtonTap() {
    if (auto target = delegate.lock()) target->didTapFilter();
}

// The tap leaves the sort label as it is; updateSortLabel writes the chosen option into it.
void CategoryView::orderButtonTap() {
    if (auto target = delegate.lock()) target->didTapSort();
}

}  // namespace VizShowcase
