// Checkout.cpp — the cart request, its repository and the sales-options sheet.
#include "Share/Checkout.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

#include <Rovada/RovadaAnalytics.h>
#include <Rovada/RovadaServices.h>

#include "Share/DesignSystem.h"
#include "Share/ShareCustomLink.h"

namespace Rovada {

namespace {
// Turns the chosen product codes into a cart link and a product list shown in a bottom sheet. The
// sheet's switch goes to the view model, which asks the interactor; that one sends the request
// through the repository and brings the answer back on the main thread. The view model then turns
// products or an error into calls on the sheet. The way back runs over weak pointers, so an answer
// that arrives after the sheet is gone is not shown. The factory at the end wires the chain
// together.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
// The language is read on each call, so a text follows the language in force when it is built.
std::string say(const char* pt, const char* en, const char* es) { return ds::byLanguage(RovadaServices::language, pt, en, es); }
}  // namespace

void from_json(const nlohmann::json& json, Checkout& out) {
    sdk::json::require(json, "name", out.name);
    sdk::json::require(json, "sku", out.sku);
    sdk::json::require(json, "price", out.price);
    sdk::json::require(json, "smallImageUrl", out.smallImageUrl);
}
void to_json(nlohmann::json& json, const Checkout& value) {
    json = nlohmann::ordered_json{{"name", value.name}, {"sku", value.sku}, {"price", value.price}, {"smallImageUrl", value.smallImageUrl}};
}
void from_json(const nlohmann::json& json, CheckoutResponse& out) {
    sdk::json::require(json, "products", out.products);
    sdk::json::require(json, "shareableLink", out.shareableLink);
}
void to_json(nlohmann::json& json, const CheckoutResponse& value) {
    json = nlohmann::json{{"products", value.products}, {"shareableLink", value.shareableLink}};
}

// Writes the JSON body by hand, with the GraphQL query as one string inside it. Quotes that belong
// to the query therefore appear with a backslash in the result, and the shop ID, codes and link
// parameters pass through escapedStringLiteral() because they sit inside quoted literals nested in
// that string.
std::string CheckoutRequest::query() const {
    const auto literal = [](std::string_view text) { return ContentGateway::escapedStringLiteral(text); };
    std::string codes;
    for (std::size_t i = 0; i < skus.size(); ++i) {
        if (i) codes += ",";
        // Codes 12 and 34 yield \"12\",\"34\" with the backslashes included; decoding the JSON
        // leaves "12","34". Quantities are not part of this list.
        codes += "\\\"" + literal(skus[i].sku) + "\\\"";
    }
    std::string text = R"({"query":"query { shareableLink(brand: )";
    text += RovadaCore::brand::rawValue(brand);
    text += R"(, type:CSP ,shopId:\")";
    text += literal(shopId);
    text += R"(\", linkParams:[\"skus: )";
    text += literal(productsAsText(skus));
    text += R"(\"]) { link } products(brand: )";
    text += upper(RovadaServices::brand);
    text += ", skus: [";
    text += codes;
    text += R"(]) { name smallImageUrl sku price } }"})";
    return text;
}

namespace {
// Kept out of line: inlined into the completion, g++ 12 reports the fresh variant as maybe unset.
[[gnu::noinline]] CheckoutResult emptyResponseResult() {
    return sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::emptyResponse()));
}
}  // namespace

void CheckoutRepository::getProductsCart(const std::vector<ShareableProductViewModel>& skus, RovadaCore::Brand brand,
                                         const std::string& shopId, std::function<void(CheckoutResult)> completion) {
    httpAdapter_->request<RovadaCore::NestedDataResponse<CheckoutResponse>>(
        CheckoutRequest(brand, skus, shopId), [completion = std::move(completion)](CheckoutResult result) {
            // A successful answer without products becomes an emptyResponse failure, so
            // handleError() shows the "not found" text instead of an empty list. Other results,
            // failures included, pass on unchanged.
            if (result && result.value().data.products.empty()) {
                completion(emptyResponseResult());
                return;
            }
            completion(std::move(result));
        });
}

RovadaCore::AnalyticEvent CheckoutAnalytics::asAnalyticEvent() const {
    std::string action, label;
    switch (kind_) {
        case Kind::digitalSpaceSell: action = "digital space sell"; label = on_ ? "yes" : "no"; break;
        case Kind::noProductsFound:
            action = "error - products not found";
            // Codes 12 and 34 give the label "12, 34"; an empty list leaves it empty.
            for (std::size_t i = 0; i < codes_.size(); ++i) label += (i ? ", " : "") + codes_[i];
            break;
        case Kind::backToEdit: action = "back to edit"; label = "KIT"; break;
    }
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure - custom", action, label, 0, std::nullopt);
}

