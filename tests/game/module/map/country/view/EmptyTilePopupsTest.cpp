// The empty tile's pop-over and the teleport: the dialog, the warning and
// the request from an empty tile, the teleport zone's direct request, the
// refusals, the reply that moves the city, and the tile a logout forgets.

#include <gtest/gtest.h>

#include "game/data/vo/GoodsVo.h"

#include "game/data/datas/ShopInfoData.h"

#include "MapObjectPopupsFixture.h"
#include "engine/display/JTextField.h"
#include "engine/isolib/MapConfig.h"
#include "game/LoginOutManager.h"
#include "game/configs/database/vo/MapTileCfgVo.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/march/MarchOwnerData.h"
#include "game/data/type/MapMarchType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/march/MapMarchDataReceiveVo.h"
#include "game/module/map/country/view/buildUI/ChooseArmyOutMediator.h"
#include "game/module/map/country/view/buildUI/MapNullDataRender.h"
#include "game/module/map/country/view/buildUI/TransPrompt.h"
#include "game/module/mapPanels/view/OperationButton.h"

namespace countrytest {
namespace {

using game::TypeTexts;

// Taps cells of the map, presses the buttons of the pop-overs and dialogs that open, and checks
// the frames sent, the toasts and the city's position. An ordinary empty tile leads from the
// pop-over to the teleport dialog and a warning before the request; a teleport zone leads from a
// plain dialog to the same teleport dialog, which then sends at once. A march that is out stops
// both paths. The shop, march and tile state is process-wide, so SetUp adds to it and TearDown
// takes it back.
class EmptyTilePopupsTest : public MapObjectPopupsFixture {
protected:
    void SetUp() override {
        MapObjectPopupsFixture::SetUp();
        // A skip inside the base SetUp returns from that function alone, so it has to be checked
        // here before anything is added to the shop.
        if (IsSkipped()) return;
        // The teleport item on sale, which prices a teleport without one held.
        _teleportGoods.nItemType = TELEPORT_ITEM;
        _teleportGoods.sBuyAmount = 1;
        _teleportGoods.sShopType = GOLD_SHOP;
        _teleportGoods.index = game::GoodsVo::makeIndex(GOLD_SHOP, TELEPORT_ITEM, 0, 0, 1);
        _teleportGoods.setPrice(50);
        game::ShopInfoData::getInstance().addGoodsVo(_teleportGoods);
    }
    // GoogleTest calls this after a skipped SetUp as well, when the item was never put on sale.
    // The stores are reset before the base class takes its scene down.
    void TearDown() override {
        game::ShopInfoData::getInstance().removeGoodsVo(_teleportGoods);
        game::MarchOwnerData::resetForTests();
        game::MapNullDataRender::resetForTests();
        MapObjectPopupsFixture::TearDown();
    }
    // The expected request body without the protocol number, which is checked separately. An
    // accepted reply has the same layout after its protocol number.
    static Bytes teleport(uint32_t x, uint32_t y, uint32_t kingdom) {
        return nettest::WireBytes().u16(7).u16(0).u32(3).u32(x).u32(y).u32(kingdom);
    }
    static constexpr uint32_t GOLD_SHOP = 1001, TELEPORT_ITEM = 700034;
    game::GoodsVo _teleportGoods;
    // One stored march is enough to count as being out. It stays in the process-wide store until
    // TearDown resets it.
    static void marchOut() {
        auto march = std::make_shared<game::MapMarchDataReceiveVo>();
        march->i64MarchID = game::UInt64(9000, 0);
        game::MarchOwnerData::getInstance().add(march);
    }
};

TEST_F(EmptyTilePopupsTest, OKOnTheWarningSendsTheTeleportAndTheReplyMovesTheCity) {
    tapCell(100, 300);
    auto popup = popover<game::MapNullDataRender>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->suspendId(), "MapNullDataRender");
    EXPECT_EQ(popup->coordinateLine()->text(), TypeTexts::word("Z_KXY") + ":7 :100 :300");
    EXPECT_TRUE(popup->transferBtn()->enabled());
    EXPECT_TRUE(popup->occupyBtn()->enabled());
    EXPECT_TRUE(newFrames(0).empty()) << "an empty tile asks nothing";

    tap(popup->transferBtn());
    EXPECT_FALSE(game::Suspend::hasOne()) << "the pop-over closes as the dialog opens";
    auto prompt = dialog<game::TransPrompt>();
    ASSERT_TRUE(prompt);
    EXPECT_DOUBLE_EQ(prompt->renderHeight(), 420);
    EXPECT_EQ(prompt->targetLine()->text(),
              TypeTexts::word("map.word112") + " " + TypeTexts::word("Z_KXY") + ":7 :100 :300");
    EXPECT_EQ(prompt->haveLine()->text(), TypeTexts::word("ChangeNameView.have") + "0");
    tap(prompt->button());
    // The button of the teleport dialog sends nothing yet: it replaces that dialog with the
    // warning, and only OK there lets the request go.
    auto warning = plainDialog();
    ASSERT_TRUE(warning) << "a warning before the request";
    EXPECT_FALSE(dialog<game::TransPrompt>());

    ASSERT_TRUE(press(NO));
    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_TRUE(newFrames(0).empty()) << "NO sends nothing";

    // Again, with OK: the tile and the kingdom on view go.
    tapCell(100, 300);
    tap(popover<game::MapNullDataRender>()->transferBtn());
    tap(dialog<game::TransPrompt>()->button());
    ASSERT_TRUE(press(engine::JAlert::OK));
    auto frames = newFrames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(protocolOf(frames[0]), 5008u);
    EXPECT_EQ(nettest::hex(bodyOf(frames[0])), nettest::hex(teleport(100, 300, 7)));

