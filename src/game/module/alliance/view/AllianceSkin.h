#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IAllianceSmallAction.h"
#include "game/interfaces/IGamesTips.h"
#include "game/module/alliance/interfaces/IAllianceCreate.h"
#include "game/module/alliance/interfaces/IAllianceMemberInfo.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JTabButtonPage;
}

namespace game {

class AllianceCreatTabPage;
class AllianceDetailPage;
class AllianceInviteTabPage;
class AllianceJoinTabPage;
class JTips;
class TabButton;

// The alliance panel's view, of two faces: without an alliance three tabs
// (create, join, the player's applications and invitations), opening on
// the join tab; for a member the alliance's main page. The face changes
// only when the server reports the player's alliance (5008 action 8).
// Several alliance replies end here: a created or dismissed alliance is
// told, a new headline shown, the settings answer opens the management
// page, and a leader transfer asks for the main information shortly after.
class AllianceSkin : public PanelBaseSkin,
                     public IAllianceCreate,
                     public IAllianceMemberInfo,
                     public IAllianceSmallAction,
                     public IGamesTips {
public:
    static constexpr size_t TABS = 3;
    enum Tab { CREATE_TAB, JOIN_TAB, APPLY_TAB };
    static constexpr double TAB_HEIGHT = 70;
    static constexpr std::array<const char*, TABS> TAB_WORDS = {
        "alliance.noJoinAlliance.create", "alliance.noJoinAlliance.join", "alliance.noJoinAlliance.apply"};
    // Control names of the tabs.
    static constexpr std::array<const char*, TABS> TAB_NAMES = {"alliance:createTab", "alliance:joinTab",
                                                                "alliance:applyTab"};
    // The management page of the hub, which the settings answer opens.
    static constexpr uint32_t MANAGE_PAGE = 8;

    // The player's alliance or rank changed (IAllianceSmallAction).
    void updateSmallAction() override;
    // A membership answer (IAllianceMemberInfo): a transfer refreshes the main information.
    void updateInfo(const AllianceMemberReceiveVo* record) override;
    // A settings answer (IAllianceCreate).
    void update(const AllianceCreateReceiveVo* record) override;
    // The invitations' badge (IGamesTips).
    void updateGameTips() override;

    const std::shared_ptr<engine::JTabButtonPage>& tabPage() const { return _tabPage; }
    const std::array<std::shared_ptr<TabButton>, TABS>& tabButtons() const { return _tabButtons; }
    const std::shared_ptr<AllianceJoinTabPage>& joinPage() const { return _joinPage; }
    const std::shared_ptr<AllianceCreatTabPage>& createPage() const { return _createPage; }
    const std::shared_ptr<AllianceInviteTabPage>& invitePage() const { return _invitePage; }
    const std::shared_ptr<JTips>& inviteTips() const { return _inviteTips; }
    const std::shared_ptr<AllianceDetailPage>& detailPage() const { return _detailPage; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void buildNoAllianceFace();
    void buildMemberFace();
    void removeFace();
    void onTabChange();

    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JTabButtonPage> _tabPage;
    std::array<std::shared_ptr<TabButton>, TABS> _tabButtons;
    std::shared_ptr<AllianceJoinTabPage> _joinPage;
    std::shared_ptr<AllianceCreatTabPage> _createPage;
    std::shared_ptr<AllianceInviteTabPage> _invitePage;
    std::shared_ptr<JTips> _inviteTips;
    std::shared_ptr<AllianceDetailPage> _detailPage;
    rt::ScopedListener _tabListener;
    InterFaceRegistration _registration;
};

}  // namespace game