// "59.90" gives "R$ 59,90" for Brazil and "S/ 59,90" for Peru; languages without a branch here get
// "$". Every dot is replaced, since the price is treated as text and not parsed as a number.
std::string checkoutPrice(const std::string& price, RovadaCore::Language language) {
    std::string symbol = "$";
    if (language == RovadaCore::Language::brazil) symbol = "R$";
    else if (language == RovadaCore::Language::malaysia) symbol = "RM";
    else if (language == RovadaCore::Language::peru) symbol = "S/";
    std::string text = price;
    std::replace(text.begin(), text.end(), '.', ',');
    return symbol + " " + text;
}

// ---- View model ----

std::string CheckoutViewModel::text(std::string_view key) const {
    return dependencies_.texts ? dependencies_.texts->getText(key) : "Key not found";
}

void CheckoutViewModel::trackEvent(const RovadaCore::AnalyticEventConvertible& event) {
    if (dependencies_.analyticsTracker) dependencies_.analyticsTracker->track(event);
}

std::string CheckoutInteractor::text(std::string_view key) const {
    return dependencies_.texts ? dependencies_.texts->getText(key) : "Key not found";
}

void CheckoutInteractor::trackEvent(const RovadaCore::AnalyticEventConvertible& event) {
    if (dependencies_.analyticsTracker) dependencies_.analyticsTracker->track(event);
}

// Groups the codes by value in the order they first appear and leaves empty ones out: 12, 34, 12
// and an empty code give 12 with quantity 2 and 34 with quantity 1.
std::vector<ShareableProductViewModel> CheckoutViewModel::countedProducts() const {
    std::vector<ShareableProductViewModel> out;
    for (const auto& code : skus) {
        if (code.empty()) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& p) { return p.sku == code; });
        if (it == out.end()) out.push_back({code, 1});
        else ++it->quantity;
    }
    return out;
}

void CheckoutViewModel::setCheckoutURL(std::optional<std::string> link) {
    checkoutURL_ = std::move(link);
    if (auto v = view.lock()) v->setLink(checkoutURL_);
}

void CheckoutViewModel::switchDidChange(bool value) {
    auto v = view.lock();
    if (!v) return;
    // Set here because shared_from_this() is not usable in a constructor. It must precede
    // getItens(), which reports an empty product list through the output before it returns.
    interactor_->output = std::static_pointer_cast<CheckoutInteractorOutputProtocol>(shared_from_this());
    v->hideMissingSKU();
    v->updateContentHeight(value);
    // The new height has to be set before this call, which animates the layout that is pending.
    v->animateTransition();
    if (value) {
        v->changeSubtitle(text("link_products_digital_space"));
        v->startLoading();
        // Clears the cards of an earlier fetch, so they are not listed while the new request runs.
        v->updateList({});
        interactor_->getItens(countedProducts());
        return;
    }
    setCheckoutURL(std::nullopt);
    v->changeSubtitle(text("create_image_digital_space"));
    v->setProductListIsVisible(false);
    v->hideErrorView();
}

void CheckoutInteractor::getItens(const std::vector<ShareableProductViewModel>& products) {
    // Reached when there were no codes or all of them were empty. The user sees the same error as
    // for an empty answer, without a network request.
    if (products.empty()) {
        handleError(RovadaCore::HttpAdapterError::emptyResponse(), products);
        return;
    }
    const auto brand = RovadaCore::brand::fromRawValue(upper(RovadaServices::brand)).value_or(RovadaCore::Brand::zodod);
    // The pending request holds the interactor only weakly, so closing the sheet lets it be freed
    // while the request runs. products is captured by value because handleError() needs the codes
    // after the caller's list is gone.
    std::weak_ptr<CheckoutInteractor> weak = weak_from_this();
    repository_->getProductsCart(products, brand, dependencies_.shopId.value_or(""),
                                 [weak, products](CheckoutResult result) {
                                     // Held through a shared pointer, so copies of the queued
                                     // function share one result instead of copying the response.
                                     auto boxed = std::make_shared<CheckoutResult>(std::move(result));
                                     // The repository does not move its callback to the main
                                     // thread itself, and the output calls end in view changes, so
                                     // the switch is made here.
                                     sdk::DispatchQueue::main().async([weak, products, boxed] {
                                         auto self = weak.lock();
                                         if (!self) return;
                                         if (!*boxed) {
                                             self->handleError(boxed->error(), products);
                                             return;
                                         }
                                         auto out = self->output.lock();
                                         if (!out) return;
                                         out->productsDidFetch(boxed->value().data.products);
                                         out->linkDidFetch(boxed->value().data.shareableLink.link);
                                     });
                                 });
}

