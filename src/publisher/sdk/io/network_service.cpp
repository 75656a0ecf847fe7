/*
 * Turns each kind of request into an HttpRequest with its own limits and passes it to Send, which
 * starts it and returns a NetworkTask at once. The completion handler fills the result that all
 * copies of the task share, so a caller polls or awaits its copy. A failure arrives as error text
 * in the task and is not thrown.
 */
#include "publisher/sdk/io/network_service.h"

#include "engine/net/http.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

namespace {

// 2 * 2^20 bytes, or 2 MiB.
constexpr size_t LONGEST_TEXT_ANSWER = size_t{2} << 20;

}  // namespace

struct NetworkService::Request {
    const char* operation;
    HttpRequest http;
};

NetworkTask NetworkService::GetAsString(std::string url, float timeout, Redirects redirects) {
    HttpRequest request{.url = std::move(url), .timeout = timeout, .maxBytes = LONGEST_TEXT_ANSWER};
    // With no redirects allowed, a redirect answer is not followed to its target.
    if (redirects == Redirects::Ignore) request.maxRedirects = 0;
    return Send({"GetAsString", std::move(request)});
}

NetworkTask NetworkService::GetAsByteArray(std::string url, float timeout) {
    return Send({"GetAsByteArray", {.url = std::move(url), .timeout = timeout, .maxBytes = LARGEST_DOWNLOAD}});
}

NetworkTask NetworkService::Post(std::string url, std::string jsonBody, float timeout) {
    return Send({"Post",
                 {.url = std::move(url),
                  .postBody = std::move(jsonBody),
                  .timeout = timeout,
                  .maxBytes = LONGEST_TEXT_ANSWER}});
}

NetworkTask NetworkService::Report(std::string url, float timeout) {
    return Send(
        {"GetAsString",
         {.url = std::move(url), .timeout = timeout, .maxBytes = LONGEST_TEXT_ANSWER, .kind = HttpKind::Report}});
}

std::string NetworkService::CacheBuster() {
    return std::to_string(QKUtils::RandomRange(100'000'000, 900'000'000));
}

std::string NetworkService::WithoutQuery(std::string_view url) {
    // Without a '?', find gives npos and substr keeps the whole address.
    return std::string(url.substr(0, url.find('?')));
}

NetworkTask NetworkService::Send(Request request) {
    NetworkTask task;
    // The handler holds the shared result, so it can finish even if every NetworkTask copy is
    // gone. The address is copied here, without its query, because the request is moved away
    // before the handler runs.
    const auto finish = [result = task.result, operation = request.operation,
                         address = WithoutQuery(request.http.url)](const HttpResponse& response) {
        result->isDone = true;
        if (response.Succeeded()) {
            result->answer = response.body;
        } else if (response.error.empty()) {
            result->error = fmt::format("Request failed. Error status code: {0}.", response.status);
        } else {
            result->error = fmt::format("NetworkService {} method exception: {}.", operation, response.error);
            QuorKitDebug::LogWarning(
                fmt::format("[NetworkService] {} message: + {}, url: {}", operation, response.error, address));
        }
    };
    // The match is case-sensitive and needs the full scheme. Anything else finishes right here, so
    // the caller gets a task that is already done and failed.
    if (request.http.url.starts_with("http://") || request.http.url.starts_with("https://")) {
        Http::Send(std::move(request.http), nullptr, finish);
    } else {
        finish({.error = "not a web address"});
    }
    return task;
}

}  // namespace game
