// ZVPageCells.cpp — the rows of a content page, built in code.
#include "features/content/pages/ZVPageCells.h"

#include <algorithm>

#include "features/content/media/ZVContentImageLoader.h"
#include <sdk/net/URL.h>

#include "platform/shell/AppEnvironment.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

namespace zv_page_cells {
namespace {

// Draws the blocks of a content page as table rows, one cell class per kind of row. A cell is
// handed a view model and configured; configuring first creates the views, once per cell, and then
// fills them from the block, leaving them alone when there is no block. Cells are reused, so
// whatever one block changes has to be set again for the next. Pictures come through the shared
// content image loader, while embedded players sit in a web view whose navigations are judged by a
// policy object held by the cell.
std::shared_ptr<sdk::Label> makeLabel(double size, bool bold = false) {
    auto label = sdk::View::make<sdk::Label>();
    label->translatesAutoresizingMaskIntoConstraints = false;
    label->numberOfLines = 0;
    label->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
    return label;
}

// Ties all four edges, so the view's own height plus the margins can drive the height of a
// self-sizing row. Autoresizing is switched off first, since its generated constraints would
// conflict with these.
void pin(sdk::View& view, sdk::View& in, double top, double leading, double bottom, double trailing) {
    view.translatesAutoresizingMaskIntoConstraints = false;
    anchor(view, in.topAnchor(), in.leadingAnchor(), in.bottomAnchor(), in.trailingAnchor(), top, leading, bottom, trailing);
}

// Splits at commas, trims spaces (not tabs) and drops empty pieces: "one, two,,three " gives one,
// two and three.
std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The comparison includes the end, so empty text or a trailing comma makes one more round,
    // whose empty piece is dropped.
    while (start <= text.size()) {
        auto end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        auto item = text.substr(start, end - start);
        item.erase(0, item.find_first_not_of(' '));
        // For a piece of spaces only, the line above has already emptied it; the search then
        // returns npos, adding one wraps to zero, and erasing from zero is valid on an empty
        // string.
        item.erase(item.find_last_not_of(' ') + 1);
        if (!item.empty()) out.push_back(item);
        start = end + 1;
    }
    return out;
}

}  // namespace
}  // namespace zv_page_cells

ZVPageTitleTableViewCell::ZVPageTitleTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void ZVPageTitleTableViewCell::build() {
    // Lets both the registration and configure call this: a second call would otherwise add a
    // second set of labels.
    if (built_) return;
    built_ = true;
    using namespace zv_page_cells;
    titleLabel = makeLabel(20, true);
    descriptionLabel = makeLabel(14);
    descriptionLabel->textColor = sdk::Color::hex("#6E6E6E");
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(descriptionLabel);
    anchor(*titleLabel, contentView()->topAnchor(), contentView()->leadingAnchor(), std::nullopt, contentView()->trailingAnchor(),
           16, 20, 0, 20);
    // The title's bottom was left open above; hanging the description from it and closing at the
    // row's bottom makes one unbroken vertical chain, from which the row gets its height.
    anchor(*descriptionLabel, titleLabel->bottomAnchor(), contentView()->leadingAnchor(), contentView()->bottomAnchor(),
           contentView()->trailingAnchor(), 6, 20, 12, 20);
    selectionStyle = SelectionStyle::none;
}

