/*
 * Spoils the saved game or the remote configuration and checks that the game can still be played.
 * The fixtures list bad values for each key, derived from sound ones, and a small function writes
 * a chosen value into a copy of sound circumstances. That copy is launched, played by the bot and
 * then by random touches, and must leave no errors behind. Values are tried one by one and in
 * heaps of 25, drawn with the trial's dice, so a normal run covers only a sample.
 */
#include "core/progress/stored_values.h"
#include "journeys/trials/monkey.h"
#include "journeys/trials/odd_values.h"
#include "journeys/trials/trial_test.h"
#include "platform/settings/config_document.h"
#include "publisher/config/remote_config.h"

namespace game {

namespace {

// One key with a bad value; null stands for a missing key.
struct BadValue {
    std::string key;
    // Follows the key in failure messages, so it brings its own separator.
    std::string what;
    // In the test of the ads and the SDK this is a JSON patch for the part named by the key, not
    // the value itself.
    Json value;
};

void AddPlainly(std::vector<BadValue>& list, const std::string& key, const std::vector<Json>& values) {
    // The text is cut to 40 characters to keep messages short; the value itself stays whole.
    for (const Json& value : values) list.push_back({key, fmt::format(" = {:.40}", value.dump()), value});
}

// A table travels, and is saved, as a text.
void AddBadValuesFor(std::vector<BadValue>& list, const std::string& key, const Json& sound) {
    AddPlainly(list, key, {nullptr});
    if (!sound.is_structured()) return AddPlainly(list, key, AbsurdValuesLike(sound));
    // Texts that are empty, not a table, or a table of the wrong shape. The last is cut off in the
    // middle: a table that starts with "branches" leaves {"branches": and nothing more.
    AddPlainly(list, key, {"", "null", "7", "[[]]", R"({"m_keys": [1]})", sound.dump().substr(0, 12)});
    for (const SpoiltJson& table : WithEachFieldAbsurd(sound)) list.push_back({key, table.what, table.json.dump()});
}

Json Unpacked(const Json& value) {
    Json table;
    // Only a text that holds an object or an array is unpacked. A text such as "7" parses too, but
    // comes back as the text it was.
    return value.is_string() && ParseJson(value.get<std::string>(), table) && table.is_structured() ? table : value;
}

void Spoil(Json& values, const BadValue& bad) {
    // Erased rather than set to null, since a key that holds null is still there.
    if (bad.value.is_null()) {
        values.erase(bad.key);
    } else {
        values[bad.key] = bad.value;
    }
}

// The shipped configuration, with the keys that it leaves out.
Json CompleteRemoteConfig() {
    Json config = Json::parse(ToJson(RemoteConfig()));
    Json shipped;
    EXPECT_TRUE(ConfigDocument::Shipped("remote.json").Expand(shipped));
    // The defaults come first and the shipped values go over them; the other way round, the
    // defaults would win.
    MergeJson(config, shipped);
    return config;
}

// Sound examples to derive bad values from. They join the list's own copy of the settings, not the
// configuration that is launched, so the game meets them only in spoilt form.
Json TablesThatAreNotShipped() {
    return Json::parse(R"({
        "evolution_branches_sequence": {"branches": [{"states": [17, 1, 2, 19, 3, 16]}]},
        "evolution_chunks_by_state": {"states": [3], "jsonEvolutionChunksPaths": [
            {"chunkPaths": ["states/lizard/chunk_0", "states/lizard/chunk_1"], "bonusLevelIndex": -1}]},
        "creature_food_info": {"creatureFoodInfo": {"m_keys": [3], "m_values": [{"levelFoodInfo": {"m_keys": [1], "m_values": [12]}}]}},
        "new_levels_ab_tests": {"isNewHuntersComponentAvailable": false, "isHealthBarComponentAvailable": false},
        "chunks_with_key": {"value": ["states/lizard/chunk_1"]}
    })");
}

}  // namespace

class BadValues : public TrialTest {
protected:
    using Apply = std::function<void(Circumstances&, const BadValue&)>;

