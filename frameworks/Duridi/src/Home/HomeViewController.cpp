// HomeViewController.cpp — the standard home's presenter, screen and factory.
#include <Duridi/HomeViewController.h>
#include <Duridi/HomeZIZOViewController.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/Image.h>

#include <VizDS/VizDS.h>

#include <RovadaCore/HttpAdapter.h>

#include <Duridi/Dialog.h>
#include <Duridi/IconImage.h>
#include <Duridi/Localize.h>

namespace Duridi {

// MARK: View models

BrandSectionViewModel::BrandSectionViewModel(const BrandMagazineSection& section)
    : colorBrand(ZizoColors::white()), badgeColor(ZizoColors::white()), backgroundColor(ZizoColors::white()),
      headerTitle(section.title()), linkMoreTitle(section.linkMoreTitle().value_or("")) {
    switch (section.kind()) {
        case BrandMagazineSection::Kind::user: {
            const auto& group = section.group();
            std::string hex;
            if (group && group->configuration && group->configuration->color) hex = *group->configuration->color;
            colorBrand = colorFromHexString(hex, 1);
            badgeColor = colorBrand;
            backgroundColor = sdk::Color::clear();
            if (group && group->magazines) magazines = *group->magazines;
            break;
        }
        case BrandMagazineSection::Kind::consultant:
            isConsultant = true;
            if (section.group() && section.group()->magazines) magazines = *section.group()->magazines;
            break;
        case BrandMagazineSection::Kind::specialMagazine: break;
    }
}

std::string shortcutGlyph(const std::optional<std::string>& iconName) {
    if (iconName) {
        if (auto icon = VizDSIcons::icon(*iconName)) return VizDSIcons::getIcon(*icon);
    }
    return VizDSIcons::getIcon("outlined-default-mockup");
}

// MARK: Presenter

namespace {
std::vector<HomeContentUI> contents(std::optional<MagazineCycleContent> cycle, std::any rows) {
    std::vector<HomeContentUI> out;
    if (cycle) out.push_back({HomeContentUI::ContentType::cycle, MagazineCycleComponentViewModel(*cycle)});
    out.push_back({HomeContentUI::ContentType::magazine, std::move(rows)});
    return out;
}
}  // namespace

void HomePresenter::present(const std::vector<MagazineSection>& sections, std::optional<std::string> brandColor,
                            std::optional<MagazineCycleContent> cycle) {
    auto screen = view.lock();
    if (!screen) return;
    std::optional<sdk::Color> color;
    if (brandColor) color = colorFromHexString(*brandColor, 1);
    std::vector<MagazineSectionViewModel> rows;
    for (const auto& section : sections) rows.emplace_back(section, color);
    screen->display(contents(std::move(cycle), std::move(rows)));
}

void HomePresenter::present(const std::vector<BrandMagazineSection>& sections, std::optional<MagazineCycleContent> cycle) {
    auto screen = view.lock();
    if (!screen) return;
    std::vector<BrandSectionViewModel> rows;
    for (const auto& section : sections) rows.emplace_back(section);
    screen->display(contents(std::move(cycle), std::move(rows)));
}

void HomePresenter::present(const std::vector<Shortcut>& shortcuts) {
    auto screen = view.lock();
    if (!screen) return;
    std::vector<ShortcutViewModel> models;
    for (const auto& shortcut : shortcuts) models.push_back({shortcut.name, shortcutGlyph(shortcut.iconName), shortcut.enabled});
    screen->display(models);
}

void HomePresenter::present(const std::vector<Shortcut>& helpMenuItems, bool shouldPresentPreferencesButton) {
    auto screen = view.lock();
    if (!screen) return;
    ShortcutMenu<Shortcut> menu{Localize::choose("Instruções", "Instructions", "Instrucciones"), helpMenuItems};
    screen->display(menu, shouldPresentPreferencesButton);
}

void HomePresenter::present(const std::string& errorText) {
    if (auto screen = view.lock()) screen->displayError(errorText);
}
void HomePresenter::startLoading() {
    if (auto screen = view.lock()) screen->startLoading();
}
void HomePresenter::stopLoading() {
    if (auto screen = view.lock()) screen->stopLoading();
}
void HomePresenter::navigate(const HomeGate& gate) {
    if (coordinator) coordinator->navigate(gate);
}

// MARK: Screen

HomeViewController::HomeViewController(std::shared_ptr<HomeInteracting> interactor)
    : RovadaCore::VIPViewController<HomeInteracting>(std::move(interactor)),
      magazineSectionsTableView(std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::plain)),
      activityIndicatorView(std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium)) {
    magazineSectionsTableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    magazineSectionsTableView->setBackgroundColor(sdk::Color::clear());
    magazineSectionsTableView->registerCell(std::string(HomeSectionTableViewCell::reuseIdentifier), [](const std::string& id) {
        auto cell = std::make_shared<HomeSectionTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->setupView();
        return cell;
    });
    magazineSectionsTableView->registerCell(std::string(MagazineCycleComponentTableViewCell::reuseIdentifier),
                                            [](const std::string& id) { return MagazineCycleComponentTableViewCell::make(id); });
    magazineSectionsTableView->estimatedRowHeight = 270;
    magazineSectionsTableView->rowHeight = sdk::TableView::automaticDimension;
    activityIndicatorView->color = sdk::Color::systemGray();
}

