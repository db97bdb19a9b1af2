/*
 * Opens a panel showing the rights of one rank. The mediator keeps the position and hands it to
 * the skin when it is initialized; the skin builds the page to its container's size and disposes
 * of it. A general title is set first, and the rank's name replaces it if the position has one.
 */
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceAuthMediator.h"

#include <string>

#include "engine/display/SkinBase.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/module/alliance/logic/AllianceSubManagerAuthLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceLeaderAuthPage.h"
#include "game/net/core/LanguageText.h"

namespace game {

// May be called again: the former page is taken off and disposed before the new one is made.
void AllianceAuthSkin::setType(int32_t position) {
    if (_page) {
        _page->removeFromParent();
        _page->dispose();
    }
    _page = engine::ViewBaseSkin::create<AllianceLeaderAuthPage>(position, double(containerViewWidth()),
                                                                 double(containerViewHeight()));
    // The rows stand in the panel's column, centred in its frame at every size.
    centreContainer();
    if (container()) container()->addChild(_page);
    const auto names = AllianceSubManagerAuthLogic::autoName();
    // The sign is tested before the cast, since -1 as a size_t would be a huge index. A position
    // outside the names leaves the title as it was.
    if (position >= 0 && size_t(position) < names.size()) setTitle(names[size_t(position)]);
}

void AllianceAuthSkin::dispose() {
    if (_page) {
        _page->removeFromParent();
        _page->dispose();
    }
    _page.reset();
    PanelBaseSkin::dispose();
}

AllianceAuthMediator::AllianceAuthMediator(int32_t position)
    : AllianceAuthMediator(engine::SkinBase::create<AllianceAuthSkin>(), position) {}

// Base classes are initialised before members, so PanelMediator receives `skin` before `_skin`
// moves it away.
AllianceAuthMediator::AllianceAuthMediator(std::shared_ptr<AllianceAuthSkin> skin, int32_t position)
    : PanelMediator(skin), _skin(std::move(skin)), _position(position) {}

void AllianceAuthMediator::initialize() {
    PanelMediator::initialize();
    if (!_skin) return;
    _skin->setTitle(languageText("alliance.hasJoinAlliance.allianceManage.allianceAuth"));
    _skin->setType(_position);
}

void AllianceAuthMediator::dipsose() {
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
