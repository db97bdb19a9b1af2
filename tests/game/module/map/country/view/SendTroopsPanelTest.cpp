// The send-troops panel over a pending march: the time query and the march
// start byte for byte, when the time is asked, the recount of the counters,
// the load and the go button, the checks and dialogs of go, the general's
// effect on the cap, and the tutorial steps it serves.

#include <map>

#include "MarchSetUpFixture.h"
#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JSlider.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/manager/PanelManager.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/customUI/others/JInputText.h"
#include "game/customUI/unit/GeneralUnit.h"
#include "game/data/type/MapMarchType.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRender.h"
#include "game/module/map/country/data/RebelArmyData.h"
#include "game/module/map/country/events/CountryBuildEvent.h"
#include "game/module/support/OpenedWhole.h"
#include "runtime/display/Stage.h"

namespace {

using game::UInt64;
using marchsetup::Bytes;
using marchsetup::WireBytes;

// Opens the send-troops panel over a pending march, works its rows, general slot and buttons, and
// compares what it shows and sends. The usual order is pending, openSendTroops, then drag or tap,
// then sent, because the panel takes its target from the pending march. sent hands over only the
// messages since its last call, so a bare call throws away earlier traffic before a count. In the
// requests action 6 asks the march time and action 1 starts the march. The numbers rest on a cap
// of 100 and three troop types of 70, 60 and 50, which load 20, 10 and 5 each.
class SendTroopsPanelTest : public marchsetup::MarchSetUpFixture {
protected:
    // Builds the expected 5207 message independently of the panel, for a byte by byte comparison.
    // The user id and the parameter stand last here because few calls need them, but operateBody
    // takes them before the cell.
    static Bytes request(uint32_t action, uint32_t marchType, uint32_t x, uint32_t y, UInt64 general,
                         const std::vector<std::pair<uint32_t, uint32_t>>& troops, uint32_t idUser = 0,
                         uint32_t param = 0) {
        Bytes bytes = WireBytes().u16(5207);
        Bytes body =
            marchsetup::operateBody(action, marchType, idUser, param, x, y, UInt64(), general, troops);
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    }
    // Gives an empty text when no dialog is open, so a comparison fails with a message instead of
    // following a null pointer.
    static std::string dialogText() {
        auto render = dialog();
        return render && render->content() ? render->content()->text() : std::string();
    }
    // Collects the words of the hints kept by HintView without removing them, so hints from
    // earlier in the same test are in the list too.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
};

// The counters' pictures, loaded from the sample app, stay inside their counters, clear of the buttons under
// them.
TEST_F(SendTroopsPanelTest, AtEverySizeTheCountersPicturesStandAboveTheButtons) {
    useSampleItemPictures();
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(aspect.width) + " x " + std::to_string(aspect.height));
        useAspect(aspect);
        // The march has to be pending before the panel opens; this is repeated for each size
        // because the panel is opened anew.
        pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
        auto skin = openSendTroops();
        ASSERT_TRUE(skin);
        // The pictures must have finished loading before they are measured; a missing one would
        // have no height and fail the check below.
        settleLoads();
        auto* parent = skin->maxButton()->parent();
        // The top edge of the button row, taken in the parent's space. The icons are measured in
        // the same space, otherwise the two could not be compared.
        const double buttons = skin->maxButton()->getBounds(parent).y;
        for (const auto& icon : {skin->troopCounterIcon(), skin->loadCounterIcon()}) {
            ASSERT_TRUE(icon);
            const rt::Rectangle box = icon->getBounds(parent);
            EXPECT_GT(box.height, 0);
            EXPECT_LE(box.bottom(), buttons);
        }
        // The panel is closed so that the next size gets one laid out for it, not one kept from
        // this size.
        engine::PanelManager::instance().removeAllPanel();
    }
}

// The portrait's turned plate stands inside the general slot's frame.
TEST_F(SendTroopsPanelTest, AtEverySizeTheGeneralsPlateStandsInsideTheSlot) {
    for (const citypanel::Aspect& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(aspect.width) + " x " + std::to_string(aspect.height));
        useAspect(aspect);
        pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
        auto skin = openSendTroops();
        ASSERT_TRUE(skin);
        const auto& slot = *skin->generalItem();
        ASSERT_TRUE(slot.plate());
        // Measured in the slot's own space, so the limits are simply 0 and the slot's height. The
        // box takes in the turned corners, which reach further than the plate's unturned sides.
        const rt::Rectangle plate = slot.plate()->getBounds(&slot);
        EXPECT_GE(plate.y, 0);
        EXPECT_LE(plate.bottom(), slot.viewHeight());
        engine::PanelManager::instance().removeAllPanel();
    }
}

