// VizCommon.h — the facade that stores the selected country.
#pragma once

#include <memory>

#include <VizCommon/Country.h>
#include <VizCommon/VizPersistenceManager.h>

namespace VizCommon {

class VizCommon {
public:
    explicit VizCommon(std::shared_ptr<VizPersistenceManagerType> persistenceManager)
        : persistenceManager_(std::move(persistenceManager)) {}
    virtual ~VizCommon() = default;

    // The key of the selected country in the preferences.
    static constexpr std::string_view countryKey = "country";

    // The stored country; none when nothing or an unknown text is stored.
    virtual Country country() const;
    // Stores the raw value ("none" for none).
    virtual void setCountry(Country country);

    const std::shared_ptr<VizPersistenceManagerType>& persistenceManager() const { return persistenceManager_; }

private:
    std::shared_ptr<VizPersistenceManagerType> persistenceManager_;
};

}  // namespace VizCommon
