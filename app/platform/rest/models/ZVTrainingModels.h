// ZVTrainingModels.h — the consultant's access to the training services: the signed sign-on
// request and its answer, the consultant data it carries, and the training events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/models/ZVModelBase.h"

namespace Zadovov {

// Configuration keys of the training secrets (the application's secrets string table).
inline constexpr std::string_view kZVTrainingSecretProductionKey = "malaysia_training_secret_prod";
inline constexpr std::string_view kZVTrainingSecretDebugKey = "malaysia_training_secret_debug";
inline constexpr std::string_view kZVTrainingPasswordKey = "malaysia_training_password";

struct ZVModelUserData : ZVModelBase {
    std::string name, lastName, email, login, clientUniqueIdentifier;
    std::string password;  // the training service's placeholder password, from the configuration
    std::string occupationArea = "Beauty Consultant";
    std::string businessUnitL1 = "Zodod International";
    std::string businessUnitL2 = "Malaysia";
    std::string businessUnitL3 = "Consulting";
    std::optional<ZVJson> businessUnitL4;

    ZVModelUserData();
    ZVModelUserData(const std::string& name, const std::string& email, const std::string& login,
                    const std::string& clientUniqueIdentifier, const std::string& businessUnitL4);
    static const ZVFieldTable<ZVModelUserData>& fieldTable();
};

struct ZVModelMalaysiaTrainingRequest : ZVModelBase {
    std::string hashData;
    std::string clientIP = "127.0.0.1";
    std::string userIdentifier;
    std::optional<ZVJson> genericData;

    ZVModelMalaysiaTrainingRequest() = default;
    // Signs the request: Base64 of SHA-256 over UTF-16LE(clientIP + identifier + secret).
    ZVModelMalaysiaTrainingRequest(const std::string& userIdentifier, const ZVModelUserData& genericData);
    static std::string signature(const std::string& clientIP, const std::string& userIdentifier,
                                 const std::string& secret);
    static const ZVFieldTable<ZVModelMalaysiaTrainingRequest>& fieldTable();
};

struct ZVModelMalaysiaTrainingResponse : ZVModelBase {
    std::optional<std::int64_t> Status;  // code only
    std::optional<std::string> Token, Url, Message;
    static const ZVFieldTable<ZVModelMalaysiaTrainingResponse>& fieldTable();
};

struct ZVModelTrainingEventsRequest : ZVModelBase {
    std::optional<std::int64_t> page, page_size;  // code only
    static const ZVFieldTable<ZVModelTrainingEventsRequest>& fieldTable();
};

struct ZVModelTrainingEventsData : ZVModelBase {
    std::optional<std::string> title, date, image, url;
    static const ZVFieldTable<ZVModelTrainingEventsData>& fieldTable();
};

struct ZVModelTrainingEventsResponse : ZVModelBase {
    std::optional<std::vector<ZVModelTrainingEventsData>> data;
    static const ZVFieldTable<ZVModelTrainingEventsResponse>& fieldTable();
};

}  // namespace Zadovov