    // The game starts, a level can be won, and the board opens and takes some use.
    void ExpectPlayable(const Circumstances& circumstances, const std::string& what, float secondsOfUse = 6.f) {
        // Adds the case to every failure reported below, which would otherwise not say what had
        // been spoilt.
        SCOPED_TRACE(what);
        // In longer runs each case is named before it is launched, so that a crash or a hang can
        // be traced to it.
        if (TrialRounds(1) > 1) fmt::print(stderr, "trying {}\n", what);
        LaunchUnder(circumstances);
        EXPECT_TRUE(CanPlayOn());
        harness::Bot(frames).PlayGame(secondsOfUse);
        Monkey(frames, dice).Play(200);
        // Comes last, to gather the errors of the launch and of both kinds of play.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }

    // A sample of the list; at a large enough scale, all of it.
    void TryEachAlone(std::vector<BadValue> list, const Circumstances& sound, const Apply& apply) {
        RecordProperty("cases", static_cast<int>(list.size()));
        for (int round = 0; round < TrialRounds(2) && !list.empty(); ++round) {
            // Relies on Range leaving out its upper end, as an offset equal to the size would give
            // end().
            const auto bad = list.begin() + dice.Range(0, static_cast<int>(list.size()));
            Circumstances circumstances = sound;
            apply(circumstances, *bad);
            ExpectPlayable(circumstances, bad->key + bad->what);
            // Only now, as erasing makes the iterator invalid.
            list.erase(bad);
        }
    }

    void TryManyAtOnce(const std::vector<BadValue>& list, const Circumstances& sound, const Apply& apply) {
        for (int round = 0; round < TrialRounds(2); ++round) {
            Circumstances circumstances = sound;
            std::string what;
            // Picks may repeat, and several may fall on one key, in which case the last one
            // applied stands. The description still names all 25.
            for (int count = 0; count < 25; ++count) {
                const BadValue& bad = PickFrom(list, dice);
                apply(circumstances, bad);
                what += bad.key + bad.what + "; ";
            }
            ExpectPlayable(circumstances, what, 60.f);
        }
    }
};

class BadSave : public BadValues {
protected:
    // For the keys of the veteran's save, and for any others that playing on from it writes.
    std::vector<BadValue> ListBadValues() {
        Json sound = SaveOfVeteran();
        LaunchUnder({sound});
        EXPECT_TRUE(CanPlayOn());
        // Playing on from the sound save first brings out keys that the save itself lacks. Emplace
        // adds only those and leaves the veteran's own values as they are.
        const Json written = Drive("saved")["values"];
        for (const auto& [key, value] : written.items()) sound.emplace(key, Unpacked(value));

        std::vector<BadValue> list;
        for (const auto& [key, value] : sound.items()) {
            // A 0 or 1 is taken for a flag unless the key's ending says that it is a quantity. So
            // intro_screen_show at 0 is tried with 1, -7 and a text, while dnk_count at 1 gets the
            // full set for numbers.
            const bool isFlag = value == 0 || value == 1;
            if (isFlag && !key.ends_with("count") && !key.ends_with("index") && !key.ends_with("number")) {
                AddPlainly(list, key, {value == 0 ? 1 : 0, -7, "seven"});
                continue;
            }
            AddBadValuesFor(list, key, value);
            // One value of the wrong type, and one that is no number. NAN is written as null in
            // the description, but it is not a null value, so Spoil stores it instead of erasing
            // the key.
            AddPlainly(list, key, {value.is_number_integer() ? Json("seven") : Json(7), NAN});
        }
        return list;
    }
    static void Put(Circumstances& circumstances, const BadValue& bad) { Spoil(circumstances.save, bad); }
};

TEST_F(BadSave, UnderOneKeyLeavesTheGamePlayable) {
    TryEachAlone(ListBadValues(), {SaveOfVeteran()}, Put);
}

TEST_F(BadSave, UnderManyKeysLeavesTheGamePlayable) {
    TryManyAtOnce(ListBadValues(), {SaveOfVeteran()}, Put);
}

TEST_F(BadSave, ThatOnceDidHarmLeavesTheGamePlayable) {
    Json save = SaveOfVeteran();
    // A count already at its upper limit, from which anything that grows with it may overflow.
    save["current_replies_count"] = StoredCount::HIGHEST;
    ExpectPlayable({save}, "the DNA for an ad overflowed");
}

class BadRemoteConfig : public BadValues {
protected:
    std::vector<BadValue> ListBadValues() const {
        // The configuration is const, so this lookup adds nothing: the key must be there.
        Json settings = config["game_settings"];
        settings.update(TablesThatAreNotShipped());
        std::vector<BadValue> list;
        for (const auto& [key, value] : settings.items()) {
            const bool isSwitch = std::ranges::any_of(std::array{"is_", "are_", "should_", "can_"},
                                                      [&name = key](auto start) { return name.starts_with(start); });
            if (isSwitch) {
                // A switch that is off is turned on; one that is on is taken away, since Json() is
                // null, which falls back on the game's default.
                AddPlainly(list, key, {value == 0 ? Json(1) : Json(), -7});
            } else {
                // Tables arrive as texts here and must be unpacked first, or their fields could
                // not be spoilt one by one.
                AddBadValuesFor(list, key, Unpacked(value));
            }
        }
        return list;
    }
    static void Put(Circumstances& circumstances, const BadValue& bad) {
        // The configuration is held as a text, so each change parses it, alters it and writes it
        // back. It must have been set, as the optional is not checked.
        Json changed = Json::parse(*circumstances.remoteConfig);
        Spoil(changed["game_settings"], bad);
        // The reward table is tried with the infinite game switched on, whatever the configuration
        // says.
        if (bad.key == "infinite_reward_info") changed["game_settings"]["is_infinite_game"] = 1;
        circumstances.remoteConfig = changed.dump();
    }

