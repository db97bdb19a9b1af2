// The gallery: every view of the client the fixtures reach, opened at every
// aspect class and on an upright phone over the sample UI pack and the
// sample language tables, kept as a picture under build/gallery with a page
// of them all, put through the checks, and closed by its own back or
// close button. A view joins by one line of `views()`; a defect not fixed
// yet is named in `kKnownDefects`.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "ChatPageSamples.h"
#include "GalleryChecks.h"
#include "GalleryPage.h"
#include "GallerySizes.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/display/JList.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/RenderParams.h"
#include "engine/loading/MovieClipManager.h"
#include "engine/loading/Resource.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/configs/database/vo/TechTreeCommCfgVo.h"
#include "game/configs/database/vo/TechTreeUplevCfgVo.h"
#include "game/customUI/Skin/BuildingBaseSkin.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/datas/SkillInfoData.h"
#include "game/data/datas/StationData.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/type/ItemSortType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/TechItemVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IMiniItems.h"
#include "game/module/academy/view/AcademyMediator.h"
#include "game/module/academy/view/AcademyUplevMeditor.h"
#include "game/module/academy/view/AcdemyListItem.h"
#include "game/module/activitys/ActivityDefailMediator.h"
#include "game/module/activitys/ActivitySamples.h"
#include "game/module/activitys/interfaces/IactivityRank.h"
#include "game/module/activitys/view/ActivityDefailItem.h"
#include "game/module/activitys/view/ActivityDefailListPage.h"
#include "game/module/activitys/view/ActivityDefailPage.h"
#include "game/module/activitys/view/ActivityDefailSkin.h"
#include "game/module/activitys/view/ActivityHistoryItem.h"
#include "game/module/activitys/view/ActivityHistoryPage.h"
#include "game/module/activitys/view/ActivitysMediator.h"
#include "game/module/activitys/view/FirstActivityAwardPage.h"
#include "game/module/activitys/view/HistoryListItem.h"
#include "game/module/alliance/view/AllianceMediator.h"
#include "game/module/alliance/view/AllianceSubManageMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/barback/view/BarbackMediator.h"
#include "game/module/barback/view/BarbackSkin.h"
#include "game/module/barback/view/BarbackSummonPage.h"
#include "game/module/buy/view/BuyMediator.h"
#include "game/module/buy/view/ShopBagMediator.h"
#include "game/module/centralCity/view/CentralCityMediator.h"
#include "game/module/centralCity/view/CentralDeatilFightMediator.h"
#include "game/module/centralCity/view/RenameEntry.h"
#include "game/module/chat/view/ChatMediator.h"
#include "game/module/checkPoint/CheckPointFixture.h"
#include "game/module/checkPoint/view/CheckpointAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointPassAlertRender.h"
#include "game/module/checkPoint/view/MapCheckPointPassAwardAlertRender.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/city/panel/BuildBuildingMediator.h"
#include "game/module/city/panel/BuildingMediator.h"
#include "game/module/city/panel/time/TimeQueueMediator.h"
#include "game/module/city/panel/time/TimeQueueSkin.h"
#include "game/module/collect/view/PosCollectMediator.h"
#include "game/module/general/GeneralSamples.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRender.h"
#include "game/module/general/view/ChooseStationDetailInfoAlertRender.h"
#include "game/module/general/view/GeneralFragmentPropAlertPage.h"
#include "game/module/general/view/GeneralLevUpAlertRender.h"
#include "game/module/general/view/GeneralMediator.h"
#include "game/module/general/view/GeneralPropAlertRender.h"
#include "game/module/general/view/GeneralSkin.h"
#include "game/module/general/view/GeneralStationAlertRender.h"
#include "game/module/general/view/RecruitAlertPage.h"
#include "game/module/hero/SampleSkillRows.h"
#include "game/module/hero/view/HeroMediator.h"
#include "game/module/hero/view/heroArrest/GeneralPropArrestAlertRender.h"
#include "game/module/hero/view/heroReward/HeroRewardSuspend.h"
#include "game/module/hospital/view/HospitalMediator.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/module/mail/view/MailMediator.h"
#include "game/module/mail/view/MailOperation.h"
#include "game/module/mail/view/MailPage.h"
#include "game/module/mail/view/MailSamples.h"
#include "game/module/mail/view/WriteMailMediator.h"
#include "game/module/mail/view/read/ReadMailSkin.h"
#include "game/module/mail/view/read/model/PlayerMailModels.h"
#include "game/module/mail/view/write/WriteMailSkin.h"
#include "game/module/mainUI/view/report/WarButton.h"
#include "game/module/mainUI/view/report/WarResultSuccessAlertRender.h"
#include "game/module/map/city/CityScene.h"
#include "game/module/map/country/view/buildUI/ArmyMarchingMediator.h"
#include "game/module/map/country/view/buildUI/HolyLandMediator.h"
#include "game/module/map/country/view/buildUI/MapAllianceMyCity.h"
#include "game/module/map/country/view/buildUI/MapRallyAlertRender.h"
#include "game/module/map/country/view/buildUI/MapReinforceAlertRender.h"
#include "game/module/map/country/view/buildUI/MapScoutAlertRender.h"
#include "game/module/map/miniMap/view/MiniMapMediator.h"
#include "game/module/map/world/view/WorldListMediator.h"
#include "game/module/map/world/view/WorldWarMediator.h"
#include "game/module/map/world/view/WorldWarRankMediator.h"
#include "game/module/more/view/MoreMediator.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "peer/PeerCampaign.h"
#include "peer/PeerDaily.h"
#include "peer/PeerEconomy.h"
#include "peer/PeerEquipment.h"
#include "peer/PeerInitialBatch.h"
#include "peer/PeerMap.h"
#include "peer/PeerProduction.h"
#include "peer/PeerProfiles.h"
#include "peer/PeerRankings.h"
#include "peer/PeerTasks.h"
// The more menu's panels.
#include "engine/display/JTabButtonGroup.h"
#include "engine/display/JTabButtonPage.h"
#include "game/data/vo/SearchUserReciveVo.h"
#include "game/module/more/MoreSamples.h"
#include "game/module/more/interfaces/IRankDeatil.h"
#include "game/module/more/interfaces/IRankTopList.h"
#include "game/module/more/interfaces/IRankTopListAlliance.h"
#include "game/module/more/logic/MoreLogic.h"
#include "game/module/more/view/RankMediator.h"
#include "game/module/more/view/changeCode/ChangeCodeMediator.h"
#include "game/module/more/view/errorReport/ErrorReportMediator.h"
#include "game/module/more/view/explain/ExplainDesMediator.h"
#include "game/module/more/view/explain/ExplainMediator.h"
#include "game/module/more/view/rank/RankDeatilMediator.h"
#include "game/module/more/view/rank/RankSkin.h"
#include "game/module/more/view/search/SearchMediator.h"
#include "game/module/more/view/search/SearchPage.h"
#include "game/module/more/view/search/SearchSkin.h"
#include "game/module/more/view/setting/SettingMediator.h"
#include "game/module/pay/RechargeSamples.h"
#include "game/module/pay/view/HotBuyAlertRender.h"
#include "game/module/pay/view/HotBuyItemAlert.h"
#include "game/module/skill/view/SkillDetailItem.h"
#include "game/module/skill/view/SkillMediator.h"
#include "game/module/skill/view/SkillPage.h"
#include "game/module/skill/view/SkillTreePage.h"
#include "game/module/task/view/TaskMediator.h"
#include "runtime/controls/Check.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/controls/TextInput.h"
// The task window's tabs and detail.
#include "game/module/task/TaskSampleRows.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/view/TaskDefailMediator.h"
#include "game/module/vip/view/VIPMediator.h"
// The VIP and buffs views.
#include "game/configs/database/vo/IncrementCfgVo.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/data/datas/IncrementData.h"
#include "game/data/datas/VIPData.h"
#include "game/data/vo/ItemAddEffectVo.h"
#include "game/data/vo/VipVo.h"
#include "game/module/increment/view/IncrementMediator.h"
#include "game/module/vip/view/VIPHintSuspender.h"
#include "game/module/vip/view/VipTurnpageMediator.h"
#include "game/module/walls/view/WallsMediator.h"
#include "game/module/walls/view/WallsSkin.h"
#include "game/module/warRoom/view/WarRoomMediator.h"
// The march-side buildings.
#include "../game/module/warRoom/MarchSideSamples.h"
#include "game/module/embassy/view/EmbassyMediator.h"
#include "game/module/marketplace/view/MarketPlaceMediator.h"
#include "game/module/watchTower/view/WatchTowerDetailMediator.h"
// The training ground and the watchtower's march detail.
#include "../game/utils/SystemTextSamples.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/data/datas/TavernData.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/module/general/interfaces/IGymnons.h"
#include "game/module/general/interfaces/IGymnons2.h"
#include "game/module/gymnos/view/GymnosMediator.h"
#include "game/module/watchTower/data/WatchTowerListData.h"
#include "game/module/watchTower/view/WatchTowerMediator.h"
#include "game/module/watchTower/view/WatchTowerSkin.h"
#include "runtime/assets/AssetStore.h"
#include "runtime/io/FileIo.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/text/TextField.h"
#include "support/TestPaths.h"

// The prison and the cemetery.
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/configs/database/vo/EquipNeedPeiFangCfgVo.h"
#include "game/configs/database/vo/ItemStarAttrCfgVo.h"
#include "game/data/TimeQueueType.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/vo/ItemVo.h"
#include "game/data/vo/equip/EquipInfoVo.h"
#include "game/module/cemetery/data/CemeteryData.h"
#include "game/module/cemetery/interfaces/ICemeterItem.h"
#include "game/module/cemetery/view/CemeteryMediator.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/view/ForgeMediator.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/ForgeDetailMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoMediator.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubMediator.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneInfoPage.h"
#include "game/module/hero/view/heroEquip/HeroEquipMediator.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneListItem.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneMediator.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstonePage.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/prison/view/PrisonItemMediator.h"
#include "game/module/prison/view/PrisonMediator.h"

// The shop and bag window, its chooser, the gifts window and the pack window.
#include "../game/module/buy/ShopBagSamples.h"
#include "game/data/HeartBeat.h"
#include "game/module/buy/logic/ShopBagActions.h"
#include "game/module/buy/view/gift/GiveGiftMediator.h"
#include "game/module/buy/view/hot/HotOnlyMediator.h"
#include "game/module/buy/view/shopBag/ShopBagPage.h"
#include "game/module/buy/view/shopBag/ShopBagSkin.h"

// The sign-in window and its reward dialog, the free-gold goals and the join-alliance dialogs.
#include "../game/module/dayLogin/DailySamples.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/customUI/alert/NewBg.h"
#include "game/module/dayLogin/view/DayItemAlert.h"
#include "game/module/dayLogin/view/DayLoginAlertRender.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/module/freeMoney/view/FreeMoneyAlert.h"
#include "game/module/freeMoney/view/FreeMoneyAlert2.h"
#include "game/module/freeMoney/view/FreeMoneyComplete.h"
#include "game/module/mainUI/view/FreeCashButton.h"
#include "game/pusher/serve/Environment.h"
// The activity list and the divine weapons.
#include "game/configs/database/vo/SystemCommCfgVo.h"
#include "game/configs/database/vo/activitiesvo.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/GodWeaponData.h"
#include "game/data/vo/activity/ActivityTimeVo.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoMedia.h"
#include "game/module/more/interfaces/IGodWeapon.h"

// The economy buildings: the treasury and a plan's detail, the altar, the resource and storage panels.
#include "game/configs/database/vo/BuildDetailLevAddCfgVo.h"
#include "game/configs/database/vo/BuildDetailsCfgVo.h"
#include "game/configs/database/vo/bankVo.h"
#include "game/data/datas/TreasuryData.h"
#include "game/module/altar/interfaces/IAltar.h"
#include "game/module/altar/view/AltarMediator.h"
#include "game/module/resourceBuildings/view/GoldMineMediator.h"
#include "game/module/resourceBuildings/view/OreMediator.h"
#include "game/module/resourceBuildings/view/ResourceBuildingMediator.h"
#include "game/module/resourceBuildings/view/ResourceKind.h"
#include "game/module/resourceBuildings/view/StoreHouseMediator.h"
#include "game/module/treasury/view/FundDefailMediator.h"
#include "game/module/treasury/view/TreasuryMediator.h"
// The alliance panel's faces and tabs.
#include "../game/module/alliance/view/AllianceSamples.h"
#include "game/module/alliance/view/AllianceSkin.h"
#include "game/module/alliance/view/AllianceViewState.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPage.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceJoinTabPage.h"
// The alliance gifts, the loyalty and honor shops with the buy pop-over, and the shop records.
#include "../game/module/alliance/view/shops/AllianceShopSamples.h"
#include "game/interfaces/IShopUpdate.h"
#include "game/module/alliance/interfaces/IAllianceGift.h"
#include "game/module/alliance/interfaces/IAllianceItemSign.h"
#include "game/module/alliance/view/hasJoinAlliance/gift/AllianceGiftContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopBuyRender.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopContent.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopList.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopListItem.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopRecord.h"
#include "game/module/alliance/view/hasJoinAlliance/shop/AllianceShopShow.h"

// Map bookmarks and the king's titles.
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/module/collect/view/PosCollectRender.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/titleOperation/interfaces/ITitleOperation.h"
// Founding, invitations, management and recruiting.
#include "engine/display/JOpenList.h"
#include "engine/display/SkinBase.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/mediator/PanelMediator.h"
#include "game/data/datas/GameTipsInfoData.h"
#include "game/data/datas/SearchPlayInfoData.h"
#include "game/data/type/GameTipsType.h"
#include "game/data/vo/UserNameInfo.h"
#include "game/data/vo/tips/GameTipsVo.h"
#include "game/interfaces/IAllianceRequest.h"
#include "game/module/alliance/data/AllianceRequestListData.h"
#include "game/module/alliance/interfaces/IAllianceApply.h"
#include "game/module/alliance/logic/AllianceManageLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceRequestMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceManagePage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceManagePageItem.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerIcon.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestShowPage.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestSkin.h"
#include "game/module/alliance/view/hasJoinAlliance/request/AllianceRequestTabs.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceCreatTabPage.h"
#include "game/module/alliance/view/noJoinAlliance/AllianceInviteTabPage.h"
// The management pages: ranks and rights, description, recruiting, transfer, profile and rename.
#include "game/configs/database/vo/AllianceAuthCfgVo.h"
#include "game/module/alliance/data/AllianceData.h"
#include "game/module/alliance/data/AllianceMemberListData.h"
#include "game/module/alliance/interfaces/IAllianceProfile.h"
#include "game/module/alliance/interfaces/IAllianceTransferLeader.h"
#include "game/module/alliance/net/AllianceProfile.h"
#include "game/module/alliance/view/AllianceSubManagerChangeNamePage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceAuthMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerInfoPage.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubManagerWriteDes.h"
#include "game/module/alliance/view/hasJoinAlliance/manage/AllianceSubTransferLeaderPage.h"
#include "runtime/controls/TextInput.h"
// The alliance hub's menu, help page, member list and member pop-ups.
#include "../game/module/alliance/view/AllianceHubSamples.h"
#include "engine/display/JList.h"
#include "game/module/alliance/logic/AllianceStaticType.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentSkin.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberListItem.h"
// The alliance comment board and statistics pages.
#include "game/data/datas/StatisticsInfoData.h"
#include "game/module/alliance/data/AllianceQueryCommentInfoData.h"
#include "game/module/alliance/interfaces/IAllianceComment.h"
#include "game/module/alliance/interfaces/IAllianceDetail.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceApplyCommentMediator.h"
#include "game/module/alliance/view/hasJoinAlliance/comment/AllianceApplyCommentSkin.h"
#include "game/module/alliance/view/hasJoinAlliance/detail/AllianceDetailContentPage.h"
#include "game/module/alliance/view/hasJoinAlliance/members/AllianceMemberManageSummonPage.h"
#include "runtime/controls/TextInput.h"

