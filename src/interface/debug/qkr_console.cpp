/*
 * Splits each engine log message into a first line and the rest, and appends it to a bounded
 * queue. A message equal to the newest entry only raises that entry's count.
 */
#include "interface/debug/qkr_console.h"

namespace game {

REGISTER(QKRConsole);

bool QKRConsole::Log::Equals(const Log& other) const {
    // duplicateCount is left out, or a repeated entry would stop matching after its second
    // arrival.
    return message == other.message && stackTrace == other.stackTrace && type == other.type;
}

void QKRConsole::OnCreate() {
    // A second console destroys itself before it subscribes, so messages are not recorded twice.
    if (IsInstanceExist() && &Instance() != this) return DestroyOwner(this);
    Scenes::KeepAcrossLoads(Owner());
    engine::Log::OnMessage.Add(this, &QKRConsole::Log_OnMessage);
}

void QKRConsole::Log_OnMessage(LogLevel type, const std::string& text) {
    const size_t lineEnd = text.find('\n');
    // "A\nB\nC" becomes message "A" and stack trace "B\nC".
    Log log{text.substr(0, lineEnd), lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1), type};
    if (!logs.empty() && logs.back().Equals(log)) {
        ++logs.back().duplicateCount;
        return;
    }
    logs.push_back(std::move(log));
    if (logs.size() > MAX_LOG_COUNT) logs.pop_front();
}

}  // namespace game
