/*
 * Makes one name plate per labelled record and refills it when the bus reports a change of its
 * slot. Visibility works on two levels: SHOW_NAME switches the whole layer, while show() and the
 * reset switch single plates. A plate is therefore seen when both are on.
 */
#include "game/module/map/city/view/CityBuildNameLayer.h"

#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/city/view/CityBuildName.h"
#include "game/module/map/city/view/CityPlots.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "runtime/text/TextMarkup.h"

namespace game {

void CityBuildNameLayer::initialize() {
    setTouchable(false);
    setVisible(false);
    listen(EventType::CITY_BUILD_UPDATE_INFO, [this](rt::Event& e) {
        if (const uint32_t* index = e.dataAs<uint32_t>()) updateSlot(*index);
    });
    listen(EventType::CITY_BUILD_RESET, [this](rt::Event&) {
        // The layer's own visibility is left alone, so a reset during a drag empties the view
        // until slots are updated again.
        for (const auto& plate : _plates) plate->setVisible(false);
    });
    listen(EventType::SHOW_NAME, [this](rt::Event& e) {
        if (const bool* shown = e.dataAs<bool>()) setVisible(*shown);
    });
    std::vector<BuildDataVo>* list = CitySceneAssets::records();
    if (!list) return;
    for (const BuildDataVo& record : *list) {
        if (!CityPlots::labelled(record)) continue;
        auto plate = std::make_shared<CityBuildName>();
        plate->index = record.index;
        plate->setX(record.x);
        plate->setY(record.y);
        addChild(plate);
        _plates.push_back(plate);
        show(*plate, record);
    }
}

CityBuildName* CityBuildNameLayer::plateOf(uint32_t index) const {
    for (const auto& plate : _plates)
        if (plate->index == index) return plate.get();
    return nullptr;
}

std::string CityBuildNameLayer::plateText(const BuildDataVo& record) {
    auto common = CityLogic::getBuildStaticData(record.type);
    std::string name = common ? TypeTexts::dbName(common->name) : "";
    // A missing row, an empty name and the name "0" all fall back to the same word, so the plate
    // text has a name part in these cases too.
    if (!common || common->name.empty() || common->name == "0") name = TypeTexts::word("tempWord404");
    // Escaped as a whole because buildName() hands the text to the field as markup; a "<" in a
    // name would otherwise be read as a tag.
    return rt::TextMarkup::escape(name + TypeTexts::word("Z_LV") + std::to_string(record.level));
}

void CityBuildNameLayer::show(CityBuildName& plate, const BuildDataVo& record) {
    plate.buildName(plateText(record));
    auto common = CityLogic::getBuildStaticData(record.type);
    if (common) plate.moveFloor(common->levelOffsetsX, common->levelOffsetsY);
    plate.setVisible(common && !CityPlots::isPlot(record.type) && CityPlots::drawn(record));
}

void CityBuildNameLayer::updateSlot(uint32_t index) {
    CityBuildName* plate = plateOf(index);
    BuildDataVo* record = plate ? CitySceneAssets::record(index) : nullptr;
    // Null for an index without a plate as well as for one without a record.
    if (record) show(*plate, *record);
}

void CityBuildNameLayer::dispose() {
    for (const auto& plate : _plates) plate->dispose();
    _plates.clear();
    CityLayerBase::dispose();
}

}  // namespace game
