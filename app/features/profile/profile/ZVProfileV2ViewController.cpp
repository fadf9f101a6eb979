// ZVProfileV2ViewController.cpp — the profile page's table, its option row and its page source.
#include "features/profile/profile/ZVProfileV2ViewController.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/profile/ZVProfileText.h"
#include "features/profile/profile/ZVProfileV2Container.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov::profile {

// Builds the profile page from a row cell, a table screen and a one-page source for the sliding
// tabs. The source creates the view model and the screen; once the screen's view loads, it
// connects the table to the model's data source and sets the model's callbacks. Selecting the page
// calls loadOptions, which publishes rows, and the change callback reloads the table on the main
// queue and reports the new height. A tapped row goes the other way: through the model's callback
// to a factory in ZVProfileHooks, and then onto the navigation stack.
std::shared_ptr<UIAssemblerType> ZVProfileOptionCellViewModel::assembler() const {
    // In a const method shared_from_this gives a pointer to const, while the cell's load takes a
    // mutable view model, so the const is cast away. The view model must already be owned by a
    // shared_ptr, or shared_from_this throws.
    auto self = std::const_pointer_cast<ZVProfileOptionCellViewModel>(shared_from_this());
    return std::make_shared<UIAssembler<ZVProfileOptionTableViewCell>>(self);
}

ZVProfileOptionTableViewCell::ZVProfileOptionTableViewCell(std::string reuseIdentifier)
    : sdk::TableViewCell(sdk::TableViewCell::Style::defaultStyle, std::move(reuseIdentifier)) {}

void ZVProfileOptionTableViewCell::build() {
    // load calls this each time a cell is filled, so the flag keeps a reused cell from gaining a
    // second set of subviews and constraints.
    if (built_) return;
    built_ = true;
    auto content = contentView();
    content->setBackgroundColor(sdk::Color::whiteColor());
    auto icon = sdk::View::make<sdk::ImageView>();
    icon->contentMode = sdk::ContentMode::scaleAspectFit;
    icon->translatesAutoresizingMaskIntoConstraints = false;
    auto title = sdk::View::make<sdk::Label>();
    // The row's title: the system font of 16 points, regular, "#333333".
    title->font = sdk::Font::systemFont(16);
    title->textColor = sdk::Color::hex("#333333");
    // Zero means no line limit: a long title wraps and makes its row taller through the top and
    // bottom constraints below.
    title->numberOfLines = 0;
    title->translatesAutoresizingMaskIntoConstraints = false;
    auto badge = sdk::View::make<sdk::View>();
    badge->setBackgroundColor(sdk::Color::hex("#E87722"));
    badge->setCornerRadius(4);
    badge->translatesAutoresizingMaskIntoConstraints = false;
    auto badgeText = sdk::View::make<sdk::Label>();
    badgeText->font = sdk::Font::systemFont(11, sdk::Font::Weight::semibold);
    badgeText->textColor = sdk::Color::whiteColor();
    badgeText->translatesAutoresizingMaskIntoConstraints = false;
    badge->addSubview(badgeText);
    content->addSubview(icon);
    content->addSubview(title);
    content->addSubview(badge);
    // The title is pinned to the content's top and bottom, which gives the automatic row height
    // its value: 18 + text height + 18, so text 20 points high makes a row of 56. The icon and the
    // badge are only centred vertically. The title starts at 16 + 24 + 16 = 56 points from the
    // leading edge and ends at least 8 before the badge.
    sdk::Constraint::activate({
        icon->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
        icon->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
        icon->widthAnchor().constraintEqualToConstant(24),
        icon->heightAnchor().constraintEqualToConstant(24),
        title->leadingAnchor().constraintEqualTo(icon->trailingAnchor(), 16),
        title->topAnchor().constraintEqualTo(content->topAnchor(), 18),
        title->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -18),
        title->trailingAnchor().constraintLessThanOrEqualTo(badge->leadingAnchor(), -8),
        badge->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
        badge->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
        badgeText->leadingAnchor().constraintEqualTo(badge->leadingAnchor(), 6),
        badgeText->trailingAnchor().constraintEqualTo(badge->trailingAnchor(), -6),
        badgeText->topAnchor().constraintEqualTo(badge->topAnchor(), 2),
        badgeText->bottomAnchor().constraintEqualTo(badge->bottomAnchor(), -2),
    });
    // These fields are weak pointers; the views live on because they were added to the view tree
    // above, not because the cell stores them here.
    labelTitle_ = title;
    iconImageView_ = icon;
    contentNewView_ = badge;
    labelNew_ = badgeText;
}

