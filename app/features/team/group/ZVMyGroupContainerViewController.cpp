// ZVMyGroupContainerViewController.cpp — the my-group screen: search, filters, segments, pages,
// selection and the text message.
#include "features/team/group/ZVMyGroupContainerViewController.h"

#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/TextMeasurement.h>

#include <algorithm>
#include <cmath>

#include "features/team/ZVTeamEnvironment.h"
#include "features/team/ZVTeamText.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/rest/models/ZVSellerTelephone.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/uikit/filters/ZVFilterSources.h"
#include "platform/uikit/filters/ZVFilterV2ViewController.h"

namespace Zadovov {

namespace zv_my_group_container_view_controller {
namespace {

// Tabs and line breaks count as blank at both ends, while blanks inside the text stay. "  a b "
// has begin 2 and end 5, so substr(2, 3) gives "a b". A text of blanks alone stops the first loop
// at its end, leaving begin equal to end and an empty result. Comparing the four characters
// directly keeps the test free of the locale and of negative char values in UTF-8 text.
std::string trimmed(const std::string& text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// The stored country is read again at each call, so a changed country shows the next time
// viewWillAppear sizes the segments.
bool isMexico() {
    return countryType::fromStoredText(ZVPersistencyCoordinator::string(ZVPersistencyKey::country)) == ZVCountryType::mexico;
}

}  // namespace
}  // namespace zv_my_group_container_view_controller

// No value means either that the screen has no model or that the model has no tag; a caller can't
// tell the two apart.
std::optional<std::string> ZVMyGroupContainerViewController::tagType() const {
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    return model ? model->tagType : std::nullopt;
}

void ZVMyGroupContainerViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(sdk::Color::whiteColor());
    root->accessibilityIdentifier = "group.screen";
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    auto me = std::static_pointer_cast<ZVMyGroupContainerViewController>(shared_from_this());
    // The closures below are kept by controls and bar items that this controller itself holds.
    // Capturing it strongly would make a cycle that never frees the screen, so each one locks the
    // weak pointer and does nothing once the screen is gone.
    std::weak_ptr<ZVMyGroupContainerViewController> weak = me;
    const auto primary = VizDS::VizColors::primary();

    setTitle(model ? (model->showingIndicators ? model->_indicatorName : teamText("my_group.title")) : std::string());

    searchBar = std::make_shared<sdk::SearchBar>();
    searchBar->accessibilityIdentifier = "group.search";
    searchBar->placeholder = teamText("my_group.search_placeholder");
    searchBar->cancelButton()->accessibilityIdentifier = "group.searchCancel";
    searchBar->setTintColor(primary);
    root->addSubview(searchBar);

