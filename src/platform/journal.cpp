/*
 * Turns a call into one line of JSON and sends it to a file, to a list in memory or to both.
 * Questions stay out of the file, and only a headless run fills the list. TakeCalls hands that
 * list over as parsed JSON and leaves it empty.
 */
#include "platform/journal.h"

#include <nlohmann/json.hpp>

#include "engine/loop/application.h"
#include "publisher/sdk/io/file_service.h"

namespace game {

namespace {

constexpr size_t MOST_RECENT_LINES = 20'000;

Global<Journal> journal;

Json ArgumentJson(std::monostate) {
    return nullptr;
}
Json ArgumentJson(const auto& value) {
    return value;
}

bool IsQuestion(std::string_view method) {
    return method.starts_with("is") || method.starts_with("get");
}

}  // namespace

Journal& Journal::Instance() {
    return *journal;
}

void Journal::Record(std::string_view method, std::span<const NativeValue> arguments) {
    // Outside a headless run a question would be written nowhere, so it is dropped before any JSON
    // is built.
    const bool isKept = Application::Settings().isHeadless;
    if (!isKept && IsQuestion(method)) return;

    Json values = Json::array();
    for (const NativeValue& argument : arguments)
        values.push_back(std::visit([](const auto& value) { return ArgumentJson(value); }, argument));
    std::string line = DumpJson({{"method", method}, {"args", values}});
    if (!IsQuestion(method)) Append(line);
    if (isKept) recentLines.push_back(std::move(line));
    if (recentLines.size() > MOST_RECENT_LINES) recentLines.pop_front();
}

Json Journal::TakeCalls() {
    Json calls = Json::array();
    for (const std::string& line : std::exchange(recentLines, {})) ParseJson(line, calls.emplace_back());
    return calls;
}

// A journal that cannot be written is no reason to trouble the player.
void Journal::Append(const std::string& line) {
    const std::filesystem::path file = FileService::PathOf("journal.jsonl");
    if (file.empty()) return;
    if (!stream.is_open()) stream.open(file, std::ios::app | std::ios::ate);
    stream << line << std::endl;
    // A failed stream ends here quietly; otherwise the position after the flushed line is the size
    // of the file.
    if (!stream || static_cast<std::uintmax_t>(stream.tellp()) < FULL_SIZE) return;

    // Closing first makes the next Append open journal.jsonl anew. If the rename fails, that call
    // adds to the full file and tries again.
    stream.close();
    std::error_code ignored;
    std::filesystem::rename(file, FileService::PathOf("journal.old.jsonl"), ignored);
}

}  // namespace game
