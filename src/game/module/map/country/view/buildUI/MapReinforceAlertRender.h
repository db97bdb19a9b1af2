#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class ProgressTime;

// The reinforce dialog of a tapped city or holy land, opened with {id64,
// embassy, reachEmbassy}: how full the target's embassy is, and a button
// that hands a reinforcement (type 6, capped at the room left) to the
// send-troops panel with its general slot covered.
class MapReinforceAlertRender : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "MapReinforceAlertRender";
    static constexpr double WIDTH = 540, HEIGHT = 360;

    MapReinforceAlertRender();
    ~MapReinforceAlertRender() override;

    void showRender(const std::any& data) override;
    void onReinforce();
    // The room left in the embassy, never below 0.
    uint32_t room() const { return _embassy > _reachEmbassy ? _embassy - _reachEmbassy : 0; }

    const std::shared_ptr<ProgressTime>& bar() const { return _bar; }
    const std::shared_ptr<engine::JTextField>& roomText() const { return _roomText; }
    const std::shared_ptr<engine::JTextField>& titleText() const { return _title; }
    const std::shared_ptr<engine::JButton>& reinforceButton() const { return _reinforce; }

    void dispose() override;

private:
    std::string _id;
    uint32_t _embassy = 0, _reachEmbassy = 0;
    std::shared_ptr<ProgressTime> _bar;
    std::shared_ptr<engine::JTextField> _roomText, _title;
    std::shared_ptr<engine::JButton> _reinforce, _cancel;
    rt::ScopedListener _closeListener;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
