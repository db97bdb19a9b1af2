#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/data/vo/pay/PayGiftReceiveVo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace game {

class GreenButton;
class ItemUnit;

// The card of one cumulative-recharge goal (its data is the goal id): what is
// still to recharge, the rewards, the progress bar and the claim button,
// which is enabled once the goal is reached.
class AwardBuyPageListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 430;
    static constexpr double FRAME_INSET = 40;
    static constexpr double FRAME_HEIGHT = 340;
    static constexpr double TEXT_SIDE = 30;
    static constexpr double TEXT_HEIGHT = 75;
    // The second divider stands this far above the card's bottom.
    static constexpr double LOWER_DIVIDER = 120;
    static constexpr double TILE_GAP = 30;
    static constexpr double BUTTON_HEIGHT = 60;

    AwardBuyPageListItem(double width, double height);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;

    std::shared_ptr<PayGiftReceiveVo> goal() const;
    void onClaim();

    const std::shared_ptr<engine::JTextField>& goalText() const { return _text; }
    const std::shared_ptr<rt::Image>& fill() const { return _fill; }
    const std::shared_ptr<rt::Sprite>& fillClip() const { return _clip; }
    const std::shared_ptr<rt::Image>& marker() const { return _marker; }
    const std::shared_ptr<GreenButton>& claimButton() const { return _claim; }
    const std::vector<std::shared_ptr<ItemUnit>>& tiles() const { return _tiles; }
    const std::vector<std::shared_ptr<engine::JTextField>>& labels() const { return _labels; }

    void dispose() override;

private:
    void releaseRewards();

    double _width;
    double _height;
    uint32_t _goalId = 0;
    bool _hasGoal = false;
    double _frameX = 0;
    double _frameY = 0;
    double _frameWidth = 0;
    std::shared_ptr<engine::JTextField> _text;
    std::shared_ptr<rt::Image> _barFrame;
    std::shared_ptr<rt::Sprite> _clip;
    std::shared_ptr<rt::Image> _fill;
    std::shared_ptr<rt::Image> _marker;
    std::shared_ptr<GreenButton> _claim;
    std::shared_ptr<rt::Sprite> _band;
    std::vector<std::shared_ptr<ItemUnit>> _tiles;
    std::vector<std::shared_ptr<engine::JTextField>> _labels;
    rt::ScopedListener _claimListener;
};

}  // namespace game
