#pragma once

#include "engine/ui/events/pointer_handlers.h"
#include "interface/debug/qkr_console.h"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace game {

// One row of the console window.
class ConsoleItem : public Component, public PointerDownHandler {
public:
    Event<std::string_view /*stackTrace*/, std::string_view /*message*/> OnChoose;

    void SetUp(const QKRConsole::Log& log);
    void OnPointerDown(const PointerEvent& event) override;

private:
    Handle<UiImage> roundImage;  // coloured by severity
    Handle<Label> messageText;
    Handle<Label> stacktraceText;
    Handle<Label> countText;

    QKRConsole::Log currentLog;

    AUTHORED(ConsoleItem, Component, roundImage, messageText, stacktraceText, countText);
};

// Lists the messages that were logged before it opened, and shows the whole of the one that is touched.
class ConsoleWindow : public Component {
    void OnCreate() override;
    void NewItem_OnChoose(std::string_view stackTrace, std::string_view message);
    void ClearButton_OnClick();

    Handle<ConsoleItem> consoleItemTemplate;
    Handle<SceneObject> content;
    Handle<Label> stacktraceText;
    Handle<Label> messageText;
    Handle<Button> closeButton;
    Handle<Button> clearButton;

    std::vector<Handle<ConsoleItem>> consoleItems;

    AUTHORED(ConsoleWindow, Component, consoleItemTemplate, content, stacktraceText, messageText, closeButton,
             clearButton);
};

}  // namespace game
