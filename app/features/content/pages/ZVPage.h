// ZVPage.h — a content page as a title and an ordered list of typed blocks, and the builder that
// makes pages from a page search's reply.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Date.h>

#include "platform/rest/models/ZVEventsResponse.h"

namespace Zadovov {

enum class ZVPageBodyType { regularText, largeText, image, main_image, embed, location, title, link, heading, button };

class ZVPageBody {
public:
    std::optional<std::string> title;
    std::optional<std::string> text;
    std::optional<std::string> imageURL;
    std::optional<std::string> imageMainUrl;
    std::optional<std::string> embed;
    double originalImageWidth = 0;
    double originalImageHeight = 0;
    double originalEmbedWidth = 0;
    double originalEmbedHeight = 0;
    ZVPageBodyType type = ZVPageBodyType::regularText;
    std::optional<sdk::Date> dateStart;
    std::optional<sdk::Date> dateEnd;
    std::optional<std::string> _description;
    std::optional<std::string> location;
    std::optional<std::string> action;
    std::optional<std::string> linkURL;
    std::optional<std::string> linkType;
    std::optional<std::string> url;
    std::optional<std::string> documentId;
};

class ZVPage {
public:
    std::optional<std::string> title;
    std::vector<std::shared_ptr<ZVPageBody>> body;
};

class ZVPageBuilder {
public:
    // One page per result of the reply, in reply order; nothing for an absent reply.
    std::vector<std::shared_ptr<ZVPage>> build(const std::optional<ZVEventsResponse>& response) const;
    // One result's page: always a title block, then the location, the main image, one block a
    // slice and the closing link.
    std::shared_ptr<ZVPage> page(const ZVEventsResults& result) const;
};

}  // namespace Zadovov