// Serves new and reused cells alike, so both branches write the title and the icon; otherwise a
// row without a view model would still show the previous row's.
void ZVProfileOptionTableViewCell::load(const std::shared_ptr<ZVProfileOptionCellViewModel>& model) {
    build();
    viewModel_ = model;
    auto title = labelTitle();
    auto icon = iconImageView();
    auto badge = contentNewView();
    auto badgeText = labelNew();
    if (badgeText) badgeText->setText(profileText("profile.menu.new"));
    if (model) {
        accessibilityIdentifier = profileOption::identifier(model->option);
        if (title) {
            title->setText(profileOption::title(model->option));
            setLineHeight(*title, titleLineHeight);
        }
        // A missing asset leaves the icon empty; the title still shows.
        if (icon) icon->setImageNamed(profileOption::icon(model->option));
    } else {
        if (title) title->setText("");
        if (icon) icon->setImage(std::nullopt);
    }
    // The null test comes first, so the flag is not read through an empty pointer.
    if (badge) badge->setHidden(!model || model->hideNewContent);
    layoutIfNeeded();
}

// The view model must be set before the view loads: the data source, the callbacks, the person
// lookup and the banner choice are all taken from it here, and each is skipped when there is none.
void ZVProfileV2ViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = className();
    root->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    tableView = sdk::View::make<sdk::TableView>();
    tableView->accessibilityIdentifier = std::string(tableIdentifier);
    // Only an estimate for rows not measured yet; the real height comes from each cell's
    // constraints.
    tableView->estimatedRowHeight = 100;
    tableView->rowHeight = sdk::TableView::automaticDimension;
    tableView->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    tableView->separatorStyle = sdk::TableView::SeparatorStyle::singleLine;
    tableView->translatesAutoresizingMaskIntoConstraints = false;
    // A line half a point high that closes the table under its last row. It is placed by frame, so
    // viewDidLayoutSubviews corrects its width when the view's width changes.
    auto footer = sdk::View::make<sdk::View>();
    footer->setFrame({0, 0, root->bounds().width(), 0.5});
    footer->setBackgroundColor(sdk::Color::gray());
    tableView->setTableFooterView(footer);
    root->addSubview(tableView);
    sdk::Constraint::activate({
        tableView->topAnchor().constraintEqualTo(root->topAnchor()),
        tableView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        tableView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        tableView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
    });
    auto model = viewModel();
    if (model) {
        // The table and the view model share this object, so loadOptions can replace the items in
        // it without connecting the table again.
        tableView->setDataSource(model->dataSourceBindable);
        // The row cell, registered through the data source.
        ZVDataSourceBindable::registerCellClass(VizCommon::reuseIdentifier<ZVProfileOptionTableViewCell>(), [](const std::string& id) {
            return std::make_shared<ZVProfileOptionTableViewCell>(id);
        });
        // The model's own items may still be empty at this point, so a default view model is
        // passed as a sample of the row type. It is not added to the model's items.
        model->dataSourceBindable->registerCells(
            *tableView, std::vector<ZVDataSourceBindable::Item>{std::make_shared<ZVProfileOptionCellViewModel>()});
    }
    tableView->setDelegate(std::static_pointer_cast<ZVProfileV2ViewController>(shared_from_this()));
    // The factory makes just the header and an empty label; viewForHeaderInSection dequeues by the
    // same identifier and sets text, font and frame.
    tableView->registerHeaderFooter(std::string(headerIdentifier), [](const std::string& id) {
        auto header = std::make_shared<ZVTableViewHeaderFooterView>(id);
        auto label = sdk::View::make<sdk::Label>();
        header->addSubview(label);
        header->setLabelTitle(label);
        return header;
    });
    bindCallbacks();
    lookUpPersonId();
    // Decided once, as the view loads. The header's height and its content both read this stored
    // flag, so they follow the same choice.
    isBannerVisible = model && model->isMGMBannerVisible();
    auto& hooks = ZVProfileHooks::shared();
    if (isBannerVisible && hooks.makeInvitationBanner) invitationBanner = hooks.makeInvitationBanner();
    if (invitationBanner) invitationBanner->accessibilityIdentifier = std::string(bannerIdentifier);
}

void ZVProfileV2ViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    if (auto footer = tableView ? tableView->tableFooterView() : nullptr)
        if (footer->frame().width() != view()->bounds().width()) footer->setFrame({0, 0, view()->bounds().width(), 0.5});
}

