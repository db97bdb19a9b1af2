/*
 * Lays out a monster's plate and keeps its countdown running. The constructor makes the parts at
 * placeholder size, setId64() binds an object and sizes everything from the measured texts, and
 * update() later renews the time alone. Data is looked up by id in MapInfoData at each call, so
 * the plate holds no pointer to the object.
 */
#include "game/module/map/country/view/CountryMonsterInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/utils/TimerUtils.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;

// The fields size themselves to their text, which setId64() relies on when it measures them.
std::shared_ptr<engine::JTextField> whiteText(double size) {
    auto field = std::make_shared<engine::JTextField>(100, 24, "", WHITE);
    field->setFontSize(size);
    field->setAutoSize(rt::AutoSize::Both);
    return field;
}

}  // namespace

CountryMonsterInfo::CountryMonsterInfo() {
    setTouchable(false);
    const auto& pack = engine::Pools::swfAssetsManager;
    _icon = pack && pack->hasElement(ICON) ? pack->createImage(ICON) : std::make_shared<rt::Image>(nullptr);
    _icon->setVisible(false);
    addChild(_icon);
    // The icon is hidden, yet its width still sets where the boxes begin.
    const double left = _icon->width();
    _nameBox = std::make_shared<rt::Quad>(1, 1, 0x000000);
    _nameBox->setAlpha(0.6);
    _nameBox->setX(left);
    addChild(_nameBox);
    _barBox = std::make_shared<rt::Quad>(1, 1, 0x000000);
    _barBox->setAlpha(0.8);
    _barBox->setX(left);
    addChild(_barBox);
    _bar = std::make_shared<rt::Quad>(1, 1, BAR_COLOR);
    _bar->setAlpha(0.5);
    _bar->setX(left);
    addChild(_bar);
    _name = whiteText(20);
    addChild(_name);
    _time = whiteText(18);
    addChild(_time);
}

// goneAt is in seconds and the clock in milliseconds. Working in double keeps the product from
// overflowing 32 bits, and a moment already past shows as 0.
void CountryMonsterInfo::refreshTime(uint32_t goneAt) {
    const double left = double(goneAt) * 1000 - double(HeartBeat::getInstance().systemDate());
    _time->setText(engine::TimerUtils::showTime(std::max(0.0, left)));
}

void CountryMonsterInfo::setId64(const std::string& id) {
    // Stored before the lookup, so update() can still find an object that reaches the store later.
    // Until then the old contents stay.
    _id64 = id;
    MapInfoData::Build build = MapInfoData::getInstnace().getVoById64(id);
    if (!build) return;
    auto row = build->monsterVo();
    _name->setText(row ? TypeTexts::dbName(row->name) : "");
    refreshTime(build->nParam7);

    // The box fits the wider text, at least 1 by 1. A name of 80 by 24 and a time of 60 by 20 give
    // two boxes of 80 by 24, with the time at left + 10, 26.
    const double left = _icon->width();
    const double width = std::max(1.0, std::max(_name->width(), _time->width()));
    const double height = std::max(1.0, _name->height());
    _nameBox->setWidth(width);
    _nameBox->setHeight(height);
    _barBox->setWidth(width);
    _barBox->setHeight(height);
    _barBox->setY(height);
    // A full health of 0 leaves the bar empty; more health than full fills it only.
    const double ratio =
        build->nParam2 == 0 ? 0 : std::min(1.0, double(build->nParam1) / double(build->nParam2));
    _bar->setY(height);
    _bar->setHeight(height);
    // With 30 health of 120 and a width of 80, the bar is 20 wide.
    _bar->setWidth(width * ratio);
    _name->setX(left + std::floor((width - _name->width()) / 2));
    _name->setY(0);
    _time->setX(left + std::floor((width - _time->width()) / 2));
    _time->setY(height + std::floor((height - _time->height()) / 2));
}

void CountryMonsterInfo::update() {
    // "-1" marks a plate not bound yet.
    if (_id64 == "-1") return;
    MapInfoData::Build build = MapInfoData::getInstnace().getVoById64(_id64);
    if (build) refreshTime(build->nParam7);
}

void CountryMonsterInfo::blink(uint32_t blinks) {
    // The unsigned difference may wrap, but its parity stays right.
    _bar->setVisible((blinks - _firstBlink) % 2 == 0);
}

void CountryMonsterInfo::dispose() {
    for (const auto& child : std::initializer_list<std::shared_ptr<rt::DisplayObject>>{
             _icon, _nameBox, _barBox, _bar, _name, _time})
        child->dispose();
    BaseSprite::dispose();
}

}  // namespace game
