// ZVIndicatorsV2ContainerViewController.cpp — the cycle list and position, the arrows, the
// embedded indicators screen and Peru's structure filter.
#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"

#include <algorithm>

#include <VizDS/VizDS.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/ui/Navigation.h>

#include "features/indicators/ZVIndicatorsFilterRequest.h"
#include "features/indicators/ZVIndicatorsStructureSource.h"
#include "features/indicators/ZVIndicatorsRequestRules.h"
#include "features/indicators/ZVIndicatorsRequestStrategy.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/filters/ZVFilterV2ViewController.h"

namespace Zadovov {

namespace {

// Shows one cycle's indicators at a time, with arrows to step through the cycles and, for Peru, a
// structure filter. The view model loads the cycle list, keeps the current cycle and its index,
// and reports changes through callbacks the screen binds. Once the list is there, the screen
// embeds the indicators screen; from then on a step or a filter choice reloads the embedded model
// instead of building a new one. The user's own cycle is told apart by object identity, so the
// shared pointer from the user's record is passed along and not copied.
std::string text(std::string_view key) { return localizedForStoredCountry(key); }

// The filter starts at page 1 with 20 entries to a page. Without a user the code is left out of
// the properties, not set to zero.
std::shared_ptr<ZVRequestFilter> makeRequestFilter(const std::optional<ZVUser>& user) {
    auto filter = std::make_shared<ZVRequestFilter>(std::make_shared<ZVIndicatorsRequestStrategy>());
    ZVParameters properties;
    if (user) properties[std::string(ZVRequestFilter::userCode)] = user->code;
    properties[std::string(ZVRequestFilter::page)] = 1;
    properties[std::string(ZVRequestFilter::pageSize)] = 20;
    filter->customProperties = properties;
    return filter;
}

// Hands out the very object of the user's record, which isOwnCycle later compares by address. A
// user without a cycle, or no user, gets a fresh one, so the current cycle is not null after
// construction.
std::shared_ptr<ZVCycle> ownCycle(const std::optional<ZVUser>& user) {
    return user && user->currentCycle ? user->currentCycle : std::make_shared<ZVCycle>();
}

}  // namespace

// MARK: View model

ZVIndicatorsV2ContainerViewModel::ZVIndicatorsV2ContainerViewModel()
    : user(loadStoredUser()), tagType(std::string("myIndicators")) {
    currentCycle = ownCycle(user);
    requestFilter = makeRequestFilter(user);
    graphQLProtocol = std::make_shared<GraphQLCycleClient>(VizGraphQLClient::VizGraphQLClient::shared());
}

ZVIndicatorsV2ContainerViewModel::ZVIndicatorsV2ContainerViewModel(std::optional<ZVUser> person, std::string screenTitle)
    : title(std::move(screenTitle)), user(std::move(person)) {
    // The person has been moved into the member, so everything from here on reads the member and
    // not the parameter.
    currentCycle = ownCycle(user);
    const auto stored = loadStoredUser();
    // The tag for own indicators needs a stored user, a person and equal codes; if either is
    // missing, the person counts as someone else.
    tagType = std::string(stored && user && stored->code == user->code ? "myIndicators" : "sellerDetailIndicators");
    requestFilter = makeRequestFilter(user);
    graphQLProtocol = std::make_shared<GraphQLCycleClient>(VizGraphQLClient::VizGraphQLClient::shared());
}

// Fetches the cycles around the current one, sorts them, reports the position and then hands user
// and cycle over for embedding. It can run again after a failure; a failed fetch leaves the
// earlier list in place.
void ZVIndicatorsV2ContainerViewModel::loadCycles() {
    if (!graphQLProtocol) return;
    std::weak_ptr<ZVIndicatorsV2ContainerViewModel> weak = weak_from_this();
    graphQLProtocol->fetchCycles(currentCycle ? currentCycle->number() : 0, -10,
                                 [weak](Result<std::vector<ZVCycleNumberRecord>> result) {
        // The model may be gone when the answer arrives; the weak pointer then drops it. As with
        // the other callbacks here, the model must be owned by a shared_ptr for this to work.
        auto self = weak.lock();
        if (!self) return;
        if (!result.isSuccess()) {
            if (self->onCyclesFailed) self->onCyclesFailed(text("error_indicators.could_not_load_content"));
            return;
        }
        self->dolmCycles = *result.successValue();
        std::vector<std::shared_ptr<ZVCycle>> list;
        // A record without a number becomes cycle 0 and is kept in the list. These are new
        // objects, distinct from the current cycle even where the number is the same.
        for (const auto& record : *self->dolmCycles)
            list.push_back(std::make_shared<ZVCycle>(ZVCycle::withNumber(record.number.value_or(0))));
        // Ascending order gives the arrows their meaning: index - 1 is the earlier cycle and index
        // + 1 the later one. The gateway's own order is therefore not relied on.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->number() < b->number(); });
        self->cycles = std::move(list);
        // Needs the list stored above, as it returns at once without one. It runs before the
        // embedding, so the arrows are already right when the indicators start to load.
        self->reportPosition();
        // Without a person there is nothing to embed: the failure is shown instead.
        if (!self->user) {
            if (self->onCyclesFailed) self->onCyclesFailed(text("error_indicators.could_not_load_content"));
            return;
        }
        if (self->onDataSourceLoaded) self->onDataSourceLoaded(self->user, self->currentCycle);
    });
}

// Finds the current cycle in the list by number and reports its index with the list's size. With
// the current cycle second of three it reports 1 and 3. A cycle that is not in the list is
// reported at index 0, and among equal numbers the last one wins.
void ZVIndicatorsV2ContainerViewModel::reportPosition() {
    if (!cycles) return;
    currentIndex = 0;
    const auto number = currentCycle ? currentCycle->cycleNumber() : 0;
    for (std::size_t i = 0; i < cycles->size(); ++i)
        if ((*cycles)[i]->cycleNumber() == number) currentIndex = static_cast<int>(i);
    if (onCurrentIndexChanged) onCurrentIndexChanged(currentIndex, static_cast<int>(cycles->size()));
}

// The cycle is set first because reportPosition looks it up. Listeners hear of the new cycle
// before the new position, so the label and the reload come ahead of the arrows.
void ZVIndicatorsV2ContainerViewModel::changeCycle(std::shared_ptr<ZVCycle> cycle) {
    currentCycle = std::move(cycle);
    if (onCurrentCycleChanged) onCurrentCycleChanged(currentCycle);
    reportPosition();
}

void ZVIndicatorsV2ContainerViewModel::showPreviousCycle() {
    const int target = currentIndex - 1;
    // A press before the list has loaded, or at the first cycle, where the target is -1, does
    // nothing. The check stands on its own and does not depend on the arrow being disabled.
    if (!cycles || target < 0 || target >= static_cast<int>(cycles->size())) return;
    changeCycle((*cycles)[static_cast<std::size_t>(target)]);
}

void ZVIndicatorsV2ContainerViewModel::showNextCycle() {
    const int target = currentIndex + 1;
    // At the last of three cycles the index is 2 and the target 3, which is past the end, so the
    // press is ignored.
    if (!cycles || target < 0 || target >= static_cast<int>(cycles->size())) return;
    changeCycle((*cycles)[static_cast<std::size_t>(target)]);
}

// MARK: Screen

ZVIndicatorsV2ContainerViewController::ZVIndicatorsV2ContainerViewController()
    : countryType(countryType::current()), changeCycle(std::make_shared<ZVCycle>()) {
    // The default leaves the cycle out, because embedIndicators passes its number to
    // loadIndicators itself. Whoever replaces this function receives the cycle as well.
    makeIndicatorsModel = [](const std::optional<ZVUser>& user, const std::shared_ptr<ZVCycle>&) {
        return makeIndicatorsViewModel(user);
    };
}

std::shared_ptr<ZVIndicatorsV2ContainerViewModel> ZVIndicatorsV2ContainerViewController::model() const {
    return viewModel<ZVIndicatorsV2ContainerViewModel>();
}

std::optional<std::string> ZVIndicatorsV2ContainerViewController::tagType() const {
    auto m = model();
    return m ? m->tagType : std::nullopt;
}

// Keeps the two digits after the first four: 202305 gives "05" and a five-digit 20231 gives "1". A
// number of four digits or fewer is shown whole, since there is nothing after the fourth.
std::string formattedCycleNumber(const ZVCycle& cycle) {
    const std::string text = std::to_string(cycle.number());
    return text.size() >= 5 ? text.substr(4, 2) : text;
}

// With a text of "Cycle %@", cycle 202305 reads "Cycle 05"; with plain "Cycle" the number is
// appended after a space and the result is the same.
std::string ZVIndicatorsV2ContainerViewController::cycleText(const std::shared_ptr<ZVCycle>& cycle) const {
    // Before any cycle is set the label reads "-".
    const std::string number = cycle ? formattedCycleNumber(*cycle) : std::string("-");
    const std::string format = text("indicators.cycle");
    // The key is a format with one text; an older text without one reads before the number.
    if (format.find("%@") == std::string::npos) return format + " " + number;
    return sdk::formatString(format, {sdk::FormatArgument(number)});
}

void ZVIndicatorsV2ContainerViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = std::string(screenIdentifier);
    root->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    std::weak_ptr<ZVIndicatorsV2ContainerViewController> weak =
        std::static_pointer_cast<ZVIndicatorsV2ContainerViewController>(shared_from_this());
    // Builds one arrow button and adds it to the view. The lambda is used only inside this method,
    // so it may capture by reference, but the press handler outlives it and takes its captures by
    // value.
    auto arrow = [&](std::string_view id, std::string_view image, void (ZVIndicatorsV2ContainerViewController::*action)()) {
        auto button = sdk::Button::make();
        button->accessibilityIdentifier = std::string(id);
        button->setImage(arrowImage(image));
        button->setTintColor(VizDS::VizColors::primary());
        button->addAction([weak, action](sdk::Control&) { if (auto self = weak.lock()) ((*self).*action)(); },
                          sdk::ControlEvent::touchUpInside);
        root->addSubview(button);
        return button;
    };
    previousCycleButton = arrow(previousIdentifier, previousArrowImageName, &ZVIndicatorsV2ContainerViewController::previousCycleButtonPressed);
    nextCycleButton = arrow(nextIdentifier, nextArrowImageName, &ZVIndicatorsV2ContainerViewController::nextCycleButtonPressed);
    cycleLabel = std::make_shared<sdk::Label>();
    cycleLabel->accessibilityIdentifier = std::string(cycleIdentifier);
    cycleLabel->font = sdk::Font::boldSystemFont(18);
    cycleLabel->textAlignment = sdk::TextAlignment::center;
    // A placeholder that stands until setupView writes the model's cycle.
    cycleLabel->setText(cycleText(nullptr));
    root->addSubview(cycleLabel);
    container = std::make_shared<sdk::View>();
    root->addSubview(container);
    // For other countries the button stays null, and setupButtons then leaves the navigation bar
    // alone.
    if (countryType == ZVCountryType::peru) {
        barButtonFilter = sdk::BarButtonItem::make(text("indicators.filter"), [weak] {
            if (auto self = weak.lock()) self->didTouchFilter();
        });
        barButtonFilter->accessibilityIdentifier = std::string(filterIdentifier);
        barButtonFilter->tintColor = VizDS::VizColors::primary();
    }
    // Opened by its scene alone (the side menu's option), it shows the signed-in user's own.
    if (!model()) {
        auto own = std::make_shared<ZVIndicatorsV2ContainerViewModel>();
        own->title = text("profile.myIndicators");
        // Has to be in place before the calls below, since they take the model from here and do
        // nothing without one.
        baseViewModel = own;
    }
    if (auto m = model()) m->loadCycles();
    setupView();
    bindViewModel();
}

