#pragma once

#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "engine/net/http.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "game_support/publisher.h"
#include "harness/drive/driver.h"
#include "support/engine_test.h"

namespace game {

// The SDK on the desktop stand-ins, in an empty scene, with a data folder that lasts from one launch to the next.
class PublisherTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    // Restarts with these outcomes of the stand-ins, and these changes to the shipped configuration.
    void Prepare(std::string_view native = "{}", std::string_view config = "{}") {
        Json changes = Json::parse(config);
        changes["extends"] = "remote.json";
        Restart({.dataFolder = DataFolder(),
                 .configFile = WriteFile("config.json", changes.dump()),
                 .nativeFile = WriteFile("native.json", native)});
    }
    // The same, with the SDK started and the calls of its start taken.
    void Launch(std::string_view native = "{}", std::string_view config = "{}") {
        Prepare(native, config);
        StartPublisher();
        TakeNativeCalls();
    }

    std::filesystem::path DataFolder() { return TemporaryFolder() / "data"; }
    std::filesystem::path WriteFile(const std::string& name, std::string_view text) {
        const std::filesystem::path file = TemporaryFolder() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // `target` is the end of a button's path, or a point.
    void Tap(const std::string& target) {
        Step();
        EXPECT_EQ(driver.Execute("tap " + target), Json::object()) << target;
    }
    // Runs frames in which no time passes, until at most that many requests are still out.
    static void AwaitNetwork(int requestsLeft = 0) {
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Application::RunFrame(0.f);
        } while (Http::PendingCount() > requestsLeft);
    }
    static Texts VisibleTexts() {
        Texts texts;
        for (const Label* label : VisibleLabels()) texts.push_back(label->Text());
        return texts;
    }
    // The analytics events since the last take whose names start so, as "name number extra1" less what is 0 or empty.
    static Texts TakeEvents(const std::string& prefix = {}) {
        Texts events;
        for (const std::string& call : TakeNativeCalls("trackEvent(\"" + prefix)) {
            const size_t start = call.find('(') + 1;
            const Json arguments = Json::parse("[" + call.substr(start, call.size() - start - 1) + "]");
            std::string& event = events.emplace_back(arguments[0].get<std::string>());
            if (arguments[1] != 0) event += " " + arguments[1].dump();
            if (arguments[5] != "") event += " " + arguments[5].get<std::string>();
        }
        return events;
    }

private:
    harness::Driver driver;
};

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

}  // namespace game
