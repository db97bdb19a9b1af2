// The HUD at every size of the gallery with every badge, the claim button,
// the alliance's gift mark and two chat lines shown: nothing of it stands
// past the stage's edges, the chat preview keeps clear of the chat button,
// and the gift mark leaves the alliance button's face readable. Set
// SARNHOLT_TEST_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/customUI/others/JTips.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/datas/ChatData.h"
#include "game/data/datas/GameTipsInfoData.h"
#include "game/data/type/ChatType.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/chat/ChatVo.h"
#include "game/data/vo/tips/GameTipsVo.h"
#include "game/interfaces/IGamesTips.h"
#include "game/module/mainUI/view/ActivityButton.h"
#include "game/module/mainUI/view/CityButton.h"
#include "game/module/mainUI/view/HotButton.h"
#include "game/module/mainUI/view/MainUiBottom.h"
#include "game/module/mainUI/view/RecommendTask.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskVo.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"

namespace hudtest {
namespace {

constexpr int32_t CLAIMABLE_QUEST = 10001;

class HudEdgesTest : public HudFixture, public ::testing::WithParamInterface<citypanel::Aspect> {
protected:
    void TearDown() override {
        game::GameTipsInfoData::getInstance().dataDispose();
        game::ChatData::getInstance().dataDispose();
        game::CustomTaskDate::Stance().dataDispose();
        HudFixture::TearDown();
    }
    // Every badge a count of the server's game tips shows, with counts of two digits.
    void everyBadge() {
        for (uint32_t type : {2u, 3u, 8u, 101u, 104u}) {
            auto vo = std::make_shared<game::GameTipsVo>();
            vo->sType = type;
            vo->sCount = 12;
            game::GameTipsInfoData::getInstance().update(vo);
        }
        game::InterFaceManager::getInstance().update(&game::IGamesTips::updateGameTips);
    }
    // Two main quests waiting to be claimed: the claim button and its badge.
    void claimableQuests() {
        game::taskVo row;
        row.id = CLAIMABLE_QUEST;
        row.type = 1;
        row.recommend = 1;
        row.targettype = 1;
        row.des = "questDes";
        store->task.add(row.id, row);
        for (uint32_t id : {7u, 8u}) {
            game::TaskVo task;
            task.idTask = game::UInt64(id, 0);
            task.idConfigTask = CLAIMABLE_QUEST;
            task.nStatus = game::TaskVo::COMPLETE;
            game::CustomTaskDate::Stance().updateTaskData(task);
        }
        hud->bottom()->recommendTask()->update();
    }
    // The running activity ends in two days: its countdown shows the days, its widest form.
    void aCountdownWithDays() {
        auto time = game::ActivityData::getInstance().getActiviTime(ACTIVITY);
        ASSERT_TRUE(time);
        time->nEndTime = uint32_t(citypanel::kNow + 2 * 86400);
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    }
    // A long line in each of the world and alliance rooms, as the preview shows them.
    void twoChatLines() {
        uint32_t sent = uint32_t(citypanel::kNow);
        for (uint32_t type : {game::ChatType::WOD, game::ChatType::ALA}) {
            auto vo = std::make_shared<game::ChatVo>();
            vo->nId = 7 + type;
            vo->szName = "Ragnhild";
            vo->szContents =
                "Who trades stone for wood before the siege of the northern keep begins tonight?";
            vo->type = type;
            vo->nSendTime = ++sent;
            game::ChatData::getInstance().update(vo, true);
        }
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::UPDATE_CHAT);
    }

    // The visible pieces of the HUD whose bounds leave the stage: a drawn leaf or a badge.
    std::vector<std::string> pastTheEdges(double width, double height) {
        std::vector<std::string> out;
        walk(*hud, [&](const rt::DisplayObject& piece, const std::string& path) {
            const rt::Rectangle at = piece.getBounds(driver->stage().get());
            if (at.width <= 0 || at.height <= 0) return;
            // The bottom bar's picture stands 3 below the stage, as the bar's height says.
            if (at.x < -0.5 || at.y < -0.5 || at.right() > width + 0.5 || at.bottom() > height + 3.5)
                out.push_back(path + " at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) +
                              " " + std::to_string(int(at.width)) + "x" + std::to_string(int(at.height)));
        });
        return out;
    }

