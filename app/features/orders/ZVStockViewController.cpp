// ZVStockViewController.cpp — the stock consultation form and its result screen.
#include "features/orders/ZVStockViewController.h"

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/AlertExtensions.h"
#include "platform/uikit/Composer.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {

// Builds the stock form in code, feeds its two pickers, and shows the answer to a consultation on
// a card over the form. The form installs its callbacks on the view model, then asks for the
// business models; picker choices are written to the view model and come back to the text fields
// through those callbacks. Verify checks the three fields, hands the query to the view model and
// gets an outcome back, which becomes an alert or the result screen. Keyboard movement goes
// through two stored offsets that each layout pass reads. The closures hold the controllers
// weakly, so a late callback does nothing.
std::shared_ptr<sdk::Label> addLabel(const std::shared_ptr<sdk::View>& parent, sdk::Rect frame, double size,
                                     sdk::Font::Weight weight = sdk::Font::Weight::regular) {
    auto label = sdk::View::make<sdk::Label>();
    label->setFrame(frame);
    label->font = sdk::Font::systemFont(size, weight);
    parent->addSubview(label);
    return label;
}

// A blank margin before the field's text.
std::shared_ptr<sdk::View> blankLeftView() {
    auto view = sdk::View::make();
    view->setFrame({0, 0, 4, 1});
    return view;
}

}  // namespace

// One object serves both pickers and tells them apart by address. It holds the form weakly because
// the form owns it through pickers_; once the form is gone it reports no rows and ignores
// selections.
class ZVStockViewController::Pickers final : public sdk::PickerViewDataSource, public sdk::PickerViewDelegate {
public:
    explicit Pickers(std::weak_ptr<ZVStockViewController> owner) : owner_(std::move(owner)) {}
    int numberOfComponents(sdk::PickerView&) override { return 1; }
    int numberOfRowsInComponent(sdk::PickerView& picker, int) override {
        auto owner = owner_.lock();
        if (!owner) return 0;
        if (isQuantity(*owner, picker)) return static_cast<int>(ZVStockViewModel::quantities().size());
        const auto& models = owner->viewModel->businessModels;
        // A missing list still yields one row, so that titleForRow can show the "no data" text
        // there. A list that is present but empty yields no rows.
        return models ? static_cast<int>(models->size()) : 1;
    }
    std::optional<std::string> titleForRow(sdk::PickerView& picker, int row, int) override {
        auto owner = owner_.lock();
        if (!owner || row < 0) return std::nullopt;
        // at() throws on a row outside the list, so this relies on the picker asking only for rows
        // below the count given by numberOfRowsInComponent.
        if (isQuantity(*owner, picker)) return ZVStockViewModel::quantities().at(static_cast<std::size_t>(row));
        const auto& models = owner->viewModel->businessModels;
        if (!models || models->empty()) return localized("error_order.no_data");
        if (static_cast<std::size_t>(row) >= models->size()) return std::nullopt;
        return (*models)[static_cast<std::size_t>(row)].name;
    }
    // Stores the choice in the view model first and then fires its change callback; the callback,
    // not this method, updates the text field. Row 2 of the quantity picker stores "3", and the
    // field then shows "3".
    void didSelectRow(sdk::PickerView& picker, int row, int) override {
        auto owner = owner_.lock();
        if (!owner || row < 0) return;
        auto& model = *owner->viewModel;
        if (isQuantity(*owner, picker)) {
            if (static_cast<std::size_t>(row) >= ZVStockViewModel::quantities().size()) return;
            model.selectedProductQuantity = ZVStockViewModel::quantities()[static_cast<std::size_t>(row)];
            if (model.onSelectedProductQuantityChanged) model.onSelectedProductQuantityChanged(model.selectedProductQuantity);
            return;
        }
        if (!model.businessModels) {
            // The single row here is the "no data" placeholder, so picking it clears the
            // selection, and the callback below empties the field.
            model.selectedBusinessModel.reset();
        } else if (model.businessModels->empty() || static_cast<std::size_t>(row) >= model.businessModels->size()) {
            // A row outside the current list leaves the earlier selection alone and notifies
            // nobody.
            return;
        } else {
            model.selectedBusinessModel = (*model.businessModels)[static_cast<std::size_t>(row)];
        }
        if (model.onSelectedBusinessModelChanged) model.onSelectedBusinessModelChanged(model.selectedBusinessModel);
    }

private:
    // Any picker other than the quantity one is treated as the business model picker, so a third
    // picker sharing this object would need its own test here.
    static bool isQuantity(const ZVStockViewController& owner, const sdk::PickerView& picker) {
        return &picker == owner.pickerViewProductCount.get();
    }
    std::weak_ptr<ZVStockViewController> owner_;
};

