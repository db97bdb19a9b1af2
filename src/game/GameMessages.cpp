/*
 * Lists the message registration of each feature for the registry, one call per feature. The
 * functions come from the features' own net headers and are handed over as pointers next to a
 * label, so this is the one place that ties them together. The sequence of the calls is part of
 * the behaviour, because parts attached to one reader run in that sequence.
 */
#include "game/net/manager/MessageRegistry.h"

#include "game/core/NetMessages.h"
#include "game/module/academy/net/AcademyMessages.h"
#include "game/module/activitys/net/ActivitysMessages.h"
#include "game/module/alliance/net/AllianceMessages.h"
#include "game/module/altar/net/AltarMessages.h"
#include "game/module/barback/net/BarbackMessages.h"
#include "game/module/buy/net/BuyMessages.h"
#include "game/module/cemetery/net/CemeteryMessages.h"
#include "game/module/centralCity/net/CentralCityMessages.h"
#include "game/module/chat/net/ChatMessages.h"
#include "game/module/checkPoint/net/CheckPointMessages.h"
#include "game/module/city/net/CityMessages.h"
#include "game/module/dayLogin/net/DayLoginMessages.h"
#include "game/module/forge/net/ForgeMessages.h"
#include "game/module/freeMoney/net/FreeMoneyMessages.h"
#include "game/module/general/net/GeneralMessages.h"
#include "game/module/hero/net/HeroMessages.h"
#include "game/module/hospital/net/HospitalMessages.h"
#include "game/module/information/net/InformationMessages.h"
#include "game/module/item/net/ItemMessages.h"
#include "game/module/mail/net/MailMessages.h"
#include "game/module/mainUI/net/MainUIMessages.h"
#include "game/module/map/country/net/CountryMessages.h"
#include "game/module/map/world/net/WorldMessages.h"
#include "game/module/markInfo/net/MarkInfoMessages.h"
#include "game/module/marketplace/net/MarketplaceMessages.h"
#include "game/module/more/net/MoreMessages.h"
#include "game/module/noob/net/NoobMessages.h"
#include "game/module/pay/net/PayMessages.h"
#include "game/module/prison/net/PrisonMessages.h"
#include "game/module/task/net/TaskMessages.h"
#include "game/module/titleOperation/net/TitleOperationMessages.h"
#include "game/module/treasury/net/TreasuryMessages.h"
#include "game/module/vip/net/VipMessages.h"
#include "game/module/warRoom/net/WarRoomMessages.h"
#include "game/module/watchTower/net/WatchTowerMessages.h"

namespace game {

// The network core comes first: features may attach their part to its readers,
// and the parts of one reader run in the order of this list.
void registerGameMessages(MessageRegistry& registry) {
    // This one comes from the game's core folder, not from a feature module. Moving it down would
    // let a feature attach its part before the readers it attaches to are there.
    registry.feature("network core", registerNetMessages);
    registry.feature("academy", registerAcademyMessages);
    // The calls do not follow the alphabetical order of the includes: altar stands before
    // activitys and alliance. Sorting them would change the order in which the parts of a shared
    // reader run.
    registry.feature("altar", registerAltarMessages);
    registry.feature("activitys", registerActivitysMessages);
    registry.feature("alliance", registerAllianceMessages);
    registry.feature("barback", registerBarbackMessages);
    registry.feature("buy", registerBuyMessages);
    registry.feature("cemetery", registerCemeteryMessages);
    registry.feature("centralCity", registerCentralCityMessages);
    registry.feature("chat", registerChatMessages);
    registry.feature("checkPoint", registerCheckPointMessages);
    // A new feature needs two edits here, the include of its net header and a call in this list;
    // with the include alone its messages stay unregistered by this function.
    registry.feature("city", registerCityMessages);
    registry.feature("dayLogin", registerDayLoginMessages);
    registry.feature("forge", registerForgeMessages);
    registry.feature("freeMoney", registerFreeMoneyMessages);
    registry.feature("general", registerGeneralMessages);
    registry.feature("hero", registerHeroMessages);
    registry.feature("hospital", registerHospitalMessages);
    registry.feature("information", registerInformationMessages);
    registry.feature("item", registerItemMessages);
    registry.feature("mail", registerMailMessages);
    registry.feature("mainUI", registerMainUIMessages);
    // The two map features live in subfolders of the map module, and their labels carry that path
    // to tell them apart from plain feature names.
    registry.feature("map/country", registerCountryMessages);
    registry.feature("map/world", registerWorldMessages);
    registry.feature("markInfo", registerMarkInfoMessages);
    registry.feature("marketplace", registerMarketplaceMessages);
    registry.feature("more", registerMoreMessages);
    // Placed before noob although its include comes later, so the sequence here is again not the
    // alphabetical one.
    registry.feature("task", registerTaskMessages);
    // After the tutorial: the hot offer reads the progress its record brings.
    registry.feature("noob", registerNoobMessages);
    registry.feature("pay", registerPayMessages);
    registry.feature("prison", registerPrisonMessages);
    registry.feature("titleOperation", registerTitleOperationMessages);
    registry.feature("treasury", registerTreasuryMessages);
    registry.feature("vip", registerVipMessages);
    registry.feature("warRoom", registerWarRoomMessages);
    // If the last feature shares a reader with an earlier one, its part runs after that one.
    registry.feature("watchTower", registerWatchTowerMessages);
}

}  // namespace game
