// ZVCampaignsResellersViewController.cpp — the reseller-indication campaigns list.
#include "features/campaigns/ZVCampaignsResellersViewController.h"

#include <algorithm>
#include <charconv>

#include <VizDS/VizDS.h>
#include <sdk/ui/Navigation.h>

#include "features/campaigns/ZVCampaignResellerViewController.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Borders.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/uikit/filters/ZVFilterSources.h"
#include "platform/uikit/filters/ZVFilterV2ViewController.h"

namespace Zadovov {

namespace zv_campaigns_resellers_view_controller {
namespace {

using namespace VizDS;

// Shows the loaded campaigns as cards under a strip of tag buttons. bindViewModel starts the load;
// its answer arrives in handleCampaignsLoaded, which builds the buttons and the cards, while a
// filter load ends in handleFilterFinished and rebuilds the cards alone. Choosing a tag, or an
// ordering without a cycle, asks for nothing new: it changes activeFilter or activeOrder in the
// view model and calls reloadCards, which filters and sorts a copy of the answer. Cards, titles
// and buttons sit in parallel lists matched by index.
std::string text(std::string_view key) { return localizedForStoredCountry(key); }

// Characters as a person counts them: UTF-8 lead bytes.
double characters(const std::string& s) {
    double n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped: "Campaña" takes 8 bytes but
    // counts as 7, so its tag button is 8 * 7 + 32 = 88 wide.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The whole text must be a number that fits 64 bits: "12" gives 12, while "12a", "+12", " 12" and
// an overflowing value give nullopt.
std::optional<std::int64_t> toNumber(const std::optional<std::string>& code) {
    if (!code || code->empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(code->data(), code->data() + code->size(), value);
    if (error != std::errc() || end != code->data() + code->size()) return std::nullopt;
    return value;
}

// Shared by the card's frame, its coloured edge and the place of its button, so a change moves
// them together.
constexpr double kCardHeight = 126;
constexpr double kStripHeight = 30;

}  // namespace
}  // namespace zv_campaigns_resellers_view_controller

// Keeps the campaigns that carry a tag labelled exactly as the filter, in the order given.
std::vector<ZVCampaignReseller> filteredCampaigns(const std::vector<ZVCampaignReseller>& campaigns, const std::string& activeFilter) {
    // "Todas" is compared as it stands, not through the localized texts, so the label in the
    // answer must be spelled this way to mean no filter.
    const bool all = activeFilter.empty() || activeFilter == "Todas";
    std::vector<ZVCampaignReseller> kept;
    for (const auto& c : campaigns) {
        // Without a tags list a campaign stays under every tag; with an empty one it stays under none.
        if (!c.tags) {
            kept.push_back(c);
            continue;
        }
        if (c.tags->empty()) continue;
        // With no filter this starts true and the loop cannot change it; otherwise one equal label
        // is enough.
        bool match = all;
        for (const auto& t : *c.tags) match = match || t.label == activeFilter;
        if (match) kept.push_back(c);
    }
    return kept;
}

// Works on its own copy. An order other than "ASC" sorts downwards, and a field that is none of
// the three leaves the list as it came.
std::vector<ZVCampaignReseller> sortedCampaigns(std::vector<ZVCampaignReseller> campaigns, const CampaignsResellersOrder& order) {
    const bool ascending = order.order == "ASC";
    auto by = [&](auto key) {
        std::stable_sort(campaigns.begin(), campaigns.end(), [&](const ZVCampaignReseller& a, const ZVCampaignReseller& b) {
            // Downwards the operands are swapped rather than the result negated: equal keys must
            // compare false both ways for the sort to be valid, and ties then keep their order.
            // Descriptions compare byte by byte, so "Zona" comes before "abril".
            return ascending ? key(a) < key(b) : key(b) < key(a);
        });
    };
    if (order.field == "description") by([](const ZVCampaignReseller& c) { return c.description; });
    else if (order.field == "startCycle") by([](const ZVCampaignReseller& c) { return c.startCycle; });
    else if (order.field == "statusId") by([](const ZVCampaignReseller& c) { return c.statusId; });
    return campaigns;
}

// Passes the filters applied on the filter screen on to the list controller, and does nothing once
// the controller is gone.
class ZVCampaignsResellersViewController::FilterDelegate final : public ZVFilterV2ViewModelDelegate {
public:
    // Weak because the controller keeps this delegate, and a strong pointer back would keep both
    // alive. It stays empty until viewDidLoad sets it.
    std::weak_ptr<ZVCampaignsResellersViewController> owner;
    void filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>& didApply,
                         const std::optional<StructureFilter>&) override {
        if (auto o = owner.lock()) o->didApplyFilters(didApply);
    }
};

ZVCampaignsResellersViewController::ZVCampaignsResellersViewController()
    : loadingView_(LoadingViewWithTips::make(zv_campaigns_resellers_view_controller::text("loading-view.loading"),
                                             zv_campaigns_resellers_view_controller::text("loading-view.tip-campaigns-resellers"), -70)),
      filterDelegate_(std::make_shared<FilterDelegate>()) {}

// Needs viewModel to be set beforehand, since bindViewModel uses it without a check.
void ZVCampaignsResellersViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    using zv_campaigns_resellers_view_controller::text;
    auto self = std::static_pointer_cast<ZVCampaignsResellersViewController>(shared_from_this());
    std::weak_ptr<ZVCampaignsResellersViewController> weak = self;
    // Set here and not in the constructor, where no shared_ptr owns the controller yet and
    // shared_from_this cannot be used.
    filterDelegate_->owner = weak;
    view()->accessibilityIdentifier = "campaignsResellers.screen";
    view()->setBackgroundColor(VizDS::VizColors::background());
    setTitle(text("campaign-resellers.title"));
    scrollView->alwaysBounceVertical = true;
    scrollView->addSubview(contentView_);
    tagsButtonsScrollView->alwaysBounceHorizontal = true;
    view()->addSubview(scrollView);
    filterButton = sdk::BarButtonItem::make(text("campaign-resellers.filter"), [weak] {
        if (auto s = weak.lock()) s->openFilter();
    });
    filterButton->accessibilityIdentifier = "campaignsResellers.filter";
    // Only now, because setupButtons hands over the filterButton made just above.
    setupButtons();
    bindViewModel();
}

// When a container controller is found, the filter button goes into its navigation item, otherwise
// into the list's own.
void ZVCampaignsResellersViewController::setupButtons() {
    auto container = ContainerSetupButtonsProtocol::containerViewController(shared_from_this());
    (container ? container : shared_from_this())->navigationItem().setRightBarButtonItem(filterButton);
}

// The view model stores these callbacks and the controller holds the view model, so they capture
// the controller weakly to avoid a cycle. They are set before the load starts, so that its answer
// finds them.
void ZVCampaignsResellersViewController::bindViewModel() {
    std::weak_ptr<ZVCampaignsResellersViewController> weak =
        std::static_pointer_cast<ZVCampaignsResellersViewController>(shared_from_this());
    viewModel->onCampaignsDidLoad = [weak] { if (auto s = weak.lock()) s->handleCampaignsLoaded(); };
    viewModel->onCampaignsFilterFinished = [weak] { if (auto s = weak.lock()) s->handleFilterFinished(); };
    viewModel->showError = [weak] { if (auto s = weak.lock()) s->handleLoadError(); };
    viewModel->loadCampaigns(std::nullopt, false);
    startLoading();
}

// True only for an answer that has a list with nothing in it. A missing answer or a missing list
// is not counted as empty and leads to a screen without cards.
bool ZVCampaignsResellersViewController::answerIsEmpty() const {
    return viewModel->campaignsResellers && viewModel->campaignsResellers->data && viewModel->campaignsResellers->data->empty();
}

// The empty check looks at the whole answer, not at what the active tag leaves, so a tag without
// campaigns shows no cards rather than the error view.
void ZVCampaignsResellersViewController::handleCampaignsLoaded() {
    stopLoading();
    if (answerIsEmpty()) return showErrorView("error_empty.title");
    scrollView->setHidden(false);
    // A load after a retry builds the strip and the cards anew, never beside the former ones.
    clearTagButtons();
    reloadCards();
    setupTagButtons();
    reloadCards();
}

// The tag buttons and activeFilter stay as they were, so the new campaigns are narrowed by the tag
// chosen before.
void ZVCampaignsResellersViewController::handleFilterFinished() {
    stopLoading();
    if (answerIsEmpty()) return showErrorView("error_empty.title");
    // The list hidden for the filter load is shown again: set, not toggled.
    scrollView->setHidden(false);
    reloadCards();
}

void ZVCampaignsResellersViewController::handleLoadError() {
    stopLoading();
    showErrorView("error_oops");
}

// The title is a localization key, not finished text. It fills the second line of the error view;
// the first is the same for each error.
void ZVCampaignsResellersViewController::showErrorView(const std::string& title) {
    using zv_campaigns_resellers_view_controller::text;
    showGeneralError(text("error_sorry"), text(title), sdk::Image::named("ic-warning"), true, text("error.button_try_again"));
    // The identifiers and the retry action are set on the view that is there after
    // showGeneralError; without one there is nothing to equip.
    if (!errorView_) return;
    errorView_->accessibilityIdentifier = "campaignsResellers.error";
    if (errorView_->tryAgainButton) errorView_->tryAgainButton->accessibilityIdentifier = "campaignsResellers.retry";
    std::weak_ptr<ZVCampaignsResellersViewController> weak =
        std::static_pointer_cast<ZVCampaignsResellersViewController>(shared_from_this());
    errorView_->onTryAgainDidPressed = [weak] { if (auto s = weak.lock()) s->retryLoad(); };
}

// Loads with the same arguments as the first time, without a cycle.
void ZVCampaignsResellersViewController::retryLoad() {
    hideGeneralError();
    viewModel->loadCampaigns(std::nullopt, false);
}

// selectTag uses one index for both lists, so they are emptied together.
void ZVCampaignsResellersViewController::clearTagButtons() {
    for (const auto& b : tagsButtonsList) b->removeFromSuperview();
    tagsButtonsList.clear();
    filtersList.clear();
}

// Expects both button lists to be empty: the index starts at 0 and must match the positions at
// which the label and the button are stored.
void ZVCampaignsResellersViewController::setupTagButtons() {
    // The strip itself outlives a reload and is added once; clearTagButtons takes away just its
    // buttons.
    if (!tagsButtonsScrollView->superview()) contentView_->addSubview(tagsButtonsScrollView);
    if (!viewModel->campaignsResellers || !viewModel->campaignsResellers->filters) return;
    for (const auto& f : *viewModel->campaignsResellers->filters) {
        if (f.type != std::optional<std::string>("tags")) continue;
        if (f.values) {
            int index = 0;
            for (const auto& v : *f.values) {
                auto button = sdk::Button::make();
                button->layer()->borderColor = sdk::Color::hex("#bbbbbb");
                button->layer()->borderWidth = 1;
                button->setCornerRadius(16);
                button->setTitle(v.label);
                button->setTitleColor(VizDS::VizColors::highlight());
                button->titleLabel()->font = sdk::Font::systemFont(14);
                button->setBackgroundColor(VizDS::VizColors::background());
                button->tag = index;
                button->accessibilityIdentifier = "campaignsResellers.tag." + std::to_string(index);
                std::weak_ptr<ZVCampaignsResellersViewController> weak =
                    std::static_pointer_cast<ZVCampaignsResellersViewController>(shared_from_this());
                // The index is captured by value, so each button keeps its own while the loop
                // counts on. The action fires on touch down, not on release.
                button->addAction([weak, index](sdk::Control&) { if (auto s = weak.lock()) s->selectTag(index); },
                                  sdk::ControlEvent::touchDown);
                tagsButtonsScrollView->addSubview(button);
                filtersList.push_back(v.label);
                tagsButtonsList.push_back(button);
                ++index;
            }
        }
        // Only the first filter of type "tags" counts. A second one would start again at index 0
        // and its buttons would select the wrong labels.
        break;
    }
}

// The button's label itself becomes the filter that filteredCampaigns compares with the tags.
// Pressing the chosen button again keeps it chosen.
void ZVCampaignsResellersViewController::selectTag(int index) {
    if (index < 0 || index >= static_cast<int>(filtersList.size())) return;
    viewModel->activeFilter = filtersList[static_cast<std::size_t>(index)];
    // Resetting all buttons first spares remembering which one was highlighted before.
    for (const auto& b : tagsButtonsList) b->setBackgroundColor(VizDS::VizColors::background());
    tagsButtonsList[static_cast<std::size_t>(index)]->setBackgroundColor(VizDS::VizColors::warning());
    reloadCards();
}

// Removing a card takes its title, button and chips off the screen with it. The lists must be
// emptied before setupCards, because makeCard appends and the indices have to start at 0 again.
void ZVCampaignsResellersViewController::reloadCards() {
    for (const auto& c : cardsList) c->removeFromSuperview();
    cardsList.clear();
    titlesList.clear();
    detailsButtonsList.clear();
    tagsLabelList.clear();
    tagList.clear();
    campaingsList.clear();
    setupCards();
}

// Filters and sorts a copy, so the view model keeps the full answer and another tag can be chosen
// without a new request. The index given to makeCard is the position among the shown cards, not in
// the answer.
void ZVCampaignsResellersViewController::setupCards() {
    std::vector<ZVCampaignReseller> campaigns;
    if (viewModel->campaignsResellers && viewModel->campaignsResellers->data) campaigns = *viewModel->campaignsResellers->data;
    campaigns = filteredCampaigns(campaigns, viewModel->activeFilter);
    if (viewModel->activeOrder) campaigns = sortedCampaigns(std::move(campaigns), *viewModel->activeOrder);
    for (std::size_t i = 0; i < campaigns.size(); ++i) makeCard(campaigns[i], static_cast<int>(i));
    layoutContent();
}

// Called with rising indices from 0 on emptied lists, so that index is also the position of this
// card's uid in campaingsList. Chips get their x and width here; layoutContent settles the heights
// and the y positions.
void ZVCampaignsResellersViewController::makeCard(const ZVCampaignReseller& campaign, int index) {
    using namespace VizDS;
    auto card = std::make_shared<sdk::View>();
    auto label = std::make_shared<sdk::Label>();
    auto button = std::make_shared<VizButtonView>(VizButtonView::Style::text, 1, 16, 0);
    cardsList.push_back(card);
    detailsButtonsList.push_back(button);
    titlesList.push_back(label);
    contentView_->addSubview(card);
    card->addSubview(label);
    card->addSubview(button);
    card->accessibilityIdentifier = "campaignsResellers.card." + std::to_string(index);
    card->setBackgroundColor(VizColors::surface());
    addShadow(*card, 5);
    const auto colour = sdk::Color::hex(campaign.color);
    auto bar = std::make_shared<BorderView>(BorderPosition::left, sdk::Rect(0, 0, 8, zv_campaigns_resellers_view_controller::kCardHeight));
    bar->setBackgroundColor(colour);
    Zadovov::setCornerRadius(*bar, 4);
    card->addSubview(bar);
    auto strip = std::make_shared<sdk::View>(sdk::Rect(VizSpacing::micro, 0, VizSpacing::micro, zv_campaigns_resellers_view_controller::kCardHeight));
    strip->setBackgroundColor(colour);
    card->addSubview(strip);
    leftBorderSuportViewList.push_back(strip);
    label->setText(campaign.description);
    label->font = VizFonts::font(5, 1);
    label->textColor = VizColors::highlight();
    label->numberOfLines = 0;
    button->configure_title(zv_campaigns_resellers_view_controller::text("campaign-resellers.detalles"));
    button->tag = index;
    button->accessibilityIdentifier = "campaignsResellers.details." + std::to_string(index);
    std::weak_ptr<ZVCampaignsResellersViewController> weak =
        std::static_pointer_cast<ZVCampaignsResellersViewController>(shared_from_this());
    button->addAction([weak, index](sdk::Control&) { if (auto s = weak.lock()) s->openCampaignDetail(index); },
                      sdk::ControlEvent::touchDown);
    // openCampaignDetail finds the campaign to open through this entry, so it is added for every
    // card, whatever its tags.
    campaingsList.push_back(campaign.campaignUid);
    for (const auto& t : campaign.tags.value_or(std::vector<ZVTags>{})) {
        auto chip = std::make_shared<sdk::View>();
        auto chipLabel = std::make_shared<sdk::Label>();
        card->addSubview(chip);
        chip->addSubview(chipLabel);
        chipLabel->font = VizFonts::font(11, 0);
        chipLabel->textColor = VizColors::surface();
        chipLabel->setText(t.label);
        chipLabel->textAlignment = sdk::TextAlignment::center;
        // Estimated from the character count instead of measured: a label of 10 characters gets 60
        // plus the small spacing.
        const double width = VizSpacing::small + 6 * zv_campaigns_resellers_view_controller::characters(t.label);
        chip->setBackgroundColor(sdk::Color::hex(t.color));
        Zadovov::setCornerRadius(*chip, 5);
        double x = VizSpacing::standard;
        // A tag of order 1 starts the row at the standard indent; another one goes to the right of
        // the chip made just before it, so the sequence of the tags decides their places.
        if (t.order != 1) x = tagList.empty() ? VizSpacing::tiny : tagList.back()->frame().maxX() + VizSpacing::tiny;
        chip->setFrame(sdk::Rect(x, 0, width, VizSpacing::small));
        chipLabel->setFrame(sdk::Rect(0, 0, width, VizSpacing::small));
        // One flat list for the chips of all cards, in card order, which is what layoutContent
        // relies on to share them out.
        tagList.push_back(chip);
        tagsLabelList.push_back(chipLabel);
    }
}

// Computes each frame from the current width and the lists, so it can run again after a reload or
// a change of size.
void ZVCampaignsResellersViewController::layoutContent() {
    using namespace VizDS;
    if (!isViewLoaded()) return;
    const double width = view()->bounds().width();
    // The strip: the tag buttons side by side.
    double x = VizSpacing::tiny;
    for (const auto& b : tagsButtonsList) {
        // "Todas" has 5 characters and gets 8 * 5 + 32 = 72.
        const double w = 8 * zv_campaigns_resellers_view_controller::characters(b->currentTitle()) + 32;
        b->setFrame(sdk::Rect(x, 0, w, zv_campaigns_resellers_view_controller::kStripHeight));
        x += w + VizSpacing::tiny;
    }
    // Without tag buttons the strip has no height and the cards move up by 30.
    const double stripHeight = tagsButtonsList.empty() ? 0 : zv_campaigns_resellers_view_controller::kStripHeight;
    tagsButtonsScrollView->setFrame(sdk::Rect(1, VizSpacing::small, width, stripHeight));
    tagsButtonsScrollView->setContentSize(sdk::Size(x, stripHeight));
    double y = VizSpacing::small + stripHeight + VizSpacing::standard;
    const double cardWidth = width - 2 * VizSpacing::small;
    // Runs on across the cards and is never reset, so each chip is visited once.
    std::size_t chip = 0;
    for (std::size_t i = 0; i < cardsList.size(); ++i) {
        auto& card = cardsList[i];
        card->setFrame(sdk::Rect(VizSpacing::small, y, cardWidth, zv_campaigns_resellers_view_controller::kCardHeight));
        auto& label = titlesList[i];
        const double labelWidth = cardWidth - VizSpacing::large;
        // Capped because the card's height is fixed: a title measuring 80 gets 60, which leaves
        // room for the chips below it.
        const double labelHeight = std::min(60.0, label->sizeThatFits(sdk::Size(labelWidth, 1000)).height);
        label->setFrame(sdk::Rect(VizSpacing::standard, VizSpacing::small, labelWidth, labelHeight));
        // Stops at the first chip that belongs to another card. With 2, 0 and 1 chips on three
        // cards, the first takes chips 0 and 1, the second none and the third chip 2.
        for (; chip < tagList.size() && tagList[chip]->superview().get() == card.get(); ++chip) {
            auto f = tagList[chip]->frame();
            // Only y changes; x and width stay as makeCard set them, so repeated layouts do not
            // shift the chips.
            tagList[chip]->setFrame(sdk::Rect(f.minX(), VizSpacing::small + labelHeight + VizSpacing::tiny, f.width(), f.height()));
        }
        auto& button = detailsButtonsList[i];
        const double bw = 120, bh = VizDS::VizButton::height(VizDS::VizButton::Height::medium);
        // The top is lowered by 8 and the height cut by the same 8, so the bottom edge stays at
        // the small spacing above the card's end.
        button->setFrame(sdk::Rect(cardWidth - VizSpacing::small - bw, zv_campaigns_resellers_view_controller::kCardHeight - VizSpacing::small - bh + 8, bw, bh - 8));
        y += zv_campaigns_resellers_view_controller::kCardHeight + VizSpacing::small;
    }
    // After the loop y lies one small spacing below the last card, which gives the list its bottom
    // margin.
    contentView_->setFrame(sdk::Rect(0, 0, width, y));
    scrollView->setContentSize(sdk::Size(width, y));
}

// Runs the layout again because the card widths follow the view's width.
void ZVCampaignsResellersViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    scrollView->setFrame(contentFrame(*this));
    layoutContent();
}

