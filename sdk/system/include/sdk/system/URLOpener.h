// URLOpener.h — opening addresses in other applications (phone, messages, mail, chat, settings)
// with a configurable set of installed schemes; every open is recorded for tests to read.
//
// The application object's canOpenURL/open forward here. Nothing is launched: an address whose
// scheme is installed counts as opened. Addresses of a scheme that a handler claims (the
// application's own scheme, for instance) are handed to that handler on the main queue.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

struct OpenURLOptions {
    bool universalLinksOnly = false;
    bool operator==(const OpenURLOptions&) const = default;
};

class URLOpener {
public:
    // The address that opens the application's own page in the system settings.
    static constexpr std::string_view openSettingsURLString = "app-settings:";

    struct OpenRecord {
        std::string url;
        OpenURLOptions options;
        bool succeeded = false;
        bool operator==(const OpenRecord&) const = default;
    };

    static URLOpener& shared();

    // True when the address has a scheme that an installed application (or a handler) serves.
    bool canOpenURL(const std::string& url) const;
    // Opens the address; `completion` gets whether it opened, on the main queue.
    void open(const std::string& url, OpenURLOptions options = {}, std::function<void(bool success)> completion = nullptr);
    // The same, answering at once whether it opened (for callers that report synchronously).
    bool openSynchronously(const std::string& url, OpenURLOptions options = {});

    // --- Tests and the run command ---

    // Installed at first: the system's own "http", "https", "mailto", "message" (the mail
    // application), "tel", "sms", "facetime", "itms-apps" and "app-settings"; other applications'
    // schemes ("whatsapp", ...) are added.
    std::set<std::string> installedSchemes() const;
    void setInstalledSchemes(std::set<std::string> schemes);
    void installScheme(const std::string& scheme);
    void uninstallScheme(const std::string& scheme);
    // Claims a scheme: opened addresses of it go to `handler` (nullptr releases it).
    void setHandler(const std::string& scheme, std::function<void(const std::string& url)> handler);

    std::vector<OpenRecord> openedURLs() const;
    void clearRecords();

    // The scheme of an address, lower-cased; nullopt when it has none.
    static std::optional<std::string> scheme(std::string_view url);

private:
    URLOpener() = default;
};

}  // namespace sdk
