// ZizoHomeViewController.cpp — the branded home's screen.
#include "ZizoHomeViewController.h"

#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Screen.h>

#include "ZizoDesignSystem.h"
#include "ZizoHomePresenter.h"

namespace Rovada {
namespace {
constexpr double kBannerRatio = 383.0 / 1080.0;

// One content section: its title, its see-all link and a button per item.
class ZizoSectionCell final : public sdk::TableViewCell {
public:
    ZizoSectionCell() : sdk::TableViewCell(Style::defaultStyle, "ZizoSectionCell") {}
    void setup(const ZizoHomeContentSectionViewModel& section, const sdk::Color& brandColor,
               std::function<void()> seeAll, std::function<void(int)> selected) {
        auto content = contentView();
        for (const auto& v : std::vector(content->subviews())) v->removeFromSuperview();
        auto title = std::make_shared<sdk::Label>();
        title->setText(section.title);
        title->textColor = brandColor;
        title->accessibilityIdentifier = "sectionTitle";
        content->addSubview(title);
        auto more = sdk::Button::make();
        more->setTitle(section.seeAllButtonTitle);
        more->accessibilityIdentifier = "sectionSeeAll";
        more->addAction([seeAll](sdk::Control&) { seeAll(); }, sdk::ControlEvent::touchUpInside);
        content->addSubview(more);
        for (std::size_t i = 0; i < section.content.size(); ++i) {
            auto item = sdk::Button::make();
            item->setTitle(section.content[i].name);
            item->accessibilityIdentifier = "sectionItem";
            const int index = static_cast<int>(i);
            item->addAction([selected, index](sdk::Control&) { selected(index); }, sdk::ControlEvent::touchUpInside);
            content->addSubview(item);
        }
    }
};
}  // namespace

std::shared_ptr<ZizoHomeViewController> ZizoHomeViewController::self() {
    return std::static_pointer_cast<ZizoHomeViewController>(shared_from_this());
}

void ZizoHomeViewController::buildViewHierarchy() {
    selector_ = ZizoBrandSelector::make();
    std::weak_ptr<ZizoHomeViewController> weak = self();
    selector_->onSelectionDidChange = [weak](RovadaCore::Brand brand) {
        if (auto s = weak.lock()) s->brandPicked(brand);
    };
    tableView_ = std::make_shared<sdk::TableView>();
    tableView_->accessibilityIdentifier = "contentTableView";
    tableView_->registerCell("ZizoSectionCell", [](const std::string&) { return std::make_shared<ZizoSectionCell>(); });
    blankView_ = std::make_shared<sdk::View>();
    blankView_->setBackgroundColor(ZizoColors::white());
    blankView_->setHidden(true);
    spinner_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    errorView_ = std::make_shared<sdk::View>();
    errorView_->setBackgroundColor(ZizoColors::white());
    errorView_->setHidden(true);
    errorTitle_ = std::make_shared<sdk::Label>();
    errorMessage_ = std::make_shared<sdk::Label>();
    errorMessage_->numberOfLines = 0;
    tryAgain_ = sdk::Button::make();
    tryAgain_->setTitle(RovadaServices::language == RovadaCore::Language::brazil     ? "TENTAR NOVAMENTE"
                        : RovadaServices::language == RovadaCore::Language::malaysia ? "TRY AGAIN"
                                                                                     : "INTENTAR NUEVAMENTE");
    tryAgain_->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->onTryAgainClicked();
    }, sdk::ControlEvent::touchUpInside);
    errorView_->addSubview(errorTitle_);
    errorView_->addSubview(errorMessage_);
    errorView_->addSubview(tryAgain_);
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{selector_, tableView_, blankView_, spinner_, errorView_})
        view()->addSubview(v);
}

void ZizoHomeViewController::setupConstraints() { selectorHeight_ = 49; }