void ZVIndicatorsV2ContainerViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // The container is created after the arrows and the label, so its presence means that all of
    // them can be placed.
    if (!container) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    double top = insets.top;
    previousCycleButton->setFrame(sdk::Rect(16, top + 8, 48, 40));
    // At a width of 375 the previous arrow spans 16 to 64, the label 72 to 303 and this arrow 311
    // to 359, with 8 points between them.
    nextCycleButton->setFrame(sdk::Rect(bounds.width() - 64, top + 8, 48, 40));
    cycleLabel->setFrame(sdk::Rect(72, top + 8, bounds.width() - 144, 40));
    // The indicators end where the tab bar begins.
    const double bottom = contentBottom(*this);
    // 56 is the strip of the arrows: 8 above, 40 for the buttons and 8 below. The lower limit of
    // zero keeps the height from going negative when the screen is very short.
    container->setFrame(sdk::Rect(0, top + 56, bounds.width(), std::max(0.0, bottom - top - 56)));
    container->setClipsToBounds(true);
    // The embedded view is sized by hand here, so it follows the container on every layout.
    if (childViewController) childViewController->view()->setFrame(container->bounds());
}

void ZVIndicatorsV2ContainerViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // Sets the title again on each appearance, because viewWillDisappear blanks it.
    if (auto m = model()) setTitle(m->title);
    setNavigationBarShadowUnlessPaged(*this);
    // On its own the screen fills its own bar; a container asks only the page it shows.
    if (containerViewController(shared_from_this()) == shared_from_this()) setupButtons();
}

