/*
 * Turns a line of text into a call on the running game and its result into JSON. Execute takes the
 * first word as the command, finds its method in a table and hands over the rest of the line as
 * Arguments, from which the method takes what it needs. Methods report bad input by throwing, and
 * Execute turns the exception into the answer. The down, move, up and key commands only post input
 * and run no frames, so a step has to follow before the game can react; a tap runs its own frames.
 */
#include "harness/drive/driver.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/loop/application.h"
#include "engine/render/rendering.h"
#include "engine/storage/store.h"
#include "engine/time/clock.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "harness/drive/object_report.h"
#include "interface/windows/touch_manager.h"
#include "platform/journal.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"

namespace harness {

// The rest of a command's line. Taking what is not there throws the message for the user.
class Driver::Arguments {
public:
    // Keeps a view, not a copy, so the caller's line must outlive this object and the words taken
    // from it.
    explicit Arguments(std::string_view line) : rest(Trim(line)) {}

    std::string_view Word(std::string_view what) {
        if (rest.empty()) throw std::invalid_argument(fmt::format("expected {}", what));
        // For the last word find_first_of gives npos, and substr then takes all that is left.
        // "step 5" gives "step" and leaves "5".
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return word;
    }
    double Number(std::string_view what) {
        const std::optional<double> number = ParseDouble(Word(what));
        // A number beyond 1e12 either way is refused with the same message as a word that is no
        // number.
        if (!number || std::abs(*number) > 1e12) throw std::invalid_argument(fmt::format("expected {}", what));
        return *number;
    }
    // Given from the top left, as in a picture.
    Vector2 ScreenPoint() {
        // Each call of Number takes the next word, so X has to be read before Y. Input counts Y
        // from the bottom: on a screen 1000 high, a Y of 200 becomes 800.
        const double x = Number("X Y");
        return {x, Screen::Height() - Number("X Y")};
    }
    std::string_view Rest() const { return rest; }

private:
    std::string_view rest;
};

namespace {

// Adds one entry to the common description of an object, so that the answers of find, tree, texts
// and buttons share their shape.
Json DescribeWith(const SceneObject& object, const char* key, Json value) {
    Json description = DescribeObject(object);
    description[key] = std::move(value);
    return description;
}

Json DescribeLevel() {
    const Level* level = LevelManager::IsInstanceExist() ? LevelManager::Instance().CurrentLevel() : nullptr;
    // Becomes a JSON null, so "level" is present in the state even when no level is there.
    if (!level) return nullptr;
    return {{"state", EnumName(level->chunk->EvolutionStage())},
            {"chunk", CustomGenerator::Instance()->CurrentChunkIndex()},
            {"started", level->IsLevelStarted()},
            {"eaten", level->CreaturesConsumed()},
            {"goal", level->chunk->CreaturesEatenForWin()}};
}

template <class Result>
Json AsJson(const Result& result) {
    Json json;
    WriteValue(result, Writer(json));
    return json;
}

}  // namespace

Json Driver::Execute(std::string_view line) {
    // All methods share one signature, so a new command needs a method and a row here. Names must
    // match exactly, including their case.
    static const std::map<std::string_view, Json (Driver::*)(Arguments&)> COMMANDS{
        {"step", &Driver::Step},     {"down", &Driver::Down},
        {"move", &Driver::Move},     {"up", &Driver::Up},
        {"tap", &Driver::Tap},       {"key", &Driver::PressKey},
        {"state", &Driver::State},   {"find", &Driver::Find},
        {"tree", &Driver::Tree},     {"texts", &Driver::Texts},
        {"saved", &Driver::Saved},   {"buttons", &Driver::Buttons},
        {"shot", &Driver::Shot},     {"pause", &Driver::Pause},
        {"resume", &Driver::Resume}, {"clock", &Driver::ShiftClock},
        {"stats", &Driver::Stats},   {"quit", &Driver::Quit},
        {"calls", &Driver::Calls},   {"autoplay", &Driver::Autoplay},
    };
    try {
        Arguments arguments(line);
        const std::string_view name = arguments.Word("a command");
        const auto command = COMMANDS.find(name);
        if (command == COMMANDS.end()) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
        const Json answer = (this->*command->second)(arguments);
        // Commands that return {} give a JSON null. It is answered as an empty object, so success
        // without data reads as {}.
        return answer.is_null() ? Json::object() : answer;
    } catch (const std::exception& error) {
        // Also catches what the game throws while a command runs its frames, so the driver can go
        // on to the next command.
        return {{"error", error.what()}};
    }
}

bool Driver::StoreAssignment(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    // Refuses "=5", which has no key. "a=" is accepted with an empty value, and "a=b=c" stores
    // "b=c" under "a", since only the first sign splits.
    if (equals == 0 || equals == std::string_view::npos) return false;
    const std::string_view key = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);
    // Only a value with a dot can become a float, so "1e3" never does.
    const std::optional<float> real = value.find('.') == std::string_view::npos ? std::nullopt : ParseFloat(value);
    if (const std::optional<int> whole = ParseInt(value)) {
        Store::SetInt(key, *whole);
    } else if (real) {
        Store::SetFloat(key, *real);
    } else {
        Store::SetString(key, value);
    }
    return true;
}