    // The bounds of what of `piece` is drawn, on the stage.
    rt::Rectangle drawnBounds(const rt::DisplayObject& piece) {
        rt::Rectangle out;
        walk(piece, [&](const rt::DisplayObject& leaf, const std::string&) {
            out = out.united(leaf.getBounds(driver->stage().get()));
        });
        return out;
    }

private:
    // Visits what is drawn: visible leaves, and badges as a whole.
    template <typename Visit>
    static void walk(const rt::DisplayObject& piece, Visit visit, const std::string& path = "hud") {
        if (!piece.visible() || piece.alpha() <= 0) return;
        const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&piece);
        const std::string here = path + "/" + (piece.name().empty() ? "?" : piece.name());
        if (!container || container->numChildren() == 0 || dynamic_cast<const game::JTips*>(&piece)) {
            // A text's field may be wider than what it draws: its drawn width counts.
            if (const auto* text = dynamic_cast<const engine::JTextField*>(&piece);
                text && text->text().empty())
                return;
            visit(piece, here);
            return;
        }
        for (int i = 0; i < container->numChildren(); ++i) walk(*container->getChildAt(i), visit, here);
    }
};

TEST_P(HudEdgesTest, EveryBadgeAndButtonStaysOnTheStageAndClearOfItsNeighbours) {
    const citypanel::Aspect& aspect = GetParam();
    build(aspect);
    playerAndCity();
    showColumns();
    mode(false);
    everyBadge();
    claimableQuests();
    twoChatLines();
    aCountdownWithDays();
    picturesArrive();
    const game::MainUiBottom& bar = *hud->bottom();
    ASSERT_TRUE(bar.recommendTask()->claimTips()->visible());
    ASSERT_TRUE(bar.giftMark()->visible());
    shoot(aspect, std::string("hud-edges-") + (aspect.height > aspect.width ? "upright" : "landscape"));

    for (const std::string& piece : pastTheEdges(aspect.width, aspect.height)) ADD_FAILURE() << piece;
    // The activity's countdown, however wide, keeps a margin from the right edge.
    const auto& activity = *hud->cityButton()->activityButton();
    ASSERT_TRUE(activity.visible() && activity.countdownShown());
    EXPECT_LE(activity.getBounds(driver->stage().get()).right(),
              aspect.width - game::CityButton::EDGE_MARGIN + 0.5)
        << "the countdown pill is cut at the right";

    // The preview draws its two lines within its box, which is cut at the box's edges and ends before
    // the chat button, under the quest bar.
    auto chat = std::dynamic_pointer_cast<rt::PackButton>(bar.getChildByName("button_chat"));
    ASSERT_TRUE(chat);
    const engine::JTextField& preview = *bar.chatPreview();
    const rt::Rectangle chatAt = chat->getBounds(driver->stage().get());
    const rt::Rectangle box = preview.getBounds(driver->stage().get());
    const rt::Rectangle quest = bar.recommendTask()->getBounds(driver->stage().get());
    EXPECT_GE(chatAt.x, game::MainUiBottom::EDGE_MARGIN - 0.5) << "聊 is cut at the left edge";
    if (box.bottom() > chatAt.y) {
        EXPECT_LE(box.right(), chatAt.x + 0.5) << "the preview runs into 聊";
    }
    EXPECT_GE(box.y, quest.bottom() - 0.5) << "the preview runs into the quest bar";
    const rt::Rectangle lines = preview.textBounds();
    EXPECT_GE(lines.y, 0) << "a line above the preview's box";
    EXPECT_LE(lines.bottom(), box.height + 0.5) << "more than two lines";
    const auto* clip = dynamic_cast<const rt::DisplayObjectContainer*>(preview.parent());
    ASSERT_TRUE(clip && clip->clipRect()) << "nothing cuts a long line at the box";
    EXPECT_EQ(clip->clipRect()->width, preview.width());

    // The gift mark leaves the middle third of the alliance button, where its sign stands, and keeps
    // off the quest bar and the preview's lines.
    auto alliance = std::dynamic_pointer_cast<rt::PackButton>(bar.getChildByName("button_Alliance"));
    ASSERT_TRUE(alliance);
    const rt::Rectangle face = alliance->getBounds(driver->stage().get());
    const rt::Rectangle gift = bar.giftMark()->getBounds(driver->stage().get());
    const bool overSign = gift.x < face.right() - face.width / 3 && gift.right() > face.x + face.width / 3 &&
                          gift.y < face.bottom() && gift.bottom() > face.y;
    EXPECT_FALSE(overSign) << "the gift mark covers the alliance button's sign";
    EXPECT_GE(gift.y, quest.bottom() - 0.5) << "the gift mark over the quest bar";
    if (gift.x < box.right() && gift.right() > box.x) {
        EXPECT_TRUE(gift.y >= box.bottom() - 0.5 || gift.bottom() <= box.y + 0.5)
            << "the gift mark over the preview";
    }
}

