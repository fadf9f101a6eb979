// ZVMoreViewController.cpp — the classic More list, its rows and its view model.
#include "features/menu/ZVMoreViewController.h"

#include "platform/uikit/PagedContainer.h"

#include <algorithm>
#include <cctype>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextMeasurement.h>

#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVOptionImages.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

namespace {

// Shows the classic More list: the view model fetches the menu, builds and sorts a tree, filters
// it for the stored user and keeps the rows, and the screen turns the model's callbacks into
// loading, list, error or cached-notice states. Those callbacks are moved to the main queue and
// hold the screen weakly. The table adapter reads its rows straight from the view model, and both
// a row tap and an option button end in `selectMenuItem`. The user is read from the defaults
// whenever the list is built, so each load filters for whoever is stored then.
std::optional<ZVUser> storedUser() {
    const auto stored = sdk::UserDefaults::standard().string(std::string(ZVMoreViewModel::storedUserKey));
    return stored ? ZVUser::fromStoredText(*stored) : std::nullopt;
}

// An item without an id is named by its option's text, so its row can still be told apart.
std::string rowIdentifier(const ZVMenuItem& item) {
    return std::string(MoreIdentifiers::optionPrefix) + (item.id.empty() ? storedOption::text(item.optionType) : item.id);
}

}  // namespace

// MARK: View model

ZVMoreViewModel::ZVMoreViewModel(std::shared_ptr<MenuRepository> menuRepository, std::shared_ptr<ZVMenuStore> store)
    : menuRepository_(std::move(menuRepository)), store_(std::move(store)) {}

void ZVMoreViewModel::loadMenu() {
    // A missing repository is reported as a failed fetch, so the cached menu still gets its chance
    // in `menuLoaded`.
    if (!menuRepository_) {
        menuLoaded(Result<ZVMenu>::error(menuText(DatabaseMenuTreeRepository::missingMenuKey,
                                                  "No pudimos cargar el menú.")));
        return;
    }
    // The pending request holds the model weakly, so a closed screen's model can go away before
    // the answer. `weak_from_this` requires the model to be owned by a shared pointer.
    std::weak_ptr<ZVMoreViewModel> weak = weak_from_this();
    menuRepository_->getMenu([weak](Result<ZVMenu> result) {
        if (auto self = weak.lock()) self->menuLoaded(result);
    });
}

// Ends in one of three ways. A fresh menu calls `onMenuInformationLoaded`; a failure with a cached
// menu calls that and then `onMenuShownFromCache`; a failure without one calls `onMenuFailed` with
// the fetch's message, or an empty string when it has none.
void ZVMoreViewModel::menuLoaded(const Result<ZVMenu>& result) {
    if (const auto* menu = result.successValue()) {
        auto tree = ZVMenuBuilder::build(*menu);
        // The rows take their order from this sort, since the filters that follow drop entries but
        // never move them.
        DatabaseMenuTreeRepository::sort(tree);
        buildDataSource(tree);
        if (onMenuInformationLoaded) onMenuInformationLoaded();
        return;
    }
    // The last good menu stays on screen and the screen says it is the kept one; without one the
    // failure is shown with a way to try again.
    bool shownFromCache = false;
    if (store_) {
        DatabaseMenuTreeRepository cached(store_);
        // The completion sets a local flag that is tested right below, so the cached read has to
        // finish before `getMenu` returns.
        cached.getMenu([&](Result<ZVMenuTree> read) {
            if (const auto* tree = read.successValue()) {
                buildDataSource(*tree);
                shownFromCache = true;
                if (onMenuInformationLoaded) onMenuInformationLoaded();
            }
        });
    }
    if (shownFromCache) {
        // This must follow `onMenuInformationLoaded`: the screen's loaded handler hides the notice
        // and the retry button, and this one shows them again. The main queue runs the two in the
        // order they were sent.
        if (onMenuShownFromCache) onMenuShownFromCache();
        return;
    }
    if (onMenuFailed) onMenuFailed(result.errorMessage() ? *result.errorMessage() : std::string());
}

