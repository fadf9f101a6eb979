// HomeShortcuts.h — the shortcuts service client and the strip's view model with its fallbacks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLSession.h>

#include <Hovera/ShortcutsView.h>
#include <Hovera/VizHome.h>

namespace Hovera {

// Defines how a brand, a country and a profile become the list of shortcuts the strip shows.
// ShortcutsViewModel asks a ShortcutsRepositoryType, whose implementation builds a
// ShortcutsEndpoint and hands it to a Networkable. The answer returns through completions, loses
// its error detail at the repository and ends in shortcutsObservable. The observer has to be in
// place before loadShortcuts is called, because a publication reaches only the function stored at
// that moment. The abstract types between the steps let a caller put its own implementation at any
// of them.
struct Shortcut {
    std::string id;
    std::string title;
    std::string iconId;  // underscores read as hyphens
    std::string firebaseId;
    bool operator==(const Shortcut&) const = default;
};
void from_json(const nlohmann::json& j, Shortcut& s);

template <class T>
struct Response {
    std::vector<T> shortcuts;
};
void from_json(const nlohmann::json& j, Response<Shortcut>& r);

enum class HTTPMethod { post, get };
std::string_view rawValue(HTTPMethod m);  // "POST", "GET"

class Endpoint {
public:
    virtual ~Endpoint() = default;
    virtual std::optional<sdk::URL> baseUrl() const = 0;
    virtual std::string path() const = 0;
    virtual HTTPMethod method() const = 0;
    virtual std::optional<std::map<std::string, std::string>> headers() const = 0;
    // Nothing and an empty map mean the same to Network, which adds no query items for either.
    virtual std::optional<std::map<std::string, std::string>> parameters() const = 0;
    // The base URL with the path appended; nothing without a base URL.
    std::optional<sdk::URLComponents> urlComponents() const;
};

struct ShortcutsEndpoint final : Endpoint {
    // These go into the query exactly as held. The repository has already turned brand and country
    // into text and raised the profile to upper case.
    std::string country, brand, profile;
    ShortcutsEndpoint(std::string country, std::string brand, std::string profile)
        : country(std::move(country)), brand(std::move(brand)), profile(std::move(profile)) {}
    std::optional<sdk::URL> baseUrl() const override;
    std::string path() const override { return "shortcuts"; }
    HTTPMethod method() const override { return HTTPMethod::get; }
    std::optional<std::map<std::string, std::string>> headers() const override { return std::nullopt; }
    std::optional<std::map<std::string, std::string>> parameters() const override {
        // The brand travels under the name "flavor", not "brand".
        return std::map<std::string, std::string>{{"country", country}, {"flavor", brand}, {"profile", profile}};
    }
};

struct NetworkError {
    enum class Case { invalid, encode, decode, generic };
    Case kind = Case::generic;
    // Also empty for an invalid case when there was no base URL to report, or when the URL failed
    // only after its query was added.
    std::optional<std::string> url;  // invalid only
    bool operator==(const NetworkError&) const = default;
};

class Networkable {
public:
    virtual ~Networkable() = default;
    // The completion runs on the session's queue.
    virtual void request(const Endpoint& endpoint, std::function<void(sdk::Result<Response<Shortcut>, NetworkError>)> completion) = 0;
};

class Network final : public Networkable {
public:
    explicit Network(sdk::URLSession& session) : session_(session) {}
    void request(const Endpoint& endpoint, std::function<void(sdk::Result<Response<Shortcut>, NetworkError>)> completion) override;

private:
    // Held by reference, so the session has to outlive this object.
    sdk::URLSession& session_;
};

struct Parameters {
    // The value none still sends a country item, with empty text.
    VizCommon::Country country = VizCommon::Country::none;
    Brand brand = Brand::zodod;
    std::string profile;
};

class ShortcutsRepositoryType {
public:
    virtual ~ShortcutsRepositoryType() = default;
    // The service's list, or nothing for any failure.
    virtual void getShortcuts(const Parameters& parameters, std::function<void(std::optional<std::vector<Shortcut>>)> completion) = 0;
};

class ShortcutsRepository final : public ShortcutsRepositoryType {
public:
    explicit ShortcutsRepository(std::shared_ptr<Networkable> network) : network_(std::move(network)) {}
    void getShortcuts(const Parameters& parameters, std::function<void(std::optional<std::vector<Shortcut>>)> completion) override;

private:
    std::shared_ptr<Networkable> network_;
};

// A value that tells its observer about every assignment.
template <class T>
class Observable {
public:
    explicit Observable(T value = {}) : value_(std::move(value)) {}
    const T& wrappedValue() const { return value_; }
    // Stores first and tells second, so an observer that reads wrappedValue sees the new value. An
    // assignment of an equal value is announced as well.
    void set(T value) {
        value_ = std::move(value);
        if (completion) completion(value_);
    }
    // There is one slot: assigning another function replaces the earlier observer. The initial
    // value is never announced.
    std::function<void(const T&)> completion;

private:
    T value_;
};

namespace fallback {
std::string_view rawValue(Fallback f);
Shortcut shortcut(Fallback f);
// The built-in list for a brand, a profile (as given) and a country.
std::vector<Fallback> getFallbacks(std::string_view brand, const std::optional<std::string>& profile, VizCommon::Country country);
}  // namespace fallback

class ShortcutsViewModelType {
public:
    virtual ~ShortcutsViewModelType() = default;
    std::optional<std::string> profile;
    // The identifiers allowed in the strip, compared with both id and firebaseId. An empty list
    // allows no service shortcut, so the built-ins are shown.
    std::vector<std::string> paths;
    // When not empty, this replaces the list chosen by brand, profile and country.
    std::vector<Fallback> fallbacks;
    Observable<std::vector<Shortcut>> shortcutsObservable;
    virtual void loadShortcuts() = 0;
};

// An instance has to be owned by a shared_ptr before loadShortcuts is called. Otherwise
// weak_from_this gives an empty pointer and the service's answer is dropped without a publication.
class ShortcutsViewModel final : public ShortcutsViewModelType, public std::enable_shared_from_this<ShortcutsViewModel> {
public:
    // The answer is filtered and published on `queue` (the main queue), never on the session's.
    ShortcutsViewModel(Brand brand, std::vector<std::string> paths, VizCommon::Country country, std::optional<std::string> profile,
                       std::shared_ptr<ShortcutsRepositoryType> repository, std::shared_ptr<DispatchQueueType> queue);
    void loadShortcuts() override;
    std::vector<Shortcut> filter(const std::vector<Shortcut>& shortcuts) const;
    std::vector<Shortcut> fallbacksShortcuts() const;

private:
    void publish(std::optional<std::vector<Shortcut>> answer);

    Brand brand_;
    VizCommon::Country country_;
    std::shared_ptr<ShortcutsRepositoryType> repository_;
    std::shared_ptr<DispatchQueueType> queue_;
};

// The main queue as a DispatchQueueType.
std::shared_ptr<DispatchQueueType> mainQueue();

}  // namespace Hovera
