// The general picker: its list in each sort key, the general in the
// opener's slot shown taken, a choice handed back as the picker closes,
// the sort drop-down, and the station rows with their hold-on question.

#include "MarchSetUpFixture.h"
#include "engine/display/JButton.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/data/datas/StationData.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRender.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoAlertRenderList.h"
#include "game/module/general/view/ChooseMilitaryDetailInfoListItem.h"

namespace {

using game::ChooseMilitaryDetailInfoAlertRender;
using game::ChooseMilitaryDetailInfoListItem;

// Opens the general picker over a small roster and checks the order of its list, the state of its
// rows and the ids it hands to its callback. The drop-down and the station rows are also built on
// their own, with callbacks that record what they are given. Sort settings come from config rows
// written in SetUp, and choices made in the picker collect in one vector. Station state is static,
// so it is cleared before and after each test.
class GeneralPickerTest : public marchsetup::MarchSetUpFixture {
protected:
    void SetUp() override {
        MarchSetUpFixture::SetUp();
        if (IsSkipped()) return;
        // 101: level 4, rank 3, cap and load; 102: level 9, rank 2, attack; 103: level 2, rank 5, load.
        generalRow(103, 5, {{2075, 800}});
        general(103, 503, 2);
        general(104, 504, 5, 2);  // away on a march: never listed
        // These are config rows, and their ids merely coincide with those of the generals. Each
        // lists the effects one sort key scores: row 101 serves key 2 (cap), 102 key 3 (load) and
        // 103 key 4 (attack, named twice).
        for (auto [id, param] :
             {std::pair<uint32_t, const char*>{101, "2127"}, {102, "2075"}, {103, "2125_2125"}}) {
            game::SystemCommCfgVo row;
            row.id = id;
            row.param = param;
            store->systemComm.add(id, row);
        }
        game::StationData::clearStation();
    }
    void TearDown() override {
        game::StationData::clearStation();
        MarchSetUpFixture::TearDown();
    }
    // Opens the picker and fetches it back through its alert id. The result is null when no alert
    // is open or it shows another render, so callers assert on it first.
    std::shared_ptr<ChooseMilitaryDetailInfoAlertRender> openPicker(uint32_t preselected) {
        // Declared as std::function so that the parameter carries that type and not the lambda's
        // own.
        std::function<void(uint32_t)> fun = [this](uint32_t id) { chosen.push_back(id); };
        engine::JAlert::showRender<ChooseMilitaryDetailInfoAlertRender>(engine::RenderParams{
            {"renderHeight", 920}, {"renderWidth", 600}, {"fun", fun}, {"generalsId", preselected}});
        auto alert = engine::JAlert::getAlertById(ChooseMilitaryDetailInfoAlertRender::RENDER_ID);
        return alert ? std::dynamic_pointer_cast<ChooseMilitaryDetailInfoAlertRender>(alert->itemRender())
                     : nullptr;
    }
    static std::vector<uint32_t> listed(const ChooseMilitaryDetailInfoAlertRender& picker) {
        std::vector<uint32_t> ids;
        // The list holds its values as std::any; any_cast throws if a row carries anything but a
        // uint32_t. The order returned is the order on screen.
        for (const auto& value : picker.chooseList()->datas()) ids.push_back(std::any_cast<uint32_t>(value));
        return ids;
    }
    static std::shared_ptr<ChooseMilitaryDetailInfoListItem> pickerRow(
        const ChooseMilitaryDetailInfoAlertRender& p, int index) {
        return std::dynamic_pointer_cast<ChooseMilitaryDetailInfoListItem>(
            p.chooseList()->getItemByIndex(index));
    }

    std::vector<uint32_t> chosen;
};

TEST_F(GeneralPickerTest, EachSortKeyOrdersTheFreeGenerals) {
    auto picker = openPicker(0);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->owner()->text(), "chooseMilitary.attackGeneral3");
    EXPECT_EQ(listed(*picker), (std::vector<uint32_t>{102, 101, 103})) << "by level at first";
    // Worked through for key 3: 101 and 103 both have the load effect with equal scores, so level
    // 4 comes before level 2, and 102 comes last despite level 9 because it lacks the effect. The
    // last entry returns to "0", which the check after the loop needs as the current key.
    const std::pair<const char*, std::vector<uint32_t>> keys[] = {
        {"1", {102, 101, 103}},  // the same as "0"
        {"2", {101, 102, 103}},  // the cap first, then level
        {"3", {101, 103, 102}},  // the load: equal scores by level
        {"4", {102, 101, 103}},  // attack listed twice scores twice
        {"0", {102, 101, 103}},
    };
    for (const auto& [key, order] : keys) {
        picker->onRankHandler(key);
        EXPECT_EQ(picker->sortType(), key);
        EXPECT_EQ(listed(*picker), order) << key;
    }
    // The current key changes nothing, not even after the roster changed.
    general(102, 502, 9, 2);
    picker->onRankHandler("0");
    EXPECT_EQ(listed(*picker).size(), 3u);
    picker->onRankHandler("1");
    EXPECT_EQ(listed(*picker), (std::vector<uint32_t>{101, 103}));
}