// The player information views.
#include "../game/module/chat/view/ChatSamples.h"
#include "../game/module/information/InformationSamples.h"
#include "game/module/chat/view/ChatSuspendRender.h"
#include "game/module/information/logic/InformationDetailLogic.h"
#include "game/module/information/view/InformCommentMediator.h"
#include "game/module/information/view/InformCommentSkin.h"
#include "game/module/information/view/InformCommentWriteMediator.h"
#include "game/module/information/view/InformCommentWriteSkin.h"
#include "game/module/information/view/InformIncreMediator.h"
#include "game/module/information/view/InformIncreSkin.h"
#include "game/module/information/view/InformationMediator.h"
#include "game/module/information/view/InformationSkin.h"

namespace gallery {
namespace {

// A defect the gallery shows that is not fixed yet: the view, the sizes ("" for
// every size, else labels joined by "|"), the check, and a piece of the offending
// element's description.
struct KnownDefect {
    const char* view;
    const char* size;
    Check check;
    const char* element;
};
const std::vector<KnownDefect> kKnownDefects = {
    // Coloured counts in markup: the check takes the box of the whole markup text, which reaches past its
    // plate.
    {"general-card", "", Check::Contrast, "<font color='#af130c'>"},
    // A pull's result closes by a tap on its dimmed ground (the game's way), not by a button.
    {"training-ground-result", "", Check::Closes, "GymnosShowGeneralsView"},
    // The join award's dialog closes only by its red button (the game's way), not by a close button.
    {"join-award-given", "", Check::Closes, "has no back or close button"},
    // The battle's troop pop-over closes by a tap outside it (the game's way), not by a button.
    {"mail-battle-detail", "", Check::Closes, "game::Suspend has no back or close button"},
    // The alliance shops' buy pop-over closes by a tap outside it (the game's way), not by a button.
    {"alliance-shop-buy", "", Check::Closes, "game::Suspend has no back or close button"},
    // A VIP row without its VIP lies under its lock's half-black layer (the game's way), which dims its
    // state tag.
    {"queue-overview-queues", "", Check::Contrast, "\"空闲\" at"},
    // The day's chests carry their thresholds under them (the game's way), and a finished deed's cell lies
    // under its done stamp.
    {"queue-overview", "", Check::Label, "game::LiveJT / engine::JTextField"},
    {"queue-overview", "", Check::Cover, "is drawn over \"+10\""},
    // The side page slides the whole chat panel aside (the game's way): all of it but the side button's
    // corner lies off the stage while the page is out.
    {"chat-side-page", "", Check::Stage, "on a stage of"},
    // Separators the alliance texts write as they stand: the rename page shows the create tab's rule on one
    // line without its split at "|", the member's heading and the rank picker's text put "|" and "||"
    // between rank and name.
    {"alliance-rename", "", Check::Words, "shows a raw \"|\""},
    {"alliance-member-actions", "", Check::Words, "军衔：精英|Corwin"},
    {"alliance-rank-picker", "", Check::Words, "军衔：精英|Corwin"},
    {"alliance-rank-picker", "", Check::Words, "Corwin||"},
    // Lists empty as a player meets them: the kingdom war's kingdoms and ranks (the sample world has no
    // kingdom at war).
    {"kingdom-war", "", Check::Empty, "engine::JList"},
    {"kingdom-war-rank", "", Check::Empty, "engine::JList"},
    // No general chosen yet: the general's bonuses beside its slot are empty until one is; no gem chosen
    // yet: the bonus it would give is empty until one is.
    {"send-troops", "", Check::Empty, "ChooseGeneralItem"},
    {"gem-chooser", "", Check::Empty, "EquipGemstoneSuspenderIncrePage"},
    // Dialogs scaled down to a short stage's height: their small texts go under 11 px.
    {"activity-rank-bands", "15:9|16:10|16:9|3:2", Check::Small, "ActivityRanKListItemPage"},
    {"campaign-stage", "15:9|16:10|16:9|3:2", Check::Small, "CheckpointAlertRender"},
    // The general cards of the training ground's pull, laid out for the upright stage, are drawn small at
    // the wide sizes.
    {"training-ground", "15:9|16:10|16:9|3:2", Check::Small, "GeneralItem"},
    {"training-ground-result", "15:9|16:10|16:9|3:2", Check::Small, "GeneralItem"},
};

// Whether a known defect shows at a size.
bool atSize(const KnownDefect& d, const std::string& size) {
    if (!*d.size) return true;
    std::string_view sizes = d.size;
    for (size_t at = 0; at <= sizes.size();) {
        const size_t end = std::min(sizes.find('|', at), sizes.size());
        if (sizes.substr(at, end - at) == size) return true;
        at = end + 1;
    }
    return false;
}

// Whether the finding is a known defect; each known defect met is marked in `met`.
bool known(const std::string& view, const std::string& size, const Finding& finding, std::vector<bool>& met) {
    for (size_t i = 0; i < kKnownDefects.size(); ++i) {
        const KnownDefect& d = kKnownDefects[i];
        if (view == d.view && atSize(d, size) && finding.check == d.check &&
            (finding.element + " " + finding.detail).find(d.element) != std::string::npos) {
            met[i] = true;
            return true;
        }
    }
    return false;
}

// One test per size, so that the sizes are drawn side by side as processes of their own.
class GalleryTest : public checkpointtest::CheckPointFixture, public ::testing::WithParamInterface<size_t> {
protected:
    struct View {
        const char* name;
        std::function<void()> open;
        // The entry of the more menu whose panel the view shows, by the name the menu opens it by.
        const char* moreEntry = nullptr;
    };

    // The sample's words; the fixtures' own rows name things in the names table.
    std::string languageXml() const override { return sampleLocale("text.xml"); }
    std::string namesXml() const override {
        return withElementsOf(
            withElementsOf(sampleLocale("databasename.xml"), marchsetup::MarchSetUpFixture::namesXml()),
            citypanel::CityPanelFixture::namesXml());
    }