void ZVIndicatorsV2ContainerViewController::setupButtons() {
    if (!barButtonFilter) return;
    // The local name hides the member view: here it is the controller whose navigation bar is on
    // screen. The assignment replaces all its right-hand items, so items set there by others are
    // lost.
    if (auto container = containerViewController(shared_from_this())) container->navigationItem().rightBarButtonItems = {barButtonFilter};
}

void ZVIndicatorsV2ContainerViewController::viewWillDisappear(bool animated) {
    ZVViewController::viewWillDisappear(animated);
    // A single space, not the empty string; viewWillAppear puts the real title back.
    setTitle(" ");
}

void ZVIndicatorsV2ContainerViewController::setupView() {
    auto m = model();
    if (!m) return;
    setTitle(m->title);
    cycleLabel->setText(cycleText(m->currentCycle));
}

sdk::Image ZVIndicatorsV2ContainerViewController::arrowImage(std::string_view name) {
    // As a template the image is drawn in the button's tint colour, which is how setArrow turns an
    // arrow grey.
    return sdk::Image::named(std::string(name)).withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate);
}

void ZVIndicatorsV2ContainerViewController::setArrow(const std::shared_ptr<sdk::Button>& button, std::string_view image,
                                                     bool enabled) {
    button->isUserInteractionEnabled = enabled;
    button->setEnabled(enabled);
    button->setImage(arrowImage(image));
    button->setTintColor(enabled ? VizDS::VizColors::primary() : sdk::Color::systemGray());
}

