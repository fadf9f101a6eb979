// ContentSection.cpp — one content section: loading it, showing it, using its items.
#include <RovadaKeyboard/ContentSection.h>

#include <cstdio>

#include <sdk/ui/Navigation.h>

#include <RovadaKeyboard/ContentItemUse.h>
#include <RovadaKeyboard/KeyboardDesign.h>
#include <RovadaKeyboard/KeyboardEvents.h>
#include <RovadaKeyboard/KeyboardGridLayout.h>

namespace RovadaKeyboard {
namespace {

// Runs the screen for one content section, from loading its items to using the one that was
// tapped. The view controller passes events to the interactor, which calls the services and
// reports to the presenter; the presenter turns items into view models and drives the view, and
// the coordinator closes the screen. Items are addressed by position throughout, so the
// interactor's list and the view's list must keep the same order. Answers from the services come
// back through weak pointers and are dropped once the interactor is gone.
std::string captionErrorText(ContentItemCaptionProviderError error) {
    switch (error) {
        case ContentItemCaptionProviderError::invalidContentItemType: return "invalidContentItemType";
        case ContentItemCaptionProviderError::unableToGenerateLink: return "unableToGenerateLink";
        case ContentItemCaptionProviderError::invalidVideoLink: return "invalidVideoLink";
        case ContentItemCaptionProviderError::emptyText: return "emptyText";
    }
    // Reached just for a value outside the named enumerators. The switch has no default, which
    // lets the compiler warn when a new error is not handled.
    return "unknown";
}

void writeLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Flushing makes the line appear at once even when stdout is buffered, as it is when
    // redirected to a file.
    std::fflush(stdout);
}

}  // namespace

// ---- Coordinator and presenter

void ContentSectionCoordinator::close() {
    // The coordinator holds the controller weakly, because the controller owns the interactor,
    // which leads through the presenter back to this object. A strong pointer would close that
    // ring and keep the screen alive.
    auto controller = viewController.lock();
    if (!controller) return;
    if (auto navigation = controller->navigationController()) navigation->popViewController(true);
}

// One model is made per item, in the same order, so a position in the view is also an index into
// the interactor's items. Filtering or sorting here would make taps select the wrong item.
void ContentSectionPresenter::present(const std::vector<ContentItem>& items) {
    auto target = view.lock();
    if (!target) return;
    std::vector<ContentItemViewModel> models;
    models.reserve(items.size());
    for (const auto& item : items) models.push_back(ContentItemViewModel::from(item));
    target->display(models);
}
// This method and the ones below forward to the view if it still exists and otherwise do nothing,
// so late answers are harmless once the screen has gone.
void ContentSectionPresenter::presentTitle(const std::string& title) {
    if (auto target = view.lock()) target->displayTitle(title);
}
void ContentSectionPresenter::presentLoading() {
    if (auto target = view.lock()) target->displayLoading();
}
void ContentSectionPresenter::hideLoading() {
    if (auto target = view.lock()) target->hideLoading();
}
void ContentSectionPresenter::presentError(const std::string& description) {
    if (auto target = view.lock()) target->displayError(description);
}
void ContentSectionPresenter::presentLoadingForItem(int position) {
    if (auto target = view.lock()) target->displayLoadingForItem(position);
}
void ContentSectionPresenter::hideLoadingForItem(int position) {
    if (auto target = view.lock()) target->hideLoadingForItem(position);
}
void ContentSectionPresenter::presentContentCopied(int position) {
    if (auto target = view.lock()) target->displayContentCopied(position);
}
void ContentSectionPresenter::close() { coordinator_->close(); }

// ---- Interactor

void ContentSectionInteractor::fetchContent() {
    auto shop = dependencies_->digitalSpaceShop();
    // A missing shop and a shop without an id both reach the service as nullopt.
    std::optional<std::string> shopId = shop ? shop->id : std::nullopt;
    presenter_->presentTitle(contentSection_.name);
    presenter_->presentLoading();
    std::weak_ptr<ContentSectionInteractor> weak = weak_from_this();
    service_->fetchContent(contentSection_, shopId, [weak](auto result) {
        // The weak pointer keeps a slow request from prolonging the interactor's life. If the
        // screen has been closed by then, the answer is ignored.
        auto self = weak.lock();
        if (!self) return;
        // Loading ends before the result is examined, so the spinner stops on failure as well as
        // on success.
        self->presenter_->hideLoading();
        if (!result) {
            self->presenter_->presentError(result.error().asError().localizedDescription);
            return;
        }
        // The items are stored before they are shown, so a tap on a freshly displayed tile finds
        // its item. A failed load returns earlier and leaves the list as it was.
        self->items_ = result.value().items;
        self->presenter_->present(self->items_);
    });
}

