/*
 * Maps a hub page type to a newly created view of the requested size. It keeps no state and sends
 * nothing, so whoever calls it must have issued the page's queries and must add, and later
 * dispose, the view it gets back.
 */
#include "game/module/alliance/view/hasJoinAlliance/AllianceHubPages.h"

#include "game/module/alliance/logic/AllianceStaticType.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceCommentContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/detail/AllianceDetailContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/gift/AllianceGiftContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/help/AllianceHelpPage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceManagePage.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/reinforce/AllianceReinforceContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/resourceHelp/AllianceResourceHelpContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/war/AllianceWarContentPage.h"

namespace game {

// The id is accepted but not passed on, as pages are created from a size alone. By the time the
// host skin calls this, its constructor has written the id to AllianceLogic::allianceId. A new
// page type needs a case here and, if it loads data, one in the host's sendQueries too.
std::shared_ptr<engine::ViewBaseSkin> AllianceHubPages::make(uint32_t pageType, uint32_t allianceId,
                                                             double width, double height) {
    (void)allianceId;
    switch (pageType) {
        case AllianceStaticType::ALLIANCE_MEMBER:
            return engine::ViewBaseSkin::create<AllianceMemberContentPage>(width, height);
        // The height arriving here is already reduced by the host's help bar, so the page can fill
        // all of it.
        case AllianceStaticType::ALLIANCE_HELP:
            return engine::ViewBaseSkin::create<AllianceHelpPage>(width, height);
        case AllianceStaticType::ALLIANCE_SHOP:
            return engine::ViewBaseSkin::create<AllianceShopContentPage>(width, height);
        case AllianceStaticType::ALLIANCE_REIN:
            return engine::ViewBaseSkin::create<AllianceReinforceContentPage>(width, height);
        case AllianceStaticType::ALLIANCE_WAR:
            return engine::ViewBaseSkin::create<AllianceWarContentPage>(width, height);
        case AllianceStaticType::ALLIANCE_RESOURCE_HELP:
            return engine::ViewBaseSkin::create<AllianceResourceHelpContentPage>(width, height);
        case AllianceStaticType::ALLIANCE_MANAGE:
            return engine::ViewBaseSkin::create<AllianceManagePage>(width, height);
        case AllianceStaticType::ALLIANCE_GIFT:
            return engine::ViewBaseSkin::create<AllianceGiftContentPage>(width, height);
        case AllianceStaticType::ALLIANCE_COMMENT:
            return engine::ViewBaseSkin::create<AllianceCommentContentPage>(width, height);
        // The host has just emptied the member store and asked for members and statistics, and it
        // lays a wait hint over this page once it is added.
        case AllianceStaticType::ALLIANCE_DEATAIL:
            return engine::ViewBaseSkin::create<AllianceDetailContentPage>(width, height);
        // An unknown type yields a plain view rather than null, so the host counts its page as
        // built and ignores a later type() call.
        default:
            return engine::ViewBaseSkin::create<engine::ViewBaseSkin>(width, height);
    }
}

}  // namespace game
