#pragma once

#include <memory>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IAllianceHelp.h"
#include "game/interfaces/IDataDispose.h"
#include "game/interfaces/IGamesTips.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

class JTips;
class WatchTowerButton;

// The column over both maps: the alliance help button with its badge
// (alliance help requests, tip type 104) and the watchtower's alarm beside it.
// The help button goes at logout: the next account shows it only once its
// own alliance has requests open.
class CommButton : public engine::BaseSprite, public IAllianceHelp, public IGamesTips, public IDataDispose {
public:
    static constexpr uint32_t HELP_TIPS = 104;
    static constexpr double SIZE = 80;
    static constexpr const char* HELP_NAME = "allianceHelpButton";  // for the desktop's control input

    explicit CommButton(double height);

    void update(int32_t number = 0) override;
    void updateGameTips() override;
    void dataDispose() override;
    // Asks for the alliance's main information and opens its help page.
    static void onHelp();

    const std::shared_ptr<engine::JButton>& helpButton() const { return _help; }
    const std::shared_ptr<JTips>& helpTips() const { return _tips; }
    const std::shared_ptr<WatchTowerButton>& watchTowerButton() const { return _watchTower; }

    void dispose() override;

private:
    std::shared_ptr<engine::JButton> _help;
    std::shared_ptr<JTips> _tips;
    std::shared_ptr<WatchTowerButton> _watchTower;
    rt::ScopedListener _helpTap;
    InterFaceRegistration _registration;
};

}  // namespace game