// Finds the first equal item by comparing whole values. With equal items at 1 and 4 the answer is
// 1.
std::optional<int> ContentSectionInteractor::positionOf(const ContentItem& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item) return static_cast<int>(i);
    return std::nullopt;
}

// Cancels the running download, then starts the work that fits the item's type. A position outside
// the list, or an item without a type, ends here with nothing used and nothing tracked.
void ContentSectionInteractor::selectItem(int position) {
    if (dataTask_) dataTask_->cancel();
    // The sign is tested before the cast, because -1 converted to size_t would become a huge
    // number.
    if (position < 0 || static_cast<std::size_t>(position) >= items_.size()) return;
    // A copy is taken, so the item stays intact whatever happens to items_ during the calls below.
    const ContentItem item = items_[static_cast<std::size_t>(position)];
    if (!item.type) return;
    switch (*item.type) {
        case ContentItemType::image:
        case ContentItemType::gif: downloadImage(item); break;
        case ContentItemType::video:
        // Text and video captions are answered by the provider without a request, so no spinner is
        // asked for. A magazine caption waits for a short link and gets one.
        case ContentItemType::text: insertCaption(item, false); break;
        case ContentItemType::magazine: insertCaption(item, true); break;
    }
    // Tracking follows directly after the work has been started, so it records the tap and not the
    // outcome of a download or caption.
    trackUse(item);
}

// item.type must be set, since both switches dereference it; selectItem has checked that. Two
// separate events are built, one for analytics and one for the transactional tracker.
void ContentSectionInteractor::trackUse(const ContentItem& item) {
    const auto& cardName = contentSection_.name;
    // The same test on viewShopUrl is part of the caption provider's choice of the shop link, but
    // this one does not look at the shop id.
    auto hasDigitalSpace = item.viewShopUrl && !item.viewShopUrl->empty();
    auto analytics = [&]() -> ContentSectionAnalytics {
        switch (*item.type) {
            case ContentItemType::image:
            case ContentItemType::gif: return ContentSectionAnalytics::selectImage(cardName, item.id);
            case ContentItemType::video: return ContentSectionAnalytics::selectVideo(cardName, item.id);
            case ContentItemType::magazine:
                // A magazine without a name is tracked with an empty one, and without a cycle with
                // -1.
                return ContentSectionAnalytics::selectMagazine(cardName, item.name.value_or(""), item.cycle.value_or(-1));
            // Text leaves the switch and is handled by the return after it, which also gives the
            // lambda a value on every path.
            case ContentItemType::text: break;
        }
        return ContentSectionAnalytics::selectMessage(cardName, item.id);
    }();
    auto action = [&]() -> ContentSectionTransactionalEvent {
        switch (*item.type) {
            case ContentItemType::image:
            case ContentItemType::gif: return ContentSectionTransactionalEvent::shareImage(item);
            case ContentItemType::video: return ContentSectionTransactionalEvent::shareVideo(item);
            case ContentItemType::magazine: return ContentSectionTransactionalEvent::shareMagazine(item, hasDigitalSpace);
            case ContentItemType::text: break;
        }
        return ContentSectionTransactionalEvent::shareText(item);
    }();
    // Either tracker may be absent, and the two are independent: a missing one does not stop the
    // other. The transactional tracker's answer is ignored.
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(analytics);
    if (auto tracker = dependencies_->transationalDataTracker()) tracker->track(action, std::nullopt, [](auto) {});
}