TEST_F(SendTroopsPanelTest, TwoChosenTypesAskTheTimeOnceAndGoSendsThemWithTheGeneral) {
    pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
    auto skin = openSendTroops();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->titleText()->text(), "map.word18");
    // Chosen troops over the cap, which is 100 without a general.
    EXPECT_EQ(skin->totalText()->text(), "0/100");
    EXPECT_EQ(skin->carryText()->text(), "0");
    EXPECT_EQ(skin->timeText()->text(), "00:00");
    EXPECT_FALSE(skin->goButton()->enabled());
    EXPECT_TRUE(sent().empty()) << "opening asks nothing";

    // "max" fills the two last types, 50 each: one query of 44 + 16 bytes.
    tap(skin->maxButton());
    auto bodies = sent();
    ASSERT_EQ(bodies.size(), 1u);
    // The message number takes 2 bytes, the fixed fields 44, and each of the two troop entries 8:
    // a type and a count.
    EXPECT_EQ(bodies[0].size(), 2u + 44 + 16);
    // Filling runs from the last type backwards: all 50 of type 3, then 50 of type 2's 60, and
    // nothing is left for type 1.
    EXPECT_EQ(nettest::hex(bodies[0]), nettest::hex(request(6, 4, 120, 400, UInt64(), {{2, 50}, {3, 50}})));
    // Only x differs from the pending cell, which is enough for the answer to be ignored.
    operateReply(6, 30, 0, 121, 400);
    EXPECT_EQ(skin->timeText()->text(), "00:00") << "another cell's answer is another view's query";
    operateReply(6, 65, 0, 120, 400);
    EXPECT_EQ(skin->timeText()->text(), "00:01:05");
    operateReply(1, 999);
    EXPECT_EQ(skin->timeText()->text(), "00:01:05") << "another action leaves the time";

    // A general that leaves the cap as it is: the time is asked again, with him.
    skin->generalItem()->updateInfo(102);
    bodies = sent();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(nettest::hex(bodies[0]),
              nettest::hex(request(6, 4, 120, 400, UInt64(502, 0), {{2, 50}, {3, 50}})));

    tap(skin->goButton());
    bodies = sent();
    ASSERT_EQ(bodies.size(), 1u);
    // The same fields as the query, with action 1 in place of 6.
    EXPECT_EQ(nettest::hex(bodies[0]),
              nettest::hex(request(1, 4, 120, 400, UInt64(502, 0), {{2, 50}, {3, 50}})));
    // One frame is let pass before the panel is looked up.
    frame();
    EXPECT_FALSE(openPanel<game::ChooseArmyOutMediator>()) << "the panel closes at once";
    // An occupying march closes just its own panel; the event that closes all of them belongs to
    // the reinforcement.
    EXPECT_EQ(std::count(busEvents.begin(), busEvents.end(), "remove_all_panel"), 0);
    EXPECT_FALSE(game::CountryData::getInstance().mMarch) << "the pending march goes with the panel";
    EXPECT_TRUE(game::CountryData::getInstance().mReqFollowing);
}

