#pragma once

#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"
#include "engine/display/Gauge.h"
#include "runtime/display/Image.h"

namespace engine {

// A gauge centred on a background image (centred at its full width).
class GaugeUseBg : public BaseSprite {
public:
    GaugeUseBg(rt::TexturePtr backgroundTexture, rt::TexturePtr fillTexture);

    // The background, or the fill, takes the texture of that name from the UI
    // asset pack; its ratio is kept. An unknown name is logged and changes nothing.
    void changeSkin(const std::string& name);
    void changeGaugeSkin(const std::string& name);

    const std::shared_ptr<Gauge>& gauge() const { return _gauge; }
    const std::shared_ptr<rt::Image>& background() const { return _background; }

    void dispose() override;

private:
    std::shared_ptr<rt::Image> _background;
    std::shared_ptr<Gauge> _gauge;
};

}  // namespace engine
