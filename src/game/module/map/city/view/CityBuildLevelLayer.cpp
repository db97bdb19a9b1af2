/*
 * Gives each labelled building record a pooled level badge and keeps its picture, offset and
 * visibility in step with that record. The badges are made once, in initialize(); after that the
 * bus events refresh or hide existing ones and add none. The first fill and the later updates both
 * go through show(), so the two follow the same rules.
 */
#include "game/module/map/city/view/CityBuildLevelLayer.h"

#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/city/view/CityPlots.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "game/module/map/pools/CityPools.h"

namespace game {

void CityBuildLevelLayer::initialize() {
    setTouchable(false);
    listen(EventType::CITY_BUILD_UPDATE_INFO, [this](rt::Event& e) {
        if (const uint32_t* index = e.dataAs<uint32_t>()) updateSlot(*index);
    });
    listen(EventType::CITY_BUILD_RESET, [this](rt::Event&) {
        // Hidden, not removed: the next update of a slot can bring its badge back through show().
        for (const auto& badge : _badges) badge->setVisible(false);
    });
    std::vector<BuildDataVo>* list = CitySceneAssets::records();
    if (!list) return;
    for (const BuildDataVo& record : *list) {
        if (!CityPlots::labelled(record)) continue;
        std::shared_ptr<CityLevel> badge = CityLevelPool::getDisplay();
        badge->index = record.index;
        badge->setX(record.x);
        badge->setY(record.y);
        addChild(badge);
        _badges.push_back(badge);
        show(*badge, record);
    }
}

CityLevel* CityBuildLevelLayer::badgeOf(uint32_t index) const {
    for (const auto& badge : _badges)
        if (badge->index == index) return badge.get();
    return nullptr;
}

void CityBuildLevelLayer::show(CityLevel& badge, const BuildDataVo& record) {
    // The picture is chosen by level, so level 3 asks for "Level3". When there is no such texture
    // the badge keeps the picture it had.
    if (rt::TexturePtr picture = CitySceneAssets::texture("Level" + std::to_string(record.level)))
        badge.setFloorTexture(picture);
    auto common = CityLogic::getBuildStaticData(record.type);
    if (common) badge.moveFloor(common->levelOffsetsX, common->levelOffsetsY);
    // A type without its row has nothing to show.
    badge.setVisible(common && !CityPlots::isPlot(record.type) && CityPlots::drawn(record));
}

void CityBuildLevelLayer::updateSlot(uint32_t index) {
    // The badge is looked up first, so an index without one ends here and its record is not asked
    // for.
    CityLevel* badge = badgeOf(index);
    BuildDataVo* record = badge ? CitySceneAssets::record(index) : nullptr;
    if (record) show(*badge, *record);
}

void CityBuildLevelLayer::dispose() {
    _badges.clear();
    CityLayerBase::dispose();
}

}  // namespace game