void ZizoHomeViewController::setupAdditionalConfiguration() {
    setTitle(ZizoHomeTexts::screenTitle());
    view()->setBackgroundColor(ZizoColors::white());
    navigationItem().largeTitleDisplayMode = sdk::NavigationItem::LargeTitleDisplayMode::never;
    tableView_->setDataSource(self());
    tableView_->setDelegate(self());
    tableView_->separatorStyle = sdk::TableView::SeparatorStyle::none;
}

void ZizoHomeViewController::viewDidLoad() {
    VIPViewController::viewDidLoad();
    blankView_->setHidden(true);
    errorView_->setHidden(true);
    selector_->isEnabled = false;
    interactor()->fetchBrands();
}

RovadaCore::Brand ZizoHomeViewController::firstBrand() const {
    if (brandsSettings_ && !brandsSettings_->empty())
        if (auto brand = RovadaCore::brand::fromRawValue(brandsSettings_->front().name)) return *brand;
    return RovadaCore::brand::fromRawValue(RovadaServices::brand.get()).value_or(RovadaCore::Brand::zodod);
}

void ZizoHomeViewController::display(const std::vector<SelectorModel>& tabs) {
    brandsSettings_ = tabs;
    selectorHeight_ = tabs.size() > 1 ? 49 : 0;
    selector_->setTabs(tabs);
    selector_->setSelectedBrand(firstBrand());
    interactor()->fetchContent(firstBrand());
}

void ZizoHomeViewController::displayError(const std::string& title, const std::string& message) {
    errorTitle_->setText(title);
    errorMessage_->setText(message);
    blankView_->setHidden(false);
    errorView_->setHidden(false);
    selector_->isEnabled = true;
}

void ZizoHomeViewController::displayStoriesButton() {
    if (storiesButton_) return;
    storiesButton_ = sdk::Button::make();
    storiesButton_->accessibilityIdentifier = "storiesButton";
    storiesButton_->setBackgroundColor(ZizoColors::orange());
    std::weak_ptr<ZizoHomeViewController> weak = self();
    storiesButton_->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->storiesButtonTapped();
    }, sdk::ControlEvent::touchUpInside);
    view()->addSubview(storiesButton_);
}

void ZizoHomeViewController::displayModuleGreetings(const std::string& title, const std::string& message) {
    const auto button = ZizoHomeTexts::greeting().button;
    std::weak_ptr<ZizoHomeViewController> weak = self();
    auto dialog = ZizoDialogBuilder::standardStyleBuilder()
                      .configure(title)
                      .configureBody(message)
                      .configurePrimary(button, AvailableTheme::primary,
                                        [weak] {
                                            auto s = weak.lock();
                                            if (!s) return;
                                            s->interactor()->trackEvent(ZizoHomeAnalytics::of(ZizoHomeAnalytics::Kind::welcome));
                                            if (auto presented = s->presentedViewController()) presented->dismiss(true);
                                        })
                      .build();
    present(dialog, true);
}

void ZizoHomeViewController::display(const std::vector<ZizoHomeContentSectionViewModel>& sections) {
    sections_ = sections;
    tableView_->reloadData();
    blankView_->setHidden(true);
    errorView_->setHidden(true);
    selector_->isEnabled = true;
}

void ZizoHomeViewController::display(const std::vector<HomeBannerViewModel>& banners) {
    banners_ = banners;
    tableView_->reloadData();
}

void ZizoHomeViewController::display(const std::optional<MagazineCycleComponentViewModel>& cycle) { cycle_ = cycle; }

void ZizoHomeViewController::showLoading() {
    blankView_->setHidden(false);
    spinner_->startAnimating();
}

void ZizoHomeViewController::hideLoading() {
    blankView_->setHidden(true);
    spinner_->stopAnimating();
}

void ZizoHomeViewController::displaySearchButton() {
    std::weak_ptr<ZizoHomeViewController> weak = self();
    auto item = sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::search, [weak] {
        if (auto s = weak.lock()) s->searchButtonTapped();
    });
    item->accessibilityIdentifier = "searchButton";
    navigationItem().setRightBarButtonItem(item);
}