// Downloads the full picture and copies it to the pasteboard. The address and the position are
// checked before the loading state is shown, so an early return leaves no tile dimmed.
void ContentSectionInteractor::downloadImage(const ContentItem& item) {
    if (!item.imageFull) return;
    auto url = sdk::URL::fromString(*item.imageFull);
    if (!url) return;
    auto position = positionOf(item);
    if (!position) return;
    const PasteboardType type = item.type == ContentItemType::gif ? PasteboardType::gif : PasteboardType::image;
    presenter_->presentLoadingForItem(*position);
    std::weak_ptr<ContentSectionInteractor> weak = weak_from_this();
    // A plain index is captured, so the callback addresses the same tile that was dimmed, without
    // another search.
    const int at = *position;
    // Keeping the task lets the next selectItem cancel it.
    dataTask_ = service_->downloadData(*url, [weak, at, type](sdk::Result<DownloadedData, sdk::Error> result) {
        auto self = weak.lock();
        if (!self) return;
        // Runs ahead of each exit below, so the tile is restored on errors too. It also has to
        // come before presentContentCopied, because the cell uses one dimming view for loading and
        // for the message.
        self->presenter_->hideLoadingForItem(at);
        if (!result) {
            self->presenter_->presentError(result.error().localizedDescription);
            return;
        }
        const auto& downloaded = result.value();
        // Only a successful answer that decodes as a picture replaces what the pasteboard holds: an
        // error page or a body that is no picture would wipe what the consultant had copied.
        if (!downloaded.isSuccessfulStatus()) {
            // The code goes into the message as a number: a 404 reads "the picture could not be
            // downloaded (status 404)".
            self->presenter_->presentError("the picture could not be downloaded (status " +
                                           std::to_string(downloaded.statusCode) + ")");
            return;
        }
        if (!ContentItemUse::isUsablePicture(downloaded, type)) {
            self->presenter_->presentError("the downloaded file is not a picture");
            return;
        }
        // The type chosen at the tap decides how the pasteboard stores the data: a GIF as raw
        // bytes, other pictures as a decoded image.
        self->dependencies_->pasteboardProxy()->setImageFrom(downloaded.data, type);
        self->presenter_->presentContentCopied(at);
    });
}

// Asks the provider for the caption and types it into the document. The spinner is optional, and
// it is skipped as well when the item is not found in the list.
void ContentSectionInteractor::insertCaption(const ContentItem& item, bool showLoading) {
    auto position = positionOf(item);
    if (position && showLoading) presenter_->presentLoadingForItem(*position);
    std::weak_ptr<ContentSectionInteractor> weak = weak_from_this();
    contentItemCaptionProvider_->caption(item, [weak, position, showLoading](
                                                   sdk::Result<std::string, ContentItemCaptionProviderError> caption) {
        auto self = weak.lock();
        if (!self) return;
        // Uses the same condition as the call that showed the spinner, so showing and hiding stay
        // paired whether or not a caption arrives.
        if (position && showLoading) self->presenter_->hideLoadingForItem(*position);
        if (!caption) {
            // A failed caption is just written to stdout by name, such as emptyText; nothing is
            // typed and the view is not told.
            writeLine(captionErrorText(caption.error()));
            return;
        }
        // The proxy is fetched when the caption arrives and not at the tap, so the text goes to
        // the document that is current then. Without a proxy nothing is typed.
        if (auto proxy = self->dependencies_->textDocumentProxy()) proxy->insertText(caption.value());
    });
}

void ContentSectionInteractor::leave() {
    presenter_->close();
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(ContentSectionAnalytics::goBack(contentSection_.name));
}

// ---- Screen

const std::shared_ptr<sdk::CollectionView>& ContentSectionViewController::collectionView() {
    // Built on first access. This calls shared_from_this, so the controller must already be owned
    // by a shared pointer, which rules out using this getter in its constructor.
    if (!collectionView_) {
        collectionView_ =
            std::make_shared<sdk::CollectionView>(sdk::Rect::zero(), std::make_shared<ContentSectionCollectionViewLayout>());
        // The two identifiers registered here must be the ones cellForItemAt dequeues with, and
        // each must produce the class requested there.
        collectionView_->registerCell(std::string(cellIdentifier), [](const std::string& id) {
            return std::static_pointer_cast<sdk::CollectionViewCell>(ContentItemCollectionViewCell::make(id));
        });
        collectionView_->registerCell(std::string(textCellIdentifier), [](const std::string& id) {
            return std::static_pointer_cast<sdk::CollectionViewCell>(ContentItemTextCollectionViewCell::make(id));
        });
        collectionView_->setBackgroundColor(sdk::Color::clear());
        auto self = std::static_pointer_cast<ContentSectionViewController>(shared_from_this());
        collectionView_->setDataSource(self);
        collectionView_->setDelegate(self);
        collectionView_->translatesAutoresizingMaskIntoConstraints = false;
        collectionView_->accessibilityIdentifier = std::string(collectionIdentifier);
    }
    return collectionView_;
}

