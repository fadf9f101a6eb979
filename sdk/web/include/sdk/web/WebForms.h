// WebForms.h — the forms of a web view's page: the request a form sends when one of its submit
// buttons is clicked (by the page's script or by a finger), read from the page's HTML.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <sdk/net/URLRequest.h>

namespace sdk {

class WebPage;
class WebView;

// Which control of the page submits: the one with that id, or the first button (a <button> or an
// <input> of type "submit") whose text or value reads `text` once its spaces are collapsed.
struct FormSubmitter {
    std::optional<std::string> elementId;
    std::optional<std::string> text;
};

// The request the page's form sends when `submitter`, one of its submit buttons, is clicked: its
// named controls ("disabled" ones left out, check boxes and radio buttons only when "checked",
// buttons only when they are the submitter) with `valuesById` over their own values, encoded as
// "application/x-www-form-urlencoded"; "post" forms send them as the body, others as the query of
// the action. The action (the page's own address when there is none) is resolved against the page.
// Nothing when the submitter is no submit button of a form of the page.
std::optional<URLRequest> formSubmissionRequest(const WebPage& page, const FormSubmitter& submitter,
                                                const std::map<std::string, std::string>& valuesById = {});

// Clicks the submitter in the web view: its form's request loads in the view (the navigation
// delegate decides on it as on any load). False when nothing was submitted.
bool submitForm(WebView& webView, const FormSubmitter& submitter, const std::map<std::string, std::string>& valuesById = {});

}  // namespace sdk
