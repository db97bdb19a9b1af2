#include "game/module/hero/view/HeroSkin.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/centralCity/view/RenameEntry.h"
#include "game/module/hero/data/OtherHeroInfomationData.h"
#include "game/module/hero/logic/UserProfileNetLogic.h"
#include "game/module/hero/view/HeroBgPage.h"
#include "game/module/hero/view/HeroLevProgree.h"
#include "game/module/hero/view/HeroNormalView.h"
#include "game/module/hero/view/HeroProgress.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

HeroSkin::HeroSkin(std::optional<UInt64> playerId) : _playerId(playerId) {}

HeroSkin::~HeroSkin() = default;

void HeroSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(TypeTexts::word("heroAndSkill.hero.heroTitle"));
    if (_playerId) UserProfileNetLogic::queryHero(*_playerId);
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();

    _bgPage = std::make_shared<HeroBgPage>(own(), width, height);
    _container->addChild(_bgPage);
    _bgChange = _bgPage->addEventListener(HeroBgPage::CHANGE, [this](rt::Event&) {
        placeBg();
        buildColumn();
        placeSlots();
    });
    placeBg();
    if (own() && CityData::player) _bgPage->createHero(CityData::player->hero.lookface);

    _namePlate = engine::SkinAssets::image("img_heroNameBg");
    const double plateWidth = _namePlate ? _namePlate->width() : width / 2;
    // The name is written inside its plate, which stands in the middle of the rename button's line
    // (a line of the button's height at the plate's top ran the name out of the plate below).
    const double plateHeight = _namePlate ? std::min(NAME_HEIGHT, _namePlate->height()) : NAME_HEIGHT;
    const double plateY = (NAME_HEIGHT - plateHeight) / 2;
    if (_namePlate) {
        _namePlate->setX((width - plateWidth) / 2);
        _namePlate->setY(plateY);
        _container->addChild(_namePlate);
    }
    // Another player's name comes with that player's record: the own city's name is not theirs.
    const std::string ownName = own() && CityData::cityDataFull ? CityData::cityDataFull->cityName : "";
    _name = std::make_shared<engine::JTextField>(plateWidth, plateHeight, ownName, 0xFFE9BC);
    _name->setHAlign(rt::HAlign::Center);
    _name->setTouchable(false);
    _name->setX((width - plateWidth) / 2);
    _name->setY(plateY);
    _container->addChild(_name);
    if (own()) {
        // The hero's name is changed through the rename page, with a hero rename card or its price.
        _rename = std::make_shared<GreenButton>(TypeTexts::word("CentralCitySkin.namedes2"), RENAME_WIDTH,
                                                NAME_HEIGHT);
        _rename->setName(RENAME_NAME);
        _rename->setX(std::min(width - RENAME_WIDTH, (width + plateWidth) / 2 + 8));
        _container->addChild(_rename);
        _renameTap = _rename->addEventListener(rt::ControlEvents::TRIGGERED,
                                               [](rt::Event&) { RenameEntry::hero().open(); });
    }

    buildColumn();
    placeSlots();

    _registration = InterFaceRegistration(this);
}

void HeroSkin::buildColumn() {
    const double width = containerViewWidth(), height = containerViewHeight();
    // The bars and the slots span the background's frame (narrower than the panel on a wide stage); the
    // frame's width is known once its picture has loaded, and the column is built again for it.
    const double frame = _bgPage->bgW() > 0 ? std::min(width, _bgPage->bgW()) : width;
    if (_level && frame == _columnWidth) return;
    _columnWidth = frame;
    const double left = std::trunc((width - frame) / 2);
    for (const auto& part : std::initializer_list<std::shared_ptr<rt::DisplayObject>>{_level, _power, _slots})
        if (part) {
            part->removeFromParent();
            part->dispose();
        }

    _level = engine::ViewBaseSkin::create<HeroLevProgree>(frame - 2 * SIDE, 0, own());
    _level->setX(left + SIDE);
    _level->setY(NAME_HEIGHT + 5);
    _container->addChild(_level);

    const double bottomHeight =
        HeroProgress::LINE_HEIGHT + HeroProgress::MARGIN + HeroProgress::BUTTON_HEIGHT;
    _power = engine::ViewBaseSkin::create<HeroProgress>(frame, bottomHeight, own());
    _power->setX(left);
    _power->setY(height - (own() ? bottomHeight : 0) - 5);
    _container->addChild(_power);

    const double slotsTop = NAME_HEIGHT + LEVEL_HEIGHT + 5;
    const double slotsHeight = std::max(1.0, _power->y() - slotsTop);
    _slots = engine::ViewBaseSkin::create<HeroNormalView>(frame - 2 * SIDE, slotsHeight, height, own());
    _slots->setX(left + SIDE);
    _slots->setY(slotsTop);
    _container->addChild(_slots);
    // Another player's values, when they came before the column was built again.
    if (!own() && OtherHeroInfomationData::getInstance().otherHeroVo()) {
        _level->updateOtherHero();
        _slots->updateOtherHeroEquip();
    }
}

void HeroSkin::placeBg() {
    const double width = containerViewWidth(), height = containerViewHeight();
    const double y = height + 2 - _bgPage->bgH();
    _bgPage->setX((width - _bgPage->bgW()) / 2);
    _bgPage->setY(y);
    // A tall picture stops BG_ABOVE_TOP above the content, under the frame's title.
    const double hidden = -BG_ABOVE_TOP - y;
    if (hidden > 0)
        _bgPage->setClipRect(rt::Rectangle{0, hidden, _bgPage->bgW(), _bgPage->bgH() - hidden});
    else
        _bgPage->setClipRect(std::nullopt);
    _bgPage->setVisibleTop(hidden);
}

void HeroSkin::placeSlots() {
    if (!_slots || !_power) return;
    // On a tall stage the background ends well below the level bar: the slots stand on it, not
    // above its top.
    const double levelBottom = _level ? _level->getBounds(_container.get()).bottom() : 0;
    const double top =
        std::max({NAME_HEIGHT + LEVEL_HEIGHT + 5, levelBottom, _bgPage->y() + SLOTS_BELOW_BG_TOP});
    _slots->setY(top);
    _slots->placeSlots(std::max(1.0, _power->y() - top));
    // The figure keeps below the level bar.
    _bgPage->setFigureTop(levelBottom - _bgPage->y() + FIGURE_BELOW_LEVEL);
}

void HeroSkin::update(const std::string& name) {
    if (own()) _name->setText(name);
}

void HeroSkin::updateOtherHero() {
    if (own()) return;
    const auto other = OtherHeroInfomationData::getInstance().otherHeroVo();
    if (!other) return;
    _name->setText(other->szHeroName);
    _level->updateOtherHero();
    _bgPage->createHero(other->nLookface);
}

void HeroSkin::changeHeroIcon(uint32_t id) {
    // Another player's screen keeps that player's portrait.
    if (!own()) return;
    if (CityData::player) CityData::player->hero.lookface = id;
    _bgPage->createHero(id);
}

void HeroSkin::dispose() {
    _registration.reset();
    _bgChange.reset();
    _renameTap.reset();
    _rename.reset();
    for (const auto& part :
         std::initializer_list<std::shared_ptr<rt::DisplayObject>>{_bgPage, _level, _power, _slots})
        if (part) {
            part->removeFromParent();
            part->dispose();
        }
    _bgPage.reset();
    _level.reset();
    _power.reset();
    _slots.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