// An index outside the shown cards, or a list without a navigation controller, opens nothing.
void ZVCampaignsResellersViewController::openCampaignDetail(int index) {
    if (index < 0 || index >= static_cast<int>(campaingsList.size())) return;
    auto nav = navigationController();
    if (!nav) return;
    auto model = std::make_shared<ZVCampaignResellerViewModel>();
    // Set before the push, since loadCampaign sends whatever campaingUid holds at that moment.
    model->campaingUid = campaingsList[static_cast<std::size_t>(index)];
    auto detail = std::make_shared<ZVCampaignResellerViewController>();
    detail->viewModel = model;
    nav->pushViewController(detail, true);
}

void ZVCampaignsResellersViewController::openFilter() {
    // The filter screen edits the list's request filter, for the list's own consultant.
    auto vm = ZVFilterV2ViewModel::make(viewModel->requestFilter, std::make_shared<ZVFilterDocumentDatabaseClient>(),
                                        std::make_shared<ZVOptionalFilterUser<ZVUser>>(viewModel->user), nullptr);
    // The applied filters come back through this delegate to didApplyFilters.
    vm->delegate = filterDelegate_;
    auto screen = ZVViewController::instantiate<ZVFilterV2ViewController>();
    if (!screen) return;
    screen->baseViewModel = vm;
    screen->completion = completion;
    // Presented in a navigation controller of its own, apart from the one openCampaignDetail
    // pushes to.
    present(std::make_shared<sdk::NavigationController>(screen), true);
}

