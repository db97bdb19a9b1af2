#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class ChatVo;

// The pop-up of a chat line's portrait, at the bottom edge and as wide as
// the stage: copy the line's text, look at the sender's information page,
// or cancel. Shown with "id" (the sender), "name" and "contents" (the
// line's plain text); `show` gives the rest.
class ChatSuspendRender : public SuspendRender {
public:
    static constexpr const char* RENDER_ID = "ChatSuspendRender";
    static constexpr double HEIGHT = 300;
    static constexpr double BUTTON_HEIGHT = 50;
    static constexpr const char* COPY = "chatCopy";
    static constexpr const char* LOOK_INFO = "chatLookInfo";
    static constexpr const char* CANCEL = "chatCancel";

    // Opens the pop-up of that line over the stage.
    static void show(const ChatVo& line);

    ChatSuspendRender();
    void showRender(const std::any& data) override;
    void dispose() override;

    uint32_t senderId() const { return _id; }
    const std::string& contents() const { return _contents; }
    const std::vector<std::shared_ptr<engine::JButton>>& buttons() const { return _buttons; }

    // The buttons' actions.
    void copy();
    void lookInfo();

private:
    std::shared_ptr<engine::JButton> addButton(const std::shared_ptr<engine::JButton>& button,
                                               const char* name, double y);

    uint32_t _id = 0;
    std::string _contents;
    std::shared_ptr<engine::JTextField> _name;
    std::vector<std::shared_ptr<engine::JButton>> _buttons;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
