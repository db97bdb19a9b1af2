/*
 * Hosts one alliance management page in a titled panel, the page being chosen by a type number.
 * The constructor settles the title and alliance id and sends the requests some pages depend on;
 * initialize later builds the page to the panel's size and adds it. Closing detaches and disposes
 * the page before the base class tears down the panel. The same host also carries the rename page,
 * lent to other features through a hook.
 */
#include "game/module/alliance/view/AllianceSubManageMediator.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/SkinBase.h"
#include "engine/display/ViewBaseSkin.h"
#include "game/common/AllianceHooks.h"
#include "game/common/ViewManager.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/data/CityData.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/logic/AllianceManageLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerAuthPage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerIcon.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerInfoPage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerOpenRement.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerWriteDes.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubTransferLeaderPage.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceSubManagerApply.h"

namespace game {

namespace {

uint32_t ownAlliance() {
    return CityData::player ? CityData::player->allianceId : 0;
}

}  // namespace

// Stores a function in AllianceHooks, so that a feature can open the rename page without including
// this class. It has to run before the first use of the hook.
void AllianceSubManageMediator::registerOpener() {
    AllianceHooks::openRenamePage = [](const std::vector<std::string>& words, const std::string& panelTitle,
                                       std::function<void(const std::string&)> takeName) {
        // The page's constructor takes just a size, so the words and the callback travel through
        // this static field, which must be set before the panel is created.
        AllianceSubManagerChangeNamePage::params =
            AllianceSubManagerChangeNamePage::Params{words, std::move(takeName)};
        auto panel = engine::Mediator::create<AllianceSubManageMediator>(CHANGE_NAME_PAGE, panelTitle);
        // The cast to the base pointer matters, as the event data is matched by its exact type.
        // Without a dispatcher the panel is not shown and is released when the function returns.
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::ADD_PANEL, false,
                                   std::static_pointer_cast<engine::Mediator>(panel));
    };
}

// An alliance id of 0 is replaced by the player's own here, so allianceId() returns 0 only if the
// player has none or no player record exists.
AllianceSubManageMediator::AllianceSubManageMediator(uint32_t pageType, std::string title,
                                                     uint32_t allianceId)
    : PanelMediator(engine::SkinBase::create<PanelBaseSkin>()),
      _pageType(pageType),
      _title(std::move(title)),
      _allianceId(allianceId == 0 ? ownAlliance() : allianceId) {
    // Only types 0 to 7 have a menu label. Type 7 without a title gets label(7), while type 99
    // stays untitled unless its opener names it.
    if (_title.empty() && _pageType <= TRANSFER_PAGE) _title = AllianceManageLogic::label(_pageType);
    // These pages ask for their records as the host opens, even when the switchboard refuses a second host.
    if (_pageType == INFO_PAGE) AllianceNetLogic::queryAllianceProfileInfo(_allianceId);
    // The members requested are those of the player's own alliance, whatever id was passed in.
    if (_pageType == TRANSFER_PAGE) AllianceNetLogic::queryAllianceMemberList(ownAlliance());
}

void AllianceSubManageMediator::initialize() {
    PanelMediator::initialize();
    if (!_panel) return;
    if (!_title.empty()) _panel->setTitle(_title);
    // A page that already exists is kept, so it is built once even if this runs again.
    if (!_page) buildPage(double(_panel->containerViewWidth()), double(_panel->containerViewHeight()));
    if (_page) _panel->container()->addChild(_page);
    // Centred on a wide stage, as the other panels stand.
    _panel->centreContainer();
}

// Creates the page for the type and leaves adding it to initialize. Only the profile page is given
// the alliance id; the others receive just their size.
void AllianceSubManageMediator::buildPage(double width, double height) {
    switch (_pageType) {
        case APPLY_PAGE:
            _page = engine::ViewBaseSkin::create<AllianceSubManagerApply>(width, height);
            return;
        case AUTH_PAGE:
            _page = engine::ViewBaseSkin::create<AllianceSubManagerAuthPage>(width, height);
            return;
        case INFO_PAGE:
            _page = engine::ViewBaseSkin::create<AllianceSubManagerInfoPage>(width, height, _allianceId);
            return;
        case ICON_PAGE:
            _page = engine::ViewBaseSkin::create<AllianceSubManagerIcon>(width, height);
            return;
        case DESCRIPTION_PAGE:
            _page = engine::ViewBaseSkin::create<AllianceSubManagerWriteDes>(width, height);
            return;
        case RECRUIT_PAGE:
            _page = engine::ViewBaseSkin::create<AllianceSubManagerOpenRement>(width, height);
            return;
        case TRANSFER_PAGE:
            _page = engine::ViewBaseSkin::create<AllianceSubTransferLeaderPage>(width, height);
            return;
        case NAME_PAGE:
        case CHANGE_NAME_PAGE:
            // The page is kept under its own type as well, so changeNamePage() can return it
            // without a cast. Both rename types, 3 and 99, share it.
            _changeName = std::make_shared<AllianceSubManagerChangeNamePage>(width, height);
            _page = _changeName;
            return;
        default:
            // An unknown type stands titled and empty.
            return;
    }
}

void AllianceSubManageMediator::dipsose() {
    // A profile opened from outside marked the member list as reached through it; once the
    // profile closes, the own member list offers its actions again.
    if (_pageType == INFO_PAGE) AllianceLogic::allianceSend = false;
    // Null for an unknown type, or when the panel closes before its page was built.
    if (_page) {
        _page->removeFromParent();
        _page->dispose();
    }
    _page.reset();
    // This second pointer must be dropped too, or the rename page would stay in memory after the
    // panel closes.
    _changeName.reset();
    PanelMediator::dipsose();
}

}  // namespace game
