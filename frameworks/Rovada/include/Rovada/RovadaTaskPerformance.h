// RovadaTaskPerformance.h — the names of the framework's performance traces, and the one way a
// user-action event is sent under its trace.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <RovadaCore/Brand.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/TransactionalDataTracker.h>

namespace Rovada {

struct RovadaTaskPerformance {
    class Loading final : public RovadaCore::PerformanceTaskIdentifierConvertible {
    public:
        enum class Case { myDisclosureHome, createYourPosts, seeAll, transactionalEvents };
        Loading(Case value) : value_(value) {}  // NOLINT: implicit by design
        static constexpr Case myDisclosureHome = Case::myDisclosureHome;
        static constexpr Case createYourPosts = Case::createYourPosts;
        static constexpr Case seeAll = Case::seeAll;
        static constexpr Case transactionalEvents = Case::transactionalEvents;

        std::string_view rawValue() const;
        // Exact texts only.
        static std::optional<Loading> fromRawValue(std::string_view text);
        std::string taskIdentifier() const override { return std::string(rawValue()); }
        Case value() const { return value_; }
        bool operator==(const Loading& other) const { return value_ == other.value_; }

    private:
        Case value_;
    };

    class Touch final : public RovadaCore::PerformanceTaskIdentifierConvertible {
    public:
        enum class Case { shareImage };
        Touch(Case value) : value_(value) {}  // NOLINT: implicit by design
        static constexpr Case shareImage = Case::shareImage;

        std::string_view rawValue() const;
        static std::optional<Touch> fromRawValue(std::string_view text);
        std::string taskIdentifier() const override { return std::string(rawValue()); }
        Case value() const { return value_; }
        bool operator==(const Touch& other) const { return value_ == other.value_; }

    private:
        Case value_;
    };
};

// The prefix of the error a failed user-action send reports on its trace.
inline constexpr std::string_view transactionalErrorPrefix = "transactionalDataTrackerMD_";

// Sends a user-action event: nothing without a tracker; under a "transactionalEvents" trace when
// there is a performance tracker. A failed send is reported on the trace under the prefix and
// the event's action; the trace ends when the tracker completes.
void sendTransactionalEvent(const std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol>& tracker,
                            const std::shared_ptr<RovadaCore::PerformanceTracker>& performanceTracker,
                            const RovadaCore::TransactionalDataEventConvertible& event,
                            std::optional<RovadaCore::Brand> brand);

}  // namespace Rovada
