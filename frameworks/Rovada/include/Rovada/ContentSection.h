// ContentSection.h — the see-all screen's logic for one content section: its page request to the
// content gateway, the page answer, the analytics, and the interactor that loads page after page
// while the consultant scrolls and routes a tapped item.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Result.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/HttpAdapter.h>

#include <Rovada/ContentItem.h>
#include <Rovada/ContentRequest.h>
#include <Rovada/DependencyContainer.h>

namespace Rovada {

struct ContentSection {
    std::string identifier;
    std::string title;
    bool operator==(const ContentSection&) const = default;
};

class ContentSectionRequest final : public ContentGraphQLRequest {
public:
    static constexpr std::int64_t pageSize = 10;
    ContentSectionRequest(ContentSection section, std::int64_t page, std::int64_t userId, std::string brand)
        : section(std::move(section)), page(page), userId(userId), brand(std::move(brand)) {}
    std::string query() const override;
    // Nothing for an identifier that is not a plain token (letters, digits, "_", "-").
    std::optional<sdk::URLRequest> asURLRequest() const override;
    ContentSection section;
    std::int64_t page;
    std::int64_t userId;
    std::string brand;
};

struct ContentSectionResponse {
    std::vector<ContentItem> items;
    // How many items the server's page held, before unusable external links were left out.
    std::size_t receivedCount = 0;
    bool operator==(const ContentSectionResponse&) const = default;
};
void from_json(const nlohmann::json& json, ContentSectionResponse& out);

struct ContentSectionAnalytics final : RovadaCore::AnalyticEventConvertible {
    explicit ContentSectionAnalytics(ContentItem item) : item(std::move(item)) {}
    ContentItem item;
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
    static RovadaCore::AnalyticScreenView screenView(const std::string& sectionTitle);
};

class ContentSectionServicing {
public:
    using Completion = std::function<void(sdk::Result<ContentSectionResponse, RovadaCore::HttpRequestError>)>;
    virtual ~ContentSectionServicing() = default;
    virtual void fetchContent(const ContentSection& section, std::int64_t page, std::int64_t userId,
                              const std::string& brand, Completion completion) = 0;
};

// Over a new adapter on the shared session; answers on the main queue.
class ContentSectionService final : public ContentSectionServicing, public RovadaCore::Service {
public:
    void fetchContent(const ContentSection& section, std::int64_t page, std::int64_t userId, const std::string& brand,
                      Completion completion) override;
};

// Where a tapped item leads.
struct ContentItemGate {
    enum class Kind { image, gif, video, webView, exit };
    Kind kind = Kind::exit;
    std::optional<ContentItem> item;
    std::string sectionTitle;
    std::optional<RovadaCore::Brand> brand;
    std::optional<sdk::URL> url;
};

class ContentSectionPresenting {
public:
    virtual ~ContentSectionPresenting() = default;
    virtual void presentTitle(const std::string& title) = 0;
    virtual void presentLoading(bool loading) = 0;
    virtual void present(const std::vector<ContentItem>& items) = 0;
    virtual void present(const std::string& error) = 0;
    virtual void route(const ContentItemGate& gate) = 0;
};

class ContentSectionInteractor final : public std::enable_shared_from_this<ContentSectionInteractor> {
public:
    ContentSectionInteractor(std::shared_ptr<DependencyContainer> dependencies,
                             std::shared_ptr<ContentSectionPresenting> presenter,
                             std::shared_ptr<ContentSectionServicing> service, ContentSection section,
                             std::optional<RovadaCore::Brand> brand)
        : dependencies(std::move(dependencies)), presenter(std::move(presenter)), service(std::move(service)),
          section(std::move(section)), brand(brand) {}

    void fetchContent();
    void selectItem(std::size_t row);
    // Loads the next page when the last shown row appears, nothing is loading and the server's
    // last page was full.
    void willDisplayItem(std::size_t row);
    void close() { presenter->route(ContentItemGate{}); }

    const std::vector<ContentItem>& items() const { return items_; }
    std::int64_t nextPage() const { return nextPage_; }
    bool isLoading() const { return isLoading_; }

    const std::shared_ptr<DependencyContainer> dependencies;
    const std::shared_ptr<ContentSectionPresenting> presenter;
    const std::shared_ptr<ContentSectionServicing> service;
    const ContentSection section;
    const std::optional<RovadaCore::Brand> brand;

private:
    void fetchNextPage();
    std::vector<ContentItem> items_;
    std::int64_t nextPage_ = 0;
    bool isLoading_ = false;
    bool lastPageFull_ = true;
};

}  // namespace Rovada
