// VizProfilePresenter.cpp — the header's logic and its screen.
#include "VizProfilePresenter.h"

#include <VizCommon/Localization.h>
#include <VizDS/VizDS.h>
#include <VizNetwork/VizNetworkProvider.h>

#include <sdk/foundation/Bundle.h>

namespace VizProfile {
namespace {
// Runs the profile header from creation to taps. The factory wires repository, presenter and view
// controller; when the view loads, the presenter composes the level line, shows it at once and
// then requests buttons and colour. The answer comes back through a callback that updates the view
// only if presenter and controller still exist. A reload repeats the same steps, and taps go from
// the controller to the presenter's delegate.
std::string text(const std::string& key) { return VizCommon::localized(key, sdk::Bundle::forModule("VizProfile")); }
}  // namespace

// Reads "#" plus exactly six characters as an opaque colour and gives nothing for other shapes.
// "#FF8000" becomes 0xFF8000, which splits into red 255, green 128 and blue 0, each divided by
// 255.
std::optional<sdk::Color> colorFromHex(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return std::nullopt;
    std::string_view digits = hex.substr(1);
    if (digits.size() != 6) return std::nullopt;
    // As a hexadecimal scanner reads it: leading blanks, an optional 0x, then the digits.
    std::size_t i = 0;
    while (i < digits.size() && (digits[i] == ' ' || digits[i] == '\t' || digits[i] == '\n')) ++i;
    // The prefix counts towards the six characters, so "#0x00FF" leaves four digits and gives pure
    // blue.
    if (i + 1 < digits.size() && digits[i] == '0' && (digits[i + 1] == 'x' || digits[i + 1] == 'X')) i += 2;
    unsigned value = 0;
    bool any = false;
    for (; i < digits.size(); ++i) {
        const char c = digits[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        // Scanning stops at the first character that is not a digit and keeps what was read:
        // "#12G456" gives 0x12.
        if (d < 0) break;
        // At most six digits get here, so the value stays within 24 bits.
        value = value * 16 + static_cast<unsigned>(d);
        any = true;
    }
    // Tells "no digit at all" from a real zero: "#GGGGGG" gives nothing, "#000000" gives black.
    if (!any) return std::nullopt;
    return sdk::Color::rgba(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, 1);
}

VizProfilePresenter::VizProfilePresenter(std::shared_ptr<VizProfileRepositoryType> repository, VizProfileRequest request,
                                         ProfileConfiguration configuration, std::shared_ptr<VizProfileDelegate> delegate)
    : profileRequest_(std::move(request)), delegate_(std::move(delegate)), repository_(std::move(repository)) {
    storeConfiguration(std::move(configuration));
}

void VizProfilePresenter::storeConfiguration(ProfileConfiguration configuration) {
    // Keeps the title as the application gave it, because levelTitle is overwritten with the
    // composed line. It must be read before the configuration is moved away.
    levelSource_ = configuration.originalLevelTitle ? configuration.originalLevelTitle : configuration.levelTitle;
    profileConfiguration_ = std::move(configuration);
}

// Composes the level line from levelSource_, never from the previous line, so repeated reloads
// don't stack the prefix. Impersonation comes first, then a non-empty title, then the invitation
// to open the profile.
void VizProfilePresenter::createCompleteLevelString() {
    // Cleared on each run; otherwise a brand colour from an earlier load would still override the
    // colour in the answer.
    defaultColor_.reset();
    const bool vivozi = profileRequest_.flavor == Brand::vivozi;
    if (profileRequest_.isImpersonated) {
        profileConfiguration_.levelTitle = text(vivozi ? "profile.current_level_vivozi" : "profile.name");
        return;
    }
    if (levelSource_ && !levelSource_->empty()) {
        profileConfiguration_.levelTitle =
            text(vivozi ? "profile.current_level_vivozi" : "profile.current_level") + " " + *levelSource_;
        return;
    }
    // Only without impersonation and without a title does the brand set its own colour; zodod and
    // varavo share one.
    profileConfiguration_.levelTitle = text("profile.goto_profile");
    switch (profileRequest_.flavor) {
        case Brand::maelis: defaultColor_ = std::string(maelisHexColor); break;
        case Brand::vivozi: defaultColor_ = std::string(vivoziHexColor); break;
        case Brand::zodod:
        case Brand::varavo: defaultColor_ = std::string(zododHexColor); break;
    }
}

void VizProfilePresenter::viewDidLoad() {
    // Must run first: it writes the title that loadProfile shows and the default colour that the
    // answer's callback reads.
    createCompleteLevelString();
    loadProfile(profileConfiguration_);
    loadItems(profileRequest_);
}

void VizProfilePresenter::loadProfile(const ProfileConfiguration& configuration) {
    if (auto v = view.lock()) v->showConfiguration(configuration);
}

void VizProfilePresenter::loadItems(const VizProfileRequest& request) {
    if (!repository_) return;
    // The pending request must not keep the presenter alive. If the header is gone when the answer
    // arrives, the answer is dropped.
    std::weak_ptr<VizProfilePresenter> weak = weak_from_this();
    repository_->loadItems(request, [weak](ProfileResult result) {
        auto self = weak.lock();
        if (!self) return;
        auto v = self->view.lock();
        if (!v) return;
        // On failure the buttons stay as they were and the level takes the zodod colour, whatever
        // the brand.
        if (!result) return v->showLevelColor(colorFromHex(zododHexColor));
        v->showButtons(result.value().menus);
        // A default colour wins over the one in the answer. An answer colour that can't be parsed
        // reaches the view as no colour.
        const std::string colour = self->defaultColor_ ? *self->defaultColor_ : result.value().level.color;
        v->showLevelColor(colorFromHex(colour));
    });
}

void VizProfilePresenter::reloadAction(const std::optional<VizProfileRequest>& request,
                                       const std::optional<ProfileConfiguration>& configuration) {
    // The two are replaced only together; if just one is given it is ignored and the stored pair
    // is loaded again.
    if (request && configuration) {
        profileRequest_ = *request;
        storeConfiguration(*configuration);
    }
    createCompleteLevelString();
    loadProfile(profileConfiguration_);
    loadItems(profileRequest_);
}

std::shared_ptr<VizProfileViewController> VizProfileViewController::make(std::shared_ptr<VizProfilePresenter> presenter) {
    auto controller = std::make_shared<VizProfileViewController>(presenter);
    // The controller owns the presenter, while the presenter locks this link before each use, so
    // the two don't keep each other alive. Without the link the presenter has nothing to show on.
    presenter->view = controller;
    return controller;
}

std::shared_ptr<VizProfileView> VizProfileViewController::vizProfileView() {
    // Created on first use, since a reload through the handle can need the view before loadView
    // runs. shared_from_this requires a controller already owned by a shared_ptr, which make()
    // ensures.
    if (!view_) {
        view_ = VizProfileView::make(std::static_pointer_cast<VizProfileViewController>(shared_from_this()),
                                     VizDS::VizColors::primary());
    }
    return view_;
}

void VizProfileViewController::loadView() { setView(vizProfileView()); }

void VizProfileViewController::viewDidLoad() { presenter_->viewDidLoad(); }

void VizProfileViewController::showConfiguration(const ProfileConfiguration& configuration) {
    vizProfileView()->showProfile(configuration);
}
void VizProfileViewController::showButtons(const std::vector<ButtonInfo>& buttons) { vizProfileView()->setButtonList(buttons); }
void VizProfileViewController::showLevelColor(std::optional<sdk::Color> color) { vizProfileView()->showLevelColor(color); }

void VizProfileViewController::goToProfileView() {
    // The delegate may be null; the tap then has no effect. The three button actions below follow
    // the same rule.
    if (auto d = presenter_->delegate()) d->didTapAccessProfileDetail();
}
void VizProfileViewController::actionAccessAsZK() {
    if (auto d = presenter_->delegate()) d->didTapImpersonationButton(ButtonId::impersonate);
}
void VizProfileViewController::actionSwitchZK() {
    if (auto d = presenter_->delegate()) d->didTapImpersonationButton(ButtonId::changeImpersonation);
}
void VizProfileViewController::actionReturnToMainProfile() {
    if (auto d = presenter_->delegate()) d->didTapImpersonationButton(ButtonId::leaveImpersonation);
}

// Every call builds its own provider, repository, presenter and controller, so headers share no
// state except the delegate.
std::shared_ptr<VizProfileProtocol> ProfileFactory::create() {
    auto provider = std::make_shared<VizProfileRepository::Provider>(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 10.0,
                                                                     std::nullopt);
    auto repository = std::make_shared<VizProfileRepository>(provider);
    auto presenter = std::make_shared<VizProfilePresenter>(repository, request_, profile_, delegate_);
    auto controller = VizProfileViewController::make(presenter);
    // Both actions hold the presenter strongly, so they still work on it if only a copy of the
    // action is kept.
    return std::make_shared<VizProfile>(
        controller,
        [presenter](const VizProfileRequest& request) { presenter->setProfileRequest(request); },
        [presenter](const std::optional<VizProfileRequest>& request, const std::optional<ProfileConfiguration>& configuration) {
            presenter->reloadAction(request, configuration);
        });
}

}  // namespace VizProfile
