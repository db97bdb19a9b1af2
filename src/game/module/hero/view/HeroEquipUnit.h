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

// One equipment slot of the hero screen: the piece's picture on the slot
// frame, a corner arrow (the plus, or the up-arrow when a better piece is
// owned) and, for an artifact, its life under the picture. Make it with
// `JUnit::create<HeroEquipUnit>()`.
class HeroEquipUnit : public EquipUnit {
public:
    static constexpr double SIZE = 96;
    static constexpr const char* PLUS = "img_add";
    static constexpr const char* UP = "img_generalsPropUpJt";

    HeroEquipUnit();

    // Picture, arrow and life box removed; the arrow goes back to the plus.
    void clear() override;
    void setArrowBo(bool value);
    bool arrowBo() const;
    void setArrowSkin(const std::string& name);
    const std::string& arrowSkin() const { return _arrowSkin; }
    // The life box, made once, with its text.
    void setLifeText(const std::string& text);
    const std::shared_ptr<engine::JTextField>& lifeText() const { return _life; }

    void dispose() override;

private:
    std::shared_ptr<rt::Image> _arrow;
    std::string _arrowSkin;
    std::shared_ptr<engine::JTextField> _life;
};

}  // namespace game
