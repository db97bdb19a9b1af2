#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/module/chat/view/ChatPageParts.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace engine {
class JTextField;
}

namespace game {

class GreenButton;

// The form that creates a chat room (a name and a welcome for new members)
// or joins one by its name. It sends and stays open; the room reply moves
// the panel to the room, and the panel takes the form away.
class ChatCreateRoomPage : public engine::ViewBaseSkin {
public:
    static constexpr uint32_t CREATE = 1, JOIN = 2;
    static constexpr int MAX_NAME = 64, MAX_WELCOME = 300;
    static constexpr const char* NAME_REFUSED = "标题含敏感字符";
    static constexpr const char* WELCOME_REFUSED = "欢迎词含敏感字符";
    static constexpr const char* NAME_INPUT = "roomNameInput";
    static constexpr const char* WELCOME_INPUT = "roomWelcomeInput";
    static constexpr const char* CONFIRM_BUTTON = "roomConfirm";

    // Called with the back button's tap, or with nothing.
    using HideFunction = std::function<void(const std::any& event)>;

    ChatCreateRoomPage(HideFunction hide, double viewWidth, double viewHeight = 0);

    // 1 create, 2 join; builds the blocks; ignored once a mode is set.
    void setType(uint32_t index);
    uint32_t type() const { return _type; }

    // The confirm button's work, in order: the name check, the welcome check,
    // then the request (a join of a room already held is refused).
    void onConfirm();

    const std::shared_ptr<rt::TextInput>& nameInput() const { return _name; }
    const std::shared_ptr<rt::TextInput>& welcomeInput() const { return _welcome; }
    const std::shared_ptr<engine::JTextField>& nameCounter() const { return _nameCounter; }
    const std::shared_ptr<engine::JTextField>& welcomeCounter() const { return _welcomeCounter; }
    const std::shared_ptr<GreenButton>& confirmButton() const { return _confirm; }
    const ChatPageParts::Ribbon& ribbon() const { return _ribbon; }

    void dispose() override;

protected:
    void initilize() override;

private:
    double block(double y, const std::string& heading, bool html, int maxChars, double inputHeight,
                 std::shared_ptr<engine::JTextField>& counter, std::shared_ptr<rt::TextInput>& input);
    void onChange();

    HideFunction _hide;
    uint32_t _type = 0;
    ChatPageParts::Ribbon _ribbon;
    std::shared_ptr<rt::TextInput> _name;
    std::shared_ptr<rt::TextInput> _welcome;
    std::shared_ptr<engine::JTextField> _nameCounter;
    std::shared_ptr<engine::JTextField> _welcomeCounter;
    std::shared_ptr<GreenButton> _confirm;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
