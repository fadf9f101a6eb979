// ZizoPushNotification.h — one push notification of the branded-content channel, archivable.
#pragma once

#include <memory>
#include <string>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/PropertyValue.h>

#include <VirazEdad/KeyedArchive.h>

namespace VirazEdad {

// One notification record that can be rebuilt from a KeyedArchive and written back with encode.
// VizSessionManager holds these through shared pointers and hands out copies of the list only, so
// a change to a public field here is seen by every holder of the same record.
class ZizoPushNotification {
public:
    ZizoPushNotification(std::string pushId, std::string user, std::string title, sdk::PropertyDictionary body,
                         std::string url, sdk::Date date, std::string status, bool read, std::string type);
    // Restores a record; never fails (see the archive keys below for what a gap becomes).
    explicit ZizoPushNotification(const KeyedArchive& coder);
    virtual ~ZizoPushNotification() = default;

    virtual void encode(KeyedArchive& coder) const;

    // These texts are the names of the fields inside an archive. Records written under one
    // spelling are not found under another, so renaming a key cuts off archives that already
    // exist.
    static constexpr std::string_view pushIdKey = "pushId";
    static constexpr std::string_view userKey = "user";
    static constexpr std::string_view titleKey = "title";
    static constexpr std::string_view bodyKey = "body";
    static constexpr std::string_view urlKey = "url";
    static constexpr std::string_view dateKey = "date";
    static constexpr std::string_view statusKey = "status";
    static constexpr std::string_view readKey = "read";
    static constexpr std::string_view typeKey = "type";

    std::string pushId;
    std::string user;
    std::string title;
    sdk::PropertyDictionary body;
    std::string url;
    sdk::Date date;
    std::string status;
    bool read = false;
    std::string type;
};

}  // namespace VirazEdad
