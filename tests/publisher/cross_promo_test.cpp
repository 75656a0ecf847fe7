/*
 * Runs the promotion of other games against real HTTP servers on this machine, from the list of
 * creatives to downloads, playback, impressions and clicks. A test sets up its routes and calls
 * ServeLines, which starts the server; LaunchWithService then starts the publisher and waits for
 * the network, so that the cache is filled before OpenBox shows a creative. Results are read from
 * the server's requests, the cached files and the reported events. Reading requests or events also
 * takes them away, which is why some tests do so once and ignore the outcome before the part they
 * measure.
 */
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/net/browser.h"
#include "engine/render/texture.h"
#include "engine/video/video_player.h"
#include "engine/video/video_writer.h"
#include "publisher/crosspromo/cross_promo_service.h"
#include "publisher/crosspromo/in_play_mediation_calculator.h"
#include "publisher/loopback_server.h"
#include "publisher/publisher_test.h"
#include "publisher/sdk/io/file_service.h"
#include "support/full_disk.h"

namespace game {
namespace {

// Clicks are answered late: a request to "/click" stays open until the test calls Release, which
// lets tests look at the time in between.
class CrossPromotion : public PublisherTest {
protected:
    CrossPromotion() {
        server.Serve("/video", *Resources::Find("videos", "promo")->ReadBytes(".mp4"));
        server.Serve("/seen", "thanks");
        server.ServeLate("/click", "");
    }

    // The id returns in what the tests look for: "a" is cached as crosspromo_a.mp4, reported as
    // "Game a" and opens the page of org.a. The click address already has a query, so further
    // values are added with "&".
    Json Line(const std::string& id, const std::string& creative = "/video") {
        return {{"external_id", id},
                {"app_title", "Game " + id},
                {"app_store_id", "org." + id},
                {"creative_type", "video"},
                {"cpm", 2},
                {"creative_url", server.Url(creative)},
                {"impression_url", server.Url("/seen")},
                {"click_url", server.Url("/click?id=" + id)}};
    }
    // The promotion service's answer from the next launch on.
    void ServeLines(const std::vector<Json>& lines) {
        answer = std::make_shared<const std::string>(Json{{"lines", lines}}.dump());
        // The route is set up and the server started on the first call only; later calls just
        // exchange the answer.
        if (std::exchange(isServing, true)) return;
        server.Handle("/promo/v1", [this](httplib::Response& response) {
            response.set_content(*answer.load(), "application/octet-stream");
        });
        server.Start();
    }
    void LaunchWithService(Json native = Json::object(), std::string_view config = "{}") {
        // Adds the address only if the test gave none, since emplace leaves an existing key as it
        // is.
        native.emplace("promoUrl", server.Url());
        Prepare(native.dump(), config);
        // The box waits for one idle second before it decides what to show; OpenBox steps 1.1
        // seconds to get past that.
        StartPublisher(R"({"quorPromoIdleTimeSecond": 1})");
        AwaitNetwork();
    }
    VideoPlayer& OpenBox() {
        auto& player = Spawn<VideoPlayer>(
            R"({"extends": "theme/canvas", "EventSystem": {}, "children": {"Host": {"extends": "publisher/promo_box"}}})");
        StepSeconds(1.1f);
        return player;
    }
    static Texts CachedFiles() { return FileService::List("crosspromo_"); }
    // The bytes of a video of noise, which is slow to decode.
    std::string NoiseVideo(int width, int height, int pictures = 1) {
        const std::filesystem::path file = TemporaryFolder() / "noise.mp4";
        VideoWriter writer(file, width, height, 30);
        // The fixed seed gives the same pictures in each run. Noise hardly compresses, so decoding
        // it costs real work.
        std::minstd_rand noise(1);
        for (int index = 0; index < pictures; ++index) {
            Image picture(width, height);
            for (std::uint8_t& byte : picture.pixels) byte = static_cast<std::uint8_t>(noise());
            writer.Add(picture);
        }
        // The file has to be finished before it is read back, or it would not be a complete video.
        writer.Finish();
        return ReadText(file);
    }
    static std::string ReadText(const std::filesystem::path& file) {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }

