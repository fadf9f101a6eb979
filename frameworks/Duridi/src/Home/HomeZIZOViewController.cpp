// HomeZIZOViewController.cpp — the branded home's screen and factory.
#include <Duridi/HomeZIZOViewController.h>

#include <RovadaCore/HttpAdapter.h>

#include <Duridi/Localize.h>

namespace Duridi {

HomeZIZOViewController::HomeZIZOViewController(std::shared_ptr<HomeInteracting> interactor)
    : RovadaCore::VIPViewController<HomeInteracting>(std::move(interactor)),
      magazineSectionsTableView(std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::plain)),
      activityIndicatorView(std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium)) {
    auto& table = *magazineSectionsTableView;
    table.separatorStyle = sdk::TableView::SeparatorStyle::none;
    table.setBackgroundColor(sdk::Color::clear());
    table.allowsSelection = false;
    table.isAccessibilityElement = false;
    table.registerCell(std::string(MagazineSectionCell::reuseIdentifier),
                       [](const std::string& id) { return MagazineSectionCell::make<MagazineSectionCell>(id); });
    table.registerCell(std::string(MagazineConsultantSectionCell::reuseIdentifier),
                       [](const std::string& id) { return MagazineSectionCell::make<MagazineConsultantSectionCell>(id); });
    table.registerCell(std::string(MagazineCycleComponentTableViewCell::reuseIdentifier),
                       [](const std::string& id) { return MagazineCycleComponentTableViewCell::make(id); });
    table.estimatedRowHeight = 270;
    table.rowHeight = sdk::TableView::automaticDimension;
    activityIndicatorView->color = sdk::Color::systemGray();
    activityIndicatorView->isAccessibilityElement = false;
}

void HomeZIZOViewController::viewDidLoad() {
    RovadaCore::VIPViewController<HomeInteracting>::viewDidLoad();
    interactor()->fetchMagazines();
}

void HomeZIZOViewController::buildViewHierarchy() {
    view()->addSubview(magazineSectionsTableView);
    view()->addSubview(activityIndicatorView);
}

void HomeZIZOViewController::setupConstraints() {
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

void HomeZIZOViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(ZizoColors::background());
    setTitle(Localize::Home::navigationTitle());
    auto self = std::dynamic_pointer_cast<HomeZIZOViewController>(shared_from_this());
    magazineSectionsTableView->setDataSource(self);
    magazineSectionsTableView->setDelegate(self);
}

int HomeZIZOViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    if (section < 0 || section >= static_cast<int>(contentsUI_.size())) return 0;
    const auto& entry = contentsUI_[static_cast<std::size_t>(section)];
    if (entry.type == HomeContentUI::ContentType::cycle) return 1;
    if (auto rows = std::any_cast<std::vector<BrandSectionViewModel>>(&entry.content)) return static_cast<int>(rows->size());
    return 0;
}

std::shared_ptr<sdk::TableViewCell> HomeZIZOViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    const auto& entry = contentsUI_.at(static_cast<std::size_t>(path.section));
    if (entry.type == HomeContentUI::ContentType::cycle) {
        auto cell = table.dequeueReusableCell<MagazineCycleComponentTableViewCell>(
            std::string(MagazineCycleComponentTableViewCell::reuseIdentifier), path);
        const auto* model = std::any_cast<MagazineCycleComponentViewModel>(&entry.content);
        if (!cell || !model || !model->startDate || !model->endDate) return std::make_shared<sdk::TableViewCell>();
        cell->setBackgroundColor(sdk::Color::clear());
        cell->selectionStyle = sdk::TableViewCell::SelectionStyle::none;
        cell->magazineCycleComponent->setBackgroundColor(sdk::Color::whiteColor());
        cell->setup(*model->startDate, *model->endDate, model->color.value_or(ZizoColors::gold()), model->cycle,
                    std::nullopt, std::nullopt, model->dateformat);
        return cell;
    }
    const auto* rows = std::any_cast<std::vector<BrandSectionViewModel>>(&entry.content);
    if (!rows || path.row >= static_cast<int>(rows->size())) return std::make_shared<sdk::TableViewCell>();
    const auto& row = (*rows)[static_cast<std::size_t>(path.row)];
    std::shared_ptr<MagazineSectionCell> cell;
    if (row.isConsultant) {
        cell = table.dequeueReusableCell<MagazineConsultantSectionCell>(
            std::string(MagazineConsultantSectionCell::reuseIdentifier), path);
        if (cell) cell->setBackgroundColor(sdk::Color::whiteColor());
    } else {
        cell = table.dequeueReusableCell<MagazineSectionCell>(std::string(MagazineSectionCell::reuseIdentifier), path);
        if (cell) cell->setBackgroundColor(sdk::Color::clear());
    }
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    cell->setup(row, MagazineShape::rectangular, true);
    cell->delegate = std::dynamic_pointer_cast<HomeZIZOViewController>(shared_from_this());
    return cell;
}

