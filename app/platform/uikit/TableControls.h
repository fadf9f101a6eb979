// TableControls.h — list building blocks: a switch row, a refresh control whose end waits half a
// second, page-by-page loading state, a table that sizes itself to its content, the underlined
// verification-code field and the got-it card that remembers, per consultant, that it was read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/TextInput.h>

#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// A row with its title at the leading side and its switch at the trailing side, both centred
// down the row.
class ZVSwitchOption final : public sdk::TableViewCell {
public:
    static constexpr std::string_view kNibName = "ZVSwitchOption";
    static constexpr double sideInset = 16;
    static constexpr double titleToSwitch = 8;
    // The phone's switch keeps this size.
    static constexpr double switchWidth = 51;
    static constexpr double switchHeight = 31;
    explicit ZVSwitchOption(Style style = Style::defaultStyle, std::string reuseIdentifier = "ZVSwitchOption");
    // Puts the row's interface file in place (the application does it at start-up).
    static void registerNib();
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Switch> optionSwitch = std::make_shared<sdk::Switch>();
    std::function<void()> onSwitchValueChange;
    void configure(const std::string& title, const std::function<bool()>& isOn, std::function<void()> onChange);
    // The switch's action.
    void switchValueChanged();
    void layoutSubviews() override;

private:
    // The title and the switch in the row, the switch's action wired (once the row is shared).
    void connectOutlets();
    bool wired_ = false;
};

class ZVRefreshControl final : public sdk::RefreshControl {
public:
    static constexpr double endRefreshingDelay = 0.5;
    // Ends the refresh half a second from now, on the main queue.
    void endRefreshing();
};

class PaginatedTableHandler {
public:
    explicit PaginatedTableHandler(int pageSize) : pageSize(pageSize) {}
    const int pageSize;
    int currentPage = 1;
    bool canFetchNextPage() const { return shouldFetchNextPage_ && !finishedPages_; }
    void nextPage() {
        currentPage += 1;
        shouldFetchNextPage_ = false;
    }
    void pageDidLoad() { shouldFetchNextPage_ = true; }
    // A first page (a search, a filter, a refresh) is on its way: no next page is asked for
    // until it has come, or the next page would be of the list it replaces.
    void firstPageWillLoad() { shouldFetchNextPage_ = false; }
    void finish() { finishedPages_ = true; }
    void reset() {
        currentPage = 1;
        shouldFetchNextPage_ = true;
        finishedPages_ = false;
    }

private:
    bool shouldFetchNextPage_ = true;
    bool finishedPages_ = false;
};

class SelfSizedTableView final : public sdk::TableView {
public:
    explicit SelfSizedTableView(sdk::Rect frame = {});
    double maxHeight;
    void reloadData();
    sdk::Size intrinsicContentSize() const override;
};

enum class TextFieldState { valid, invalid, empty };

class ZVUnderlinedVerificationTextField final : public sdk::TextField, public sdk::TextFieldDelegate {
public:
    // The field as built in code: its own delegate, validating after every editing change.
    static std::shared_ptr<ZVUnderlinedVerificationTextField> make(sdk::Rect frame = {});

    std::shared_ptr<sdk::Layer> border = sdk::Layer::make();
    sdk::Color emptyColor = sdk::Color::systemGray();
    std::function<bool(const std::string&)> validNumberCondition;
    sdk::Color validColor;
    sdk::Color invalidColor;
    double underlineWidth = 2;
    double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    int maxLength = 0;
    std::function<void(TextFieldState)> onStateChanged;
    bool isFirstValidation = true;
    TextFieldState validationState = TextFieldState::empty;
    sdk::TextAttributes defaultTextAttributes;

    ZVUnderlinedVerificationTextField();
    void drawUnderline();
    void validate(const std::string& text);
    void layoutSubviews() override;
    bool shouldChangeCharactersIn(sdk::TextField&, sdk::Range range, const std::string& replacement) override;

private:
    void applySpacing();
    void setState(TextFieldState state);
    double spacing_ = 0;
};

class ZVUnderstoodViewModel final : public ZVViewModel {
public:
    ZVUnderstoodViewModel(std::string from, std::string titleLabel, std::string descriptionLabel)
        : from(std::move(from)), titleLabel(std::move(titleLabel)), descriptionLabel(std::move(descriptionLabel)) {}
    const std::string from;
    const std::string titleLabel;
    const std::string descriptionLabel;
};

// The card: its title and description down the top, its QR text and "got it" button side by side
// along the bottom, whatever the width its screen gives it.
class ZVUnderstood final : public sdk::View {
public:
    static constexpr const char* kNibName = "ZVUnderstood";
    static constexpr double sideInset = 16;
    static constexpr double titleTop = 14;
    static constexpr double titleHeight = 44;
    static constexpr double descriptionTop = 60;
    static constexpr double descriptionHeight = 66;
    static constexpr double buttonWidth = 140;
    static constexpr double buttonHeight = 40;
    static constexpr double bottomInset = 12;
    static constexpr double textToButton = 8;
    ZVUnderstood();
    // Puts the card's interface file in place (the application does it at start-up).
    static void registerNib();
    // The card as its interface file lays it out: labels and button in it, with their fonts.
    static std::shared_ptr<ZVUnderstood> make();
    void layoutSubviews() override;
    std::optional<std::string> userString;
    std::function<void(bool)> onUnderstoodTapped;
    std::shared_ptr<sdk::Label> titleUnderstood = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> descriptionUnderstood = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> qrText = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Button> understoodButton = sdk::Button::make();
    // The outlets' set-up once the card is in place (country texts, button insets and title).
    void connectOutlets();
    void understood();
};

class ZVUnderstoodViewController final : public ZVViewController {
public:
    explicit ZVUnderstoodViewController(std::shared_ptr<ZVUnderstoodViewModel> viewModel);
    std::shared_ptr<ZVUnderstood> card() const { return view_; }
    const std::shared_ptr<ZVUnderstoodViewModel> viewModel;
    void setOnUnderstoodTapped(std::function<void(bool)> handler);
    void loadView() override;
    // The code of the stored user ("ZVUserKey"), the consultant the session is for; settable for the
    // session area.
    static std::function<std::optional<std::int64_t>()>& storedUserCode();

private:
    std::shared_ptr<ZVUnderstood> view_;
    std::function<void(bool)> onUnderstoodTapped_;
};

}  // namespace Zadovov