    LoopbackServer server;
    // Read by the server's threads while the test may replace it. The exchange is atomic and the
    // text behind it is constant, so a request gets either the old answer or the new one, whole.
    std::atomic<std::shared_ptr<const std::string>> answer;
    bool isServing = false;
};

TEST_F(CrossPromotion, CachesEachCreativeOnceAndDropsThoseNoLongerListed) {
    // The repeated "a" is reported as listed, but leads to one download: three lines, two requests
    // for the video.
    ServeLines({Line("a"), Line("b"), Line("a")});
    std::filesystem::create_directories(DataFolder());
    // Three kinds of leftovers: a file with another prefix, a creative that is no longer listed
    // and a download that was not completed. The launch must remove them all.
    WriteFile("data/quorpromo_old", "x");
    WriteFile("data/crosspromo_gone.mp4", "x");
    WriteFile("data/.crosspromo_cut.mp4.part", "x");
    LaunchWithService();
    EXPECT_THAT(CachedFiles(), ElementsAre("crosspromo_a.mp4", "crosspromo_b.mp4"));
    EXPECT_THAT(FileService::List("quorpromo_"), IsEmpty());
    EXPECT_THAT(FileService::List(".crosspromo_"), IsEmpty()) << "a download cut off by a crash";
    EXPECT_THAT(server.TakeRequests("/video"), SizeIs(2));
    EXPECT_THAT(TakeEvents("cross"),
                ElementsAre(R"(cross_config ["a","b","a"])", R"(cross_downloaded {"a":"Game a","b":"Game b"})",
                            "cross_installed No installed apps", R"(cross_cached {"a":"Game a","b":"Game b"})"));

    // The second launch finds both files in the cache and names them at the end of its request. As
    // that is the single request on the list, nothing was downloaded again.
    LaunchWithService();
    EXPECT_THAT(
        server.TakeRequests("/"),
        ElementsAre(testing::MatchesRegex(
            R"(/promo/v1\?bundle=[^&]+&os=android&idfa=&device_id=[0-9a-f]+&lang=en&quorkit=2026112700&_=[0-9]{9}&memory=[0-9]+&device_os=[^& ]+&device_name=[^& ]+ \["a","b"\])")));
}

TEST_F(CrossPromotion, KeepsAFewCreativesAndNoneThatTheLatestAnswerDoesNotName) {
    server.Serve("/big", std::string(size_t{5} << 20, 'x'));
    const auto twelveLines = [this](const std::string& name, const std::string& creative) {
        std::vector<Json> lines;
        for (int index = 0; index < 12; ++index) lines.push_back(Line(name + std::to_string(index), creative));
        return lines;
    };
    const auto cachedBytes = [this] {
        std::uintmax_t bytes = 0;
        for (const std::string& name : CachedFiles()) bytes += std::filesystem::file_size(DataFolder() / name);
        return bytes;
    };
    // Four files of 5 MiB make 20 and leave 12 of the 32. A fifth would fit, but its size is not
    // known before it arrives, so the downloads stop there.
    ServeLines(twelveLines("big", "/big"));
    LaunchWithService();
    EXPECT_THAT(CachedFiles(), SizeIs(4)) << "downloads while the room could take the largest there may be";
    EXPECT_LE(cachedBytes(), std::uintmax_t{32} << 20);

    ServeLines(twelveLines("small", "/video"));
    LaunchWithService();
    EXPECT_THAT(CachedFiles(), SizeIs(8));
    EXPECT_THAT(CachedFiles(), Not(Contains(StartsWith("crosspromo_big"))));

    Json picture = Line("picture");
    // A picture is stored without the ".mp4" ending. The next answer leaves it out, which shows
    // that cleaning up does not depend on the ending.
    picture["creative_type"] = "image";
    ServeLines({Line("small0"), picture});
    LaunchWithService();
    EXPECT_THAT(CachedFiles(), ElementsAre("crosspromo_picture", "crosspromo_small0.mp4"));

    ServeLines({Line("small0")});
    LaunchWithService();
    EXPECT_THAT(CachedFiles(), ElementsAre("crosspromo_small0.mp4")) << "whatever a creative's type";

    // An empty list is an answer like any other and clears the cache.
    ServeLines({});
    LaunchWithService();
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(CrossPromotion, DownloadsNoCreativeThatTheCacheCannotKeep) {
    // Shared with the route's handler, so the contents live as long as a response may still read
    // them. The counter is atomic because the server's threads add to it.
    struct Served {
        const std::string creative = std::string(size_t{11} << 20, 'x');
        std::atomic<size_t> bytes = 0;
    };
    const auto served = std::make_shared<Served>();
    server.Handle("/big", [served](httplib::Response& response) {
        response.set_content_provider(served->creative.size(), "video/mp4",
                                      [served](size_t offset, size_t length, httplib::DataSink& sink) {
                                          // Sent in pieces of at most 64 KiB and counted piece by
                                          // piece, so a download that is begun and then given up
                                          // would show in the sum as well.
                                          const size_t chunk = std::min(length, size_t{64} << 10);
                                          served->bytes += chunk;
                                          return sink.write(served->creative.data() + offset, chunk);
                                      });
    });
    std::vector<Json> lines;
    for (int index = 0; index < 12; ++index) lines.push_back(Line("big" + std::to_string(index), "/big"));
    ServeLines(lines);
    for (const int start : {1, 2}) {
        LaunchWithService();
        std::uintmax_t cachedBytes = 0;
        for (const std::string& name : CachedFiles()) cachedBytes += std::filesystem::file_size(DataFolder() / name);
        // Two files of 11 MiB make 22. A third would bring the cache to 33, over its 32, so it
        // must not even be started.
        EXPECT_EQ(cachedBytes, 2 * served->creative.size()) << "start " << start;
        // At the second start both files are there and the count must stay 0: none is fetched
        // again, and no other is tried in vain. The exchange sets the counter back for the next
        // round.
        EXPECT_EQ(served->bytes.exchange(0), start == 1 ? cachedBytes : 0) << "bytes served at start " << start;
    }
}

TEST_F(CrossPromotion, DownloadsNothingOntoANearlyFullDisk) {
    const SmallDisk disk(DataFolder(), 24);
    // Where the small disk cannot be mounted, the test is run again in surroundings that allow it,
    // and this run ends here.
    if (!disk.IsMounted()) return SmallDisk::RunTestWhereItCanMount(TemporaryFolder() / "own_mounts.log");
    ServeLines({Line("a")});
    LaunchWithService();
    // No request at all: the lack of space is noticed before the download, not while writing.
    EXPECT_THAT(server.TakeRequests("/video"), IsEmpty());
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(CrossPromotion, PlaysTheCreativesInTurnAndOpensThePageOfTheOneClicked) {
    ServeLines({Line("a"), Line("b")});
    LaunchWithService(Json::object(), R"({"ads_settings": {"cross_refresh_timeout": 1}})");
    TakeEvents();
    VideoPlayer& player = OpenBox();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_GT(player.Output().Width(), 100);

    // The second tap falls while the first click is still unanswered and is ignored, so one click
    // is reported.
    Tap("Promo");
    Tap("Promo");
    StepSeconds(1.f);
    EXPECT_THAT(TakeEvents("cross"), ElementsAre("cross_show Game a", "cross_click Game a",
                                                 StartsWith("cross_click_id"), "cross_show Game b"));
    // By now the box shows "b", but the answer belongs to the click on "a", and it is the page of
    // "a" that opens.
    server.Release();
    AwaitNetwork();
    EXPECT_THAT(Browser::Opened(), ElementsAre(testing::EndsWith("id=org.a")));
    EXPECT_THAT(server.TakeRequests("/click"),
                ElementsAre(testing::MatchesRegex(R"(/click\?id=a&click_id=[0-9A-Za-z]{10} )")));

    ChangeRemoteConfig(R"({"runtime": {"inplay_type": 1}})");
    StepSeconds(1.f);
    EXPECT_FALSE(player.Owner().IsActiveInHierarchy()) << "a refresh that finds nothing empties the box";
}

TEST_F(CrossPromotion, ReportsACreativeThatEndsAtOnceOnlyAFewTimesAMinute) {
    const std::filesystem::path flash = TemporaryFolder() / "flash.mp4";
    VideoWriter writer(flash, 16, 16, 30);
    // Two tiny pictures end within a fraction of a second, so the box starts the creative again
    // many times.
    writer.Add(Image(16, 16));
    writer.Add(Image(16, 16));
    writer.Finish();
    server.Serve("/flash", *ReadWholeFile(flash));
    server.ServeLate("/unanswered", "");
    Json line = Line("a", "/flash");
    // Impressions go to an address that does not answer for now, so that requests, and threads
    // with them, would pile up if nothing held them back.
    line["impression_url"] = server.Url("/unanswered");
    ServeLines({line});
    LaunchWithService();
    TakeEvents();

    const int threadsBefore = ThreadCount();
    int mostThreads = threadsBefore;
    int plays = 0;
    VideoPlayer& player = OpenBox();
    player.OnEnded.Add(this, [&plays] { ++plays; });
    EXPECT_THAT(TakeEvents("cross_show"), SizeIs(1));
    for (int second = 0; second < 60; ++second) {
        StepSeconds(1.f);
        mostThreads = std::max(mostThreads, ThreadCount());
    }
    EXPECT_GT(plays, 300) << "the creative is shown again each time it ends";
    // One report came on opening and six follow in the minute, about one in ten seconds, however
    // often the creative starts.
    EXPECT_THAT(TakeEvents("cross_show"), SizeIs(6));
    EXPECT_LE(mostThreads - threadsBefore, 4 + 1) << "at most four requests out, and the box's video decoder";
    // Once the server answers, the reports that had to wait go out too: 1 + 6 = 7, so none was
    // lost.
    server.Release();
    AwaitNetwork();
    EXPECT_THAT(server.TakeRequests("/unanswered"), SizeIs(7));
}

TEST_F(CrossPromotion, AClickGoesOutAtOnceWhileManyImpressionsAreUnanswered) {
    // A second server takes the impressions and stays silent, while the one for clicks is free. A
    // late click can then be blamed on the game's own queue.
    LoopbackServer silent;
    silent.ServeLate("/seen", "");
    silent.Start();
    std::vector<Json> lines;
    for (int index = 0; index < 8; ++index) {
        lines.push_back(Line(std::to_string(index)));
        lines.back()["impression_url"] = silent.Url("/seen");
    }
    ServeLines(lines);
    LaunchWithService(Json::object(), R"({"ads_settings": {"cross_refresh_timeout": 1}})");
    OpenBox();
    int mostPending = 0;
    for (int second = 0; second < 90; ++second) {
        StepSeconds(1.f);
        mostPending = std::max(mostPending, Http::PendingCount());
    }
    EXPECT_THAT(silent.TakeRequests("/seen"), SizeIs(testing::Ge(3))) << "impressions are out";
    // The number of open requests stays within what may be out and what may wait, however many
    // creatives have been shown.
    EXPECT_LE(mostPending, Http::MOST_OUT + Http::MOST_REPORTS_WAITING);

    // Real time is measured, since the network does not follow the game's clock. Frames of length
    // 0 keep the game working without moving the box on, and five seconds end the loop if the
    // click never arrives.
    const auto tapped = std::chrono::steady_clock::now();
    Tap("Promo");
    while (server.TakeRequests("/click").empty() &&
           std::chrono::steady_clock::now() - tapped < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Application::RunFrame(0.f);
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - tapped).count(), 0.5)
        << "seconds until the click reached its server";
}

TEST_F(CrossPromotion, GivesUpOnAClickThatIsNeverAnsweredAndTakesTheNext) {
    ServeLines({Line("a")});
    LaunchWithService();
    OpenBox();
    Tap("Promo");
    // Release is not called in this test, so the request can end only by the game's own time
    // limit. The page opens all the same, and the next tap is accepted, which an open click would
    // have prevented.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (Http::PendingCount() > 0 && std::chrono::steady_clock::now() < patience) AwaitNetwork(1);
    ASSERT_EQ(Http::PendingCount(), 0) << "the click's request is still out";
    EXPECT_THAT(Browser::Opened(), ElementsAre(testing::EndsWith("id=org.a")));
    TakeEvents();
    Tap("Promo");
    EXPECT_THAT(TakeEvents("cross_click"), ElementsAre("cross_click Game a", StartsWith("cross_click_id")));
}

TEST_F(CrossPromotion, TakesNothingHarmfulFromAHostileServer) {
    // The lines go wrong in different ways: three have ids unfit for a file name, one names a
    // local file, one is redirected to such a file, and the others are too large, cut short,
    // missing or no video.
    Json local = Line("local");
    local["creative_url"] = "file:///etc/passwd";
    server.Handle("/elsewhere", [](httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
    server.Serve("/huge", std::string(size_t{17} << 20, 'x'));
    server.Handle("/cut", [](httplib::Response& response) {
        response.set_content_provider(
            1000, "video/mp4", [](size_t, size_t, httplib::DataSink& sink) { return sink.write("half", 4) && false; });
    });
    server.Serve("/noise", "not a video");
    ServeLines({Line("/../../escape"), Line(".."), Line(std::string(300, 'a')), local, Line("moved", "/elsewhere"),
                Line("huge", "/huge"), Line("cut", "/cut"), Line("missing", "/missing"), Line("noise", "/noise")});
    LaunchWithService();
    // What was served as noise arrived complete under a usable name, so it is kept; that it is no
    // video comes out when it is played.
    EXPECT_THAT(CachedFiles(), ElementsAre("crosspromo_noise.mp4"));
    // The lines with unfit ids point to "/video", so no request there means that they were refused
    // before downloading.
    EXPECT_THAT(server.TakeRequests("/video"), IsEmpty());

    EXPECT_FALSE(OpenBox().Owner().IsActiveInHierarchy());
    EXPECT_THAT(TakeEvents("cross_error"), ElementsAre(HasSubstr("\"crosspromo_noise.mp4\"")));
    EXPECT_THAT(ReadText(DataFolder() / "journal.jsonl"), Not(HasSubstr(TemporaryFolder().string())))
        << "the folder can hold the user's name";
}

TEST_F(CrossPromotion, RefusesACreativeThatNoBoxCanShow) {
    // Turned on its side, the limit is 2960x1440, and 4096 is beyond that as well, so neither way
    // up helps.
    server.Serve("/huge", NoiseVideo(4096, 2304));
    ServeLines({Line("huge", "/huge")});
    LaunchWithService();
    TakeEvents();
    EXPECT_FALSE(OpenBox().Owner().IsActiveInHierarchy());
    EXPECT_THAT(TakeEvents("cross_error"),
                ElementsAre("cross_error Cannot play the video \"crosspromo_huge.mp4\": The "
                            "video's pictures of 4096x2304 are larger than 1440x2960, either "
                            "way up"));
}

TEST_F(CrossPromotion, ReportsOnlyTheCreativesThatPlayAndSetsTheOthersAside) {
    const std::string video = *Resources::Find("videos", "promo")->ReadBytes(".mp4");
    // Lets the same address serve half the video first and the whole one later; atomic, as the
    // server's threads read it.
    const auto isHonest = std::make_shared<std::atomic<bool>>(false);
    server.Handle("/cut", [video, isHonest](httplib::Response& response) {
        // Declares a length shorter than the file, and sends that much of it.
        response.set_content(*isHonest ? video : video.substr(0, video.size() / 2), "video/mp4");
    });
    server.Serve("/huge", NoiseVideo(4096, 2304));
    std::vector<Json> lines = {Line("good"), Line("huge", "/huge"), Line("cut", "/cut")};
    for (Json& line : lines) {
        // Gives a creative that is shown a second report, the catalogue offer, which must also be
        // missing for those that fail.
        line["hasCatalog"] = true;
        line["impression_url"] = server.Url("/seen?id=" + line["external_id"].get<std::string>());
    }
    ServeLines(lines);
    const auto reports = [] {
        Texts taken = TakeNativeCalls();
        std::erase_if(taken, [](const std::string& call) {
            return !call.starts_with("trackEvent(\"cross_") && !call.starts_with("trackQuorCatalogueOffer");
        });
        return taken;
    };
    const char* config = R"({"ads_settings": {"cross_refresh_timeout": 1}})";
    LaunchWithService(Json::object(), config);
    // Drops the calls of the launch, so that the list below begins with what the box does.
    reports();
    OpenBox();
    // Eight seconds at one second a turn bring the creatives round more than once, yet a broken
    // one is reported a single time and then passed over.
    StepSeconds(8.f);
    AwaitNetwork();
    EXPECT_THAT(reports(),
                ElementsAre(StartsWith(R"(trackEvent("cross_show",0,0,0,0,"Game good")"),
                            R"(trackQuorCatalogueOffer("crosspromo"))",
                            testing::AllOf(StartsWith(R"(trackEvent("cross_error")"), HasSubstr("crosspromo_huge.mp4")),
                            testing::AllOf(StartsWith(R"(trackEvent("cross_error")"), HasSubstr("crosspromo_cut.mp4"))))
        << "once each, in the box's turn";
    EXPECT_THAT(server.TakeRequests("/seen"), ElementsAre("/seen?id=good "));
    EXPECT_THAT(CachedFiles(), ElementsAre("crosspromo_good.mp4", "crosspromo_huge.mp4"))
        << "a video too large for the box is kept, one that cannot be read is not";

    *isHonest = true;
    // Empties the list of requests, so the single one counted below belongs to the new launch: the
    // unreadable file was deleted and is fetched again.
    server.TakeRequests("/");
    LaunchWithService(Json::object(), config);
    EXPECT_THAT(server.TakeRequests("/cut"), SizeIs(1));
    reports();
    OpenBox();
    StepSeconds(3.f);
    EXPECT_THAT(reports(), Contains(StartsWith(R"(trackEvent("cross_show",0,0,0,0,"Game cut")")));
}

TEST_F(CrossPromotion, LeavesTheDecodingOfACreativeToAThreadOfItsOwn) {
    const auto cpuSeconds = [](clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    server.Serve("/heavy", NoiseVideo(640, 640, 30));
    ServeLines({Line("heavy", "/heavy")});
    LaunchWithService();
    VideoPlayer& player = OpenBox();
    ASSERT_TRUE(player.IsPlaying());

    // Processor time of this thread, which runs the frames, against that of the whole process.
    // Decoding on another thread shows in the second figure only, and time spent sleeping in
    // neither.
    const double frameLoopBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double allBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    StepSeconds(1.f);
    const double frameLoop = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - frameLoopBefore;
    const double all = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - allBefore;
    // If the frames decoded the video themselves, both figures would be nearly equal; a quarter
    // leaves room for the ordinary work of a frame.
    EXPECT_LT(frameLoop, all / 4) << "the frames took " << frameLoop << " s of the " << all << " s of work";
}

// Three faults live on one server under separate paths, and the launch is given the path as its
// base address. "/garbled" has valid JSON with a text where a number belongs, "/failing" answers
// with status 500, and "/slow" holds back a good answer that is never released.
TEST_F(CrossPromotion, StaysEmptyWhenTheServerIsBrokenOrSlow) {
    server.Serve("/garbled/promo/v1", R"({"lines": [{"cpm": "much"}]})");
    server.Handle("/failing/promo/v1", [](httplib::Response& response) { response.status = 500; });
    server.ServeLate("/slow/promo/v1", Json{{"lines", {Line("a")}}}.dump());
    server.Start();
    const struct {
        const char* base;
        Texts faults;  // only an answer that cannot be read is worth a report
    } cases[] = {
        {"/garbled", {"qk_vireo_exception Error parsing response. Message: not a list of lines, Data Size: 28"}},
        {"/failing", {}},
        {"/slow", {}},
    };
    for (const auto& [base, faults] : cases) {
        LaunchWithService({{"promoUrl", server.Url(base)}});
        EXPECT_FALSE(CrossPromoService::Instance().IsAvailable()) << base;
        EXPECT_FALSE(OpenBox().IsPlaying()) << base;
        // The 28 in the report is the length of the garbled answer in bytes. The other two leave
        // the box empty without a report.
        EXPECT_EQ(TakeEvents("qk_vireo_exception"), faults) << base;
    }
}

TEST_F(CrossPromotion, TrustsNoServerWhoseCertificateIsNotVouchedFor) {
    LoopbackServer untrusted(LoopbackServer::SelfSigned{});
    untrusted.Serve("/promo/v1", Json{{"lines", {Line("a")}}}.dump());
    untrusted.Start();
    LaunchWithService({{"promoUrl", untrusted.Url()}});
    EXPECT_FALSE(CrossPromoService::Instance().IsAvailable());
    // The connection fails while the certificate is checked, before any request is sent, so the
    // server has nothing on its list.
    EXPECT_THAT(untrusted.TakeRequests("/promo"), IsEmpty());

    httplib::SSLClient careless("127.0.0.1", untrusted.Port());
    // A client that skips the check gets its answer, so the certificate was what kept the game
    // away and not a server that is down.
    careless.enable_server_certificate_verification(false);
    const httplib::Result answer = careless.Post("/promo/v1");
    ASSERT_TRUE(answer) << "the server itself works";
    EXPECT_EQ(answer->status, 200);
}

TEST_F(CrossPromotion, GivesTheBoxToWhatEarnsMore) {
    ServeLines({Line("a")});
    // The second value tells whether the native ad gets the box. Its revenue decides between the
    // first two; without a revenue it loses, and being forced it wins, but only if it is there at
    // all.
    const std::tuple<Json, bool> cases[] = {
        {{{"inPlay", true}, {"inPlayRevenue", 0.0001}}, true},
        {{{"inPlay", true}, {"inPlayRevenue", 0.00001}}, false},
        {{{"inPlay", true}}, false},
        {{{"inPlay", true}, {"inPlayForce", true}}, true},
        {{{"inPlay", true}, {"promoUrl", ""}}, true},
        {{{"inPlayForce", true}}, false},
    };
    for (const auto& [native, isInPlay] : cases) {
        LaunchWithService(native, R"({"runtime": {"inplay_type": 2}})");
        EXPECT_EQ(OpenBox().IsPlaying(), !isInPlay) << native;
        EXPECT_THAT(TakeNativeCalls("showInPlay"),
                    testing::ElementsAreArray(Texts(isInPlay, "showInPlay(130,708,237,237)")))
            << native;
    }
}

TEST_F(CrossPromotion, AsksTheNativePartToHideItsAdOnlyWhenTheBoxShowsOrEmptiesItself) {
    ServeLines({Line("a")});
    const struct {
        Json native;
        const char* config;
        int hides;  // in the first two decisions
    } cases[] = {
        {{{"promoUrl", ""}}, "{}", 0},
        {{{"promoUrl", ""}}, R"({"runtime": {"inplay_type": 1}})", 0},
        {{{"promoUrl", ""}, {"inPlay", true}}, R"({"runtime": {"inplay_type": 2}})", 1},
        {Json::object(), R"({"ads_settings": {"cross_refresh_timeout": 1}})", 2},
        {Json::object(), R"({"runtime": {"inplay_type": 3}})", 1},
    };
    for (const auto& [native, config, hides] : cases) {
        LaunchWithService(native, config);
        OpenBox();
        // OpenBox covers the first decision and this second the next. With a refresh each second
        // both show a creative, hence two calls in that row.
        StepSeconds(1.f);
        EXPECT_THAT(TakeNativeCalls("hideInPlay"), SizeIs(hides)) << native << config;
    }
}

TEST(InPlayMediation, ComparesWhatEachEarnsInASecond) {
    const auto doesInPlayWin = [](double cpm, int crossSeconds, double revenue, int inPlaySeconds, float coefficient) {
        return InPlayMediationCalculator::ChooseWinner(cpm, crossSeconds, revenue, inPlaySeconds, coefficient, false) ==
               InPlayMediationWinner::InPlay;
    };
    // The figures fit a cpm of 2 being worth 2 / 100000 for a showing. Over 30 seconds that is
    // about 0.00000067 a second, less than 0.00001 / 10 = 0.000001. Times 1.6 it is about
    // 0.00000107, and the promotion wins.
    EXPECT_TRUE(doesInPlayWin(2, 30, 0.00001, 10, 1.f));
    EXPECT_FALSE(doesInPlayWin(2, 30, 0.00001, 10, 1.6f));
    // No seconds count as one: 50000 / 100000 is 0.5, the same as the other side, and a tie goes
    // to the native ad.
    EXPECT_TRUE(doesInPlayWin(50000, 0, 0.5, 1, 1.f)) << "a tie";
    EXPECT_TRUE(doesInPlayWin(0, 30, 0.00001, 10, 1.f));
    // With nothing earned on either side the tie rule does not hold: an ad without revenue does
    // not win.
    EXPECT_FALSE(doesInPlayWin(0, 30, 0, 10, 0.f));
}

}  // namespace
}  // namespace game