// Connects the model's callbacks to the views. The controller owns the model and the model keeps
// these functions, so they hold the controller weakly to avoid a cycle.
void ZVIndicatorsV2ContainerViewController::bindViewModel() {
    auto m = model();
    if (!m) return;
    std::weak_ptr<ZVIndicatorsV2ContainerViewController> weak =
        std::static_pointer_cast<ZVIndicatorsV2ContainerViewController>(shared_from_this());
    m->onCurrentIndexChanged = [weak](int index, int count) {
        auto self = weak.lock();
        if (!self) return;
        // At index 2 of 3 the next arrow goes off and the previous one stays on. With a single
        // cycle, index 0 of 1, both are off.
        self->setArrow(self->nextCycleButton, nextArrowImageName, index != count - 1);
        self->setArrow(self->previousCycleButton, previousArrowImageName, index != 0);
    };
    m->onCurrentCycleChanged = [weak](const std::shared_ptr<ZVCycle>& cycle) {
        auto self = weak.lock();
        if (!self) return;
        self->changeCycle = cycle;
        self->cycleLabel->setText(self->cycleText(cycle));
        // Until the first cycle list has arrived there is no embedded model, and the step changes
        // just the label. Afterwards the same model loads the new cycle, so the embedded screen
        // stays in place.
        if (auto model = self->model(); model && model->indicatorViewModel)
            model->indicatorViewModel->loadIndicators(cycle ? cycle->number() : 0, self->isOwnCycle(cycle));
    };
    m->onCyclesFailed = [weak](const std::string& message) {
        auto self = weak.lock();
        if (!self) return;
        // The old error is removed and its pointer cleared, so the check below tells whether
        // showGeneralError has put up a new one.
        if (self->errorView_) self->errorView_->removeFromSuperview();
        self->errorView_ = nullptr;
        self->showGeneralError(message, std::nullopt, std::nullopt, true);
        if (!self->errorView_) return;
        self->errorView_->accessibilityIdentifier = std::string(cyclesErrorIdentifier);
        if (self->errorView_->tryAgainButton) self->errorView_->tryAgainButton->accessibilityIdentifier = "indicators.cyclesRetry";
        self->errorView_->onTryAgainDidPressed = [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The error is hidden here because loadCycles has no progress callback that would do
            // it; without this line it would stay over the loaded indicators.
            self->hideGeneralError();
            if (auto model = self->model()) model->loadCycles();
        };
    };
    m->onDataSourceLoaded = [weak](const std::optional<ZVUser>& user, const std::shared_ptr<ZVCycle>& cycle) {
        auto self = weak.lock();
        if (!self) return;
        auto model = self->model();
        // Kept in the model as well as given to the screen: cycle steps and filter choices reach
        // the embedded indicators through this pointer.
        model->indicatorViewModel = self->makeIndicatorsModel(user, cycle);
        self->embedIndicators(model->indicatorViewModel, cycle);
    };
}

