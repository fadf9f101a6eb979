// PostEditorAnalytics.h — what the post editor reports: analytics events, screen views and
// user actions, and the completion that closes the trace of a user-action send.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/TransactionalDataEvent.h>
#include <RovadaCore/TransactionalDataTracker.h>

namespace Rovada {

class GiftAssemblerAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind {
        open, selectFrame, noResultsFound, productClick, startEditing, clickFrames, clickProducts, addText, goBack,
        exitEditing, stayEditing, doneEditing, reEdit,
    };
    GiftAssemblerAnalytics(Kind kind, std::string payload = {}) : kind_(kind), payload_(std::move(payload)) {}
    Kind kind() const { return kind_; }
    std::string action() const;
    std::string label() const;
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    Kind kind_;
    std::string payload_;
};

enum class GiftAssemblerScreenViewAnalytics { onboarding, editing, view };
std::string screenName(GiftAssemblerScreenViewAnalytics screen);

class GiftAssemblerTransactionalEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    enum class Kind { editImage, startCustomPost, createCustomPost };
    explicit GiftAssemblerTransactionalEvent(Kind kind, std::string id = {}) : kind_(kind), id_(std::move(id)) {}
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override;
    std::string action() const;
    bool operator==(const GiftAssemblerTransactionalEvent& other) const {
        return kind_ == other.kind_ && (kind_ != Kind::editImage || id_ == other.id_);
    }

private:
    Kind kind_;
    std::string id_;
};

// Sends the event with a trace of its own: an error is reported on the trace under
// "transactionalDataTrackerMD_" and the event's action; the trace ends in every case.
void sendTransactional(const std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol>& tracker,
                       const std::shared_ptr<RovadaCore::PerformanceTracker>& performance,
                       const RovadaCore::TransactionalDataEventConvertible& event, std::optional<RovadaCore::Brand> brand);

}  // namespace Rovada