void HomeZIZOViewController::display(const std::vector<HomeContentUI>& contents) {
    contentsUI_ = contents;
    magazineSectionsTableView->reloadData();
}

void HomeZIZOViewController::display(const std::vector<ShortcutViewModel>& shortcuts) {
    auto container = ShortcutsContainer::make(sdk::Rect{0, 0, 200, 160}, shortcuts, ShortcutsContainer::containedDefaultStyle);
    container->setBackgroundColor(sdk::Color::clear());
    container->delegate = std::dynamic_pointer_cast<HomeZIZOViewController>(shared_from_this());
    magazineSectionsTableView->setTableHeaderView(container);
    magazineSectionsTableView->reloadData();
}

std::shared_ptr<sdk::MenuBarButtonItem> HomeZIZOViewController::helpButtonItem() {
    if (!helpButtonItem_) {
        helpButtonItem_ = std::make_shared<sdk::MenuBarButtonItem>();
        helpButtonItem_->image = sdk::Image::named("questionmark.circle");
        helpButtonItem_->accessibilityIdentifier = "helpButton";
    }
    return helpButtonItem_;
}

std::shared_ptr<sdk::BarButtonItem> HomeZIZOViewController::preferencesButtonItem() {
    if (!preferencesButtonItem_) {
        std::weak_ptr<HomeZIZOViewController> weak = std::static_pointer_cast<HomeZIZOViewController>(shared_from_this());
        preferencesButtonItem_ = sdk::BarButtonItem::make("", [weak] {
            if (auto self = weak.lock()) self->preferencesButtonTapped();
        });
        preferencesButtonItem_->image = sdk::Image::named("gear");
        preferencesButtonItem_->accessibilityIdentifier = "preferencesButton";
    }
    return preferencesButtonItem_;
}

void HomeZIZOViewController::display(const ShortcutMenu<Shortcut>& helpMenu, bool shouldShowPreferencesButton) {
    std::vector<std::shared_ptr<sdk::BarButtonItem>> items;
    if (!helpMenu.children.empty()) {
        helpMenuContent = helpMenu;
        // The menu follows the help items of every display, not only of the first.
        std::weak_ptr<HomeZIZOViewController> weak = std::static_pointer_cast<HomeZIZOViewController>(shared_from_this());
        helpButtonItem()->menu = makeHelpMenu(helpMenu, [weak](const Shortcut& shortcut) {
            if (auto self = weak.lock()) self->interactor()->openMenu(shortcut);
        });
        items.push_back(helpButtonItem());
    }
    if (shouldShowPreferencesButton) items.push_back(preferencesButtonItem());
    navigationItem().rightBarButtonItems = items;
}

void HomeZIZOViewController::startLoading() { activityIndicatorView->startAnimating(); }
void HomeZIZOViewController::stopLoading() { activityIndicatorView->stopAnimating(); }
void HomeZIZOViewController::displayError(const std::string& error) { present(makeHomeErrorDialog(error), true); }

std::optional<sdk::IndexPath> HomeZIZOViewController::rowOf(MagazineSectionCell& cell) {
    return magazineSectionsTableView->indexPathForCell(cell);
}

void HomeZIZOViewController::sectionSeeAllButtonTitleTapped(MagazineSectionCell& cell) {
    if (auto path = rowOf(cell)) interactor()->showAllMagazines(path->row);
}
void HomeZIZOViewController::sectionSelectedContent(MagazineSectionCell& cell, int index) {
    if (auto path = rowOf(cell)) interactor()->showGlobalMagazine(sdk::IndexPath{path->row, index});
}
void HomeZIZOViewController::sectionShareContent(MagazineSectionCell& cell, int index) {
    auto path = rowOf(cell);
    if (!path) return;
    lastContextMenuSource_ = cell.shared_from_this();
    interactor()->shareMagazine(sdk::IndexPath{path->row, index});
}
void HomeZIZOViewController::sectionDownloadContent(MagazineSectionCell& cell, int index) {
    if (auto path = rowOf(cell)) interactor()->downloadMagazine(sdk::IndexPath{path->row, index});
}
void HomeZIZOViewController::shortcutContainer(ShortcutsContainer&, int index) { interactor()->openShortcut(index); }

ShareViewSource HomeZIZOViewController::shareViewSource() const {
    if (auto source = lastContextMenuSource_.lock()) return ShareViewSource::ofView(source);
    return ShareViewSource::ofView(viewIfLoaded());
}

void HomeZIZOViewController::preferencesButtonTapped() { interactor()->openPreferences(); }

std::shared_ptr<sdk::ViewController> HomeZIZOFactory::make(HomeSceneParts parts) {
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
    auto interactor = HomeZIZOInteractor::make(presenter, service, settings, dependencies);
    auto screen = std::make_shared<HomeZIZOViewController>(interactor);
    presenter->view = screen;
    coordinator->setViewController(screen);
    return screen;
}

}  // namespace Duridi
