#include "engine/net/http.h"

#include <httplib.h>

#include <future>
#include <numeric>
#include <thread>

#include "engine/net/browser.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class WebServer : public EngineTest {
protected:
    WebServer() {
        using httplib::Request;
        using httplib::Response;
        server.Get("/query", [](const Request& in, Response& out) { out.body = in.get_param_value("q"); });
        server.Post("/echo", [](const Request& in, Response& out) {
            // The content type is sent back with the body, so a test can see which default the
            // client filled in.
            out.body = in.get_header_value("Content-Type") + "|" + in.body;
        });
        server.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        // Holds the request until the fixture is destroyed, so the client has to give up by
        // itself.
        server.Get("/stall", [this](const Request&, Response&) { testEnded.wait(); });
        server.Get("/pause", [this](const Request&, Response&) { testEnded.wait_for(std::chrono::milliseconds(300)); });
        // The system picks a free port, so test processes that run side by side don't collide.
        site = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~WebServer() override {
        // The hanging handlers have to be let go first, because the server can't finish while its
        // workers still wait on them.
        endTest.set_value();
        server.stop();
    }

    void StepUntilAnswered() {
        while (Http::PendingCount() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
    }

    std::promise<void> endTest;
    // Must be declared after endTest, which it is made from.
    std::shared_future<void> testEnded = endTest.get_future();
    httplib::Server server;
    std::string site;
    // Declared last and so destroyed first: its thread is joined while the server and the future
    // it uses still exist.
    std::jthread listener;
};

TEST_F(WebServer, EachRequestEndsInAnAnswerOrAnError) {
    // Unescaped, the & would start a second parameter and the % would be read as the start of an
    // escape.
    const std::string awkward = "a b&c=é/%";
    const struct {
        HttpRequest request;
        int status;
        std::string body;
    } cases[] = {
        {{site + "/query?q=" + Http::Escape(awkward)}, 200, awkward},
        {{site + "/echo", "[1]"}, 200, "application/json; charset=utf-8|[1]"},
        {{site + "/echo", "", "text/plain"}, 200, "text/plain|"},
        {{site + "/missing"}, 404},
        {{site + "/go?to=" + Http::Escape("/query?q=moved")}, 200, "moved"},
        {{.url = site + "/go?to=/query", .maxRedirects = 0}, 302},
        {{site + "/go?to=file:///etc/passwd"}, 0},
        {{"file:///etc/passwd"}, 0},
        {{.url = site + "/query?q=12345", .maxBytes = 4}, 0},
        {{.url = site + "/stall", .timeout = 0.05f}, 0},
        {{""}, 0},
    };
    for (const auto& [request, status, body] : cases) {
        SCOPED_TRACE(request.url);
        // No case expects -1, so it shows up if the callback was not run.
        HttpResponse answer{-1};
        Http::Send(request, this, [&](const HttpResponse& response) { answer = response; });
        StepUntilAnswered();
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.body, body);
        EXPECT_EQ(answer.error.empty(), status != 0);
    }
}