void ZVMoreViewModel::buildDataSource(const ZVMenuTree& menu) {
    const auto user = storedUser();
    const bool canImpersonate = user && user->canImpersonate;
    std::vector<std::shared_ptr<ZVMenuItem>> items;
    for (const auto& item : menu.menuItems) {
        // An entry that opens nothing is dropped: its option is unknown, it is no separator and it
        // has no sub-items. An unknown option with sub-items stays, because it can still open
        // them.
        if (item->optionType.isUnknown() && item->menuType != ZVMenuType::separator && item->screens.empty()) continue;
        // Without a stored user `canImpersonate` is false, so this entry is dropped then too.
        if (item->optionType.native() == ZVNativeOption::personate && !canImpersonate) continue;
        items.push_back(item);
    }
    if (user) items = filterMagazineItems(std::move(items));
    // With no stored user, or one without a role name, `filterByRole` returns nothing and the list
    // is empty.
    dataSource_ = filterByRole(items);
}

// When the digital magazine is in the list, removes the last entry with the id "magazine" and
// leaves any earlier one. Without the digital entry the list passes unchanged.
std::vector<std::shared_ptr<ZVMenuItem>> ZVMoreViewModel::filterMagazineItems(std::vector<std::shared_ptr<ZVMenuItem>> items) {
    const bool digital = std::any_of(items.begin(), items.end(), [](const auto& i) { return i->id == "magazine_digital"; });
    if (!digital) return items;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if ((*it)->id == "magazine") {
            // A reverse iterator's `base()` points one past its element, hence the step. In [a,
            // magazine, b] the match is index 1, `it.base()` is index 2 and `std::next(it).base()`
            // is index 1, the one to erase. Erasing invalidates `it`, so the loop must stop here.
            items.erase(std::next(it).base());
            break;
        }
    }
    return items;
}

// Keeps the entries whose profile codes match the stored role, calling itself for sub-items. It
// reads the user and the profile again at each level, so it needs no arguments besides the items.
std::vector<std::shared_ptr<ZVMenuItem>> ZVMoreViewModel::filterByRole(const std::vector<std::shared_ptr<ZVMenuItem>>& items) {
    const auto user = storedUser();
    if (!user || !user->roleName) return {};
    std::optional<ZVProfileType> profile;
    if (const auto stored = sdk::UserDefaults::standard().string(std::string(profileKey))) {
        std::string upper = *stored;
        // The stored profile is compared in upper case. The lambda takes an unsigned char because
        // `std::toupper` is undefined for negative values, which bytes of accented letters can be.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        profile = profileType::fromRawValue(upper);
    }
    const std::string roleName = *user->roleName;
    std::vector<std::shared_ptr<ZVMenuItem>> kept;
    for (const auto& item : items) {
        // Separators skip the role test and are passed on as the same object, not as a copy.
        if (item->menuType == ZVMenuType::separator) {
            kept.push_back(item);
            continue;
        }
        // The sub-items are narrowed on a copy, so the tree handed in keeps its full lists.
        auto copy = item->copy();
        copy->startingMenuId = item->startingMenuId;
        if (!copy->screens.empty()) copy->screens = filterByRole(copy->screens);
        // The entry's own codes decide. A parent whose sub-items were all dropped still stays when
        // its codes match, and a refused parent takes its admitted sub-items with it.
        const bool admitted = std::any_of(copy->profileCodes.begin(), copy->profileCodes.end(),
                                          [&](ZVRoleType role) { return roleType::matches(role, profile, roleName); });
        if (admitted) kept.push_back(copy);
    }
    return kept;
}

// MARK: Rows

