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

struct HttpExchange {
    HttpRequest request;  // until a worker takes it
    bool isReport = false;
    Http::Callback callback;
    HttpResponse response;  // the worker's until isDone
    std::atomic<bool> isDone = false;
    std::jthread worker;  // last, so that it ends before the rest goes
};

// A server that never answers holds a worker until the request's time-out.
struct HttpState {
    std::list<HttpExchange> exchanges;
    std::deque<HttpExchange*> awaited;  // waiting, in the order sent
    std::deque<HttpExchange*> reports;  // waiting, in the order sent
    int working = 0;
    int reporting = 0;  // of those working
    Http::Responder responder;
};

Global<HttpState> http;

// An awaited request before any report, and a report only while a worker is left for an awaited one.
HttpExchange* TakeNextWaiting() {
    const bool mayReport = http->reporting < Http::MOST_REPORTS_OUT;
    std::deque<HttpExchange*>& queue = http->awaited.empty() && mayReport ? http->reports : http->awaited;
    if (queue.empty()) return nullptr;
    HttpExchange* const next = queue.front();
    queue.pop_front();
    return next;
}

void StartWaitingRequests() {
    while (http->working < Http::MOST_OUT) {
        HttpExchange* const next = TakeNextWaiting();
        if (!next) return;
        HttpExchange& exchange = *next;
        ++http->working;
        http->reporting += exchange.isReport;
        exchange.worker = std::jthread([&exchange, request = std::move(exchange.request)](const std::stop_token& stop) {
            exchange.response = TransferHttp(request, stop);
            exchange.isDone = true;
        });
    }
}

void AddWaiting(HttpExchange& exchange) {
    if (!exchange.isReport) return http->awaited.push_back(&exchange);
    if (static_cast<int>(http->reports.size()) == Http::MOST_REPORTS_WAITING) {
        HttpExchange& oldest = *http->reports.front();
        http->reports.pop_front();
        oldest.response.error = "gave way to newer reports";
        oldest.isDone = true;
    }
    http->reports.push_back(&exchange);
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
    exchange.isReport = request.kind == HttpKind::Report;
    exchange.request = std::move(request);
    AddWaiting(exchange);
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
            http->reporting -= exchange->isReport;
        }
        finished.splice(finished.end(), http->exchanges, exchange);
    }
    StartWaitingRequests();
    for (const HttpExchange& exchange : finished) {
        if (exchange.callback) Guarded([&] { exchange.callback(exchange.response); });
    }
}

}  // namespace engine