void ZizoHomeViewController::searchButtonTapped() {
    interactor()->presenter()->navigate(ZizoHomeGate::of(ZizoHomeGate::Kind::search));
}

void ZizoHomeViewController::storiesButtonTapped() { interactor()->showStories(); }

void ZizoHomeViewController::onTryAgainClicked() {
    blankView_->setHidden(true);
    errorView_->setHidden(true);
    selector_->isEnabled = false;
    interactor()->fetchContent(currentBrand());
}

void ZizoHomeViewController::brandPicked(RovadaCore::Brand brand) {
    selectedBrand_ = brand;
    blankView_->setHidden(true);
    errorView_->setHidden(true);
    selector_->isEnabled = false;
    interactor()->didUpdate(brand);
}

void ZizoHomeViewController::sectionSeeAllTapped(int row) {
    interactor()->showContentSection(static_cast<std::size_t>(row), SeeAllClickOrigin::top, currentBrand());
}

void ZizoHomeViewController::sectionSelectedContent(int row, int item) {
    interactor()->showContentItem({static_cast<std::size_t>(row), static_cast<std::size_t>(item)}, currentBrand());
}

int ZizoHomeViewController::numberOfSections(sdk::TableView&) { return cycle_ ? 3 : 2; }

int ZizoHomeViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    if (section == 0) return static_cast<int>(banners_.size());
    if (section == 1) return cycle_ ? 1 : static_cast<int>(sections_.size());
    if (section == 2) return static_cast<int>(sections_.size());
    return 0;
}

std::shared_ptr<sdk::TableViewCell> ZizoHomeViewController::cellForRowAt(sdk::TableView& table,
                                                                         const sdk::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (indexPath.section == 0 && row < banners_.size()) {
        auto cell = std::make_shared<sdk::TableViewCell>();
        auto image = cell->imageView();
        image->accessibilityIdentifier = "bannerImageView";
        image->accessibilityLabel = banners_[row].label;
        if (imageDownloader) imageDownloader(image, banners_[row].bannerURL);
        else sdk::ImageLoader::shared().setImage(image, banners_[row].bannerURL.absoluteString());
        return cell;
    }
    if (indexPath.section == 1 && sections_.empty()) return std::make_shared<sdk::TableViewCell>();
    if (indexPath.section == 1 && cycle_ && cycle_->startDate && cycle_->endDate) {
        auto cell = std::make_shared<sdk::TableViewCell>();
        cell->textLabel()->setText(std::to_string(cycle_->cycle));
        cell->textLabel()->accessibilityIdentifier = "cycleComponent";
        cell->setBackgroundColor(sdk::Color::hex("#F7F7F7"));
        return cell;
    }
    if ((indexPath.section == 1 || indexPath.section == 2) && row < sections_.size()) {
        auto cell = table.dequeueReusableCell<ZizoSectionCell>("ZizoSectionCell", indexPath);
        std::weak_ptr<ZizoHomeViewController> weak = self();
        const int sectionRow = indexPath.row;
        cell->setup(sections_[row], ZizoColors::brandColor(currentBrand()),
                    [weak, sectionRow] {
                        if (auto s = weak.lock()) s->sectionSeeAllTapped(sectionRow);
                    },
                    [weak, sectionRow](int item) {
                        if (auto s = weak.lock()) s->sectionSelectedContent(sectionRow, item);
                    });
        return cell;
    }
    return std::make_shared<sdk::TableViewCell>();
}

double ZizoHomeViewController::heightForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    if (indexPath.section == 0) return sdk::Screen::main().bounds().size.width * kBannerRatio - 8;
    return sdk::TableView::automaticDimension;
}

void ZizoHomeViewController::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    if (indexPath.section == 0) interactor()->selectBanner(static_cast<std::size_t>(indexPath.row));
}

}  // namespace Rovada
