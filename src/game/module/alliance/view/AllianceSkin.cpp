/*
 * Builds and swaps the two faces of the alliance panel and routes server answers to them. The
 * player's alliance id picks the face: 0 gives the tabs, any other id the main page. A face is
 * taken down completely before the next is built, so members of the face not shown are null and
 * the update methods test for that. Updates arrive through the interface registration, which is
 * made last and released first.
 */
#include "game/module/alliance/view/AllianceSkin.h"

#include <algorithm>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/JTips.h"
#include "game/data/CityData.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/data/type/GameTipsType.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/alliance/data/AllianceData.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/net/AllianceCreateInfo.h"
#include "game/module/alliance/net/AllianceMemberInfo.h"
#include "game/module/alliance/view/AllianceMediator.h"
#include "game/module/alliance/view/AllianceViewState.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPage.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceCreatTabPage.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceInviteTabPage.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinTabPage.h"
#include "game/module/city/logic/GameTipsLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// Margin left and right of a tab page: a 640 wide container leaves 600 for the page.
constexpr double SIDE = 20;
// Settings answers the panel acts on.
constexpr uint32_t CREATED = 1, HEADLINE_SET = 3, DISMISSED = 7, SETTINGS_QUERY = 8;
// This is an action of the membership answer, not of the settings answers above, so the two sets
// of numbers are compared against different records.
constexpr uint32_t ABDICATE = 11;

// Gives 0 both for a player without an alliance and while no player record exists, so either case
// leads to the tabs.
uint32_t ownAlliance() {
    return CityData::player ? CityData::player->allianceId : 0;
}

void dispatch(const std::string& type, std::any data) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

void AllianceSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    _bg = engine::SkinAssets::s9("s9_bgSekuai", width, height);
    _container->addChild(_bg);
    if (ownAlliance() == 0)
        buildNoAllianceFace();
    else
        buildMemberFace();
    // Registered after the face is built, so an update does not find the panel half made.
    _registration = InterFaceRegistration(this);
}

void AllianceSkin::buildNoAllianceFace() {
    const double width = containerViewWidth(), height = containerViewHeight();
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    // The three buttons share the width evenly, and the index i ties each button to its name, its
    // word and its value in the Tab enum.
    for (size_t i = 0; i < TABS; ++i) {
        _tabButtons[i] =
            std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / TABS, TAB_HEIGHT);
        _tabButtons[i]->setName(TAB_NAMES[i]);
        _tabButtons[i]->setText(languageText(TAB_WORDS[i]));
        buttons.push_back(_tabButtons[i]);
    }
    _inviteTips = std::make_shared<JTips>();
    // The badge lies on top of the tab button, so it must not take the touches meant for that
    // button.
    _inviteTips->setTouchable(false);
    // Places the badge 4 in from the tab's right edge: with a width of 600 and a badge 30 wide, x
    // is 200 - 30 - 4 = 166.
    _inviteTips->setX(width / TABS - _inviteTips->width() - 4);
    _inviteTips->setY(2);
    _tabButtons[APPLY_TAB]->addChild(_inviteTips);

    const double pageWidth = std::max(1.0, width - 2 * SIDE);
    // The lower bound keeps the size positive in a small container: a height of 50 would give 50 -
    // 70 - 20 = -40, and becomes 1.
    const double pageHeight = std::max(1.0, height - TAB_HEIGHT - 20);
    _joinPage = engine::ViewBaseSkin::create<AllianceJoinTabPage>(pageWidth, pageHeight);
    _createPage = std::make_shared<AllianceCreatTabPage>(pageWidth, pageHeight);
    _invitePage = std::make_shared<AllianceInviteTabPage>(pageWidth, pageHeight);
    _tabPage = std::make_shared<engine::JTabButtonPage>(0);
    _container->addChild(_tabPage);
    // The pages must stand in the order of the Tab enum (create, join, apply), since onTabChange
    // reads the selected index as a Tab.
    _tabPage->addButtonsAndPages(buttons, {_createPage, _joinPage, _invitePage});
    _tabPage->movePageTo(SIDE, 10);
    // Built on the first tab; moving to the join tab counts as a change, so the join page runs its step.
    _tabListener = _tabPage->addEventListener("change", [this](rt::Event&) { onTabChange(); });
    _tabPage->setSelectedIndex(JOIN_TAB);
    // Fills the badge at once; otherwise it would wait for the next tips update.
    updateGameTips();
}

