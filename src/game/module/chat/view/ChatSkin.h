#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/OnceAFrame.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IChat.h"
#include "game/interfaces/IGamesTips.h"
#include "game/module/chat/interfaces/IRoomList.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class DelayedCall;
class Tween;
}  // namespace rt
namespace engine {
class JButton;
class JTabButtonGroup;
class JTextField;
}  // namespace engine

namespace game {

class ChatFriendVo;
class ChatList;
class JTips;
class TabButton;
class TextSendBox;

// The chat panel: the world and alliance tabs, a header with the channel's
// name and the manage button, the line list of the channel on screen and
// the send box. The side page of friends and rooms slides in from the right
// with the whole panel; one overlay page at a time (room creation or
// joining, friend search, management) lies over the list and the send box.
// Everything shown comes from the chat store and the player record.
class ChatSkin : public PanelBaseSkin, public IChat, public IRoomList, public IGamesTips {
public:
    static constexpr uint32_t WORLD = 0;
    static constexpr uint32_t ALLIANCE = 1;
    // The tab to open on; the opener may choose it first, and closing stores the tab on screen.
    static inline uint32_t TEMP_INDEX = WORLD;
    static constexpr uint32_t MAX = 200;
    static constexpr double FIRST_TAB_DELAY = 0.1;
    static constexpr double SLIDE_TIME = 0.1;
    // What of the panel stays on screen at the left while the side page is out.
    static constexpr double SIDE_PAGE_MARGIN = 100;
    static constexpr double TAB_HEIGHT = 60, HEADER_HEIGHT = 50, SEND_BOX_HEIGHT = 100;

    static constexpr const char* CLOSE_BUTTON = "chatClose";
    static constexpr const char* SIDE_BUTTON = "chatSideButton";
    static constexpr const char* MANAGE_BUTTON = "chatManage";
    static constexpr const char* INPUT_NAME = "chatInput";
    static constexpr const char* SEND_BUTTON = "chatSend";

    enum class Overlay { None, CreateOrJoin, Search, Manage };

    // The tab the window shows: the alliance tab only for a player in an alliance.
    static uint32_t shownTab();

    // Called by the close button; the mediator closes the panel.
    void setCloseFunction(std::function<void()> close) { _close = std::move(close); }

    void update(uint32_t type, uint32_t id) override;
    void updateRoomList(uint32_t roomId) override;
    void updateGameTips() override;

    // The channels.
    void showWorld();
    void showAlliance();
    void showRoom(uint32_t roomId);
    void showFriend(uint32_t friendId);
    // From the side page: a room, or a private chat (the friend's record).
    void openRoom(uint32_t roomId);
    void openFriend(const ChatFriendVo& vo);

    void onSendHandler();
    void onManage();

    // The side page: slides it in (building it) or back (dropping it).
    void toggleSidePage();
    bool sidePageOpen() const { return _sideOpen; }
    bool sidePageMoving() const { return _slide != nullptr; }
    const rt::DisplayObjectPtr& sidePage() const { return _sidePage; }

    // The overlay pages: opened by the side page's rows and the manage button.
    void openCreateOrJoin(uint32_t kind);
    void openSearch(uint32_t kind);
    void openManagePage();
    // Back from a page: the list and the send box show what they showed before.
    void closeCreateOrJoin();
    void closeManagePage(bool roomDissolved = false);
    Overlay overlay() const { return _overlayKind; }
    const rt::DisplayObjectPtr& overlayPage() const { return _overlayPage; }

    // -1 when no tab is selected (a room or a private chat is on screen).
    int selectedTab() const;
    const std::shared_ptr<ChatList>& list() const { return _list; }
    const std::shared_ptr<TextSendBox>& sendBox() const { return _sendBox; }
    const std::shared_ptr<engine::JTabButtonGroup>& tabs() const { return _tabGroup; }
    const std::shared_ptr<JTips>& allianceBadge() const { return _badge; }
    const std::shared_ptr<engine::JTextField>& channelTitle() const { return _title; }
    const std::shared_ptr<engine::JButton>& manageButton() const { return _manage; }
    const std::shared_ptr<engine::JButton>& sideButton() const { return _side; }
    const std::shared_ptr<engine::JButton>& closeButton() const { return _closeButton; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void buildTopBar();
    void buildTabs(double width);
    void buildHeader(double width);
    void onTabChange();
    void showFirstTab();
    // Empties the list and gives it the channel's lines, the newest at the bottom.
    void showLines(uint32_t type, uint32_t id, uint32_t nextPage);
    void setOverlay(Overlay kind, rt::DisplayObjectPtr page);
    void closeOverlay();
    void slideSidePageBack();
    void onSlideEnd();
    // The manage button hides under a page and comes back as it was, unless a channel's view sets it anew.
    void restoreManageButton();
    void clearTabSelection();
    void reselectTab(int tab);
    void countUnread(uint32_t type, uint32_t id);
    void dispatch(const std::string& event, std::any data);

    std::function<void()> _close;
    std::shared_ptr<engine::JButton> _closeButton, _side, _manage;
    std::shared_ptr<engine::JTabButtonGroup> _tabGroup;
    std::vector<std::shared_ptr<TabButton>> _tabButtons;
    std::shared_ptr<JTips> _badge;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<ChatList> _list;
    std::shared_ptr<TextSendBox> _sendBox;
    rt::DisplayObjectPtr _sidePage;
    rt::DisplayObjectPtr _overlayPage;
    Overlay _overlayKind = Overlay::None;
    // The tab that was selected when the create or join page opened; -2 for none.
    int _rememberedTab = -2;
    std::optional<bool> _manageUnderPage;
    bool _sideOpen = false;
    // Where the panel stands while the side page is in.
    double _restX = 0;
    uint32_t _chatLevel = 0;
    std::shared_ptr<rt::DelayedCall> _firstTab;
    // The list on screen is drawn again once a frame at most, however many lines arrived: the
    // kind and id of the last line that asks for it.
    uint32_t _redrawType = 0, _redrawId = 0;
    engine::OnceAFrame _redraw{[this] { redraw(_redrawType, _redrawId); }};
    std::shared_ptr<rt::Tween> _slide;
    std::vector<rt::ScopedListener> _listeners;

    void redrawSoon(uint32_t type, uint32_t id);
    void redraw(uint32_t type, uint32_t id);
    // Held while the panel lives, for the dialogs it opens.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    InterFaceRegistration _registration;
};

}  // namespace game