TEST_F(SendTroopsPanelTest, TheTimeIsAskedOnlyWhenTheChosenTypesOrTheGeneralChange) {
    pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
    auto skin = openSendTroops();
    ASSERT_TRUE(skin);
    // One change of the panel and the number of time queries it must cause. Each step begins where
    // the one before ended, so the order of the table matters.
    struct Step {
        const char* what;
        std::function<void()> act;
        size_t queries;
    };
    // A larger count of a type already chosen asks nothing; only a type joining or leaving does.
    // With every type at 0 there is nothing to ask about, and because the chosen set is then
    // empty, the same type counts as new afterwards.
    const Step steps[] = {
        {"a first type", [&] { drag(*skin, 0, 10); }, 1},
        {"more of it", [&] { drag(*skin, 0, 20); }, 0},
        {"a second type", [&] { drag(*skin, 1, 5); }, 1},
        {"more of both",
         [&] {
             drag(*skin, 1, 15);
             drag(*skin, 0, 30);
         },
         0},
        {"the second type back to 0", [&] { drag(*skin, 1, 0); }, 1},
        {"every type at 0", [&] { drag(*skin, 0, 0); }, 0},
        {"the same type again", [&] { drag(*skin, 0, 5); }, 1},
        {"a general chosen", [&] { skin->generalItem()->updateInfo(102); }, 1},
        {"the general removed", [&] { skin->generalItem()->onRemove(); }, 1},
    };
    for (const Step& step : steps) {
        step.act();
        // Taking the messages after each step also clears them, so a query cannot be counted for
        // the next step.
        EXPECT_EQ(countOperate(sent(), 6), step.queries) << step.what;
        // The step is found by its text, so this must stay equal to the entry in the table.
        if (std::string(step.what) == "every type at 0") {
            EXPECT_EQ(skin->timeText()->text(), "00:00");
        }
    }
    // Without troops, a general asks nothing.
    drag(*skin, 0, 0);
    // Drops whatever the drag back to 0 may have sent, so the count below belongs to the general
    // alone.
    sent();
    skin->generalItem()->updateInfo(102);
    EXPECT_EQ(countOperate(sent(), 6), 0u);
}

TEST_F(SendTroopsPanelTest, TheRowsShareTheCapAndATypedCountSaturates) {
    pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
    auto skin = openSendTroops();
    ASSERT_TRUE(skin);
    drag(*skin, 0, 60);
    // The first row holds 60 of the cap of 100, so a drag to 60 stops at 40.
    drag(*skin, 1, 60);
    EXPECT_EQ(skin->armyList()->sliderValue(), (std::vector<uint32_t>{60, 40, 0}))
        << "the cap less the others";
    // What stays at home is the type's 60 less the 40 that were really taken, not less the 60
    // asked for.
    EXPECT_EQ(row(*skin, 1)->homeText()->text(), "20");
    drag(*skin, 2, 30);
    EXPECT_EQ(skin->armyList()->sliderValue()[2], 0u) << "no room left";
    EXPECT_EQ(skin->totalText()->text(), "100/100");

    // Emptying the second row gives the first the whole cap, so its own 70 troops are the limit
    // being tested.
    drag(*skin, 1, 0);
    // This number does not fit in 64 bits either, so reading it must stop at a limit instead of
    // wrapping to a small count.
    row(*skin, 0)->input()->setText("99999999999999999999999");
    EXPECT_EQ(skin->armyList()->sliderValue()[0], 70u) << "saturates at the type's 70 troops";
    EXPECT_EQ(row(*skin, 0)->input()->text(), "70");
    EXPECT_EQ(row(*skin, 0)->homeText()->text(), "0");
    // A cleared field counts as 0.
    row(*skin, 0)->input()->setText("");
    EXPECT_EQ(skin->armyList()->sliderValue()[0], 0u);

    // Rows at 0 are left out of the list that goes into a message, so three empty rows give an
    // empty list.
    const auto vos = skin->armyList()->armyVos();
    EXPECT_TRUE(vos.empty());
    EXPECT_FALSE(skin->armyList()->isHasChooseArmy());
}

TEST_F(SendTroopsPanelTest, TheRecountShowsTotalCapLoadAndAGeneralsLowerCapCutsTheRowsBack) {
    pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
    auto skin = openSendTroops();
    ASSERT_TRUE(skin);
    // General 101 adds 50 % to the cap and 10 % to the load.
    skin->generalItem()->updateInfo(101);
    EXPECT_EQ(skin->totalText()->text(), "0/150");
    tap(skin->maxButton());
    // Filled from the end again: 50 and 60 are all of the last two types, and the 40 still free
    // under 150 come from the first.
    EXPECT_EQ(skin->armyList()->sliderValue(), (std::vector<uint32_t>{40, 60, 50}));
    EXPECT_EQ(skin->totalText()->text(), "150/150");
    // 40 x 20 + 60 x 10 + 50 x 5 = 1650, and 10 %.
    EXPECT_EQ(skin->carryText()->text(), "1815");
    EXPECT_TRUE(skin->goButton()->enabled());
    EXPECT_TRUE(skin->glowing()) << "at the cap";
    // The queries caused so far are dropped, so the count after the removal stands alone.
    sent();

    skin->generalItem()->onRemove();
    // With the cap back at 100 the rows are filled anew from the last: 50 stay, 60 becomes 50, and
    // the first row loses all its 40.
    EXPECT_EQ(skin->armyList()->sliderValue(), (std::vector<uint32_t>{0, 50, 50})) << "cut back from the end";
    EXPECT_EQ(skin->totalText()->text(), "100/100");
    // 50 x 10 + 50 x 5, now without the general's 10 %.
    EXPECT_EQ(skin->carryText()->text(), "750");
    // The removal changes both the general and the set of types, since the first row falls to 0,
    // yet it must not ask twice.
    EXPECT_EQ(countOperate(sent(), 6), 1u) << "one query for the new set and general";
    drag(*skin, 2, 10);
    EXPECT_FALSE(skin->glowing()) << "below the cap";
}

