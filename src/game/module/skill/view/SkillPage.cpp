/*
 * Fills one skill tab with a points ribbon above a skill tree, then keeps the ribbon's number
 * current as skill replies arrive. The kind string picks the point pool, the caption and the tree
 * class alike. updateLev has no effect until initView has made the ribbon.
 */
#include "game/module/skill/view/SkillPage.h"

#include <string>

#include "game/core/playerstate/SmallAction.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/skill/view/SkillTreePage.h"

namespace game {

SkillPage::~SkillPage() = default;

void SkillPage::initView() {
    // A repeated showing stops here, so the children and the registration are made once until
    // dispose clears the flag.
    if (_inited) return;
    _inited = true;
    const bool hero = _kind == HERO;
    _ribbon = std::make_shared<TitleRed>("", _viewWidth - 40, 450);
    _ribbon->setX(20);
    _ribbon->setY(-32);
    addChild(_ribbon);
    // The floor of 1 keeps a short tab from asking for a negative height: 20 - 30 would give -10.
    _tree = std::make_shared<SkillTreePage>(_viewWidth, std::max(1.0, _viewHeight - 30),
                                            hero ? SkillTreePage::HERO_TREE : SkillTreePage::MONSTER_TREE);
    _tree->setY(_ribbon->y() + _ribbon->height() + 5);
    addChild(_tree);
    const HeroVo h = CityData::player ? CityData::player->hero : HeroVo();
    _ribbon->setText(
        hero ? TypeTexts::word("heroAndSkill.commonSkillPoint") + std::to_string(h.commonSkillPoint)
             : TypeTexts::word("heroAndSkill.monsterSkillPoint") + std::to_string(h.monsterSkillPoint));
    _registration = InterFaceRegistration(this);
}

void SkillPage::updateLev(const SmallActionReceiveVo& vo) {
    // A reply with fewer than five numbers is ignored by both kinds.
    if (!_ribbon || vo.nParam.size() < 5) return;
    _ribbon->setText(_kind == HERO
                         ? TypeTexts::word("heroAndSkill.commonSkillPoint") + std::to_string(vo.nParam[3])
                         : TypeTexts::word("heroAndSkill.monsterSkillPoint") + std::to_string(vo.nParam[4]));
}

void SkillPage::removeFromParent(bool dispose) {
    rt::DisplayObject::removeFromParent(dispose);
}

void SkillPage::dispose() {
    _registration.reset();
    _inited = false;
    if (_tree) _tree->dispose();
    _tree.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
