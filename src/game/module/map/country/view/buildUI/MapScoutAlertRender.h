#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

// The scout dialog of a tapped map object (opened with its id as decimal
// text): the target, the scouting time and cost the server tells for its
// cell, and a scout button that starts the scout march (type 1, no troops)
// itself. The object is looked up in the map store at each step; once it is
// gone nothing is asked or sent.
class MapScoutAlertRender : public AlertRender, public ICountryMarchOperateRespond {
public:
    static constexpr const char* RENDER_ID = "MapScoutAlertRender";
    static constexpr double WIDTH = 540, HEIGHT = 530;

    MapScoutAlertRender();

    void showRender(const std::any& data) override;
    void respondMarchOperate(const MapMarchOperateReceiveVo& reply) override;
    void onScout();

    const std::string& id() const { return _id; }
    const std::shared_ptr<engine::JTextField>& targetText() const { return _target; }
    const std::shared_ptr<engine::JTextField>& costText() const { return _cost; }
    const std::shared_ptr<engine::JTextField>& timeText() const { return _time; }
    const std::shared_ptr<engine::JButton>& scoutButton() const { return _scout; }
    const std::shared_ptr<engine::JButton>& cancelButton() const { return _cancel; }

    void dispose() override;

private:
    void build();

    std::string _id;
    std::shared_ptr<engine::JTextField> _target, _cost, _time;
    std::shared_ptr<engine::JButton> _scout, _cancel;
    rt::ScopedListener _closeListener;
    std::vector<rt::ScopedListener> _listeners;
    InterFaceRegistration _registration;
};

}  // namespace game
