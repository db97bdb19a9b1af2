// A new or recruited general plays its card; the card dialog opens only once
// the card has ended. A general of a ten-pull only toasts.

#include <gtest/gtest.h>

#include <memory>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "game/customUI/hint/HintFixture.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/module/general/net/GeneralsList.h"
#include "game/module/general/view/RecruitAlertPage.h"
#include "game/net/core/FieldsWrite.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/ReceiveActionManger.h"
#include "game/net/support/SessionState.h"
#include "game/net/support/WireBytes.h"
#include "runtime/codec/ByteArray.h"
#include "runtime/display/Quad.h"
#include "support/UiPackSupport.h"

namespace {

using nettest::Bytes;
using nettest::WireBytes;

// Feeds roster frames straight into the receiving code, with no peer or login, and moves time on
// by hand with run(), so the moment at which the dialog opens can be checked.
class GeneralCardTest : public hinttest::HintFixture {
protected:
    void SetUp() override {
        HintFixture::SetUp();
        // The card is drawn from the sample UI pack.
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        nettest::resetSessionState();
        engine::JAlert::resetForTests();
        game::GeneralsListData::resetForTests();
        auto store = std::make_shared<game::MyStaticData>();
        // The single configured general has type 101, the same type that push() sends, so its name
        // and icon can be looked up.
        game::GeneralCfgVo row;
        row.id = 1;
        row.generalType = 101;
        row.name = "generalName101";
        row.calog = "general";
        row.icon = "101";
        store->generals.add(1, row);
        engine::Pools::staticData = store;
        alertLayer = std::make_shared<rt::Sprite>();
        // Plain coloured quads are enough here, since the tests look at the dialog's content and
        // size and not at its frame.
        engine::JAlert::initilize(
            alertLayer, hinttest::STAGE_W, hinttest::STAGE_H,
            [] { return std::make_shared<rt::Quad>(10, 10, 0xeeeeee); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40, 0xff0000)); });
        game::HintView::initLay(layer, resLayer);
    }
    void TearDown() override {
        engine::JAlert::resetForTests();
        game::GeneralsListData::resetForTests();
        nettest::resetSessionState();
        HintFixture::TearDown();
    }
    // Builds a whole message by hand: three 16-bit numbers, the protocol, the action and a 0,
    // followed by the encoded roster. The roster is the same each time, so the action alone
    // decides between the card and the bare toast.
    static void push(uint32_t action) {
        game::GeneralsListReceiveVo roster;
        roster.stList = {{1, 1, 1, 0, 101, game::UInt64(1010, 0)}};
        Bytes frame = WireBytes().u16(game::Protocol::GENERALS_LIST).u16(action).u16(0);
        const Bytes body = game::FieldsWrite::bytesOf(roster);
        frame.insert(frame.end(), body.begin(), body.end());
        rt::ByteArray bytes(frame, rt::Endian::Little);
        game::ReceiveActionManger::getInstance().receiveMsg(bytes);
    }
    // Gives null both when no such dialog is open and when its content is of another type.
    static std::shared_ptr<game::RecruitAlertPage> cardDialog() {
        auto alert = engine::JAlert::getAlertById(game::RecruitAlertPage::RENDER_ID);
        return alert ? std::dynamic_pointer_cast<game::RecruitAlertPage>(alert->itemRender()) : nullptr;
    }

    std::shared_ptr<rt::Sprite> alertLayer;
};

TEST_F(GeneralCardTest, TheCardDialogOpensWhenTheCardHasEnded) {
    for (uint32_t action : {3u, 6u}) {
        // The dialog of the first action would otherwise still be open and fail the null check of
        // the second.
        engine::JAlert::closeAll();
        push(action);
        EXPECT_TRUE(game::HintView::playing()) << action << ": the toast shows at once";
        run(1.0);
        EXPECT_EQ(cardDialog(), nullptr) << action;
        // The dialog is absent after 1.0 and present after 2.0 in all, so the card ends between
        // the two.
        run(1.0);
        auto dialog = cardDialog();
        ASSERT_NE(dialog, nullptr) << action;
        EXPECT_EQ(dialog->generalType(), 101u);
        EXPECT_TRUE(dialog->hideBtn());
        EXPECT_EQ(dialog->renderWidth(), 560);
        EXPECT_EQ(dialog->renderHeight(), 570);
        // Lets what is left of the first action play out before the second begins.
        run(5.0);
    }
}

TEST_F(GeneralCardTest, AGeneralOfATenPullOnlyToasts) {
    push(7);
    EXPECT_TRUE(game::HintView::playing());
    // Longer than the 2.0 within which the dialog opens in the test above, so its absence here is
    // not a matter of waiting too briefly.
    run(3.0);
    EXPECT_EQ(cardDialog(), nullptr);
    // The general still joins the roster; just the card and its dialog are left out.
    EXPECT_NE(game::GeneralsListData::getInstance().getListVo(101), nullptr);
}

}  // namespace