    filterButton = sdk::Button::make();
    filterButton->accessibilityIdentifier = "group.filter";
    filterButton->accessibilityLabel = teamText("my_group.filter");
    filterButton->setImage(sdk::Image::named("ic-filter-orange").withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate));
    filterButton->setTintColor(primary);
    filterButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->filterPressed(); },
                            sdk::ControlEvent::touchUpInside);
    root->addSubview(filterButton);

    std::vector<std::string> segments;
    // Segments exist only when there are at least two pages to choose between. With fewer, the
    // list stays empty: no index is selected, no targets are made, and layoutViews never divides
    // by the number of targets.
    if (model && model->groupViewControllers.size() > 1)
        segments = {teamText("my_group.segment_leader"), teamText("my_group.segment_consultant")};
    segmentedControl = std::make_shared<sdk::SegmentedControl>(segments);
    segmentedControl->accessibilityIdentifier = "group.segments";
    if (!segments.empty()) segmentedControl->setSelectedSegmentIndex(0);
    segmentedControl->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->segmentedDidChange(); },
                                sdk::ControlEvent::valueChanged);
    root->addSubview(segmentedControl);
    // A finger's tap on a segment: one transparent target over each segment.
    for (std::size_t i = 0; i < segments.size(); ++i) {
        auto target = sdk::Button::make(sdk::Button::Type::custom);
        target->accessibilityIdentifier = "group.segment." + std::to_string(i);
        target->setTitle(segments[i]);
        // The index is captured by value, because the loop variable is gone when the tap comes.
        // The tap is passed to the segmented control instead of changing activeTab here, which
        // leaves segmentedDidChange as the place where a segment's choice takes effect.
        target->addAction(
            [weak, i](sdk::Control&) {
                if (auto self = weak.lock()) self->segmentedControl->tapSegment(i);
            },
            sdk::ControlEvent::touchUpInside);
        segmentedControl->addSubview(target);
        segmentTargets_.push_back(target);
    }

    containerView = std::make_shared<sdk::View>();
    root->addSubview(containerView);
    pageViewController_ = std::make_shared<sdk::PageViewController>();
    // Containment goes in this order: the child is added, its view enters the hierarchy, and then
    // the child is told it has a parent.
    addChild(pageViewController_);
    containerView->addSubview(pageViewController_->view());
    pageViewController_->didMoveToParent(shared_from_this());
    pageViewController_->dataSource = std::static_pointer_cast<sdk::PageViewControllerDataSource>(me);
    pageViewController_->delegate = std::static_pointer_cast<sdk::PageViewControllerDelegate>(me);
    if (model && !model->groupViewControllers.empty())
        pageViewController_->setViewControllers({model->groupViewControllers.front()},
                                                sdk::PageViewController::NavigationDirection::forward, true);

    viewSendMessage = std::make_shared<sdk::View>();
    viewSendMessage->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    viewSendMessage->setHidden(true);
    root->addSubview(viewSendMessage);
    labelSellersSelected = std::make_shared<sdk::Label>();
    labelSellersSelected->accessibilityIdentifier = "group.selectedCount";
    // Written at the bar's size, the count shrinks to the room beside the send button, down to
    // 70 % of that size, before its text is cut.
    labelSellersSelected->font = sdk::Font::systemFont(15);
    labelSellersSelected->adjustsFontSizeToFitWidth = true;
    // With the 15-point font above, the text can shrink to 10.5 points.
    labelSellersSelected->minimumScaleFactor = 0.7;
    viewSendMessage->addSubview(labelSellersSelected);
    sendMessageButton = sdk::Button::make();
    sendMessageButton->accessibilityIdentifier = "group.sendMessage";
    sendMessageButton->setTitle(teamText("my_group.send_message"));
    sendMessageButton->setTitleColor(primary);
    sendMessageButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->sendMessageButtonPressed(); },
                                 sdk::ControlEvent::touchUpInside);
    viewSendMessage->addSubview(sendMessageButton);

    // The three bar items are built once and kept; setupButtons then moves them in and out of the
    // navigation bar as selection starts and ends.
    barButtonItemSelect = sdk::BarButtonItem::make(teamText("my_group.select"), [weak] {
        if (auto self = weak.lock()) self->barButtonSelectPressed();
    });
    barButtonItemSelect->accessibilityIdentifier = "group.select";
    barButtonItemOk = sdk::BarButtonItem::make(teamText("accept"), [weak] {
        if (auto self = weak.lock()) self->barButtonOKPressed();
    });
    barButtonItemOk->accessibilityIdentifier = "group.selectDone";
    barButtonItemSelectAll = sdk::BarButtonItem::make(teamText("my_group.select_all"), [weak] {
        if (auto self = weak.lock()) self->barButtonSelectAllPressed();
    });
    barButtonItemSelectAll->accessibilityIdentifier = "group.selectAll";
    for (const auto& item : {barButtonItemSelect, barButtonItemOk, barButtonItemSelectAll}) item->tintColor = primary;

    if (model) {
        // enableControls changes views, which belongs on the main thread, so the work is queued
        // there whatever thread the model reports from. The inner closure holds a weak pointer
        // too, since the screen may close before its turn comes. The two callbacks after this one
        // run directly on the thread that calls them.
        model->onDataSourceChanged = [weak] {
            sdk::DispatchQueue::main().async([weak] {
                if (auto self = weak.lock()) self->enableControls();
            });
        };
        model->onUserSelected = [weak](const ZVUser& user, const std::string& type) {
            if (auto self = weak.lock()) self->openProfile(user, type);
        };
        model->onUpdateSelectedCount = [weak] {
            // The tab is read when the callback runs, so the count is that of the page chosen by
            // then.
            if (auto self = weak.lock()) self->updateMessageBar(self->activeTab);
        };
    }
    // These calls come last because they use what was built above: the targets' colours need the
    // selected index, setupButtons needs the bar items and the message bar, and the search may
    // answer through the model's callbacks.
    updateSegmentTargets();
    setupButtons();
    reloadWithSearchText();
}

void ZVMyGroupContainerViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    if (model && model->isOnlyNumbers) {
        // Back from a profile opened by a code: the group again, unsearched.
        searchBar->setText("");
        model->search(std::string(), false, 0, true, false);
    }
    searchBar->delegate = std::static_pointer_cast<sdk::SearchBarDelegate>(
        std::static_pointer_cast<ZVMyGroupContainerViewController>(shared_from_this()));
    searchBar->showsSearchResultsButton = false;
    searchBar->setShowsCancelButton(false);
    // Done on the first appearance only; the optional remembers that. layoutViews has to run first
    // because the offset is computed from the bar's frame. A bar 320 wide with 220 kept free gives
    // (320 - 220) / 2 = 50; with 70 kept free it gives 125. The end of editing uses the same
    // offset again.
    if (!_offsetForSearchPlaceholderWidth) {
        layoutViews();
        // The glass and the placeholder are drawn near the middle of the bar, keeping this much room free.
        _offsetForSearchPlaceholderWidth = model && model->showingIndicators ? 70 : 220;
        _offsetForSearchPlaceholder = sdk::Point{(searchBar->frame().width() - *_offsetForSearchPlaceholderWidth) / 2, 0};
        searchBar->setPositionAdjustment(_offsetForSearchPlaceholder, sdk::SearchBar::Icon::search);
    }
    // Outside Mexico the height is 0. The segmented control still exists, but layoutViews hides it
    // and the pages move up into its place. The layoutViews call at the end of this method is what
    // applies the new height.
    constraintHeightSegmentedControl = zv_my_group_container_view_controller::isMexico() ? segmentedHeight : 0;
    // With indicators shown the filter button stays away for good: the two editing callbacks check
    // the same flag before they call setFilterButtonHidden, so ending a search does not bring it
    // back.
    if (model && model->showingIndicators) {
        constraintWidthFilterButton = hiddenFilterButtonWidth;
        filterButton->setHidden(true);
    }
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
    layoutViews();
}

void ZVMyGroupContainerViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    layoutViews();
}