TEST_F(SendTroopsPanelTest, AGoldTargetShowsThousandsAndARebelTargetComparesEnergy) {
    pending(game::MapMarchType::MARCH_TYPE_COLLECT, 120, 400);
    // The argument is the kind of target: 6 is gold here, and below -2 stands for rebels and -1
    // for a reinforcement.
    auto gold = openSendTroops(6);
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->isGold());
    drag(*gold, 2, 10);  // 50
    // A load of 50 is no whole thousand, so it shows as 0 and go stays locked.
    EXPECT_EQ(gold->carryText()->text(), "0");
    EXPECT_FALSE(gold->goButton()->enabled());
    // The handler is called directly because a disabled button takes no press; its own check has
    // to hold as well.
    gold->doMarchHandler();
    EXPECT_EQ(dialogText(), "map.word22");
    engine::JAlert::closeAll();
    drag(*gold, 0, 70);  // 1400 + 50
    // 1450 is cut down to whole thousands, not rounded, and one is enough to go.
    EXPECT_EQ(gold->carryText()->text(), "1");
    EXPECT_TRUE(gold->goButton()->enabled());
    engine::PanelManager::instance().removeAllPanel();
    sent();

    pending(game::MapMarchType::MARCH_TYPE_REBEL_ARMY, 30, 40);
    game::RebelArmyData::getInstance().needEnergy = 30;
    // Attribute 63 is the energy the player has; the panel shows it behind the energy needed.
    game::CityData::player->userAtts.set(63, 20);
    auto rebels = openSendTroops(-2);
    ASSERT_TRUE(rebels);
    drag(*rebels, 0, 10);
    EXPECT_EQ(countOperate(sent(), 6), 0u) << "no query without the required general";
    EXPECT_EQ(rebels->carryText()->text(), "30/20");
    // Red marks that the 20 at hand do not cover the 30 needed.
    EXPECT_EQ(rebels->carryText()->color(), 0xFF0000u);
    EXPECT_FALSE(rebels->goButton()->enabled());
    rebels->doMarchHandler();
    // Against rebels a missing general gives only a passing hint, not the question that other
    // marches ask.
    EXPECT_EQ(toasts(), std::vector<std::string>{"map.alert3"});
    rebels->generalItem()->updateInfo(102);
    // The query needs the general but not the energy: the time is asked although go stays locked.
    EXPECT_EQ(countOperate(sent(), 6), 1u);
    EXPECT_FALSE(rebels->goButton()->enabled()) << "too little energy";
    game::CityData::player->userAtts.set(63, 40);
    // Setting the attribute alone is not relied on to reach the panel; moving the row by one makes
    // it recount with the new energy.
    drag(*rebels, 0, 11);
    EXPECT_TRUE(rebels->goButton()->enabled());
    EXPECT_EQ(rebels->carryText()->text(), "30/40");
}