const std::shared_ptr<sdk::ActivityIndicatorView>& ContentSectionViewController::activityIndicatorView() {
    if (!activityIndicatorView_) {
        activityIndicatorView_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
        activityIndicatorView_->color = sdk::Color::systemGray();
        activityIndicatorView_->translatesAutoresizingMaskIntoConstraints = false;
        activityIndicatorView_->setHidden(true);
        activityIndicatorView_->accessibilityIdentifier = "keyboard.section.loading";
    }
    return activityIndicatorView_;
}

const std::shared_ptr<sdk::BarButtonItem>& ContentSectionViewController::backButtonItem() {
    if (!backButtonItem_) {
        // The controller keeps the button and the button keeps its handler, so a strong capture
        // would form a cycle.
        std::weak_ptr<ContentSectionViewController> weak =
            std::static_pointer_cast<ContentSectionViewController>(shared_from_this());
        backButtonItem_ = sdk::BarButtonItem::withImage(
            keyboardImage("expanded.chevron.backward").value_or(sdk::Image{}), [weak] {
                // The locked pointer also holds the controller, and with it the interactor, while
                // leave closes the screen and then tracks the event.
                if (auto self = weak.lock()) self->backButtonTapped();
            });
        backButtonItem_->style = sdk::BarButtonItem::Style::plain;
        backButtonItem_->accessibilityIdentifier = std::string(backButtonIdentifier);
    }
    return backButtonItem_;
}

void ContentSectionViewController::backButtonTapped() { interactor()->leave(); }

void ContentSectionViewController::viewDidLoad() {
    RovadaCore::VIPViewController<ContentSectionInteracting>::viewDidLoad();
    // Loading starts after the base class has finished its own viewDidLoad, and nothing else in
    // this class starts it.
    interactor()->fetchContent();
}

void ContentSectionViewController::buildViewHierarchy() {
    view()->addSubview(collectionView());
    // Added after the grid, so the spinner is drawn above it.
    view()->addSubview(activityIndicatorView());
}

void ContentSectionViewController::setupConstraints() {
    auto root = view();
    sdk::Constraint::activate({collectionView()->topAnchor().constraintEqualTo(root->topAnchor()),
                               collectionView()->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               collectionView()->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               collectionView()->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
                               activityIndicatorView()->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
                               activityIndicatorView()->centerYAnchor().constraintEqualTo(root->centerYAnchor())});
}

void ContentSectionViewController::setupAdditionalConfiguration() {
    navigationItem().setLeftBarButtonItem(backButtonItem());
    // The keyboard's backdrop shows around the items.
    view()->setBackgroundColor(sdk::Color::clear());
}

// Sets frames directly from the current bounds. The spinner is a 20 by 20 square, so half its side
// is taken off the centre: in a 320 by 200 view it starts at 150, 90.
void ContentSectionViewController::viewWillLayoutSubviews() {
    const auto bounds = view()->bounds();
    collectionView()->setFrame(bounds);
    // The tiles follow every change of the grid's bounds.
    collectionView()->collectionViewLayout()->invalidateLayout();
    activityIndicatorView()->setFrame({bounds.width() / 2 - 10, bounds.height() / 2 - 10, 20, 20});
}

void ContentSectionViewController::display(const std::vector<ContentItemViewModel>& items) {
    // The list must be replaced before reloadData, because the grid reads its count and cells from
    // items_.
    items_ = items;
    collectionView()->reloadData();
}
void ContentSectionViewController::displayTitle(const std::string& title) { setTitle(title); }
void ContentSectionViewController::displayLoading() { activityIndicatorView()->startAnimating(); }
void ContentSectionViewController::hideLoading() { activityIndicatorView()->stopAnimating(); }
// Errors go to stdout and are not shown on the screen. Both load failures and picture failures end
// up here.
void ContentSectionViewController::displayError(const std::string& text) { writeLine("error: " + text); }

