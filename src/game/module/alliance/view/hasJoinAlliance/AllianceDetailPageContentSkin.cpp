/*
 * Runs one hub page from request to teardown. The constructor writes the alliance id to the shared
 * AllianceLogic, then type() sends the queries, lays out the container and adds the page with the
 * extras its type calls for: a background, the help bar or a wait hint. Later update() calls only
 * switch the help button, and dispose() takes down what type() put up.
 */
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentSkin.h"

#include <algorithm>

#include "engine/display/SkinAssets.h"
#include "engine/display/ViewBaseSkin.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/WaitHint.h"
#include "game/data/type/CdFlag.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/logic/AllianceDetailPageLogic.h"
#include "game/module/alliance/logic/AllianceHelpLogic.h"
#include "game/module/alliance/logic/AllianceLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/logic/AllianceStaticType.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceHubPages.h"
#include "game/module/marketplace/logic/MarketPlaceNetLogic.h"
#include "game/module/warRoom/logic/WarRoomNetLogic.h"
#include "game/net/core/LanguageText.h"
#include "game/net/shop/ShopNetLogic.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr uint32_t LOYALTY_SHOP = 1003;
constexpr double HELP_ALL_WIDTH = 220, HELP_ALL_HEIGHT = 60;

}  // namespace

// A skin made later overwrites the shared id, while _allianceId keeps this skin's own for the
// member and statistics queries.
AllianceDetailPageContentSkin::AllianceDetailPageContentSkin(uint32_t allianceId) : _allianceId(allianceId) {
    AllianceLogic::allianceId = allianceId;
}

// A page type that needs server data gets its case here. Stores are cleared before their query
// goes out, so the page built next does not start from an earlier alliance's rows.
void AllianceDetailPageContentSkin::sendQueries(uint32_t pageType) {
    using T = AllianceStaticType;
    switch (pageType) {
        case T::ALLIANCE_MEMBER:
            AllianceMemberListData::getInstance().clear();
            AllianceNetLogic::queryAllianceMemberList(_allianceId);
            return;
        case T::ALLIANCE_SHOP:
            ShopNetLogic::requestGoodsListByShopType(LOYALTY_SHOP);
            return;
        // Both types are served by the same market list request.
        case T::ALLIANCE_REIN:
        case T::ALLIANCE_RESOURCE_HELP:
            MarketPlaceNetLogic::getMarkList();
            return;
        case T::ALLIANCE_WAR:
            WarRoomNetLogic::queryAtkRally();
            return;
        case T::ALLIANCE_COMMENT:
            AllianceQueryCommentInfoData::getInstance().clear();
            AllianceLogic::queryAllianceComment();
            return;
        case T::ALLIANCE_HELP:
            AllianceNetLogic::queryAllianceHelpList();
            return;
        case T::ALLIANCE_DEATAIL:
            // The member store is emptied here too, so that no other alliance's
            // members mix into this one's statistics.
            AllianceMemberListData::getInstance().clear();
            AllianceNetLogic::queryAllianceMemberList(_allianceId);
            AllianceNetLogic::getAllianceStatisticsData(_allianceId);
            return;
        // The gift and manage types end here too, so no query goes out for them from this skin.
        default:
            return;
    }
}

