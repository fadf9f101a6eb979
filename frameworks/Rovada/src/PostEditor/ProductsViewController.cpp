// ProductsViewController.cpp — the product sticker picker.
#include "ProductsViewController.h"

#include <sdk/foundation/DispatchQueue.h>

namespace Rovada {

void ProductsViewController::onMain(std::function<void(ProductsViewController&)> work) {
    std::weak_ptr<ProductsViewController> weak = std::static_pointer_cast<ProductsViewController>(shared_from_this());
    sdk::DispatchQueue::main().async([weak, work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

void ProductsViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    auto self = std::static_pointer_cast<ProductsViewController>(shared_from_this());
    std::weak_ptr<ProductsViewController> weak = self;
    backButton_ = sdk::Button::make();
    backButton_->accessibilityIdentifier = "backButton";
    backButton_->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->didButtonExit();
    }, sdk::ControlEvent::touchUpInside);
    searchTextField_ = std::make_shared<sdk::TextField>();
    searchTextField_->accessibilityIdentifier = "searchTextField";
    searchTextField_->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->viewModel_->searchTextChanged(s->searchTextField_->text());
    }, sdk::ControlEvent::editingChanged);
    collectionView_ = std::make_shared<sdk::TableView>();
    collectionView_->accessibilityIdentifier = "productsCollection";
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
    activityIndicator_ = std::make_shared<sdk::ActivityIndicatorView>();
    messageTitleLabel_ = std::make_shared<sdk::Label>();
    messageLabel_ = std::make_shared<sdk::Label>();
    messageLabel_->numberOfLines = 0;
    messageTitleLabel_->setHidden(true);
    messageLabel_->setHidden(true);
    tryAgainButton_ = sdk::Button::make();
    tryAgainButton_->accessibilityIdentifier = "tryAgainButton";
    tryAgainButton_->setHidden(true);
    tryAgainButton_->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->didButtonTryAgain();
    }, sdk::ControlEvent::touchUpInside);
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{backButton_, searchTextField_, collectionView_,
                                                                          activityIndicator_, messageTitleLabel_,
                                                                          messageLabel_, tryAgainButton_})
        view()->addSubview(v);
    viewModel_->setView(self);
    viewModel_->getNextPage();
}

void ProductsViewController::didGetSticker(const std::vector<ProductsCellViewModel>& stickers) {
    cells_ = stickers;
    onMain([](ProductsViewController& s) { s.collectionView_->reloadData(); });
}

void ProductsViewController::stopLoading() {
    onMain([](ProductsViewController& s) { s.activityIndicator_->stopAnimating(); });
}

void ProductsViewController::handleStickerNoInternetError() {
    if (auto d = delegate.lock()) d->handleStickerNoInternetError();
}

void ProductsViewController::handleStickerGenericError() {
    if (auto d = delegate.lock()) d->handleStickerGenericError();
}

void ProductsViewController::showErrorMessage(const std::string& title, const std::string& message) {
    onMain([title, message](ProductsViewController& s) {
        s.messageTitleLabel_->setText(title);
        s.messageLabel_->setText(message);
        s.messageTitleLabel_->setHidden(false);
        s.messageLabel_->setHidden(false);
        s.collectionView_->setHidden(true);
    });
}

void ProductsViewController::hideErrorMessage() {
    onMain([](ProductsViewController& s) {
        s.messageTitleLabel_->setHidden(true);
        s.messageLabel_->setHidden(true);
        s.collectionView_->setHidden(false);
    });
}

void ProductsViewController::showTryAgainButton() {
    onMain([](ProductsViewController& s) { s.tryAgainButton_->setHidden(false); });
}

std::shared_ptr<sdk::TableViewCell> ProductsViewController::cellForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    auto cell = std::make_shared<sdk::TableViewCell>();
    const auto& product = cells_[static_cast<std::size_t>(indexPath.row)];
    cell->textLabel()->setText(product.sku);
    cell->imageView()->imageURL = product.imageURL;
    return cell;
}

void ProductsViewController::willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&,
                                             const sdk::IndexPath& indexPath) {
    // The end of the list asks for the next page.
    if (indexPath.row + 1 == static_cast<int>(cells_.size())) viewModel_->getNextPage();
}

void ProductsViewController::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    didSelectAnProduct(cells_[static_cast<std::size_t>(indexPath.row)]);
}

void ProductsViewController::didSelectAnProduct(const ProductsCellViewModel& product) {
    if (auto d = delegate.lock()) d->didSelectAnProduct(product);
    dismiss(true);
}

std::shared_ptr<ProductsViewController> ProductsFactory::make(std::shared_ptr<StickerDelegate> delegate,
                                                              std::shared_ptr<DependencyContainer> dependencies) {
    if (!dependencies) dependencies = std::make_shared<DependencyContainer>();
    auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::PlatformURLSession::shared(),
                                                             std::make_shared<sdk::JSONDecoder>());
    auto toggles = dependencies->toggleSettings();
    std::shared_ptr<StickerService> service;
    if (toggles && toggles->isEnable(RovadaCore::FeatureToggle::Flag::searchStickerText))
        service = std::make_shared<StickerTagService>(adapter);
    else service = std::make_shared<StickerSkuService>(adapter);
    auto interactor = std::make_shared<ProductsInteractor>(service, dependencies);
    auto model = ProductViewModel::make(interactor, dependencies);
    auto screen = std::make_shared<ProductsViewController>(model, dependencies);
    screen->delegate = delegate;
    return screen;
}

}  // namespace Rovada
