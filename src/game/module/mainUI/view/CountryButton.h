#pragma once

#include <memory>
#include <vector>

#include "engine/display/BaseSprite.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ICountryMarchOwnerAdd.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerDisappare.h"
#include "game/module/map/country/interfaces/ICountryMarchOwnerUpdate.h"
#include "game/module/map/world/interfaces/IServerList.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

class JTips;
class WarButton;

// The country map's column: the mini map button at the left; at the right
// the server war button (while the cross-kingdom war is on), the march
// queue button with its count (while the player has marches out), which
// opens the march queue, and the campaign report button under it. The
// march queue and the server war button go at logout: the next account's
// marches and kingdom are its own.
class CountryButton : public engine::BaseSprite,
                      public ICountryMarchOwnerAdd,
                      public ICountryMarchOwnerUpdate,
                      public ICountryMarchOwnerDisappare,
                      public IServerList,
                      public IDataDispose {
public:
    explicit CountryButton(double height);

    void addOwnerMarch(const MapMarchDataReceiveVo&) override { updateMarchCount(); }
    void updateOwnerMarch(const MapMarchDataReceiveVo&) override { updateMarchCount(); }
    void disappareOwnerMarch(const MapMarchDisappareReceiveVo&) override { updateMarchCount(); }
    void updateServerList(uint32_t sAction) override;
    void dataDispose() override;

    const std::shared_ptr<WarButton>& warButton() const { return _war; }
    const std::shared_ptr<engine::JButton>& miniMapButton() const { return _miniMap; }
    const std::shared_ptr<engine::JButton>& marchQueueButton() const { return _marchQueue; }
    const std::shared_ptr<JTips>& marchTips() const { return _marchTips; }
    const std::shared_ptr<engine::JButton>& serverWarButton() const { return _serverWar; }

    void dispose() override;

private:
    void updateMarchCount();
    // Down the right edge under the zoom buttons, none covering another or the help button.
    void layoutRightEdge(double height);

    std::shared_ptr<engine::JButton> _miniMap;
    std::shared_ptr<engine::JButton> _marchQueue;
    std::shared_ptr<JTips> _marchTips;
    std::shared_ptr<engine::JButton> _serverWar;
    std::shared_ptr<WarButton> _war;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