void ZVPageTitleTableViewCell::configure() {
    build();
    if (!viewModel || !viewModel->pageBody) return;
    const auto& block = *viewModel->pageBody;
    // The row serves title blocks and headings alike. Each branch sets fonts, alignment and the
    // description's colour again, because a reused row may still wear the other branch's look.
    if (block.type == ZVPageBodyType::title) {
        titleLabel->setText(uppercased(block.title.value_or("")));
        titleLabel->font = sdk::Font::boldSystemFont(20);
        titleLabel->textAlignment = sdk::TextAlignment::center;
        descriptionLabel->setText(block._description.value_or(""));
        descriptionLabel->font = sdk::Font::systemFont(14);
        descriptionLabel->textColor = sdk::Color::hex("#6E6E6E");
        descriptionLabel->textAlignment = sdk::TextAlignment::center;
        return;
    }
    const auto text = block.text.value_or("");
    titleLabel->setText(text);
    // A heading without text also loses its dash, so no lone mark is left. Returning before the
    // styles are set does not show, as both labels are empty.
    if (text.empty()) {
        descriptionLabel->setText("");
        return;
    }
    titleLabel->font = sdk::Font::systemFont(18);
    titleLabel->textAlignment = sdk::TextAlignment::left;
    descriptionLabel->font = sdk::Font::systemFont(18);
    descriptionLabel->textColor = sdk::Color::rgb255(255, 149, 0);
    descriptionLabel->setText("-");
    descriptionLabel->textAlignment = sdk::TextAlignment::left;
}

ZVPageTextTableViewCell::ZVPageTextTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void ZVPageTextTableViewCell::build() {
    if (built_) return;
    built_ = true;
    pageTextLabel = zv_page_cells::makeLabel(14);
    contentView()->addSubview(pageTextLabel);
    zv_page_cells::pin(*pageTextLabel, *contentView(), 8, 20, 8, 20);
    selectionStyle = SelectionStyle::none;
}

void ZVPageTextTableViewCell::configure() {
    build();
    if (!viewModel || !viewModel->pageBody) return;
    const auto& block = *viewModel->pageBody;
    // Both branches set size and alignment: a row that showed large text, 18 and centred, goes
    // back to 14 and left when it is reused for regular text.
    if (block.type == ZVPageBodyType::largeText) {
        pageTextLabel->font = sdk::Font::systemFont(18);
        pageTextLabel->textAlignment = sdk::TextAlignment::center;
    } else {
        pageTextLabel->font = pageTextLabel->font.withSize(14);
        pageTextLabel->textAlignment = sdk::TextAlignment::left;
    }
    pageTextLabel->setText(block.text.value_or(""));
}

ZVPageImageTableViewCell::ZVPageImageTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void ZVPageImageTableViewCell::build() {
    if (built_) return;
    built_ = true;
    pageImageView = sdk::View::make<sdk::ImageView>();
    // Aspect fill scales the picture until it covers the view, so one side may overflow; clipping
    // keeps that part from being drawn over neighbouring rows.
    pageImageView->contentMode = sdk::ContentMode::scaleAspectFill;
    pageImageView->setClipsToBounds(true);
    pageImageView->setBackgroundColor(sdk::Color::hex("#EDEDED"));
    contentView()->addSubview(pageImageView);
    zv_page_cells::pin(*pageImageView, *contentView(), 0, 0, 0, 0);
    // A block without dimensions still shows a picture of some height.
    auto minimum = pageImageView->heightAnchor().constraintGreaterThanOrEqualToConstant(180);
    // The low priority makes this minimum yield to a height set by the table, instead of
    // conflicting with it.
    minimum->priority = 250;
    minimum->setActive(true);
    selectionStyle = SelectionStyle::none;
}

void ZVPageImageTableViewCell::configure(const std::shared_ptr<ZVPageCellViewModel>& viewModel) {
    build();
    if (!viewModel || !viewModel->pageBody) return;
    const auto& block = *viewModel->pageBody;
    // The main image has its address in a field of its own, so the block type picks which one to
    // read.
    const auto address = block.type == ZVPageBodyType::main_image ? block.imageMainUrl : block.imageURL;
    const bool usable = address && sdk::URL::fromString(*address).has_value();
    // Cleared before the request, so a reused row shows the grey background and not the previous
    // block's picture while the new one loads. An absent or unparseable address leaves it that
    // way.
    pageImageView->setImage(std::nullopt);
    if (usable) ZVContentImageLoader::shared().setImage(pageImageView, *address);
}

void ZVPageImageTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    // The view does not exist until build has run, hence the check.
    if (pageImageView) pageImageView->setImage(std::nullopt);
}

