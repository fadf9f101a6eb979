// HomeScreenSupport.h — what the home screens lead to, recorded: destinations, share and
// download managers, and a settings fetch that stays silent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <Duridi/HomeCoordinator.h>
#include <Duridi/Settings.h>

namespace DuridiTest::Screens {

using namespace Duridi;

// Recorders for the ways a home screen hands work on. Each override appends a plain record to a
// public vector instead of doing the work, so a test reads back the order and the arguments of the
// calls. The destinations also return a new bare view controller each time, so the caller has
// something to present. The settings fetch takes its callback and drops it, so a home built on it
// has to show its magazines without that answer.
struct Opened {
    std::string kind;
    std::string title;
    std::optional<RovadaCore::Brand> brand;
    std::optional<MagazineSection> section;
    std::optional<std::string> url;
};

class RecordingDestinations final : public HomeDestinations {
public:
    std::vector<Opened> opened;
    std::shared_ptr<sdk::ViewController> seeAll(const MagazineSection& section,
                                                const std::optional<BrandMagazineSection>&) override {
        // The optional brand section is not recorded; the section's kind is enough to tell which
        // "see all" was tapped.
        opened.push_back({"seeAll", "", std::nullopt, section, std::nullopt});
        return std::make_shared<sdk::ViewController>();
    }
    std::shared_ptr<sdk::ViewController> details(const Magazine& magazine, const MagazineSection& section,
                                                 const std::string& title, std::optional<RovadaCore::Brand> brand) override {
        // The magazine's id goes into the kind, so magazine c-2 is recorded as "details:c-2" and
        // one comparison covers both the route and the magazine.
        opened.push_back({"details:" + magazine.id, title, brand, section, std::nullopt});
        return std::make_shared<sdk::ViewController>();
    }
    std::shared_ptr<sdk::ViewController> webContent(const WebContent& content) override {
        opened.push_back({"web", content.title, std::nullopt, std::nullopt, content.url.absoluteString()});
        return std::make_shared<sdk::ViewController>();
    }
    std::shared_ptr<sdk::ViewController> sharingPreference() override {
        opened.push_back({"preferences", "", std::nullopt, std::nullopt, std::nullopt});
        return std::make_shared<sdk::ViewController>();
    }
};

struct Shared {
    std::string magazine;
    bool fromDownload = false;
    RovadaCore::Brand brand;
    // Held weakly, as the screen owns the manager that records it.
    std::weak_ptr<sdk::ViewController> from;
};

class RecordingShareManager final : public MagazineShareManagerProtocol {
public:
    std::vector<Shared> shares;
    void share(const Magazine& magazine, const MagazineSection&, bool comesFromDownloadModal, RovadaCore::Brand brand,
               const std::shared_ptr<sdk::ViewController>& from) override {
        shares.push_back({magazine.id, comesFromDownloadModal, brand, from});
    }
};

class RecordingDownloadManager final : public MagazineDownloadManagerProtocol {
public:
    std::vector<std::string> downloads;
    void download(const Magazine& magazine, const MagazineSection&, RovadaCore::Brand,
                  const std::shared_ptr<sdk::ViewController>&) override {
        // Only the id is kept. The share that may follow a download runs through the inherited
        // callShareAction, which a test calls itself.
        downloads.push_back(magazine.id);
    }
};

// The shop settings are fetched elsewhere; here they never answer.
class SilentSettings final : public SettingsInteracting {
public:
    void fetchSettings(std::int64_t, const std::string&, std::function<void(SettingsResult)>) override {}
};

}  // namespace DuridiTest::Screens