void HomeViewController::viewDidLoad() {
    RovadaCore::VIPViewController<HomeInteracting>::viewDidLoad();
    interactor()->fetchMagazines();
}

void HomeViewController::buildViewHierarchy() {
    view()->addSubview(magazineSectionsTableView);
    view()->addSubview(activityIndicatorView);
}

void HomeViewController::setupConstraints() {
    auto root = view();
    magazineSectionsTableView->translatesAutoresizingMaskIntoConstraints = false;
    activityIndicatorView->translatesAutoresizingMaskIntoConstraints = false;
    auto margins = root->layoutMarginsGuide();
    sdk::Constraint::activate({
        magazineSectionsTableView->topAnchor().constraintEqualTo(root->topAnchor()),
        magazineSectionsTableView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        magazineSectionsTableView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        magazineSectionsTableView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        activityIndicatorView->centerXAnchor().constraintEqualTo(margins->centerXAnchor()),
        activityIndicatorView->centerYAnchor().constraintEqualTo(margins->centerYAnchor()),
    });
    magazineSectionsTableView->setFrame(root->bounds());
}

void HomeViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(VizDS::VizColors::background());
    setTitle(Localize::Home::navigationTitle());
    auto self = std::dynamic_pointer_cast<HomeViewController>(shared_from_this());
    magazineSectionsTableView->setDataSource(self);
    magazineSectionsTableView->setDelegate(self);
}

int HomeViewController::numberOfSections(sdk::TableView&) { return static_cast<int>(contentsUI_.size()); }

int HomeViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(contentsUI_.size())) return 0;
    const auto& entry = contentsUI_[static_cast<std::size_t>(section)];
    if (entry.type == HomeContentUI::ContentType::cycle) return 1;
    if (auto rows = std::any_cast<std::vector<MagazineSectionViewModel>>(&entry.content)) {
        return static_cast<int>(rows->size());
    }
    return 0;
}

std::shared_ptr<sdk::TableViewCell> HomeViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    const auto& entry = contentsUI_.at(static_cast<std::size_t>(path.section));
    if (entry.type == HomeContentUI::ContentType::cycle) {
        auto cell = table.dequeueReusableCell<MagazineCycleComponentTableViewCell>(
            std::string(MagazineCycleComponentTableViewCell::reuseIdentifier), path);
        const auto* model = std::any_cast<MagazineCycleComponentViewModel>(&entry.content);
        if (!cell || !model || !model->startDate || !model->endDate) return std::make_shared<sdk::TableViewCell>();
        cell->setBackgroundColor(sdk::Color::clear());
        cell->setup(*model->startDate, *model->endDate, model->color.value_or(ZizoColors::gold()), model->cycle,
                    std::nullopt, std::nullopt, model->dateformat);
        return cell;
    }
    auto cell = table.dequeueReusableCell<HomeSectionTableViewCell>(std::string(HomeSectionTableViewCell::reuseIdentifier), path);
    const auto* rows = std::any_cast<std::vector<MagazineSectionViewModel>>(&entry.content);
    if (!cell || !rows || path.row >= static_cast<int>(rows->size())) return std::make_shared<sdk::TableViewCell>();
    cell->setup((*rows)[static_cast<std::size_t>(path.row)]);
    cell->setBackgroundColor(sdk::Color::clear());
    cell->delegate = std::dynamic_pointer_cast<HomeViewController>(shared_from_this());
    return cell;
}

void HomeViewController::display(const std::vector<HomeContentUI>& contents) {
    contentsUI_ = contents;
    magazineSectionsTableView->reloadData();
}

void HomeViewController::display(const std::vector<ShortcutViewModel>& shortcuts) {
    auto container = ShortcutsContainer::make(sdk::Rect{0, 0, 200, 160}, shortcuts,
                                                          ShortcutsContainer::containedPrimaryStyle);
    container->delegate = std::dynamic_pointer_cast<HomeViewController>(shared_from_this());
    magazineSectionsTableView->setTableHeaderView(container);
    magazineSectionsTableView->reloadData();
}

std::shared_ptr<sdk::Menu> makeHelpMenu(const ShortcutMenu<Shortcut>& content, std::function<void(const Shortcut&)> open) {
    auto menu = std::make_shared<sdk::Menu>();
    menu->title = content.title;
    for (const auto& shortcut : content.children) {
        auto element = sdk::MenuElement::action(shortcut.name, std::nullopt, [open, shortcut] {
            if (open) open(shortcut);
        });
        element.image = shortcutImage(shortcut.iconName);
        menu->children.push_back(std::move(element));
    }
    return menu;
}

