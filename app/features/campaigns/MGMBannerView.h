// MGMBannerView.h — the invitation banner of the profile: a tap shares the consultant's personal
// link to the registration site with the country's invitation text, and records the share.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>

#include "platform/shell/AppEnvironment.h"

namespace Zadovov {

// The registration site's addresses, settings of the property list.
inline constexpr std::string_view kRegistrationSiteProductionKey = "REGISTRATION_SITE_URL_PRD";
inline constexpr std::string_view kRegistrationSiteQualityKey = "REGISTRATION_SITE_URL_QA";

// The invitation link and text for a stored country text, a person code and an environment.
std::string invitationLink(const std::string& storedCountry, std::int64_t personCode, AppEnvironment environment);
std::string invitationText(const std::string& storedCountry, const std::string& link);

class MGMBannerView final : public sdk::View {
public:
    static constexpr std::string_view kWidth = "335";
    // Builds the banner (views, texts for the stored country, tap).
    static std::shared_ptr<MGMBannerView> make(sdk::Rect frame);

    const std::string shareEventName = "Share MGM Link";
    std::shared_ptr<sdk::ImageView> imageView, iconImageView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel;

    void configureTexts();
    // Builds the link and text afresh and presents the share sheet from the first screen
    // holding the banner; nothing without one.
    void shareInvitation();
    void layoutSubviews() override;

private:
    void setupView();
};

}  // namespace Zadovov
