#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/customUI/Skin/UplevSkin.h"

namespace rt {
class Check;
}

namespace game {

class BuildAndUplevPage;
class BuildUplevCfgVo;

// The view of the build and upgrade panel: the building band with the
// target level, the two time lines (the level's time before and after the
// build-speed bonus), the instant button (the base's left button) with its
// gold price, the normal button (the base's right one), the one-key box of
// an upgrade that can go up to the highest level of the type, and the page
// with awards and requirements. The page's check picks what shows (`changShowType`).
class BuildAndUplevSkin : public UplevSkin {
public:
    // 1 prerequisites missing; 2 queue full or costs not covered; 3 everything met.
    static constexpr uint32_t SHOW_CONDITION_NO = 1;
    static constexpr uint32_t SHOW_INSTANT_ONLY = 2;
    static constexpr uint32_t SHOW_ALL = 3;

    BuildAndUplevSkin();

    void setBuildType(uint32_t value) { _buildType = value; }
    uint32_t buildType() const { return _buildType; }
    void setBuildLevel(uint32_t value) { _buildLevel = value; }
    // The level to request: the highest level of the type while the one-key box is ticked.
    uint32_t buildLevel() const;
    // The time price; reading gives the instant price (time and missing
    // resources), none when the shop prices one of them not at all.
    void setBuildnowspend(std::optional<uint64_t> value);
    std::optional<uint64_t> buildnowspend() const;
    std::optional<uint64_t> resMoney() const { return _resMoney; }
    void setStaticVo(std::shared_ptr<const BuildUplevCfgVo> row) { staticVo = std::move(row); }
    std::shared_ptr<const BuildUplevCfgVo> staticVo;
    const std::shared_ptr<BuildAndUplevPage>& page() const { return _page; }
    uint32_t currentShowType() const { return _currentShowType; }
    const std::shared_ptr<rt::Check>& onkeyup() const { return _onkeyup; }
    // The page's answer: show type, the buttons' states and the missing price.
    void onCheck(bool queueFree, bool prerequisitesMet, bool costsCovered);
    void changShowType(uint32_t type);
    void changeToUplev(bool upgrade);
    // The one-key box under its caption, made once.
    void oneKeyUp();
    void onHelp() override;
    // The highest level of the type in the city.
    uint32_t oneKeyLevel() const;

    const std::shared_ptr<engine::JTextField>& oneKeyCaption() const { return _oneKeyCaption; }

    // The summed row of the levels from `from` up to `top` (costs, awards and
    // time; prerequisites and effects of the top level) and the time they
    // take after the bonus, the levels below the top within the free allowance free.
    struct OneKeyTotal {
        std::shared_ptr<const BuildUplevCfgVo> row;
        uint32_t time = 0;
    };
    static OneKeyTotal oneKeyTotal(uint32_t type, uint32_t from, uint32_t top);
    // The build-speed factor of the player: 1 + bonus / 10000.
    static double speedFactor();

    void dispose() override;

protected:
    void initialize() override;
    std::optional<uint64_t> instantPrice() const override { return buildnowspend(); }
    void placeNormalButtons() override;

private:
    void onOneKeyChange();
    void applyRow(std::shared_ptr<const BuildUplevCfgVo> row, uint32_t time, uint32_t gaugeLevel);
    // The one-key box and its caption span the gap between the two buttons,
    // clear of the time lines above the buttons.
    void fitOneKeyBox();

    uint32_t _buildType = 0;
    uint32_t _buildLevel = 0;
    std::optional<uint64_t> _buildnowspend = 0;
    std::optional<uint64_t> _resMoney = 0;
    uint32_t _currentShowType = 0;
    std::shared_ptr<rt::Check> _onkeyup;
    std::shared_ptr<engine::JTextField> _oneKeyCaption;
    std::shared_ptr<BuildAndUplevPage> _page;
};

}  // namespace game