    // Every view the gallery opens, one line each.
    std::vector<View> views() {
        using engine::JAlert;
        using engine::RenderParams;
        std::function<void(uint32_t)> pick = [](uint32_t) {};
        return {
            // The farm as a tap on it opens it, with the sample world's production.
            {"building",
             [this] {
                 sampleProduction();
                 game::CityLogic::showBuildUi(17, 6);
             }},
            {"demolition-dialog",
             [this] {
                 showBuilding(17, 6)->buildingView()->dispBtn->dispatchEventWith(rt::PackButton::TRIGGERED,
                                                                                 true);
             }},
            {"upgrade-panel", [this] { tap(showBuilding(17, 6)->buildingView()->upBtn); }},
            {"choose-building", [] { game::CityLogic::showBuildUi(101, 30); }},
            {"build-panel", [this] { chooseBuilding(1); }},
            {"send-troops", [this] { openSendTroops(); }},
            {"general-picker",
             [pick] {
                 JAlert::showRender<game::ChooseMilitaryDetailInfoAlertRender>(RenderParams{
                     {"renderHeight", game::ChooseMilitaryDetailInfoAlertRender::heightOnStage()},
                     {"renderWidth", game::ChooseMilitaryDetailInfoAlertRender::WIDTH},
                     {"fun", pick},
                     {"generalsId", 101u}});
             }},
            {"scout-dialog", [] { JAlert::showRender<game::MapScoutAlertRender>(std::string("77")); }},
            // As a player meets it: the package needs more than the disk has left.
            {"disk-full-dialog",
             [] {
                 std::error_code ec;
                 std::filesystem::path folder = engine::GameConfig::FILE_NAME;
                 while (folder.has_parent_path() && !std::filesystem::exists(folder, ec))
                     folder = folder.parent_path();
                 const auto space = std::filesystem::space(folder.empty() ? "." : folder, ec);
                 game::Environment().lackOfSpace((ec ? 0 : space.available) + 1536 * 1024);
             }},
            {"damaged-package-dialog", [] { game::Environment().damagedPackage(); }},
            {"rally-dialog", [] { JAlert::showRender<game::MapRallyAlertRender>(std::string("77")); }},
            {"reinforce-dialog",
             [] {
                 JAlert::showRender<game::MapReinforceAlertRender>(
                     RenderParams{{"id64", std::string("77")}, {"embassy", 5000}, {"reachEmbassy", 3000}});
             }},
            {"campaign-book",
             [this] {
                 sampleCampaign();
                 JAlert::showRender<game::MapCheckPointAlertRender>(RenderParams{{"id", std::string("77")}});
             }},
            {"campaign-stage",
             [this] {
                 sampleCampaign();
                 JAlert::showRender<game::CheckpointAlertRender>(
                     RenderParams{{"checkPointId", 2008u}, {"mapBuildId", std::string("77")}});
             }},
            {"campaign-award",
             [this] {
                 sampleCampaign();
                 JAlert::showRender<game::MapCheckPointPassAwardAlertRender>(
                     RenderParams{{"renderWidth", 560},
                                  {"renderHeight", 410},
                                  {"infoType", 2u},
                                  {"type", kSampleCampaign}});
             }},
            {"city-hall",
             [this] {
                 sampleProduction();
                 game::CityLogic::showBuildUi(1, 1);
             }},
            // The rename card's price over the city hall, as its rename button opens it without a card.
            {"city-hall-rename-price",
             [this] {
                 // The card's row as the sample's item table has it, sold in the gold shop as the sample
                 // world sells it.
                 sampleTable(&game::MyStaticData::item, {testpeer::SampleWorld::RENAME_CARD});
                 shopbagtest::addOffer(testpeer::SampleWorld::RENAME_CARD, 0,
                                       testpeer::SampleWorld::RENAME_PRICE);
                 game::CityLogic::showBuildUi(1, 1);
                 frame();
                 game::RenameEntry::city().open();
             }},
            {"barracks", [] { game::CityLogic::showBuildUi(4, 5); }},
            {"walls", [] { game::CityLogic::showBuildUi(2, 2); }},
            {"academy",
             [this] {
                 // The research branches a player meets: the sample world's.
                 researchRows();
                 game::CityLogic::showBuildUi(3, 3);
             }},
            {"watch-tower", [] { game::CityLogic::showBuildUi(7, 11); }},
            {"hospital", [] { game::CityLogic::showBuildUi(9, 9); }},
            {"watch-tower-detail", [this] { watchTowerDetail(); }},
            {"shop",
             [this] {
                 // The rows of the pack's items.
                 for (const shopbagtest::Item& item : {shopbagtest::Item{shopbagtest::SPEED, 3, 1, 1},
                                                       shopbagtest::Item{shopbagtest::COMM_BOX, 5},
                                                       shopbagtest::Item{shopbagtest::SPECIAL, 1}})
                     shopbagtest::addItem(*store, item);
                 game::PlatformManager::getInstance().setPlatformStateResume(true);  // the app in front
                 panel<game::BuyMediator>();
             }},
            {"use-item",
             [] { panel<game::UseItemMediator>(game::ItemSortType::ITEMTYPE_SORT_SPESIAL_ADD_ENERGY); }},
            // Opened from its slot as the city does, so the panel has its building record.
            {"war-room",
             [] {
                 if (!slot(19)) record(19, 15, 2, 1019);
                 game::CityLogic::showBuildUi(15, 19);
             }},
            // The rename page as its one caller outside the alliance opens it: the city hall's rename, with a
            // card in the bag.
            {"alliance-manage",
             [] {
                 game::AllianceSubManageMediator::registerOpener();
                 game::RenameEntry::city().openPage();
             }},
            {"mini-map", [] { panel<game::MiniMapMediator>(); }},
            {"kingdom-list", [this] { kingdomList(); }},
            {"kingdom-war", [] { panel<game::WorldWarMediator>(); }},
            {"kingdom-war-rank", [] { panel<game::WorldWarRankMediator>(); }},
            {"holy-land",
             [this] {
                 // The sample world's answer to the title query: the titles, none of them held yet.
                 sampleTable(&game::MyStaticData::titleoperation);
                 game::TitleOperationInfoData::getInstance().clear();
                 panel<game::HolyLandMediator>();
                 game::InterFaceManager::getInstance().update(&game::ITitleOperation::update);
             }},
            {"alliance-city", [] { panel<game::MapAllianceMyCityMediator>(); }},
            // The HUD offers the list while a march is out: the sample's gathering at a farm, out of the
            // two marches the barracks of the sample's level 2 allows.
            {"march-queue",
             [this] {
                 levelRow(4, 2).effecttype1 = 2064;
                 levelRow(4, 2).effectvalue1 = 2;
                 auto march = std::make_shared<game::MapMarchDataReceiveVo>();
                 march->i64MarchID = game::UInt64(91, 0);
                 march->sMarchType = 3;
                 march->cMarchState = 3;
                 march->nParam3 = 300;
                 march->nServerGroup = 7;
                 march->sTargetPosX = 30;
                 march->sTargetPosY = 40;
                 march->nStartTime = uint32_t(citypanel::kNow - 600);
                 march->nEndTime = uint32_t(citypanel::kNow + 1800);
                 game::MarchOwnerData::getInstance().clear();
                 game::MarchOwnerData::getInstance().add(march);
                 panel<game::ArmyMarchingMediator>();
             }},
            {"queue-overview",
             [this] {
                 sampleLiveness();
                 panel<game::TimeQueueMediator>();
                 frame();
                 sampleLivenessAnswer();
             }},
            // Its second tab: a row for each timed job slot and the hero's two bars.
            {"queue-overview-queues",
             [this] {
                 sampleTable(&game::MyStaticData::vip);  // the levels that open the second slots
                 panel<game::TimeQueueMediator>();
                 frame();
                 if (auto open = openPanel<game::TimeQueueMediator>())
                     open->skin()->tabs()->setSelectedIndex(1);
             }},
            {"campaign-pass",
             [this] {
                 sampleCampaign();
                 JAlert::showRender<game::MapCheckPointPassAlertRender>(
                     RenderParams{{"checkPointId", 2008u}});
             }},
            // The panels the HUD opens, in their least forms so far.
            // The chat as the HUD opens it, over the lines the channels hold by then.
            {"chat",
             [this] {
                 // The speakers' portraits (the player pages' rows bring the rest later).
                 informationsamples::portraits(*store);
                 chatsamples::fill(ownId(), uint32_t(citypanel::kNow));
                 panel<game::ChatMediator>();
             }},
            {"shop-bag", [] { panel<game::ShopBagMediator>(); }},
            {"generals", [] { panel<game::GeneralMediator>(); }},
            {"mail", [] { panel<game::MailMediator>(); }},
            {"mail-writer", [] { panel<game::WriteMailMediator>(); }},
            {"more",
             [this] {
                 // The menu of the sample world's configuration, as a player opens it.
                 moresamples::menu(*store);
                 panel<game::MoreMediator>();
             }},
            {"tasks", [this] { sampleTaskWindow(); }},
            {"vip",
             [this] {
                 sampleTable(&game::MyStaticData::vip);
                 game::VIPData::getInstance().dataDispose();  // as before the first VIP reply
                 panel<game::VIPMediator>();
             }},
            {"player-information",
             [this] {
                 // Another player's page once the sample world answered its profile and statistics.
                 informationsamples::rows(*store);
                 auto page = engine::Mediator::create<game::InformationMediator>();
                 page->setPlayerId(42);
                 addPanel(page);
                 const auto now = uint32_t(game::HeartBeat::getInstance().systemDate() / 1000);
                 for (const std::vector<uint8_t>& answer :
                      {testpeer::PeerProfiles::profileFrame(
                           42, testpeer::PeerProfiles::samplePlayers().at(42),
                           testpeer::PeerProfiles::sampleFortressLevels().at(42),
                           testpeer::SampleWorld::vesnaDetails(now)),
                       testpeer::PeerRankings::playerStatisticsAnswer(
                           42, testpeer::SampleWorld::vesnaStatistics())})
                     receive(uint32_t(answer[2] | answer[3] << 8),
                             marchsetup::Bytes(answer.begin() + 4, answer.end()));
                 frame();
             }},
            {"saved-places", [] { panel<game::PosCollectMediator>(); }},
            {"alliance-help",
             [] {
                 panel<game::AllianceDetailPageContentMediator>(
                     game::AllianceDetailPageContentMediator::HELP_PAGE, 3u);
             }},
            // A won battle of the sample campaign's second chapter against 吕布's troops, as the report
            // list opens it: each side's losses, the troops left and the stage's rewards.
            {"campaign-report",
             [this] {
                 sampleCampaign();
                 auto won = std::make_shared<game::CheckPointWarReceiveVo>();
                 won->sResult = game::CheckPointWarReceiveVo::RESULT_WON;
                 won->nPassType = 2008;
                 won->nFightTime = uint32_t(citypanel::kNow - 600);
                 won->stUserArmy = {{{1, 500, 60}, {2, 300, 40}, {3, 200, 20}, {}}};
                 won->totalUserHurtArmy = 120;
                 won->stBossArmy = {{{1, 280, 280}, {2, 160, 160}, {3, 100, 100}, {}}};
                 won->totalBossHurtArmy = 540;
                 won->stItemInfo = {{30001, 0, 0, 2}, {30002, 0, 0, 1}};
                 game::CheckPointWarData::getInstance().updateWar(won);
                 JAlert::showRender<game::WarResultSuccessAlertRender>(
                     RenderParams{{"data", won->key()}, {"renderWidth", 620.0}, {"renderHeight", 690.0}});
             }},
            // The campaign's report list, opened by the HUD's report button, over the first chapter's
            // stages fought by the sample generals: won, lost and swept.
            {"campaign-reports",
             [this] {
                 sampleGenerals();
                 // The chapter and its stages under the sample world's names.
                 const auto named = [this](uint32_t id, const std::string& name) {
                     game::CheckPointInfoCfgVo row = *store->checkPointInfo.get(id);
                     row.name = name;
                     store->checkPointInfo.add(id, row);
                 };
                 named(kType * 100 + 1, "chapterName11");
                 game::CheckPointWarData::getInstance().dataDispose();
                 for (uint32_t n = 1; n <= 6; ++n) {
                     named(kType * 100000 + 1000 + n, "stageName" + std::to_string(1000 + n));
                     auto vo = std::make_shared<game::CheckPointWarReceiveVo>();
                     vo->nPassType = 1000 + n;
                     vo->sResult = n % 3 == 0 ? 1 : 0;
                     vo->nFightTime = uint32_t(citypanel::kNow - 3600 * (7 - n));
                     vo->idWarrior = game::UInt64(603 + n % 3, 0);
                     vo->stItemInfo.push_back({30001u, 0, 0, 2});
                     game::CheckPointWarData::getInstance().updateWar(vo);
                 }
                 game::WarButton().onTap();
             }},
            // The barracks' tactical tab, its training pop-up and the attribute pop-up over it.
            {"barracks-tactical", [this] { barracks()->tabs()->setSelectedIndex(1); }},
            {"barracks-training", [this] { barracks()->onTileTap(1); }},
            {"barracks-attributes",
             [this] {
                 barracks()->onTileTap(2);
                 tap(std::dynamic_pointer_cast<game::BarbackSummonPage>(
                         game::Suspend::getSuspendById("BarbackSummonPage")->itemRender())
                         ->infoBtn);
             }},
            // The generals' views, over the generals of `sampleGenerals`.
            {"generals-fragments",
             [this] {
                 sampleGenerals();
                 panel<game::GeneralMediator>();
                 frame();
                 if (auto open = openPanel<game::GeneralMediator>())
                     open->skin()->tabs()->setSelectedIndex(1);
             }},
            {"general-info-card",
             [this] {
                 sampleGenerals();
                 JAlert::showRender<game::RecruitAlertPage>(
                     RenderParams{{"generalType", 103u}, {"renderWidth", 560.0}, {"renderHeight", 570.0}});
             }},
            {"general-fragment-card",
             [this] {
                 sampleGenerals();
                 JAlert::showRender<game::GeneralFragmentPropAlertPage>(
                     RenderParams{{"generalType", 106u}, {"renderWidth", 560.0}, {"renderHeight", 570.0}});
             }},
            {"general-card", [this] { generalCard<game::GeneralPropAlertRender>(103, 540); }},
            {"general-captured-card", [this] { generalCard<game::GeneralPropArrestAlertRender>(104, 630); }},
            {"general-bounty",
             [this] {
                 sampleGenerals();
                 game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                          engine::StageConstants::stageHeight);
                 game::HeroRewardSuspend::open([](uint32_t) {});
             }},
            {"general-station",
             [this] {
                 sampleGenerals();
                 game::StationData::setStation(1, uint32_t(citypanel::kNow + 3600),
                                               uint32_t(citypanel::kNow - 600));
                 JAlert::showRender<game::GeneralStationAlertRender>(
                     RenderParams{{"renderWidth", 550.0}, {"renderHeight", 450.0}});
             }},
            {"general-level-up",
             [this] {
                 sampleGenerals();
                 JAlert::showRender<game::GeneralLevUpAlertRender>(
                     RenderParams{{"generalId", 103u}, {"lev", 31u}, {"type", 0u}});
                 game::InterFaceManager::getInstance().update(&game::IGeneralsList::updateGeneralsList);
             }},
            // The research views over a tree of their own, and the city hall's detail of each kind.
            {"research-tree", [this] { researchTree(false); }},
            {"research-tree-closed", [this] { researchTree(true); }},
            {"research-panel", [this] { researchPanel(); }},
            {"city-hall-detail-army", [this] { cityHallDetail(0); }},
            {"city-hall-detail-food", [this] { cityHallDetail(1); }},
            // The hero screen, another player's, and the skill trees.
            {"hero",
             [this] {
                 sampleHeroRecord();
                 herotest::addSampleHero(*store);
                 panel<game::HeroMediator>();
             }},
            {"hero-of-another", [] { panel<game::HeroMediator>(game::UInt64(42, 0)); }},
            {"skill-trees",
             [this] {
                 sampleSkillRows();
                 panel<game::SkillMediator>();
             }},
            // A skill's pop-over over its tree, as a tap on a node of the third row (with a prerequisite)
            // opens it.
            {"skill-detail",
             [this] {
                 sampleSkillRows();
                 game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                          engine::StageConstants::stageHeight);
                 panel<game::SkillMediator>();
                 frame();
                 auto skills = openPanel<game::SkillMediator>();
                 if (!skills || !skills->skillView()->page(0)) return;
                 auto tree = skills->skillView()->page(0)->tree();
                 if (!tree) return;
                 for (const auto& node : tree->nodes())
                     if (node->id() == 3021) tree->onNode(*node);
             }},
            // The least panels the HUD's alliance and activity buttons open.
            {"alliance", [] { panel<game::AllianceMediator>(); }},
            {"activities", [] { panel<game::ActivitysMediator>(); }},
            // The walls' repair tab under its banner header.
            {"walls-repair",
             [this] {
                 game::CityLogic::showBuildUi(2, 2);
                 frame();
                 openPanel<game::WallsMediator>()->wallsView()->tabs()->setSelectedIndex(
                     game::WallsSkin::REPAIR_TAB);
             }},
            // The station picker over the sample generals.
            {"general-station-picker",
             [this] {
                 sampleGenerals();
                 game::ChooseStationDetailInfoAlertRender::open();
             }},
            // The training ground and a ten pull's result over it.
            {"training-ground", [this] { trainingGround(false); }},
            {"training-ground-result", [this] { trainingGround(true); }},
            // The prison, a prisoner, the own cemetery and another player's, over the sample generals.
            {"prison",
             [this] {
                 prisonAndGraves();
                 game::CityLogic::showBuildUi(13, 13);
             }},
            {"prisoner",
             [this] {
                 prisonAndGraves();
                 auto prisoner = engine::Mediator::create<game::PrisonItemMediator>();
                 prisoner->setData("32");
                 engine::Pools::eventDispatcher->dispatchEventWith(
                     game::ViewManager::ADD_PANEL, false,
                     std::static_pointer_cast<engine::Mediator>(prisoner));
             }},
            {"cemetery",
             [this] {
                 prisonAndGraves();
                 game::CityLogic::showBuildUi(21, 14);
                 frame();
                 game::InterFaceManager::getInstance().update(&game::ICemeterItem::updateCemeterItem);
             }},
            {"cemetery-of-another",
             [this] {
                 prisonAndGraves();
                 // As the player information page opens it: with the own cemetery's record.
                 auto another = engine::Mediator::create<game::CemeteryMediator>(game::UInt64(42, 0));
                 another->setBuildingData(slot(14));
                 engine::Pools::eventDispatcher->dispatchEventWith(
                     game::ViewManager::ADD_PANEL, false,
                     std::static_pointer_cast<engine::Mediator>(another));
                 frame();
                 game::InterFaceManager::getInstance().update(&game::ICemeterItem::updateCemeterItem);
             }},
            // The VIP and buffs views over the sample world's VIP table and state.
            {"vip-window",
             [this] {
                 sampleVip();
                 panel<game::VIPMediator>();
             }},
            {"vip-pager",
             [this] {
                 sampleVip();
                 auto pager = engine::Mediator::create<game::VipTurnpageMediator>();
                 pager->setVipIndex(4);
                 engine::Pools::eventDispatcher->dispatchEventWith(
                     game::ViewManager::ADD_PANEL, false, std::static_pointer_cast<engine::Mediator>(pager));
             }},
            {"vip-level-up",
             [this] {
                 sampleVip();
                 game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                          engine::StageConstants::stageHeight);
                 game::VIPHintSuspender::open(3, 2);
             }},
            {"buffs",
             [this] {
                 sampleBuffs();
                 panel<game::IncrementMediator>();
             }},
            // The forge's catalogue and order screens.
            {"forge", [this] { forgeView(made<game::ForgeDetailMediator>(0u)); }},
            {"forge-kinds", [this] { forgeView(made<game::ForgeEquipListDetailMediator>(0)); }},
            {"forge-bands", [this] { forgeView(made<game::ForgeEquipListDetailSubMediator>(0, 0)); }},
            {"forge-order", [this] { forgeOrder(0, 1, 0); }},
            {"forge-order-artifact", [this] { forgeOrder(1, 0, 1); }},
            // The recharge window's three tabs and the dialog of a pack's items.
            {"recharge-hot", [this] { paytest::openSampleRecharge(*store, citypanel::kNow, 0); }},
            {"recharge-tiers", [this] { paytest::openSampleRecharge(*store, citypanel::kNow, 1); }},
            {"recharge-goals", [this] { paytest::openSampleRecharge(*store, citypanel::kNow, 2); }},
            {"recharge-pack-dialog",
             [this] {
                 paytest::openSampleRecharge(*store, citypanel::kNow, 0);
                 game::HotBuyItemAlert::open(1);
             }},
            {"pack-popup",
             [this] {
                 paytest::openSampleRecharge(*store, citypanel::kNow, 0);
                 JAlert::showRender<game::HotBuyAlertRender>();
             }},
            // The task window's timed tabs and the task detail, over a few tasks of each kind.
            {"task-daily", [this] { taskWindow(1); }},
            {"task-alliance", [this] { taskWindow(2); }},
            {"task-vip", [this] { taskWindow(3); }},
            {"task-detail",
             [this] {
                 taskSamples();
                 panel<game::TaskDefailMediator>(1003u);
             }},
            // The shop and bag window with its rows, the chooser, the gifts window and the pack window.
            {"shop-bag-full",
             [this] {
                 shopBagSamples();
                 panel<game::ShopBagMediator>();
             }},
            {"shop-bag-gifts",
             [this] {
                 shopBagSamples();
                 panel<game::ShopBagMediator>();
                 frame();
                 // The skin is the mediator's panel, not its view (the frame that holds it).
                 auto window = std::dynamic_pointer_cast<game::ShopBagMediator>(
                     engine::PanelManager::instance().getPanel(
                         engine::Mediator::classNameOf<game::ShopBagMediator>()));
                 auto skin = window ? window->skin() : nullptr;
                 if (!skin) return;
                 skin->tabs()->setSelectedIndex(game::ShopBagSkin::BAG_TAB);
                 skin->bagPage()->selectSubTab(4);
             }},
            {"shop-bag-chooser",
             [this] {
                 shopBagSamples();
                 game::ShopBagActions::chooseAndBuy(*game::ShopInfoData::getInstance().getGoodsVoByData(
                     1001, shopbagtest::SPECIAL, 0, 0, 1));
             }},
            {"give-gift",
             [this] {
                 shopBagSamples();
                 panel<game::GiveGiftMediator>(77u);
             }},
            {"hot-only",
             [this] {
                 shopBagSamples();
                 panel<game::HotOnlyMediator>(0u);
             }},
            // The forge window's compose and bag pages, the hero's equipment and gem inlay screens.
            {"forge-compose", [this] { equipView(made<game::ForgeDetailMediator>(1u)); }},
            {"forge-bag", [this] { equipView(made<game::ForgeDetailMediator>(2u)); }},
            {"hero-equip", [this] { equipView(made<game::HeroEquipMediator>(1u)); }},
            {"gem-inlay", [this] { equipView(made<game::EquipGemstoneMediator>(kGemmedPiece)); }},
            {"gem-chooser",
             [this] {
                 equipView(made<game::EquipGemstoneMediator>(kGemmedPiece));
                 game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                          engine::StageConstants::stageHeight);
                 if (auto inlay = engine::PanelManager::instance().getPanel(
                         engine::Mediator::classNameOf<game::EquipGemstoneMediator>()))
                     if (auto skin = std::static_pointer_cast<game::EquipGemstoneMediator>(inlay)->skin())
                         if (auto row = std::dynamic_pointer_cast<game::EquipGemstoneListItem>(
                                 skin->page()->list()->getItemByIndex(1)))
                             row->onButton();
             }},
            // The daily sign-in window and its reward dialog; the free-gold goals, the join benefits and
            // the join award given.
            {"sign-in",
             [this] {
                 dailysamples::signIn(*store);
                 JAlert::showRender<game::DayLoginAlertRender>();
             },
             "DayLoginAlertRender"},
            {"sign-in-reward",
             [this] {
                 dailysamples::signIn(*store);
                 JAlert::showRender<game::DayItemAlert>(game::DayItemAlertData{
                     store->signPrizeDay.get(3), game::DayLoginData::getInstance().dayData7});
             }},
            {"free-gold-goals",
             [] {
                 dailysamples::freeGold();
                 auto goals = std::make_shared<game::FreeMoneyAlert2>();
                 JAlert::show(game::TypeTexts::word("freeMoney.freeTilte"), "", 0, {}, {}, goals);
                 goals->updateFreeGold();
             }},
            // The alliance panel opened by a player without an alliance whose join award waits (no mark): its
            // benefits first. The player's alliance is back once it is open.
            {"join-benefits",
             [] {
                 auto& player = *game::CityData::player;
                 const auto alliance = player.allianceId;
                 player.allianceId = 0;
                 panel<game::AllianceMediator>();
                 player.allianceId = alliance;
             }},
            {"join-award-given",
             [] {
                 JAlert::showRender<game::FreeMoneyComplete>(RenderParams{
                     {"renderHeight", 400.0},
                     {"bgclass", engine::AlertBgFactory([] { return std::make_shared<game::NewBg>(); })}});
             }},
            // The forge's building panel with a forging job under way, and the window's gem and material
            // lists.
            {"forge-panel",
             [this] {
                 forgeView();
                 game::ForgeMediator::registerPanel();
                 game::NoobData::fogCmpl = true;
                 if (!slot(12)) record(12, 5, 5, 1012);
                 job(1012, 600, 450, game::TimeQueueType::EQUIP)->data1 = 110001;
                 game::CityLogic::showBuildUi(5, 12);
             }},
            {"forge-gems", [this] { equipView(made<game::ForgeDetailMediator>(3u)); }},
            {"forge-materials",
             [this] {
                 equipView(made<game::ForgeDetailMediator>(3u));
                 if (auto window = openPanel<game::ForgeDetailMediator>())
                     if (auto lists =
                             std::dynamic_pointer_cast<game::ForgeGemstoneInfoPage>(window->skin()->page()))
                         lists->tabs()->setSelectedIndex(1);
             }},
            // The recommended alliances of the join award, each with its join or apply button, as the
            // free-gold button opens them.
            {"join-alliances",
             [] {
                 // The sample world's first page of alliances and its award: 200 gold.
                 alliancesamples::fillPages();
                 game::SmallActionReceiveVo award;
                 award.nParam = testpeer::PeerInitialBatch::sampleJoinAward();
                 game::freeLogic::getInstance().setFreeMoneyData(award);
                 JAlert::showRender<game::FreeMoneyAlert>(RenderParams{
                     {"renderHeight",
                      std::min(game::FreeCashButton::DIALOG_HEIGHT,
                               engine::StageConstants::stageHeight - game::FreeCashButton::DIALOG_MARGIN)},
                     {"bgclass", engine::AlertBgFactory([] { return std::make_shared<game::NewBg>(); })}});
             }},
            // The activity list with contests of every phase, and the divine weapons' tab of the
            // activity-information window with held and unheld weapons.
            {"activity-list",
             [this] {
                 const auto now = uint32_t(citypanel::kNow);
                 for (const auto& [type, prepare, start, end] : std::vector<std::array<uint32_t, 4>>{
                          {1003, now - 7200, now - 3600, now + 2 * 86400},
                          {1005, now - 600, now + 3000, now + 86400},
                          {1002, now + 7200, now + 10800, now + 2 * 86400},
                          {1006, now - 3 * 86400, now - 86400, now - 3600}}) {
                     game::activitiesvo row;
                     row.id = int32_t(type);
                     row.type = int32_t(type);
                     row.comment = "activityName" + std::to_string(type);
                     row.catalog = "activity";
                     row.icon = int32_t(type);
                     store->activities.add(type, row);
                     auto window = std::make_shared<game::ActivityTimeVo>();
                     *window = {type, prepare, start, end};
                     game::ActivityData::getInstance().addTimeVo(window);
                 }
                 panel<game::ActivitysMediator>();
             }},
            {"god-weapons",
             [this] {
                 for (const auto& [id, text] :
                      std::vector<std::pair<uint32_t, std::string>>{{11, "86400_172800_259200"},
                                                                    {12, "3_1_2"},
                                                                    {13, "rankName3_rankName1_rankName2"}}) {
                     game::SystemCommCfgVo row;
                     row.id = id;
                     row.param = text;
                     store->systemComm.add(id, row);
                 }
                 auto& weapons = game::GodWeaponData::getInstance();
                 weapons.dataDispose();
                 weapons.nOpenTime = uint32_t(citypanel::kNow);
                 for (const auto& [topType, rank, holder, initials] :
                      std::vector<std::tuple<int32_t, int32_t, std::string, std::string>>{
                          {1, 3, "Ana", "NRD"},
                          {2, game::TopEffectVo::NOT_RANKED, "", ""},
                          {3, 12, "Bert", ""}}) {
                     const uint32_t item = 810000 + uint32_t(topType);
                     game::ItemCfgVo row;
                     row.id = item;
                     row.name = "itemName" + std::to_string(item);
                     row.des = "itemDes" + std::to_string(item);
                     row.catalog = "item";
                     row.icon = item;
                     store->item.add(item, row);
                     auto line = std::make_shared<game::TopEffectVo>();
                     *line = {topType, int32_t(item), rank, holder, initials};
                     weapons.update(line);
                 }
                 panel<game::ActivityInfoMedia>();
                 frame();
                 if (auto info = openPanel<game::ActivityInfoMedia>()) info->select(info->tabs().size() - 1);
                 // The reply to the page's query.
                 game::InterFaceManager::getInstance().update(&game::IGodWeapon::updateGodWeapon);
             }},
            // The economy buildings: the treasury with a running investment, a plan's deposit, the
            // altar with both countdowns, the five resource panels, the storehouse and the gold mine.
            // Their panels are opened directly: registered, they would stay for the other views.
            {"treasury", [this] { economyPanel<game::TreasuryMediator>(4); }},
            {"treasury-plan", [this] { economyPanel<game::FundDefailMediator>(4)->setData(1); }},
            {"altar",
             [this] {
                 economyPanel<game::AltarMediator>(15);
                 const auto now = uint32_t(citypanel::kNow);
                 game::InterFaceManager::getInstance().update(
                     &game::IAltar::updateAltar,
                     std::vector<uint32_t>{now - 600, now + 7200, 1, now - 600, now + 3600});
             }},
            {"farm", [this] { resourcePanel(17, 6); }},
            {"wood-mill", [this] { resourcePanel(18, 34); }},
            {"stone-mill", [this] { resourcePanel(19, 36); }},
            {"ore-mill", [this] { economyPanel<game::OreMediator>(37); }},
            {"manor", [this] { resourcePanel(8, 17); }},
            {"storehouse", [this] { economyPanel<game::StoreHouseMediator>(18); }},
            {"gold-mine", [this] { economyPanel<game::GoldMineMediator>(35); }},
            // The activity window: its detail with an alliance top three, its history tab, a winner's
            // prize, every rank band and the alliance ranking.
            {"activity-detail",
             [this] {
                 activityWindow();
                 activitysamples::topThree();
                 game::InterFaceManager::getInstance().update(&game::IactivityRank::updateRank, 3);
             }},
            {"activity-detail-rewards",
             [this] {
                 activityWindow();
                 activitysamples::topThree();
                 game::InterFaceManager::getInstance().update(&game::IactivityRank::updateRank, 3);
                 if (auto window = openPanel<game::ActivityDefailMediator>()) {
                     auto body = window->skin()->detailPage()->body();
                     body->setVerticalScrollPosition(body->stageBlocks().front()->y());
                 }
             }},
            {"activity-history", [this] { activityHistory(); }},
            {"activity-winner",
             [this] {
                 activityHistory();
                 if (auto window = openPanel<game::ActivityDefailMediator>())
                     window->skin()->historyPage()->runs().front()->rows().front()->onTap();
                 game::InterFaceManager::getInstance().update(&game::IMiniItems::updateMiniItems,
                                                              activitysamples::winnerPrize());
             }},
            {"activity-rank-bands",
             [this] {
                 activityWindow();
                 game::FirstActivityAwardPage::showAllBands();
             }},
            {"activity-alliance-ranking",
             [this] {
                 activityWindow();
                 activitysamples::allianceRanking();
                 game::InterFaceManager::getInstance().update(&game::IactivityRank::updateRank, 2);
             }},
            // The more menu and what it opens.
            {"more-menu",
             [this] {
                 moresamples::menu(*store);
                 panel<game::MoreMediator>();
             }},
            {"more-rankings",
             [] {
                 panel<game::RankMediator>();
                 game::InterFaceManager::getInstance().update(&game::IRankTopList::updateUser,
                                                              moresamples::overview(true, true));
             },
             "RankMediator"},
            {"more-rankings-alliances",
             [] {
                 panel<game::RankMediator>();
                 if (auto rankings = openPanel<game::RankMediator>())
                     rankings->skin()->tabs()->setSelectedIndex(1);
                 game::InterFaceManager::getInstance().update(&game::IRankTopListAlliance::updateAllianceRank,
                                                              moresamples::overview(false, true));
             }},
            {"more-ranking-detail",
             [] {
                 // The win rates (ranking 8) in ten-thousandths, the best 95.12 %.
                 panel<game::RankDeatilMediator>(true, 7u);
                 moresamples::ranking(40, false, 9512);
                 game::InterFaceManager::getInstance().update(&game::IRankDeatil::updateRankDeatil, 7u);
             }},
            {"more-search-players",
             [] {
                 panel<game::SearchMediator>();
                 moresamples::players();
                 if (auto search = openPanel<game::SearchMediator>())
                     search->skin()->page()->updateSearch(game::SearchUserReciveVo());
             },
             "SearchMediator"},
            {"more-search-alliances",
             [] {
                 panel<game::SearchMediator>();
                 moresamples::alliances();
                 if (auto search = openPanel<game::SearchMediator>()) {
                     search->skin()->tabs()->setSelectedIndex(1);
                     search->skin()->page()->updateAllianceSearch();
                 }
             }},
            {"more-settings", [] { panel<game::SettingMediator>(); }, "SettingMediator"},
            {"more-explanations",
             [this] {
                 moresamples::explanations(*store);
                 panel<game::ExplainMediator>();
             },
             "ExplainMediator"},
            {"more-strategies",
             [this] {
                 moresamples::explanations(*store);
                 game::MoreLogic::openerNamed("StrategyMediator")();
             },
             "StrategyMediator"},
            {"more-explanation-page",
             [this] {
                 moresamples::explanations(*store);
                 panel<game::ExplainDesMediator>(0u, 0u);
             }},
            {"more-strategy-page",
             [this] {
                 moresamples::explanations(*store);
                 panel<game::ExplainDesMediator>(0u, 1u);
             }},
            {"more-error-report", [] { panel<game::ErrorReportMediator>(); }, "ErrorReportMediator"},
            {"more-gift-code", [] { panel<game::ChangeCodeMediator>(); }, "ChangeCodeMediator"},
            // The player information page, own and another's, the breakdown, the board and the dialog.
            {"information-own", [this] { informationPage(ownId()); }, "InformationMediator"},
            {"information-other", [this] { informationPage(informationsamples::OTHER); }},
            {"information-breakdown",
             [this] {
                 informationsamples::rows(*store);
                 auto breakdown = engine::Mediator::create<game::InformIncreMediator>();
                 breakdown->setTitle(game::InformationDetailLogic::getBtnLabel(4).at(2));
                 addPanel(breakdown);
                 frame(game::InformIncreSkin::DELAY_SECONDS);
             }},
            {"comment-board",
             [this] {
                 informationsamples::rows(*store);
                 auto board =
                     engine::Mediator::create<game::InformCommentMediator>(game::UInt64(ownId(), 0), "Brand");
                 board->setTitle(game::TypeTexts::word("information.commen"));
                 addPanel(board);
                 informationsamples::board(ownId(), ownId(), uint32_t(citypanel::kNow));
                 board->board()->updateUserComment();
             }},
            {"comment-dialog",
             [this] {
                 informationsamples::rows(*store);
                 auto dialog = engine::Mediator::create<game::InformCommentWriteMediator>(
                     game::UInt64(informationsamples::OTHER, 0), "Vesna");
                 addPanel(dialog);
                 informationsamples::dialog(informationsamples::OTHER, ownId(), uint32_t(citypanel::kNow));
                 dialog->dialog()->updateUserCommentDialog();
             }},
            // The alliance panel: a player without alliance on the join tab (first page, a search),
            // the invitations tab, and a leader's main page with its headline dialog.
            {"alliance-join", [this] { allianceJoinTab(false); }},
            {"alliance-join-search", [this] { allianceJoinTab(true); }},
            {"alliance-invitations",
             [this] {
                 allianceJoinTab(false);
                 if (auto panel = openPanel<game::AllianceMediator>())
                     panel->skin()->tabPage()->setSelectedIndex(game::AllianceSkin::APPLY_TAB);
             }},
            {"alliance-main", [this] { allianceMainPage(false); }},
            {"alliance-headline", [this] { allianceMainPage(true); }},
            // The mail box's tabs, a selection, each report kind in the reader and a written mail.
            {"mail-received", [] { mailsamples::openBox(1); }},
            {"mail-reports", [] { mailsamples::openBox(2); }},
            {"mail-saved", [] { mailsamples::openBox(3); }},
            {"mail-notices", [] { mailsamples::openBox(4); }},
            {"mail-selection",
             [] {
                 if (auto mail = mailsamples::openBox(1))
                     mail->skin()->page()->operation()->allBox()->dispatchEventWith(
                         rt::ControlEvents::TRIGGERED, true);
             }},
            {"mail-read-mail",
             [this] {
                 // Its attachments are the sample's items: 经验卷轴 and 拆除令.
                 sampleTable(&game::MyStaticData::item, {300002, 700036});
                 mailsamples::openReader(mailsamples::Report::Mail);
             }},
            {"mail-read-scout", [] { mailsamples::openReader(mailsamples::Report::Scout); }},
            {"mail-read-battle", [] { mailsamples::openReader(mailsamples::Report::Battle); }},
            {"mail-read-monster",
             [this] {
                 sampleTable(&game::MyStaticData::monster, {1203});
                 mailsamples::openReader(mailsamples::Report::Monster);
             }},
            {"mail-read-collect", [] { mailsamples::openReader(mailsamples::Report::Collect); }},
            {"mail-read-help", [] { mailsamples::openReader(mailsamples::Report::Help); }},
            {"mail-read-empty",
             [this] {
                 sampleTable(&game::MyStaticData::generals, {1});
                 mailsamples::openReader(mailsamples::Report::Empty);
             }},
            {"mail-battle-detail",
             [this] {
                 game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                          engine::StageConstants::stageHeight);
                 if (auto reader = mailsamples::openReader(mailsamples::Report::Battle))
                     for (const auto& block : reader->skin()->blocks())
                         if (auto button = std::dynamic_pointer_cast<game::ButtonMailModel>(block.model))
                             tap(button->button());
             }},
            {"mail-writer-filled",
             [] {
                 auto writer = engine::Mediator::create<game::WriteMailMediator>();
                 writer->setNameAndId("Dara", 70008);
                 writer->setMain("Rep:Send wood an");
                 writer->skin()->contentInput()->setText(
                     "The gate holds one more night. Bring the archers of the east wall and enough food "
                     "for three days; we march at dawn.");
                 engine::Pools::eventDispatcher->dispatchEventWith(
                     game::ViewManager::ADD_PANEL, false, std::static_pointer_cast<engine::Mediator>(writer));
             }},
            // The chat panel on each channel, a line's pop-up and a friend's removal.
            {"chat-world", [this] { chatView(1); }},
            {"chat-alliance", [this] { chatView(2); }},
            {"chat-room", [this] { chatView(3); }},
            {"chat-private", [this] { chatView(4); }},
            {"chat-line-popup",
             [this] {
                 chatView(1);
                 game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                          engine::StageConstants::stageHeight);
                 const auto& lines = game::ChatData::getInstance().getListData(0, 1);
                 if (!lines.empty()) game::ChatSuspendRender::show(*lines.front());
             }},
            {"chat-remove-friend",
             [this] {
                 if (auto chat = chatView(4)) chat->onManage();
             }},
            // The chat's side page and the pages laid over the chat, each opened the panel's way.
            {"chat-side-page",
             [this] {
                 chatPage(1, [this](auto& chat) { chatpagesamples::sidePage(chat, [this] { frame(0.2); }); });
             }},
            {"chat-room-create",
             [this] {
                 chatPage(1, [this](auto& chat) {
                     chatpagesamples::roomForm(chat, game::ChatCreateRoomPage::CREATE, [this] { frame(); });
                 });
             }},
            {"chat-room-join",
             [this] {
                 chatPage(1, [this](auto& chat) {
                     chatpagesamples::roomForm(chat, game::ChatCreateRoomPage::JOIN, [this] { frame(); });
                 });
             }},
            {"chat-manage-members",
             [this] {
                 chatPage(1, [](auto& chat) {
                     chatpagesamples::managePage(chat, game::ChatManagePage::ROOM, false);
                 });
             }},
            {"chat-manage-welcome",
             [this] {
                 chatPage(1, [](auto& chat) {
                     chatpagesamples::managePage(chat, game::ChatManagePage::ROOM, true);
                 });
             }},
            {"chat-manage-alliance",
             [this] {
                 chatPage(2, [](auto& chat) {
                     chatpagesamples::managePage(chat, game::ChatManagePage::ALLIANCE, false);
                 });
             }},
            {"chat-friend-search",
             [this] {
                 chatPage(1, [](auto& chat) {
                     chatpagesamples::friendPage(chat, game::FriendSearchPage::SEARCH);
                 });
             }},
            {"chat-friend-requests",
             [this] {
                 chatPage(1, [](auto& chat) {
                     chatpagesamples::friendPage(chat, game::FriendSearchPage::REQUESTS);
                 });
             }},
            // The march-side buildings: the war room's rallies, one rally's window, the embassy's
            // reinforcements, the marketplace's members and the resource sending window.
            {"war-room-rallies",
             [this] {
                 marchsidesamples::rallies();
                 marchSideBuilding(engine::Mediator::create<game::WarRoomMediator>(), 19, 15);
                 marchsidesamples::tellRallies();
             }},
            {"rally-window", [] { marchsidesamples::rallyWindow(); }},
            {"embassy",
             [this] {
                 marchSideBuilding(engine::Mediator::create<game::EmbassyMediator>(), 20, 16);
                 marchsidesamples::stationed();
             }},
            {"embassy-empty",
             [this] { marchSideBuilding(engine::Mediator::create<game::EmbassyMediator>(), 20, 16); }},
            {"marketplace",
             [this] {
                 marchSideBuilding(engine::Mediator::create<game::MarketPlaceMediator>(), 21, 10);
                 marchsidesamples::members();
             }},
            {"market-send", [] { marchsidesamples::sendingWindow(); }},
            // Map bookmarks and the king's titles.
            {"bookmarks",
             [] {
                 bookmarkSamples();
                 panel<game::PosCollectMediator>();
             }},
            {"bookmark-dialog",
             [] {
                 game::PosCollectRender::open({84, 352, 1, "Wolves", 1, false, {}});
             }},
            {"titles",
             [this] {
                 titleSamples();
                 game::MapPopupDialogs::openTitles("70002");
             }},
            // The alliance gifts in every state; the shop page's loyalty tab, its buy pop-over, the
            // honor tab of a member (wishes) and of the leader (buying), and both shop records.
            {"alliance-gifts", [this] { allianceGifts(); }},
            {"alliance-shop-loyalty", [this] { allianceShop(0, 3); }},
            {"alliance-shop-buy",
             [this] {
                 if (auto shop = allianceShop(0, 3))
                     if (const auto& market = shop->loyaltyShop()->marketList();
                         market && !market->items().empty())
                         if (auto row =
                                 std::dynamic_pointer_cast<game::AllianceShopListItem>(market->items()[0])) {
                             row->onBuy();
                             if (auto open =
                                     game::Suspend::getSuspendById(game::AllianceShopBuyRender::SUSPEND_ID))
                                 if (auto render = std::dynamic_pointer_cast<game::AllianceShopBuyRender>(
                                         open->itemRender()))
                                     render->setCount(2);
                         }
             }},
            {"alliance-shop-honor", [this] { allianceShop(1, 3); }},
            {"alliance-shop-honor-leader", [this] { allianceShop(1, 5); }},
            {"alliance-shop-contributions", [this] { allianceShop(2, 3); }},
            {"alliance-shop-purchases", [this] { allianceShop(2, 3, 1); }},
            // Founding an alliance, the invitations received, the emblem chooser, the management menu and
            // its emblem and invitation pages, the dismissal question and the applicants.
            {"alliance-create", [this] { allianceCreateTab(false); }},
            {"alliance-emblem-chooser", [this] { allianceCreateTab(true); }},
            {"alliance-invitations-received", [this] { allianceInvitations(); }},
            {"alliance-manage-menu", [this] { allianceManageMenu(false); }},
            {"alliance-dismiss", [this] { allianceManageMenu(true); }},
            {"alliance-manage-emblem",
             [this] { allianceManageHost(game::AllianceSubManageMediator::ICON_PAGE); }},
            {"alliance-manage-invite",
             [this] { allianceManageHost(game::AllianceSubManageMediator::APPLY_PAGE); }},
            {"alliance-applicants", [this] { allianceApplicants(); }},
            // The alliance hub: its menu for the leader and for a rank-3 member, the help page, the
            // member list, a member's pop-up and the rank picker over it.
            {"alliance-hub-leader", [this] { allianceHubMenu(5); }},
            {"alliance-hub-member", [this] { allianceHubMenu(3); }},
            {"alliance-help-page",
             [this] {
                 sampleTable(&game::MyStaticData::techTreeComm, {101});  // the research Corwin asks help for
                 asWolf(3, [] {
                     panel<game::AllianceDetailPageContentMediator>(game::AllianceStaticType::ALLIANCE_HELP);
                     alliancehubsamples::helps(ownId());
                 });
             }},
            {"alliance-members", [this] { allianceMembers(0); }},
            {"alliance-member-actions", [this] { allianceMembers(1); }},
            {"alliance-rank-picker", [this] { allianceMembers(2); }},
            // The Wolves' comment board (alliance and player rows, ages of every band), its write
            // panel with a comment typed, and the statistics page.
            {"alliance-comments", [this] { allianceComments(false); }},
            {"alliance-comment-write", [this] { allianceComments(true); }},
            {"alliance-statistics", [this] { allianceStatistics(); }},
            // The management pages of the leader: the ranks and one rank's rights, the description
            // with a text typed, recruiting open, the transfer's candidates, another alliance's
            // profile after its reply, and the alliance rename with both texts typed.
            {"alliance-manage-ranks",
             [this] { allianceManagePage(game::AllianceSubManageMediator::AUTH_PAGE); }},
            {"alliance-rank-rights",
             [this] {
                 allianceRights();
                 panel<game::AllianceAuthMediator>(1);
             }},
            {"alliance-manage-description",
             [this] { allianceManagePage(game::AllianceSubManageMediator::DESCRIPTION_PAGE); }},
            {"alliance-manage-recruit",
             [this] { allianceManagePage(game::AllianceSubManageMediator::RECRUIT_PAGE); }},
            {"alliance-manage-transfer",
             [this] { allianceManagePage(game::AllianceSubManageMediator::TRANSFER_PAGE); }},
            {"alliance-profile", [this] { allianceManagePage(game::AllianceSubManageMediator::INFO_PAGE); }},
            {"alliance-rename", [this] { allianceManagePage(game::AllianceSubManageMediator::NAME_PAGE); }},
        };
    }
    // The chat panel on a channel of the sample lines, as a member of the Wolves of rank 5.
    std::shared_ptr<game::ChatSkin> chatView(uint32_t type) {
        informationsamples::rows(*store);
        auto& player = *game::CityData::player;
        const auto kept =
            std::tuple{player.allianceId, player.sRank, player.allianceName, player.allianceInitials};
        player.allianceId = 41;
        player.sRank = 5;
        player.allianceName = "Wolves";
        player.allianceInitials = "WLF";
        chatsamples::fill(ownId(), uint32_t(citypanel::kNow));
        auto chat = chatsamples::open(type, [this] { frame(0.2); });
        settleLoads();
        std::tie(player.allianceId, player.sRank, player.allianceName, player.allianceInitials) = kept;
        return chat;
    }
    // The rights of every rank, as the sample's table has them.
    void allianceRights() {
        const std::vector<std::pair<uint32_t, std::string>> rights = {
            {1, "\u9080\u8bf7\u73a9\u5bb6\u52a0\u5165\u8054\u76df"},
            {4, "\u5ba1\u6279\u5165\u76df\u7533\u8bf7"},
            {1, "\u8bf7\u6c42\u4e0e\u63d0\u4f9b\u8054\u76df\u5e2e\u52a9"},
            {2, "\u53d1\u8d77\u8054\u76df\u96c6\u7ed3"},
            {3, "\u7ed9\u5168\u4f53\u6210\u5458\u53d1\u9001\u90ae\u4ef6"},
            {5, "\u8f6c\u8ba9\u76df\u4e3b"}};
        uint32_t id = 0;
        for (const auto& [rank, comment] : rights) {
            game::AllianceAuthCfgVo right;
            right.righttype = ++id;
            right.rank = rank;
            right.comment = comment;
            store->allianceAuth.add(id, right);
        }
    }
    // A management page of the Wolves' leader with what it shows filled in.
    void allianceManagePage(uint32_t type) {
        alliancesamples::addEmblems(*store);
        allianceRights();
        auto& player = *game::CityData::player;
        const auto kept =
            std::tuple{player.allianceId, player.sRank, player.allianceName, player.allianceIcon};
        std::tie(player.allianceId, player.sRank, player.allianceName, player.allianceIcon) =
            std::tuple{41u, 5, std::string("\u72fc\u738b\u4e4b\u76df"), 3u};
        game::AllianceData::getInstance().OpenRement = 0;
        panel<game::AllianceSubManageMediator>(type);
        frame();
        auto host = openPanel<game::AllianceSubManageMediator>();
        const auto page = host ? host->page() : nullptr;
        if (auto editor = std::dynamic_pointer_cast<game::AllianceSubManagerWriteDes>(page))
            editor->input()->setText("\u56e2\u7ed3\u4e00\u5fc3\u5b88\u62a4\u6cb3\u8c37");
        if (std::dynamic_pointer_cast<game::AllianceSubTransferLeaderPage>(page)) {
            const std::vector<std::tuple<uint32_t, uint32_t, std::string>> members = {
                {8002, 4, "Brenna"}, {8003, 3, "Corwin"}, {8004, 2, "Dalla"}, {8005, 1, "Edric"}};
            for (const auto& [id, rank, name] : members) {
                auto vo = std::make_shared<game::AllianceMemberListVo>();
                vo->idUser = id;
                vo->nRank = rank;
                vo->szName = name;
                game::AllianceMemberListData::getInstance().update(vo);
            }
            game::InterFaceManager::getInstance().update(&game::IAllianceTransferLeader::updateTransfer);
        }
        if (std::dynamic_pointer_cast<game::AllianceSubManagerInfoPage>(page)) {
            game::AllianceProfileReceiveVo profile;
            profile.idAlliance = 42;
            profile.sIcon = 4;
            profile.szAllianceName = "Ravens";
            profile.szInitials = "RVN";
            profile.szLeaderName = "Mirela";
            profile.idLeader = 7002;
            profile.i64TotalFC = game::UInt64::fromValue(18000);
            profile.sMemberCount = 3;
            profile.sGiftLev = 4;
            profile.i64TotalKillNumbers = game::UInt64::fromValue(95);
            profile.announceContent = "\u6b22\u8fce\u52a0\u5165\u6e21\u9e26\u8054\u76df";
            game::InterFaceManager::getInstance().update(&game::IAllianceProfile::updateProfile, profile);
        }
        if (host && host->changeNamePage()) {
            host->changeNamePage()->input()->setText("\u6cb3\u8c37\u4e4b\u76df");
            host->changeNamePage()->initialsInput()->setText("\u6cb3");
        }
        std::tie(player.allianceId, player.sRank, player.allianceName, player.allianceIcon) = kept;
    }
    // The chat panel on a channel, over the pages' rooms, members and friends, then `act` on it.
    template <typename Act>
    void chatPage(uint32_t type, Act act) {
        chatpagesamples::fill(ownId());
        if (auto chat = chatView(type)) act(*chat);
    }
    // A march-side building on its slot, opened for a member of an alliance.
    void marchSideBuilding(const std::shared_ptr<game::BuildingMediator>& panel, uint32_t index,
                           uint32_t type) {
        if (!slot(index)) record(index, type, 2, 1000 + index);
        auto& player = *game::CityData::player;
        const uint32_t kept = player.allianceId;
        player.allianceId = 41;
        panel->setBuildingData(slot(index));
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        player.allianceId = kept;
    }
    // Three bookmarks of the friend tab, the list complete.
    static void bookmarkSamples() {
        auto& marks = game::PosCollectData::getInstance();
        marks.dataDispose();
        const char* names[] = {"Ally", "Harbour", "Iron"};
        for (uint32_t i = 0; i < 3; ++i) {
            auto mark = std::make_shared<game::PosCollectInfoVo>();
            mark->i64Key = game::UInt64(601 + i, 0);
            mark->sPosX = 84 + 2 * i;
            mark->sPosY = 352 + i;
            mark->nServerGroup = 1;
            mark->nType = 1;
            mark->szText = names[i];
            marks.updateFriend(mark);
        }
        marks.isInitQuery = true;
    }
    // Four titles with their effects, two of them held.
    void titleSamples() {
        sampleTable(&game::MyStaticData::titleoperation);
        auto& held = game::TitleOperationInfoData::getInstance();
        held.clear();
        for (auto [title, owner, name] : {std::tuple{1u, 70001u, "Ann"}, std::tuple{3u, 70004u, "Ana"}}) {
            auto record = std::make_shared<game::TitleOperationInfoVo>();
            record->idTitle = title;
            record->idOwner = owner;
            record->szInitials = title == 3 ? "NRD" : "";
            record->szOwnerName = name;
            held.update(record);
        }
    }
    // A hub page in the hub frame of that page type, for a member of the Wolves of that rank.
    template <typename Page>
    std::shared_ptr<Page> allianceHubPage(uint32_t pageType, int32_t rank) {
        auto& player = *game::CityData::player;
        player.allianceId = 41;
        player.sRank = rank;
        player.allianceLoyalty = 250;
        player.allianceTotalHonor = 1200;
        allianceshopsamples::rows(*store);
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        panel<game::AllianceDetailPageContentMediator>(pageType, 41u);
        frame();
        auto host = openPanel<game::AllianceDetailPageContentMediator>();
        return host && host->content() ? std::dynamic_pointer_cast<Page>(host->content()->page()) : nullptr;
    }
    void allianceGifts() {
        const auto reply = allianceshopsamples::gifts(uint32_t(citypanel::kNow));
        if (allianceHubPage<game::AllianceGiftContentPage>(10, 3))
            game::InterFaceManager::getInstance().update(&game::IAllianceGift::update, &reply);
    }
    std::shared_ptr<game::AllianceShopContentPage> allianceShop(int tab, int32_t rank, int recordTab = 0) {
        auto shop = allianceHubPage<game::AllianceShopContentPage>(1, rank);
        if (!shop) return nullptr;
        shop->selectTab(tab);
        if (tab == 2) shop->records()->selectTab(recordTab);
        // Filled once the tabs have asked (and so emptied) their stores, as the replies fill them.
        allianceshopsamples::goods(game::CityData::cityDataFull->cityName);
        allianceshopsamples::records(uint32_t(citypanel::kNow));
        game::InterFaceManager::getInstance().update(&game::IShopUpdate::updateShop,
                                                     static_cast<const game::ShopInfoReceiveVo*>(nullptr));
        game::InterFaceManager::getInstance().update(&game::IAllianceItemSign::update);
        return shop;
    }
    // The kingdom list as the sample world answers it, seen from the player's city in its kingdom 1; the
    // player's own kingdom comes back after.
    void kingdomList() {
        auto& player = *game::CityData::player;
        const auto kept = std::tuple{player.serverGroup, player.oldServerGroup};
        player.serverGroup = player.oldServerGroup = 1;
        panel<game::WorldListMediator>();
        const auto today = uint32_t(game::HeartBeat::getInstance().systemDate() / 1000);
        for (uint16_t action : {1, 5}) {
            const auto kingdoms = testpeer::PeerMap::sampleKingdoms(today);
            std::vector<uint8_t> page = testpeer::PeerMap::kingdomPage(
                action, 0, 0, true, action == 1 ? kingdoms : std::vector<testpeer::PeerKingdom>{}, 9000);
            receive(uint32_t(page[2] | page[3] << 8), marchsetup::Bytes(page.begin() + 4, page.end()));
        }
        frame();
        std::tie(player.serverGroup, player.oldServerGroup) = kept;
    }
    // The alliance panel opened for a player of that alliance; the player's own record comes back after.
    template <typename Fill>
    void allianceFor(uint32_t allianceId, Fill fill) {
        auto& player = *game::CityData::player;
        const auto kept =
            std::tuple{player.allianceId, player.sRank, player.allianceName, player.allianceInitials};
        player.allianceId = allianceId;
        player.sRank = allianceId ? 5 : 0;
        player.allianceName = allianceId ? "Wolves" : "";
        player.allianceInitials = allianceId ? "WLF" : "";
        alliancesamples::addEmblems(*store);
        panel<game::AllianceMediator>();
        frame();
        // The benefits prompt has its own view.
        engine::JAlert::closeAll();
        if (auto opened = openPanel<game::AllianceMediator>()) fill(*opened->skin());
        std::tie(player.allianceId, player.sRank, player.allianceName, player.allianceInitials) = kept;
    }
    void allianceJoinTab(bool search) {
        allianceFor(0, [search](game::AllianceSkin& skin) {
            alliancesamples::fillPages();
            if (!search) return skin.joinPage()->update();
            alliancesamples::search(*skin.joinPage());
        });
    }
    void allianceMainPage(bool headline) {
        allianceFor(41, [headline](game::AllianceSkin& skin) {
            const game::AllianceMainReceiveVo reply = alliancesamples::mainReply();
            game::InterFaceManager::getInstance().update(&game::IAllianceMain::update, &reply);
            if (headline) skin.detailPage()->editHeadline();
        });
    }
    // The create tab of a player whose city hall allows founding, a name and initials typed and the
    // fourth emblem chosen; or the emblem chooser over it.
    void allianceCreateTab(bool chooser) {
        const uint32_t level = slot(1)->level;
        slot(1)->level = 5;
        allianceFor(0, [chooser](game::AllianceSkin& skin) {
            skin.tabPage()->setSelectedIndex(game::AllianceSkin::CREATE_TAB);
            auto tab = skin.createPage();
            tab->nameInput()->setText("\u72fc\u738b\u4e4b\u76df");
            tab->initialsInput()->setText("\u72fc");
            tab->setIcon(4);
            if (chooser) tab->onBrowse();
        });
        slot(1)->level = level;
    }
    // The Wolves' and the Ravens' invitations, as the player's side of the request lists holds them.
    void allianceInvitations() {
        allianceFor(0, [](game::AllianceSkin& skin) {
            skin.tabPage()->setSelectedIndex(game::AllianceSkin::APPLY_TAB);
            for (uint32_t id : {41u, 42u}) {
                auto vo = std::make_shared<game::AllianceRequestListVo>();
                vo->idUser = id;
                vo->sLookFace = id == 41 ? 3 : 2;
                vo->sRequestType = 2;
                vo->nMemberCount = id == 41 ? 5 : 3;
                vo->i64FightingCapacity = game::UInt64::fromValue(id == 41 ? 52000 : 18000);
                vo->i64KillNumbers = game::UInt64::fromValue(id == 41 ? 310 : 95);
                vo->szName = id == 41 ? "Aldric" : "Mirela";
                vo->szAllianceName = id == 41 ? "Wolves" : "Ravens";
                game::AllianceRequestListData::getInstance().updateUser(vo);
            }
            game::InterFaceManager::getInstance().update(&game::IAllianceApply::update);
        });
    }
    // The leader's management menu in a panel as the hub shows it; or the dismissal question over it.
    void allianceManageMenu(bool dismiss) {
        auto& player = *game::CityData::player;
        const auto kept = player.sRank;
        player.sRank = 5;
        // The hub's management page, as its menu row opens it after the settings reply.
        panel<game::AllianceDetailPageContentMediator>(game::AllianceStaticType::ALLIANCE_MANAGE, 41u);
        frame();
        auto host = openPanel<game::AllianceDetailPageContentMediator>();
        auto menu = host && host->content()
                        ? std::dynamic_pointer_cast<game::AllianceManagePage>(host->content()->page())
                        : nullptr;
        player.sRank = kept;
        if (!dismiss || !menu) return;
        // The dismissal is the menu's last row, below those in view: the list is scrolled to its end
        // first, as a finger would, so that the row is in view under its question.
        const auto& list = menu->list();
        list->validate();
        list->scrollToPosition(0, list->maxVerticalScrollPosition());
        for (const auto& row : list->inViewItem())
            if (auto item = std::dynamic_pointer_cast<game::AllianceManagePageItem>(row);
                item && item->pageType() == game::AllianceManageLogic::DISMISS)
                item->onClick();
    }
    // A management page of the leader: the emblem page with an affordable emblem chosen, or the
    // invitation page with the players a search found.
    void allianceManageHost(uint32_t type) {
        alliancesamples::addEmblems(*store);
        auto& player = *game::CityData::player;
        const auto kept = std::tuple{player.allianceId, player.sRank, player.allianceIcon, player.cash};
        player.allianceId = 41;
        player.sRank = 5;
        player.allianceIcon = 3;
        player.cash = 1000;
        panel<game::AllianceSubManageMediator>(type);
        auto host = openPanel<game::AllianceSubManageMediator>();
        if (!host) {
            std::tie(player.allianceId, player.sRank, player.allianceIcon, player.cash) = kept;
            return;
        }
        if (auto emblem = std::dynamic_pointer_cast<game::AllianceSubManagerIcon>(host->page()))
            emblem->onChosen(2);
        if (type == game::AllianceSubManageMediator::APPLY_PAGE) foundPlayers();
        std::tie(player.allianceId, player.sRank, player.allianceIcon, player.cash) = kept;
    }
    // Ann, Bob and Anders (already invited) as the alliance's player search answers them.
    static void foundPlayers() {
        auto& found = game::SearchPlayInfoData::getInstance();
        found.removeAll();
        const std::vector<std::tuple<uint32_t, uint32_t, std::string, std::string>> players = {
            {70001, 0, "Ann", "Hello from the harbour"}, {70002, 0, "Bob", ""}, {70005, 2, "Anders", ""}};
        for (const auto& [id, data, name, signature] : players) {
            auto vo = std::make_shared<game::UserNameInfo>();
            vo->idUser = id;
            vo->nLookFace = id % 4 + 1;
            vo->i64FightingCapacity = game::UInt64::fromValue(9000 - (id - 70000) * 1000);
            vo->i64KillNumbers = game::UInt64::fromValue(40);
            vo->nData = data;
            vo->szName = name;
            vo->szSignature = signature;
            found.updateInfo(vo);
        }
        game::InterFaceManager::getInstance().update(&game::IAllianceRequest::update,
                                                     game::IAllianceRequest::PLAYER_SEARCH, std::any(1));
    }
    // The applicants panel on its applicants tab, two players applying and a badge of two.
    void allianceApplicants() {
        auto& player = *game::CityData::player;
        const auto kept = std::tuple{player.allianceId, player.sRank};
        player.allianceId = 41;
        player.sRank = 4;
        auto badge = std::make_shared<game::GameTipsVo>();
        badge->sType = game::GameTipsType::TIPS_TYPE_ALLIANCE_REQUESTER_COUNT;
        badge->sCount = 2;
        game::GameTipsInfoData::getInstance().update(badge);
        panel<game::AllianceRequestMediator>();
        auto opened = openPanel<game::AllianceRequestMediator>();
        if (opened && opened->skin() && opened->skin()->tabs()) {
            opened->skin()->tabs()->select(1);
            for (uint32_t id : {8010u, 8012u}) {
                auto vo = std::make_shared<game::AllianceRequestListVo>();
                vo->idUser = id;
                vo->sLookFace = id == 8010 ? 2 : 3;
                vo->sRequestType = 1;
                vo->i64FightingCapacity = game::UInt64::fromValue(id == 8010 ? 3500 : 6400);
                vo->i64KillNumbers = game::UInt64::fromValue(12);
                vo->szName = id == 8010 ? "Fenna" : "Hale";
                vo->szSignature = "Let me in";
                game::AllianceRequestListData::getInstance().update(vo);
            }
            game::InterFaceManager::getInstance().update(&game::IAllianceRequest::update,
                                                         game::IAllianceRequest::APPLICATIONS, std::any());
        }
        std::tie(player.allianceId, player.sRank) = kept;
    }
    // The hub's views for a member of the Wolves of that rank; the player's own record comes back after.
    template <typename Fill>
    void asWolf(int32_t rank, Fill fill) {
        auto& player = *game::CityData::player;
        const auto kept = std::tuple{player.allianceId, player.sRank};
        player.allianceId = 41;
        player.sRank = rank;
        fill();
        std::tie(player.allianceId, player.sRank) = kept;
    }
    void allianceHubMenu(uint32_t rank) {
        allianceFor(41, [rank](game::AllianceSkin&) {
            game::AllianceMainReceiveVo reply = alliancesamples::mainReply();
            reply.sRank = rank;
            game::InterFaceManager::getInstance().update(&game::IAllianceMain::update, &reply);
        });
    }
    // The member list of the own alliance as its leader; 1 adds Corwin's pop-up, 2 its rank picker.
    void allianceMembers(int dialogs) {
        asWolf(5, [this, dialogs] {
            panel<game::AllianceDetailPageContentMediator>(game::AllianceStaticType::ALLIANCE_MEMBER);
            alliancehubsamples::members(ownId());
            frame();
            auto host = openPanel<game::AllianceDetailPageContentMediator>();
            auto page =
                host ? std::dynamic_pointer_cast<game::AllianceMemberContentPage>(host->content()->page())
                     : nullptr;
            if (!page || dialogs == 0) return;
            for (const auto& row : page->list()->items())
                if (auto member = std::dynamic_pointer_cast<game::AllianceMemberListItem>(row);
                    member && member->memberId() == 8003)
                    tap(member->button());
            auto alert = engine::JAlert::getAlertById(game::AllianceMemberManageSummonPage::RENDER_ID);
            auto actions =
                alert ? std::dynamic_pointer_cast<game::AllianceMemberManageSummonPage>(alert->itemRender())
                      : nullptr;
            if (actions && dialogs == 2) tap(actions->rankButton());
        });
    }
    // Hub page 4 with the sample board; with `write`, the write panel over it.
    void allianceComments(bool write) {
        asWolf(3, [this, write] {
            panel<game::AllianceDetailPageContentMediator>(game::AllianceStaticType::ALLIANCE_COMMENT);
            struct Row {
                const char *initials, *name, *allianceName, *text;
                uint32_t face, icon, age;
            };
            const Row rows[] = {
                {"", "Aldric", "", "Welcome to the Wolves. Meet at the river gate at dawn.", 2, 0, 60},
                {"NRD", "Sten", "Nordwacht", "Good luck at the river.", 3, 2, 40 * 60},
                {"", "Brenna", "", "Thanks for the wood!", 4, 0, 5 * 3600},
                {"RVN", "Mara", "Ravens", "We will trade iron for stone.", 5, 3, 3 * 86400}};
            auto& board = game::AllianceQueryCommentInfoData::getInstance();
            board.dataDispose();
            board.ensureList();
            const auto now = uint32_t(game::HeartBeat::getInstance().systemDate() / 1000);
            uint32_t writer = 8001;
            for (const Row& r : rows) {
                auto vo = std::make_shared<game::AllianceQueryCommentReceiveVo>();
                vo->szInitails = r.initials;
                vo->szName = r.name;
                vo->szAllianceName = r.allianceName;
                vo->szComment = r.text;
                vo->nLookface = r.face;
                vo->sAllianceIcon = r.icon;
                vo->nTime = now - r.age;
                vo->i64CommentorID = game::UInt64(writer++, 0);
                vo->i64Data = game::UInt64(41, 0);
                board.upDate(vo);
            }
            game::InterFaceManager::getInstance().update(&game::IAllianceComment::update);
            if (!write) return;
            engine::Pools::eventDispatcher->dispatchEventWith(
                game::ViewManager::ADD_PANEL, false,
                game::PanelClass::of<game::AllianceApplyCommentMediator>());
            frame();
            if (auto writer = openPanel<game::AllianceApplyCommentMediator>())
                writer->writer()->input()->insertText("Hold the river until the Ravens come");
        });
    }
    // Hub page 6 of the Wolves: the sample members, every data line and three top-list places.
    void allianceStatistics() {
        asWolf(3, [this] {
            panel<game::AllianceDetailPageContentMediator>(game::AllianceStaticType::ALLIANCE_DEATAIL);
            alliancehubsamples::members(ownId());
            auto& lines = game::StatisticsInfoData::getInstance();
            lines.clearAllianceData();
            const std::pair<uint32_t, const char*> held[] = {
                {1, "15230"}, {2, "4210"}, {3, "37"},       {4, "5"},   {5, "22"}, {6, "3"},   {7, "118"},
                {8, "64"},    {9, "903"},  {10, "2500000"}, {101, "4"}, {102, ""}, {103, "12"}};
            for (const auto& h : held) {
                auto vo = std::make_shared<game::StatisticsVo>();
                vo->nType = h.first;
                // An unranked place (999999) reads as its word, as the reply's reader writes it.
                vo->i64Data = *h.second ? h.second : game::TypeTexts::word("no");
                lines.updataAllianceData(vo);
            }
            frame(game::AllianceDetailContentPage::BUILD_DELAY);
            game::InterFaceManager::getInstance().update(&game::IAllianceDetail::updateDetail, 1);
        });
    }
    // The economy buildings on their slots, their rows and panels, the sample's plans and an
    // investment of the second, and the player's resource figures; the panel is made over them, as
    // the client's stores hold them before any panel opens.
    template <class Panel, class... Args>
    std::shared_ptr<Panel> economyPanel(uint32_t index, Args&&... args) {
        economyBuildings();
        auto panel = engine::Mediator::create<Panel>(std::forward<Args>(args)...);
        panel->setBuildingData(slot(index));
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(panel));
        return panel;
    }
    void resourcePanel(uint32_t type, uint32_t index) {
        economyPanel<game::ResourceBuildingMediator>(index, *game::ResourceKind::of(type));
    }
    void economyBuildings() {
        for (auto [index, type, level] :
             {std::tuple{4u, 14u, 3u}, std::tuple{15u, 12u, 2u}, std::tuple{34u, 18u, 2u},
              std::tuple{36u, 19u, 2u}, std::tuple{37u, 20u, 1u}, std::tuple{17u, 8u, 2u},
              std::tuple{18u, 6u, 5u}, std::tuple{35u, 22u, 1u}})
            if (!slot(index)) record(index, type, level, 1000 + index);
        for (uint32_t level = 1; level <= 5; ++level) {
            levelRow(14, level).effectvalue1 = 100000 * level;
            levelRow(14, level).effectvalue2 = 50 * level;
        }
        // The altar's page, its level figures and the award bands, named by the sample's texts.
        game::BuildDetailsCfgVo altarPage;
        altarPage.id = altarPage.typeId = 12;
        altarPage.rankname1 = "altarRank1";
        altarPage.rankname2 = "altarRank2";
        altarPage.rankname3 = "altarRank3";
        altarPage.rankname4 = "altarRank4";
        store->buildDetails.add(12, altarPage);
        for (uint32_t level = 1; level <= 2; ++level) {
            game::BuildDetailLevAddCfgVo figures;
            figures.id = 900 + level;
            figures.typeId = 12;
            figures.lev = level;
            figures.rank0 = "altarPct" + std::to_string(5 * level);
            figures.rank1 = "altarPct" + std::to_string(3 * level);
            figures.rank2 = "altarPct" + std::to_string(2 * level);
            figures.rank3 = "altarPct" + std::to_string(level);
            store->buildLevDetail.add(figures.id, figures);
        }
        game::BuildDetailLevAddCfgVo band;
        band.id = 910;
        band.typeId = 13;
        band.lev = 1;
        band.rank0 = "altarAward1";
        band.special = 2;
        store->buildLevDetail.add(band.id, band);
        for (uint32_t type : {8u, 17u, 18u, 19u, 20u})
            for (uint32_t level = 1; level <= 5; ++level) levelRow(type, level).effectvalue2 = 100 * level;
        sampleTable(&game::MyStaticData::Bank);  // the sample world's plans
        auto investment = std::make_shared<game::TreasuryItemVo>();
        investment->idInvestment = 2;
        investment->nExpiredTime = int32_t(citypanel::kNow + 86400);
        investment->nTotalMoney = 125000;
        game::TreasuryData::getInstance().Data(investment);
        auto& player = *game::CityData::player;
        for (uint32_t index = 1; index <= 16; ++index) player.userAtts.set(index, 50000 + 1000 * index);
        player.armyUse = game::UInt64(1200, 0);
        player.trainArmyAdd = 1250;
    }
    // The activity window of the sample activity, on its detail tab.
    void activityWindow() {
        activitysamples::fill(*store, game::ActivityLogic::serverSeconds());
        auto window = engine::Mediator::create<game::ActivityDefailMediator>(activitysamples::TYPE);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(window));
        frame();
    }
    // Its history tab once the walk has brought two runs.
    void activityHistory() {
        activityWindow();
        if (auto window = openPanel<game::ActivityDefailMediator>()) {
            window->skin()->tabPage()->setSelectedIndex(1);
            activitysamples::history(game::ActivityLogic::serverSeconds());
            window->skin()->historyPage()->updateRank(4);
        }
    }
    using MakePanel = std::function<std::shared_ptr<engine::Mediator>()>;
    // A maker of the panel, for a view whose data must be in place before its panel is made.
    template <typename Panel, typename... Args>
    static MakePanel made(Args... args) {
        return [=] {
            return std::static_pointer_cast<engine::Mediator>(engine::Mediator::create<Panel>(args...));
        };
    }
    // The sample account's worn weapon with a gem in its first hole.
    static constexpr const char* kGemmedPiece = "9001";
    // The order screen of a weapon (the band of ten levels, its place there, the line: 1 for the
    // artifacts) with the sample account's materials, its gold price from the sample gold shop's speed-ups:
    // the weapon 110001 of level 5 and the artifact 110101 of level 10.
    void forgeOrder(uint32_t band, uint32_t position, uint32_t line) {
        equipView({});
        sampleTable(&game::MyStaticData::item, {400001, 400002});
        for (const testpeer::PeerShop::Goods& goods : testpeer::PeerEconomy::sampleSpeedUps())
            shopbagtest::addOffer(goods.itemType, goods.data1, goods.price, goods.packSize, goods.data2);
        game::ForgeLogic::getInstance().staticType(0);
        game::openForgePanel(
            engine::Mediator::create<game::ForgeEquipListDetailSubInfoMediator>(band, position, line));
    }
    // The sample world's forge with the sample account's pieces and its bag of materials and gems, then the
    // panel `make` makes (after the data, as a player opens it: the compose page reads the bag once made).
    void equipView(const MakePanel& make) {
        forgeView();
        const auto now = uint32_t(citypanel::kNow);
        for (const testpeer::PeerEquipment::Piece& piece : testpeer::PeerEquipment::samplePieces(now)) {
            auto vo = std::make_shared<game::EquipInfoVo>();
            vo->i64ID = game::UInt64(uint32_t(piece.id), uint32_t(piece.id >> 32));
            vo->idEquipType = piece.type;
            vo->nAmount = piece.amount;
            vo->nEndTime = piece.endTime;
            vo->nStar = piece.star;
            vo->nState = piece.state;
            vo->nGemType.assign(piece.gems.begin(), piece.gems.end());
            game::EquipInfoData::getInstance().upDateEquipInfo(vo);
        }
        for (const testpeer::PeerFrames::Item& stack : testpeer::PeerEquipment::forgeSampleBag()) {
            game::ItemVo item;
            item.id = game::UInt64(uint32_t(stack.id), uint32_t(stack.id >> 32));
            item.itemType = stack.itemType;
            item.amount = stack.amount;
            game::ItemInfoData::getInstance().addItemVo(item);
        }
        if (game::CityData::player) game::CityData::player->equipBagNum = 20;
        game::EquipInfoData::getInstance().isGetListBo = true;
        game::ForgeLogic::resetForTests();
        if (make) game::openForgePanel(make());
    }
    // The sample world's catalogue, recipes, piece and gem rows and the items they name, as the client
    // reads them from the sample app's database; then the panel `make` makes, if any.
    void forgeView(const MakePanel& make = {}) {
        sampleTable(&game::MyStaticData::equipment);
        sampleTable(&game::MyStaticData::peifangType);
        sampleTable(&game::MyStaticData::itemStarAttr);
        std::set<int64_t> named;
        for (const auto& entry : store->itemStarAttr) named.insert(entry.key);
        for (const auto& entry : store->peifangType)
            for (uint32_t type :
                 {entry.row->spend_itemtype1, entry.row->spend_itemtype2, entry.row->spend_itemtype3,
                  entry.row->spend_itemtype4, entry.row->spend_itemtype5})
                named.insert(type);
        sampleTable(&game::MyStaticData::item, named);
        game::ForgeLogic::resetForTests();
        if (make) game::openForgePanel(make());
    }
    // Task rows of every kind, a VIP player in an alliance, and tasks held of each kind.
    void taskSamples() {
        // Not the sample world's tasks the task window was drawn with.
        store->task.clear();
        game::CustomTaskDate::resetForTests();
        for (const tasktest::TaskRow& r : {tasktest::TaskRow{1001, "3", 2, 1, 1, 3, 100, 300},
                                           {1003, "task", 1, 1, 3, 4, 120, 500},
                                           {2001, "task", 1, 2, 0, 0, 50, 0},
                                           {2002, "task", 2, 2, 0, 0, 60, 400},
                                           {3001, "task", 2, 3, 0, 0, 30, 0},
                                           {4001, "task", 3, 4, 0, 0, 200, 0}})
            tasktest::addTaskRow(*store, r);
        game::CityData::player->allianceId = 7;
        game::CityData::player->vipEndTime =
            uint32_t(game::HeartBeat::getInstance().systemDate() / 1000 + 3600);
        auto& tasks = game::CustomTaskDate::Stance();
        tasks.taskData.emplace();
        for (auto [id, configId, status] : {std::tuple{1u, 2001u, 2u},
                                            {2u, 2002u, 3u},
                                            {3u, 3001u, 1u},
                                            {4u, 4001u, 1u},
                                            {5u, 1003u, 3u}}) {
            game::TaskVo task;
            task.idTask = game::UInt64(id, 0);
            task.idConfigTask = configId;
            task.nStatus = status;
            task.nTotalTime = 1800 * id;
            tasks.updateTaskData(task);
        }
    }
    void taskWindow(uint32_t tab) {
        taskSamples();
        auto window = engine::Mediator::create<game::TaskMediator>();
        window->setSubType(tab);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(window));
        frame();
    }
    // The task window over the sample world's tasks, as its list answer fills it.
    void sampleTaskWindow() {
        sampleTable(&game::MyStaticData::task);
        panel<game::TaskMediator>();
        const auto now = uint32_t(game::HeartBeat::getInstance().systemDate() / 1000);
        for (const std::vector<uint8_t>& answer : testpeer::PeerTasks::listAnswer(
                 testpeer::PeerTasks::sampleTasks(), testpeer::PeerTasks::sampleCompletedBefore(),
                 now + 6 * 3600, now + 20 * 3600, now + 30 * 3600, 2))
            receive(uint32_t(answer[2] | answer[3] << 8),
                    marchsetup::Bytes(answer.begin() + 4, answer.end()));
        frame();
    }
    void shopBagSamples() {
        shopbagtest::fill(*store);
        const auto now = uint32_t(game::HeartBeat::getInstance().systemDate() / 1000);
        shopbagtest::worldPack(*store, now);
    }

    // An attack on the city seen from a watchtower of level 21, with its detail.
    void watchTowerDetail() {
        sampleGenerals();
        auto march = std::make_shared<game::MapMarchDataReceiveVo>();
        march->i64MarchID = game::UInt64(77, 0);
        march->sMarchType = 4;
        march->sUserName = "Brenna";
        march->nAllianceID = 3;
        march->sAllianceAbbr = "TAG";
        march->sWarriorType = 103;
        march->nStartTime = uint32_t(citypanel::kNow - 600);
        march->nEndTime = uint32_t(citypanel::kNow + 900);
        march->sSourcePosX = 30;
        march->sSourcePosY = 40;
        game::MarchTowerData::getInstance().clear();
        game::MarchTowerData::getInstance().add(march);
        game::WatchTowerSkin::setWatchTowerLev(21);
        panel<game::WatchTowerDetailMediator>(0u);
        game::WatchMarchDetailReceiveVo detail;
        detail.idMarch = march->i64MarchID;
        detail.nWarriorType = 103;
        detail.nWarriorStar = 3;
        detail.nWarriorLev = 31;
        detail.sMarchInfo = "1_1200&2_300";
        detail.sTechInfo = "";
        game::WatchTowerListData::getInstance().update(detail);
        game::InterFaceManager::getInstance().update(&game::IWatchTowerDetail::updateWatchTower);
    }
    // The training ground in coins with the free pull on its countdown; with `result` a ten pull's tiles.
    void trainingGround(bool result) {
        sampleGenerals();
        // Two generals and three items of the sample's names, as the training ground draws them.
        for (auto [id, sort, type, name] : {std::tuple{800103u, 523u, 103u, "generalName103"},
                                            {800105u, 523u, 105u, "generalName105"},
                                            {521001u, 0u, 0u, "itemName521001"},
                                            {520001u, 0u, 0u, "itemName520001"},
                                            {300006u, 0u, 0u, "itemName300006"}}) {
            game::ItemCfgVo row;
            row.id = id;
            row.sort = sort;
            row.effecttype = type;
            row.name = name;
            row.catalog = "item";
            row.icon = id;
            store->item.add(id, row);
        }
        auto& tavern = game::TavernData::getInstance();
        tavern.dataDispose();
        tavern.info = std::make_shared<game::TavernWarriorInfoVo>();
        tavern.info->idItemType = 800103;
        tavern.moneyType = game::TavernData::MONEY_COINS;
        tavern.money1 = 100;
        tavern.money10 = 900;
        tavern.freeTime = 3600;
        tavern.setCounters(10005, 2);
        game::CityLogic::showBuildUi(11, 16);
        game::InterFaceManager::getInstance().update(&game::IGymnons::updateGymnons);
        if (!result) return;
        for (uint32_t type :
             {521001u, 800103u, 520001u, 300006u, 521001u, 520001u, 300006u, 521001u, 800105u, 520001u}) {
            auto line = std::make_shared<game::TavernWarriorInfoVo>();
            line->idItemType = type;
            tavern.add(line);
        }
        game::InterFaceManager::getInstance().update(&game::IGymnons2::updateGymnons2, 10u);
        for (int i = 0; i < 12; ++i) frame();
    }

    // Two prisoners and two graves of the sample generals, and the buildings that hold them.
    // The sample world's VIP table and the VIP state the sample server answers: its points, their level,
    // an activation of a day, three days signed in and 20 points for tomorrow's.
    void sampleVip() {
        sampleTable(&game::MyStaticData::vip);
        game::VipVo vo;
        vo.nParam1 = uint32_t(citypanel::kNow + 86400);
        vo.nParam2 = testpeer::SampleWorld::SAMPLE_VIP_POINTS;
        vo.nParam3 = testpeer::SampleWorld::SAMPLE_VIP_LEVEL;
        vo.nParam4 = 3;
        vo.nParam5 = 20;
        game::VIPData::getInstance().addVipvo(vo);
    }
    // The day's deeds and rewards of the sample world's table, their rewards' items.
    void sampleLiveness() {
        sampleTable(&game::MyStaticData::liveness);
        sampleTable(&game::MyStaticData::item, {30001, 30002, 600017, 400001});
    }
    // The answer the sample server gives the points page's query, through the client's reader.
    static void sampleLivenessAnswer() {
        const auto day = testpeer::PeerDaily::sampleLiveness(uint32_t(citypanel::kNow));
        const std::vector<uint8_t> frame =
            testpeer::PeerDaily::livenessAnswer(1, day.points, 0, day.resetTime, day.progress);
        rt::ByteArray bytes(std::vector<uint8_t>(frame.begin() + 2, frame.end()), rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // Three kinds of buff, the wood one running for 50 more minutes.
    void sampleBuffs() {
        const uint32_t kinds[][3] = {{1, 304, 2401}, {2, 105, 2020}, {3, 106, 2101}};
        for (const auto& k : kinds) {
            game::IncrementCfgVo row;
            row.id = k[0];
            row.typeName = "incrementName" + std::to_string(k[0]);
            row.typeDes = "incrementDes" + std::to_string(k[0]);
            row.catalog = "increment";
            row.icon = k[0];
            row.sort = k[1];
            row.effecttype = k[2];
            store->increment.add(k[0], row);
        }
        game::ItemCfgVo boost;
        boost.id = 600020;
        boost.sort = 105;
        boost.effecttype = 2020;
        boost.name = "itemName600020";
        boost.des = "itemDes600020";
        store->item.add(boost.id, boost);
        game::ItemAddEffectVo buff;
        buff.nItemType = 600020;
        buff.nStartTime = uint32_t(citypanel::kNow - 600);
        buff.nEndTime = uint32_t(citypanel::kNow + 3000);
        game::IncrementData::getInstance().update(buff);
    }
    // The information views' helpers.
    static uint32_t ownId() {
        return game::CityData::cityDataFull ? game::CityData::cityDataFull->cityId : 0;
    }
    static void addPanel(const std::shared_ptr<engine::Mediator>& panel) {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false, panel);
    }
    void informationPage(uint32_t player) {
        informationsamples::rows(*store);
        // The own page shows the locally held signature.
        if (game::CityData::player)
            game::CityData::player->szSignature = "Builders wanted for the north wall.";
        auto panel = engine::Mediator::create<game::InformationMediator>();
        panel->setPlayerId(player);
        addPanel(panel);
        informationsamples::statistics();
        panel->page()->updateInformation(
            informationsamples::profile(player, uint32_t(citypanel::kNow) + 3600));
        panel->page()->updateDetail();
    }
    void prisonAndGraves() {
        sampleGenerals();
        game::PrisonMediator::registerPanel();
        game::CemeteryMediator::registerPanel();
        if (!slot(13)) record(13, 13, 2, 1013);
        if (!slot(14)) record(14, 21, 1, 1021);
        const auto now = uint32_t(citypanel::kNow);
        auto prisoner = [&](uint64_t id, uint32_t type, uint32_t executeStart, uint32_t executeEnd) {
            auto vo = std::make_shared<game::PrisonerDataVo>();
            vo->i64PrisonerID = game::UInt64(uint32_t(id), 0);
            vo->idPrisonerType = type;
            vo->idOwner = 8;
            vo->sState = game::PrisonerDataVo::STATE_IN_PRISON;
            vo->sPrisonerLev = 12;
            vo->sStar = 2;
            vo->nStartRelease = now - 600;
            vo->nReleaseTime = now + 3000;
            vo->nStartExecute = executeStart;
            vo->nExecuteTime = executeEnd;
            vo->szUserName = "Orin";
            game::PrisonInfoData::getInstance().updateAddPrison(vo);
        };
        prisoner(31, 103, 0, 0);
        prisoner(32, 104, now - 600, now + 600);
        auto grave = [&](uint64_t id, uint32_t type, uint32_t death) {
            auto vo = std::make_shared<game::GraveyardDataVo>();
            vo->i64WarriorID = game::UInt64(uint32_t(id), 0);
            vo->idWarriorType = type;
            vo->sWarriorLev = 8;
            vo->sWarriorStar = 1;
            vo->nExecutedTime = now - 600;
            vo->nDeathTime = death;
            vo->szOwnerName = "Vesna";
            game::CemeteryData::getInstance().updateData(vo);
        };
        grave(41, 105, now + 3000);
        grave(42, 106, now - 60);
    }

    // Generals in every state: 103 free at level 31 with three stars, 104
    // captured, 105 stationed, 106 executed, 107 only as fragments; fragments
    // of 103 short of its star-up and enough of 107 to compose it.
    void sampleGenerals() {
        // The sample world's other generals, by type as the rows below, for the fragments page lists every
        // general of the table.
        for (const auto& entry : sampleData().generals)
            store->generals.add(entry.row->generalType, *entry.row);
        for (uint32_t type = 103; type <= 107; ++type) generaltest::addGeneral(*store, type, type - 102);
        generaltest::own(103, 603, 31, 3);
        generaltest::own(104, 604, 12, 1, 4);
        generaltest::own(105, 605, 20, 2, 3);
        generaltest::own(106, 606, 8, 1, 5);
        generaltest::fragments(103, 12, 7103);
        generaltest::fragments(107, 10, 7107);
        game::GeneralsListData::getInstance().setInitQuery(true);
    }
    template <typename Card>
    void generalCard(uint32_t type, double height) {
        sampleGenerals();
        auto alert = JAlertOf(JAlert_show<Card>(type, height));
        auto owned = game::GeneralsListData::getInstance().getListVo(type);
        auto vo = generaltest::record(*owned, 1200, 3100);
        // The captor as the sample server answers it: a player of the home kingdom who releases the general
        // in fifty minutes.
        game::GeneralsCatchedInfoVo captor = generaltest::captor(1, 12, 34, 20000);
        captor.szCaptorName = "Rook";
        captor.nStartReleaseTime = captor.nStartExcuteTime = uint32_t(citypanel::kNow - 600);
        captor.nReleaseTime = uint32_t(citypanel::kNow + 3000);
        captor.nExcuteTime = uint32_t(citypanel::kNow + 86400);
        vo.stCatchedInfo.push_back(captor);
        if (alert) alert->updateGeneralsInfo(vo);
    }
    template <typename Card>
    static std::shared_ptr<engine::JAlert> JAlert_show(uint32_t type, double height) {
        return engine::JAlert::showRender<Card>(engine::RenderParams{{"renderWidth", 600.0},
                                                                     {"renderHeight", height},
                                                                     {"type", 0u},
                                                                     {"generalId", type},
                                                                     {"state", 4u}});
    }
    static std::shared_ptr<game::GeneralPropAlertRender> JAlertOf(
        const std::shared_ptr<engine::JAlert>& alert) {
        return alert ? std::dynamic_pointer_cast<game::GeneralPropAlertRender>(alert->itemRender()) : nullptr;
    }

    // The sample world's rows of a table over the fixture's own, as the client reads them from the
    // sample app's database.
    static const game::MyStaticData& sampleData() {
        static const std::unique_ptr<game::MyStaticData> sample = [] {
            auto read = std::make_unique<game::MyStaticData>();
            EXPECT_TRUE(citytest::loadSampleDatabase(*read));
            return read;
        }();
        return *sample;
    }
    template <typename Row>
    void sampleTable(game::ConfigTable<Row> game::MyStaticData::*table, const std::set<int64_t>& only = {}) {
        for (const auto& entry : sampleData().*table)
            if (only.empty() || only.count(entry.key)) (*store.*table).add(entry.key, *entry.row);
    }
    // The sample world's campaign of type 1, its chapters, stages and their rewards, as the client reads
    // them from the sample app's database; the checkpoint beside the city leads to it.
    static constexpr uint32_t kSampleCampaign = 1;
    void sampleCampaign() {
        sampleTable(&game::MyStaticData::checkPointInfo);
        sampleTable(&game::MyStaticData::checkPointDetailInfo);
        // The chapters' and stages' rewards, and the items the chapters' awards name.
        for (uint32_t item = 30001; item <= 30005; ++item)
            if (auto row = sampleData().item.get(item)) store->item.add(item, *row);
        for (const auto& chapter : store->checkPointInfo)
            for (const auto& award : chapter.row->awardItemArr())
                if (auto row = sampleData().item.get(award.itemType)) store->item.add(award.itemType, *row);
        checkpointObject(kObject, 120, 400, kSampleCampaign);
        // The account's progress as the sample world's stage list answers it.
        auto& progress = game::CheckPointData::getInstance();
        progress.dataDispose();
        for (const testpeer::PeerStage& s : testpeer::PeerCampaign::sampleStages())
            progress.updateNewCheckPoint(std::make_shared<game::CheckPointPassVo>(
                game::CheckPointPassVo{s.id, 0, s.fights, s.passed, s.award}));
        progress.initQuest = true;
    }
    // The hero as the sample server answers it: level 5, 40 of 500 experience, two skill points, 80 of 100
    // power, and the skills it learned (攻击强化 at 1, 猎魔 at 2).
    static void sampleHeroRecord() {
        game::HeroVo& hero = game::CityData::player->hero;
        hero.lev = 5;
        hero.curLevExp = 40;
        hero.nextLevExp = 500;
        hero.commonSkillPoint = 2;
        hero.monsterSkillPoint = 0;
        hero.curPower = 80;
        hero.totalPower = 100;
        hero.recoverSpeed = 10;
        auto& skills = game::SkillInfoData::getInstance();
        skills.clear();
        skills.addSkillVo({3005, 1});
        skills.addSkillVo({4001, 2});
    }
    // The sample world's skill trees, their level costs and the hero's property sheet.
    void sampleSkillRows() {
        sampleHeroRecord();
        sampleTable(&game::MyStaticData::skilltype);
        sampleTable(&game::MyStaticData::skilltreecomm);
        sampleTable(&game::MyStaticData::heroProperty);
        herotest::addSampleHero(*store);
    }

    // The sample world's studies and their levels (its advanced category: three roots, a node they all
    // lead to and more below).
    void researchRows() {
        sampleTable(&game::MyStaticData::techTreeType);
        sampleTable(&game::MyStaticData::techTreeComm);
        sampleTable(&game::MyStaticData::techTreeUplev);
    }
    void researchTree(bool closed) {
        researchRows();
        game::AcdemyListItem::openTree(4, closed);
    }
    void researchPanel() {
        researchRows();
        game::TechItemVo record;
        record.id = 401;
        auto research = engine::Mediator::create<game::AcademyUplevMeditor>();
        research->setTechItemData(record);
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::ADD_PANEL, false, std::static_pointer_cast<engine::Mediator>(research));
    }
    // The city hall's detail of a resource over the sample world's production.
    void cityHallDetail(uint32_t type) {
        sampleProduction();
        auto detail = engine::Mediator::create<game::CentralDeatilFightMediator>();
        detail->setType(type);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(detail));
    }
    // The sample world's production: each resource building's level makes what the sample database's level
    // row gives, and the city makes their sum an hour (the incomes the sample world tells the client,
    // attributes 7 to 11).
    void sampleProduction() {
        struct Resource {
            uint32_t building, effect, income;
        };
        const Resource resources[] = {
            {8, 2012, 7}, {17, 2013, 8}, {18, 2014, 9}, {19, 2015, 10}, {20, 2016, 11}};
        for (const Resource& r : resources) {
            uint32_t made = 0;
            for (const game::BuildDataVo& building : game::CityData::cityDataFull->buildData) {
                if (building.type != r.building) continue;
                for (const auto& entry : sampleData().buildUplev) {
                    if (entry.row->type != r.building || entry.row->lev != building.level) continue;
                    const auto& sample = *entry.row;
                    auto& own = levelRow(building.type, building.level);
                    std::tie(own.effecttype1, own.effectvalue1) =
                        std::tie(sample.effecttype1, sample.effectvalue1);
                    std::tie(own.effecttype2, own.effectvalue2) =
                        std::tie(sample.effecttype2, sample.effectvalue2);
                    if (sample.effecttype1 == r.effect) made += sample.effectvalue1;
                    if (sample.effecttype2 == r.effect) made += sample.effectvalue2;
                }
            }
            game::CityData::player->userAtts.set(r.income, made);
        }
    }

    template <typename T, typename... Args>
    static void panel(Args&&... args) {
        engine::Pools::eventDispatcher->dispatchEventWith(
            game::ViewManager::ADD_PANEL, false,
            std::static_pointer_cast<engine::Mediator>(
                engine::Mediator::create<T>(std::forward<Args>(args)...)));
    }
    // The sample world's troop types and what counters what, over the fixture's first three types: the
    // wall's traps, the tactical cavalry and the siege engine, as the barracks and walls list them.
    void sampleTroopTypes() {
        sampleTable(&game::MyStaticData::armyType);
        sampleTable(&game::MyStaticData::armyRestrain);
    }
    // The barracks' panel, its pop-overs shown over the dialogs' layer.
    std::shared_ptr<game::BarbackSkin> barracks() {
        game::Suspend::initilize(alerts, engine::StageConstants::stageWidth,
                                 engine::StageConstants::stageHeight);
        game::CityLogic::showBuildUi(4, 5);
        frame();
        return openPanel<game::BarbackMediator>()->barbackView();
    }
    std::shared_ptr<game::BuildingMediator> showBuilding(uint32_t type, uint32_t index) {
        game::CityLogic::showBuildUi(type, index);
        frame();
        if (auto resource = openPanel<game::ResourceBuildingMediator>()) return resource;
        return openPanel<game::BuildingMediator>();
    }
    void chooseBuilding(int row) {
        game::CityLogic::showBuildUi(101, 30);
        auto item = openPanel<game::BuildBuildingMediator>()->buildingView()->list()->getItemByIndex(row);
        if (item) item->onClick();
    }

    // The class of the view on top: the newest dialog, else the newest panel.
    std::string topClass() const {
        const auto& open = engine::JAlert::openAlerts();
        if (!open.empty())
            if (auto* render = dynamic_cast<const rt::DisplayObject*>(open.back()->itemRender().get()))
                return describe(*render);
        if (windows->numChildren() > 0) {
            const auto top = windows->getChildAt(windows->numChildren() - 1);
            for (const auto& [name, mediator] : engine::PanelManager::instance().openPanels())
                if (mediator->view() == top) return name;
            return describe(*top);
        }
        return "(nothing)";
    }

    // The view on top, its layer and the way out of it: its back or close button.
    rt::DisplayObject* topView() const {
        for (const auto& layer : {alerts, windows})
            if (layer->numChildren() > 0) return layer->getChildAt(layer->numChildren() - 1).get();
        return nullptr;
    }
    // A close button, a panel's back button, or a dialog's cancel button.
    static rt::PackButton* wayOut(rt::DisplayObject& object) {
        if (!object.visible()) return nullptr;
        auto* button = dynamic_cast<rt::PackButton*>(&object);
        const std::string_view name = object.name();
        if (button && (dynamic_cast<game::CloseButton*>(button) || name == "btn_back" ||
                       name.ends_with(":close") || labelled(*button, game::TypeTexts::word("cannel"))))
            return button;
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                if (auto* found = wayOut(*child)) return found;
        return nullptr;
    }
    static bool labelled(const rt::DisplayObject& object, const std::string& label) {
        if (auto* text = dynamic_cast<const rt::TextField*>(&object)) return text->text() == label;
        if (auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                if (labelled(*child, label)) return true;
        return false;
    }
    // Presses the top view's back or close button: the view must leave the stage.
    std::optional<Finding> closesByItsButton() {
        rt::DisplayObject* top = topView();
        if (!top) return std::nullopt;
        rt::PackButton* button = wayOut(*top);
        if (!button) return Finding{Check::Closes, describe(*top), "has no back or close button"};
        button->dispatchEventWith(rt::PackButton::TRIGGERED, true);
        frame();
        if (topView() == top)
            return Finding{Check::Closes, describe(*top) + " / " + describe(*button), "leaves the view open"};
        return std::nullopt;
    }

    void closeAll() {
        engine::JAlert::closeAll();
        game::Suspend::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        frame();
    }
};