void ZVOptionTableViewCell::reset() {
    // Walks a copy of the list, because `removeFromSuperview` changes the original. The icon views
    // themselves are kept in members and attached again by `configure`.
    for (const auto& view : std::vector<std::shared_ptr<sdk::View>>(iconView()->subviews())) view->removeFromSuperview();
    textLabel()->setText("");
    iconName.clear();
    newIcon()->setHidden(true);
    separatorInset = {};
}

std::shared_ptr<sdk::View> ZVOptionTableViewCell::iconView() {
    if (!iconView_) {
        iconView_ = std::make_shared<sdk::View>();
        // Touches on the icon go through to the row, so tapping it selects the entry.
        iconView_->isUserInteractionEnabled = false;
        contentView()->addSubview(iconView_);
    }
    return iconView_;
}

std::shared_ptr<sdk::ImageView> ZVOptionTableViewCell::imageOption() {
    if (!imageOption_) {
        // The option images are registered before `configure` asks for one by name.
        registerOptionImages();
        imageOption_ = std::make_shared<sdk::ImageView>();
        imageOption_->contentMode = sdk::ContentMode::scaleAspectFit;
        imageOption_->setTintColor(VizDS::VizColors::primary());
        // The option images are drawn in the tint, as the design-system icons are.
        imageOption_->rendersAsTemplate = true;
        imageOption_->setBackgroundColor(sdk::Color::clear());
        // `pinIcon` places this view by constraints, which would conflict with those made from an
        // autoresizing mask.
        imageOption_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return imageOption_;
}

std::shared_ptr<VizDS::ui::IconView> ZVOptionTableViewCell::iconOption() {
    if (!iconOption_) {
        iconOption_ = std::make_shared<VizDS::ui::IconView>(iconSide, std::nullopt);
        iconOption_->setTintColor(VizDS::VizColors::primary());
        iconOption_->setBackgroundColor(sdk::Color::clear());
        iconOption_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return iconOption_;
}

// Pins only the first subview to the box's edges, so the box should hold a single icon when this
// runs; an empty box is left alone.
void ZVOptionTableViewCell::pinIcon() {
    const auto box = iconView();
    if (box->subviews().empty()) return;
    const auto& icon = box->subviews().front();
    sdk::Constraint::activate({icon->topAnchor().constraintEqualTo(box->topAnchor()),
                               icon->bottomAnchor().constraintEqualTo(box->bottomAnchor()),
                               icon->leadingAnchor().constraintEqualTo(box->leadingAnchor()),
                               icon->trailingAnchor().constraintEqualTo(box->trailingAnchor())});
    setNeedsLayout();
}

void ZVOptionTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    // The icon's box stands at the leading edge, centred on the row; the title follows it and
    // the new-entry badge, when shown, ends the row.
    const double height = bounds().height(), width = bounds().width();
    const double leading = 16, spacing = 16;
    iconView()->setFrame(sdk::Rect{leading, (height - iconSide) / 2, iconSide, iconSide});
    for (const auto& icon : iconView()->subviews()) icon->setFrame(iconView()->bounds());
    // `right` is where the next trailing element must end. In a row 320 wide with an accessory it
    // starts at 320 - 16 - 24 = 280; a visible badge 50 wide stands from 230 to 280, and the title
    // may then reach 222.
    double right = width - 16 - (accessoryType != AccessoryType::none || accessoryView() ? 24 : 0);
    if (newIcon_ && !newIcon_->isHidden()) {
        const auto size = newIcon_->intrinsicContentSize();
        newIcon_->setFrame(sdk::Rect{right - size.width, (height - size.height) / 2, size.width, size.height});
        right -= size.width + 8;
    }
    const double x = leading + iconSide + spacing;
    // The title's width stops at zero when the badge and accessory leave no room in a narrow row.
    textLabel()->setFrame(sdk::Rect{x, 0, std::max(0.0, right - x), height});
}

std::shared_ptr<sdk::Label> ZVOptionTableViewCell::newIcon() {
    if (!newIcon_) {
        newIcon_ = std::make_shared<sdk::Label>();
        newIcon_->accessibilityIdentifier = std::string(MoreIdentifiers::newBadge);
        newIcon_->setText(menuText("menu.new", "Nuevo"));
        newIcon_->setHidden(true);
        contentView()->addSubview(newIcon_);
    }
    return newIcon_;
}

void ZVOptionTableViewCell::configure(const std::shared_ptr<ZVMenuItem>& item) {
    if (!item) return;
    accessibilityIdentifier = rowIdentifier(*item);
    textLabel()->setText(item->title.empty() ? item->optionType.title() : item->title);
    newIcon()->setHidden(!item->isNew);
    // The name is recorded even when the design system's icon is the one drawn.
    iconName = std::string(item->optionType.iconName());
    // The design system's icon when the option has one, else the option's own image.
    if (const auto entry = item->optionType.designSystemIcon()) {
        iconOption()->setIcon(VizDSIcons::getIcon(*entry));
        iconView()->addSubview(iconOption());
    } else {
        imageOption()->setImageNamed(iconName);
        iconView()->addSubview(imageOption());
    }
    pinIcon();
}

// A factory and not a constructor, because the button's action needs a weak pointer to a view that
// is already shared. A strong one would form a cycle, as the view owns the button and the button
// owns the action.
std::shared_ptr<ZVOptionView> ZVOptionView::make() {
    auto view = std::make_shared<ZVOptionView>();
    view->buttonOption = sdk::Button::make();
    view->addSubview(view->buttonOption);
    std::weak_ptr<ZVOptionView> weak = view;
    view->buttonOption->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->buttonOptionPressed();
        },
        sdk::ControlEvent::touchUpInside);
    return view;
}