TEST_F(GeneralPickerTest, TheSlotsGeneralIsTakenAndAChoiceIsHandedBackAsThePickerCloses) {
    auto picker = openPicker(101);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->title2()->text(), "chooseMilitary.ownerGeneral");
    // In level order the list is 102, 101, 103, so the preselected 101 is at index 1 and the free
    // 102 at index 0.
    auto taken = pickerRow(*picker, 1);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->noobBtn()->text(), "chooseMilitary.generalHasState");
    EXPECT_FALSE(taken->noobBtn()->enabled());
    // Calls the handler past the disabled button: the row itself must refuse, or the slot's own
    // general could be chosen again.
    taken->onBtn();
    EXPECT_TRUE(chosen.empty());
    auto free = pickerRow(*picker, 0);
    EXPECT_EQ(free->noobBtn()->text(), "chooseMilitary.generalState");
    EXPECT_EQ(free->namesText()->text(), "effectType.effect2125");
    EXPECT_EQ(free->valuesText()->text(), "+3%");
    // A general with two effects gets them in one field, separated by a space and a line break.
    EXPECT_EQ(pickerRow(*picker, 1)->namesText()->text(), "effectType.effect2127 \neffectType.effect2075");
    tap(free->noobBtn());
    EXPECT_EQ(chosen, std::vector<uint32_t>{102});
    EXPECT_FALSE(engine::JAlert::getAlertById(ChooseMilitaryDetailInfoAlertRender::RENDER_ID));
}

TEST_F(GeneralPickerTest, TheDropDownOpensItsEightLabelsAndHandsTheChosenKey) {
    std::vector<std::string> keys;
    auto list = std::make_shared<game::ChooseMilitaryDetailInfoAlertRenderList>(
        500, 60, [&](const std::string& key) { keys.push_back(key); });
    windows->addChild(list);  // on screen, where a finger reaches it
    EXPECT_EQ(list->button()->text(), "general.rank.rank");
    tap(list->button());
    ASSERT_TRUE(list->isOpen());
    // Labels count from 0, and a label's index is the key it hands over: the one at index 3 gives
    // "3" and puts its own text on the button.
    ASSERT_EQ(list->labels().size(), 8u);
    EXPECT_FALSE(list->button()->visible());
    EXPECT_EQ(list->labels()[7]->text(), "general.rank.rank7");
    tap(list->labels()[3]);
    EXPECT_EQ(keys, std::vector<std::string>{"3"});
    EXPECT_FALSE(list->isOpen());
    EXPECT_TRUE(list->button()->visible());
    EXPECT_EQ(list->button()->text(), "general.rank.rank3");
    // Opening and closing without a tap on a label must leave the callback alone, so the count
    // stays at one.
    list->openList();
    list->closeList();
    EXPECT_EQ(keys.size(), 1u) << "closing chooses nothing";
    list->dispose();
}

TEST_F(GeneralPickerTest, StationRowsAskFirstWhileAHoldOnRuns) {
    std::vector<std::pair<uint32_t, int>> calls;
    // Makes a row in station mode with 101 as the stationed general. The row's own general arrives
    // through setData, so a row given 101 offers to withdraw and one given 102 to station. The
    // index is set because the callback returns it with the id.
    auto make = [&](uint32_t type, int index) {
        auto row = engine::JOpenListItem::create<ChooseMilitaryDetailInfoListItem>(
            560, 190, ChooseMilitaryDetailInfoListItem::STATION, 101,
            [&](uint32_t id, int at) { calls.emplace_back(id, at); });
        row->setIndex(index);
        row->setData(type);
        return row;
    };
    auto stationed = make(101, 0);
    auto other = make(102, 1);
    EXPECT_TRUE(stationed->defenseBo());
    EXPECT_EQ(stationed->noobBtn()->text(), "chooseMilitary.removeStation");
    EXPECT_EQ(other->noobBtn()->text(), "chooseMilitary.station");
    // Takes out whatever was sent so far, so that the later counts cover only the presses that
    // follow.
    sent();

    game::StationData::state = 1;
    other->onBtn();
    EXPECT_EQ(dialogTitle(), "alert.title.hint");
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->content()->text(), "tempWord384");
    press(engine::JAlert::NO);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(sent().empty()) << "NO sends nothing";
    other->onBtn();
    press(engine::JAlert::YES);
    auto bodies = sent();
    ASSERT_EQ(bodies.size(), 1u);
    // Numbers are sent low byte first: 5138 is 0x1412 and arrives as 0x12, 0x14. The next two
    // bytes tell stationing (6) from withdrawing (9).
    EXPECT_EQ(bodies[0][0] | bodies[0][1] << 8, 5138);
    EXPECT_EQ(bodies[0][2] | bodies[0][3] << 8, 6) << "station this one";
    EXPECT_EQ(calls, (std::vector<std::pair<uint32_t, int>>{{102, 1}}));

    // The other hold-on state asks with another text, and YES on the stationed row sends the
    // withdrawal.
    game::StationData::state = 2;
    stationed->onBtn();
    EXPECT_EQ(dialog()->content()->text(), "tempWord385");
    press(engine::JAlert::YES);
    bodies = sent();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0][2] | bodies[0][3] << 8, 9) << "withdraw the stationed one";

    // With state 0 no question is asked, and the press sends its one request directly.
    game::StationData::state = 0;
    other->onBtn();
    EXPECT_FALSE(dialog()) << "no hold-on: at once";
    EXPECT_EQ(sent().size(), 1u);
    other->clear();
    EXPECT_FALSE(other->defenseBo());
    EXPECT_TRUE(other->noobBtn()->enabled());
    // The rows were created outside any list, so the test disposes of them itself.
    stationed->dispose();
    other->dispose();
}

}  // namespace
