// ZVEndpoint.cpp — the search templates, joined from their pieces once.
#include "platform/rest/encoding/ZVEndpoint.h"

namespace Zadovov {

namespace {
// The audience conditions shared by the two page searches.
constexpr std::string_view kAudience =
    "[any(my.page.roles.role,[\"{role}\",\"Todos\"])]"
    "[any(my.page.sectors.sector,[\"{userSector}\",\"Todos\"])]"
    "[any(my.page.ranks.rank,[\"{ranks}\"])]"
    "[any(my.page.situations.situation,[\"{situations}\"])]"
    "[any(my.page.placed_order,[\"{placedOrder}\",\"Todos\"])]"
    "]&lang={lang}&page={page}&pageSize={pageSize}";
}  // namespace

// Joins the longer search templates from string pieces. Each method keeps its text in a
// function-local static, built on the first call and returned by reference, so the reference stays
// valid until the program ends. In each template the condition list opens with [[ and a lone ]
// before the next & closes it, so a new condition belongs between the two. The two page searches
// leave that closing bracket to kAudience.
const std::string& ZVEndpoint::versionNewsSearch() {
    static const std::string text = std::string("/documents/search?&q=[[at(document.type,\"whats_new\")]") +
                                    "[any(my.whats_new.app_version,[\"{appVersion}\"])]" +
                                    "[any(my.whats_new.platform,[\"iOS\",\"Todos\"])]" + "]&ref={masterRef}&lang={lang}";
    return text;
}

const std::string& ZVEndpoint::helpArticlesSearch() {
    static const std::string text = std::string("/documents/search?ref={masterRef}&q=[[at(document.type,\"help_article\")]") +
                                    "[any(my.help_article.platform,[\"Móvil\",\"Todos\"])]" + "]&lang={lang}";
    return text;
}

// {cycle} is bare, so ZVContentSearchPath::fill takes only a number there, whereas
// {subCycleCalendar} is quoted and may be any text.
const std::string& ZVEndpoint::shareablesSearch() {
    static const std::string text =
        std::string("/documents/search?ref={masterRef}&q=[[at(document.type,\"shareable\")]") +
        "[any(my.shareable.cycle,[{cycle},0])]" + "[any(my.shareable.sub_cycle,[\"{subCycleCalendar}\",\"Todos\"])]" +
        "]&lang={lang}&page={page}&pageSize={pageSize}&orderings=[document.first_publication_date desc]";
    return text;
}

// kAudience has to come last, as it ends the condition list and goes straight on to the language
// and paging parameters.
const std::string& ZVEndpoint::pagesByDateSearch() {
    static const std::string text = std::string("/documents/search?ref={masterRef}&q=[[at(document.type,\"page\")]") +
                                    "[date.after(my.page.start,\"{date}\")]" + std::string(kAudience);
    return text;
}

// The key here is subcycle, not the subCycleCalendar of shareablesSearch; lookups are exact, so a
// map made for one leaves the other's placeholder unfilled.
const std::string& ZVEndpoint::pagesByCycleSearch() {
    static const std::string text = std::string("/documents/search?ref={masterRef}&q=[[at(document.type,\"page\")]") +
                                    "[at(my.page.cycle,{cycle})]" + "[any(my.page.sub_cycle,[\"{subcycle}\",\"Todos\"])]" +
                                    std::string(kAudience);
    return text;
}

const std::string& ZVEndpoint::pageByIdSearch() {
    static const std::string text = std::string("/documents/search?ref={masterRef}&q=[[at(document.type,\"page\")]") +
                                    "[at(document.id, \"{id}\")]" + "]&lang={lang}&page={page}&pageSize={pageSize}";
    return text;
}

}  // namespace Zadovov