void ZVOptionView::setOption(std::shared_ptr<ZVMenuItem> option) {
    // A null option is stored too, which makes later presses do nothing; the button keeps its
    // previous title.
    currentOption = std::move(option);
    if (!currentOption) return;
    buttonOption->setTitle(currentOption->title.empty() ? currentOption->optionType.title() : currentOption->title);
    buttonOption->accessibilityIdentifier = rowIdentifier(*currentOption);
}

void ZVOptionView::buttonOptionPressed() {
    auto presenter = delegate.lock();
    // A press needs both an option and a delegate that is still alive to present from.
    if (!currentOption || !presenter) return;
    selectMenuItem(currentOption, true, presenter, performer);
}

// MARK: Screen

class ZVMoreViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    // The screen owns this adapter, so the adapter holds the screen weakly to avoid a cycle.
    explicit Table(std::weak_ptr<ZVMoreViewController> owner) : owner_(std::move(owner)) {}
    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto owner = owner_.lock();
        return owner ? static_cast<int>(owner->viewModel_->dataSource().size()) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        const auto& items = owner->viewModel_->dataSource();
        const auto& item = items.at(static_cast<std::size_t>(indexPath.row));
        if (item->menuType == ZVMenuType::separator) {
            auto cell = table.dequeueReusableCell("ZVSectionTableViewCell", indexPath);
            cell->accessibilityIdentifier = std::string(MoreIdentifiers::section);
            return cell;
        }
        auto cell = table.dequeueReusableCell<ZVOptionTableViewCell>("ZVOptionTableViewCell", indexPath);
        cell->configure(item);
        return cell;
    }
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        if (!owner) return;
        const auto& items = owner->viewModel_->dataSource();
        // The model can rebuild its rows before the queued reload reaches the table, so a tapped
        // index may lie past the new end and is then ignored.
        if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= items.size()) return;
        owner->selectItem(items[static_cast<std::size_t>(indexPath.row)]);
    }

private:
    std::weak_ptr<ZVMoreViewController> owner_;
};