// Without a model the form makes its own, with the stored user and default dependencies, so
// viewModel is set from here on and the other methods use it unchecked.
ZVStockViewController::ZVStockViewController(std::shared_ptr<ZVStockViewModel> model)
    : viewModel(model ? std::move(model) : ZVStockViewModel::make()) {}

void ZVStockViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setTitle(localized("stock.title"));
    view()->accessibilityIdentifier = std::string(StockIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    // shared_from_this needs the controller to be held by a shared_ptr already. The callbacks
    // below are stored in objects the form owns, so capturing a strong pointer in them would form
    // a cycle and keep the form alive.
    std::weak_ptr<ZVStockViewController> weak = std::static_pointer_cast<ZVStockViewController>(shared_from_this());

    container_ = sdk::View::make();
    // The field boxes take their width from this frame: with a 375-wide view the container is 343
    // wide and each box 311. The position and height are provisional, since viewDidLayoutSubviews
    // sets the frame again.
    container_->setFrame({16, 16, view()->bounds().width() - 32, 330});
    container_->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*container_, 5);
    view()->addSubview(container_);
    auto cycleTitle = addLabel(container_, {16, 14, 150, 20}, 13);
    cycleTitle->textColor = sdk::Color::hex("#6E6E6E");
    cycleTitle->setText(localized("stock.current_cycle"));
    labelCurrentCycle = addLabel(container_, {170, 14, 160, 20}, 15, sdk::Font::Weight::bold);
    labelCurrentCycle->accessibilityIdentifier = std::string(StockIdentifiers::cycle);
    if (viewModel->user && viewModel->user->currentCycle) labelCurrentCycle->setText(viewModel->user->currentCycle->formatted());

    // Builds one titled field and stores its three views in the members passed by reference. The
    // title sits at y and the 44-high box at y + 22, so a field started at 48 ends at 114, leaving
    // 14 before the next at 128. The last one, at 208, ends at 274, inside the 290-high container.
    auto field = [&](double y, std::string_view titleKey, std::string_view identifier, std::shared_ptr<sdk::Label>& title,
                     std::shared_ptr<sdk::View>& box, std::shared_ptr<sdk::TextField>& text) {
        title = addLabel(container_, {16, y, 300, 18}, 13);
        title->textColor = sdk::Color::hex("#6E6E6E");
        title->setText(localized(titleKey));
        box = sdk::View::make();
        box->setFrame({16, y + 22, container_->frame().width() - 32, 44});
        container_->addSubview(box);
        text = std::make_shared<sdk::TextField>(sdk::Rect(0, 0, box->frame().width(), 44));
        text->accessibilityIdentifier = std::string(identifier);
        text->borderStyle = sdk::TextField::BorderStyle::roundedRect;
        text->leftView = blankLeftView();
        text->leftViewMode = sdk::TextField::ViewMode::always;
        box->addSubview(text);
    };
    field(48, "stock.business_model", StockIdentifiers::businessModel, businessModelTitle, viewBusinessModels, textFieldBusinessModels);
    field(128, "stock.product_code", StockIdentifiers::productCode, productCodeTitle, viewProductCode, textFieldProductCode);
    field(208, "stock.quantity", StockIdentifiers::quantity, productCountTitle, viewProductCount, textFieldProductCount);
    textFieldProductCode->keyboardType = sdk::KeyboardType::numberPad;
    textFieldProductCode->placeholder = localized("stock.product_code_placeholder");

    pickers_ = std::make_shared<Pickers>(weak);
    pickerViewBusinessModels = sdk::View::make<sdk::PickerView>();
    pickerViewBusinessModels->dataSource = pickers_;
    pickerViewBusinessModels->delegate = pickers_;
    // With a picker as its input view the field brings up the wheel in place of the keyboard, so
    // its text comes from the selection callbacks. The wheel has no key to close it, hence the
    // toolbar.
    textFieldBusinessModels->inputView = pickerViewBusinessModels;
    textFieldBusinessModels->inputAccessoryView = ZVCoreUtils::doneToolbar([weak] {
        if (auto self = weak.lock()) self->doneToolBar();
    });
    pickerViewProductCount = sdk::View::make<sdk::PickerView>();
    pickerViewProductCount->dataSource = pickers_;
    pickerViewProductCount->delegate = pickers_;
    textFieldProductCount->inputView = pickerViewProductCount;
    textFieldProductCount->inputAccessoryView = ZVCoreUtils::doneToolbar([weak] {
        if (auto self = weak.lock()) self->doneToolBar();
    });
    // A starting text lets the form pass the empty-field check in buttonVerifyPressed without the
    // quantity wheel being touched.
    textFieldProductCount->setText("1");

    buttonVerify = ZVLoaderButton::make();
    buttonVerify->typeButton = TypeButton::zodod;
    // The button is created in code and not loaded from a nib, so awakeFromNib has to be called by
    // hand; typeButton is set before it.
    buttonVerify->awakeFromNib();
    buttonVerify->accessibilityIdentifier = std::string(StockIdentifiers::verify);
    buttonVerify->setTitle(localized("stock.consult"));
    buttonVerify->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->buttonVerifyPressed(); },
                            sdk::ControlEvent::touchUpInside);
    view()->addSubview(buttonVerify);

    // Reloads the wheel, because its row count and titles are read from the view model's list,
    // which has just changed.
    viewModel->onBusinessModelsLoaded = [weak](const std::vector<BusinessModel>&) {
        auto self = weak.lock();
        if (!self) return;
        self->textFieldBusinessModels->setHidden(false);
        self->pickerViewBusinessModels->reloadAllComponents();
        self->textFieldBusinessModels->setEnabled(true);
    };
    viewModel->onBusinessModelsError = [weak](const std::string&) {
        // Without a list there is nothing to pick: the field stays empty and verify asks for it.
        if (auto self = weak.lock()) self->pickerViewBusinessModels->reloadAllComponents();
    };
    // An empty selection becomes empty text, which is what makes verify report a missing field.
    viewModel->onSelectedBusinessModelChanged = [weak](const std::optional<BusinessModel>& model) {
        if (auto self = weak.lock()) self->textFieldBusinessModels->setText(model ? model->name : std::string());
    };
    viewModel->onSelectedProductQuantityChanged = [weak](const std::optional<std::string>& quantity) {
        if (auto self = weak.lock()) self->textFieldProductCount->setText(quantity.value_or(""));
    };
    viewModel->onKeyboardWillShow = [weak](sdk::Rect) {
        if (auto self = weak.lock()) self->moveForm(keyboardContainerTop, keyboardButtonBottom);
    };
    viewModel->onKeyboardWillHide = [weak] {
        if (auto self = weak.lock()) self->moveForm(0, restingButtonBottom);
    };
    // This calls back before it returns, so the handlers above must already be installed and the
    // views they touch built; moved any higher, the first list and the default selection would not
    // reach the form.
    viewModel->loadBusinessModels();

    auto tap = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) dismissKeyboard(*self);
    });
    // Lets touches through to the view underneath, so a tap that dismisses the keyboard still
    // presses the verify button or enters a field.
    tap->cancelsTouchesInView = false;
    view()->addGestureRecognizer(tap);
}

void ZVStockViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setNavigationBarShadowUnlessPaged(*this);
}

void ZVStockViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // container_ is null until viewDidLoad creates it, and a layout pass before that has nothing
    // to place.
    if (!container_) return;
    const auto bounds = view()->bounds();
    const double top = view()->safeAreaInsets().top;
    const double bottom = bounds.height() - view()->safeAreaInsets().bottom;
    // Both frames are recomputed on each pass from the safe area and the two offsets, so a frame
    // set elsewhere is lost at the next layout; change the offsets instead. With a height of 812
    // and a bottom inset of 34, the button's top is 778 - 24 - 48 = 706 at rest and 778 - 185 - 48
    // = 545 with the keyboard up.
    container_->setFrame({16, top + 16 + containerViewTopConstraint, bounds.width() - 32, 290});
    buttonVerify->setFrame({16, bottom - buttonConsultBottomConstraint - 48, bounds.width() - 32, 48});
}

void ZVStockViewController::moveForm(double containerTop, double buttonBottom) {
    containerViewTopConstraint = containerTop;
    buttonConsultBottomConstraint = buttonBottom;
    std::weak_ptr<sdk::View> root = view();
    sdk::View::animate(keyboardAnimationDuration, [root] {
        if (auto view = root.lock()) {
            // The offsets are plain numbers, so changing them schedules no layout by itself.
            // Forcing the pass inside the animation block is what makes the new frames animate;
            // left to the next cycle, they would jump.
            view->setNeedsLayout();
            view->layoutIfNeeded();
        }
    });
}

