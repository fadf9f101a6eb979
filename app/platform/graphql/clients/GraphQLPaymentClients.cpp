// GraphQLPaymentClients.cpp — "GetInstallments", "GetInstallmentDownload", "GetPayReference",
// "GetRpp" and the bundle's operation texts.
#include "platform/graphql/clients/GraphQLPaymentClients.h"

#include <cstdlib>
#include <iostream>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>

#include "platform/graphql/catalogue/InstallmentLoyaltyOperations.h"
#include "platform/graphql/catalogue/PaymentReferenceCheckoutOperations.h"
#include "platform/graphql/catalogue/SellingGuidelinesSignatureRppOperations.h"

namespace Zadovov {

using Json = nlohmann::json;
using namespace answer;

namespace {

// A parameter text read as a truth value: exactly "true" or "false".
Json truthParameter(const ZVNotificationRequestFilter& filter, const std::string& key) {
    // Looks the key up with find because the filter is const and a missing key must not be added.
    auto it = filter.parameters.find(key);
    // Null, not false, so that a parameter nobody set can be told from one set to "false". Other
    // spellings end the same way: "True" and "1" both give null.
    if (it == filter.parameters.end()) return nullptr;
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    return nullptr;
}

// Both branches are made Json explicitly, since the conditional needs one common type for a value
// and a null.
template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// The code of the first chosen option of the first filter, when it has one.
std::optional<std::string> filterCode(const ZVNotificationRequestFilter& filter) {
    // front() on an empty list is undefined behaviour, so this check must stay ahead of the loop.
    if (filter.filters.empty()) return std::nullopt;
    // Options are tried in their stored order and the first chosen one wins: with A not chosen and
    // B and C chosen, the result is B's code. Choices in later filters are not looked at.
    for (const auto& option : filter.filters.front().options) {
        if (option.isSelected) return option.code;
    }
    return std::nullopt;
}

}  // namespace

void GraphQLInstallmentsClient::fetchInstallments(const ZVNotificationRequestFilter& requestFilter,
                                                  std::function<void(Result<std::vector<Installment>>)> completion) {
    // These three are read once because each goes both into the failure's context and into the
    // query, which keeps the log in line with what was asked.
    const auto userId = requestFilter.text("userCode");
    const auto page = requestFilter.integer("page");
    const auto pageSize = requestFilter.integer("pageSize");
    // The open and overdue values go into this context only; the query below is built without
    // them. Built before the call because the handler takes it over by move.
    GraphQLFailure failure{"GraphQL-Installments",
                           {{"userId", orNull(userId)},
                            {"isOpen", truthParameter(requestFilter, "open")},
                            {"isOverdue", truthParameter(requestFilter, "overdue")},
                            {"page", orNull(page)},
                            {"pageSize", orNull(pageSize)}},
                           "menssage"};
    // Bills change when she pays: always asked of the gateway, never kept, or the list she comes
    // back to after paying would still show the bill unpaid.
    client()->ignoreCacheAndFetch(GetInstallmentsQuery(userId, requestFilter.text("number"), std::nullopt, std::nullopt, page, pageSize,
                                         filterCode(requestFilter)),
                    answerHandler<GetInstallmentsQuery::Data, std::vector<Installment>>(
                        std::move(completion), std::move(failure),
                        [](const Json& data) -> std::optional<std::vector<Installment>> {
                            // Points into the parsed answer, so the rows are copied into an own
                            // vector before returning. A missing list gives nothing, while an
                            // empty list gives an empty page.
                            const auto* installments = list(data, "installments");
                            if (!installments) return std::nullopt;
                            std::vector<Installment> out;
                            for (const auto& e : *installments) {
                                // A row that is no object is dropped, so the result can be shorter
                                // than the list received: three rows with a null among them give
                                // two installments.
                                if (!e.is_object()) continue;
                                Installment i;
                                // A missing field falls back to a default instead of rejecting the
                                // row, so one incomplete installment does not cost the whole page.
                                i.number = integer(e, "number").value_or(0);
                                i.orderingNumber = integer(e, "orderingNumber").value_or(0);
                                i.isOpen = flag(e, "isOpen").value_or(false);
                                i.isOverdue = flag(e, "isOverdue").value_or(false);
                                i.issueDate = text(e, "issueDate").value_or("");
                                i.dueDate = text(e, "dueDate").value_or("");
                                i.originalValue = number(e, "originalValue").value_or(0);
                                // One received value feeds both balances. When it is absent they
                                // hold 0, not nothing.
                                const double balance = number(e, "currentBalance").value_or(0);
                                i.openBalance = balance;
                                i.currentOpenBalance = balance;
                                // The status code is read from the key "id". Without a status
                                // object the default stays, with neither name nor code.
                                if (const auto* status = object(e, "orderStatus")) {
                                    i.orderStatus = {text(*status, "name"), integer(*status, "id")};
                                }
                                // The move is fine because each pass of the loop starts with a
                                // fresh installment.
                                out.push_back(std::move(i));
                            }
                            return out;
                        }));
}

void GraphQLInstallmentsClient::fetchInstallmentDownload(const std::string& installmentId,
                                                         std::function<void(Result<std::string>)> completion) {
    client()->fetch(GetInstallmentDownloadQuery(installmentId),
                    answerHandler<GetInstallmentDownloadQuery::Data, std::string>(
                        std::move(completion), {},
                        [](const Json& data) -> std::optional<std::string> {
                            // A missing installment and an installment without a link both come
                            // out as nothing, and the last argument below turns that into the
                            // localized error.
                            const auto* installment = object(data, "installment");
                            return installment ? text(*installment, "download") : std::nullopt;
                        },
                        [] { return Result<std::string>::error(GraphQLTexts::localized(GraphQLTexts::errorLoadEmpty)); }));
}

void GraphQLPayReferenceClient::fetchPayReference(const std::string& userId,
                                                  std::function<void(Result<std::optional<std::string>>)> completion) {
    client()->fetch(GetPayReferenceQuery(userId),
                    answerHandler<GetPayReferenceQuery::Data, std::optional<std::string>>(
                        std::move(completion), {"GraphQL-PayReference", {{"userId", userId}}, ""},
                        [](const Json& data) -> std::optional<std::optional<std::string>> {
                            const auto* reference = object(data, "payReference");
                            // The outer optional tells whether the answer was usable at all;
                            // without the object it is not.
                            if (!reference) return std::nullopt;
                            // Wrapped in a filled outer optional even when the id is missing, so a
                            // consultant without a reference gets a success holding nothing, not a
                            // failure.
                            return text(*reference, "id");
                        }));
}

void GraphQLRppClient::fetchRppImages(RPPImageResolutionType resolution,
                                      std::function<void(Result<std::vector<RppLink>>)> completion) {
    client()->fetch(GetRppQuery(resolution),
                    answerHandler<GetRppQuery::Data, std::vector<RppLink>>(
                        std::move(completion), {},
                        [](const Json& data) -> std::optional<std::vector<RppLink>> {
                            const auto* images = object(data, "rppImages");
                            // Only the missing outer object counts as no answer. An object without
                            // links still succeeds, with an empty list.
                            if (!images) return std::nullopt;
                            std::vector<RppLink> out;
                            if (const auto* links = list(*images, "links")) {
                                // A provider lacking its text or its link is kept with that part
                                // as nothing, so readers must check both.
                                for (const auto& link : *links) out.push_back({text(link, "text"), text(link, "url")});
                            }
                            return out;
                        }));
}

// The file is looked up and read on every call, on the calling thread; nothing is kept between
// calls.
std::string GraphQLLoader::loadOperation(const std::string& named, Kind kind) {
    const auto path = sdk::Bundle::main().path(named, kind == Kind::query ? "query" : "mutation");
    std::optional<std::string> contents;
    if (path) contents = sdk::FileManager::stringContents(*path);
    // Catches both ways to end without a text: no such resource, and a path whose contents could
    // not be read.
    if (!contents) {
        // Written before the abort, which ends the program without unwinding the stack or running
        // destructors.
        std::cerr << missingMessage << std::endl;
        std::abort();
    }
    return *contents;
}

}  // namespace Zadovov