// Tracks each failure and then tells the output, if it still exists. A lost connection and unknown
// failures offer a retry; products that were not found do not. An error that carries no adapter
// error falls through to the general case at the end.
void CheckoutInteractor::handleError(const RovadaCore::HttpRequestError& error,
                                    const std::vector<ShareableProductViewModel>& products) {
    const auto* adapter = error.adapterError();
    if (adapter && adapter->kind() == RovadaCore::HttpAdapterError::Case::noInternet) {
        trackEvent(ErrorAnalytics::noInternet(ErrorAnalyticsCategory::myDisclosureCustom));
        if (auto out = output.lock()) out->showError(say("Sem internet :(", "No internet :(", "Sin internet :("), text("verify_network_connection"), true);
        return;
    }
    if (adapter && adapter->kind() == RovadaCore::HttpAdapterError::Case::emptyResponse) {
        std::vector<std::string> codes;
        for (const auto& p : products) codes.push_back(p.sku);
        trackEvent(CheckoutAnalytics::noProductsFound(codes));
        if (auto out = output.lock()) out->showError(say("Produtos não encontrados", "Products not found", "Productos no encontrados"),
                  text("not_find_products_digital_space"), false);
        return;
    }
    trackEvent(ErrorAnalytics::generic(ErrorAnalyticsCategory::myDisclosureCustom));
    if (auto out = output.lock()) out->showError(say("Ops, tivemos um problema!", "Oops, we had a problem!", "Ups, tuvimos un problema!"),
              say("Estamos com uma instabilidade em nossos sistemas.\nPor favor, volte mais tarde ou entre em contato com nosso atendimento.",
                  "We have an instability in our systems.\nPlease come back later or contact our customer service",
                  "Estamos experimentando inestabilidad en nuestros sistemas.\nPor favor intente más tarde."),
              true);
}

void CheckoutViewModel::productsDidFetch(const std::vector<Checkout>& products) {
    auto v = view.lock();
    if (!v) return;
    std::vector<CheckoutProductCellViewModel> cards;
    for (const auto& product : products) {
        // Codes equal to the product's: counting those it merely contains ("12", or an empty code,
        // on 123's card) would show more units than the cart link holds.
        const auto quantity = std::count(skus.begin(), skus.end(), product.sku);
        cards.push_back({product.smallImageUrl, product.name, checkoutPrice(product.price, RovadaServices::language),
                         static_cast<std::int64_t>(quantity), product.sku});
    }
    // Compares cards with distinct codes, not with units: for 12, 12, 34 and an answer holding
    // only 12, there is one card of quantity 2 against two distinct codes, so the note appears.
    const std::set<std::string> distinct(skus.begin(), skus.end());
    if (cards.size() < distinct.size()) v->showMissingSKU();
    v->setFinishButton();
    v->setProductListIsVisible(true);
    v->updateList(std::move(cards));
    v->stopLoading();
}

void CheckoutViewModel::showError(const std::string& title, const std::string& message, bool shouldTryAgain) {
    auto v = view.lock();
    if (!v) return;
    v->stopLoading();
    v->showError(title, message);
    // An earlier link must not outlive a failed fetch, or continuing would hand it to the
    // delegate.
    setCheckoutURL(std::nullopt);
    if (shouldTryAgain) v->setTryAgainButton();
    else v->setFinishButton();
}

// ---- Sheet ----

std::shared_ptr<CheckoutViewController> CheckoutViewController::make(std::vector<std::string> skus,
                                                                    std::shared_ptr<CheckoutViewModel> viewModel,
                                                                    std::shared_ptr<ImageLoaderProtocol> imageLoader) {
    std::shared_ptr<CheckoutViewController> controller(new CheckoutViewController());
    // The view model must be non-null and is stored first, since checkoutView() reads its texts
    // when it builds the view.
    controller->viewModel_ = std::move(viewModel);
    controller->viewModel_->view = controller;
    controller->viewModel_->skus = std::move(skus);
    controller->imageLoader_ = imageLoader ? std::move(imageLoader) : ImageLoader::makeDefault();
    auto& collection = *controller->content().productsCollection;
    collection.setDataSource(std::static_pointer_cast<sdk::CollectionViewDataSource>(controller));
    collection.setDelegate(std::static_pointer_cast<sdk::CollectionViewDelegate>(controller));
    collection.registerCell(std::string(CheckoutProductCell::cellIdentifier),
                            [](const std::string& identifier) { return CheckoutProductCell::make(identifier); });
    controller->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
    return controller;
}