ZVMoreViewController::ZVMoreViewController(std::shared_ptr<ZVMoreViewModel> viewModel,
                                           std::shared_ptr<ZVMenuRoutePerformer> performer)
    : viewModel_(std::move(viewModel)), performer_(std::move(performer)) {
    baseViewModel = viewModel_;
    setTagType(std::string("More"));
    const std::string title = menuText(tabTitleKey, "Más");
    // The tab bar can show this item before the screen's view is loaded, so it is set at
    // construction.
    tabBarItem().title = title;
    tabBarItem().accessibilityIdentifier = "tab.more";
}

void ZVMoreViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(MoreIdentifiers::screen);
    setupTableView();
    loadingView_->accessibilityIdentifier = "more.loadingView";
    startLoading();
    // The screen owns the view model, which owns these callbacks; capturing the screen strongly
    // would keep both alive for good.
    std::weak_ptr<ZVMoreViewController> weak = std::static_pointer_cast<ZVMoreViewController>(shared_from_this());
    viewModel_->onMenuInformationLoaded = [weak] {
        // The fetch may answer on another queue, while views are to be changed on the main one.
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->menuDidLoad();
        });
    };
    viewModel_->onMenuFailed = [weak](const std::string& message) {
        sdk::DispatchQueue::main().async([weak, message] {
            if (auto self = weak.lock()) self->showMenuError(message);
        });
    };
    viewModel_->onMenuShownFromCache = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->showCachedNotice();
        });
    };
    setupMenuLabel();
    setupActingBanner();
    // Loading comes last because a failure can be reported before this call returns, and a
    // callback not yet set would miss it.
    viewModel_->loadMenu();
}

void ZVMoreViewController::setupActingBanner() {
    auto& environment = ZVMenuEnvironment::shared();
    const auto user = storedUser();
    // Decided once, as the view loads: no banner is made without a stored user, without the
    // environment's hook, or when the hook says no one is being impersonated.
    if (!user || !environment.isImpersonated || !environment.isImpersonated()) return;
    actingView_ = std::make_shared<sdk::View>();
    actingView_->accessibilityIdentifier = std::string(MoreIdentifiers::acting);
    actingView_->setBackgroundColor(sdk::Color::hex("#fdf3e1"));
    actingLabel_ = std::make_shared<sdk::Label>();
    actingLabel_->numberOfLines = 0;
    actingLabel_->font = sdk::Font::systemFont(15, sdk::Font::Weight::medium);
    actingLabel_->textColor = sdk::Color::hex("#333333");
    std::string who = user->name.value_or("");
    // Name "Ana" with code 123 gives "Ana (123)"; without a name the text is just "123".
    who += who.empty() ? std::to_string(user->code) : " (" + std::to_string(user->code) + ")";
    actingLabel_->setText(menuText(actingTextKey, "Estás accediendo como") + " " + who);
    actingView_->addSubview(actingLabel_);
    std::weak_ptr<ZVMoreViewController> weak = std::static_pointer_cast<ZVMoreViewController>(shared_from_this());
    auto makeButton = [&](std::string_view identifier, std::string title, bool leave) {
        auto button = sdk::Button::make();
        button->accessibilityIdentifier = std::string(identifier);
        button->setTitle(std::move(title));
        button->setTitleColor(VizDS::VizColors::primary());
        button->titleLabel()->font = sdk::Font::systemFont(15, sdk::Font::Weight::semibold);
        button->titleLabel()->numberOfLines = 1;
        button->titleLabel()->adjustsFontSizeToFitWidth = true;
        button->titleLabel()->minimumScaleFactor = 0.75;
        // One action serves both buttons, with `leave` choosing the environment's hook. The hook
        // is looked up at the tap, and a tap does nothing when it is unset.
        button->addAction(
            [weak, leave](sdk::Control&) {
                auto self = weak.lock();
                if (!self) return;
                auto& environment = ZVMenuEnvironment::shared();
                const auto navigation = self->navigationController();
                if (leave && environment.leaveImpersonation) environment.leaveImpersonation(navigation);
                if (!leave && environment.impersonate) environment.impersonate(navigation, true);
            },
            sdk::ControlEvent::touchUpInside);
        actingView_->addSubview(button);
        return button;
    };
    changeButton_ = makeButton(MoreIdentifiers::actingChange, menuText(changeTitleKey, "Cambiar de consultora"), false);
    leaveButton_ = makeButton(MoreIdentifiers::actingLeave, menuText(leaveTitleKey, "Volver a mi perfil"), true);
    view()->addSubview(actingView_);
    view()->setNeedsLayout();
}

