// VideoTransactionalEvent.h — the user actions on a catalogue video, as content events of the
// user-action receiver, and the enabled/disabled state of the framework's buttons.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <variant>

#include <RovadaCore/TransactionalDataEvent.h>

namespace Rovada {

// Carries one user action on a catalogue video as a tagged value: a variant holds exactly one of
// four small structs, each with the video's id and some with a flag. Callers build it through the
// static factories or straight from a struct, and the value does not change after that except by
// assignment. When the receiver asks for the event, `asTransactionalDataEvent` calls
// `contentEvent` and hands back the result in a fresh shared object.
class VideoTransactionalEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    struct Open { std::string id; bool operator==(const Open&) const = default; };
    struct Download { std::string id; bool operator==(const Download&) const = default; };
    struct Share {
        bool hasDigitalSpace = false;
        std::string id;
        bool operator==(const Share&) const = default;
    };
    struct ShareCustomLink {
        std::string id;
        bool hasCustomLink = false;
        bool operator==(const ShareCustomLink&) const = default;
    };
    using Case = std::variant<Open, Download, Share, ShareCustomLink>;

    // Accepts a bare case struct as well as a whole `Case`, which is what the factories pass; the
    // constraint takes it out of overload resolution for other types.
    template <class T, class = std::enable_if_t<std::is_constructible_v<Case, T>>>
    VideoTransactionalEvent(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design
    static VideoTransactionalEvent open(std::string id) { return VideoTransactionalEvent(Case(Open{std::move(id)})); }
    static VideoTransactionalEvent download(std::string id) { return VideoTransactionalEvent(Case(Download{std::move(id)})); }
    // The braces fill the fields in declaration order, flag before id here but id before flag in
    // `ShareCustomLink`, so reordering a struct's fields means changing its factory too.
    static VideoTransactionalEvent share(bool hasDigitalSpace, std::string id) { return VideoTransactionalEvent(Case(Share{hasDigitalSpace, std::move(id)})); }
    static VideoTransactionalEvent shareCustomLink(std::string id, bool hasCustomLink) {
        return VideoTransactionalEvent(Case(ShareCustomLink{std::move(id), hasCustomLink}));
    }

    // The reference is valid only as long as this event lives.
    const Case& value() const { return value_; }
    RovadaCore::ContentTransactionalDataEvent contentEvent() const;
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override {
        return std::make_shared<RovadaCore::ContentTransactionalDataEvent>(contentEvent());
    }
    // Equal only when both hold the same case with equal fields: `open("7")` differs from
    // `download("7")` although the ids match.
    bool operator==(const VideoTransactionalEvent& other) const { return value_ == other.value_; }

private:
    Case value_;
};

enum class ViewState { enabled, disabled };

}  // namespace Rovada
