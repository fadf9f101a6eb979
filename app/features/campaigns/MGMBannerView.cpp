// MGMBannerView.cpp — the invitation banner, its link, its text and its share.
#include "features/campaigns/MGMBannerView.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <sdk/analytics/Monitoring.h>
#include <sdk/foundation/Image.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Gestures.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVLocalization.h"
#include <sdk/foundation/UserDefaults.h>

namespace Zadovov {

namespace zv_mgm_banner_view {
namespace {

// Builds the invitation banner for the stored country and shares a personal registration link when
// it is tapped. make sets the frame, creates the subviews, fills in the texts and attaches the
// tap, so a banner has to come from make: layoutSubviews and configureTexts use subviews that do
// not exist before. The country is read from the defaults each time it is needed, so a share uses
// the current one, while the visible texts change only when configureTexts runs again.
std::string storedCountry() {
    return sdk::UserDefaults::standard().string("country").value_or("");
}

// Case changes of the country text, letter by letter in any script.
std::string upper(const std::string& s) {
    auto u = icu::UnicodeString::fromUTF8(s);
    // The root locale keeps the result independent of the device language; under Turkish rules the
    // "i" of "chile" would become a dotted capital and no longer match "CHILE".
    u.toUpper(icu::Locale::getRoot());
    std::string out;
    return u.toUTF8String(out);
}
std::string lower(const std::string& s) {
    auto u = icu::UnicodeString::fromUTF8(s);
    u.toLower(icu::Locale::getRoot());
    std::string out;
    return u.toUTF8String(out);
}
// The first letter upper case, the rest lower case.
std::string capitalised(const std::string& s) {
    auto u = icu::UnicodeString::fromUTF8(s);
    u.toLower(icu::Locale::getRoot());
    if (u.isEmpty()) return "";
    // Moves by one code point, not one UTF-16 unit, so a letter stored as a surrogate pair is not
    // split.
    const int32_t firstEnd = u.moveIndex32(0, 1);
    icu::UnicodeString first(u, 0, firstEnd);
    first.toUpper(icu::Locale::getRoot());
    // The rest is taken from u at firstEnd, because upper-casing can lengthen first, as "ß"
    // becomes "SS". For "CHILE" this joins "C" and "hile" into "Chile".
    first.append(u, firstEnd, u.length() - firstEnd);
    std::string out;
    return first.toUTF8String(out);
}

}  // namespace
}  // namespace zv_mgm_banner_view

std::string invitationLink(const std::string& stored, std::int64_t personCode, AppEnvironment environment) {
    using namespace zv_mgm_banner_view;
    // Any environment other than prd uses the quality address.
    auto base = infoString(environment == AppEnvironment::prd ? kRegistrationSiteProductionKey : kRegistrationSiteQualityKey)
                    .value_or("");
    // The empty check comes first because back() must not be called on an empty string.
    if (base.empty() || base.back() != '/') base += "/";
    // For a stored "Chile" and code 55 the part after the slash is
    // "document?country=chile&company=zodod&campaign=mgm&indicativePersonCode=55".
    return base + "document?country=" + lower(upper(stored)) + "&company=zodod&campaign=mgm&indicativePersonCode=" +
           std::to_string(personCode);
}

std::string invitationText(const std::string& stored, const std::string& link) {
    using namespace zv_mgm_banner_view;
    // c is for comparing and n for display: a stored "peru" gives "PERU" and "Peru".
    const auto c = upper(stored);
    const auto n = capitalised(c);
    if (c == "CHILE") return "¡Hola! Te invito a ser parte de la Maelis más grande de " + n + ". Registrate aquí: " + link;
    return "¡Hola! Regístrate en la mayor red de Consultoras de Belleza de " + n + " haciendo clic en el enlace a continuación: " +
           link;
}

std::shared_ptr<MGMBannerView> MGMBannerView::make(sdk::Rect frame) {
    auto banner = std::make_shared<MGMBannerView>();
    banner->setFrame(frame);
    banner->setupView();
    std::weak_ptr<MGMBannerView> weak = banner;
    // The recogniser is handed to the banner, so a strong pointer in its handler would make the
    // banner keep itself alive.
    auto tap = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto b = weak.lock()) b->shareInvitation();
    });
    banner->addGestureRecognizer(tap);
    banner->accessibilityIdentifier = "mgm.banner";
    return banner;
}

