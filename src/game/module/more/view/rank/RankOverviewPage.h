#pragma once

#include <memory>

#include "engine/display/ITabPage.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/more/interfaces/IRankTopList.h"
#include "game/module/more/interfaces/IRankTopListAlliance.h"

namespace engine {
class JList;
}

namespace game {

// One tab of the rankings panel: the leader of every ranking of its kind
// (players or alliances), one row each in the order the server sent them.
// It listens for the overview of its kind; an overview that arrives while
// its tab is not shown is dropped, and only lines of its kind are shown.
class RankOverviewPage : public engine::ViewBaseSkin,
                         public engine::ITabPage,
                         public IRankTopList,
                         public IRankTopListAlliance {
public:
    static constexpr double LIST_X = 20;

    RankOverviewPage(double width, double height, bool isUser);

    bool isUser() const { return _isUser; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    // The tab bar asks at every selection; the list is built the first time.
    bool isInited() const override { return false; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override { rt::DisplayObject::removeFromParent(dispose); }

    void updateUser(const RankTopListReceiveVo& data) override;
    void updateAllianceRank(const RankTopListReceiveVo& data) override;

    void dispose() override;

private:
    void showLines();

    bool _isUser;
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
