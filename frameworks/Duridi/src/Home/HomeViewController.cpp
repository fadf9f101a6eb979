// HomeViewController.cpp — the standard home's presenter, screen and factory.
#include <Duridi/HomeViewController.h>
#include <Duridi/HomeZIZOViewController.h>

#include <algorithm>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/Image.h>

#include <VizDS/VizDS.h>

#include <Duridi/Dialog.h>
#include <Duridi/IconImage.h>
#include <Duridi/Localize.h>

#include "MagazineHomeScreenSupport.h"

namespace Duridi {

// MARK: View models

BrandSectionViewModel::BrandSectionViewModel(const BrandMagazineSection& section)
    : colorBrand(ZizoColors::white()), badgeColor(ZizoColors::white()), backgroundColor(ZizoColors::white()),
      headerTitle(section.title()), linkMoreTitle(section.linkMoreTitle().value_or("")) {
    // The initializer list has already set the three colors to white, so a kind that assigns none
    // below stays white. The user kind alone replaces them, and the special kind adds neither
    // colors nor magazines.
    switch (section.kind()) {
        case BrandMagazineSection::Kind::user: {
            const auto& group = section.group();
            std::string hex;
            // Each optional on the way is checked before it is read. If the group, its
            // configuration or the color is absent, hex stays empty and colorFromHexString still
            // decides the color.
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

// Two cases end at the default glyph: a shortcut without an icon name, and a name that VizDSIcons
// does not know. The caller therefore gets a glyph string either way and needs no check.
std::string shortcutGlyph(const std::optional<std::string>& iconName) {
    if (iconName) {
        if (auto icon = VizDSIcons::icon(*iconName)) return VizDSIcons::getIcon(*icon);
    }
    return VizDSIcons::getIcon("outlined-default-mockup");
}

// MARK: Presenter

namespace {
// The order of the entries is the order of the table's sections, since cellForRowAt looks an entry
// up by path.section. With a cycle, section 0 is the cycle and section 1 the magazines; without
// one, the magazines move up to section 0.
std::vector<HomeContentUI> contents(std::optional<MagazineCycleContent> cycle, std::any rows) {
    std::vector<HomeContentUI> out;
    if (cycle) out.push_back({HomeContentUI::ContentType::cycle, MagazineCycleComponentViewModel(*cycle)});
    out.push_back({HomeContentUI::ContentType::magazine, std::move(rows)});
    return out;
}
}  // namespace

// The view is held weakly, so a result that arrives after the screen is gone is dropped before any
// model is built. A missing brandColor is passed on as an empty optional rather than a default
// color.
void HomePresenter::present(const std::vector<MagazineSection>& sections, std::optional<std::string> brandColor,
                            std::optional<MagazineCycleContent> cycle) {
    auto screen = view.lock();
    if (!screen) return;
    std::optional<sdk::Color> color;
    if (brandColor) color = colorFromHexString(*brandColor, 1);
    std::vector<MagazineSectionViewModel> rows;
    for (const auto& section : sections) rows.emplace_back(section, color);
    // The any stores exactly std::vector<MagazineSectionViewModel>. HomeViewController casts back
    // to that same type, so a change of the row type here must be made there too, or its rows turn
    // into blank cells.
    screen->display(contents(std::move(cycle), std::move(rows)));
}

// No brand color comes in here, because each BrandSectionViewModel takes its colors from its own
// section. The rows reach the screen as std::vector<BrandSectionViewModel>, the type the branded
// screen casts to.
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
    // One model is made per shortcut, in the same order and with disabled ones kept: the screen
    // reports a tap as a bare index, which must still point at the same shortcut in the
    // interactor's list.
    for (const auto& shortcut : shortcuts) models.push_back({shortcut.name, shortcutGlyph(shortcut.iconName), shortcut.enabled});
    screen->display(models);
}

// The menu carries whole Shortcut values, not view models, because a chosen entry hands its
// Shortcut back to openMenu. An empty list is passed on as well; the screen then leaves the help
// button out.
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
// Navigation goes through the coordinator and does not ask for the view. Without a coordinator the
// gate is silently ignored.
void HomePresenter::navigate(const HomeGate& gate) {
    if (coordinator) coordinator->navigate(gate);
}

// MARK: Screen

HomeViewController::HomeViewController(std::shared_ptr<HomeInteracting> interactor)
    : MagazineHomeScreen(std::move(interactor)) {
    // The base constructor has already created the table, so the cell can be registered here. The
    // identifier must be the one cellForRowAt dequeues with. setupView runs once per created cell,
    // whereas setup runs again each time a row is filled.
    magazineSectionsTableView->registerCell(std::string(HomeSectionTableViewCell::reuseIdentifier), [](const std::string& id) {
        auto cell = std::make_shared<HomeSectionTableViewCell>(sdk::TableViewCell::Style::defaultStyle, id);
        cell->setupView();
        return cell;
    });
}

void HomeViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(VizDS::VizColors::background());
    setTitle(Localize::Home::navigationTitle());
    // shared_from_this works only once a shared_ptr owns the screen, so this wiring cannot move
    // into the constructor.
    auto self = std::dynamic_pointer_cast<HomeViewController>(shared_from_this());
    magazineSectionsTableView->setDataSource(self);
    magazineSectionsTableView->setDelegate(self);
}

int HomeViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    // The type argument must name the same row type that cellForRowAt casts to, or the count and
    // the cells would disagree.
    return rowCount<MagazineSectionViewModel>(section);
}

std::shared_ptr<sdk::TableViewCell> HomeViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    // at() throws for a section beyond the contents instead of reading past the end.
    const auto& entry = contentsUI().at(static_cast<std::size_t>(path.section));
    if (entry.type == HomeContentUI::ContentType::cycle) return cycleCell(table, path, entry, /*onWhiteCard=*/false);
    auto cell = table.dequeueReusableCell<HomeSectionTableViewCell>(std::string(HomeSectionTableViewCell::reuseIdentifier), path);
    // The pointer form of any_cast gives null on another type instead of throwing. That case, a
    // failed dequeue and a row past the end are all answered with a blank cell.
    const auto* rows = std::any_cast<std::vector<MagazineSectionViewModel>>(&entry.content);
    if (!cell || !rows || path.row >= static_cast<int>(rows->size())) return std::make_shared<sdk::TableViewCell>();
    cell->setup((*rows)[static_cast<std::size_t>(path.row)]);
    cell->setBackgroundColor(sdk::Color::clear());
    // Set on each fill, since a reused cell may come from another row. The cell's taps then arrive
    // in the section methods below, which find the row again through rowOf.
    cell->delegate = std::dynamic_pointer_cast<HomeViewController>(shared_from_this());
    return cell;
}

