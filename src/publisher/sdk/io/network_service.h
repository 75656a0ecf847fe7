#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// A request on its way. A routine can co_await it; copies share the one result.
class NetworkTask {
public:
    bool IsDone() const { return result->isDone; }
    bool Failed() const { return !result->error.empty(); }
    const std::string& Error() const { return result->error; }
    const std::string& Answer() const { return result->answer; }  // text or bytes; empty after a failure

private:
    friend class NetworkService;

    struct Result {
        bool isDone = false;
        std::string answer;
        std::string error;
    };

    std::shared_ptr<Result> result = std::make_shared<Result>();
};

// The SDK's requests. Only http(s) is fetched, answers are capped in size, and time-outs are in seconds.
class NetworkService {
public:
    enum class Redirects { Follow, Ignore };

    static constexpr std::size_t LARGEST_DOWNLOAD = std::size_t{16} << 20;

    static NetworkTask GetAsString(std::string url, float timeout, Redirects redirects = Redirects::Follow);
    // An answer larger than LARGEST_DOWNLOAD fails.
    static NetworkTask GetAsByteArray(std::string url, float timeout);
    static NetworkTask Post(std::string url, std::string jsonBody, float timeout);
    // A GET as text that only tells a server something. It waits behind the requests that someone waits for, and when
    // too many reports wait, the oldest fails unsent.
    static NetworkTask Report(std::string url, float timeout);

    // A query value that keeps caches on the way from answering.
    static std::string CacheBuster();
    // An address as it may be logged: its query can identify the player.
    static std::string WithoutQuery(std::string_view url);

private:
    struct Request;

    static NetworkTask Send(Request request);
};

}  // namespace game
