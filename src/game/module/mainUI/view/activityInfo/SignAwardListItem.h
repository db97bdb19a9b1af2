#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/configs/database/vo/ConfigPairs.h"

namespace rt {
class MovieClip;
}

namespace engine {
class JTextField;
}

namespace game {

class FirstUint;

// A day of the sign-in preview (data: the row index i, 0 to 6): a red strip
// with the row's title and the prizes of day `totalDay` + i, each a gift
// cell; a tap on a prize shows it. Equipment and the items of group 73 show
// their own names and the row one glow, over the last of them; other items
// read as a prop (300006 as the acer); a prize in neither table leaves its
// place empty.
class SignAwardListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 134;
    static constexpr double CELL_SCALE = 0.8;
    static constexpr uint32_t GLOW_EFFECT = 10009;
    static constexpr uint32_t ACER = 300006;
    static constexpr uint32_t OWN_NAME_GROUP = 73;

    // What a prize shows; no icon means no cell.
    struct PrizeLook {
        std::string icon;
        std::string label;
        bool glow = false;
    };
    static PrizeLook lookOf(uint32_t itemType);

    explicit SignAwardListItem(double width);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& titleText() const { return _titleText; }
    // One place per prize of the day, null where the prize has no cell.
    const std::vector<std::shared_ptr<FirstUint>>& cells() const { return _cells; }
    const std::vector<CfgItemTypeNum>& prizes() const { return _prizes; }
    // The place whose cell the glow stands on, or -1.
    int glowPlace() const { return _glowPlace; }
    const std::shared_ptr<rt::MovieClip>& glow() const { return _glow; }

    void dispose() override;

private:
    void clearRow();
    void requestGlow();
    void glowArrived(const std::vector<std::shared_ptr<rt::Texture>>& frames);

    double _width;
    std::shared_ptr<engine::JTextField> _titleText;
    double _cellsY = 0;
    std::vector<CfgItemTypeNum> _prizes;
    std::vector<std::shared_ptr<FirstUint>> _cells;
    int _glowPlace = -1;
    std::shared_ptr<rt::MovieClip> _glow;
    // Counts fills, so that frames arriving for an earlier fill are handed back.
    std::shared_ptr<uint32_t> _fill = std::make_shared<uint32_t>(0);
};

}  // namespace game
