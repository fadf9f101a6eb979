// URLOpener.h — the framework's way of opening addresses outside the application, the opener of
// the application's settings page, and the rule for which links may leave the application.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>

namespace Rovada {

class URLOpener {
public:
    using Options = std::map<std::string, std::string>;
    virtual ~URLOpener() = default;
    virtual bool canOpenURL(const sdk::URL& url) = 0;
    virtual void open(const sdk::URL& url, const Options& options, std::function<void(bool)> completionHandler) = 0;
};

// The platform's application object as the opener.
class ApplicationURLOpener final : public URLOpener {
public:
    bool canOpenURL(const sdk::URL& url) override;
    void open(const sdk::URL& url, const Options& options, std::function<void(bool)> completionHandler) override;
};

// Whether a link may be opened outside the application: only http and https links.
bool isExternallyOpenable(const sdk::URL& url);
bool isExternallyOpenable(std::string_view link);

// Whether a text is a web address: it parses with a scheme and a host of more than one dotted piece.
bool isValidURL(std::string_view text);

enum class AppSettingsError { canNotRetrieveAppSettingsURL, canNotOpenAppSettings };

class AppSettingsOpener {
public:
    virtual ~AppSettingsOpener() = default;
    virtual sdk::Result<sdk::Unit, AppSettingsError> openAppSettings() = 0;
};

struct HasURLOpener;

class RovadaAppSettingsOpener final : public AppSettingsOpener {
public:
    explicit RovadaAppSettingsOpener(std::shared_ptr<HasURLOpener> dependencies) : dependencies(std::move(dependencies)) {}
    // Asks the opener to open the settings page (empty options, no completion).
    sdk::Result<sdk::Unit, AppSettingsError> openAppSettings() override;
    const std::shared_ptr<HasURLOpener> dependencies;
};

}  // namespace Rovada
