#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/module/activitys/logic/ActivityLogic.h"

namespace rt {
class Image;
}

namespace engine {
class JTextField;
}

namespace game {

class NumbClip;

// One reward of a point stage: its count, icon and name, the stage's points,
// whether the player has reached them, and what the reward is worth in gold.
// Its data is the index of an entry of the block's award list.
class ActivityDefailListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 80;
    // The shop whose prices give a reward's gold value, and the item worth its data value.
    static constexpr uint32_t GOLD_SHOP = 1001;
    static constexpr int32_t GOLD_ITEM = 300006;

    // What a block tells its rows, each block its own: its award list and the stage's points.
    struct Stage {
        std::vector<ActivityAward> awards;
        uint32_t stagePoints = 0;
    };

    ActivityDefailListItem(uint32_t w, uint32_t pointX, uint32_t stateX, std::shared_ptr<const Stage> stage)
        : _w(w), _pointX(pointX), _stateX(stateX), _stage(std::move(stage)) {}

    // The gold value of an award: the shop's price times the amount, or the
    // data value of the gold item the shop does not sell; else 0.
    static uint32_t goldValue(const ActivityAward& award);
    // Reached once the player's points, all 64 bits of them, are at least the stage's.
    static bool reached(uint64_t points, uint32_t stage) { return points >= stage; }

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _w; }
    double getHeight() const override { return HEIGHT; }

    uint32_t moneyValue() const { return _moneyValue; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& pointText() const { return _point; }
    // "img_Yes" or "img_No".
    const std::string& stateName() const { return _stateName; }

    void dispose() override;

private:
    uint32_t _w, _pointX, _stateX;
    std::shared_ptr<const Stage> _stage;
    uint32_t _moneyValue = 0;
    std::string _stateName;
    std::shared_ptr<NumbClip> _count;
    std::shared_ptr<rt::Sprite> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _point;
    std::shared_ptr<rt::Image> _state;
};

}  // namespace game
