// ZVPayReferenceViewController.cpp — the pay reference screen and its bank rows.
#include "features/payments/payreference/ZVPayReferenceViewController.h"

#include <algorithm>
#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>

#include "platform/uikit/ImageExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::payments {

// Draws the bank rows and runs the pay reference screen from its view model. Loading the view
// creates the subviews, binds the model's callbacks, starts the loader and sends two independent
// requests, one for the reference and one for the bank links. The answers come back through the
// callbacks: the reference fills the bar code and the code line, while the links fill arrPayBanks,
// which the nested Table reads anew on a reload. The model must be resolved first and bound before
// the requests, since an answer that finds no callback shows nothing. Frames given at creation
// hold until the first layout pass replaces them.
ZVPayInBankTableViewCell::ZVPayInBankTableViewCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    selectionStyle = SelectionStyle::none;
}

// Builds the two subviews once. A reused cell comes through here again on each configure, and the
// early return keeps it from stacking a second logo and name on the first.
void ZVPayInBankTableViewCell::setupLayout() {
    if (imageViewBank) return;
    imageViewBank = std::make_shared<sdk::ImageView>();
    imageViewBank->setFrame(sdk::Rect(64, 32, 35, 35));
    contentView()->addSubview(imageViewBank);
    labelTitleBank = std::make_shared<sdk::Label>();
    labelTitleBank->setFrame(sdk::Rect(16, 75, 131, 14));
    labelTitleBank->font = sdk::Font::systemFont(10);
    labelTitleBank->textAlignment = sdk::TextAlignment::center;
    contentView()->addSubview(labelTitleBank);
}

// A null model clears the logo and the name, so a reused cell can't go on showing the bank it held
// before. The layout is asked for again because the name's width follows its text.
void ZVPayInBankTableViewCell::configure(const ZVPayInBankCellViewModel* model) {
    setupLayout();
    imageViewBank->setImage(model ? std::optional<sdk::Image>(model->imageBank) : std::nullopt);
    labelTitleBank->setText(model ? model->titleBank : std::string());
    setNeedsLayout();
}

void ZVPayInBankTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    // A layout pass may come before the first configure, when there are no subviews to place yet.
    if (!imageViewBank) return;
    // The logo 64 points from the row's leading edge and 32 from its top; the name 8 points
    // under it, centred on it.
    imageViewBank->setFrame(sdk::Rect(64, 32, 35, 35));
    // The logo's centre is 64 + 35 / 2 = 81.5, so the name may be at most 163 wide: any wider and
    // its left edge would fall below 0. A name measuring 60.2 is rounded up to 61 and starts at
    // 81.5 - 30.5 = 51; its top is 32 + 35 + 8 = 75.
    const double centre = imageViewBank->frame().midX();
    const double nameWidth = std::min(2 * centre, std::ceil(labelTitleBank->intrinsicContentSize().width));
    labelTitleBank->setFrame(sdk::Rect(centre - nameWidth / 2, imageViewBank->frame().maxY() + 8, nameWidth, 14));
}

// Feeds the table from the owner's view model. The controller owns this object through table_, so
// it holds the controller weakly; a strong pointer would keep both alive for good. Once the owner
// is gone it reports no rows.
class ZVPayReferenceViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::weak_ptr<ZVPayReferenceViewController> owner) : owner_(std::move(owner)) {}
    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto owner = owner_.lock();
        return owner && owner->viewModel_ ? static_cast<int>(owner->viewModel_->arrPayBanks.size()) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override {
        auto owner = owner_.lock();
        auto cell = table.dequeueReusableCell<ZVPayInBankTableViewCell>("ZVPayInBankTableViewCell", indexPath);
        if (!cell) return std::make_shared<sdk::TableViewCell>();
        const ZVPayInBankCellViewModel* model = nullptr;
        // The row is checked for being negative before the cast, as -1 would turn into a huge
        // unsigned index. A row past the end, or a lost owner, leaves the model null and the cell
        // blank.
        if (owner && indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < owner->viewModel_->arrPayBanks.size())
            model = &owner->viewModel_->arrPayBanks[static_cast<std::size_t>(indexPath.row)];
        cell->configure(model);
        cell->accessibilityIdentifier = std::string(PayReferenceIdentifiers::bankPrefix) + std::to_string(indexPath.row);
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return ZVPayInBankTableViewCell::height; }
    double heightForFooterInSection(sdk::TableView&, int) override { return 0; }