// A row's factory result is null when its hook is not set, and the page may stand outside a
// navigation controller; in both cases the tap opens nothing.
void ZVProfileV2ViewController::push(std::shared_ptr<sdk::ViewController> screen) {
    auto navigation = navigationController();
    if (!screen || !navigation) return;
    navigation->pushViewController(screen, true);
}

// The model keeps one function per event, so binding replaces what was set before, and a model can
// drive one screen at a time.
void ZVProfileV2ViewController::bindCallbacks() {
    auto model = viewModel();
    if (!model) return;
    std::weak_ptr<ZVProfileV2ViewController> weak = std::static_pointer_cast<ZVProfileV2ViewController>(shared_from_this());
    // The table shows the new rows on the main queue, after the change that published them.
    model->onDataSourceChanged = [weak] {
        // The screen may be gone before the main queue runs this block, so it is locked inside.
        // The reload comes before contentHeight, so that the reported height is that of the new
        // rows.
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self || !self->tableView) return;
            self->tableView->reloadData();
            if (self->onContentHeightChanged) self->onContentHeightChanged(self->contentHeight());
        });
    };
    // Each row opens its screen of another area through the profile's hooks.
    auto open = [weak](auto make) {
        auto self = weak.lock();
        if (!self) return;
        // The hooks are read at the time of the tap, so one set after the page loaded still takes
        // effect.
        self->push(make(ZVProfileHooks::shared()));
    };
    model->onOrdersPressed = [open](const ZVUser& user) {
        // Capturing the user by reference holds here because open runs this lambda before it
        // returns.
        open([&](ZVProfileHooks& k) { return k.makeOrders ? k.makeOrders(user) : nullptr; });
    };
    model->onIndicatorsPressed = [open](const ZVUser& user, bool isCurrentUser) {
        open([&](ZVProfileHooks& k) { return k.makeIndicators ? k.makeIndicators(user, isCurrentUser) : nullptr; });
    };
    model->onChangePasswordPressed = [open] {
        open([](ZVProfileHooks& k) { return k.makeChangePassword ? k.makeChangePassword() : nullptr; });
    };
    model->onBillsPressed = [open](const ZVUser& user) {
        open([&](ZVProfileHooks& k) { return k.makeBills ? k.makeBills(user) : nullptr; });
    };
    model->onMyQrPressed = [open] {
        open([](ZVProfileHooks& k) { return k.makeMyQR ? k.makeMyQR() : nullptr; });
    };
    // This row also needs the screen's alternativePersonId, so it locks the screen itself. The id
    // is copied at the tap; until the lookup has answered it is absent, and the factory receives
    // it that way.
    model->onPersonalInformationPressed = [open, weak](const ZVUser& user) {
        auto self = weak.lock();
        if (!self) return;
        const auto alternative = self->alternativePersonId;
        open([&](ZVProfileHooks& k) { return k.makePersonalData ? k.makePersonalData(user, alternative) : nullptr; });
    };
}

void ZVProfileV2ViewController::lookUpPersonId() {
    auto model = viewModel();
    auto& hooks = ZVProfileHooks::shared();
    if (!model || !hooks.lookUpPerson) return;
    std::weak_ptr<ZVProfileV2ViewController> weak = std::static_pointer_cast<ZVProfileV2ViewController>(shared_from_this());
    // The code is passed as decimal text: 1001 becomes "1001".
    hooks.lookUpPerson(std::to_string(model->user.code), [weak](std::optional<std::string> personId) {
        // The lookup may answer on another thread, so the id is stored on the main queue.
        sdk::DispatchQueue::main().async([weak, personId = std::move(personId)] {
            if (!personId) return;
            if (auto self = weak.lock()) self->alternativePersonId = personId;
        });
    });
}

// viewDidLoad connects the table but loads no options; they are loaded here, and again at each
// later selection, so a changed setting or permission shows the next time the page is selected.
void ZVProfileV2ViewController::didSelectPage(int, ZVSlidingTabsPageViewController&, const std::shared_ptr<ZVSlidingTabsContainerProtocol>&) {
    if (auto model = viewModel()) model->loadOptions();
}

