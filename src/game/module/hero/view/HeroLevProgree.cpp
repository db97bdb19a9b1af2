/*
 * Fills one HeroBarLine with a level label and an experience bar. The own hero's values are read
 * from CityData when the view is built and replaced later by updateLev, while another player's bar
 * starts empty and waits for updateOtherHero. The plus button, wired only on the own screen, opens
 * the item panel through the shared event dispatcher.
 */
#include "game/module/hero/view/HeroLevProgree.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "game/common/ViewManager.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/data/CityData.h"
#include "game/data/type/ItemSortType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/data/OtherHeroInfomationData.h"
#include "game/module/hero/view/HeroBarLine.h"
#include "game/module/item/view/UseItemMediator.h"

namespace game {

HeroLevProgree::~HeroLevProgree() = default;

void HeroLevProgree::initilize() {
    _line = std::make_shared<HeroBarLine>(_viewWidth, "hero/heroExp.img", "s9_heroExpProgree",
                                          "s9_heroExpProgreeBg", _own);
    addChild(_line);
    if (!_own) {
        // Another player's values come with the answer to the screen's query; the own hero's are not theirs.
        _line->setValues(0, 0);
        _line->numberText()->setText("");
        return;
    }
    // With no player loaded a default HeroVo is shown instead of failing.
    const HeroVo hero = CityData::player ? CityData::player->hero : HeroVo();
    _line->setValues(hero.curLevExp, hero.nextLevExp);
    _line->setLabel(TypeTexts::word("heroAndSkill.hero.lev") + std::to_string(hero.lev));
    _plusListener =
        _line->plusButton()->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onPlus(); });
    // Registered last, because updateLev uses _line without a check and the line must exist before
    // a push can arrive.
    _registration = InterFaceRegistration(this);
}

void HeroLevProgree::updateLev(const SmallActionReceiveVo& vo) {
    // The push carries level, current and next-level experience in places 0 to 2; a shorter one is
    // dropped whole, so label and bar never disagree.
    if (!_own || vo.nParam.size() < 3) return;
    _line->setLabel(TypeTexts::word("tempWord150") + std::to_string(vo.nParam[0]));
    _line->setValues(vo.nParam[1], vo.nParam[2]);
}

void HeroLevProgree::updateOtherHero() {
    const auto other = OtherHeroInfomationData::getInstance().otherHeroVo();
    if (!other) return;
    _line->setLabel(TypeTexts::word("tempWord149") + std::to_string(other->sLev));
    _line->setValues(other->nCurLevExp, other->nNextLevExp);
}

void HeroLevProgree::onPlus() {
    const uint32_t next = CityData::player ? CityData::player->hero.nextLevExp : 0;
    UseItemHeader header;
    header.type = UseItemHeader::AMOUNT;
    // Only the target is filled in here, so 500 gives "{0}/500" and the placeholder travels on in
    // the header.
    header.param = "{0}/" + std::to_string(next);
    header.key = "exp";
    auto panel = engine::Mediator::create<UseItemMediator>(ItemSortType::HERO_ADD_EXP, 0, std::nullopt,
                                                           UseItemMediator::UseFunc{}, header);
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                               std::static_pointer_cast<engine::Mediator>(panel));
}

void HeroLevProgree::dispose() {
    if (isDisposed()) return;
    // Pushes and taps are cut off before the line goes, since both lead back into this object.
    _registration.reset();
    _plusListener.reset();
    if (_line) _line->dispose();
    _line.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