private:
    std::weak_ptr<ZVPayReferenceViewController> owner_;
};

// Resolves the model on first use and keeps it, so a baseViewModel assigned later has no effect. A
// base model that is absent or of another type fails the cast and is replaced, and the result is
// written back so that both pointers name the same object.
const std::shared_ptr<ZVPayReferenceViewModel>& ZVPayReferenceViewController::viewModel() {
    if (!viewModel_) {
        viewModel_ = std::dynamic_pointer_cast<ZVPayReferenceViewModel>(baseViewModel);
        if (!viewModel_) viewModel_ = ZVPayReferenceViewModel::make();
        baseViewModel = viewModel_;
    }
    return viewModel_;
}

void ZVPayReferenceViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    // Called for its effect: the steps below use viewModel_ directly and need it set.
    viewModel();
    setTitle(localized("pay-reference.title"));
    view()->accessibilityIdentifier = std::string(PayReferenceIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    auto make = [this](sdk::Rect frame, double size, sdk::Font::Weight weight, std::string_view id) {
        auto label = std::make_shared<sdk::Label>();
        label->setFrame(frame);
        label->font = sdk::Font::systemFont(size, weight);
        label->textAlignment = sdk::TextAlignment::center;
        label->accessibilityIdentifier = std::string(id);
        view()->addSubview(label);
        return label;
    };
    nameLabel = make(sdk::Rect(16, 16, 343, 24), 18, sdk::Font::Weight::semibold, PayReferenceIdentifiers::name);
    barCode = std::make_shared<sdk::ImageView>();
    barCode->accessibilityIdentifier = std::string(PayReferenceIdentifiers::barCode);
    barCode->setFrame(sdk::Rect(32, 52, 311, 90));
    view()->addSubview(barCode);
    codeLabel = make(sdk::Rect(16, 148, 343, 22), 16, sdk::Font::Weight::medium, PayReferenceIdentifiers::code);
    payReferenceLabel = make(sdk::Rect(16, 184, 343, 22), 14, sdk::Font::Weight::regular, PayReferenceIdentifiers::banksTitle);
    payReferenceLabel->numberOfLines = 2;
    contentTableView = std::make_shared<sdk::View>();
    contentTableView->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*contentTableView, 5);
    view()->addSubview(contentTableView);
    tableView = std::make_shared<sdk::TableView>(sdk::Rect(0, 0, 343, 300));
    tableView->accessibilityIdentifier = std::string(PayReferenceIdentifiers::banks);
    Zadovov::setCornerRadius(*tableView, 5);
    contentTableView->addSubview(tableView);

    // The order matters. The model skips a callback that is empty, so binding comes before the
    // fetches, and the loader starts before the request whose answer stops it.
    bindViewModel();
    startLoading();
    viewModel_->fetchPayReference();
    viewModel_->fetchRppImages(sdk::Screen::main().scale());
    setupTableView();
    setupRppImagesErrorView();
    showUserName();
}

void ZVPayReferenceViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
}

void ZVPayReferenceViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    const double top = view()->safeAreaInsets().top;
    // Leaves 16 points on each side: a view 375 wide gives 343.
    const double width = bounds.width() - 32;
    nameLabel->setFrame(sdk::Rect(16, top + 16, width, 24));
    barCode->setFrame(sdk::Rect(32, top + 52, bounds.width() - 64, 90));
    codeLabel->setFrame(sdk::Rect(16, top + 148, width, 22));
    payReferenceLabel->setFrame(sdk::Rect(16, top + 184, width, 40));
    const double cardTop = top + 232;
    // With a view 667 high, a top inset of 20 and no bottom inset, the card starts at 252 and is
    // 667 - 252 - 48 = 367 high. On a very short view the difference turns negative and is held at
    // 0.
    const double cardHeight = std::max(0.0, bounds.height() - view()->safeAreaInsets().bottom - cardTop - 48);
    contentTableView->setFrame(sdk::Rect(16, cardTop, width, cardHeight));
    tableView->setFrame(sdk::Rect(0, 0, width, cardHeight));
    // Under the list's heading, down to 48 points above the screen's bottom.
    const double errorTop = payReferenceLabel->frame().maxY();
    rppImagesErrorView->setFrame(sdk::Rect(0, errorTop, bounds.width(), std::max(0.0, bounds.height() - 48 - errorTop)));
    if (rppImagesErrorView->imageView) rppImagesErrorView->imageView->setFrame(sdk::Rect((bounds.width() - 72) / 2, 24, 72, 72));
}