void HomeViewController::display(const std::vector<ShortcutViewModel>& shortcuts) {
    showShortcuts(shortcuts, ShortcutsContainer::containedPrimaryStyle, /*clearBackground=*/false);
}

std::shared_ptr<sdk::Menu> makeHelpMenu(const ShortcutMenu<Shortcut>& content, std::function<void(const Shortcut&)> open) {
    auto menu = std::make_shared<sdk::Menu>();
    menu->title = content.title;
    std::vector<std::optional<std::string>> iconNames;
    for (const auto& shortcut : content.children) {
        // The action keeps its own copies of open and shortcut, because content may be gone by the
        // time an entry is chosen.
        menu->children.push_back(sdk::MenuElement::action(shortcut.name, std::nullopt, [open, shortcut] {
            if (open) open(shortcut);
        }));
        // A missing name is pushed too, so position i in iconNames stays the entry i of the menu.
        // With names for the first and third entries only, the third image is still at index 2.
        iconNames.push_back(shortcut.iconName);
    }
    // The icons are drawn on a background queue: the first glyph drawn in the process loads the
    // drawing library, far longer than a turn of the main queue may take. They are set on the
    // entries from the main queue, while the menu is still in use.
    if (std::any_of(iconNames.begin(), iconNames.end(), [](const auto& name) { return name.has_value(); })) {
        // Held weakly so that the pending drawing does not keep a discarded menu alive.
        std::weak_ptr<sdk::Menu> weakMenu = menu;
        sdk::DispatchQueue::global().async([weakMenu, iconNames = std::move(iconNames)] {
            if (weakMenu.expired()) return;
            auto images = std::make_shared<std::vector<std::optional<sdk::Image>>>();
            for (const auto& name : iconNames) images->push_back(shortcutImage(name));
            sdk::DispatchQueue::main().async([weakMenu, images] {
                // The menu can also disappear between the two queues, so it is locked again here
                // and held for the whole loop.
                auto shown = weakMenu.lock();
                if (!shown) return;
                // Both sizes bound the loop, as the children may have changed while the icons were
                // being drawn.
                for (std::size_t i = 0; i < images->size() && i < shown->children.size(); ++i)
                    shown->children[i].image = (*images)[i];
            });
        });
    }
    return menu;
}

std::shared_ptr<sdk::ViewController> makeHomeErrorDialog(const std::string& error) {
    return makeDialog(Localize::choose("Ops, algo deu errado.", "Oh, Something get wrong.", "Uups, Algo salió mal."), error,
                      DialogButton{Localize::choose("Entendi", "Got it", "Entendi"),
                                   [](DialogController& shown) { shown.dismiss(true); }});
}

void HomeViewController::sectionSeeAllButtonTitleTapped(HomeSectionTableViewCell& cell) {
    if (auto path = rowOf(cell)) interactor()->showAllMagazines(path->row);
}
void HomeViewController::sectionSelectedContent(HomeSectionTableViewCell& cell, int index) {
    // A table row is a section to the interactor, and the index is the magazine inside it: the
    // third magazine of the second row becomes {1, 2}. If the cell has no row in the table, the
    // tap is ignored.
    if (auto path = rowOf(cell)) interactor()->showMagazine(sdk::IndexPath{path->row, index});
}
// Goes through shareContent, which also remembers the cell as the source view for the share.
void HomeViewController::sectionShareContent(HomeSectionTableViewCell& cell, int index) { shareContent(cell, index); }
void HomeViewController::sectionDownloadContent(HomeSectionTableViewCell& cell, int index) {
    if (auto path = rowOf(cell)) interactor()->downloadMagazine(sdk::IndexPath{path->row, index});
}

// MARK: Factory

std::shared_ptr<sdk::ViewController> HomeFactory::make(HomeSceneParts parts) {
    // The shared assembly receives the presenter, service, settings and dependencies and calls
    // this function for the two parts that differ between the homes. The interactor is made first
    // because the screen's constructor takes it.
    return detail::assembleMagazineHome(std::move(parts), [](auto presenter, auto service, auto settings, auto dependencies) {
        auto interactor = HomeInteractor::make(presenter, service, settings, dependencies);
        return std::make_shared<HomeViewController>(interactor);
    });
}

}  // namespace Duridi
