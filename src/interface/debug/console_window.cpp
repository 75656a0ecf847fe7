/*
 * Shows logged messages as rows and the details of a touched row in two labels. The window makes
 * one row per log when it is created and listens to its OnChoose event, through which the row
 * passes its texts up. Clearing removes both the rows and the logs behind them, so a window opened
 * later does not list them again.
 */
#include "interface/debug/console_window.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(ConsoleItem);
REGISTER(ConsoleWindow);

namespace {

Color SeverityColor(LogLevel type) {
    switch (type) {
        case LogLevel::Info: return {0.f, 0.f, 1.f};
        case LogLevel::Warning: return {1.f, 235.f / 255.f, 4.f / 255.f};
        case LogLevel::Exception: return {1.f, 0.f, 0.f};
        // Errors leave the switch and get white, like any level without a case.
        case LogLevel::Error: break;
    }
    return WHITE;
}

}  // namespace

void ConsoleItem::SetUp(const QKRConsole::Log& log) {
    // The row keeps its own copy, because the list it was made from is gone once the window is
    // created.
    currentLog = log;
    roundImage->SetColor(SeverityColor(log.type));
    messageText->SetText(log.GetTruncatedMessage());
    stacktraceText->SetText(log.GetTruncatedStackTrace());
    // A count appears from 2 on; a single message leaves the label empty.
    countText->SetText(log.duplicateCount > 1 ? std::to_string(log.duplicateCount) : "");
}

void ConsoleItem::OnPointerDown(const PointerEvent&) {
    OnChoose.Raise(currentLog.stackTrace, currentLog.GetTruncatedMessage());
}

void ConsoleWindow::OnCreate() {
    const std::deque<QKRConsole::Log> logs = QKRConsole::Instance().Logs();  // a copy, as making rows may log
    for (const QKRConsole::Log& log : logs) {
        ConsoleItem& item = Instantiate(*consoleItemTemplate, content);
        item.SetUp(log);
        item.OnChoose.Add(this, &ConsoleWindow::NewItem_OnChoose);
        consoleItems.emplace_back(item);
    }
    closeButton->OnClick.Add(this, [this] { DestroyOwner(this); });
    clearButton->OnClick.Add(this, &ConsoleWindow::ClearButton_OnClick);
}

void ConsoleWindow::NewItem_OnChoose(std::string_view stackTrace, std::string_view message) {
    stacktraceText->SetText(stackTrace);
    messageText->SetText(message);
}

void ConsoleWindow::ClearButton_OnClick() {
    // The member is emptied before the first row is destroyed, so it never holds rows that are
    // gone.
    for (const auto& item : std::exchange(consoleItems, {})) DestroyOwner(item);
    QKRConsole::Instance().ClearLogs();
}

}  // namespace game