TEST_P(GalleryTest, EveryViewPassesTheChecks) {
    const Size& size = kSizes[GetParam()];
    // Pictures loaded by address (troops, generals, portraits) come from the sample app's item folder.
    const std::string itemFolder = engine::GameConfig::ITEM_ASSETS_PATH;
    engine::GameConfig::ITEM_ASSETS_PATH = testsupport::sampleAppDir() + "/assetsPath/";
    // Loads tick with the frames the views are given.
    engine::Pools::resource = std::make_shared<engine::Resource>(juggler);
    // The figures' frames (the hero's body) come from the sample app's models.
    engine::Pools::movieClipManager = std::make_shared<rt::AssetStore>();
    game::AssetsPathConfig::MODE_PATH = testsupport::sampleAppDir() + "/assetsPath/mode/";
    // The campaign's stages and an object to act on, as the pictures of each feature set them.
    game::CityData::player->userAtts.set(game::UserAttrInfoType::MARCH_CAPACITY, 1000);
    game::CityData::player->userAtts.set(62, 1500);
    stage(1001, 1, 0, 1);
    stage(2008, 1, 0, 2);
    levelRow(18, 1).prebuildtype1 = 3;
    levelRow(18, 1).prebuildlev1 = 2;
    // The buildings whose panels are their own, on free slots.
    game::AcademyMediator::registerPanel();
    game::CentralCityMediator::registerPanel();
    game::HospitalMediator::registerPanel();
    game::WallsMediator::registerPanel();
    game::WatchTowerMediator::registerPanel();
    game::BarbackMediator::registerPanel();
    game::GymnosMediator::registerPanel();
    game::WarRoomMediator::registerPanel();
    // The farms, mills and the manor open their own pages, as the client registers them at start-up.
    game::ResourceBuildingMediator::registerPanels();
    // The system senders and system mails by the sample's configured texts.
    systemtextsamples::add(*store);
    // The alliances' emblems, which every list of alliances shows, and the sample's fourth portrait, which
    // the gallery's rows of players give some of them.
    sampleTable(&game::MyStaticData::iconChoose);
    sampleTable(&game::MyStaticData::heroIcon, {4});
    // The observers the client registers at start-up.
    game::freeLogic::listen();
    record(16, 11, 3, 1016);
    record(2, 2, 3, 1002);
    record(3, 3, 2, 1003);
    record(11, 7, 2, 1011);
    sampleTroopTypes();
    // The sample world's city: its name, kingdom and place.
    game::CityData::cityDataFull->cityName = "Harrowgate";
    game::CityData::player->serverGroup = game::CityData::player->oldServerGroup = 1;
    game::CityData::player->sPosX = 80;
    game::CityData::player->sPosY = 350;
    // What the city may store of each resource, as the sample world tells it (attributes 1 to 5).
    for (uint32_t attribute = 1; attribute <= 5; ++attribute)
        game::CityData::player->userAtts.set(attribute, testpeer::PeerProduction::SAMPLE_CAPACITY);
    record(9, 9, 2, 1009);
    // The sample world's gold shop sells the demolition item, whose price the demolition dialog shows.
    shopbagtest::addItem(*store, {testpeer::SampleWorld::DEMOLITION_ITEM, 1, 0});
    shopbagtest::addOffer(testpeer::SampleWorld::DEMOLITION_ITEM, 0, testpeer::SampleWorld::DEMOLITION_PRICE);

    const std::string folder = testsupport::galleryDir();
    std::filesystem::create_directories(folder);
    std::set<std::string, std::less<>> keys = keyPathsOf(languageXml());
    keys.merge(keyPathsOf(sampleLocale("databasename.xml")));

    std::vector<bool> met(kKnownDefects.size(), false);
    std::vector<Shot> shots;
    for (const View& view : views()) {
        useAspect(size.aspect);
        game::TypeTexts::clearMissingWords();
        // What the sample world has on sale shows on every sale banner; a view of other offers files its own.
        shopbagtest::worldPack(*store, uint32_t(game::HeartBeat::getInstance().systemDate() / 1000));
        try {
            view.open();
        } catch (const std::exception& e) {
            ADD_FAILURE() << view.name << " at " << size.label << " does not open: " << e.what();
        }
        // Frames in which the pictures loaded by address arrive: the loader starts one a frame, so a
        // view of many waits until its queue is empty (within a bound, so a load that never ends shows).
        constexpr int kSettleFrames = 4, kMostFrames = 200;
        const auto loading = [] {
            const auto& loader = engine::Pools::resource;
            return loader && (loader->running() || loader->numQueued() > 0);
        };
        for (int i = 0; i < kMostFrames && (i < kSettleFrames || loading()); ++i) {
            rt::FileIo::waitIdle();
            rt::FileIo::poll();
            rt::AssetStore::updateAll();
            frame();
        }
        const int width = int(size.aspect.width), height = int(size.aspect.height);
        Frames frames = drawFrames({windows, alerts}, width, height, 0x101010);
        const std::string file = std::string(view.name) + "-" + fileLabel(size) + ".png";
        rt::ImageCodec::savePng(frames.full, folder + "/" + file);
        shots.push_back({view.name, size.label, topClass(), file});

        Picture picture{{windows, alerts},
                        width,
                        height,
                        std::move(frames.full),
                        std::move(frames.behindTexts),
                        keys,
                        {}};
        for (const auto& key : game::TypeTexts::missingWords()) picture.missingKeys.insert(key);
        std::vector<Finding> findings = allChecks(picture);
        if (auto stuck = closesByItsButton()) findings.push_back(*stuck);
        for (const Finding& finding : findings)
            if (!known(view.name, size.label, finding, met))
                ADD_FAILURE() << view.name << " (" << shots.back().className << ") at " << size.label << ": "
                              << checkName(finding.check) << ": " << finding.element << " " << finding.detail;
        closeAll();
    }
    addToPage(folder, "panels-" + fileLabel(size), sizeLabels(), shots);
    // The task store lives for the process: the tasks of the task views go with the gallery.
    game::CustomTaskDate::resetForTests();
    engine::GameConfig::ITEM_ASSETS_PATH = itemFolder;
    engine::Pools::movieClipManager.reset();
    engine::MovieClipManager::resetForTests();
    game::AssetsPathConfig::MODE_PATH = "assetsPath/mode/";
    // A defect fixed leaves the table with it.
    for (size_t i = 0; i < kKnownDefects.size(); ++i)
        EXPECT_TRUE(met[i] || !atSize(kKnownDefects[i], size.label))
            << "the known defect of " << kKnownDefects[i].view << " (" << checkName(kKnownDefects[i].check)
            << ") no longer shows: take it off the table";
}

// Each panel the more menu opens has a picture: a panel added to the menu's table joins the gallery.
class GalleryMoreMenuTest : public GalleryTest {};

TEST_F(GalleryMoreMenuTest, EveryEntryTheMenuOpensHasAView) {
    std::set<std::string> shown;
    for (const View& view : views())
        if (view.moreEntry) shown.insert(view.moreEntry);
    for (const std::string& name : game::MoreLogic::panelNames())
        EXPECT_TRUE(shown.count(name)) << "the more menu's entry " << name << " has no view in the gallery";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GalleryTest, ::testing::Range(size_t{0}, kSizes.size()), sizeTestName);

}  // namespace
}  // namespace gallery