// Places everything from the top down: search bar and filter button, segments, pages, message bar.
// The constraint fields are its inputs, so a caller changes a field first and then calls this,
// inside an animation block if the change should be seen to move. It can be repeated freely, as it
// derives each frame afresh from the bounds and those fields.
void ZVMyGroupContainerViewController::layoutViews() {
    const auto bounds = view()->bounds();
    // Before the view has a size, a width of 375 stands in, so that the subtractions below do not
    // start from zero.
    const double width = bounds.width() > 0 ? bounds.width() : 375;
    const double top = bounds.minY() + view()->safeAreaInsets().top;
    const double searchHeight = constraintHeightSearchBar;
    searchBar->setFrame(sdk::Rect(0, top, std::max(0.0, width - constraintWidthFilterButton), searchHeight));
    searchBar->layoutIfNeeded();
    filterButton->setFrame(sdk::Rect(width - constraintWidthFilterButton, top, constraintWidthFilterButton, searchHeight));
    const double segmentTop = top + searchHeight;
    segmentedControl->setFrame(sdk::Rect(16, segmentTop, width - 32, constraintHeightSegmentedControl));
    segmentedControl->setHidden(constraintHeightSegmentedControl <= 0);
    // The targets are subviews of the segmented control, so their x starts at 0 and not at the
    // 16-point margin. For a width of 375 and two segments, each is (375 - 32) / 2 = 171.5 wide,
    // and they start at 0 and 171.5.
    for (std::size_t i = 0; i < segmentTargets_.size(); ++i) {
        const double segmentWidth = (width - 32) / static_cast<double>(segmentTargets_.size());
        segmentTargets_[i]->setFrame(sdk::Rect(segmentWidth * static_cast<double>(i), 0, segmentWidth, constraintHeightSegmentedControl));
    }
    const double pagesTop = segmentTop + constraintHeightSegmentedControl;
    // The lower edge of the pages is also the top of the message bar. With the bar closed its
    // height is 0 and the pages reach the safe area; opening it by 50 points would lift this edge
    // by 50. The heights below are kept from going negative when little room is left.
    const double bottom = bounds.maxY() - view()->safeAreaInsets().bottom - constraintHeightViewSendMessageLabel;
    containerView->setFrame(sdk::Rect(0, pagesTop, width, std::max(0.0, bottom - pagesTop)));
    if (pageViewController_) {
        pageViewController_->view()->setFrame(sdk::Rect(0, 0, width, std::max(0.0, bottom - pagesTop)));
        // The shown list follows the pager's new size: the pager places a page only as it moves
        // to it, and a list left at its first size would run on under the tab bar.
        for (const auto& shown : pageViewController_->viewControllers())
            if (auto page = shown ? shown->viewIfLoaded() : nullptr) page->setFrame(pageViewController_->view()->bounds());
    }
    viewSendMessage->setFrame(sdk::Rect(0, bottom, width, constraintHeightViewSendMessageLabel));
    // The send button takes its title's width at the trailing edge; the count takes the rest and
    // shrinks its text rather than cut it.
    const double buttonWidth = std::min(width / 2, sendMessageButton->intrinsicContentSize().width + 8);
    sendMessageButton->setFrame(sdk::Rect(width - 16 - buttonWidth, 0, buttonWidth, constraintHeightViewSendMessageLabel));
    labelSellersSelected->setFrame(
        sdk::Rect(16, 0, std::max(0.0, width - 16 - buttonWidth - 8 - 16), constraintHeightViewSendMessageLabel));
}

// The targets lie over the segments and carry their colours, so they do not follow the control by
// themselves. This has to be called after a change of the selected index, as viewDidLoad and
// showPage do.
void ZVMyGroupContainerViewController::updateSegmentTargets() {
    const auto primary = VizDS::VizColors::primary();
    for (std::size_t i = 0; i < segmentTargets_.size(); ++i) {
        const bool selected = static_cast<int>(i) == segmentedControl->selectedSegmentIndex();
        segmentTargets_[i]->setBackgroundColor(selected ? primary : sdk::Color::hex("#F8F8F8"));
        segmentTargets_[i]->setTitleColor(selected ? sdk::Color::whiteColor() : primary);
    }
}

// Starts a search from the text in the bar and ends any selection under way. The controls are
// switched off until the model reports a changed data source, which leads to enableControls.
// Paging is not touched here, so callers that need the first page call resetPaging beforehand.
void ZVMyGroupContainerViewController::reloadWithSearchText() {
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    if (!model) return;
    filterButton->setEnabled(false);
    segmentedControl->setEnabled(false);
    for (const auto& item : navigationItem().rightBarButtonItems) item->isEnabled = false;
    _isSelecting = false;
    applySelectionMode();
    // A field without text searches as empty, so the controls always come back.
    auto text = zv_my_group_container_view_controller::trimmed(searchBar->text());
    // Trimming has to come first, or outer blanks would turn into underscores as well. " Ana Maria
    // " is sent as "Ana_Maria"; two blanks in the middle would give two underscores.
    for (auto& c : text)
        if (c == ' ') c = '_';
    model->search(text, false, 0, true, false);
    // A search that sends nothing (a code opens the profile, or no one is signed in) leaves
    // nothing to wait for.
    if (!model->user || (model->isOnlyNumbers && !model->showingIndicators)) enableControls();
}

