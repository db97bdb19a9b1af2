// The timed chest's button before the server has told of a chest, and the
// activity chest's dialog: its scrolling contents, its time bar, its close
// and claim buttons and its closing at the chest's end.

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/display/JFlashText.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/chest/ChestCDDataVo.h"
#include "game/data/vo/chest/ChestCDInfoReceiveVo.h"
#include "game/module/city/logic/ChestCDNetLogic.h"
#include "game/module/mainUI/view/CityButton.h"
#include "game/module/mainUI/view/chest/CompensateSuspend.h"
#include "game/module/mainUI/view/chest/CompensateSuspendItemPage.h"
#include "game/module/mainUI/view/chest/GiftButton.h"
#include "game/net/support/LoopbackGameConnection.h"
#include "runtime/assetpack/PackButton.h"

namespace hudtest {
namespace {

using citypanel::kNow;

class ChestViewsTest : public HudFixture {
protected:
    void TearDown() override {
        engine::JAlert::closeAll();
        HudFixture::TearDown();
    }
    // An activity chest of `id` with the window [start, end] and item lines of these types.
    static void chest(uint32_t id, int64_t start, int64_t end, std::vector<uint32_t> items) {
        auto vo = std::make_shared<game::ChestCDInfoReceiveVo>();
        vo->nData = id;
        vo->nStartTime = uint32_t(start);
        vo->nEndTime = uint32_t(end);
        uint32_t amount = 0;
        for (uint32_t type : items) {
            auto line = std::make_shared<game::ChestCDDataVo>();
            line->idItemType = type;
            line->nItemData1 = 9;
            line->nItemAmount = ++amount;
            vo->stChest.push_back(line);
        }
        game::ChestCDData::getInstance().updateActChest(vo);
    }
    std::shared_ptr<game::CompensateSuspend> openDialog() {
        EXPECT_TRUE(press("compensateButton"));
        auto alert = engine::JAlert::getAlertById(game::CompensateSuspend::ID);
        return alert ? std::dynamic_pointer_cast<game::CompensateSuspend>(alert->itemRender()) : nullptr;
    }
    void second() {
        setNow(kNow + ++_elapsed);
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    }

private:
    int64_t _elapsed = 0;
};

TEST_F(ChestViewsTest, TheTimedChestShowsNoTimeBeforeTheFirstChestReply) {
    city();
    game::GiftButton& gift = *hud->cityButton()->giftButton();
    EXPECT_EQ(gift.text(), game::TypeTexts::word("activity.clickGetAward")) << "no window yet: no mm:ss";
    EXPECT_TRUE(gift.ready());
    second();
    EXPECT_EQ(gift.text(), game::TypeTexts::word("activity.clickGetAward"));
    // The first reply brings a window that ends in 2 minutes 5 seconds.
    game::CityData::player->chestCDStartTime = double(kNow);
    game::CityData::player->chestCDEndTime = double(kNow + 1 + 125);
    gift.update();
    EXPECT_EQ(gift.text(), "02:05");
    second();
    EXPECT_EQ(gift.text(), "02:04");
}

TEST_F(ChestViewsTest, TheActivityChestDialogShowsTheEarliestChestInAScrollingGridWithItsTimeBar) {
    for (uint32_t id : {30001u, 30002u, 30003u, 30004u, 30005u}) {
        auto row = itemRow(id);
        row.name = "itemName700050";
        row.subType = id == 30002 ? 2 : 1;
        addItem(row);
    }
    chest(1, kNow - 100, kNow + 3600, {30001});
    // Seven lines, one of them naming no item: six cells in two rows, taller than the page.
    chest(2, kNow - 100, kNow + 300, {30001, 30002, 99, 30003, 30004, 30005, 30001});
    game::InterFaceManager::getInstance().update(&game::IChestAct::update);
    city();
    loadAtlases();
    auto dialog = openDialog();
    ASSERT_TRUE(dialog);
    const game::CompensateSuspendItemPage& page = *dialog->itemPage();
    EXPECT_EQ(page.labels(), (std::vector<std::string>{"Seal\nx1", "Seal9\nx2", "Seal\nx4", "Seal\nx5",
                                                       "Seal\nx6", "Seal\nx7"}));
    EXPECT_GT(page.maxVerticalScrollPosition(), 0) << "the second row lies below the page: it scrolls";
    const game::ProgressTime& bar = *dialog->timeBar();
    EXPECT_EQ(bar.width(), dialog->renderWidth() - game::CompensateSuspend::BAR_INSET);
    EXPECT_DOUBLE_EQ(bar.progress(), 300.0 / 400.0) << "the time left of the whole window";
    EXPECT_EQ(bar.textField()->text(),
              engine::TimerUtils::getDayAndTime(kNow * 1000.0, (kNow + 300) * 1000.0));
    second();
    EXPECT_DOUBLE_EQ(bar.progress(), 299.0 / 400.0);
    EXPECT_EQ(bar.textField()->text(),
              engine::TimerUtils::getDayAndTime((kNow + 1) * 1000.0, (kNow + 300) * 1000.0));

    // The close button only closes; the claim button closes and claims that chest.
    {
        nettest::LoopbackGameConnection server;
        dialog->closeButton()->dispatchEventWith(rt::PackButton::TRIGGERED);
        driver->frame();
        EXPECT_FALSE(engine::JAlert::getAlertById(game::CompensateSuspend::ID));
        dialog = openDialog();
        ASSERT_TRUE(dialog);
        dialog->onClaim();
        driver->frame();
        EXPECT_FALSE(engine::JAlert::getAlertById(game::CompensateSuspend::ID));
        const auto sent = requests(server, 1);
        ASSERT_EQ(sent.size(), 1u) << "the close button sent nothing, the claim one request";
        EXPECT_EQ(sent.front(), (std::pair<uint32_t, uint32_t>{5135, 6}));
    }
}

TEST_F(ChestViewsTest, TheActivityChestDialogClosesItselfAtTheChestsEndAndIsEmptyWithoutAChest) {
    chest(3, kNow - 10, kNow + 2, {});
    game::InterFaceManager::getInstance().update(&game::IChestAct::update);
    city();
    loadAtlases();
    ASSERT_TRUE(openDialog());
    second();
    EXPECT_TRUE(engine::JAlert::getAlertById(game::CompensateSuspend::ID));
    second();
    EXPECT_FALSE(engine::JAlert::getAlertById(game::CompensateSuspend::ID)) << "the chest's end closes it";

    // Between a claim reply and the rebuilt list: no contents, and the button only closes.
    game::ChestCDData::getInstance().dataDispose();
    auto dialog = std::make_shared<game::CompensateSuspend>();
    engine::JAlert::showRender([dialog] { return dialog; });
    EXPECT_TRUE(dialog->itemPage()->labels().empty());
    nettest::LoopbackGameConnection server;
    dialog->onClaim();
    driver->frame();
    EXPECT_FALSE(engine::JAlert::getAlertById(game::CompensateSuspend::ID));
    // A later request is the first the server hears: the claim sent nothing.
    game::ChestCDNetLogic::queryChest();
    const auto sent = requests(server, 1);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), (std::pair<uint32_t, uint32_t>{5135, 3}));
}

}  // namespace
}  // namespace hudtest