void ZVPayReferenceViewController::setupTableView() {
    tableView->contentInset = {32, 0, 0, 0};
    tableView->estimatedRowHeight = 105;
    // The banks stand on the card one under the other, with no rules between them.
    tableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    tableView->showsVerticalScrollIndicator = false;
    // The name must match the one cellForRowAt dequeues with.
    tableView->registerCell<ZVPayInBankTableViewCell>("ZVPayInBankTableViewCell");
    tableView->setTableFooterView(std::make_shared<sdk::View>());
    // shared_from_this needs a controller already held by a shared_ptr, so create it with
    // make_shared and not on the stack.
    table_ = std::make_shared<Table>(std::static_pointer_cast<ZVPayReferenceViewController>(shared_from_this()));
    tableView->setDataSource(table_);
    tableView->setDelegate(table_);
}

void ZVPayReferenceViewController::setupRppImagesErrorView() {
    // The heading starts out with the failure text, and onFetchRppImagesLoaded replaces it. That
    // is why the failure handler leaves the heading alone.
    payReferenceLabel->setText(localized("pay_banks_description_error"));
    rppImagesErrorView->accessibilityIdentifier = std::string(PayReferenceIdentifiers::banksError);
    view()->addSubview(rppImagesErrorView);
    rppImagesErrorView->setHidden(true);
}

void ZVPayReferenceViewController::showUserName() {
    const auto& user = viewModel_->user;
    // A missing user, a missing name and an empty name all show a dash.
    nameLabel->setText(user && user->name && !user->name->empty() ? *user->name : std::string("-"));
}

void ZVPayReferenceViewController::showBarcode() {
    barCode->setImage(barcode(viewModel_->referenceCode.value_or("")));
}

void ZVPayReferenceViewController::bindViewModel() {
    // The controller owns the model and the model owns these callbacks, so they capture the
    // controller weakly to avoid a cycle. Each one does nothing once the screen is gone.
    std::weak_ptr<ZVPayReferenceViewController> weak = std::static_pointer_cast<ZVPayReferenceViewController>(shared_from_this());
    auto& m = *viewModel_;
    m.onPayReferenceInfoLoaded = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->showBarcode();
        self->codeLabel->setText(self->viewModel_->referenceCodeText());
        self->stopLoading();
    };
    m.onPayReferenceInfoFailed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        self->showGeneralError(localized("general.back"));
        if (!self->errorView_) return;
        self->errorView_->accessibilityIdentifier = std::string(PayReferenceIdentifiers::message);
        // The error view is held by the controller as well, so this handler also captures weakly.
        // It removes the error and leaves the screen without sending the request again.
        self->errorView_->onTryAgainDidPressed = [weak] {
            auto owner = weak.lock();
            if (!owner) return;
            owner->hideGeneralError();
            if (auto navigation = owner->navigationController()) navigation->popViewController(false);
        };
    };
    m.reloadTableView = [weak] {
        // The reload runs in a later turn of the main queue, by which time the screen may have
        // closed, so the pointer is locked inside the block.
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->tableView->reloadData();
        });
    };
    // Only the bank list gives way to the error view; the name, the bar code and the code line
    // stay, as the reference has a request of its own.
    m.onFetchRppImagesFailed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->rppImagesErrorView->imageView) self->rppImagesErrorView->imageView->setImageNamed("ic-uncheck-red");
        self->rppImagesErrorView->setHidden(false);
        self->tableView->setHidden(true);
    };
    m.onFetchRppImagesLoaded = [weak] {
        if (auto self = weak.lock()) self->payReferenceLabel->setText(localized("pay-reference_pay-bank.title"));
    };
}

}  // namespace Zadovov::payments
