/*
 * Turns a page type and a signed alliance id into a framed hub page. The public constructor
 * resolves the id and creates the skin for it, the private one stores both, and initialize then
 * titles the frame and has the skin build the page.
 */
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"

#include "game/data/CityData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/logic/AllianceDetailPageLogic.h"
#include "game/module/alliance/view/AllianceViewState.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentSkin.h"

namespace game {

namespace {

// Any negative id means the player's own alliance: -1 gives the player's allianceId, or 0 while
// there is no player, and 57 stays 57.
uint32_t resolve(int64_t allianceId) {
    if (allianceId >= 0) return static_cast<uint32_t>(allianceId);
    return CityData::player ? CityData::player->allianceId : 0;
}

}  // namespace

AllianceDetailPageContentMediator::AllianceDetailPageContentMediator(uint32_t pageType, int64_t allianceId)
    : AllianceDetailPageContentMediator(
          pageType, resolve(allianceId),
          engine::SkinBase::create<AllianceDetailPageContentSkin>(resolve(allianceId))) {}

AllianceDetailPageContentMediator::AllianceDetailPageContentMediator(
    uint32_t pageType, uint32_t allianceId, std::shared_ptr<AllianceDetailPageContentSkin> skin)
    : TitledFrameMediator(std::nullopt, skin), _pageType(pageType), _allianceId(allianceId), _content(skin) {}

void AllianceDetailPageContentMediator::initialize() {
    TitledFrameMediator::initialize();
    if (!_content) return;
    // The menu's label of the same entry; the gift page names itself.
    const auto labels =
        AllianceDetailPageLogic::getInstance().alliancePageList(AllianceViewState::getInstance().leader);
    // The page type doubles as the index into the labels; a type past the end gets no title here.
    // This runs before type(), which sets the gift page's title itself and would otherwise be
    // overwritten.
    if (_pageType < labels.size()) _content->setTitle(labels[_pageType]);
    _content->type(_pageType);
}

void AllianceDetailPageContentMediator::dipsose() {
    _content.reset();
    TitledFrameMediator::dipsose();
}

}  // namespace game