void ZVMyGroupContainerViewController::enableControls() {
    filterButton->setEnabled(true);
    segmentedControl->setEnabled(true);
    for (const auto& item : navigationItem().rightBarButtonItems) item->isEnabled = true;
}

// The button's width is taken from the search bar's, so a hidden button hands its room to the
// text. Hiding is immediate; only the change of frames is animated.
void ZVMyGroupContainerViewController::setFilterButtonHidden(bool hidden) {
    constraintWidthFilterButton = hidden ? hiddenFilterButtonWidth : filterButtonWidth;
    filterButton->setHidden(hidden);
    std::weak_ptr<ZVMyGroupContainerViewController> weak =
        std::static_pointer_cast<ZVMyGroupContainerViewController>(shared_from_this());
    sdk::View::animate(0.3, [weak] {
        if (auto self = weak.lock()) self->layoutViews();
    });
}

// While the field is edited, the glass moves from the middle to its normal place, and the filter
// button makes way for the text. searchBarTextDidEndEditing undoes each of these steps, so a
// change to one belongs in the other too.
void ZVMyGroupContainerViewController::searchBarTextDidBeginEditing(sdk::SearchBar& bar) {
    bar.setPositionAdjustment(sdk::Point{0, 0}, sdk::SearchBar::Icon::search);
    bar.setShowsCancelButton(true, true);
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    if (model && !model->showingIndicators) setFilterButtonHidden(true);
}

void ZVMyGroupContainerViewController::searchBarTextDidEndEditing(sdk::SearchBar& bar) {
    bar.setPositionAdjustment(_offsetForSearchPlaceholder, sdk::SearchBar::Icon::search);
    bar.setShowsCancelButton(false, true);
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    if (model && !model->showingIndicators) setFilterButtonHidden(false);
}

void ZVMyGroupContainerViewController::searchTextDidChange(const std::string& text) {
    // Typing alone sends nothing; a text is searched when the search button is pressed. Emptying
    // the field is the exception and acts at once. Unlike reloadWithSearchText, this path leaves
    // selection mode and the controls as they are.
    if (!text.empty()) return;
    // The whole list comes back from its first page, whatever page the search had reached.
    resetPaging();
    if (auto model = viewModel<ZVMyGroupContainerViewModel>()) model->search(std::string(), false, 0, true, false);
}

// Resets the pages of both segments, not just the visible one, and stops at the first index
// without a page model. It has to run before the new search, so that the search does not go on
// from a page reached with the old text or filters.
void ZVMyGroupContainerViewController::resetPaging() {
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    if (!model) return;
    for (std::size_t i = 0; i < model->groupViewControllers.size(); ++i) {
        auto pageModel = model->pageModel(static_cast<int>(i));
        if (!pageModel) break;
        pageModel->paginatedTableHandler.reset();
    }
}

void ZVMyGroupContainerViewController::searchButtonClicked() {
    const auto& text = searchBar->text();
    // The event carries the text as typed, before reloadWithSearchText trims it and replaces its
    // blanks.
    ZVTeamEnvironment::shared().event("Mi Grupo", "Search", text);
    resetPaging();
    reloadWithSearchText();
    // Ending the editing leads to searchBarTextDidEndEditing, which brings the filter button back.
    view()->endEditing(true);
}

void ZVMyGroupContainerViewController::searchCancelClicked() {
    searchBar->setText("");
    view()->endEditing(true);
}