void ZVCampaignsResellersViewController::didApplyFilters(const std::vector<std::shared_ptr<Filter>>& filters) {
    // Gives the first selected option of the first filter with that name. If that filter has no
    // selection the search ends there, and later filters of the same name are not tried.
    auto choice = [&](const char* name) -> std::shared_ptr<DetailFilter> {
        for (const auto& f : filters) {
            if (!f || f->name() != name) continue;
            for (const auto& o : f->options())
                if (o && o->isSelected()) return o;
            return nullptr;
        }
        return nullptr;
    };
    auto cycle = choice("Ciclo");
    auto ordering = choice("Ordenar");
    // Without a chosen ordering the field is empty, which sortedCampaigns does not match, so the
    // next rebuild shows the answer's own order.
    viewModel->activeOrder = ordering ? CampaignsResellersOrder{ordering->field().value_or(""), ordering->ordering().value_or("")}
                                      : CampaignsResellersOrder{};
    // A cycle needs a new request. An ordering chosen along with it is not lost: it is already in
    // activeOrder and setupCards applies it when the load ends.
    if (cycle) {
        // A shown list is hidden while the filter load runs; the load's end shows it again.
        scrollView->setHidden(!scrollView->isHidden());
        startLoading();
        // A code that is not a whole number becomes nullopt, and the load then runs without a
        // cycle.
        viewModel->loadCampaigns(zv_campaigns_resellers_view_controller::toNumber(cycle->code()), true);
    } else if (ordering) {
        // An ordering alone rearranges campaigns already loaded, so no request is made.
        reloadCards();
    }
}

}  // namespace Zadovov