TEST_F(WebServer, NoCallbackOutlivesItsOwnerOrTheRun) {
    const auto mustNotRun = [](const HttpResponse&) { ADD_FAILURE(); };
    {
        // The owner dies at the end of this block, before any step could deliver the answer; the
        // request still finishes, but without a call.
        const Object owner;
        Http::Send({site + "/query"}, &owner, mustNotRun);
    }
    StepUntilAnswered();
    // With an hour's time-out these can't end by themselves, so Restart has to drop them without
    // waiting.
    for (int i = 0; i < 6; ++i) Http::Send({.url = site + "/stall", .timeout = 3600.0f}, nullptr, mustNotRun);
    Step();
    Restart();
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(WebServer, AServerThatNeverAnswersHoldsFewThreadsAndOnlyUntilTheTimeOut) {
    Http::Send({site + "/query"}, nullptr, {});
    StepUntilAnswered();  // the server has made its threads by now
    const int threadsBefore = ThreadCount();
    int mostThreads = threadsBefore;
    int timedOut = 0;
    std::string heard;
    for (int i = 0; i < 40; ++i) {
        // The page takes 300 milliseconds and the request allows 100, so each of the 40 must time
        // out.
        Http::Send({.url = site + "/pause", .timeout = 0.1f}, this,
                   [&](const HttpResponse& response) { timedOut += response.status == 0; });
        mostThreads = std::max(mostThreads, ThreadCount());
    }
    Http::Send({site + "/query?q=last"}, this, [&](const HttpResponse& response) { heard += response.body; });
    while (Http::PendingCount() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
        mostThreads = std::max(mostThreads, ThreadCount());
    }
    // Forty stalled requests may add at most four threads, so they have to share them or wait
    // their turn.
    EXPECT_LE(mostThreads - threadsBefore, 4);
    EXPECT_EQ(timedOut, 40);
    EXPECT_EQ(heard, "last") << "a request behind the stalled ones";
}

TEST_F(WebServer, AnAwaitedRequestGoesOutAtOnceAndOnlyTheNewestReportsWait) {
    // Five more than can be out or waiting, so exactly five have to be given up.
    const int reports = Http::MOST_REPORTS_OUT + Http::MOST_REPORTS_WAITING + 5;
    std::vector<int> givenUp;
    for (int index = 0; index < reports; ++index) {
        Http::Send({.url = site + "/stall", .timeout = 3600.0f, .kind = HttpKind::Report}, this,
                   [&givenUp, index](const HttpResponse& response) {
                       EXPECT_EQ(response.status, 0);
                       EXPECT_FALSE(response.error.empty());
                       givenUp.push_back(index);
                   });
    }
    std::string heard;
    const auto sent = std::chrono::steady_clock::now();
    Http::Send({site + "/query?q=awaited"}, this, [&](const HttpResponse& response) { heard = response.body; });
    // The limit of five seconds turns a request that is stuck behind the reports into a failure
    // instead of an endless loop.
    while (heard.empty() && std::chrono::steady_clock::now() - sent < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    EXPECT_EQ(heard, "awaited");
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count(), 0.5) << "seconds";
    std::vector<int> oldestWaiting(5);
    // Reports already out are kept, and the oldest of those waiting make room. If two could be
    // out, the reports 2 to 6 would be given up.
    std::iota(oldestWaiting.begin(), oldestWaiting.end(), Http::MOST_REPORTS_OUT);
    EXPECT_EQ(givenUp, oldestWaiting) << "in the order sent";
    EXPECT_EQ(Http::PendingCount(), Http::MOST_REPORTS_OUT + Http::MOST_REPORTS_WAITING);
}

using Network = EngineTest;

TEST_F(Network, AStandInAnswersInTheNextFrame) {
    Http::SetResponder([](const HttpRequest& request) { return HttpResponse{200, request.url}; });
    std::string heard;
    Http::Send({"first "}, this, [&](const HttpResponse& first) {
        heard += first.body;
        // A request sent from within a callback waits for the following step, so a chain of
        // requests moves on by one each frame.
        Http::Send({"second"}, this, [&](const HttpResponse& second) { heard += second.body; });
    });
    EXPECT_EQ(heard, "");
    Step();
    EXPECT_EQ(heard, "first ");
    Step();
    EXPECT_EQ(heard, "first second");
}

TEST_F(Network, OnlyWebAddressesReachTheBrowser) {
    // Besides other schemes, this refuses an address without a host, one that would read as a
    // command-line option, and any with a space or a line break.
    for (const char* address :
         {"", "https://", "file:///etc/passwd", "--help", "https://a.example/ --x", "http://a\n"}) {
        EXPECT_FALSE(Browser::Open(address)) << address;
    }
    EXPECT_TRUE(Browser::Open("https://a.example/?b=1&c=2"));
    EXPECT_THAT(Browser::Opened(), testing::ElementsAre("https://a.example/?b=1&c=2"));
}

}  // namespace
}  // namespace engine
