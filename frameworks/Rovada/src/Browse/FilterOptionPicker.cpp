// FilterOptionPicker.cpp — the option picker's scene: chips, selection, clearing, confirming and
// the sheet's height following its content.
#include <Rovada/FilterOptionPicker.h>

#include <algorithm>

#include <sdk/ui/Screen.h>

#include <VizDS/VizDS.h>

#include <Rovada/KitViews.h>
#include <Rovada/ViewExtensions.h>

namespace Rovada {

namespace {
using VizDS::VizSpacing::small;
using VizDS::VizSpacing::tiny;

// Height case 1, theme case 16 and colour case 0, as every design-system button of the framework.
std::shared_ptr<VizDS::ui::VizButton> makeButton(VizDS::ui::VizButton::Style style) {
    return std::make_shared<VizDS::ui::VizButton>(style, VizDS::VizButton::Height::medium, VizDS::AvailableTheme::onPrimary, 0);
}

std::optional<sdk::Image> chipImage(std::string_view name) {
    auto picture = image::resource(name, "png");
    // The name is recorded on the picture only when the resource was found. Otherwise the empty
    // optional is returned as it is and handed on to setImage.
    if (picture) picture->assetName = std::string(name);
    return picture;
}
}  // namespace

// --- Coordinator and presenter ---------------------------------------------------------------

void FilterOptionPickerCoordinator::closePicker() {
    if (auto controller = viewController.lock()) controller->dismiss(true);
}

void FilterOptionPickerPresenter::present(const FilterOptionPickerData& pickerData) {
    auto shown = view.lock();
    if (!shown) return;
    // The options must be shown before anything is selected: displayPicker stores them and reloads
    // the list, and the positions below refer to that list.
    shown->displayPicker(pickerData.title, pickerData.identifier, pickerData.options);
    std::vector<sdk::IndexPath> indexPaths;
    // Each stored index becomes an item of section 0, the single section the picker uses. Indexes
    // 0 and 2 select the first and third chips.
    for (int position : pickerData.selectedOptionsIndexes) indexPaths.push_back(sdk::IndexPath::forItem(position, 0));
    shown->selectOptions(indexPaths);
}

// --- Chip cell -------------------------------------------------------------------------------

FilterOptionPickerCollectionViewCell::FilterOptionPickerCollectionViewCell(std::string identifier)
    : sdk::CollectionViewCell(std::move(identifier)) {}

std::shared_ptr<FilterOptionPickerCollectionViewCell> FilterOptionPickerCollectionViewCell::make(std::string identifier) {
    auto cell = std::make_shared<FilterOptionPickerCollectionViewCell>(std::move(identifier));
    // The constructor only passes the identifier on, so the views are set up in this second step.
    // A cell should therefore be obtained through make.
    cell->setupView();
    return cell;
}

std::shared_ptr<sdk::Label> FilterOptionPickerCollectionViewCell::optionNameLabel() {
    // Created at first use and shared afterwards, so the setup steps, apply and setSelected can
    // ask for the label in any order and get the same one.
    if (!optionNameLabel_) {
        optionNameLabel_ = std::make_shared<sdk::Label>();
        optionNameLabel_->font = VizDS::VizFonts::font(9, 0);
        optionNameLabel_->textColor = VizDS::VizColors::highEmphasis();
        optionNameLabel_->translatesAutoresizingMaskIntoConstraints = false;
        optionNameLabel_->accessibilityIdentifier = "optionNameLabel";
    }
    return optionNameLabel_;
}

void FilterOptionPickerCollectionViewCell::buildViewHierarchy() {
    auto content = contentView();
    // The outline goes to the very bottom and the filled image directly above it, which keeps both
    // behind the text. setSelected then shows one of the two.
    insertSubview(backgroundView, 0);
    insertSubviewAbove(selectedBackgroundView, backgroundView);
    content->addSubview(optionNameLabel());
}

void FilterOptionPickerCollectionViewCell::apply(const sdk::CollectionViewLayoutAttributes& attributes) {
    // The frame in the attributes is in the list's coordinates. The subviews need the cell's own,
    // so only the size is taken and the origin becomes zero.
    const sdk::Rect whole{sdk::Point{}, attributes.frame.size};
    backgroundView->setFrame(whole);
    selectedBackgroundView->setFrame(whole);
    contentView()->setFrame(whole);
    // The label loses tiny on each side, exactly the padding fittingSize adds. With tiny taken as
    // 8, a chip 76 wide leaves 60 for the text. The clamps cover a chip smaller than its padding.
    optionNameLabel()->setFrame(sdk::Rect{sdk::Point{tiny, tiny}, sdk::Size{std::max(whole.size.width - 2 * tiny, 0.0),
                                                                      std::max(whole.size.height - 2 * tiny, 0.0)}});
}

void FilterOptionPickerCollectionViewCell::setupConstraints() {
    auto content = contentView();
    auto margins = content->layoutMarginsGuide();
    auto label = optionNameLabel();
    sdk::Constraint::activate({label->topAnchor().constraintEqualTo(margins->topAnchor()),
                               label->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
                               label->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
                               label->trailingAnchor().constraintEqualTo(margins->trailingAnchor())});
    // The label is pinned to the margins guide, so these insets decide its padding. They have to
    // stay equal to the ones in apply and fittingSize, or the measured chip no longer fits its
    // text.
    content->directionalLayoutMargins = sdk::EdgeInsets{tiny, tiny, tiny, tiny};
}

void FilterOptionPickerCollectionViewCell::setupAdditionalConfiguration() {
    backgroundView->setImage(chipImage(outlineImageName));
    selectedBackgroundView->setImage(chipImage(fillImageName));
    // Sets the starting look. Without it neither background would have been hidden yet, and the
    // filled image would cover the outline.
    setSelected(false);
}

void FilterOptionPickerCollectionViewCell::setSelected(bool selected) {
    sdk::CollectionViewCell::setSelected(selected);
    // Exactly one background is visible in either state, and the text colour changes with it so
    // that the name stays readable on the filled chip.
    backgroundView->setHidden(selected);
    selectedBackgroundView->setHidden(!selected);
    optionNameLabel()->textColor = selected ? VizDS::VizColors::onPrimary() : VizDS::VizColors::highEmphasis();
}

sdk::Size FilterOptionPickerCollectionViewCell::fittingSize(const std::string& text, double maximumWidth) {
    // Measures with a temporary label, so no cell is needed to know a chip's size. Its font must
    // match the one in optionNameLabel, or chips would be sized for different text from what they
    // show.
    sdk::Label label;
    label.font = VizDS::VizFonts::font(9, 0);
    label.setText(text);
    const auto size = label.intrinsicContentSize();
    // The font size serves as a lower bound, so an option whose text measures lower still gets a
    // chip of usable height.
    const double height = std::max(size.height, label.font.pointSize) + 2 * tiny;
    // With tiny as 8 and a limit of 343, text 60 wide gives 76, while text 400 wide would need 416
    // and is cut to 343. A negative limit counts as zero.
    return sdk::Size{std::min(size.width + 2 * tiny, std::max(maximumWidth, 0.0)), height};
}

// --- Chip layout -----------------------------------------------------------------------------

void FilterOptionPickerCollectionViewFlowLayout::prepare() {
    // These values are set before the base class prepares, because it works out the rows from
    // them. The side insets of small are also what sizeForItemAt subtracts from the width.
    estimatedItemSize = automaticSize;
    sectionInset = sdk::EdgeInsets{0, small, 0, small};
    minimumInteritemSpacing = tiny;
    minimumLineSpacing = tiny;
    sdk::CollectionViewFlowLayout::prepare();
}

// Keeps the rows the flow layout has chosen but packs each one to the left, in place of its usual
// spreading of items across the width. With an inset of 16 and spacing of 8, chips 100, 80 and 60
// wide land at x 16, 124 and 212.
std::vector<sdk::CollectionViewLayoutAttributes> FilterOptionPickerCollectionViewFlowLayout::layoutAttributesForElements(
    sdk::Rect rect) const {
    auto attributes = sdk::CollectionViewFlowLayout::layoutAttributesForElements(rect);
    const double leftInset = sectionInset.left;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        auto& frame = attributes[i].frame;
        // Equal tops mean the same row. This works because chips share one font and padding and so
        // have one height. The previous frame has already been moved by the time it is read, so
        // the pass must run from first to last.
        if (i > 0 && attributes[i - 1].frame.origin.y == frame.origin.y) {
            const auto& previous = attributes[i - 1].frame;
            frame.origin.x = previous.origin.x + previous.size.width + minimumInteritemSpacing;
        } else {
            frame.origin.x = leftInset;
        }
    }
    return attributes;
}

