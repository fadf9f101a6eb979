// BasketHelperViews.h — the small views both basket screens share: the add-by-code row, the
// empty brand basket, the basket's snackbars and the performer of the error dialogs' buttons.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VizDS/Components.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>

#include "Models/Context.h"
#include "Models/ErrorData.h"
#include "Views/CustomSnackbar.h"
#include "Views/Dialog.h"

namespace VizShowcase {

// The error dialogs' buttons act through the screen's navigation controller, the host's cart
// router and the screen's step that takes its loading overlay away.
using BasketErrorAction = ErrorAction;

// Hands the consultant over to the host's cart from the screen's navigation controller. True
// when a screen followed (the cart pushed onto or presented over the navigation controller);
// false without a router, or when the router showed nothing (the screen then takes its own
// overlay away, so the consultant is never left before a form she cannot use).
bool openHostCart(const std::shared_ptr<VirazEdad::CartRouterDelegate>& router,
                  const std::shared_ptr<sdk::NavigationController>& navigation, bool shouldSync);

class BasketProductAddView;

class BasketProductAddDelegate {
public:
    virtual ~BasketProductAddDelegate() = default;
    virtual void productAddView(BasketProductAddView& view, std::int64_t code, std::int64_t quantity) = 0;
};

// One titled text input with the feedback line under it.
class BasketTextField : public sdk::StackView {
public:
    // The design system's font size step of a small field's text (14 points).
    static constexpr int smallFieldFontStep = 9;
    static std::shared_ptr<BasketTextField> make(const std::string& title, const std::string& placeholder, const std::string& identifier);
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::TextField> textField;
    std::shared_ptr<sdk::Label> feedbackLabel;
    // 2: the plain state; 0: the error state with its message.
    void configureFeedback(int state, const std::string& text);
    int feedbackState() const { return feedbackState_; }
    void setEditable(bool editable);
    bool isEditable() const;

private:
    int feedbackState_ = 2;
};

// The add-by-code row: product code (15 characters at most), amount (3 digits at most), "+".
class BasketProductAddView : public sdk::View, public sdk::TextFieldDelegate {
public:
    static constexpr std::size_t codeLimit = 15;
    static constexpr std::size_t amountLimit = 3;

    static std::shared_ptr<BasketProductAddView> make();

    std::weak_ptr<BasketProductAddDelegate> delegate;
    std::string lastInvalidCode;
    std::string lastMessage;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<BasketTextField> codeTextField;
    std::shared_ptr<BasketTextField> amountTextField;
    std::shared_ptr<VizDS::ui::VizButton> addButton;

    void addButtonTap();
    bool isFormValid() const;
    void showError(const std::string& message);
    void reset();
    void setWhiteFieldBackgrounds();

    bool shouldChangeCharactersIn(sdk::TextField& field, sdk::Range range, const std::string& replacement) override;
    void textFieldDidChangeSelection(sdk::TextField& field) override;

private:
    void setupViews();
};

// The empty basket of one brand: a picture and a sentence naming the brand.
class BasketEmptyView : public sdk::View {
public:
    static std::shared_ptr<BasketEmptyView> make(Context context = Context::zodod);
    const double margin = 8;
    Context context = Context::zodod;
    std::shared_ptr<sdk::StackView> basketEmptyStackView;
    std::shared_ptr<sdk::ImageView> basketEmptyImageView;
    std::shared_ptr<sdk::Label> basketEmptyDescriptionLabel;
    // The sentence with the brand's word capitalised ("Vivozi", "Zodod").
    void updateDescription();

private:
    void setupViews();
};

class BasketSnackbar {
public:
    static std::shared_ptr<CustomSnackbar> showSuccess(const std::string& message);
    // The design system's own snackbar, with its check mark.
    static std::shared_ptr<VizDS::ui::VizSnackbarView> showUpdateSuccess();
    static std::shared_ptr<CustomSnackbar> showWarning(const ErrorData& warningData, std::function<void()> action);
    static std::shared_ptr<CustomSnackbar> showAddProductError();
};

}  // namespace VizShowcase