Json Driver::Step(Arguments& arguments) {
    const std::optional<int> count = ParseInt(arguments.Word("a number of frames"));
    // Zero is allowed: it runs no frame and just tells the current frame and time. Frame 90 is
    // answered as 1.5 seconds.
    if (!count || *count < 0) throw std::invalid_argument("expected a number of frames");
    frames.Step(*count);
    return {{"frame", Time::Frame()}, {"time", static_cast<double>(Time::Frame()) / 60.0}};
}

Json Driver::Down(Arguments& arguments) {
    Input::PostPointerDown(arguments.ScreenPoint());
    return {};
}

Json Driver::Move(Arguments& arguments) {
    Input::PostPointerMove(arguments.ScreenPoint());
    return {};
}

Json Driver::Up(Arguments&) {
    Input::PostPointerUp();
    return {};
}

Json Driver::Tap(Arguments& arguments) {
    const std::string_view wanted = arguments.Rest();
    const auto buttons = ReachableButtons();
    // The end of the path is enough to name a button, and the first match wins. An empty text
    // would match every button, which is why it is refused below.
    const auto button =
        std::ranges::find_if(buttons, [wanted](Button* b) { return b->Owner().Path().ends_with(wanted); });
    // Looks at the first word only: "12 40" is a point, "Panel/Play" a button. A text that starts
    // with a number is therefore taken as a point.
    const bool isPoint = ParseDouble(wanted.substr(0, wanted.find(' '))).has_value();
    if (!isPoint && (wanted.empty() || button == buttons.end()))
        throw std::invalid_argument("no such button is in reach");
    // ScreenPoint takes its words from the arguments only now; Rest() above left them in place.
    // The check before it ensures that the button exists when no point was given.
    Input::PostPointerDown(isPoint ? arguments.ScreenPoint() : *ScreenPointOf((*button)->Owner()));
    // Holds the press for two frames and gives the release one more, so a tap moves the game on by
    // three frames.
    frames.Step(2);
    Input::PostPointerUp();
    frames.Step();
    return {};
}

Json Driver::PressKey(Arguments& arguments) {
    const std::string name = ToLower(arguments.Word("the name of a key"));
    for (const Key key : EnumValues<Key>()) {
        // Both sides are in lower case, so the case typed does not matter. Count only marks the
        // end of the enum and is no key.
        if (key == Key::Count || ToLower(EnumName(key)) != name) continue;
        // Press and release are posted together, with no frame between them.
        Input::PostKey(key, true);
        Input::PostKey(key, false);
        return {};
    }
    throw std::invalid_argument(fmt::format("unknown key \"{}\"", name));
}

Json Driver::State(Arguments&) {
    Json scenes = Json::array();
    for (const Scene* scene : Scenes::Loaded()) scenes.push_back(scene->Name());
    Json windows = Json::array();
    for (const WindowType type : OpenWindows()) windows.push_back(EnumName(type));
    return {{"scenes", scenes},
            {"windows", windows},
            {"inputLocked", TouchManager::IsInputLocked()},
            {"hash", StateHash()},
            {"level", DescribeLevel()}};
}