double ZVMoreViewController::actingBannerHeight(double width) const {
    // Zero tells the layout that there is no banner to place.
    if (!actingView_ || actingView_->isHidden()) return 0;
    const double margin = 16;
    const double text = sdk::TextMeasurement::measure(actingLabel_->text(), actingLabel_->font, std::max(0.0, width - 2 * margin), 0).height;
    // Top padding, text, gap, button row and bottom padding: a text 18 high gives 82.
    // `viewWillLayoutSubviews` subtracts the same paddings to get the 18 back, so the two sums
    // must change together.
    return 12 + text + 8 + 36 + 8;
}

void ZVMoreViewController::setupTableView() {
    tableView_ = std::make_shared<sdk::TableView>(view()->bounds());
    tableView_->accessibilityIdentifier = std::string(MoreIdentifiers::table);
    table_ = std::make_shared<Table>(std::static_pointer_cast<ZVMoreViewController>(shared_from_this()));
    tableView_->registerCell<ZVOptionTableViewCell>("ZVOptionTableViewCell");
    tableView_->registerCell<ZVSectionTableViewCell>("ZVSectionTableViewCell");
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
    view()->addSubview(tableView_);

    errorLabel_ = std::make_shared<sdk::Label>();
    errorLabel_->accessibilityIdentifier = std::string(MoreIdentifiers::error);
    errorLabel_->numberOfLines = 0;
    errorLabel_->textAlignment = sdk::TextAlignment::center;
    errorLabel_->setHidden(true);
    view()->addSubview(errorLabel_);
    // One retry button serves both the error state and the cached notice; the layout pass places
    // it according to which label is visible.
    retryButton_ = sdk::Button::make();
    retryButton_->accessibilityIdentifier = std::string(MoreIdentifiers::retry);
    retryButton_->setTitle(menuText(retryKey, "Reintentar"));
    retryButton_->setHidden(true);
    std::weak_ptr<ZVMoreViewController> weak = std::static_pointer_cast<ZVMoreViewController>(shared_from_this());
    retryButton_->addAction(
        [weak](sdk::Control&) {
            auto self = weak.lock();
            if (!self) return;
            self->errorLabel_->setHidden(true);
            self->retryButton_->setHidden(true);
            // Loading again: the loading view over the screen, its text over the loading view.
            self->startLoading();
            // Each finished load hid this text, so a retry has to show it again.
            self->menuLabel_->setHidden(false);
            self->view()->bringSubviewToFront(self->menuLabel_);
            self->viewModel_->loadMenu();
        },
        sdk::ControlEvent::touchUpInside);
    view()->addSubview(retryButton_);
}

void ZVMoreViewController::setupMenuLabel() {
    menuLabel_ = std::make_shared<sdk::Label>();
    menuLabel_->accessibilityIdentifier = std::string(MoreIdentifiers::loading);
    placeMenuLabel();
    menuLabel_->textColor = sdk::Color::hex("#333333");
    menuLabel_->textAlignment = sdk::TextAlignment::center;
    menuLabel_->font = sdk::Font::systemFont(16, sdk::Font::Weight::medium);
    menuLabel_->setText(menuText(loaderKey, "Cargando menú..."));
    loadingView_->loader()->color = sdk::Color::hex(std::string(loaderColorHex));
    view()->addSubview(menuLabel_);
}

