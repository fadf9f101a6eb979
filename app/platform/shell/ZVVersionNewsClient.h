// ZVVersionNewsClient.h — the content service's version news: its master reference and the
// number of what's-new documents for an application version on this platform.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sdk {
class URLSession;
}

namespace Zadovov {

class ZVVersionNewsClient {
public:
    // `baseURL` gives the content service's address (the stored country's in the environment
    // file unless told otherwise); an empty address answers nothing.
    explicit ZVVersionNewsClient(std::function<std::string()> baseURL = nullptr,
                                 std::shared_ptr<sdk::URLSession> session = nullptr);

    // The ref of the first entry of the service's refs; nothing when it cannot be read.
    void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) const;
    // How many news documents the search finds; nothing when it fails. Completions run on the
    // main queue.
    void searchVersionNews(const std::string& masterRef, const std::string& appVersion,
                           std::function<void(std::optional<int>)> completion) const;

    // The search path for the version and reference, every value percent-encoded.
    static std::string searchPath(const std::string& masterRef, const std::string& appVersion);

private:
    void get(const std::string& url, std::function<void(std::optional<std::string> body)> completion) const;

    std::function<std::string()> baseURL_;
    std::shared_ptr<sdk::URLSession> session_;
};

}  // namespace Zadovov