Json Driver::Find(Arguments& arguments) {
    const std::string_view className = arguments.Word("the name of a class");
    // A misspelt class is an error, so it cannot be mistaken for a class that has no objects.
    if (!ClassInfo::Find(className)) throw std::invalid_argument(fmt::format("unknown class \"{}\"", className));
    Json objects = Json::array();
    const SceneObject* last = nullptr;
    for (const Component* component : Scenes::FindAll<Component>()) {
        // Lists an object once, with the fields of its first matching component. The exchange runs
        // only for matches, so other components in between do not reset it, but it compares with
        // the previous match alone and relies on the components of an object coming together.
        if (!component->Class()->IsA(className) || std::exchange(last, &component->Owner()) == &component->Owner())
            continue;
        objects.push_back(DescribeWith(component->Owner(), "fields", DescribeFields(*component)));
    }
    return {{"objects", objects}};
}

Json Driver::Tree(Arguments& arguments) {
    Json objects = Json::array();
    for (const SceneObject* root : Scenes::Roots()) {
        root->ForEachInTree([&](const SceneObject& object) {
            // Matches any part of the path. An empty text is found in every path, so "tree" alone
            // lists all objects. Returning skips this object only, not its children.
            if (object.Path().find(arguments.Rest()) == std::string::npos) return;
            Json classes = Json::array();
            for (const auto& component : object.Components()) classes.push_back(component->Class()->name);
            objects.push_back(DescribeWith(object, "components", classes));
        });
    }
    return {{"objects", objects}};
}

Json Driver::Texts(Arguments&) {
    Json objects = Json::array();
    for (const Label* label : VisibleLabels()) objects.push_back(DescribeWith(label->Owner(), "text", label->Text()));
    return {{"objects", objects}};
}

Json Driver::Buttons(Arguments&) {
    Json objects = Json::array();
    for (const Button* button : ReachableButtons()) {
        objects.push_back(DescribeWith(button->Owner(), "text", CaptionOf(button->Owner())));
    }
    return {{"objects", objects}};
}

Json Driver::Saved(Arguments&) {
    Json values = Json::object();
    for (const auto& [key, value] : Store::All()) {
        // Each value is written with the type it is held in, so an int and a float stay distinct.
        std::visit([&, &name = key](const auto& held) { WriteValue(held, Writer(values).Member(name)); }, value);
    }
    return {{"values", values}};
}

Json Driver::Calls(Arguments&) {
    return {{"calls", game::Journal::Instance().TakeCalls()}};
}

Json Driver::Shot(Arguments& arguments) {
    // Takes the whole rest instead of a word, so the file name may contain spaces.
    if (arguments.Rest().empty()) throw std::invalid_argument("expected the name of a file");
    if (!Rendering::SaveScreenshot(arguments.Rest()))
        throw std::runtime_error(fmt::format("cannot write {}", arguments.Rest()));
    return {};
}

Json Driver::Pause(Arguments&) {
    Application::SetPaused(true);
    return {};
}

Json Driver::Resume(Arguments&) {
    Application::SetPaused(false);
    return {};
}

Json Driver::ShiftClock(Arguments& arguments) {
    // Number also lets fractions and negative values through.
    Clock::Shift(TimeSpan::FromSeconds(arguments.Number("a number of seconds")));
    return {};
}

Json Driver::Autoplay(Arguments& arguments) {
    const std::string_view extent = arguments.Word("\"level\" or \"game\"");
    // Read before the extent is checked, so "autoplay foo" complains about the missing number
    // first.
    const auto seconds = static_cast<float>(arguments.Number("a number of seconds"));
    if (extent == "level") return AsJson(bot.PlayLevel(seconds));
    if (extent == "game") return AsJson(bot.PlayGame(seconds));
    throw std::invalid_argument("expected \"level\" or \"game\"");
}

Json Driver::Stats(Arguments&) {
    // Also resets the figures, so each answer covers the frames since the one before.
    return frames.TakeStats();
}

Json Driver::Quit(Arguments&) {
    // Only sets a flag. The answer still goes back, and whoever owns the driver has to ask
    // HasQuit() and end the loop.
    hasQuit = true;
    return {};
}

}  // namespace harness