// --- Screen ----------------------------------------------------------------------------------

FilterOptionPickerViewController::FilterOptionPickerViewController(std::shared_ptr<FilterOptionPickerInteracting> interactor)
    : VIPViewController(std::move(interactor)) {
    // The custom style leaves the presentation to the transitioning delegate, which shows the
    // picker as a bottom sheet.
    modalPresentationStyle = sdk::ModalPresentationStyle::custom;
}

std::shared_ptr<FilterOptionPickerViewController> FilterOptionPickerViewController::self() {
    return std::static_pointer_cast<FilterOptionPickerViewController>(shared_from_this());
}

void FilterOptionPickerViewController::presentAsBottomSheet(const std::shared_ptr<sdk::ViewController>& presenting,
                                                            bool animated) {
    if (!presenting) return;
    // Presenting comes first because the size update reports to the delegate's current sheet, and
    // without one nobody would be told of the new height.
    transitioningDelegate_.present(self(), presenting, animated);
    updatePreferredContentSize();
}

// However the sheet goes (its confirm button, a tap outside it), its presentation hears of it and
// takes its dimming layer away with it.
void FilterOptionPickerViewController::viewWillDisappear(bool animated) {
    VIPViewController::viewWillDisappear(animated);
    // Remembered for viewDidDisappear, so that both halves of a dismissal are reported as a pair.
    // When the view disappears for another reason, the sheet hears of neither.
    dismissing_ = isBeingDismissed();
    if (!dismissing_) return;
    if (auto sheet = transitioningDelegate_.current()) sheet->dismissalTransitionWillBegin(animated);
}