TEST_F(SendTroopsPanelTest, GoChecksTheTroopsAndAsksAboutAMarchWithoutAGeneral) {
    pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
    auto skin = openSendTroops();
    ASSERT_TRUE(skin);
    skin->doMarchHandler();
    // The troops are checked before the general, so with neither chosen only this dialog comes.
    EXPECT_EQ(dialogText(), "map.word21");
    EXPECT_EQ(dialogTitle(), "alert.title.hint");
    engine::JAlert::closeAll();

    drag(*skin, 0, 10);
    sent();
    noHeroRemind(true);
    skin->doMarchHandler();
    EXPECT_EQ(dialogTitle(), "map.word19");
    EXPECT_EQ(dialogText(), "map.alert3");
    ASSERT_TRUE(dialog());
    // Keyed by the button's flag, so the comparison does not depend on the order in which the
    // buttons stand.
    std::map<uint32_t, std::string> labels;
    for (size_t i = 0; i < dialog()->btns().size(); ++i)
        labels[dialog()->btnDatas()[i].btnFlag] = dialog()->btns()[i]->text();
    EXPECT_EQ(labels, (std::map<uint32_t, std::string>{{engine::JAlert::YES, "map.word23"},
                                                       {engine::JAlert::CANNEL, "map.goon"}}));
    press(engine::JAlert::YES);
    EXPECT_TRUE(engine::JAlert::getAlertById(game::ChooseMilitaryDetailInfoAlertRender::RENDER_ID))
        << "the picker opens";
    // Choosing to pick a general must not start the march as well.
    EXPECT_EQ(countOperate(sent(), 1), 0u);
    engine::JAlert::closeAll();

    // The march is still pending after the first question, so go can simply be asked again.
    skin->doMarchHandler();
    press(engine::JAlert::CANNEL);
    // CANNEL does not cancel here: its label is "map.goon" and it sends the march.
    EXPECT_EQ(countOperate(sent(), 1), 1u) << "go on without a general";
}

TEST_F(SendTroopsPanelTest, WithoutTheQuestionOrWithTheSlotCoveredGoSendsAtOnce) {
    noHeroRemind(false);
    pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
    auto skin = openSendTroops();
    ASSERT_TRUE(skin);
    drag(*skin, 0, 10);
    sent();
    tap(skin->goButton());
    EXPECT_FALSE(dialog());
    EXPECT_EQ(countOperate(sent(), 1), 1u);
    frame();

    // A reinforcement without room: nothing can be chosen; with room, go closes every panel.
    noHeroRemind(true);
    // The last argument is the room left at the target. It takes the place of the player's cap, so
    // 0 leaves nothing to choose.
    pending(game::MapMarchType::MARCH_TYPE_REINFORCING, 10, 20, 0);
    auto full = openSendTroops(-1);
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->generalItem()->masked());
    tap(full->maxButton());
    EXPECT_EQ(full->totalText()->text(), "0/0");
    EXPECT_FALSE(full->goButton()->enabled());
    engine::PanelManager::instance().removeAllPanel();
    pending(game::MapMarchType::MARCH_TYPE_REINFORCING, 10, 20, 25);
    auto reinforce = openSendTroops(-1);
    ASSERT_TRUE(reinforce);
    tap(reinforce->maxButton());
    EXPECT_EQ(reinforce->totalText()->text(), "25/25");
    sent();
    tap(reinforce->goButton());
    EXPECT_FALSE(dialog()) << "no question with the slot covered";
    auto bodies = sent();
    ASSERT_EQ(countOperate(bodies, 1), 1u);
    // March type 6 is the reinforcement, and all 25 come from type 3, where filling begins. The
    // march is the last message, after any time query.
    EXPECT_EQ(nettest::hex(bodies.back()), nettest::hex(request(1, 6, 10, 20, UInt64(), {{3, 25}})));
    // The first march of this test added none, so the one event comes from the reinforcement.
    EXPECT_EQ(std::count(busEvents.begin(), busEvents.end(), "remove_all_panel"), 1);

    // Without a pending march nothing is sent and the panel stays.
    auto orphan = openSendTroops();
    ASSERT_TRUE(orphan);
    // The march went with the panel that sent it, so nothing is pending now.
    orphan->iWantToMarch();
    EXPECT_EQ(countOperate(sent(), 1), 0u);
    EXPECT_TRUE(openPanel<game::ChooseArmyOutMediator>());
}

