/*
 * Builds a scrollable list of bonus groups after a short delay. initialize puts up an empty list
 * and the spinner and schedules update on the frame juggler; update swaps the spinner for the
 * content, and dispose cancels a call that has not run yet.
 */
#include "game/module/information/view/InformIncreSkin.h"

#include "engine/configs/StageConstants.h"
#include "engine/display/JScrollContainer.h"
#include "game/customUI/others/DetailBlocks.h"
#include "game/customUI/others/WaitHint.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/view/HeroInfoDetailPage.h"
#include "game/module/information/logic/InformationDetailLogic.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"
#include "runtime/display/Sprite.h"

namespace game {

InformIncreSkin::InformIncreSkin() = default;

InformIncreSkin::~InformIncreSkin() = default;

void InformIncreSkin::initialize() {
    PanelBaseSkin::initialize();
    if (!_container) return;
    centreContainer();
    _list = std::make_shared<engine::JScrollContainer>(containerViewWidth(), containerViewHeight());
    _container->addChild(_list);
    WaitHint::instance()->showHere(_container, containerViewWidth() / 2.0, containerViewHeight() / 2.0);
    if (auto juggler = engine::StageConstants::frameJuggler()) {
        // The call goes with the panel: dispose takes it off the juggler.
        _start = juggler->delayCall([this] { update(); }, DELAY_SECONDS);
    }
}

void InformIncreSkin::update(int) {
    // The delayed call is over, so its handle is dropped and dispose has nothing left to remove
    // from the juggler.
    _start.reset();
    WaitHint::instance()->hide();
    if (!_list) return;
    // Content and _lines are both emptied first, so a repeated update replaces the blocks and does
    // not add them twice.
    _list->removeChildren(0, -1, true);
    _lines.clear();
    auto content = std::make_shared<rt::Sprite>();
    double y = 0;
    for (uint32_t type : HeroLogic::getTypeVec()) {
        const HeroLogic::IncreGroup group = InformationDetailLogic::getCityIncreData(type);
        std::vector<InformationDetailLogic::Line> lines;
        for (const HeroLogic::IncreLine& line : group.lines)
            lines.push_back({line.name, HeroInfoDetailPage::valueText(line.power, line.showV != 0)});
        // stack returns the y at which the next group starts, so the blocks follow one another in
        // the order of getTypeVec.
        y = DetailBlocks::stack(*content, containerViewWidth(), y, group.title, lines);
        _lines.push_back(group.title);
        for (const auto& line : lines) _lines.push_back(line.label + " " + line.value);
    }
    _list->addChild(content);
}

void InformIncreSkin::dispose() {
    // The scheduled lambda captures this; left on the juggler, it would call update on a panel
    // already taken down.
    if (_start)
        if (auto juggler = engine::StageConstants::frameJuggler()) juggler->remove(_start);
    _start.reset();
    WaitHint::instance()->hide();
    if (_list) _list->removeChildren(0, -1, true);
    _list.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
