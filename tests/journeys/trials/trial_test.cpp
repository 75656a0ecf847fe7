/*
 * Brings the game up under a chosen save, remote config and native data, then asks a bot to prove
 * that it can still be played. The saves are JSON objects that build on one another; a launch
 * writes the config files, restarts, copies the save into the store key by key, and boots last so
 * that the boot finds it all in place. A relaunch carries the store and the clock across a restart
 * in the same order. The play check then works on whichever launch came last.
 */
#include "journeys/trials/trial_test.h"

#include <fstream>

#include "core/level/level_manager.h"
#include "harness/bot/window_buttons.h"
#include "platform/ads/native_card.h"

namespace game {

namespace {

// The float test comes first because is_number() holds for floats too: 900.0 goes in as a float,
// 130 as an int. A string is stored bare, without quotes; whatever is left, such as a list, an
// object or a boolean, is stored as its JSON text.
void StoreAsSaved(const std::string& key, const Json& value) {
    if (value.is_number_float()) return Store::SetFloat(key, value.get<float>());
    if (value.is_number()) return Store::SetInt(key, value.get<int>());
    Store::SetString(key, value.is_string() ? value.get<std::string>() : DumpJson(value));
}

// One entry of saved_units. Every unit gets the same spawnTime, so units differ only by state,
// chunk and slot.
Json SavedUnit(int stateIndex, int chunkIndex, int slot) {
    const Json atTheStart{{"__type", "DateTime"}, {"iso", "639028656000000000"}};
    return {{"evolutionState", stateIndex},
            {"chunkIndex", chunkIndex},
            {"transformIndex", slot},
            {"spawnTime", atTheStart}};
}

}  // namespace

// No keys at all, so LaunchUnder puts nothing into the store before the boot.
Json SaveOfNewcomer() {
    return Json::object();
}

Json SaveOfVeteran() {
    Json save = Json::parse(R"({
        "is_first_loading": 0, "is_first_enter": 1, "intro_screen_show": 0, "dna_scene_show": 0, "merge_screen_show": 1,
        "tutorial_steps": 3, "is_finish_button_tutorial_shown": 0, "try_show_cutscene": 0,
        "last_completed_level": 15, "last_completed_generator_level_number": 15, "last_started_level": "15",
        "evolution_branch_number": 1, "evolution_state_in_branch_index": 3, "chunk_index_in_branches_logic": 1,
        "coins_count": 900.0, "dnk_count": 130, "skip_tickets_count": 2, "chests_to_spawn": ["Chest1", "Chest2"],
        "main_unit_index": 15, "timer_unit_merge": 9, "unlocked_stones_count": 2,
        "offline_earned": 0, "application_quit_time": "639028600000000000",
        "museum_units_count": -1, "can_show_museum": 0, "can_show_restart": 0, "should_show_restart": 0, "game_restart_count": 0,
        "completed_missions_count": 4, "is_bonus_level_next": 0, "current_replies_count": 0,
        "is_need_add_dnk_for_complete_state": 0, "is_need_add_teply_count_key": 0,
        "is_rare_chunks": 0, "rare_chunk_evolution_state": 15, "rare_chunk_index": 0, "is_rare_chunks_opened_Dragon": 1,
        "is_evolution_state_unlocked_Lizard": 1, "evolution_state_complete_countLizard": 1,
        "is_first_key_was_pickuped": 1, "super_creature_lizard": {"superCreaturePartCompleted": [true, false, false]},
        "KeyPickUped": {"isKeyPickUped": false, "isFirstBonusLevelCompleted": false, "currentEvolutionState": 3},
        "is_haptic_enabled": 1, "is_from_quorkit": 1, "is_on_device_test_level": 0, "is_need_show_fps_text": 0,
        "QUORKIT_VIREO_OVERRIDE_SYSTEM_LANGUAGES": "en"
    })");
    // Each element is an object rather than a pair that begins with a string, so the braces make a
    // JSON array of four.
    save["saved_units"] = {SavedUnit(4, 1, 0), SavedUnit(4, 0, 1), SavedUnit(4, 0, 2), SavedUnit(3, 2, 3)};
    return save;
}

