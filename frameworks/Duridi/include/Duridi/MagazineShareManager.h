// MagazineShareManager.h — every share of a magazine: the options sheet or a share at once by
// the consultant's preference, the short link behind a loading dialog, the system share sheet,
// and what each step reports.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Alerts.h>

#include <RovadaCore/Brand.h>
#include <RovadaCore/SharingPreference.h>
#include <RovadaCore/TransactionalDataEvent.h>

#include <Duridi/DependencyContainer.h>
#include <Duridi/HomeCoordinator.h>
#include <Duridi/MagazineDetailRecords.h>
#include <Duridi/ShareableLink.h>

namespace Duridi {

enum class MagazineLinkType { whatsapp, ecommerce };
std::string_view rawValue(MagazineLinkType type);

enum class MagazineShareError { missingViewURL, missingConfiguration };
std::string errorDescription(MagazineShareError error);

class MagazineShareAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    static MagazineShareAnalytics shareOptions(Magazine magazine, MagazineSection section, bool comesFromDownloadModal);
    static MagazineShareAnalytics shareUsingPreference(Magazine magazine, RovadaCore::SharingPreference preference,
                                                       MagazineLinkType linkType);
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    MagazineShareAnalytics(bool options, Magazine magazine) : options_(options), magazine_(std::move(magazine)) {}
    bool options_;
    Magazine magazine_;
    std::optional<MagazineSection> section_;
    bool comesFromDownloadModal_ = false;
    RovadaCore::SharingPreference preference_ = RovadaCore::SharingPreference::customerChoice;
    MagazineLinkType linkType_ = MagazineLinkType::whatsapp;
};

// A magazine's user action: its action text, id, year and cycle.
RovadaCore::ContentTransactionalDataEvent contentEvent(std::string action, const Magazine& magazine);

class MagazineShareTransactionalDataEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    enum class Case { shareDirectSales, shareDigitalSpace, shareNoDigital, shareWhatsApp, shareEcommerce };
    MagazineShareTransactionalDataEvent(Case value, Magazine magazine,
                                        RovadaCore::SharingPreference preference = RovadaCore::SharingPreference::customerChoice)
        : value_(value), magazine_(std::move(magazine)), preference_(preference) {}
    std::string action() const;
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override;

private:
    Case value_;
    Magazine magazine_;
    RovadaCore::SharingPreference preference_;
};

// The system share sheet with the anchor its popover takes.
class MagazineShareSheet final : public sdk::ActivityViewController {
public:
    MagazineShareSheet(std::string text, ShareViewSource anchor)
        : sdk::ActivityViewController({sdk::ActivityItem::makeText(std::move(text))}), anchor(std::move(anchor)) {}
    const ShareViewSource anchor;
};

class MagazineShareManager final : public MagazineShareManagerProtocol,
                                   public std::enable_shared_from_this<MagazineShareManager> {
public:
    // Builds the share options sheet of a magazine (the framework's own when empty).
    using ShareOptionsMaker =
        std::function<std::shared_ptr<sdk::ViewController>(const Magazine&, const MagazineSection&, const std::string& brand)>;

    MagazineShareManager(std::shared_ptr<DependencyContainer> dependencies, std::shared_ptr<ShareableLinkServicing> service,
                         ShareOptionsMaker makeShareOptions = nullptr);

    void share(const Magazine& magazine, const MagazineSection& section, bool comesFromDownloadModal,
               RovadaCore::Brand brand, const std::shared_ptr<sdk::ViewController>& from) override;
    // The option the consultant picked in the share options sheet.
    void share(const Magazine& magazine, const std::string& brand, const ShareOption& shareOption,
               const std::shared_ptr<sdk::ViewController>& from);

    // "Preparando link..." or "Generating link...", built on its first use.
    std::shared_ptr<sdk::ViewController> loadingDialogController();

private:
    void shareMagazineBasedOnPreference(const Magazine& magazine, RovadaCore::Brand brand, bool hasViewShopUrl,
                                        bool hasShopId, const std::shared_ptr<sdk::ViewController>& from);
    void share(const Magazine& magazine, const std::string& message, const std::string& url, const std::string& brand,
               std::optional<RovadaCore::SharingPreference> checkoutType, const std::shared_ptr<sdk::ViewController>& from,
               std::shared_ptr<RovadaCore::PerformanceTask> task);
    void showShareSheet(const std::string& message, const std::shared_ptr<sdk::ViewController>& from);
    void show(const std::string& error, const std::shared_ptr<sdk::ViewController>& from);
    void record(const MagazineShareTransactionalDataEvent& event, std::optional<RovadaCore::Brand> brand);
    std::shared_ptr<RovadaCore::PerformanceTask> startShareTrace();
    void failShare(const std::shared_ptr<RovadaCore::PerformanceTask>& task, MagazineShareError error,
                   const std::shared_ptr<sdk::ViewController>& from);

    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<ShareableLinkServicing> service_;
    ShareOptionsMaker makeShareOptions_;
    std::shared_ptr<sdk::ViewController> loadingDialog_;
};

namespace MagazineShareManagerFactory {
std::shared_ptr<MagazineShareManagerProtocol> make();
}  // namespace MagazineShareManagerFactory

// The framework's share options sheet of a magazine (nullptr when none can be made).
std::shared_ptr<sdk::ViewController> makeShareOptionsScreen(const Magazine& magazine, const MagazineSection& section,
                                                            const std::string& brand);

}  // namespace Duridi