// The chosen filters handed in here are not used; the callback serves as the signal to search
// again from the first page.
void ZVMyGroupContainerViewController::filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>&,
                                                       const std::optional<StructureFilter>&) {
    resetPaging();
    reloadWithSearchText();
}

void ZVMyGroupContainerViewController::presentFilter() {
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    if (!model) return;
    registerFilterScenes();
    auto me = std::static_pointer_cast<ZVMyGroupContainerViewController>(shared_from_this());
    // The stored user is loaded each time the filter opens, so the screen works with the user as
    // saved at that moment.
    presentFilterScreen(*this, model->filterScreenRequest(), std::make_shared<ZVOptionalFilterUser<ZVUser>>(loadStoredUser()),
                        std::static_pointer_cast<ZVFilterV2ViewModelDelegate>(me), std::make_shared<ZVFilterDocumentDatabaseClient>());
}

// The old tab has to be saved before activeTab is overwritten, because showPage compares the two
// to find the direction. didFinishAnimating follows the same order.
void ZVMyGroupContainerViewController::segmentedDidChange() {
    const int previous = activeTab;
    activeTab = segmentedControl->selectedSegmentIndex();
    showPage(previous);
}

void ZVMyGroupContainerViewController::showPage(int previous) {
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    // Segment taps and swipes both end here, and this test keeps them from answering each other:
    // when the tab is already the active one, nothing more is done.
    if (!model || activeTab == previous) return;
    const auto direction = activeTab > previous ? sdk::PageViewController::NavigationDirection::forward
                                                : sdk::PageViewController::NavigationDirection::reverse;
    std::weak_ptr<ZVMyGroupContainerViewController> weak =
        std::static_pointer_cast<ZVMyGroupContainerViewController>(shared_from_this());
    // The tab is copied, so a later change of activeTab does not alter this queued step. Going
    // from 0 to 1 moves forward, from 1 to 0 in reverse. The page change waits for the next turn
    // of the main queue, so a pager callback that led here can return first; screen, model and
    // page are looked up again by then.
    const int tab = activeTab;
    sdk::DispatchQueue::main().async([weak, tab, direction] {
        auto self = weak.lock();
        auto model = self ? self->viewModel<ZVMyGroupContainerViewModel>() : nullptr;
        auto page = model ? model->page(tab) : nullptr;
        if (page) self->pageViewController_->setViewControllers({page}, direction, false);
    });
    segmentedControl->setSelectedSegmentIndex(activeTab);
    updateSegmentTargets();
    // updateMessageBar opens the bar as well as writing the count, so outside selection mode a
    // change of tab must not call it.
    if (_isSelecting) updateMessageBar(activeTab);
}

std::shared_ptr<sdk::ViewController> ZVMyGroupContainerViewController::viewControllerBefore(
    sdk::PageViewController&, const std::shared_ptr<sdk::ViewController>& of) {
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    if (!model) return nullptr;
    const auto& pages = model->groupViewControllers;
    // Pages are matched by identity, not by content. Returning nothing for the first page, or for
    // a controller that is not in the list, tells the pager there is nothing to swipe back to.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i] == of) return i == 0 ? nullptr : pages[i - 1];
    return nullptr;
}

std::shared_ptr<sdk::ViewController> ZVMyGroupContainerViewController::viewControllerAfter(
    sdk::PageViewController&, const std::shared_ptr<sdk::ViewController>& of) {
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    if (!model) return nullptr;
    const auto& pages = model->groupViewControllers;
    // The mirror of viewControllerBefore: the last page has no successor, so a forward swipe ends
    // there and does not wrap around.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i] == of) return i + 1 < pages.size() ? pages[i + 1] : nullptr;
    return nullptr;
}

