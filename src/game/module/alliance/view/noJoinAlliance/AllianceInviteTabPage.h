#pragma once

#include <memory>
#include <vector>

#include "engine/display/ITabPage.h"
#include "engine/display/JScrollContainer.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IGamesTips.h"
#include "game/module/alliance/interfaces/IAllianceApply.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JOpenList;
class JTabButtonPage;
}  // namespace engine

namespace game {

class EmptyListText;

class JTips;
class TabButton;

// One list of the player's side of the requests: the applications sent
// (row type 1) or the invitations received (row type 2).
class AllianceInviteSubPage : public engine::ViewBaseSkin, public engine::ITabPage, public IAllianceApply {
public:
    AllianceInviteSubPage(double width, double height, bool invitations)
        : ViewBaseSkin(width, height), _invitations(invitations) {}

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }

    // Shows the store's list of this page (IAllianceApply).
    void update() override;

    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    const std::shared_ptr<EmptyListText>& emptyText() const { return _empty; }
    void dispose() override;

private:
    bool _invitations;
    bool _inited = false;
    std::shared_ptr<engine::JOpenList> _list;
    std::shared_ptr<EmptyListText> _empty;
    InterFaceRegistration _registration;
};

// The applications the player sent.
class AllianceInviteSendTabPage : public AllianceInviteSubPage {
public:
    AllianceInviteSendTabPage(double width, double height) : AllianceInviteSubPage(width, height, false) {}
};

// The invitations the player received.
class AllianceInviteReceiveTabPage : public AllianceInviteSubPage {
public:
    AllianceInviteReceiveTabPage(double width, double height) : AllianceInviteSubPage(width, height, true) {}
};

// The third tab of a player without an alliance: two sub tabs, the
// applications sent and the invitations received, the latter shown first
// and badged with the server's count of invitations. Each change of sub
// tab empties the player's side of the store and asks for it again.
class AllianceInviteTabPage : public engine::JScrollContainer, public engine::ITabPage, public IGamesTips {
public:
    enum SubTab { SEND_TAB, RECEIVE_TAB };
    static constexpr double TAB_HEIGHT = 60;
    static constexpr const char* SEND_TAB_NAME = "allianceInvite:sendTab";
    static constexpr const char* RECEIVE_TAB_NAME = "allianceInvite:receiveTab";

    AllianceInviteTabPage(double width, double height) : JScrollContainer(width, height) {}

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }

    // The invitations' badge (IGamesTips).
    void updateGameTips() override;

    const std::shared_ptr<engine::JTabButtonPage>& tabs() const { return _tabs; }
    const std::shared_ptr<AllianceInviteSendTabPage>& sendPage() const { return _send; }
    const std::shared_ptr<AllianceInviteReceiveTabPage>& receivePage() const { return _receive; }
    const std::shared_ptr<JTips>& badge() const { return _badge; }

    void dispose() override;

private:
    void onSubTabChange();

    bool _inited = false;
    std::shared_ptr<engine::JTabButtonPage> _tabs;
    std::shared_ptr<AllianceInviteSendTabPage> _send;
    std::shared_ptr<AllianceInviteReceiveTabPage> _receive;
    std::shared_ptr<JTips> _badge;
    rt::ScopedListener _change;
    InterFaceRegistration _registration;
};

}  // namespace game
