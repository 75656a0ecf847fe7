// Mutated input for the readers of what comes from outside. Besides what each test expects, none may crash, hang or
// log an error.
#include "core/modes/infinite/infinite_reward_info.h"
#include "journeys/trials/odd_values.h"
#include "journeys/trials/trial_test.h"
#include "meta/merge/board/saved_unit_info.h"
#include "meta/merge/tables/merge_tables.h"
#include "meta/museum/storage/super_creature_saved_data.h"
#include "platform/settings/config_document.h"
#include "publisher/config/remote_config.h"
#include "publisher/loopback_server.h"
#include "publisher/publisher_test.h"
#include "publisher/rii/components/customizable_component.h"
#include "publisher/rii/layout/rii_dynamic_layout_builder.h"
#include "publisher/rii/quor_kit_rii_popup.h"
#include "world/keys/chest_key_spawner.h"

namespace game {

// Feeds readers with texts that drift away from a sound one. Fuzz makes the texts and judges the
// log, while the reader passed to it does its own checks and reports whether it accepted the text.
// FuzzRecord is the case of a record that can be written back.
class Fuzzed : public PublisherTest {
protected:
    // Mutations pile up for as long as the reader takes them, so that they reach past its first check.
    // `read` tells whether it took the text.
    void Fuzz(const Json& sound, int rounds, const std::function<bool(const std::string&)>& read) {
        static constexpr int LONGEST_LINE_OF_DESCENT = 30;
        // If the sound text were refused, all mutations would be refused too and the test would
        // prove nothing.
        ASSERT_TRUE(read(sound.dump())) << sound;
        Json parent;
        // HasFailure looks at the whole test, so after one failure the later calls of Fuzz in the
        // same test only try their sound text.
        for (int round = 0; round < TrialRounds(rounds) && !HasFailure(); ++round) {
            // Without a fresh start every 30 rounds, the document would wear down to something
            // with little left to mutate.
            if (round % LONGEST_LINE_OF_DESCENT == 0) parent = sound;
            // The mutation works on a copy, so a refused text leaves the parent as it was and the
            // next round tries another change of it.
            Json child = parent;
            MutateJson(child, dice);
            std::string text = child.dump();
            if (dice.Value() < 0.25f) MutateBytes(text, dice);
            Log::SetPrinting(false);
            if (read(text)) ParseJson(text, parent);
            EXPECT_THAT(TakeErrors(), IsEmpty()) << text;
        }
    }

    // What is read must come back the same once it has been written.
    template <class Record>
    void FuzzRecord(const Json& sound, int rounds) {
        Fuzz(sound, rounds, [](const std::string& text) {
            const std::optional<Record> record = FromJson<Record>(text);
            if (!record) return false;
            const std::string written = ToJson(*record);
            // The two writings are compared with each other and not with the mutated text, which
            // may hold things that the record doesn't keep. If the written text can't be read
            // back, an empty record takes its place and the comparison shows the difference.
            EXPECT_EQ(ToJson(FromJson<Record>(written).value_or(Record())), written) << text;
            return true;
        });
    }

    static Json ShippedConfig() {
        Json config;
        // An ASSERT can't be used here, since it returns without a value.
        EXPECT_TRUE(ConfigDocument::Shipped("offers.json").Expand(config));
        return config;
    }

    // Every row and block of a view, with the look that it has now.
    static Json PresentLayout(const RiiDynamicLayoutBuilder& view) {
        // The index tells apart siblings of the same name, as in "Row[0]" and "Row[1]".
        const auto idOf = [](const SceneObject& part) {
            return fmt::format("{}[{}]", part.Name(), part.SiblingIndex());
        };
        RCRiiUiCustomizationDTO layout;
        for (const SceneObject* row : view.ContentRoot()->Owner().Children()) {
            layout.rows.push_back({.id = idOf(*row),
                                   .position = row->SiblingIndex(),
                                   .height = 120.f,
                                   .spacing = {8.f, 8.f},
                                   .padding = {1, 2, 3, 4}});
            for (const SceneObject* block : row->Children()) {
                const auto* component = block->GetComponent<CustomizableComponent>();
                // emplace_back returns the new block, so the id goes on the exported copy and not
                // on the component.
                if (component) layout.rows.back().blocks.emplace_back(component->ExportConfig()).id = idOf(*block);
            }
        }
        return Json::parse(ToJson(layout));
    }

