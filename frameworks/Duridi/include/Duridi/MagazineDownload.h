// MagazineDownload.h — saving a magazine as its PDF file: the confirmation that recommends
// sharing instead, the transfer behind a progress dialog, the check that the body is a PDF,
// the file in the temporary directory and the share sheet with it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Result.h>
#include <sdk/ui/Controls.h>

#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/TransactionalDataEvent.h>

#include <Duridi/DependencyContainer.h>
#include <Duridi/HomeCoordinator.h>

namespace Duridi {

// The errors of a download; their texts follow the configured language when read. notAPDF is a
// reply of status 200 whose body does not open as a PDF (a web page, an error text): it is
// refused instead of being saved and shared as the magazine.
struct MagazineDownloadError {
    enum class Case { noUrlFound, notAPDF };
    Case value = Case::noUrlFound;
    std::string localizedDescription() const;
};

// Whether the bytes open as a PDF document (poppler reads them).
bool isPDFDocument(const sdk::Data& bytes);
// The file name as one safe path component: separators replaced, leading dots removed.
std::string safeFileName(std::string_view name);

class MagazineDownloadAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { confirmDownload, downloaded, outOfSpaceError };
    static MagazineDownloadAnalytics confirmDownload(Magazine magazine, MagazineSection section) {
        return {Kind::confirmDownload, std::move(magazine), std::move(section)};
    }
    static MagazineDownloadAnalytics downloaded(Magazine magazine, MagazineSection section) {
        return {Kind::downloaded, std::move(magazine), std::move(section)};
    }
    static MagazineDownloadAnalytics outOfSpaceError() {
        return {Kind::outOfSpaceError, Magazine{}, MagazineSection::specialMagazine()};
    }
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
    Kind kind;
    Magazine magazine;
    MagazineSection section;

private:
    MagazineDownloadAnalytics(Kind kind, Magazine magazine, MagazineSection section)
        : kind(kind), magazine(std::move(magazine)), section(std::move(section)) {}
};

class MagazineDownloadTransactionalDataEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    enum class Case { download, confirmDownload };  // "RI_ZODOD_SPACE_DOWNLOAD", "…_CONFIRM"
    MagazineDownloadTransactionalDataEvent(Case value, Magazine magazine) : value_(value), magazine_(std::move(magazine)) {}
    std::string action() const;
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override;

private:
    Case value_;
    Magazine magazine_;
};

// What a download fails with: the transfer's error (the adapter's, or a body that is not a
// PDF), or the file system's when the file cannot be written.
class DownloadError {
public:
    DownloadError(RovadaCore::HttpRequestError error) : transfer_(std::move(error)) {}  // NOLINT: implicit by design
    DownloadError(sdk::Error writeError) : write_(std::move(writeError)) {}            // NOLINT

    const RovadaCore::HttpAdapterError* adapterError() const { return transfer_ ? transfer_->adapterError() : nullptr; }
    const sdk::DecodingError* decodingError() const { return transfer_ ? transfer_->decodingError() : nullptr; }
    const sdk::Error* writeError() const { return write_ ? &*write_ : nullptr; }
    // As the platform's error object: a full disk's code is the file system's out-of-space code.
    sdk::Error asError() const { return write_ ? *write_ : transfer_->asError(); }
    // Its localized description: the file system's own words for a failed write.
    std::string description() const { return write_ ? write_->localizedDescription : transfer_->description(); }

    bool operator==(const DownloadError&) const = default;

private:
    std::optional<RovadaCore::HttpRequestError> transfer_;
    std::optional<sdk::Error> write_;
};

using DownloadResult = sdk::Result<std::string, DownloadError>;

class DownloadServicing : public RovadaCore::Service {
public:
    // The completion runs once on the main queue with the written file's path, or the error.
    virtual std::shared_ptr<RovadaCore::URLSessionDataTaskProtocol> downloadMagazine(
        const sdk::URL& url, const std::string& fileName, std::function<void(DownloadResult)> completion) = 0;
};

// Accepts only a status 200 whose body is a PDF; writes it as "<name>.pdf" in the temporary
// directory, replacing an earlier file of that name.
class DownloadService final : public DownloadServicing {
public:
    explicit DownloadService(std::shared_ptr<const RovadaCore::HttpAdapterProtocol> adapter) : adapter(std::move(adapter)) {}
    std::shared_ptr<RovadaCore::URLSessionDataTaskProtocol> downloadMagazine(
        const sdk::URL& url, const std::string& fileName, std::function<void(DownloadResult)> completion) override;
    const std::shared_ptr<const RovadaCore::HttpAdapterProtocol> adapter;
};

// The confirmation, the progress dialog over the transfer, then the share sheet or the error.
class MagazineDownloadManager final : public MagazineDownloadManagerProtocol,
                                      public std::enable_shared_from_this<MagazineDownloadManager> {
public:
    MagazineDownloadManager(std::shared_ptr<DependencyContainer> dependencies, std::shared_ptr<DownloadServicing> service);

    void download(const Magazine& magazine, const MagazineSection& section, RovadaCore::Brand brand,
                  const std::shared_ptr<sdk::ViewController>& from) override;

    const std::shared_ptr<sdk::View> progressContainerView = std::make_shared<sdk::View>();
    const std::shared_ptr<sdk::ProgressView> progressView = std::make_shared<sdk::ProgressView>();
    std::shared_ptr<RovadaCore::URLSessionDataTaskProtocol> dataTask;
    // Moves the bar to the running transfer's share received (the progress dialog's timer calls it).
    void trackDownloadProgress();

private:
    void confirmedDownload(const Magazine& magazine, const MagazineSection& section, const std::string& fileName,
                           RovadaCore::Brand brand, const std::shared_ptr<sdk::ViewController>& from);
    void setupProgressViewIfNeeded();
    void record(const MagazineDownloadTransactionalDataEvent& event, RovadaCore::Brand brand);
    void show(const std::string& error, const std::shared_ptr<sdk::ViewController>& from);

    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<DownloadServicing> service_;
};

namespace MagazineDownloadManagerFactory {
std::shared_ptr<MagazineDownloadManagerProtocol> make();
}  // namespace MagazineDownloadManagerFactory

}  // namespace Duridi