    // The reply names (101, 302) although (100, 300) was requested, which shows that the city
    // takes its position from the reply and not from the tile tapped.
    receive(nettest::WireBytes().u16(5008).u16(7).u16(0).u32(3).u32(101).u32(302).u32(7));
    EXPECT_EQ(game::CityData::player->sPosX, 101);
    EXPECT_EQ(game::CityData::player->sPosY, 302);
    // 25 in place of the 0 marks the refusal, and no coordinates follow, so the handler must not
    // go on to read a position.
    receive(nettest::WireBytes().u16(5008).u16(7).u16(25));
    EXPECT_EQ(game::CityData::player->sPosX, 101) << "a refusal leaves the city where it is";
}

TEST_F(EmptyTilePopupsTest, ALogoutForgetsTheTileOfferedForTheTeleport) {
    tapCell(100, 300);
    tap(popover<game::MapNullDataRender>()->transferBtn());
    ASSERT_TRUE(dialog<game::TransPrompt>());
    ASSERT_TRUE(game::MapNullDataRender::point());
    // The tile is held statically and not by the pop-over, which is already closed here. That is
    // why it could outlive the session if logout did not clear it.
    ASSERT_EQ(*game::MapNullDataRender::point(), (rt::Point{100, 300}));

    game::LoginOutManager::getInstance().loginOut();
    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_FALSE(game::MapNullDataRender::point().has_value()) << "the next account's warning would send it";
}

TEST_F(EmptyTilePopupsTest, WithAMarchOutTheTeleportOnlyToasts) {
    marchOut();
    tapCell(100, 300);
    tap(popover<game::MapNullDataRender>()->transferBtn());
    // The pop-over closes although the teleport is refused, and no dialog replaces it; the toast
    // is the sole answer.
    EXPECT_FALSE(game::Suspend::hasOne());
    EXPECT_FALSE(engine::JAlert::hasOne());
    EXPECT_EQ(toasts(), std::vector<std::string>{TypeTexts::word("map.word93")});
}

TEST_F(EmptyTilePopupsTest, OccupyStoresTheMarchAndATransferlessTileAllowsNeither) {
    tapCell(100, 300);
    tap(popover<game::MapNullDataRender>()->occupyBtn());
    EXPECT_FALSE(game::Suspend::hasOne());
    // Occupying sends the player on to choose an army, so the target and the march type are stored
    // for the panel that opens.
    ASSERT_TRUE(game::CountryData::getInstance().mMarch);
    EXPECT_EQ(game::CountryData::getInstance().mMarch->marchType, game::MapMarchType::MARCH_TYPE_OCCUPY);
    EXPECT_EQ(game::CountryData::getInstance().mMarch->pos, (rt::Point{100, 300}));
    EXPECT_TRUE(engine::PanelManager::instance().getPanel(
        engine::Mediator::classNameOf<game::ChooseArmyOutMediator>()));

    game::MapTileCfgVo row;
    row.id = 77;
    row.type = 1;
    row.name = "tileName1";
    // A tile row with transfer set to 1 turns off both buttons, occupying as well as teleporting.
    row.transfer = 1;
    game::MyStaticData::current()->mapTile.add(77, row);
    engine::MapConfig odd = country->map()->mapConfig();
    // Cells are stored row after row, as y * numRows + x, so this puts tile 77 at cell (50, 300).
    // The changed config is then handed straight to showBuildUi in place of a tap.
    odd.layerData[1][size_t(300) * odd.numRows + 50] = 77;
    rt::Point cell{50, 300};
    game::CountryBuildLogic::getInstance().showBuildUi(cell, odd);
    auto popup = popover<game::MapNullDataRender>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->transferBtn()->enabled());
    EXPECT_FALSE(popup->occupyBtn()->enabled());
    // Calls the handler directly, since the button is disabled. The handler must refuse by itself,
    // with the tile's name in the toast.
    popup->onTeleport();
    EXPECT_EQ(toasts(),
              std::vector<std::string>{TypeTexts::dbName("tileName1") + TypeTexts::word("map.word92")});
    EXPECT_FALSE(engine::JAlert::hasOne());
}

TEST_F(EmptyTilePopupsTest, ATeleportZoneSendsFromTheDialogAtOnceAndRefusesWithAMarchOut) {
    // The sample map's teleport zone.
    tapCell(90, 341);
    // A teleport zone opens a plain dialog instead of the pop-over, and OK there brings up the
    // teleport dialog.
    ASSERT_TRUE(plainDialog());
    ASSERT_TRUE(press(engine::JAlert::OK));
    auto prompt = dialog<game::TransPrompt>();
    ASSERT_TRUE(prompt);
    tap(prompt->button());
    EXPECT_FALSE(engine::JAlert::hasOne()) << "no warning on this path";
    auto frames = newFrames(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(nettest::hex(bodyOf(frames[0])), nettest::hex(teleport(90, 341, 7)));

    marchOut();
    tapCell(90, 341);
    // The march is noticed at OK and not at the tap: the first dialog still opens, and the refusal
    // has another text than the one from the pop-over.
    ASSERT_TRUE(press(engine::JAlert::OK));
    EXPECT_FALSE(dialog<game::TransPrompt>());
    EXPECT_EQ(toasts(), std::vector<std::string>{TypeTexts::word("map.error1")});
}

}  // namespace
}  // namespace countrytest
