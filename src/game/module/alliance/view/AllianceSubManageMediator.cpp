#include "game/module/alliance/view/AllianceSubManageMediator.h"

#include "engine/display/SkinBase.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/data/CityData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/logic/AllianceManageLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerIcon.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceSubManagerApply.h"

namespace game {

namespace {

uint32_t ownAlliance() {
    return CityData::player ? CityData::player->allianceId : 0;
}

}  // namespace

AllianceSubManageMediator::AllianceSubManageMediator(uint32_t pageType, std::string title,
                                                     uint32_t allianceId)
    : PanelMediator(engine::SkinBase::create<PanelBaseSkin>()),
      _pageType(pageType),
      _title(std::move(title)),
      _allianceId(allianceId == 0 ? ownAlliance() : allianceId) {
    if (_title.empty() && _pageType <= TRANSFER_PAGE) _title = AllianceManageLogic::label(_pageType);
    // These pages ask for their records as the host opens, even when the switchboard refuses a second host.
    if (_pageType == INFO_PAGE) AllianceNetLogic::queryAllianceProfileInfo(_allianceId);
    if (_pageType == TRANSFER_PAGE) AllianceNetLogic::queryAllianceMemberList(ownAlliance());
}

void AllianceSubManageMediator::initialize() {
    PanelMediator::initialize();
    if (!_panel) return;
    if (!_title.empty()) _panel->setTitle(_title);
    if (!_page) buildPage(double(_panel->containerViewWidth()), double(_panel->containerViewHeight()));
    if (_page) _panel->container()->addChild(_page);
}

void AllianceSubManageMediator::buildPage(double width, double height) {
    switch (_pageType) {
        case APPLY_PAGE:
            _page = engine::ViewBaseSkin::create<AllianceSubManagerApply>(width, height);
            return;
        case ICON_PAGE:
            _page = engine::ViewBaseSkin::create<AllianceSubManagerIcon>(width, height);
            return;
        case CHANGE_NAME_PAGE:
            _changeName = std::make_shared<AllianceSubManagerChangeNamePage>(width, height);
            _page = _changeName;
            return;
        default:
            // The profile, rights, rename, description, recruiting and transfer pages come with
            // their own work; until then the panel stands titled and empty.
            return;
    }
}

void AllianceSubManageMediator::dipsose() {
    if (_page) {
        _page->removeFromParent();
        _page->dispose();
    }
    _page.reset();
    _changeName.reset();
    PanelMediator::dipsose();
}

}  // namespace game
