#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ISearchName.h"
#include "game/module/chat/interfaces/IFreind.h"
#include "game/module/chat/view/ChatPageParts.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class TextInput;
}

namespace engine {
class JList;
class JOpenList;
class JScrollContainer;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class TitleBiaoTi;

// The friend pages of the chat: kind 1 searches players by name and asks
// them to be friends; kind 2 lists the requests received (accept, refuse)
// and those sent. The kind is set once. A search page shows every search
// answer that arrives while it is open, whoever asked.
class FriendSearchPage : public engine::ViewBaseSkin, public ISearchName, public IFreind {
public:
    static constexpr uint32_t SEARCH = 1, REQUESTS = 2;
    // The friend search's range of the player search.
    static constexpr uint32_t SEARCH_RANGE = 0;
    // Player names are at most 32 bytes; this keeps a typed name well inside one frame.
    static constexpr int MAX_NAME_CHARS = 32;
    static constexpr const char* INPUT_NAME = "friendSearchInput";
    static constexpr const char* BUTTON_NAME = "friendSearchButton";

    // The panel's hide function, which the page itself never calls.
    FriendSearchPage(std::function<void(const std::any&)> hide, double viewWidth, double viewHeight);

    void setType(uint32_t kind);
    uint32_t type() const { return _kind; }

    void onSearch();
    void update(const std::vector<std::shared_ptr<UserNameInfo>>& players) override;
    void updateFriend() override;

    const std::shared_ptr<rt::TextInput>& input() const { return _input; }
    const std::shared_ptr<GreenButton>& searchButton() const { return _button; }
    const std::shared_ptr<engine::JList>& results() const { return _results; }
    const std::shared_ptr<engine::JOpenList>& receivedList() const { return _received; }
    const std::shared_ptr<engine::JOpenList>& sentList() const { return _sent; }
    const std::shared_ptr<TitleBiaoTi>& sentHeading() const { return _sentHeading; }
    const ChatPageParts::Ribbon& ribbon() const { return _ribbon; }

    void dispose() override;

protected:
    void initilize() override;

private:
    void buildSearch();
    void buildRequests();
    void fillRequests();

    std::function<void(const std::any&)> _hide;
    uint32_t _kind = 0;
    ChatPageParts::Ribbon _ribbon;
    std::shared_ptr<rt::TextInput> _input;
    std::shared_ptr<GreenButton> _button;
    std::shared_ptr<engine::JList> _results;
    std::shared_ptr<engine::JScrollContainer> _scroll;
    std::shared_ptr<TitleBiaoTi> _receivedHeading;
    std::shared_ptr<TitleBiaoTi> _sentHeading;
    std::shared_ptr<engine::JOpenList> _received;
    std::shared_ptr<engine::JOpenList> _sent;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