void ZVPageEmbedPolicy::decidePolicyFor(const std::shared_ptr<sdk::WebView>&, const sdk::NavigationAction& action,
                                        std::function<void(sdk::NavigationActionPolicy)> decisionHandler) {
    const auto& url = action.request.url;
    const auto scheme = url ? url->scheme() : std::nullopt;
    // The page itself, written from the content, has no address of its own.
    if (scheme == "about") return decisionHandler(sdk::NavigationActionPolicy::allow);
    const auto host = url ? url->host() : std::nullopt;
    // A listed player over https, or over plain http to a host the run lets plain http reach.
    const bool allowed = url && sdk::isSecureTransport(*url, plainHTTPHosts) && host &&
                         std::find(playerHosts.begin(), playerHosts.end(), *host) != playerHosts.end();
    decisionHandler(allowed ? sdk::NavigationActionPolicy::allow : sdk::NavigationActionPolicy::cancel);
}

// A missing or empty setting gives an empty list, and the policy then lets through nothing but
// about: addresses.
std::vector<std::string> ZVPageEmbedPolicy::configuredHosts() {
    return zv_page_cells::commaList(infoString("CONTENT_PLAYER_HOSTS").value_or(""));
}

ZVPageEmbedTableViewCell::ZVPageEmbedTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    selectionStyle = SelectionStyle::none;
}

// Created on first request and then kept, so callers get the same web view for the life of the
// cell.
std::shared_ptr<sdk::WebView> ZVPageEmbedTableViewCell::webView() {
    if (!webView_) webView_ = sdk::View::make<sdk::WebView>();
    return webView_;
}

void ZVPageEmbedTableViewCell::configure() {
    auto web = webView();
    // Having a superview marks the web view as already placed; without this check each reuse would
    // add the constraints again.
    if (!web->superview()) {
        contentView()->addSubview(web);
        zv_page_cells::pin(*web, *contentView(), 10, 30, 10, 30);
        auto minimum = web->heightAnchor().constraintGreaterThanOrEqualToConstant(160);
        minimum->priority = 250;
        minimum->setActive(true);
    }
    // A policy assigned before the first configure is kept; otherwise the hosts are read from the
    // settings once per cell.
    if (!policy) policy = std::make_shared<ZVPageEmbedPolicy>(ZVPageEmbedPolicy::configuredHosts());
    // Set before the HTML is loaded, so that the first navigation already passes through the
    // policy.
    web->navigationDelegate = policy;
    web->accessibilityIdentifier = "page.embed";
    // Past this point each configure loads the HTML again. A block without embed loads an empty
    // string, which replaces the player a reused row showed before.
    if (!viewModel || !viewModel->pageBody) return;
    // The content's HTML gets no local base address: it reaches no file of the application.
    web->loadHTMLString(viewModel->pageBody->embed.value_or(""), std::nullopt);
}

