#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
}

namespace game {

class EquipGemstoneUint;
class TitleYellow;

// One gem slot of a piece: the slot's tile with its button under it and,
// when filled, the gem's attributes two to a line. An empty slot's button
// mounts (the fourth only once its research is done), a filled one's takes
// the gem out for coins. Its data is the slot index 0 to 3; a piece that
// has left the bag shows an empty slot whose button does nothing.
class EquipGemstoneListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 150, MARGIN = 25, BUTTON_HEIGHT = 50, LINE_HEIGHT = 30;
    static constexpr uint32_t SLOTS = 4;
    static constexpr uint32_t COIN_ITEMS_SORT = 101, COIN_EFFECT = 102;
    // The control input's name of a slot's button.
    static std::string buttonName(uint32_t slot) { return "gemSlotButton" + std::to_string(slot); }

    EquipGemstoneListItem(std::string pieceId, double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void onButton();

    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }
    uint32_t gemType() const { return _gemType; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }
    const std::shared_ptr<EquipGemstoneUint>& tile() const { return _tile; }
    const std::vector<std::shared_ptr<rt::DisplayObject>>& attributes() const { return _attributes; }

    void dispose() override;

private:
    enum class Action { NONE, MOUNT, REMOVE };

    void setButton(const std::string& label, const std::string& skin, Action action);
    void fitLabel();
    void showRemoval();

    std::string _pieceId;
    double _width;
    uint32_t _slot = 0;
    uint32_t _gemType = 0;
    Action _action = Action::NONE;
    std::shared_ptr<EquipGemstoneUint> _tile;
    std::shared_ptr<engine::JButton> _button;
    double _labelFontSize = 0;
    std::shared_ptr<TitleYellow> _band;
    std::vector<std::shared_ptr<rt::DisplayObject>> _attributes;
    rt::ScopedListener _tap;
};

}  // namespace game
