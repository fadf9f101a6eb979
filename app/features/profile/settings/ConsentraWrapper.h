// ConsentraWrapper.h — the application's one contact with the personal-data deletion
// framework: the environment it runs in, and the signed-in consultant's record it opens with.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <Consentra/ConsentraConfig.h>
#include <sdk/ui/Navigation.h>

#include "platform/rest/models/ZVUser.h"

namespace Zadovov::profile {

struct ConsentraWrapper {
    // Run-time setting: the local address a mock run sends the deletion requests to.
    static constexpr std::string_view mockURLKey = "LGPD_MOCK_URL";

    // "HML" → hml, "QA" → dev, "PRD" → prd, "MOCKS" → mock with an empty key; else nothing.
    static std::optional<Consentra::Environment> consentraEnvironment(const std::string& property);
    // From the bundle's "ENVIRONMENT"; an unknown or missing value configures nothing.
    static void configure();
    // The record of a signed-in consultant in a country (its ISO code).
    static Consentra::LgpdDataModel dataModel(const ZVUser& user, const std::string& countryCodeISO);
    // Pushes the flow for the stored consultant; nothing without one or without a navigation.
    static void open(const std::shared_ptr<sdk::NavigationController>& from, const std::shared_ptr<sdk::ViewController>& root);
};

}  // namespace Zadovov::profile