ZVPageLocationTableViewCell::ZVPageLocationTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void ZVPageLocationTableViewCell::build() {
    if (built_) return;
    built_ = true;
    using namespace zv_page_cells;
    stackView = sdk::View::make<sdk::StackView>();
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->spacing = 12;
    contentView()->addSubview(stackView);
    pin(*stackView, *contentView(), 12, 20, 12, 20);
    // Creates one half of the row, icon at the left with title and description beside it, and
    // stores the views in the members passed by reference. The description's bottom stays open,
    // because the two halves end differently.
    auto part = [](std::shared_ptr<sdk::View>& container, std::shared_ptr<sdk::ImageView>& icon, std::shared_ptr<sdk::Label>& title,
                   std::shared_ptr<sdk::Label>& description, const char* iconName) {
        container = sdk::View::make();
        icon = sdk::View::make<sdk::ImageView>();
        icon->setImage(sdk::Image::named(iconName));
        icon->translatesAutoresizingMaskIntoConstraints = false;
        title = makeLabel(13, true);
        description = makeLabel(14);
        container->addSubview(icon);
        container->addSubview(title);
        container->addSubview(description);
        anchor(*icon, container->topAnchor(), container->leadingAnchor(), std::nullopt, std::nullopt, 0, 0, 0, 0, 20, 20);
        anchor(*title, container->topAnchor(), icon->trailingAnchor(), std::nullopt, container->trailingAnchor(), 0, 10, 0, 0);
        anchor(*description, title->bottomAnchor(), icon->trailingAnchor(), std::nullopt, container->trailingAnchor(), 4, 10, 0, 0);
    };
    part(dateContainerView, dateIconImageView, dateTitleLabel, dateDescriptionLabel, "content-calendar");
    hourLabel = makeLabel(14);
    dateContainerView->addSubview(hourLabel);
    // The hour label goes under the date's description and closes the date half at its bottom;
    // without a closing constraint the container would have no height of its own.
    anchor(*hourLabel, dateDescriptionLabel->bottomAnchor(), dateIconImageView->trailingAnchor(), dateContainerView->bottomAnchor(),
           dateContainerView->trailingAnchor(), 4, 10, 0, 0);
    part(locationContainerView, locationIconImageView, locationTitleLabel, locationDescriptionLabel, "content-location");
    // The location half has no further label, so its description closes it. Only the bottom edge
    // is added here, the others being set in part.
    anchor(*locationDescriptionLabel, std::nullopt, std::nullopt, locationContainerView->bottomAnchor(), std::nullopt);
    stackView->addArrangedSubview(dateContainerView);
    stackView->addArrangedSubview(locationContainerView);
    selectionStyle = SelectionStyle::none;
}

void ZVPageLocationTableViewCell::configure() {
    build();
    if (!viewModel || !viewModel->pageBody) return;
    const auto& block = *viewModel->pageBody;
    if (block.location.value_or("").empty()) {
        stackView->removeArrangedSubview(locationContainerView);
        locationContainerView->removeFromSuperview();
        locationContainerView->setHidden(true);
    }
    const std::string dateText = block.dateStart ? dayMonthYearText(*block.dateStart) : std::string();
    if (dateText.empty()) {
        stackView->removeArrangedSubview(dateContainerView);
        dateContainerView->removeFromSuperview();
        dateContainerView->setHidden(true);
    }
    // The cell itself owns these labels, so they can be written even when their container has just
    // been taken out of the stack.
    dateTitleLabel->setText(localized("page.date_title"));
    dateDescriptionLabel->setText(dateText);
    // The hours come from the view model, which formats them, and not straight from the block's
    // dates.
    hourLabel->setText(viewModel->startHourText() + " - " + viewModel->endHourText() + " HORAS");
    locationTitleLabel->setText(localized("page.location_title"));
    locationDescriptionLabel->setText(block.location.value_or(""));
}

ZVPageLinkTableViewCell::ZVPageLinkTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}

void ZVPageLinkTableViewCell::build() {
    if (built_) return;
    built_ = true;
    seeMoreButton = sdk::View::make<JXButton>();
    seeMoreButton->typeButton = TypeButton::ds;
    // A button made in code is not loaded from a nib, so nothing else makes this call; it follows
    // the choice of type and precedes the title.
    seeMoreButton->awakeFromNib();
    seeMoreButton->setTitle(localized("page.see_more"));
    contentView()->addSubview(seeMoreButton);
    seeMoreButton->translatesAutoresizingMaskIntoConstraints = false;
    anchor(*seeMoreButton, contentView()->topAnchor(), contentView()->leadingAnchor(), contentView()->bottomAnchor(),
           contentView()->trailingAnchor(), 10, 40, 10, 40, 0, 44);
    selectionStyle = SelectionStyle::none;
}

void ZVPageLinkTableViewCell::configure() {
    build();
    if (!viewModel || !viewModel->pageBody) return;
    const auto action = viewModel->pageBody->action.value_or("");
    if (!action.empty()) seeMoreButton->setTitle(action);
}

// Passes on the view model the row holds at the time of the tap, so one handler can serve many
// rows. It may be null if none was assigned, and without a handler the tap does nothing.
void ZVPageLinkTableViewCell::buttonTapped() {
    if (buttonAction) buttonAction(viewModel);
}

}  // namespace Zadovov