const std::shared_ptr<CheckoutView>& CheckoutViewController::checkoutView() {
    if (!checkoutView_) checkoutView_ = CheckoutView::make(viewModel_->texts());
    return checkoutView_;
}

// Posts the work to the main queue even when the caller is already on it, so these updates run
// after the current call, while startLoading(), hideErrorView() and updateContentHeight() act at
// once. Work for a sheet that has been released is dropped.
void CheckoutViewController::queue(std::function<void(CheckoutViewController&)> work) {
    std::weak_ptr<CheckoutViewController> weak = std::static_pointer_cast<CheckoutViewController>(shared_from_this());
    sdk::DispatchQueue::main().async([weak, work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

void CheckoutViewController::loadView() {
    // A static cast cannot go sideways from the base type that shared_from_this() gives to the
    // delegate interface, so the pointer first goes through the class that has both.
    checkoutView()->headerDelegate = std::static_pointer_cast<BottomSheetHeaderViewDelegate>(
        std::static_pointer_cast<CheckoutViewController>(shared_from_this()));
    setView(checkoutView());
    setupActions();
}

void CheckoutViewController::setupActions() {
    // Weak, because the controller owns the view and, through it, the controls with their actions;
    // a strong pointer would close that circle.
    std::weak_ptr<CheckoutViewController> weak = std::static_pointer_cast<CheckoutViewController>(shared_from_this());
    content().cartToggle->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->switchValueDidChange(); },
                                    sdk::ControlEvent::valueChanged);
    continueButton()->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->buttonTouchUpInside(); },
                                sdk::ControlEvent::touchUpInside);
}

void CheckoutViewController::switchValueDidChange() { viewModel_->switchDidChange(content().cartToggle->isOn()); }

void CheckoutViewController::buttonTouchUpInside() {
    // The same button finishes or retries, and isTryAgain changes together with its caption. A
    // retry hides the error view and then starts the fetch as if the switch had just been turned
    // on.
    if (isTryAgain) {
        hideErrorView();
        viewModel_->switchDidChange(true);
        return;
    }
    continueAction();
}

void CheckoutViewController::continueAction() {
    const bool on = content().cartToggle->isOn();
    viewModel_->trackEvent(CheckoutAnalytics::digitalSpaceSell(on));
    std::weak_ptr<CheckoutViewController> weak = std::static_pointer_cast<CheckoutViewController>(shared_from_this());
    dismiss(true, [weak, on] {
        auto self = weak.lock();
        if (!self) return;
        auto owner = self->delegate.lock();
        if (!owner) return;
        // With the switch on, the delegate gets the cards and link as they stand once the sheet is
        // closed. With it off it gets an empty list and no link, but is still told that the user
        // has finished.
        if (on) owner->checkoutDidFinish(self->products, self->link);
        else owner->checkoutDidFinish({}, std::nullopt);
    });
}

// Closing is tracked as a return to editing, and the delegate is not called; checkoutDidFinish()
// is reached only through the continue button.
void CheckoutViewController::onBottomSheetCloseClicked() {
    viewModel_->trackEvent(CheckoutAnalytics::backToEdit());
    dismiss(true);
}

void CheckoutViewController::onBottomSheetActionClicked() { dismiss(true); }

