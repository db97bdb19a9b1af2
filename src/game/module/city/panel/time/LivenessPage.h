#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/ITabPage.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/city/interfaces/ILiveness.h"
#include "runtime/anim/IAnimatable.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JScrollContainer;
class JTextField;
}  // namespace engine

namespace rt {
class Scale9Image;
}

namespace game {

class LiveItem;
class LiveJT;

// The daily points tab: today's points and the time to the daily reset, the
// award chests over the points bar, and the daily deeds. Every build asks
// the server for the day's state; a chest's tap opens its claim pop-up.
class LivenessPage : public rt::Sprite, public engine::ITabPage, public ILiveness, public rt::IAnimatable {
public:
    static constexpr double HEADER_HEIGHT = 280;
    static constexpr double BAR_HEIGHT = 14;

    LivenessPage(double width, double height);
    ~LivenessPage() override;

    bool isInited() const override { return _inited; }
    void initView() override;
    rt::DisplayObjectPtr view() override { return shared_from_this(); }
    void removeFromParent(bool dispose = false) override;

    void updateLiveness() override;
    // The reset countdown.
    void advanceTime(double seconds) override;
    // A chest's tap (index counted from 1) opens its claim pop-up.
    void onChest(uint32_t awardIndex);

    // Refreshes the tab badge after every refresh; may be empty.
    std::function<void()> updateTips;

    const std::vector<std::shared_ptr<LiveJT>>& chests() const { return _chests; }
    const std::vector<std::shared_ptr<LiveItem>>& cells() const { return _cells; }
    const std::shared_ptr<engine::JTextField>& pointsText() const { return _points; }
    const std::shared_ptr<engine::JTextField>& resetText() const { return _reset; }
    double barValue() const { return _barValue; }
    double barMaximum() const { return _barMaximum; }

    void dispose() override;

private:
    void buildChests();
    void buildCells();
    void stopCountdown();

    double _width;
    double _height;
    bool _inited = false;
    bool _counting = false;
    std::shared_ptr<engine::JTextField> _points;
    std::shared_ptr<engine::JTextField> _reset;
    std::shared_ptr<engine::JScrollContainer> _strip;
    std::shared_ptr<engine::JScrollContainer> _grid;
    std::shared_ptr<rt::Scale9Image> _barTrack;
    std::shared_ptr<rt::Scale9Image> _barFill;
    double _barLength = 0;
    double _barValue = 0;
    double _barMaximum = 0;
    std::vector<uint32_t> _thresholds;
    std::vector<std::shared_ptr<LiveJT>> _chests;
    std::vector<std::shared_ptr<LiveItem>> _cells;
    InterFaceRegistration _registration;
};

}  // namespace game
