#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/ITabPage.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/ICountryMarchOwnerAdd.h"
#include "game/interfaces/ITimeQueue.h"
#include "game/module/city/panel/time/TypeObj.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
}

namespace game {

// The queue overview's tab of every timed job slot: build, research, the
// three task lists, troop training and marches, with the VIP slots, sorted
// running first, then idle, then those missing their building.
class TimeQueuePage : public rt::Sprite,
                      public engine::ITabPage,
                      public ITimeQueue,
                      public ICountryMarchOwnerAdd {
public:
    TimeQueuePage(double width, double height);

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    void updateTimeQueue() override;
    // An own march came: the march rows are read again.
    void addOwnerMarch(const MapMarchDataReceiveVo&) override { updateTimeQueue(); }

    // The rows of the stores as they stand, in the order shown.
    static std::vector<TypeObj> readRows();
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    // Asks the server for the player's own marches: the country map's
    // request, set when it registers its messages. Unset, nothing is asked.
    static inline std::function<void()> queryOwnerMarch;

    void dispose() override;

private:
    double _width;
    double _height;
    bool _inited = false;
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