// Works once and only after the container exists: a call before that, or after a page was built,
// returns without sending anything. The order inside matters, since children added later lie on
// top: background, page, then help bar or wait hint.
void AllianceDetailPageContentSkin::type(uint32_t pageType) {
    if (_page || !_container) return;
    _pageType = pageType;
    using T = AllianceStaticType;
    if (pageType == T::ALLIANCE_GIFT) setTitle(languageText(AllianceDetailPageLogic::labelKey(pageType)));
    sendQueries(pageType);
    const double width = containerViewWidth(), height = containerViewHeight();
    // Centred on a wide stage, as the other panels stand.
    centreContainer();
    if (pageType == T::ALLIANCE_MEMBER || pageType == T::ALLIANCE_DEATAIL || pageType == T::ALLIANCE_GIFT)
        addBackground();
    // The help page gives up the bar's 120: a container 800 high leaves it 680. The lower bound of
    // 1 keeps the height positive when the container is no taller than the bar.
    const double pageHeight = pageType == T::ALLIANCE_HELP ? std::max(1.0, height - HELP_BAR_HEIGHT) : height;
    _page = AllianceHubPages::make(pageType, _allianceId, width, pageHeight);
    if (_page) _container->addChild(_page);
    if (pageType == T::ALLIANCE_HELP) addHelpAllBar();
    if (pageType == T::ALLIANCE_DEATAIL) {
        // The statistics page hides it once its data is in.
        WaitHint::instance()->showHere(_container, width / 2, height / 2);
        _waiting = true;
    }
}

// Must be called before the page is added, or it would cover it. It takes no touches, and if the
// skin asset is not there the page simply stands without a background.
void AllianceDetailPageContentSkin::addBackground() {
    auto background = engine::SkinAssets::s9("s9_bgSekuai", containerViewWidth(), containerViewHeight());
    if (!background) return;
    background->setTouchable(false);
    _container->addChild(background);
}

// Centres the button in the strip the page left free: with a container 800 high the strip starts
// at 680 and the button, 60 high, at 710.
void AllianceDetailPageContentSkin::addHelpAllBar() {
    _helpAll =
        std::make_shared<GreenButton>(languageText("alliance.hasJoinAlliance.allianceHelp.allianceHelpAll"),
                                      HELP_ALL_WIDTH, HELP_ALL_HEIGHT);
    _helpAll->setName(HELP_ALL_BUTTON);
    _helpAll->setCoolDown(1);
    _helpAll->setCdFlag(CdFlag::HELP);
    // Starts disabled; the first update() that finds a request to help with turns it on.
    _helpAll->setEnabled(false);
    _helpAll->setX((containerViewWidth() - HELP_ALL_WIDTH) / 2);
    _helpAll->setY(containerViewHeight() - HELP_BAR_HEIGHT + (HELP_BAR_HEIGHT - HELP_ALL_HEIGHT) / 2);
    _helpAllListener =
        _helpAll->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onHelpAll(); });
    _container->addChild(_helpAll);
}

// The cooldown starts right after the request is sent, so a second tap while it runs returns at
// the check and sends nothing. The flag is the one given to the button, which ties both to the
// same cooldown.
void AllianceDetailPageContentSkin::onHelpAll() {
    if (engine::ButtonCoolDownManager::getInstatnce().isCoolDown(CdFlag::HELP)) return;
    AllianceNetLogic::doAllianceAllHelp();
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::HELP);
}

// The number passed in is ignored: the button's state is worked out afresh from the help logic at
// each call. On other pages there is no button and nothing happens.
void AllianceDetailPageContentSkin::update(int32_t) {
    if (_pageType == AllianceStaticType::ALLIANCE_HELP && _helpAll)
        _helpAll->setEnabled(AllianceHelpLogic::judgeNeedHelp());
}

// The wait hint is one shared instance, so it is compared with _container before the base class is
// disposed. Leaving the interface manager comes before the button and page go, so that no update
// is sent to a half-dismantled skin.
void AllianceDetailPageContentSkin::dispose() {
    // Only while it still turns here: another view may have taken it since.
    if (_waiting && WaitHint::instance()->parent() == _container.get()) WaitHint::instance()->hide();
    _waiting = false;
    InterFaceManager::getInstance().remove(this);
    _helpAllListener.reset();
    if (_helpAll) {
        _helpAll->removeFromParent();
        _helpAll->dispose();
    }
    _helpAll.reset();
    if (_page) {
        _page->removeFromParent();
        _page->dispose();
    }
    _page.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
