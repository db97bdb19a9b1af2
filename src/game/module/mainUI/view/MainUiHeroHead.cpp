/*
 * Shows the hero's portrait as a button with the level written over a dark strip, both drawn from
 * the player data in CityData. One reading is made at construction and another whenever the hero
 * reply is announced, so either order of arrival fills the view. Level and portrait can also be
 * set from outside through the two interfaces it registers for.
 */
#include "game/module/mainUI/view/MainUiHeroHead.h"

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/EventType.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

MainUiHeroHead::MainUiHeroHead() {
    auto background = engine::SkinAssets::image("img_MainUiHeroBg");
    _portrait = engine::JUnit::create<engine::JIcon>(background);
    // The size and offset are applied on load completion, so a portrait changed later by
    // changeHeroIcon gets them too.
    _portrait->setCompleteFun([this] {
        _portrait->setIconSize(PORTRAIT_SIZE, PORTRAIT_SIZE);
        _portrait->moveIcon(-3, 0);
    });
    _button = std::make_shared<engine::JButton>(_portrait);
    addChild(_button);
    const double w = background->width(), h = background->height();
    auto strip = std::make_shared<rt::Quad>(w / 2, 20, 0x000000);
    strip->setAlpha(0.5);
    strip->setX(w / 4);
    strip->setY(h - 25);
    strip->setTouchable(false);
    addChild(strip);
    _level = HudSupport::label(w / 2, 20, "", 14);
    _level->setHAlign(rt::HAlign::Center);
    _level->setX(w / 4);
    _level->setY(h - 25);
    addChild(_level);
    readHero();
    // The hero reply may come before or after the HUD: read what it stored.
    if (auto bus = engine::Pools::eventDispatcher)
        _heroReply = bus->addEventListener(EventType::HERO_INFO_MESSAGE, [this](rt::Event&) { readHero(); });
    _registration = InterFaceRegistration(this);
}

// With no player yet the level reads 0 and the portrait is left alone.
void MainUiHeroHead::readHero() {
    const PlayerVo* player = CityData::player.get();
    updateLev(player ? player->hero.lev : 0);
    if (player) changeHeroIcon(player->hero.lookface);
}

void MainUiHeroHead::updateLev(uint32_t lev) {
    _level->setText(HudSupport::word("Z_LV") + std::to_string(lev));
}

// An icon id without a row in the static table keeps the present portrait.
void MainUiHeroHead::changeHeroIcon(uint32_t icon) {
    auto data = MyStaticData::current();
    auto row = data ? data->heroIcon.get(icon) : nullptr;
    if (!row) return;
    _row = row;
    _portrait->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
}

void MainUiHeroHead::dispose() {
    _heroReply.reset();
    _registration.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
