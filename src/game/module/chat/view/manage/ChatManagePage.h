#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IChangeWelcome.h"
#include "game/module/chat/interfaces/IRoomList.h"
#include "game/module/chat/view/ChatPageParts.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace engine {
class JOpenList;
class JTabButtonGroup;
class JTextField;
}  // namespace engine

namespace game {

// The page on which a room's owner manages the members (by role groups),
// sets the welcome and dismisses the room, and on which the alliance's
// leader sets the alliance chat's welcome. Room mode: type 3 with a room id
// above 0; alliance mode: type 2 with room 0. It writes no store.
class ChatManagePage : public engine::ViewBaseSkin, public IRoomList, public IChangeWelcome {
public:
    static constexpr uint32_t ALLIANCE = 2, ROOM = 3;
    static constexpr int MAX_WELCOME = 250;
    static constexpr const char* WELCOME_REFUSED = "文字含敏感字符";
    static constexpr const char* WELCOME_INPUT = "manageWelcomeInput";

    // Called with the tap or the dialog's close event, or with nothing.
    using HideFunction = std::function<void(const std::any& event)>;

    ChatManagePage(HideFunction hide, double viewWidth, double viewHeight = 0);

    // 2 selects the management tab and disables the members tab.
    void setType(uint32_t value);
    uint32_t type() const { return _type; }
    // Fills the list for the selected tab.
    void setRoomId(uint32_t value);
    uint32_t roomId() const { return _roomId; }

    void updateRoomList(uint32_t roomId) override;
    void update(const std::string& text, bool afterSet) override;

    // The welcome sub-page, the save on leaving the input, and the back button.
    void showWelcome();
    void saveWelcome();
    void onBack();
    // The dismiss row: asks first.
    void askDismiss();
    // Opens the member pop-up.
    void onMember(uint32_t memberId, uint32_t identity);

    const std::shared_ptr<engine::JTabButtonGroup>& tabs() const { return _tabs; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    const std::shared_ptr<rt::TextInput>& welcomeInput() const { return _welcome; }
    const std::shared_ptr<engine::JTextField>& welcomeCounter() const { return _counter; }
    const std::shared_ptr<rt::Sprite>& welcomeBlock() const { return _welcomeBlock; }
    const ChatPageParts::Ribbon& ribbon() const { return _ribbon; }
    bool onWelcome() const { return _welcomeBlock && _welcomeBlock->visible(); }

    void dispose() override;

protected:
    void initilize() override;

private:
    void fillList();
    void buildWelcome();
    bool roomMode() const { return _roomId > 0; }

    HideFunction _hide;
    uint32_t _type = 0;
    uint32_t _roomId = 0;
    ChatPageParts::Ribbon _ribbon;
    std::shared_ptr<engine::JTabButtonGroup> _tabs;
    std::shared_ptr<engine::JOpenList> _list;
    std::shared_ptr<rt::Sprite> _welcomeBlock;
    std::shared_ptr<rt::TextInput> _welcome;
    std::shared_ptr<engine::JTextField> _counter;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