    RandomStream dice{static_cast<uint64_t>(TrialSeed())};
};

TEST_F(Fuzzed, RemoteConfigurationAndItsTables) {
    Json config = ShippedConfig();
    // The tables are JSON texts inside strings of the config. Each is taken out as it is read, so
    // a key can be asked for only once.
    const auto table = [&config](const char* key) {
        return Json::parse(std::exchange(config["game_settings"][key], "").get<std::string>());
    };
    FuzzRecord<EvolutionPrices>(table("evolution_reward"), 30);
    FuzzRecord<SpawnSettingsByState>(table("spawn_settings"), 100);
    FuzzRecord<EggInfo>(table("egg_info"), 60);
    FuzzRecord<MergeChestsInfo>(table("chest_info"), 100);
    FuzzRecord<InfiniteRewardInfo>(table("infinite_reward_info"), 100);
    // This comes last, when the tables are gone from the config, so the mutations fall on the rest
    // of it.
    FuzzRecord<RemoteConfig>(config, 100);
}

TEST_F(Fuzzed, SavedRecords) {
    const Json save = SaveOfVeteran();
    FuzzRecord<std::vector<SavedUnitInfo>>(save["saved_units"], 200);
    FuzzRecord<std::vector<RewardType>>(save["chests_to_spawn"], 200);
    FuzzRecord<SuperCreatureSavedData>(save["super_creature_lizard"], 200);
    FuzzRecord<ChestKeySpawner::KeySaveInfo>(save["KeyPickUped"], 200);
}

TEST_F(Fuzzed, LayoutOfTheRewardOffer) {
    Launch();
    const auto* view =
        QuorKitRiiPopup::GetInstance().Owner().Find("Full")->GetComponentInChildren<RiiDynamicLayoutBuilder>(
            Include::Inactive);
    // The layout is taken here, while the first popup still exists. Accepted rounds destroy the
    // popup, so `view` must not be used inside the reader.
    Fuzz({{"popup", PresentLayout(*Handle(view))}}, 100, [this](const std::string& text) {
        const std::optional<RCRiiUiConfigDTO> layout = FromJson<RCRiiUiConfigDTO>(text);
        if (!layout) return false;
        QuorKitRiiPopup::Show({.reward = {PickFrom(EnumValues<QKRiiRewardType>(), dice), 2},
                               .seconds = 5.f,
                               .isPopupFirst = true,
                               .uiConfig = layout});
        // The layout is applied to a live popup for two frames, so errors in building and in
        // showing it both come out.
        Step(2);
        QuorKitRiiPopup::HideIfExists();
        // The popup is destroyed so that the next round doesn't meet objects laid out by this one.
        Destroy(QuorKitRiiPopup::GetInstance().Owner());
        Step();
        // A popup that has gone must leave the game running at its normal speed.
        EXPECT_EQ(Time::Scale(), 1.f) << text;
        return true;
    });
}

// The addresses are filled in after the mutation, so that no request can leave the machine.
TEST_F(Fuzzed, AnswerOfThePromotionService) {
    const Json line =
        Json::parse(R"({"external_id": "a", "app_title": "Game", "app_store_id": "org.a", "app_scheme": "a",
        "creative_type": "video", "creative_url": "@/video", "creative_text": "Play", "impression_url": "@/seen",
        "click_url": "@/seen?id=a", "result_url": "", "hasCatalog": false, "catalogParams": "", "cpm": 2.5})");
    // The server may answer while the test puts in the next text. The shared pointer keeps the old
    // text alive until its response has been filled.
    std::atomic<std::shared_ptr<std::string>> answer;
    LoopbackServer server;
    server.Handle("/promo/v1",
                  [&answer](httplib::Response& response) { response.set_content(*answer.load(), "text/plain"); });
    server.Serve("/video", *Resources::Find("videos", "promo")->ReadBytes(".mp4"));
    server.Serve("/seen", "thanks");
    server.Start();

    // The text is taken by value because the addresses go into this copy alone; Fuzz goes on
    // mutating the one that still has "@/".
    Fuzz({{"lines", {line, line}}}, 10, [&](std::string text) {
        // Only the "@" is replaced, so "@/video" becomes the address of the server followed by
        // "/video".
        for (size_t at = 0; (at = text.find("@/", at)) != std::string::npos;) text.replace(at, 1, server.Url());
        answer = std::make_shared<std::string>(text);
        Launch(Json{{"promoUrl", server.Url()}}.dump(), R"({"game_settings": {"quorPromoIdleTimeSecond": 0}})");
        AwaitNetwork();
        Spawn(
            R"({"extends": "theme/canvas", "EventSystem": {}, "children": {"Host": {"extends": "publisher/promo_box"}}})");
        Step(5);
        // A button within reach is the sign that the answer was accepted, and such an answer is
        // the parent of the next mutation.
        const bool isShown = !ReachableButtons().empty();
        if (isShown) Tap("Promo");
        AwaitNetwork();
        // A mutated id or address may end up in a file name, so nothing new may appear beside
        // these three entries.
        for (const auto& entry : std::filesystem::directory_iterator(TemporaryFolder())) {
            EXPECT_THAT(entry.path().filename(), testing::AnyOf("data", "config.json", "native.json")) << text;
        }
        return isShown;
    });
}

TEST_F(Fuzzed, RichText) {
    // The sample mixes nested tags, a placeholder, two writing directions, an emoji and a
    // combining accent. Mutated bytes may also cut its longer characters in half.
    const std::string sound =
        "<b>Eat</b> <color=#ff8800>{0} <size=150%>größere</size></color><br>魚 مرحبا 🐟 <color=#fff8>e\u0301</color>";
    auto& label = Spawn<Label>(
        R"({"extends": "theme/canvas", "children": {"Text": {"UiRect": {"size": [300, 120]}, "Label": {}}}})");
    std::string text;
    for (int round = 0; round < TrialRounds(1000); ++round) {
        // The label has no way to refuse a text, so changes pile up for 20 rounds whatever comes
        // of them.
        if (round % 20 == 0) text = sound;
        MutateBytes(text, dice);
        label.SetText(text);
        Step();
        // A broken size in a tag could turn into an infinite height or NaN, which would spread
        // through the layout.
        ASSERT_TRUE(std::isfinite(label.PreferredHeight())) << text;
    }
}

}  // namespace game