// Both toolbars share this handler, so it ends editing on both fields without asking which one is
// active.
void ZVStockViewController::doneToolBar() {
    textFieldBusinessModels->endEditing(true);
    textFieldProductCount->endEditing(true);
    textFieldBusinessModels->resignFirstResponder();
    textFieldProductCount->resignFirstResponder();
}

void ZVStockViewController::buttonVerifyPressed() {
    // The loading state starts before the checks, so every way out has to stop it: the
    // missing-field return below and the completion of the query.
    buttonVerify->startLoading();
    view()->endEditing(true);
    // Tests the visible texts, not the view model's selection; the business model text follows the
    // selection through its callback. The product code is only checked for being non-empty and is
    // sent as typed.
    if (textFieldBusinessModels->text().empty() || textFieldProductCode->text().empty() || textFieldProductCount->text().empty()) {
        buttonVerify->stopLoading();
        showAlert(localized("login_missing_fields"));
        return;
    }
    std::weak_ptr<ZVStockViewController> weak = std::static_pointer_cast<ZVStockViewController>(shared_from_this());
    // The completion arrives later on the main queue even when the view model refuses the query at
    // once, so it can touch the views directly.
    viewModel->consultStock(viewModel->selectedBusinessModel, textFieldProductCode->text(),
                            [weak](ZVStockViewModel::Outcome outcome) {
                                auto self = weak.lock();
                                if (!self) return;
                                self->buttonVerify->stopLoading();
                                // An error wins over an answer, and an outcome with neither falls
                                // back to the "not found" text, so the dereference below always
                                // has a value.
                                if (outcome.error || !outcome.availability) {
                                    self->showAlert(outcome.error.value_or(localized("error_order.not_found")));
                                    return;
                                }
                                self->showResult(*outcome.availability);
                            });
}

void ZVStockViewController::showAlert(const std::string& message) {
    auto alert = sdk::AlertController::make(localized("error"), message);
    alert->addAction(sdk::AlertAction::make("Ok", sdk::AlertAction::Style::defaultStyle));
    present(alert, true);
}

void ZVStockViewController::showResult(const ProductAvailability& availability) {
    // The screen is found by name, which works only after registerStockScenes has run; when none
    // comes back, nothing is presented.
    auto screen = sdk::Storyboard("Stock").instantiateViewController<ZVStockInformationViewController>("ZVStockInformationViewController");
    if (!screen) return;
    // Must be set before presenting, because the result screen reads its texts from the view model
    // once, in viewDidLoad.
    screen->baseViewModel = std::make_shared<ZVStockInformationViewModel>(availability);
    screen->completion = nullptr;
    // Keeps the form visible behind the screen, whose own background is clear with a
    // half-transparent black layer; a plain full-screen style would remove the form from view.
    screen->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
    screen->modalTransitionStyle = sdk::ModalTransitionStyle::crossDissolve;
    present(screen, true);
}