// The hot-sale button keeps to the right edge's column with the buffs and the garrison, above them and
// under the top bar, so that it stands over no building or label of the city between the columns.
TEST_P(HudEdgesTest, AtEverySizeTheHotSaleStandsInTheRightColumnAboveTheBuffs) {
    const citypanel::Aspect& aspect = GetParam();
    build(aspect);
    playerAndCity();
    showColumns();
    mode(false);
    picturesArrive();
    const game::CityButton& column = *hud->cityButton();
    const game::HotButton& hot = *column.hotButton();
    ASSERT_TRUE(hot.visible() && hot.mc()) << "the hot sale is not drawn";
    const rt::Rectangle drawn = drawnBounds(hot);
    const rt::Rectangle buff = column.buffButton()->getBounds(driver->stage().get());
    const rt::Rectangle garrison = column.stationButton()->getBounds(driver->stage().get());
    const double centre = drawn.x + drawn.width / 2;
    EXPECT_TRUE(centre >= buff.x && centre <= buff.right())
        << "the hot sale stands left of the column: " << drawn.x << ".." << drawn.right() << " beside "
        << buff.x << ".." << buff.right();
    EXPECT_LE(drawn.right(), aspect.width - game::CityButton::EDGE_MARGIN + 0.5) << "cut at the right";
    EXPECT_LE(drawn.bottom(), buff.y + 0.5) << "over the buffs";
    EXPECT_FALSE(drawn.intersects(garrison)) << "over the garrison";
    // The column stands directly under the top bar.
    EXPECT_GE(drawn.y, column.y() - 0.5) << "over the top bar";
}

// Over the country map its own column's buttons and badges stay on the stage as well.
TEST_P(HudEdgesTest, OverTheCountryMapEveryBadgeAndButtonStaysOnTheStage) {
    const citypanel::Aspect& aspect = GetParam();
    build(aspect);
    playerAndCity();
    showColumns();
    mode(true);
    everyBadge();
    picturesArrive();
    shoot(aspect,
          std::string("hud-edges-country-") + (aspect.height > aspect.width ? "upright" : "landscape"));
    for (const std::string& piece : pastTheEdges(aspect.width, aspect.height)) ADD_FAILURE() << piece;
}

// The quest bar's background is stretched to the stage's width: its right end, with no claim to
// show, looks like its middle (a frame drawn into the picture's sides would widen with it).
TEST_P(HudEdgesTest, TheQuestBarIsEvenToItsRightEnd) {
    const citypanel::Aspect& aspect = GetParam();
    build(aspect);
    mode(false);
    const game::RecommendTask& quest = *hud->bottom()->recommendTask();
    ASSERT_TRUE(quest.visible());
    ASSERT_FALSE(quest.claimBtn()->visible());
    const rt::Rectangle bar = quest.getBounds(driver->stage().get());
    picturesArrive();
    testsupport::OffscreenRender screen(int(aspect.width), int(aspect.height));
    screen.render(*driver->stage());
    const int y = int(bar.bottom() - quest.getHeight() + 8);  // under its top edge, above the text
    EXPECT_EQ(screen.pixel(int(aspect.width) - 3, y), screen.pixel(int(aspect.width * 0.6), y));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudEdgesTest, ::testing::ValuesIn(citypanel::kEverySize),
                         [](const ::testing::TestParamInfo<citypanel::Aspect>& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

}  // namespace
}  // namespace hudtest