void ZVMoreViewController::placeMenuLabel() {
    // The text stands over the loading view's middle, above its indicator.
    const auto loading = loadingView_->frame();
    // A loading view of 320 by 568 at the origin has its middle at (160, 284), which puts the text
    // at x 60, y 224, ending 30 points above the middle.
    menuLabel_->setFrame(sdk::Rect(loading.midX() - 100, loading.midY() - 60, 200, 30));
}

void ZVMoreViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // The bar's shadow, but not over one of several pages, whose tab strip stands under the bar.
    setNavigationBarShadowUnlessPaged(*this);
    if (tableView_) tableView_->isUserInteractionEnabled = true;
    // `viewWillDisappear` empties the title, so it has to be set on each return and not once at
    // load.
    setTitle(menuText(tabTitleKey, "Más"));
}

void ZVMoreViewController::viewWillDisappear(bool animated) {
    ZVViewController::viewWillDisappear(animated);
    if (tableView_) tableView_->isUserInteractionEnabled = true;
    setTitle("");
}

void ZVMoreViewController::viewWillLayoutSubviews() {
    ZVViewController::viewWillLayoutSubviews();
    if (!tableView_) return;
    const auto bounds = view()->bounds();
    // The loading view covers the screen at whatever size it takes, its text over its middle.
    if (isLoading()) {
        loadingView_->setFrame({0, 0, bounds.width(), bounds.height()});
        if (menuLabel_) placeMenuLabel();
    }
    double top = view()->safeAreaInsets().top;
    const double margin = 16, buttonWidth = 104, buttonHeight = 32;
    const bool cached = cachedLabel_ && !cachedLabel_->isHidden();
    const bool failed = errorLabel_ && !errorLabel_->isHidden();
    // Without a banner the table starts at the view's top edge and not below the safe area; a
    // banner moves it down to its own bottom edge.
    double tableTop = 0;
    if (const double acting = actingBannerHeight(bounds.width()); acting > 0) {
        // Whose list this is stands first, under the navigation bar; the rest follows it.
        actingView_->setFrame({0, top, bounds.width(), acting});
        const double textHeight = acting - 12 - 8 - 36 - 8;
        actingLabel_->setFrame({margin, 12, bounds.width() - 2 * margin, textHeight});
        // At a width of 320 each button gets (320 - 32 - 16) / 2 = 136, so they span 16 to 152 and
        // 168 to 304.
        const double half = (bounds.width() - 2 * margin - margin) / 2;
        changeButton_->setFrame({margin, 12 + textHeight + 8, half, 36});
        leaveButton_->setFrame({2 * margin + half, 12 + textHeight + 8, half, 36});
        top += acting;
        tableTop = top;
    }
    // Both states place the same retry button, so only one can be laid out; the cached notice wins
    // if both labels are visible.
    if (cached) {
        // A banner: the notice, and the retry at its trailing side.
        const double textWidth = std::max(0.0, bounds.width() - 3 * margin - buttonWidth);
        const double textHeight = sdk::TextMeasurement::measure(cachedLabel_->text(), cachedLabel_->font, textWidth, 0).height;
        // The taller of text and button sets the height, and both are centred in it. A text 40
        // high gives 56, with the text 8 and the button 12 below the banner's top.
        const double bannerHeight = std::max(textHeight, buttonHeight) + 16;
        cachedLabel_->setFrame({margin, top + (bannerHeight - textHeight) / 2, textWidth, textHeight});
        retryButton_->setFrame({bounds.width() - margin - buttonWidth, top + (bannerHeight - buttonHeight) / 2, buttonWidth, buttonHeight});
        tableTop = top + bannerHeight;
    } else if (failed) {
        const double textWidth = std::max(0.0, bounds.width() - 2 * margin);
        const double textHeight = sdk::TextMeasurement::measure(errorLabel_->text(), errorLabel_->font, textWidth, 0).height;
        // The message ends at the middle of the space below `top`. With a height of 568, `top` 64
        // and a text 40 high, it starts at 276 and ends at 316, and the button follows at 328.
        const double y = top + (bounds.height() - top) / 2 - textHeight;
        errorLabel_->setFrame({margin, y, textWidth, textHeight});
        retryButton_->setFrame({(bounds.width() - buttonWidth) / 2, y + textHeight + 12, buttonWidth, buttonHeight});
    }
    const sdk::Rect table{0, tableTop, bounds.width(), std::max(0.0, bounds.height() - tableTop)};
    // Skipping an unchanged frame avoids asking the table for needless layout work.
    if (!(tableView_->frame() == table)) tableView_->setFrame(table);
}

