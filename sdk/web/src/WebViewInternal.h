// WebViewInternal.h — what the web view and its page side share: the load in progress and the
// file read-access rule.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/web/WebView.h>

namespace sdk {

struct WebView::Load {
    enum class Phase { deciding, provisional, responding, committed };
    std::shared_ptr<Navigation> navigation;
    URLRequest request;
    NavigationType type = NavigationType::other;
    std::optional<std::string> html;
    std::optional<URL> readAccess;
    int backForwardTarget = -1;
    Phase phase = Phase::deciding;
    bool isNetwork = false;
    bool finishRequested = false;
    std::optional<std::string> requestedTitle;
    std::shared_ptr<DispatchWorkItem> timeout;
    // Fetched through the URL session: the task in flight, and an answer that waits for the
    // delegate's decision on the redirect the session followed on its own.
    bool fromNetwork = false;
    std::shared_ptr<URLSessionDataTask> task;
    std::shared_ptr<const HTTPURLResponse> fetchedResponse;
    std::optional<std::string> fetchedBody;

    void cancelTask() {
        if (task) task->cancel();
        task = nullptr;
    }
};

namespace detail {
// Resolves "." and ".." of an absolute path without touching the disk.
std::string lexicalPath(const std::string& path);
// Whether `file` lies under the read-access URL (a folder, or exactly the file).
bool isReadable(const URL& file, const URL& access);
// Carries out a script of statements on the page's form controls (values set by id, then a
// click that submits the control's form); nothing when the script is no such script.
std::optional<ScriptAnswer> runFormScript(WebView& webView, std::string_view script);
}  // namespace detail

}  // namespace sdk
