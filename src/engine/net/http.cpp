#include "engine/net/http.h"

#include <atomic>
#include <deque>
#include <list>
#include <thread>

#include "engine/diagnostics/log.h"
#include "engine/net/http_transfer.h"
#include "engine/object/global.h"
#include "engine/object/object.h"

namespace engine {
namespace {

// A server that never answers holds a worker until the request's time-out; the requests behind wait their turn.
constexpr int MOST_WORKERS = 4;

struct HttpExchange {
    HttpRequest request;  // until a worker takes it
    Http::Callback callback;
    HttpResponse response;  // the worker's until isDone
    std::atomic<bool> isDone = false;
    std::jthread worker;  // last, so that it ends before the rest goes
};

struct HttpState {
    std::list<HttpExchange> exchanges;
    std::deque<HttpExchange*> waiting;  // in the order sent
    int working = 0;
    Http::Responder responder;
};

Global<HttpState> http;

void StartWaitingRequests() {
    while (http->working < MOST_WORKERS && !http->waiting.empty()) {
        HttpExchange& exchange = *http->waiting.front();
        http->waiting.pop_front();
        ++http->working;
        exchange.worker = std::jthread([&exchange, request = std::move(exchange.request)](const std::stop_token& stop) {
            exchange.response = TransferHttp(request, stop);
            exchange.isDone = true;
        });
    }
}

bool IsPlainInQuery(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

void Http::Send(HttpRequest request, const Object* owner, Callback callback) {
    std::optional<HttpResponse> standIn = http->responder ? http->responder(request) : std::nullopt;
    HttpExchange& exchange = http->exchanges.emplace_back();
    exchange.callback = owner && callback ? owner->WhileAlive(std::move(callback)) : std::move(callback);
    if (standIn) {
        exchange.response = std::move(*standIn);
        exchange.isDone = true;
        return;
    }
    exchange.request = std::move(request);
    http->waiting.push_back(&exchange);
    StartWaitingRequests();
}

void Http::SetResponder(Responder responder) {
    http->responder = std::move(responder);
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += IsPlainInQuery(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

int Http::PendingCount() {
    return static_cast<int>(http->exchanges.size());
}

void Http::Update() {
    std::list<HttpExchange> finished;
    for (auto next = http->exchanges.begin(); next != http->exchanges.end();) {
        const auto exchange = next++;
        if (!exchange->isDone) continue;
        // A worker may still be on its way out; it is gone before the next takes its place.
        if (exchange->worker.joinable()) {
            exchange->worker.join();
            --http->working;
        }
        finished.splice(finished.end(), http->exchanges, exchange);
    }
    StartWaitingRequests();
    for (const HttpExchange& exchange : finished) {
        if (exchange.callback) Guarded([&] { exchange.callback(exchange.response); });
    }
}

}  // namespace engine
