#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/BaseSprite.h"

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace engine {
class JTextField;
}

namespace game {

// One node of a chapter page: the stage's picture (open, locked or boss),
// its name, the lock, the passed stamp and the energy plate; or, once given
// an award state, the chapter's award chest.
class MapCheckPointItem : public engine::BaseSprite {
public:
    static constexpr uint32_t NO_LOCK = 0;
    static constexpr uint32_t LOCK = 1;
    static constexpr uint32_t BOSS = 2;
    static constexpr uint32_t GOLD = 0xE3B068;
    static constexpr uint32_t GREY = 0x888888;

    MapCheckPointItem();

    uint32_t state() const { return _state; }
    void setState(uint32_t value);
    const std::string& itemName() const { return _itemName; }
    void setItemName(const std::string& value);
    bool lockBo() const { return _lockBo; }
    void setLockBo(bool value);
    bool passVisible() const;
    void setPassVisible(bool value);
    uint32_t energyValue() const { return _energyValue; }
    void setEnergyValue(uint32_t value);
    // Set: the node is the chest, collected (true) or waiting.
    std::optional<bool> awardState() const { return _awardState; }
    void setAwardState(bool collected);

    // The node picture's size, where the page lays the nodes out.
    double nodeWidth() const { return _nodeWidth; }
    double nodeHeight() const { return _nodeHeight; }

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& plateText() const { return _plateText; }
    const std::shared_ptr<rt::Image>& lockIcon() const { return _lock; }
    const std::shared_ptr<rt::Image>& chestImage() const { return _chest; }
    const std::string& imageName() const { return _imageName; }
    const std::string& chestName() const { return _chestName; }

    void dispose() override;

private:
    void placePlate(double width);

    uint32_t _state = NO_LOCK;
    std::string _itemName;
    bool _lockBo = true;
    uint32_t _energyValue = 0;
    std::optional<bool> _awardState;
    double _nodeWidth = 140, _nodeHeight = 110;
    std::string _imageName, _chestName;
    std::shared_ptr<rt::Image> _image, _lock, _pass, _chest;
    std::shared_ptr<rt::Scale9Image> _plate;
    std::shared_ptr<engine::JTextField> _name, _plateText;
};

}  // namespace game
