#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/customUI/unit/EquipUnit.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
}

namespace game {

// A catalogue tile of one equipment type: the picture on the tile's ground
// and quality frame, with an optional caption centred under it. Make it with
// `JUnit::create<ForgeUint>()`.
class ForgeUint : public EquipUnit {
public:
    static constexpr const char* BACKGROUND = "img_forgeEquipUint";
    static constexpr double CAPTION_SIZE = 16;

    ForgeUint();

    // Adds the caption (once) with that text, centred under the tile.
    void addText(const std::string& text);
    const std::shared_ptr<engine::JTextField>& txt() const { return _txt; }
    // Centres the caption again after its text changed.
    void changeTxtLayOut();
    // The frame of a colour grade (grade 0: the empty frame of `kind`), centred.
    void upEquipColor(uint32_t colour, uint32_t kind = 0);
    const std::string& colourFrameName() const { return _frameName; }

    void dolayout() override;
    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> _txt;
    std::shared_ptr<rt::Image> _frame;
    std::string _frameName;
};

}  // namespace game