// Builds the dimmed backdrop first and the card after it, so the card lies on top. Both get their
// frames in viewDidLayoutSubviews, while the card's contents have fixed positions made for a card
// of 312 by 230.
void ZVStockInformationViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setTitle(localized("stock.title"));
    view()->accessibilityIdentifier = std::string(StockIdentifiers::result);
    view()->setBackgroundColor(sdk::Color::clear());
    std::weak_ptr<ZVStockInformationViewController> weak =
        std::static_pointer_cast<ZVStockInformationViewController>(shared_from_this());
    viewBackground = sdk::View::make();
    viewBackground->setBackgroundColor(sdk::Color::rgba(0, 0, 0, 0.5));
    view()->addSubview(viewBackground);
    // The tap belongs to the backdrop alone. The card is its sibling, not its child, so tapping
    // the card does not close the screen.
    viewBackground->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->buttonClosePressed();
    }));
    card = sdk::View::make();
    card->setBackgroundColor(sdk::Color::whiteColor());
    card->setCornerRadius(8);
    view()->addSubview(card);
    auto title = addLabel(card, {16, 16, 280, 22}, 17, sdk::Font::Weight::bold);
    title->setText(localized("stock.title"));
    imageViewProduct = sdk::View::make<sdk::ImageView>();
    imageViewProduct->setFrame({16, 50, 64, 64});
    imageViewProduct->contentMode = sdk::ContentMode::scaleAspectFit;
    imageViewProduct->setImageNamed(std::string(productImageName));
    card->addSubview(imageViewProduct);
    activityIndicatorImageProduct = sdk::View::make<sdk::ActivityIndicatorView>();
    // Centred on the 64-point picture: 16 + (64 - 20) / 2 = 38 across and 50 + 22 = 72 down.
    activityIndicatorImageProduct->setFrame({38, 72, 20, 20});
    card->addSubview(activityIndicatorImageProduct);
    labelName = addLabel(card, {92, 50, 172, 44}, 15, sdk::Font::Weight::medium);
    labelName->numberOfLines = 2;
    imageViewAvailability = sdk::View::make<sdk::ImageView>();
    imageViewAvailability->setFrame({272, 60, 24, 24});
    imageViewAvailability->contentMode = sdk::ContentMode::scaleAspectFit;
    imageViewAvailability->setImageNamed(std::string(availabilityImageName));
    card->addSubview(imageViewAvailability);
    messageLabel = addLabel(card, {16, 122, 280, 44}, 14);
    messageLabel->numberOfLines = 2;
    closeButton = sdk::Button::make();
    closeButton->accessibilityIdentifier = std::string(StockIdentifiers::close);
    closeButton->setTitle(localized("stock.close"));
    // The 280 width leaves 16 on either side of the 312-wide card, and the bottom edge at 214
    // leaves 16 below it. Changing the card's size means changing these numbers too.
    closeButton->setFrame({16, 174, 280, 40});
    closeButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->buttonClosePressed(); },
                           sdk::ControlEvent::touchUpInside);
    card->addSubview(closeButton);
    // Without a view model of this type the labels keep their initial text and the card can still
    // be closed.
    if (auto model = viewModel<ZVStockInformationViewModel>()) {
        labelName->setText(model->productName.value_or(""));
        messageLabel->setText(model->message.value_or(""));
    }
}

void ZVStockInformationViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    if (!card) return;
    const auto bounds = view()->bounds();
    viewBackground->setFrame(bounds);
    // Centres the card; 115 is half its height. In a 375 by 812 view its origin is (31.5, 291).
    card->setFrame({(bounds.width() - 312) / 2, bounds.height() / 2 - 115, 312, 230});
}

void ZVStockInformationViewController::buttonClosePressed() { dismiss(true); }

// The function is captured by value and called for each form made, so every form gets freshly
// built dependencies. An empty function gives default ones, for which the view model supplies its
// own client.
void registerStockScenes(std::function<ZVStockViewModel::Dependencies()> dependencies) {
    auto make = [dependencies]() -> std::shared_ptr<sdk::ViewController> {
        return std::make_shared<ZVStockViewController>(
            ZVStockViewModel::make(dependencies ? dependencies() : ZVStockViewModel::Dependencies{}));
    };
    sdk::Storyboard::registerFactory("Stock", "ZVStockViewController", make);
    // The menu option uses the same factory, so both routes open an identically built form.
    sdk::Storyboard::registerFactory("Menu", "checkStock", make);
    // The result scene needs no dependencies here, as showResult hands it its view model.
    ZVViewController::registerScene<ZVStockInformationViewController>();
}

}  // namespace Zadovov