void ZVMyGroupContainerViewController::didFinishAnimating(sdk::PageViewController& pages, bool,
                                                          const std::vector<std::shared_ptr<sdk::ViewController>>&, bool) {
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    const auto shown = pages.viewControllers();
    if (!model || shown.empty()) return;
    // The page actually on show decides, not the two flags, which are ignored. After a swipe that
    // was given up, the same page is found, activeTab keeps its value and showPage returns at
    // once.
    for (std::size_t i = 0; i < model->groupViewControllers.size(); ++i) {
        if (model->groupViewControllers[i] != shown.front()) continue;
        const int previous = activeTab;
        activeTab = static_cast<int>(i);
        showPage(previous);
        return;
    }
}

void ZVMyGroupContainerViewController::openProfile(const ZVUser& user, const std::string& type) {
    auto screen = ZVTeamEnvironment::shared().profileScreen(user, type);
    if (auto navigation = navigationController(); navigation && screen) navigation->pushViewController(screen, true);
}

// MARK: Selection and messages

void ZVMyGroupContainerViewController::barButtonSelectPressed() {
    _isSelecting = true;
    applySelectionMode();
}

void ZVMyGroupContainerViewController::barButtonOKPressed() {
    _isSelecting = false;
    applySelectionMode();
}

void ZVMyGroupContainerViewController::barButtonSelectAllPressed() {
    // Works on the active tab alone. The count is not redrawn here; that is left to the
    // onUpdateSelectedCount callback set in viewDidLoad.
    if (auto model = viewModel<ZVMyGroupContainerViewModel>()) model->toggleSelectAll(activeTab);
}

void ZVMyGroupContainerViewController::applySelectionMode() {
    // The model has to learn the mode before setupButtons runs, because the message bar that opens
    // there asks the model for its selected count.
    if (auto model = viewModel<ZVMyGroupContainerViewModel>()) model->setSelecting(_isSelecting);
    setupButtons();
    constraintHeightSearchBar = _isSelecting ? selectingSearchBarHeight : searchBarHeight;
    const double alpha = _isSelecting ? 0 : 1;
    filterButton->setAlpha(alpha);
    searchBar->setAlpha(alpha);
    // Transparent controls take no touches.
    filterButton->isUserInteractionEnabled = !_isSelecting;
    searchBar->isUserInteractionEnabled = !_isSelecting;
    std::weak_ptr<ZVMyGroupContainerViewController> weak =
        std::static_pointer_cast<ZVMyGroupContainerViewController>(shared_from_this());
    // The search bar's new height was set above, so layoutViews moves the frames to it within the
    // animation while the controls have already turned transparent.
    sdk::View::animate(0.3, [weak] {
        if (auto self = weak.lock()) self->layoutViews();
    });
}

void ZVMyGroupContainerViewController::setupButtons() {
    // The items go on the navigation item of the controller that contains this one, when there is
    // such a host. Without it no bar buttons are placed, but the message bar still opens and
    // closes with the mode.
    auto host = ContainerSetupButtonsProtocol::containerViewController(shared_from_this());
    if (host) host->navigationItem().rightBarButtonItems.clear();
    navigationItem().leftBarButtonItems.clear();
    if (_isSelecting) {
        if (host) {
            host->navigationItem().setRightBarButtonItem(barButtonItemOk);
            host->navigationItem().setLeftBarButtonItem(barButtonItemSelectAll);
        }
        updateMessageBar(activeTab);
    } else {
        if (host) {
            host->navigationItem().setRightBarButtonItem(barButtonItemSelect);
            host->navigationItem().leftBarButtonItems.clear();
        }
        // Height 0 gives the bar's room back to the pages. The bar is hidden at once, and the
        // pages then grow over the animation.
        constraintHeightViewSendMessageLabel = 0;
        viewSendMessage->setHidden(true);
        layoutMessageBar();
    }
}

void ZVMyGroupContainerViewController::layoutMessageBar() {
    // The selection bar opens and closes over 0.3 seconds.
    std::weak_ptr<ZVMyGroupContainerViewController> weak =
        std::static_pointer_cast<ZVMyGroupContainerViewController>(shared_from_this());
    sdk::View::animate(0.3, [weak] {
        if (auto self = weak.lock()) self->layoutViews();
    });
}