TEST_F(SendTroopsPanelTest, TheSlotOpensThePickerRemovesItsGeneralAndOnceCoveredTakesNoTap) {
    pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
    auto skin = openSendTroops();
    ASSERT_TRUE(skin);
    auto slot = skin->generalItem();
    // Counts the change events: one for each updateInfo, the one that finds no general included,
    // and one for the remove button.
    int changes = 0;
    auto listener = slot->addEventListener(game::ChooseGeneralItem::CHANGE, [&](rt::Event&) { ++changes; });
    EXPECT_FALSE(slot->removeButton()->visible());
    EXPECT_EQ(slot->icon()->url(), "military/default.img");
    // The portrait sits in the middle of its turned plate, framed by it.
    const rt::DisplayObject* plate = nullptr;
    // The plate is recognised as the slot's turned child; another turned child after it would be
    // picked instead.
    for (const auto& child : slot->children())
        if (child->rotation() != 0) plate = child.get();
    ASSERT_TRUE(plate) << "the portrait's plate";
    const rt::Rectangle frame = plate->getBounds(slot.get()), portrait = slot->icon()->getBounds(slot.get());
    // The centres are compared, with one unit of tolerance, because the two boxes differ in size.
    EXPECT_NEAR(portrait.x + portrait.width / 2, frame.x + frame.width / 2, 1);
    EXPECT_NEAR(portrait.y + portrait.height / 2, frame.y + frame.height / 2, 1);
    slot->updateInfo(101);
    EXPECT_EQ(changes, 1);
    // 501 is the general's own id, which the march carries, while 101 is his type, which names the
    // picture.
    EXPECT_EQ(slot->generalsId(), UInt64(501, 0));
    EXPECT_EQ(slot->generalsTypeId(), 101u);
    EXPECT_EQ(slot->lev(), 4u);
    EXPECT_EQ(slot->icon()->url(), "general/101.img");
    EXPECT_EQ(slot->nameText()->text(), "Zhao");
    EXPECT_EQ(slot->addList()->datas().size(), 2u);
    EXPECT_TRUE(slot->removeButton()->visible());
    // A type without a general empties the slot: the march never takes the general before.
    slot->updateInfo(999);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(slot->generalsId());
    EXPECT_EQ(slot->nameText()->text(), "");
    EXPECT_FALSE(slot->removeButton()->visible());
    slot->updateInfo(101);
    tap(std::static_pointer_cast<rt::PackButton>(slot->removeButton()));
    // The count goes from 2 to 4: choosing him again is the third change, removing him the fourth.
    EXPECT_EQ(changes, 4);
    EXPECT_FALSE(slot->generalsId());
    EXPECT_EQ(slot->generalsTypeId(), 0u);
    EXPECT_TRUE(slot->addList()->datas().empty());
    EXPECT_EQ(slot->icon()->url(), "military/default.img");
    EXPECT_EQ(slot->nameText()->text(), "");

    slot->icon()->dispatchEventWith(engine::JUnit::TRIGGERED);
    EXPECT_TRUE(engine::JAlert::getAlertById(game::ChooseMilitaryDetailInfoAlertRender::RENDER_ID));
    engine::JAlert::closeAll();

    slot->setMasked(true);
    EXPECT_TRUE(slot->veil() && slot->veil()->visible());
    slot->setMasked(false);
    EXPECT_TRUE(slot->masked()) << "once covered it stays covered";
    // The portrait's handler is called directly, so the covered slot must refuse inside the
    // handler too, not just block the finger.
    slot->onTj();
    EXPECT_FALSE(engine::JAlert::hasOne());

    // With no free general the portrait only tells so.
    game::GeneralsListData::getInstance().dataDispose();
    engine::PanelManager::instance().removeAllPanel();
    // A new panel is needed because the slot above stays covered for good.
    pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
    auto other = openSendTroops();
    ASSERT_TRUE(other);
    other->generalItem()->onTj();
    EXPECT_EQ(dialogTitle(), "chooseMilitary.tips1");
    EXPECT_FALSE(engine::JAlert::getAlertById(game::ChooseMilitaryDetailInfoAlertRender::RENDER_ID));
}

// At every size, the upright phone's too, the slot's portrait opens the picker at its own size (not
// shrunk, so its texts keep their sizes) and whole on the stage.
TEST_F(SendTroopsPanelTest, AtEverySizeThePickerOpensUnshrunkAndWholeOnTheStage) {
    for (const auto& aspect : citypanel::kEverySize) {
        SCOPED_TRACE(std::to_string(int(aspect.width)) + "x" + std::to_string(int(aspect.height)));
        // The size is set before the panel opens, since both the panel and the picker are laid out
        // for it.
        useAspect(aspect);
        pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
        auto skin = openSendTroops();
        ASSERT_TRUE(skin);
        skin->generalItem()->icon()->dispatchEventWith(engine::JUnit::TRIGGERED);
        frame();
        auto alert = engine::JAlert::getAlertById(game::ChooseMilitaryDetailInfoAlertRender::RENDER_ID);
        ASSERT_TRUE(alert);
        auto render = std::dynamic_pointer_cast<rt::DisplayObject>(alert->itemRender());
        ASSERT_TRUE(render);
        // The picker's content is measured, not the alert around it, against the layer that holds
        // the alerts.
        featuretest::expectOpenedWhole(*render, *alerts, aspect.height);
        engine::JAlert::closeAll();
        engine::PanelManager::instance().removeAllPanel();
        // A frame passes after closing, so the next size does not begin with leftovers of this
        // one.
        frame();
    }
}