void MGMBannerView::setupView() {
    setBackgroundColor(sdk::Color::hex("#F6BE00"));
    setCornerRadius(2);
    imageView = std::make_shared<sdk::ImageView>();
    imageView->contentMode = sdk::ContentMode::scaleAspectFit;
    iconImageView = std::make_shared<sdk::ImageView>();
    iconImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    iconImageView->setImage(sdk::Image::named("ic_copylink"));
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->font = sdk::Font::boldSystemFont(16);
    titleLabel->textColor = sdk::Color::black();
    descriptionLabel = std::make_shared<sdk::Label>();
    descriptionLabel->font = sdk::Font::systemFont(12);
    descriptionLabel->textColor = sdk::Color::black();
    descriptionLabel->numberOfLines = 0;
    // Comes after the labels and imageView are created, since it writes to them.
    configureTexts();
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{imageView, titleLabel, descriptionLabel, iconImageView})
        addSubview(v);
}

// Chile has its own title, description and image; Colombia has only its own title and shares the
// rest with the other countries.
void MGMBannerView::configureTexts() {
    const auto c = zv_mgm_banner_view::upper(zv_mgm_banner_view::storedCountry());
    std::string title = "profile.banner_indication_title", description = "profile.banner_indication_description",
                image = "mgm_icon";
    if (c == "CHILE") {
        title += "_chile";
        description += "_chile";
        image = "mgm_icon_chile";
    } else if (c == "COLOMBIA") {
        title += "_colombia";
    }
    titleLabel->setText(localizedForStoredCountry(title));
    descriptionLabel->setText(localizedForStoredCountry(description));
    imageView->setImage(sdk::Image::named(image));
}

void MGMBannerView::layoutSubviews() {
    sdk::View::layoutSubviews();
    const auto b = bounds();
    imageView->setFrame(sdk::Rect(0, 0, b.height(), b.height()));
    iconImageView->setFrame(sdk::Rect(b.width() - 30, 10, 20, 20));
    // At 335 by 80 the text starts at 90 and is 205 wide, so it ends at 295, ten points before the
    // icon at 305. The max keeps a narrow banner from producing a negative width.
    const double x = b.height() + 10, w = std::max(0.0, b.width() - x - 40);
    titleLabel->setFrame(sdk::Rect(x, 10, w, 20));
    // At a height of 80 this leaves 43 for the description, ending five points above the bottom
    // edge.
    descriptionLabel->setFrame(sdk::Rect(x, 32, w, std::max(0.0, b.height() - 37)));
}

void MGMBannerView::shareInvitation() {
    std::shared_ptr<sdk::ViewController> presenter;
    // The first screen up the view tree: the one whose view holds the banner.
    for (std::shared_ptr<const sdk::View> v = shared_from_this(); v && !presenter; v = v->superview())
        presenter = v->owningViewController();
    // Returns before the action is entered, so a tap on a banner outside any screen records no
    // share.
    if (!presenter) return;
    const auto stored = zv_mgm_banner_view::storedCountry();
    // Without a stored user the link carries person code 0.
    auto user = loadStoredUser();
    const auto link = invitationLink(stored, user ? user->code : 0, AppEnvironmentConfig::environment());
    const auto text = invitationText(stored, link);
    auto action = sdk::analytics::UserActionMonitor::shared().enterAction(shareEventName);
    // Left at once, before the sheet appears: the record marks that sharing was started, and a
    // cancelled sheet counts as well.
    action->leaveAction();
    auto sheet = std::make_shared<sdk::ActivityViewController>(std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeText(text)});
    sheet->view()->accessibilityIdentifier = "mgm.share";
    presenter->present(sheet, true);
}

}  // namespace Zadovov