// The list store is emptied and the main list requested before the page is created, so the page
// does not start from entries held earlier.
void AllianceSkin::buildMemberFace() {
    AllianceListRespondInfoData::getInstance().clear();
    AllianceNetLogic::allianceMainList();
    _detailPage =
        engine::ViewBaseSkin::create<AllianceDetailPage>(containerViewWidth(), containerViewHeight());
    _container->addChild(_detailPage);
}

// Takes down whichever face is up. The listener goes first, so that disposing the tab widget
// cannot call onTabChange on pages being released.
void AllianceSkin::removeFace() {
    _tabListener.reset();
    // The tab widget disposes its pages.
    if (_tabPage) _tabPage->removeFromParent(true);
    _tabPage.reset();
    _joinPage.reset();
    _createPage.reset();
    _invitePage.reset();
    if (_inviteTips) _inviteTips->dispose();
    // A null badge also turns updateGameTips into a no-op while the member face is shown.
    _inviteTips.reset();
    _tabButtons = {};
    if (_detailPage) _detailPage->removeFromParent(true);
    _detailPage.reset();
}

void AllianceSkin::onTabChange() {
    if (!_tabPage) return;
    switch (_tabPage->selectedIndex()) {
        case JOIN_TAB:
            if (!_joinPage) return;
            // While a search is active the join page shows its results; a plain update would put
            // the general list in their place.
            if (AllianceViewState::getInstance().isSearch)
                _joinPage->updateAllianceSearch();
            else
                _joinPage->update();
            return;
        case APPLY_TAB:
            // The applications are requested anew on each change to this tab.
            AllianceNetLogic::queryAllianceRequestListUser();
            return;
        case CREATE_TAB:
            if (_createPage) _createPage->judgeIsCreate();
            return;
        default:
            return;
    }
}

// Rebuilds the face even when its kind stays the same, so a change of rank within an alliance also
// gets a fresh main page.
void AllianceSkin::updateSmallAction() {
    if (!_container) return;
    if (ownAlliance() != 0) {
        AllianceNetLogic::queryAllianceHelpList();
        removeFace();
        buildMemberFace();
        return;
    }
    // The player's held requests are cleared before the tabs return, so the new apply page does
    // not begin with them.
    AllianceRequestListData::getInstance().clearUser();
    removeFace();
    // Hub and management pages of the alliance left behind close.
    dispatch(ViewManager::REMOVE_ALL_PANEL, std::vector<PanelClass>{PanelClass::of<AllianceMediator>()});
    buildNoAllianceFace();
}

void AllianceSkin::updateInfo(const AllianceMemberReceiveVo* record) {
    if (!record || record->sAction != ABDICATE) return;
    AllianceViewState& state = AllianceViewState::getInstance();
    // The flag is set before the refresh is started, so it already holds when the refresh runs.
    state.isTransfer = true;
    state.refreshAfterTransfer();
}

void AllianceSkin::update(const AllianceCreateReceiveVo* record) {
    if (!record) return;
    switch (record->sAction) {
        case CREATED:
            HintView::hint(languageText("alliance.word1"));
            return;
        case HEADLINE_SET:
            if (_detailPage) _detailPage->updateHead(record->szHeadline);
            return;
        case DISMISSED:
            HintView::hint(languageText("alliance.word2"));
            return;
        case SETTINGS_QUERY: {
            AllianceData& settings = AllianceData::getInstance();
            // The settings are stored before the management page is created, so the page can read
            // them from AllianceData as it is built.
            settings.OpenRement = record->nData1;
            settings.szAnnounce1 = record->szAnnounce1;
            // An open hub page host stays: the switchboard ignores a second one.
            std::shared_ptr<engine::Mediator> page =
                engine::Mediator::create<AllianceDetailPageContentMediator>(MANAGE_PAGE, ownAlliance());
            // The payload is held as a pointer to the base Mediator, because std::any hands a
            // value back only under the exact type it was stored with.
            dispatch(ViewManager::ADD_PANEL, page);
            return;
        }
        default:
            return;
    }
}

void AllianceSkin::updateGameTips() {
    if (!_inviteTips) return;
    _inviteTips->setValue(
        GameTipsLogic::getInstance().getCurrentTips(GameTipsType::TIPS_TYPE_ALLIANCE_INVITE_COUNT));
}

void AllianceSkin::dispose() {
    // Ends the updates before anything is taken down, so none can reach a face being removed.
    _registration.reset();
    AllianceListRespondInfoData::getInstance().clear();
    removeFace();
    _bg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
