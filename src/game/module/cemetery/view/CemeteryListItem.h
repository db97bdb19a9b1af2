#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}
namespace rt {
class Quad;
class Scale9Image;
}  // namespace rt

namespace game {

class GeneralItem;
class GreenButton;
class ProgressTime;

// One executed general of a graveyard, 220 high; its data is the general's
// id text. It shows the general, who executed it and how long ago; in the
// own graveyard also the revival countdown and the revive button, which
// asks for a revive card (or its price) and then sends the revival. Once
// the countdown has run out a dark red line tells what the training ground
// of the player's level keeps.
class CemeteryListItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 220;
    static constexpr double BAND_HEIGHT = 45;
    static constexpr double BUTTON_WIDTH = 160;
    static constexpr double BUTTON_HEIGHT = 60;
    static constexpr uint32_t EXPIRED_COLOUR = 0x7C0601;
    static constexpr double PROMPT_HEIGHT = 330;
    // The general tile's badge of an executed general.
    static constexpr int32_t EXECUTED = 5;

    // `playerId` 0 or the own city id: the own graveyard.
    CemeteryListItem(double width, const UInt64& playerId);
    ~CemeteryListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }

    bool ownGraveyard() const;
    // Opens the revive card prompt for the row's general.
    void onRevive();

    const std::shared_ptr<GeneralItem>& tile() const { return _tile; }
    const std::shared_ptr<engine::JTextField>& infoText() const { return _info; }
    const std::shared_ptr<engine::JTextField>& expiredText() const { return _expired; }
    const std::shared_ptr<ProgressTime>& timeBar() const { return _bar; }
    const std::shared_ptr<GreenButton>& reviveBtn() const { return _revive; }

    void dispose() override;

private:
    void onTimeOver();
    void stopBar();

    double _width;
    UInt64 _playerId;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<GeneralItem> _tile;
    std::shared_ptr<engine::JTextField> _info;
    std::shared_ptr<engine::JTextField> _expired;
    std::shared_ptr<rt::Quad> _band;
    std::shared_ptr<ProgressTime> _bar;
    std::shared_ptr<GreenButton> _revive;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
