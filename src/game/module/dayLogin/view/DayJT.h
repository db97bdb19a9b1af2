#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/render/Texture.h"

namespace rt {
class MovieClip;
}

namespace engine {
class JTextField;
}

namespace game {

class ItemUnit;

// A milestone chest of the sign-in window: its icon, its label with the
// pointer "img_vip_zhibiao" under it, the mark of its state, and on demand
// the looping glow of effect 10009 over the icon, whose frames it gives back
// when disposed.
class DayJT : public rt::Sprite {
public:
    static constexpr double CELL = 96;
    static constexpr double LABEL_HEIGHT = 26;
    static constexpr uint32_t GLOW_EFFECT = 10009;

    DayJT();

    void setUrl(const std::string& url);
    void setNameValue(const std::string& text);
    void setState(uint32_t value);
    uint32_t state() const { return _state; }
    // True starts the glow once; false changes nothing.
    void setEffect(bool value);
    bool glowWanted() const { return _glowWanted; }
    const std::shared_ptr<rt::MovieClip>& glow() const { return _glow; }
    const std::shared_ptr<ItemUnit>& itemUint() const { return _icon; }
    const rt::DisplayObjectPtr& mark() const { return _mark; }
    const std::shared_ptr<engine::JTextField>& label() const { return _label; }

    void dispose() override;

private:
    void glowArrived(const std::vector<rt::TexturePtr>& frames);
    void stopGlow();

    uint32_t _state = 0;
    bool _glowWanted = false;
    std::shared_ptr<ItemUnit> _icon;
    std::shared_ptr<engine::JTextField> _label;
    rt::DisplayObjectPtr _mark;
    std::shared_ptr<rt::MovieClip> _glow;
    // Lives as long as the chest, so that frames arriving after it are handed back.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