Json SaveNearTheEnd() {
    Json save = SaveOfVeteran();
    // Here the braces hold pairs, so they make an object. update() overwrites these keys and
    // leaves the rest of the veteran's save as it was. 5e6 is a floating literal, which keeps
    // coins_count a float in the store.
    save.update({{"last_completed_level", 150},
                 {"evolution_state_in_branch_index", 20},
                 {"chunk_index_in_branches_logic", 2},
                 {"main_unit_index", 66},
                 {"coins_count", 5e6},
                 {"dnk_count", 900}});
    save["saved_units"] = {SavedUnit(20, 2, 0), SavedUnit(20, 2, 1), SavedUnit(20, 1, 2)};
    return save;
}

// Each call takes one number from the dice for the game's seed, so a test that launches several
// times plays each launch with the next number, and the same TRIAL_SEED repeats the whole row.
void TrialTest::LaunchUnder(const Circumstances& circumstances) {
    ApplicationSettings settings{.nativeFile = WriteFile("native.json", circumstances.native.dump()),
                                 .seed = dice.Next(),
                                 .isDebug = circumstances.isDebug};
    if (circumstances.remoteConfig) settings.configFile = WriteFile("config.json", *circumstances.remoteConfig);
    Restart(settings);
    // After the restart and before the boot: earlier, the restart could undo the values; later,
    // the boot would have run without them.
    for (const auto& [key, value] : circumstances.save.items()) StoreAsSaved(key, value);
    Application::Boot();
}

void TrialTest::Relaunch() {
    // The values and the time are read before the restart and put back after it, ahead of the
    // boot.
    const Store::Values saved = Store::All();
    const DateTime now = Clock::UtcNow();
    // The same settings again, so the seed and the written files of the last launch still hold and
    // the dice do not move.
    Restart(Application::Settings());
    Clock::UseVirtualTime(now);
    // Each held value becomes Json of its own kind, so an int returns as an int and a float as a
    // float. Text that holds JSON returns as plain text and is not quoted a second time.
    for (const auto& [key, value] : saved)
        std::visit([&name = key](const auto& held) { StoreAsSaved(name, held); }, value);
    Application::Boot();
}

testing::AssertionResult TrialTest::CanPlayOn() {
    // 24000 frames. The limit counts game frames and not real time, so a slow machine gets just as
    // many.
    static constexpr int PATIENCE_IN_FRAMES = 400 * 60;
    bool hasWon = false;
    Object listener;
    // The win sticks: a level lost later does not take it back.
    LevelManager::OnLevelEnded.Add(&listener, [&hasWon](const EndedLevelInfo& ended) { hasWon |= ended.isSuccess; });

    harness::Bot bot(frames);
    harness::Finger finger(frames);
    harness::Driver driver;
    for (const int64_t end = Time::Frame() + PATIENCE_IN_FRAMES; Time::Frame() < end;) {
        const bool isOnBoard = IsOpen(WindowType::MergeWindow);
        // Both are needed. A launch that starts on the board has proved nothing until a level is
        // won, and a win counts only once the board is open again.
        if (isOnBoard && hasWon) return testing::AssertionSuccess();
        if (NativeCard::IsUp()) driver.Execute("tap Panel/Close");
        // Left to itself, the bot would first spend all its coins, however many there are.
        if (isOnBoard) harness::PressButton(finger, {"playButton"});
        // The bot is told how many seconds are left, which shrink as the frames pass.
        bot.MakeOneMove(static_cast<float>(end - Time::Frame()) * FRAME);
    }
    std::string buttons;
    // Json(...) makes a copy that lives as long as the loop; a bare reference into the answer of
    // Drive could outlive that answer.
    for (const Json& button : Json(Drive("buttons")["objects"])) buttons += " " + button["path"].get<std::string>();
    return testing::AssertionFailure() << (hasWon ? "the board never opened: " : "no level was won: ") << Drive("state")
                                       << ", time scale " << Time::Scale() << ", buttons:" << buttons;
}

// The stream is a temporary, closed at the end of its statement, so the file is complete before
// its path is returned. A later launch overwrites the file of the same name.
std::filesystem::path TrialTest::WriteFile(std::string_view name, std::string_view text) {
    std::ofstream(TemporaryFolder() / name, std::ios::binary) << text;
    return TemporaryFolder() / name;
}

}  // namespace game
