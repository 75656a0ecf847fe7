#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class HttpKind {
    Awaited,  // someone waits for its answer: a page, a list, a click
    Report,   // only tells a server that something happened; it may wait behind the others, or give way to newer ones
};

struct HttpRequest {
    std::string url;                      // http or https; anything else fails
    std::optional<std::string> postBody;  // makes it a POST, also when empty
    std::string contentType = "application/json; charset=utf-8";
    float timeout = 10.0f;  // real seconds for the whole exchange
    int maxRedirects = 8;   // with 0, a redirection is itself the answer
    std::size_t maxBytes = std::size_t{32} << 20;
    HttpKind kind = HttpKind::Awaited;
};

struct HttpResponse {
    int status = 0;     // 0 when no whole answer came
    std::string body;   // text or bytes
    std::string error;  // why no whole answer came; empty for any answer, whatever its status

    bool Succeeded() const { return status >= 200 && status < 300; }
};

// HTTP requests, sent off the main thread. A callback runs exactly once, on the main thread, at the start of a later
// frame: never inside Send, and not at all if its owner has been destroyed by then.
//
// At most four requests are out at once, each on a thread of its own; the others wait their turn, and their time-out
// runs from when they go out. An awaited request goes out before any report waiting, and reports are never out on all
// four threads, so that a host that leaves its reports unanswered holds back no awaited request. Both wait in the order
// sent. The reports waiting are few: when one more comes, the oldest gives way, and its callback gets an error.
class Http {
public:
    static constexpr int MOST_OUT = 4;
    static constexpr int MOST_REPORTS_OUT = MOST_OUT - 1;
    static constexpr int MOST_REPORTS_WAITING = 8;

    using Callback = std::function<void(const HttpResponse&)>;
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    // Without an owner the callback always runs. The callback may be empty.
    static void Send(HttpRequest request, const Object* owner, Callback callback);

    // Lets a stand-in answer in place of the network. It is asked inside Send, and its answer is delivered in the next
    // frame, so that a run repeats exactly. A request for which it gives nothing goes out as usual.
    static void SetResponder(Responder responder);

    // Percent-encodes text for use in a query.
    static std::string Escape(std::string_view text);

    // Requests whose callbacks are still to come.
    static int PendingCount();

    // The frame loop's step: runs the callbacks of finished requests, in the order they were sent.
    static void Update();
};

}  // namespace engine
