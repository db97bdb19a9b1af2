/*
 * Lays the panel out once, then refills it from the own-march store. Both march notices ignore
 * their argument and lead to update(), which reads the whole list anew. The registration for those
 * notices is made after the parts exist and dropped before they go.
 */
#include "game/module/map/country/view/buildUI/ArmyMarchingSkin.h"

#include <algorithm>
#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingList.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double LIST_MARGIN = 15, COUNT_RIGHT = 100;

}  // namespace

ArmyMarchingSkin::ArmyMarchingSkin() = default;

void ArmyMarchingSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    centreContainer();

    auto header = engine::SkinAssets::image("img_LianMengBiaoTou");
    header->setWidth(width);
    _container->addChild(header);
    _ribbon = std::make_shared<TitleRed>(languageText("map.word16"), width / 3, width / 3);
    _ribbon->setY((header->height() - _ribbon->height()) / 2);
    _container->addChild(_ribbon);
    auto countBg = engine::SkinAssets::image("img_fontBg2");
    // Leaves 100 px free at the right: with a width of 700 and a background 120 wide, x is 480.
    countBg->setX(width - COUNT_RIGHT - countBg->width());
    countBg->setY((header->height() - countBg->height()) / 2);
    _container->addChild(countBg);
    _count = std::make_shared<engine::JTextField>(countBg->width(), countBg->height(), "", 0xFFFFFF);
    _count->setFontSize(20);
    _count->setX(countBg->x());
    _count->setY(countBg->y());
    _container->addChild(_count);
    auto line = std::make_shared<Jline>(width);
    line->setY(header->height());
    _container->addChild(line);

    const double listY = header->height() + 6;
    // Stays at least 1 when the header fills the container.
    const double listHeight = std::max(1.0, height - listY);
    auto bg = engine::SkinAssets::s9("s9_bgSekuai", width, listHeight);
    bg->setY(listY);
    _container->addChild(bg);
    _list = std::make_shared<ArmyMarchingList>(width - 2 * LIST_MARGIN, listHeight);
    _list->setX(LIST_MARGIN);
    _list->setY(listY);
    _container->addChild(_list);
    _empty = std::make_shared<engine::JTextField>(width, height, languageText("map.word17"), 0xFFFFFF);
    _empty->setFontSize(24);
    // The text covers the whole container, so it must let touches through to the list.
    _empty->setTouchable(false);
    _empty->setVisible(false);
    _container->addChild(_empty);

    // Only now, since a notice runs update(), which needs the list and the count text.
    _registration = InterFaceRegistration(this);
    update();
}

// Rows carry store positions, not march ids, and a position can mean another march once the store
// changes; hence the full refill instead of a change to one row.
void ArmyMarchingSkin::update() {
    if (!_list) return;
    std::vector<std::any> rows;
    const auto positions = MarchOwnerData::getInstance().getArmyMarchList();
    for (uint32_t position : positions) rows.emplace_back(position);
    _list->setDatas(std::move(rows));
    _count->setText(std::to_string(positions.size()) + "/" + std::to_string(CityLogic::getMaxWalkCount()));
}

void ArmyMarchingSkin::updateOwnerMarch(const MapMarchDataReceiveVo&) {
    update();
}

void ArmyMarchingSkin::disappareOwnerMarch(const MapMarchDisappareReceiveVo&) {
    update();
    if (_list && _list->datas().empty()) _empty->setVisible(true);
}

// The registration goes first so that no notice reaches a half-closed panel; after the reset,
// update() returns at once.
void ArmyMarchingSkin::dispose() {
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