    const Json config = CompleteRemoteConfig();
};

TEST_F(BadRemoteConfig, UnderOneKeyLeavesTheGamePlayable) {
    TryEachAlone(ListBadValues(), {SaveOfVeteran(), config.dump()}, Put);
}

TEST_F(BadRemoteConfig, UnderManyKeysLeavesTheGamePlayable) {
    TryManyAtOnce(ListBadValues(), {SaveOfVeteran(), config.dump()}, Put);
}

TEST_F(BadRemoteConfig, OfTheAdsAndTheSdkLeavesTheGamePlayable) {
    Json sdkPart = config;
    sdkPart.erase("game_settings");
    std::vector<BadValue> list;
    for (const auto& [key, value] : sdkPart.items()) {
        // The patch's paths start at the part, not at the whole configuration, so it has to be
        // applied to the entry under the same key.
        for (const SpoiltJson& part : WithEachFieldAbsurd(value))
            list.push_back({key, part.what, Json::diff(value, part.json)});
    }
    // All three kinds of ad are switched on, so that the spoilt ad settings do not lie idle.
    const Circumstances withAds{
        SaveOfVeteran(), config.dump(), {{"interstitials", true}, {"banner", true}, {"inPlay", true}}};
    TryEachAlone(list, withAds, [](Circumstances& circumstances, const BadValue& bad) {
        Json changed = Json::parse(*circumstances.remoteConfig);
        changed[bad.key].patch_inplace(bad.value);
        circumstances.remoteConfig = changed.dump();
    });
}

// A key of the wrong type keeps its default; a text that is not JSON leaves the game as an empty configuration does.
TEST_F(BadRemoteConfig, AsAWholeLeavesTheGamePlayable) {
    ExpectPlayable({SaveOfNewcomer(), "{}"}, "empty");
    ExpectPlayable({SaveOfVeteran(), "<html>503</html>"}, "no JSON");
    ExpectPlayable({SaveOfVeteran(), R"({"game_settings": {"egg_info": {}, "is_infinite_game": "yes"}})"}, "misshapen");
}

}  // namespace game