// The header may be a reused one, so its text, font and frames are set anew on each call.
std::shared_ptr<sdk::View> ZVProfileV2ViewController::viewForHeaderInSection(sdk::TableView& table, int) {
    auto header = std::dynamic_pointer_cast<ZVTableViewHeaderFooterView>(table.dequeueReusableHeaderFooterView(std::string(headerIdentifier)));
    if (!header) return nullptr;
    header->setBackgroundColor(sdk::Color::clear());
    // A table not laid out yet has width 0; the screen's own width is used until then.
    const double width = table.bounds().width() > 0 ? table.bounds().width() : view()->bounds().width();
    double top = 0;
    if (isBannerVisible && invitationBanner) {
        invitationBanner->translatesAutoresizingMaskIntoConstraints = true;
        // Centres the banner: in a table 375 points wide it starts at (375 - 335) / 2 = 20.
        invitationBanner->setFrame({(width - bannerWidth) / 2, 0, bannerWidth, bannerHeight});
        // There is one banner view but possibly several header views, and a view has one parent,
        // so the banner moves to the header in use unless it is already there.
        if (invitationBanner->superview().get() != header.get()) header->addSubview(invitationBanner);
        top = bannerHeight;
    }
    if (auto title = header->labelTitle()) {
        title->accessibilityIdentifier = std::string(optionsTitleIdentifier);
        title->setText(profileText("profile.more_information"));
        title->font = sdk::Font::systemFont(12, sdk::Font::Weight::medium);
        title->textColor = sdk::Color::hex("#333333");
        setLineHeight(*title, ZVProfileOptionTableViewCell::titleLineHeight);
        // What remains under the banner: 124 - 84 = 40 with it, 40 - 0 = 40 without it, so the
        // title keeps the same height in both cases.
        const double height = heightForHeaderInSection(table, 0) - top;
        // Leaves 16 points on each side; the maximum keeps the width from going negative in a
        // table narrower than 32.
        title->setFrame({16, top, std::max(0.0, width - 32), height});
    }
    return header;
}

double ZVProfileV2ViewController::heightForHeaderInSection(sdk::TableView&, int) {
    return isBannerVisible ? headerHeightWithBanner : headerHeight;
}

void ZVProfileV2ViewController::didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    // Done first, so the highlight clears even when the row opens nothing.
    table.deselectRow(indexPath, true);
    if (auto model = viewModel()) model->didSelectOption(indexPath);
}

double ZVProfileV2ViewController::contentHeight() {
    if (!tableView) return 0;
    auto model = viewModel();
    const std::size_t rows = model ? model->items.size() : 0;
    // With no rows the page takes no height at all; the header alone does not count.
    if (rows == 0) return 0;
    // The content size is current only after pending layout has run.
    tableView->layoutIfNeeded();
    const double laidOut = tableView->contentSize().height;
    // Before the table was laid out at a width its rows count at their own height.
    const double estimate = heightForHeaderInSection(*tableView, 0) + static_cast<double>(rows) * ZVProfileOptionTableViewCell::rowHeight + 0.5;
    // With the banner and 5 rows the estimate is 124 + 5 * 56 + 0.5 = 404.5, the last half point
    // being the footer line.
    return laidOut > 0 ? laidOut : estimate;
}

ZVProfileV2DataSource::ZVProfileV2DataSource(const ZVUser& user, std::weak_ptr<ZVSlidingTabsContainerProtocol> container)
    : singlePageTitle(), container_(std::move(container)) {
    auto model = std::make_shared<ZVProfileV2ViewModel>(user);
    auto screen = ZVViewController::instantiate<ZVProfileV2ViewController>();
    // When the scene gives no screen, one is constructed directly, so the source holds one page
    // either way.
    if (!screen) screen = std::make_shared<ZVProfileV2ViewController>();
    // Must come before the screen's view loads, because viewDidLoad takes what it needs from the
    // model at that time.
    screen->baseViewModel = model;
    screen->completion = nullptr;
    tabs_.push_back(screen);
}

// tabs_ holds the pages by their tab interface, so the concrete screen is recovered with a checked
// cast, which gives null for another type.
std::shared_ptr<ZVProfileV2ViewController> ZVProfileV2DataSource::page() const {
    return tabs_.empty() ? nullptr : std::dynamic_pointer_cast<ZVProfileV2ViewController>(tabs_.front());
}

// Belongs before the first page source is made, as that constructor asks for this scene. The cell
// registration uses the same identifier and factory as the one in viewDidLoad.
void registerProfilePageScenes() {
    ZVViewController::registerScene<ZVProfileV2ViewController>();
    ZVDataSourceBindable::registerCellClass(VizCommon::reuseIdentifier<ZVProfileOptionTableViewCell>(),
                                            [](const std::string& id) { return std::make_shared<ZVProfileOptionTableViewCell>(id); });
}

}  // namespace Zadovov::profile
