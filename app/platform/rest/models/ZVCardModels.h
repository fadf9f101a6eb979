// ZVCardModels.h — the records of a card service: a published card, its content, its media and
// the page of a card request.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/models/ZVModelBase.h"
#include "platform/shell/ZVCountryType.h"

namespace Zadovov {

// One medium of a card.
struct ZVModelCardMedia : ZVModelBase {
    std::optional<std::string> id, card_id, name;
    // The card's main medium.
    bool principal = false;
    static const ZVFieldTable<ZVModelCardMedia>& fieldTable();
};

// The content of a card.
struct ZVModelCardDetails : ZVModelBase {
    std::optional<std::string> id, title, type, icon, available_at, _description;
    std::vector<std::string> summary;
    std::optional<std::string> imageUrl;
    std::optional<std::vector<ZVModelCardMedia>> medias;
    std::optional<std::string> link;
    std::optional<ZVNumber> width, height;
    std::optional<std::string> embed_url;
    // Set only from a country's raw value ("ARGENTINA", ...); any other value leaves it absent.
    std::optional<ZVCountryType> country;
    std::optional<std::string> fakeImage;
    static const ZVFieldTable<ZVModelCardDetails>& fieldTable();
};

// One published card.
struct ZVModelCard : ZVModelBase {
    std::optional<std::string> id, card_id, created_at, updated_at, available_at;
    std::shared_ptr<ZVModelCardDetails> card;
    static const ZVFieldTable<ZVModelCard>& fieldTable();
};

// The page of a card request.
struct ZVModelCardRequest : ZVModelBase {
    std::int64_t pageOffset = 0;
    std::int64_t pageLength = 20;
    static const ZVFieldTable<ZVModelCardRequest>& fieldTable();
};

}  // namespace Zadovov
