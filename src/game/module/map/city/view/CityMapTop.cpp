/*
 * Fills the layer with untouchable pictures from the layout's "item" rows, each at its row's own x
 * and y; they are added in file order, so later rows draw over earlier ones.
 */
#include "game/module/map/city/view/CityMapTop.h"

#include "game/data/CityData.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "runtime/display/Image.h"

namespace game {

void CityMapTop::initialize() {
    setTouchable(false);
    if (!CityData::cityDataFull) return;
    for (pugi::xml_node top : CityData::cityDataFull->mapTop) {
        for (pugi::xml_node item : top.children("item")) {
            rt::TexturePtr texture = CitySceneAssets::texture(item.attribute("icon").value());
            // A name without a picture costs just its own row; the rest are still placed.
            if (!texture) continue;
            auto image = std::make_shared<rt::Image>(texture);
            image->setX(item.attribute("x").as_int());
            image->setY(item.attribute("y").as_int());
            addChild(image);
        }
    }
}

}  // namespace game
