#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class MapMarchDataReceiveVo;
class ProgressTime;
class TitleYellow;

// A row of the march queue: the march's type icon and general, what it does
// and where it heads, its troops, its time or gathering bar, and four
// buttons: recall (or cancel the rally), troops, go to, speed up (or the
// war room). The row's data is a position in the own-march store.
class ArmyMarchingItem : public engine::JOpenListItem {
public:
    static constexpr double ICON_SIZE = 82;
    // Room for the icons, the bar and the button strip one under the other.
    static constexpr double MIN_HEIGHT = 190;

    ArmyMarchingItem(double width, double height);

    // Cancels the player's own rally: the war room's request, set when it
    // registers its panel. Unset, nothing is sent.
    static inline std::function<void(const UInt64&)> cancleRally;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return _height; }

    const std::optional<UInt64>& id64March() const { return _id64March; }
    uint32_t currentState() const { return _currentState; }
    bool goTo() const { return _goTo; }
    bool isRally() const { return _isRally; }
    const std::shared_ptr<engine::JImage>& typeIcon() const { return _typeIcon; }
    const std::shared_ptr<engine::JImage>& portrait() const { return _portrait; }
    const std::shared_ptr<engine::JTextField>& infoText() const { return _info; }
    const std::shared_ptr<engine::JTextField>& troopText() const { return _troops; }
    const std::shared_ptr<ProgressTime>& bar() const { return _bar; }
    // 0 recall, 1 troops, 2 go to, 3 speed up.
    const std::shared_ptr<engine::JButton>& button(size_t index) const { return _buttons.at(index); }

    void onRecall();
    void onTroops();
    void onGoTo();
    void onSpeedUp();

    void dispose() override;

private:
    std::shared_ptr<MapMarchDataReceiveVo> current() const;
    // Stopped, emptied and hidden.
    void clearBar();
    void showMovingBar();
    void showGatherBar(const MapMarchDataReceiveVo& march);

    double _width, _height;
    std::optional<UInt64> _id64March;
    std::shared_ptr<MapMarchDataReceiveVo> _vo;
    uint32_t _currentState = 0;
    bool _goTo = false;
    bool _isRally = false;
    std::shared_ptr<engine::JImage> _typeIcon, _portrait;
    std::shared_ptr<engine::JTextField> _info, _troops;
    std::shared_ptr<ProgressTime> _bar;
    std::shared_ptr<TitleYellow> _strip;
    std::array<std::shared_ptr<engine::JButton>, 4> _buttons;
    std::vector<rt::ScopedListener> _listeners;
    rt::ScopedListener _queueListener;
    bool _listensQueue = false;
};

}  // namespace game
