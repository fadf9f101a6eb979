// HomeZIZOViewController.cpp — the branded home's screen and factory.
#include <Duridi/HomeZIZOViewController.h>

#include <Duridi/Localize.h>

#include "MagazineHomeScreenSupport.h"

namespace Duridi {

HomeZIZOViewController::HomeZIZOViewController(std::shared_ptr<HomeInteracting> interactor)
    : MagazineHomeScreen(std::move(interactor)) {
    auto& table = *magazineSectionsTableView;
    // The row as a whole is not selectable. Taps on a magazine arrive through the cell's delegate
    // instead.
    table.allowsSelection = false;
    table.isAccessibilityElement = false;
    // The two kinds of cell need separate identifiers, since a reused cell keeps its class. Each
    // must match the one cellForRowAt asks for.
    table.registerCell(std::string(MagazineSectionCell::reuseIdentifier),
                       [](const std::string& id) { return MagazineSectionCell::make<MagazineSectionCell>(id); });
    table.registerCell(std::string(MagazineConsultantSectionCell::reuseIdentifier),
                       [](const std::string& id) { return MagazineSectionCell::make<MagazineConsultantSectionCell>(id); });
    activityIndicatorView->isAccessibilityElement = false;
}

void HomeZIZOViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(ZizoColors::background());
    setTitle(Localize::Home::navigationTitle());
    // Needs an owning shared_ptr, which does not exist yet while the constructor runs.
    auto self = std::dynamic_pointer_cast<HomeZIZOViewController>(shared_from_this());
    magazineSectionsTableView->setDataSource(self);
    magazineSectionsTableView->setDelegate(self);
}

int HomeZIZOViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    // Counts rows of the type HomePresenter stores for the branded home; cellForRowAt must cast to
    // the same one.
    return rowCount<BrandSectionViewModel>(section);
}

std::shared_ptr<sdk::TableViewCell> HomeZIZOViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    const auto& entry = contentsUI().at(static_cast<std::size_t>(path.section));
    if (entry.type == HomeContentUI::ContentType::cycle) return cycleCell(table, path, entry, /*onWhiteCard=*/true);
    const auto* rows = std::any_cast<std::vector<BrandSectionViewModel>>(&entry.content);
    if (!rows || path.row >= static_cast<int>(rows->size())) return std::make_shared<sdk::TableViewCell>();
    // Refers into the stored contents and is read before this method returns, so a later display
    // cannot leave it dangling.
    const auto& row = (*rows)[static_cast<std::size_t>(path.row)];
    std::shared_ptr<MagazineSectionCell> cell;
    // Consultant rows get their own cell class on a white background; user and special rows share
    // the plain cell on a clear one. The background is set on each fill.
    if (row.isConsultant) {
        cell = table.dequeueReusableCell<MagazineConsultantSectionCell>(
            std::string(MagazineConsultantSectionCell::reuseIdentifier), path);
        if (cell) cell->setBackgroundColor(sdk::Color::whiteColor());
    } else {
        cell = table.dequeueReusableCell<MagazineSectionCell>(std::string(MagazineSectionCell::reuseIdentifier), path);
        if (cell) cell->setBackgroundColor(sdk::Color::clear());
    }
    // One check serves both branches: a failed dequeue gives a blank cell instead of a null one.
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    cell->setup(row, MagazineShape::rectangular, true);
    cell->delegate = std::dynamic_pointer_cast<HomeZIZOViewController>(shared_from_this());
    return cell;
}

void HomeZIZOViewController::display(const std::vector<ShortcutViewModel>& shortcuts) {
    // Unlike the standard home, the container is made clear, so the screen's background shows
    // through behind the shortcuts.
    showShortcuts(shortcuts, ShortcutsContainer::containedDefaultStyle, /*clearBackground=*/true);
}

void HomeZIZOViewController::sectionSeeAllButtonTitleTapped(MagazineSectionCell& cell) {
    if (auto path = rowOf(cell)) interactor()->showAllMagazines(path->row);
}
void HomeZIZOViewController::sectionSelectedContent(MagazineSectionCell& cell, int index) {
    // Calls showGlobalMagazine where the standard home calls showMagazine. The table row becomes
    // the path's section, so the first magazine of the fourth row is {3, 0}.
    if (auto path = rowOf(cell)) interactor()->showGlobalMagazine(sdk::IndexPath{path->row, index});
}
// The shared path is used so that the cell is remembered as the source view.
void HomeZIZOViewController::sectionShareContent(MagazineSectionCell& cell, int index) { shareContent(cell, index); }
void HomeZIZOViewController::sectionDownloadContent(MagazineSectionCell& cell, int index) {
    if (auto path = rowOf(cell)) interactor()->downloadMagazine(sdk::IndexPath{path->row, index});
}

std::shared_ptr<sdk::ViewController> HomeZIZOFactory::make(HomeSceneParts parts) {
    // Differs from HomeFactory only in the interactor and screen types. These two belong together:
    // this screen sends its taps to showGlobalMagazine.
    return detail::assembleMagazineHome(std::move(parts), [](auto presenter, auto service, auto settings, auto dependencies) {
        auto interactor = HomeZIZOInteractor::make(presenter, service, settings, dependencies);
        return std::make_shared<HomeZIZOViewController>(interactor);
    });
}

}  // namespace Duridi