void FilterOptionPickerViewController::viewDidDisappear(bool animated) {
    VIPViewController::viewDidDisappear(animated);
    if (!dismissing_) return;
    // Cleared before reporting, so a later disappearance that isn't a dismissal doesn't end the
    // sheet a second time.
    dismissing_ = false;
    if (auto sheet = transitioningDelegate_.current()) sheet->dismissalTransitionDidEnd(true);
}

std::shared_ptr<sdk::Label> FilterOptionPickerViewController::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<sdk::Label>();
        titleLabel_->translatesAutoresizingMaskIntoConstraints = false;
        titleLabel_->accessibilityIdentifier = "titleLabel";
    }
    return titleLabel_;
}

std::shared_ptr<VizDS::ui::VizButton> FilterOptionPickerViewController::clearSelectionButton() {
    if (!clearSelectionButton_) {
        clearSelectionButton_ = makeButton(VizDS::VizButton::Style::text);
        clearSelectionButton_->setTitle(localized("Limpar", "Clear", "Limpiar"));
        clearSelectionButton_->accessibilityIdentifier = "clearSelectionButton";
        // The button is a member and keeps this handler, so the handler holds the controller
        // weakly. Asking for the button needs a controller that a shared_ptr already owns, which
        // rules out the constructor.
        std::weak_ptr<FilterOptionPickerViewController> weakSelf = self();
        clearSelectionButton_->addAction([weakSelf](sdk::Control&) {
            if (auto strong = weakSelf.lock()) strong->clearSelectionButtonTapped();
        }, sdk::ControlEvent::touchUpInside);
        // At required priority the button neither stretches nor shrinks along this axis, so the
        // title beside it takes up the slack. placeSubviews follows the same rule by giving the
        // button its intrinsic width first.
        clearSelectionButton_->contentHuggingPriority[0] = sdk::LayoutPriority::required;
        clearSelectionButton_->compressionResistancePriority[0] = sdk::LayoutPriority::required;
        clearSelectionButton_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return clearSelectionButton_;
}

std::shared_ptr<sdk::StackView> FilterOptionPickerViewController::headerStackView() {
    if (!headerStackView_) {
        headerStackView_ = std::make_shared<sdk::StackView>(
            std::vector<std::shared_ptr<sdk::View>>{titleLabel(), clearSelectionButton()});
        headerStackView_->axis = sdk::StackView::Axis::horizontal;
        headerStackView_->spacing = tiny;
        headerStackView_->alignment = sdk::StackView::Alignment::center;
        headerStackView_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return headerStackView_;
}

std::shared_ptr<FilterOptionPickerCollectionViewFlowLayout> FilterOptionPickerViewController::collectionViewLayout() {
    if (!collectionViewLayout_) collectionViewLayout_ = std::make_shared<FilterOptionPickerCollectionViewFlowLayout>();
    return collectionViewLayout_;
}

std::shared_ptr<sdk::CollectionView> FilterOptionPickerViewController::collectionView() {
    if (!collectionView_) {
        collectionView_ = std::make_shared<sdk::CollectionView>(sdk::Rect{}, collectionViewLayout());
        // The cell type must be registered under the identifier that cellForItemAt uses, before
        // the list asks for its first cell. Going through make ensures that new cells have their
        // views set up.
        collectionView_->registerCell(std::string(FilterOptionPickerCollectionViewCell::reuseIdentifier),
                                      [](const std::string& identifier) { return FilterOptionPickerCollectionViewCell::make(identifier); });
        collectionView_->setDelegate(self());
        collectionView_->setDataSource(self());
        collectionView_->setBackgroundColor(sdk::Color::clear());
        // Without this, choosing a chip would replace the previous choice, and selectOptions would
        // leave just the last of several positions selected.
        collectionView_->allowsMultipleSelection = true;
        collectionView_->translatesAutoresizingMaskIntoConstraints = false;
        collectionView_->accessibilityIdentifier = "optionsCollectionView";
    }
    return collectionView_;
}

std::shared_ptr<VizDS::ui::VizButton> FilterOptionPickerViewController::confirmSelectionButton() {
    if (!confirmSelectionButton_) {
        confirmSelectionButton_ = makeButton(VizDS::ui::VizButton::contained);
        confirmSelectionButton_->setTitle(localized("Exibir resultados", "Show results", "Mostrar resultados"));
        confirmSelectionButton_->accessibilityIdentifier = "confirmSelectionButton";
        std::weak_ptr<FilterOptionPickerViewController> weakSelf = self();
        confirmSelectionButton_->addAction([weakSelf](sdk::Control&) {
            if (auto strong = weakSelf.lock()) strong->confirmSelectionButtonTapped();
        }, sdk::ControlEvent::touchUpInside);
        confirmSelectionButton_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return confirmSelectionButton_;
}

std::shared_ptr<sdk::Constraint> FilterOptionPickerViewController::collectionViewHeightConstraint() {
    if (!collectionViewHeightConstraint_) {
        // The estimate is only a starting value. updatePreferredContentSize overwrites the
        // constant with the real content height and placeSubviews reads it back, so this
        // constraint is where the list's height is stored.
        collectionViewHeightConstraint_ = collectionView()->heightAnchor().constraintEqualToConstant(initialCollectionViewHeight);
    }
    return collectionViewHeightConstraint_;
}

void FilterOptionPickerViewController::viewDidLoad() {
    VIPViewController::viewDidLoad();
    // Requested once the base class has finished loading, because the presenter answers by filling
    // the title, the options and the selection of this screen.
    interactor()->loadPickerData();
}

void FilterOptionPickerViewController::buildViewHierarchy() {
    view()->addSubview(headerStackView());
    view()->addSubview(collectionView());
    view()->addSubview(confirmSelectionButton());
}

void FilterOptionPickerViewController::setupConstraints() {
    auto root = view();
    auto margins = root->layoutMarginsGuide();
    auto header = headerStackView();
    auto list = collectionView();
    auto confirm = confirmSelectionButton();
    auto minimumConfirmHeight = confirm->heightAnchor().constraintGreaterThanOrEqualToConstant(VizDS::VizSizes::semiX);
    // The vertical constraints run unbroken from the top margin to the bottom one: header, list,
    // confirm button, with small between them. updatePreferredContentSize adds up the same chain.
    // The list spans the full root width, not the margins, as the chip layout brings its own side
    // insets.
    sdk::Constraint::activate({
        header->topAnchor().constraintEqualTo(margins->topAnchor()),
        header->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        header->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        clearSelectionButton()->heightAnchor().constraintEqualToConstant(VizDS::VizButton::height(VizDS::VizButton::Height::medium)),
        list->topAnchor().constraintEqualTo(header->bottomAnchor(), small),
        list->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        list->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        collectionViewHeightConstraint(),
        confirm->topAnchor().constraintEqualTo(list->bottomAnchor(), small),
        confirm->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        confirm->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        confirm->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
        minimumConfirmHeight,
    });
}

void FilterOptionPickerViewController::setupAdditionalConfiguration() {
    auto root = view();
    root->setBackgroundColor(sdk::Color::whiteColor());
    root->setTintColor(VizDS::VizColors::primary());
    // placeSubviews and updatePreferredContentSize read these margins back, so changing them here
    // moves the frames and the sheet's height together.
    root->directionalLayoutMargins = sdk::EdgeInsets{small, small, small, small};
    root->layoutMargins = root->directionalLayoutMargins;
}

void FilterOptionPickerViewController::displayPicker(const std::string& title, const std::string& identifier,
                                                     const std::vector<std::string>& options) {
    titleLabel()->setText(title);
    identifier_ = identifier;
    // Stored before the reload, since the list takes its count, texts and chip sizes from
    // options_.
    options_ = options;
    collectionView()->reloadData();
}

void FilterOptionPickerViewController::selectOptions(const std::vector<sdk::IndexPath>& indexPaths) {
    auto list = collectionView();
    // Positions outside the options are passed over.
    for (const auto& indexPath : indexPaths) list->selectItem(indexPath, false, sdk::CollectionView::ScrollPosition::none);
}

void FilterOptionPickerViewController::clearSelectionButtonTapped() {
    auto list = collectionView();
    // Clears the chips on screen and nothing more. The delegate learns of the empty selection when
    // the confirm button is tapped, and the sheet stays open until then.
    for (const auto& indexPath : list->indexPathsForSelectedItems()) list->deselectItem(indexPath, true);
}

void FilterOptionPickerViewController::confirmSelectionButtonTapped() {
    std::vector<int> positions;
    for (const auto& indexPath : collectionView()->indexPathsForSelectedItems()) positions.push_back(indexPath.item());
    // The delegate is told before the picker closes, while the controller is still on screen. With
    // nothing selected it is still called, with an empty list, which lets it tell a cleared choice
    // from a sheet that was dismissed without confirming.
    if (auto told = delegate.lock()) told->filterOptionPickerController(*this, positions);
    interactor()->closePicker();
}

int FilterOptionPickerViewController::numberOfItemsInSection(sdk::CollectionView&, int) {
    return static_cast<int>(options_.size());
}

std::shared_ptr<sdk::CollectionViewCell> FilterOptionPickerViewController::cellForItemAt(sdk::CollectionView& list,
                                                                                       const sdk::IndexPath& indexPath) {
    auto cell = list.dequeueReusableCell<FilterOptionPickerCollectionViewCell>(
        std::string(FilterOptionPickerCollectionViewCell::reuseIdentifier), indexPath);
    // If the list can't provide a cell of this type, a new chip without text is returned, so the
    // caller still gets a cell to show.
    if (!cell) return FilterOptionPickerCollectionViewCell::make();
    const auto row = static_cast<std::size_t>(indexPath.item());
    // A reused chip still carries its former text, so the text is set in every case. A position
    // past the end gets an empty string instead of reading outside options_.
    cell->optionNameLabel()->setText(row < options_.size() ? options_[row] : std::string());
    return cell;
}

// The platform starts from the list's own size and lets each chip's constraints shrink it; with
// no constraint solver here, the chip's fitting size is given straight away.
std::optional<sdk::Size> FilterOptionPickerViewController::sizeForItemAt(sdk::CollectionView& list,
                                                                        const sdk::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.item());
    if (row >= options_.size()) return list.bounds().size;
    // Before its first layout the list has no width, and measuring against zero would squeeze the
    // chips to nothing. The screen's width stands in until then.
    const double width = list.bounds().size.width > 0 ? list.bounds().size.width : sdk::Screen::main().bounds().width();
    // Subtracts the left and right section insets, so even the widest chip fits in a row. With
    // small as 16, a width of 375 allows 343.
    return FilterOptionPickerCollectionViewCell::fittingSize(options_[row], width - 2 * small);
}

// The frames the constraints describe, placed by hand.
void FilterOptionPickerViewController::placeSubviews() {
    auto root = view();
    const double width = root->bounds().size.width;
    const auto margins = root->directionalLayoutMargins;
    const double buttonHeight = VizDS::VizButton::height(VizDS::VizButton::Height::medium);
    // Width between the side margins, shared by the header and the confirm button. The clamp
    // covers a root view that has no width yet.
    const double inner = std::max(width - margins.left - margins.right, 0.0);
    headerStackView()->setFrame(sdk::Rect{sdk::Point{margins.left, margins.top}, sdk::Size{inner, buttonHeight}});
    const auto clearSize = clearSelectionButton()->intrinsicContentSize();
    // The clear button gets the width it asks for, up to the whole header. With 343 available and
    // a button 70 wide it starts at x 273, and with tiny as 8 the title keeps 265. Both frames are
    // in the header's coordinates, hence the zero origins.
    const double clearWidth = std::min(std::max(clearSize.width, 0.0), inner);
    clearSelectionButton()->setFrame(sdk::Rect{sdk::Point{inner - clearWidth, 0}, sdk::Size{clearWidth, buttonHeight}});
    titleLabel()->setFrame(sdk::Rect{sdk::Point{0, 0}, sdk::Size{std::max(inner - clearWidth - tiny, 0.0), buttonHeight}});
    const double listTop = margins.top + buttonHeight + small;
    // Taken from the constraint, so calling this method again after the constant has changed moves
    // the confirm button to match.
    const double listHeight = collectionViewHeightConstraint()->constant;
    collectionView()->setFrame(sdk::Rect{sdk::Point{0, listTop}, sdk::Size{width, listHeight}});
    const double confirmHeight = std::max(buttonHeight, VizDS::VizSizes::semiX);
    confirmSelectionButton()->setFrame(
        sdk::Rect{sdk::Point{margins.left, listTop + listHeight + small}, sdk::Size{inner, confirmHeight}});
}

void FilterOptionPickerViewController::viewDidLayoutSubviews() {
    VIPViewController::viewDidLayoutSubviews();
    // Each layout pass measures again, since a new width can wrap the chips into a different
    // number of rows.
    updatePreferredContentSize();
}

void FilterOptionPickerViewController::updatePreferredContentSize() {
    // Asking for the view of a controller that isn't loaded would load it as a side effect, so the
    // update waits for loading.
    if (!isViewLoaded()) return;
    // The list needs its width before the chips can be wrapped, and their height is known only
    // after wrapping. Hence one placement with the old height, a forced layout, and a second
    // placement with the measured height.
    placeSubviews();
    auto list = collectionView();
    list->layoutIfNeeded();
    const double contentHeight = list->contentSize().height;
    auto heightConstraint = collectionViewHeightConstraint();
    // A sheet whose chips happen to be exactly as high as the first estimate still takes its size
    // once, so that it is never presented without height.
    if (contentHeight == heightConstraint->constant && preferredContentSize.height > 0) return;
    // Reached only when the height has changed or no size was set yet. The check above matters
    // because layout calls this method: without it, every pass would announce a new size to the
    // sheet, which could lead to another pass.
    heightConstraint->constant = contentHeight;
    placeSubviews();
    const auto margins = view()->directionalLayoutMargins;
    const double buttonHeight = VizDS::VizButton::height(VizDS::VizButton::Height::medium);
    const double confirmHeight = std::max(buttonHeight, VizDS::VizSizes::semiX);
    // The sum of the vertical chain in setupConstraints. For illustration, margins and gaps of 16,
    // a header and confirm button of 48 each and 120 of chips make 16 + 48 + 16 + 120 + 16 + 48 +
    // 16 = 280.
    preferredContentSize = sdk::Size{sdk::Screen::main().bounds().width(),
                                     margins.top + buttonHeight + small + contentHeight + small + confirmHeight + margins.bottom};
    // Until the picker is presented there may be no sheet to notify, and the size simply stays in
    // preferredContentSize.
    if (auto sheet = transitioningDelegate_.current()) sheet->preferredContentSizeDidChange();
}

// --- Factory ---------------------------------------------------------------------------------

std::shared_ptr<FilterOptionPickerViewController> FilterOptionPickerFactory::make(const FilterOptionPickerData& pickerData) {
    auto coordinator = std::make_shared<FilterOptionPickerCoordinator>();
    auto presenter = std::make_shared<FilterOptionPickerPresenter>(coordinator);
    auto interactor = std::make_shared<FilterOptionPickerInteractor>(presenter, pickerData);
    auto controller = std::make_shared<FilterOptionPickerViewController>(interactor);
    // Both links back are weak, so the caller must hold the returned controller. The picker's
    // delegate isn't set here either: the caller assigns it, and until then confirming just closes
    // the sheet.
    presenter->view = controller;
    coordinator->viewController = controller;
    return controller;
}

}  // namespace Rovada