// Clears whatever an earlier load left showing before the rows are read again. After a cached load
// `showCachedNotice` runs next and brings its own notice back.
void ZVMoreViewController::menuDidLoad() {
    stopLoading();
    if (menuLabel_) menuLabel_->setHidden(true);
    if (errorLabel_) errorLabel_->setHidden(true);
    if (retryButton_) retryButton_->setHidden(true);
    if (cachedLabel_) cachedLabel_->setHidden(true);
    if (tableView_) tableView_->reloadData();
}

void ZVMoreViewController::showMenuError(const std::string& message) {
    stopLoading();
    if (menuLabel_) menuLabel_->setHidden(true);
    // An empty message, as sent when the failure carried none, is replaced by the general text.
    errorLabel_->setText(message.empty() ? menuText(DatabaseMenuTreeRepository::missingMenuKey, "No pudimos cargar el menú.")
                                         : message);
    errorLabel_->setHidden(false);
    retryButton_->setHidden(false);
    // The label and button get their frames in `viewWillLayoutSubviews`, so showing them needs a
    // new layout pass.
    view()->setNeedsLayout();
}

void ZVMoreViewController::showCachedNotice() {
    stopLoading();
    if (menuLabel_) menuLabel_->setHidden(true);
    errorLabel_->setHidden(true);
    // The notice label is made on first use and then reused, so repeated failures do not stack
    // labels.
    if (!cachedLabel_) {
        cachedLabel_ = std::make_shared<sdk::Label>();
        cachedLabel_->accessibilityIdentifier = std::string(MoreIdentifiers::cached);
        cachedLabel_->numberOfLines = 0;
        view()->addSubview(cachedLabel_);
    }
    cachedLabel_->setText(menuText(cachedNoticeKey, "Sin conexión: estás viendo tu menú guardado."));
    cachedLabel_->font = sdk::Font::systemFont(14);
    cachedLabel_->setHidden(false);
    retryButton_->setHidden(false);
    view()->setNeedsLayout();
}

void ZVMoreViewController::selectItem(const std::shared_ptr<ZVMenuItem>& item) {
    if (!item || item->menuType == ZVMenuType::separator) return;
    // The table ignores touches while the selection is carried out, so a second tap cannot open
    // another entry meanwhile.
    tableView_->isUserInteractionEnabled = false;
    const auto& items = viewModel_->dataSource();
    // The row is found by pointer, not by id, so entries sharing an id are not confused.
    if (auto found = std::find(items.begin(), items.end(), item); found != items.end())
        tableView_->deselectRow({0, static_cast<int>(found - items.begin())}, true);
    auto& environment = ZVMenuEnvironment::shared();
    // Reporting is optional. Two ids send fixed names, and other entries send their title under a
    // different category.
    if (environment.sendEvent) {
        if (item->id == "posteos") environment.sendEvent("menu", "click", "my disclosure", {});
        else if (item->id == "magazine_digital") environment.sendEvent("menu", "click", "digital magazine", {});
        else environment.sendEvent("Menu click", item->title, "Side bar", {});
    }
    selectMenuItem(item, true, std::static_pointer_cast<ZVViewController>(shared_from_this()), performer_);
    // Restored as soon as `selectMenuItem` returns, so an entry that leaves this screen in place
    // does not leave a dead list; appearing and disappearing restore it as well.
    tableView_->isUserInteractionEnabled = true;
}

}  // namespace Zadovov
