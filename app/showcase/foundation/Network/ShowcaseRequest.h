// ShowcaseRequest.h — what every showcase operation shares: the session's showcase gateway as
// its address, its document read from the module bundle by its type name, a POST, and the
// variables and headers it carries.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include <VirazEdad/Request.h>

namespace VizShowcase {

// The showcase gateway's endpoint of the session (empty when the session holds none).
std::string showcaseGatewayURL();
// The document of the operation type `type` of that kind; a missing or unreadable document is a
// packaging defect and stops the process with "Invalid bundle. Is the query file defined?".
std::string showcaseOperationText(const std::type_info& type, VirazEdad::QueryType kind);
// The operation's name: the type's unqualified name, its last "."-separated part.
std::string showcaseOperationName(const std::type_info& type);

inline constexpr std::string_view invalidBundleMessage = "Invalid bundle. Is the query file defined?";

template <class Variables, class ResponseT>
class ShowcaseRequest : public VirazEdad::Request<Variables, ResponseT> {
public:
    explicit ShowcaseRequest(Variables variables = {}, VirazEdad::RequestHeaders headers = {}) : variables_(std::move(variables)) {
        this->headers = std::move(headers);
    }

    VirazEdad::QueryType queryType() const override { return VirazEdad::QueryType::query; }
    std::string url() const override { return showcaseGatewayURL(); }
    VirazEdad::HTTPMethod method() const override { return VirazEdad::HTTPMethod::post; }
    std::string query() const override { return showcaseOperationText(typeid(*this), queryType()); }
    Variables variables() const override { return variables_; }
    Variables& mutableVariables() { return variables_; }

private:
    Variables variables_;
};

// The five mutations differ only in their kind.
template <class Variables, class ResponseT>
class ShowcaseMutation : public ShowcaseRequest<Variables, ResponseT> {
public:
    using ShowcaseRequest<Variables, ResponseT>::ShowcaseRequest;
    VirazEdad::QueryType queryType() const override { return VirazEdad::QueryType::mutation; }
};

}  // namespace VizShowcase