// The result is null when there is no cell at that position or when it is a text cell, since the
// dynamic cast then fails. The three callers below test for that and skip the update.
std::shared_ptr<ContentItemCollectionViewCell> ContentSectionViewController::pictureCell(int position) {
    return std::dynamic_pointer_cast<ContentItemCollectionViewCell>(
        collectionView()->cellForItem(sdk::IndexPath::forItem(position, 0)));
}

void ContentSectionViewController::displayLoadingForItem(int position) {
    if (auto cell = pictureCell(position)) cell->showLoading();
}
void ContentSectionViewController::hideLoadingForItem(int position) {
    if (auto cell = pictureCell(position)) cell->hideLoading();
}
void ContentSectionViewController::displayContentCopied(int position) {
    if (auto cell = pictureCell(position)) cell->brieflyDisplayContentCopied();
}

// Reports the length of the view's own list, which bounds the index used in cellForItemAt.
int ContentSectionViewController::numberOfItemsInSection(sdk::CollectionView&, int) { return static_cast<int>(items_.size()); }

std::shared_ptr<sdk::CollectionViewCell> ContentSectionViewController::cellForItemAt(sdk::CollectionView& collection,
                                                                                     const sdk::IndexPath& indexPath) {
    // at() throws on an index past the end instead of reading beyond the list.
    const auto& model = items_.at(static_cast<std::size_t>(indexPath.item()));
    std::shared_ptr<sdk::CollectionViewCell> cell;
    // The model's kind picks the cell class. Text tiles show the item's name as their content,
    // while picture tiles take name and thumbnail through setup.
    if (model.type.kind == ContentItemTypeViewModel::Kind::text) {
        auto textCell = collection.dequeueReusableCell<ContentItemTextCollectionViewCell>(std::string(textCellIdentifier), indexPath);
        if (textCell) textCell->textLabel()->setText(model.name);
        cell = textCell;
    } else {
        auto pictureCell = collection.dequeueReusableCell<ContentItemCollectionViewCell>(std::string(cellIdentifier), indexPath);
        if (pictureCell) pictureCell->setup(model);
        cell = pictureCell;
    }
    // Set on every dequeue, because a reused cell still carries the identifier of its earlier
    // position. Item 3 gets the prefix followed by 3.
    if (cell) cell->accessibilityIdentifier = std::string(itemIdentifierPrefix) + std::to_string(indexPath.item());
    return cell;
}

void ContentSectionViewController::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) {
    // The tile's index is passed on unchanged, which works because the view models keep the order
    // of the interactor's items.
    interactor()->selectItem(indexPath.item());
}

// ---- Factory

std::shared_ptr<ContentSectionViewController> ContentSectionFactory::make(HomeContentSection contentSection) {
    // The caption provider and the interactor share this one container, so both read the shop from
    // the same source.
    auto dependencies = std::make_shared<DependencyContainer>();
    auto captionProvider = std::make_shared<ContentItemCaptionProvider>(dependencies, std::make_shared<ShortenLinkService>());
    auto coordinator = std::make_shared<ContentSectionCoordinator>();
    auto service = std::make_shared<ContentSectionService>();
    // Objects are built from the inside out: the coordinator goes into the presenter, the
    // presenter into the interactor, and the interactor into the controller.
    auto presenter = std::make_shared<ContentSectionPresenter>(coordinator);
    auto interactor = std::make_shared<ContentSectionInteractor>(presenter, service, std::move(contentSection),
                                                                 dependencies, captionProvider);
    auto controller = std::make_shared<ContentSectionViewController>(interactor);
    // The two links back to the controller can be set only now that it exists, and both are weak.
    // Until then, presenter calls to the view and the coordinator's close do nothing. The returned
    // pointer is what keeps the whole group alive.
    presenter->view = controller;
    coordinator->viewController = controller;
    return controller;
}

}  // namespace RovadaKeyboard
