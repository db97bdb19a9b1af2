#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class EquipCfgVo;
class EquipGemstonePage;
class EquipInfoVo;
class HeroEquipUnit;

// The gem inlay screen of one piece: the piece with its name and
// description, its four gem slots, and break down (not for artifacts;
// asking first when the piece is worn or holds gems) and get gems.
class EquipGemstoneSkin : public PanelBaseSkin {
public:
    static constexpr size_t BREAK_DOWN = 0, GET_GEMS = 1;
    static constexpr const char* BUTTON_NAMES[2] = {"gemBreakDownButton", "gemGetButton"};
    static constexpr double HEADER_HEIGHT = 140, MIN_HEADER_HEIGHT = 100, BAR_HEIGHT = 100,
                            BUTTON_WIDTH = 220, BUTTON_HEIGHT = 60;
    static constexpr uint32_t GEM_BOX_SORT = 405;

    explicit EquipGemstoneSkin(std::string pieceId);

    void onBreakDown();

    const std::string& pieceId() const { return _pieceId; }
    const std::shared_ptr<HeroEquipUnit>& tile() const { return _tile; }
    const std::shared_ptr<EquipGemstonePage>& page() const { return _page; }
    const std::array<std::shared_ptr<engine::JButton>, 2>& buttons() const { return _buttons; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void addHeader(double width, double height);
    void addBar(double top, double width);

    std::string _pieceId;
    std::shared_ptr<EquipInfoVo> _piece;
    std::shared_ptr<const EquipCfgVo> _row;
    std::shared_ptr<HeroEquipUnit> _tile;
    std::shared_ptr<EquipGemstonePage> _page;
    std::array<std::shared_ptr<engine::JButton>, 2> _buttons;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