TEST_F(SendTroopsPanelTest, ItServesTheTutorialsTroopAndGoSteps) {
    pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 120, 400);
    auto skin = openSendTroops();
    ASSERT_TRUE(skin);
    // The stage the panel was laid out for.
    auto stage =
        std::make_shared<rt::Stage>(engine::StageConstants::stageWidth, engine::StageConstants::stageHeight);
    // Until now the windows hang on no stage; some of the steps below refuse to start without one.
    stage->addChild(windows);
    EXPECT_TRUE(game::NoobManager::getInstance().has(skin.get()));
    // Steps up to 302 use the name step_302. After that 507, 509 and 510 have names of their own,
    // and the others listed, such as 400 and 508, fall back to step_303.
    const std::pair<uint32_t, const char*> names[] = {{1, "step_302"},   {302, "step_302"}, {303, "step_303"},
                                                      {400, "step_303"}, {507, "step_507"}, {508, "step_303"},
                                                      {509, "step_509"}, {510, "step_510"}};
    for (const auto& [step, name] : names) {
        game::NoobData::index = step;
        EXPECT_EQ(skin->noobId(), name) << step;
    }
    // A finished step moves on at once, or through a save sent to the server.
    auto finished = [&](uint32_t step) {
        // Reads and clears the messages sent. Those with number 5207 are left out, because
        // pressing "max" can ask the march time, which says nothing about the tutorial.
        size_t saves = 0;
        for (const Bytes& body : sent())
            if ((body[0] | body[1] << 8) != 5207) ++saves;
        return game::NoobData::index != step || saves > 0;
    };
    // 302: the next press of "max" finishes the step.
    game::NoobData::index = 302;
    // Starting the step is what makes the next press count.
    EXPECT_TRUE(skin->startStep("8"));
    tap(skin->maxButton());
    EXPECT_TRUE(finished(302));
    tap(skin->maxButton());
    // The current index is passed, so the index cannot differ and only a new save could make this
    // true.
    EXPECT_FALSE(finished(game::NoobData::index)) << "only the next press";
    // 303: go is pointed at only while enabled.
    game::NoobData::index = 303;
    // Go is enabled because "max" has already filled the rows.
    EXPECT_TRUE(skin->startStep("8"));
    // 509 and 507 need the panel on the stage.
    game::NoobData::index = 509;
    EXPECT_TRUE(skin->startStep("8"));
    tap(skin->maxButton());
    EXPECT_TRUE(finished(509));
    game::NoobData::index = 507;
    EXPECT_TRUE(skin->startStep("8"));
    skin->generalItem()->onTj();
    EXPECT_TRUE(finished(507)) << "the portrait finishes step 507";
    engine::JAlert::closeAll();

    // 510: go ends the map's tutorial part once.
    std::vector<std::string> seen;
    auto listener = engine::Pools::eventDispatcher->addEventListener(
        game::CountryBuildEvent::NOOB_END_PASS_MAP_BUILD, [&](rt::Event& e) { seen.push_back(e.type()); });
    game::NoobData::index = 510;
    // Cleared first, so that finding it true below proves that go has set it.
    game::NoobData::outCmpl = false;
    EXPECT_TRUE(skin->startStep("8"));
    // No general is chosen, so with the question on, go would open a dialog instead of marching.
    noHeroRemind(false);
    tap(skin->goButton());
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(game::NoobData::outCmpl);
    // Taking the windows off the stage sets up the refusals below.
    windows->removeFromParent();

    // Off the stage the later steps cannot start; without troops neither can 302.
    game::NoobData::index = 509;
    // The troops are emptied before the panel opens, so it is built with no rows to fill.
    troops({{1, 0}, {2, 0}, {3, 0}});
    pending(game::MapMarchType::MARCH_TYPE_OCCUPY, 1, 1);
    auto empty = openSendTroops();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->startStep("8"));
    EXPECT_TRUE(empty->noArmyText()->visible());
    EXPECT_FALSE(empty->maxButton()->enabled());
    // Step 302 waits for a press of "max", which is disabled without troops, so the step must
    // refuse to start.
    game::NoobData::index = 302;
    EXPECT_FALSE(empty->startStep("8"));
}

}  // namespace