void CheckoutViewController::showMissingSKU() {
    queue([](CheckoutViewController& s) {
        s.content().setNoSKUTextHeight(CheckoutContentView::noteHeight);
        // Adds to the current height. updateContentHeight() sets an absolute height on each switch
        // change, so the note's share does not pile up from one fetch to the next.
        s.content().setContentHeight(s.contentHeight() + CheckoutContentView::noteHeight);
        s.checkoutView()->setNeedsLayout();
    });
}
void CheckoutViewController::hideMissingSKU() {
    queue([](CheckoutViewController& s) { s.content().setNoSKUTextHeight(0); });
}
void CheckoutViewController::setTryAgainButton() {
    queue([](CheckoutViewController& s) {
        s.isTryAgain = true;
        s.continueButton()->configure(say("Tentar novamente", "Try again", "Intentar nuevamente"));
    });
}
void CheckoutViewController::setFinishButton() {
    queue([](CheckoutViewController& s) {
        s.isTryAgain = false;
        s.continueButton()->configure(say("Concluir", "Done", "Concluir"));
    });
}
void CheckoutViewController::showError(const std::string& title, const std::string& message) {
    queue([title, message](CheckoutViewController& s) {
        auto& content = s.content();
        // The list and the error view take turns: showing one here hides the other, and
        // setProductListIsVisible(true) brings the list back after a good fetch.
        content.productsCollection->setHidden(true);
        content.errorView->setHidden(false);
        content.titleErrorLabel->setText(title);
        content.messageErrorLabel->setText(message);
    });
}
void CheckoutViewController::changeSubtitle(const std::string& text) {
    queue([text](CheckoutViewController& s) { s.content().subtitleText->setText(text); });
}
void CheckoutViewController::setProductListIsVisible(bool visible) {
    queue([visible](CheckoutViewController& s) { s.content().productsCollection->setHidden(!visible); });
}
void CheckoutViewController::updateList(std::vector<CheckoutProductCellViewModel> cards) {
    queue([cards = std::move(cards)](CheckoutViewController& s) {
        // The data has to be replaced before the reload, which makes the collection ask for counts
        // and cells from it. The same cards are later handed to the delegate.
        s.products = cards;
        s.content().productsCollection->reloadData();
    });
}
void CheckoutViewController::stopLoading() {
    queue([](CheckoutViewController& s) {
        s.content().activityIndicator->stopAnimating();
        s.continueButton()->setHidden(false);
    });
}
void CheckoutViewController::setLink(std::optional<std::string> value) {
    queue([value](CheckoutViewController& s) { s.link = value; });
}
void CheckoutViewController::animateTransition() {
    std::weak_ptr<sdk::View> root = checkoutView();
    sdk::View::animate(0.5, [root] {
        if (auto view = root.lock()) view->layoutIfNeeded();
    });
}
void CheckoutViewController::updateContentHeight(bool expanded) {
    const double height = expanded ? CheckoutContentView::expandedHeight : CheckoutContentView::collapsedHeight;
    // Compared before the new height is stored: collapsing makes the new height the smaller one
    // and hides the list, while expanding shows it. After the next line the old height would be
    // lost.
    content().productsCollection->setHidden(height < contentHeight());
    content().setContentHeight(height);
    checkoutView()->setNeedsLayout();
}
void CheckoutViewController::startLoading() {
    content().activityIndicator->startAnimating();
    // Hidden until stopLoading(), so this button can neither finish nor retry in the middle of a
    // fetch.
    continueButton()->setHidden(true);
}
void CheckoutViewController::hideErrorView() { content().errorView->setHidden(true); }

int CheckoutViewController::numberOfItemsInSection(sdk::CollectionView&, int) { return static_cast<int>(products.size()); }

std::shared_ptr<sdk::CollectionViewCell> CheckoutViewController::cellForItemAt(sdk::CollectionView& collection,
                                                                                const sdk::IndexPath& path) {
    auto cell = collection.dequeueReusableCell<CheckoutProductCell>(std::string(CheckoutProductCell::cellIdentifier), path);
    // A row outside the list gets a blank cell instead of a read past its end. The negative test
    // comes before the cast, which would turn -1 into a huge number.
    if (!cell || path.row < 0 || static_cast<std::size_t>(path.row) >= products.size()) {
        return std::make_shared<sdk::CollectionViewCell>();
    }
    cell->imageLoader = imageLoader_;
    cell->configureWith(products[static_cast<std::size_t>(path.row)]);
    return cell;
}

std::shared_ptr<CheckoutViewController> CheckoutFactory::make(std::vector<std::string> skus, CheckoutDependencies dependencies,
                                                             std::shared_ptr<CheckoutRepositoryProtocol> repository) {
    // A null repository selects the one that uses the network; passing another replaces the
    // requests and leaves the rest of the chain as it is.
    if (!repository) {
        repository = std::make_shared<CheckoutRepository>(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()));
    }
    // Copied out before dependencies is moved into the view model below. The interactor takes its
    // own copy, so it too has to be built before that move.
    auto imageLoader = dependencies.imageLoader;
    auto interactor = std::make_shared<CheckoutInteractor>(std::move(repository), dependencies);
    auto viewModel = std::make_shared<CheckoutViewModel>(std::move(interactor), std::move(dependencies));
    return CheckoutViewController::make(std::move(skus), std::move(viewModel), std::move(imageLoader));
}

}  // namespace Rovada
