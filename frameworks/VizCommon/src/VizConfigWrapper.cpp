// VizConfigWrapper.cpp — reads that never fail and fetches through the installed back end.
#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/JSON.h>

namespace VizCommon {
namespace {
// Holds the shared wrapper and passes configuration reads and fetches to its back end. Without
// one, reads give the caller's default, setDefaults does nothing and fetch reports an error. Flags
// and typed values both go through decodedJSON, so bad JSON also ends as the default. Install the
// back end before calling setDefaults, as earlier defaults are not kept.
std::unique_ptr<VizConfigWrapper>& sharedSlot() {
    static std::unique_ptr<VizConfigWrapper> slot = VizConfigWrapper::make();
    return slot;
}
}  // namespace

VizConfigWrapper& VizConfigWrapper::shared() { return *sharedSlot(); }

// Null is ignored, so shared() can always dereference the slot. References obtained earlier end
// with the replaced wrapper.
void VizConfigWrapper::setShared(std::unique_ptr<VizConfigWrapper> wrapper) {
    if (wrapper) sharedSlot() = std::move(wrapper);
}

std::unique_ptr<VizConfigWrapper> VizConfigWrapper::make() {
    return std::unique_ptr<VizConfigWrapper>(new VizConfigWrapper());
}

void VizConfigWrapper::setProvider(std::shared_ptr<VizConfigProviderType> provider) {
    provider_ = std::move(provider);
}

std::string VizConfigWrapper::stringValue(const std::string& key, const std::string& defaultValue) {
    // The local copy keeps the back end alive for the whole call, even if setProvider replaces it
    // meanwhile.
    auto provider = provider_;
    if (!provider) return defaultValue;
    return provider->stringValue(key);
}

std::optional<nlohmann::json> VizConfigWrapper::decodedJSON(const std::string& key) {
    auto provider = provider_;
    if (!provider) return std::nullopt;
    auto bytes = provider->dataValue(key);
    auto json = sdk::json::parseOrDiscarded(bytes);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

bool VizConfigWrapper::isOnRaw(const std::string& key, bool defaultValue) {
    auto json = decodedJSON(key);
    // The number 1 and the string "true" are not booleans, so both give the default.
    if (!json || !json->is_boolean()) return defaultValue;
    return json->get<bool>();
}

void VizConfigWrapper::setDefaults(const VizConfigDefaults& defaults) {
    auto provider = provider_;
    if (provider) provider->setDefaults(defaults);
}

void VizConfigWrapper::fetch(std::optional<double> timeInterval, VizConfigCompletion completion) {
    auto provider = provider_;
    if (!provider) {
        if (completion) completion(VizConfigFetchError{VizError::providerNotFound, "VizCommon.VizError", 0, "providerNotFound"});
        return;
    }
    // Set before the fetch so that the interval already applies to it.
    provider->setMinimumFetchInterval(timeInterval);
    provider->fetch(std::move(completion));
}

}  // namespace VizCommon