void ZVIndicatorsV2ContainerViewController::embedIndicators(std::shared_ptr<ZVIndicatorsViewModel> viewModel,
                                                            const std::shared_ptr<ZVCycle>& cycle) {
    // A second successful load embeds again, so the earlier child has to go first or two
    // indicators screens would lie on top of each other.
    if (childViewController) {
        childViewController->view()->removeFromSuperview();
        childViewController->removeFromParent();
    }
    auto screen = ZVViewController::instantiate<ZVIndicatorsViewController>();
    if (!screen) return;
    // Set before the view is first used, so that the screen has its model by the time its view is
    // put in place.
    screen->baseViewModel = viewModel;
    childViewController = screen;
    // The child is added, then its view, and didMoveToParent closes the sequence once the view is
    // in the hierarchy.
    addChild(screen);
    screen->view()->setFrame(container->bounds());
    container->addSubview(screen->view());
    screen->didMoveToParent(std::static_pointer_cast<ZVIndicatorsV2ContainerViewController>(shared_from_this()));
    // Starts the first load of the indicators; later ones come from onCurrentCycleChanged.
    if (viewModel) viewModel->loadIndicators(cycle ? cycle->number() : 0, isOwnCycle(cycle));
}

// True for the cycle the screen opens with, when the user's record holds one. The list from
// loadCycles is made of new objects, so a cycle reached with the arrows gives false, even after
// stepping back to the same number.
bool ZVIndicatorsV2ContainerViewController::isOwnCycle(const std::shared_ptr<ZVCycle>& cycle) const {
    auto m = model();
    // The same object as the user's record holds, not a cycle of the same number.
    return m && m->user && m->user->currentCycle && cycle && m->user->currentCycle.get() == cycle.get();
}

void ZVIndicatorsV2ContainerViewController::previousCycleButtonPressed() {
    if (auto m = model()) m->showPreviousCycle();
}

void ZVIndicatorsV2ContainerViewController::nextCycleButtonPressed() {
    if (auto m = model()) m->showNextCycle();
}

// Opens the filter screen with this controller as its listener, so the choice comes back through
// filterViewModel. A structure source set from outside takes precedence over the gateway's.
void ZVIndicatorsV2ContainerViewController::didTouchFilter() {
    auto m = model();
    if (!m) return;
    // The filter screen reads and writes the view model's own request filter, so what she chose
    // is there again the next time she opens it.
    presentFilterScreen(*this, std::make_shared<ZVIndicatorsFilterRequest>(m->requestFilter),
                        std::make_shared<ZVIndicatorsFilterUser>(m->user),
                        std::static_pointer_cast<ZVIndicatorsV2ContainerViewController>(shared_from_this()), nullptr,
                        structureSource ? structureSource : std::make_shared<ZVIndicatorsStructureSource>());
}

// Takes just the structure and leaves the list of filters unused. Before the indicators are
// embedded there is nothing to reload, and the choice is not applied to them later.
void ZVIndicatorsV2ContainerViewController::filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>&,
                                                            const std::optional<StructureFilter>& structure) {
    auto m = model();
    if (!m || !m->indicatorViewModel) return;
    // Must precede the reload. No chosen structure is passed on too, so that clearing the filter
    // also takes effect.
    m->indicatorViewModel->structure = indicatorsStructureInput(structure);
    m->indicatorViewModel->reload();
}

std::shared_ptr<ZVIndicatorsV2ContainerViewController> makeIndicatorsScreen() {
    auto screen = ZVViewController::instantiate<ZVIndicatorsV2ContainerViewController>();
    // The scene may yield no screen; building the controller directly covers that case, so the
    // function does not return null.
    if (!screen) screen = std::make_shared<ZVIndicatorsV2ContainerViewController>();
    auto model = std::make_shared<ZVIndicatorsV2ContainerViewModel>();
    model->title = text("profile.myIndicators");
    // With the model set here, viewDidLoad does not create one of its own.
    screen->baseViewModel = model;
    return screen;
}

std::shared_ptr<ZVIndicatorsV2ContainerViewController> makeIndicatorsScreen(const ZVUser& person) {
    auto screen = ZVViewController::instantiate<ZVIndicatorsV2ContainerViewController>();
    if (!screen) screen = std::make_shared<ZVIndicatorsV2ContainerViewController>();
    const auto stored = loadStoredUser();
    // Picks the title only. The view model's constructor makes the same comparison of codes for
    // its tag, so the two must change together.
    const bool own = stored && stored->code == person.code;
    screen->baseViewModel = std::make_shared<ZVIndicatorsV2ContainerViewModel>(
        person, text(own ? "profile.myIndicators" : "profile.indicators"));
    return screen;
}

}  // namespace Zadovov
