#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class MapBuildReceiveVo;
class MapHolyDataReceiveVo;
class OperationButton;
class TitleRed;

// The pop-over of the holy land at the centre of a kingdom: its holder with
// VIP tag and alliance, the kingdom and address, and its state with the
// time left, counted down each second and changed live by the server. It
// scouts, attacks and rallies against a holy land held by others, or
// reinforces one held by the player or the player's alliance; it opens the
// titles panel and the information text.
class MapHolyLandRender : public SuspendRender {
public:
    static constexpr const char* ID = "MapHolyLandRender";
    static constexpr double WIDTH = 540, HEIGHT = 520, BUTTON_HEIGHT = 60;

    explicit MapHolyLandRender(double width = WIDTH, double height = HEIGHT);
    ~MapHolyLandRender() override;

    void showRender(const std::any& data) override;
    void dispose() override;

    void onScout();
    void onAttack();
    void onRally();
    void onInfo();
    void onEnter();
    void onCollect();
    // The state table: tip, scout and attack, the countdown, and the rally rule.
    void evaluate();

    bool supportMode() const { return _support; }
    const std::shared_ptr<MapHolyDataReceiveVo>& detail() const { return _vo; }
    const std::shared_ptr<TitleRed>& title() const { return _title; }
    const std::shared_ptr<engine::JTextField>& holderLine() const { return _holder; }
    const std::shared_ptr<engine::JTextField>& allianceLine() const { return _alliance; }
    const std::shared_ptr<engine::JTextField>& kingdomLine() const { return _kingdom; }
    const std::shared_ptr<engine::JTextField>& addressLine() const { return _address; }
    const std::shared_ptr<engine::JTextField>& tipLine() const { return _tip; }
    const std::shared_ptr<engine::JButton>& collectBtn() const { return _collectBtn; }
    const std::shared_ptr<engine::JButton>& infoBtn() const { return _infoBtn; }
    const std::shared_ptr<OperationButton>& enterBtn() const { return _enterBtn; }
    const std::shared_ptr<OperationButton>& scoutBtn() const { return _scoutBtn; }
    const std::shared_ptr<OperationButton>& rallyBtn() const { return _rallyBtn; }
    const std::shared_ptr<OperationButton>& attackBtn() const { return _attackBtn; }

private:
    void build();
    void onDetail(const std::shared_ptr<MapHolyDataReceiveVo>& detail);
    void close() { dispatchClose(); }

    double _width, _height;
    std::shared_ptr<MapBuildReceiveVo> _mapVo;
    std::shared_ptr<MapHolyDataReceiveVo> _vo;
    bool _support = false;
    bool _warRoom = false;
    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<engine::JTextField> _holder, _alliance, _kingdom, _address, _tip;
    std::shared_ptr<engine::JButton> _collectBtn, _infoBtn, _closeBtn;
    std::shared_ptr<OperationButton> _enterBtn, _scoutBtn, _rallyBtn, _attackBtn;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
