#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "game/module/map/country/view/buildUI/ArmyDetailListItem.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JList;
}

namespace game {

class CloseButton;

// The troops of one of the player's own marches: their total, the lord hero
// when he marches with them, and one row per troop type. Opened with
// "heroState" and "idMarch" (the opener then asks for the troops); it fills
// itself once from the answer to that march's troop query, and its close
// button stands from the start, so an answer that never comes leaves it
// closable.
class ArmyDetailSuspendRender : public SuspendRender, public ICountryMarchOperateRespond {
public:
    static constexpr const char* NAME = "ArmyDetailSuspendRender";
    static constexpr uint32_t TROOPS_ACTION = 5;
    static constexpr double lerning = 20;

    // The content built from an answer.
    struct Content {
        std::vector<ArmyDetailEntry> armys;
        uint64_t resource = 0;
    };

    ArmyDetailSuspendRender();

    void showRender(const std::any& data) override;
    void respondMarchOperate(const MapMarchOperateReceiveVo& reply) override;
    // Builds the hero block at `y`; returns the height below it.
    double createHero(const std::string& name, const std::string& lev, double y);
    static Content contentOf(const MapMarchOperateReceiveVo& reply);

    uint32_t heroState = 0;
    bool inited() const { return _inited; }
    const std::shared_ptr<CloseButton>& closeButton() const { return _close; }
    const std::shared_ptr<engine::JList>& list() const { return _list; }
    // The total shown, "" without a total block.
    std::string totalText() const;
    void dispose() override;

private:
    void build(const Content& content);

    UInt64 _idMarch;
    bool _inited = false;
    std::shared_ptr<CloseButton> _close;
    std::shared_ptr<engine::JList> _list;
    std::shared_ptr<rt::DisplayObject> _total;
    std::string _totalText;
    rt::ScopedListener _closeListener;
    InterFaceRegistration _registration;
};

}  // namespace game