std::shared_ptr<sdk::ViewController> makeHomeErrorDialog(const std::string& error) {
    return std::make_shared<DialogController>(
        Localize::choose("Ops, algo deu errado.", "Oh, Something get wrong.", "Uups, Algo salió mal."), error,
        DialogController::Button{Localize::choose("Entendi", "Got it", "Entendi"),
                                 [](DialogController& shown) { shown.dismiss(true); }});
}

std::shared_ptr<sdk::MenuBarButtonItem> HomeViewController::helpButtonItem() {
    if (!helpButtonItem_) {
        helpButtonItem_ = std::make_shared<sdk::MenuBarButtonItem>();
        helpButtonItem_->image = sdk::Image::named("questionmark.circle");
        helpButtonItem_->accessibilityIdentifier = "helpButton";
    }
    return helpButtonItem_;
}

std::shared_ptr<sdk::BarButtonItem> HomeViewController::preferencesButtonItem() {
    if (!preferencesButtonItem_) {
        std::weak_ptr<HomeViewController> weak = std::static_pointer_cast<HomeViewController>(shared_from_this());
        preferencesButtonItem_ = sdk::BarButtonItem::make("", [weak] {
            if (auto self = weak.lock()) self->preferencesButtonTapped();
        });
        preferencesButtonItem_->image = sdk::Image::named("gear");
        preferencesButtonItem_->accessibilityIdentifier = "preferencesButton";
    }
    return preferencesButtonItem_;
}

void HomeViewController::display(const ShortcutMenu<Shortcut>& helpMenu, bool shouldShowPreferencesButton) {
    std::vector<std::shared_ptr<sdk::BarButtonItem>> items;
    if (!helpMenu.children.empty()) {
        helpMenuContent = helpMenu;
        // The menu follows the help items of every display, not only of the first.
        std::weak_ptr<HomeViewController> weak = std::static_pointer_cast<HomeViewController>(shared_from_this());
        helpButtonItem()->menu = makeHelpMenu(helpMenu, [weak](const Shortcut& shortcut) {
            if (auto self = weak.lock()) self->interactor()->openMenu(shortcut);
        });
        items.push_back(helpButtonItem());
    }
    if (shouldShowPreferencesButton) items.push_back(preferencesButtonItem());
    navigationItem().rightBarButtonItems = items;
}

void HomeViewController::startLoading() { activityIndicatorView->startAnimating(); }
void HomeViewController::stopLoading() { activityIndicatorView->stopAnimating(); }

void HomeViewController::displayError(const std::string& error) {
    present(makeHomeErrorDialog(error), true);
}

std::optional<sdk::IndexPath> HomeViewController::rowOf(HomeSectionTableViewCell& cell) {
    return magazineSectionsTableView->indexPathForCell(cell);
}

void HomeViewController::sectionSeeAllButtonTitleTapped(HomeSectionTableViewCell& cell) {
    if (auto path = rowOf(cell)) interactor()->showAllMagazines(path->row);
}
void HomeViewController::sectionSelectedContent(HomeSectionTableViewCell& cell, int index) {
    if (auto path = rowOf(cell)) interactor()->showMagazine(sdk::IndexPath{path->row, index});
}
void HomeViewController::sectionShareContent(HomeSectionTableViewCell& cell, int index) {
    auto path = rowOf(cell);
    if (!path) return;
    lastContextMenuSource_ = cell.shared_from_this();
    interactor()->shareMagazine(sdk::IndexPath{path->row, index});
}
void HomeViewController::sectionDownloadContent(HomeSectionTableViewCell& cell, int index) {
    if (auto path = rowOf(cell)) interactor()->downloadMagazine(sdk::IndexPath{path->row, index});
}
void HomeViewController::shortcutContainer(ShortcutsContainer&, int index) { interactor()->openShortcut(index); }

ShareViewSource HomeViewController::shareViewSource() const {
    if (auto source = lastContextMenuSource_.lock()) return ShareViewSource::ofView(source);
    return ShareViewSource::ofView(viewIfLoaded());
}

void HomeViewController::preferencesButtonTapped() { interactor()->openPreferences(); }

// MARK: Factory

std::shared_ptr<sdk::ViewController> HomeFactory::make(HomeSceneParts parts) {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto service = parts.service ? parts.service
                                 : std::make_shared<HomeService>(std::make_shared<RovadaCore::HttpAdapter>(
                                       RovadaCore::HttpAdapter::makeDefault()));
    auto shareManager = parts.shareManager ? parts.shareManager : makeMagazineShareManager();
    auto downloadManager = parts.downloadManager ? parts.downloadManager : makeMagazineDownloadManager();
    auto coordinator = std::make_shared<HomeCoordinator>(shareManager, downloadManager, parts.destinations);
    auto presenter = std::make_shared<HomePresenter>(coordinator);
    auto settings = parts.settingsInteractor
                        ? parts.settingsInteractor
                        : SettingsInteractor::make(std::make_shared<SettingsWorker>(
                              std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault())));
    auto interactor = HomeInteractor::make(presenter, service, settings, dependencies);
    auto screen = std::make_shared<HomeViewController>(interactor);
    presenter->view = screen;
    coordinator->setViewController(screen);
    return screen;
}

}  // namespace Duridi