void ZVMyGroupContainerViewController::updateMessageBar(int page) {
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    if (!model) return;
    viewSendMessage->setHidden(false);
    // A count of 0 keeps the bar open but disables the button and dims it to half. Exactly 1 has
    // its own sentence; other counts, 0 included, are put into the group text.
    const int count = model->selectedCount(page);
    sendMessageButton->setEnabled(count > 0);
    labelSellersSelected->setText(count == 1 ? teamText("my_group.single_selected_zk")
                                             : teamFormat("my_group.group_selected_zk", std::to_string(count)));
    sendMessageButton->setAlpha(count > 0 ? 1 : 0.5);
    constraintHeightViewSendMessageLabel = messageBarHeight;
    layoutMessageBar();
}

void ZVMyGroupContainerViewController::showMessageOptions() {
    auto sheet = sdk::AlertController::make("", "", sdk::AlertController::Style::actionSheet);
    std::weak_ptr<ZVMyGroupContainerViewController> weak =
        std::static_pointer_cast<ZVMyGroupContainerViewController>(shared_from_this());
    sheet->addAction(sdk::AlertAction::make(teamText("profile.action_sms"), sdk::AlertAction::Style::defaultStyle,
                                            [weak](sdk::AlertAction&) {
                                                if (auto self = weak.lock()) self->confirmTextMessage();
                                            }));
    sheet->addAction(sdk::AlertAction::make(teamText("cancel"), sdk::AlertAction::Style::cancel));
    // Where the sheet appears as a popover it needs something to point at. An empty rectangle in
    // the middle of the view, with no arrow directions allowed, centres it.
    if (const auto& popover = sheet->popoverPresentationController()) {
        popover->sourceView = view();
        const auto bounds = view()->bounds();
        popover->sourceRect = sdk::Rect(bounds.midX(), bounds.midY(), 0, 0);
        popover->permittedArrowDirections = 0;
    }
    present(sheet, true);
}

void ZVMyGroupContainerViewController::confirmTextMessage() {
    auto model = viewModel<ZVMyGroupContainerViewModel>();
    if (!model) return;
    // The numbers are gathered before the question is shown and copied into its action, so
    // accepting sends to the members selected at this point. A member counts only with a number in
    // the first telephone entry: of three selected members, one of them without telephones, two
    // numbers remain.
    std::vector<std::string> recipients;
    for (const auto& member : model->selectedUsers(activeTab)) {
        if (!member.telephones || member.telephones->empty()) continue;
        if (const auto& number = member.telephones->front().telephone) recipients.push_back(*number);
    }
    auto alert = sdk::AlertController::make(teamText("profile.send_sms_message"), "");
    std::weak_ptr<ZVMyGroupContainerViewController> weak =
        std::static_pointer_cast<ZVMyGroupContainerViewController>(shared_from_this());
    alert->addAction(sdk::AlertAction::make(teamText("accept"), sdk::AlertAction::Style::defaultStyle,
                                            [weak, recipients](sdk::AlertAction&) {
                                                if (auto self = weak.lock()) self->composeTextMessage("", recipients);
                                            }));
    present(alert, true);
}

void ZVMyGroupContainerViewController::composeTextMessage(const std::string& body, const std::vector<std::string>& recipients) {
    // The body, numbers and delegate are set before the composer is asked for. If it gives none,
    // nothing is presented and the screen stays as it is.
    messageCompose->body = body;
    messageCompose->phoneNumbers = recipients;
    messageCompose->delegate = std::static_pointer_cast<ZVComposeBuilderProtocol>(
        std::static_pointer_cast<ZVMyGroupContainerViewController>(shared_from_this()));
    if (auto composer = messageCompose->messageComposer()) present(composer, true);
}

}  // namespace Zadovov
