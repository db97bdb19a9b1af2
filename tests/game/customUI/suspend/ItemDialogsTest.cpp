/*
 * Tests two item dialogs on a simulated stage: the detail view, which lists where an item can be
 * obtained, and the prompt that uses an item or buys it first. A test fills the static item table,
 * the player's stacks and the shop, opens a dialog through the fixture's helpers, then taps
 * buttons and looks at what was recorded. Close flags go to one list and callbacks to another,
 * which also makes it possible to check their order. Much of the data sits in global singletons,
 * so tear-down resets them after each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "../DialogFixture.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/loading/AutoRelease.h"
#include "engine/loading/ItemFolder.h"
#include "engine/loading/Resource.h"
#include "game/customUI/alert/UseItenPrompt.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/MoneyText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/suspend/ItemDefaultRender.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/ShopInfoData.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Clock.h"
#include "runtime/display/Quad.h"
#include "support/TouchDriver.h"

namespace {

using engine::JAlert;
using engine::Pools;
using engine::RenderParams;
using game::ItemDefaultRender;
using game::UseItenPrompt;

constexpr uint32_t ITEM = 30001;
constexpr uint32_t GOLD_SHOP = 1001;

class ItemDialogsTest : public widgettest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // A skip in the base set-up only leaves that function, so it has to be checked here before
        // anything else is built.
        if (IsSkipped()) return;
        rt::Clock::resetForTests();
        engine::AutoRelease::resetForTests();
        Pools::juggler = std::make_shared<rt::Juggler>();
        Pools::resource = std::make_shared<engine::Resource>();
        engine::AutoRelease::getInstance();
        data = std::make_shared<game::MyStaticData>();
        Pools::staticData = data;
        auto button = [](const std::string& label, double w, double h) {
            return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(w, h), label);
        };
        JAlert::initilize(
            layer, 1136, 640, [] { return std::make_shared<rt::Quad>(10, 10); },
            [] { return std::make_shared<engine::JButton>(std::make_shared<rt::Quad>(40, 40)); });
        JAlert::OK = 2;
        JAlert::registerBtnFlag(JAlert::OK, "ok", button);
        game::CityData::player = std::make_shared<game::PlayerVo>();
        // Less than the price of 150 used below, so buying fails until a test raises it.
        game::CityData::player->cash = 100;
    }
    void TearDown() override {
        // The cells give their pictures back while the loader is there.
        driver.stage()->removeChildren(0, -1, true);
        // GoogleTest calls TearDown even when SetUp skipped the test, so these resets also run on
        // state that was never filled.
        JAlert::resetForTests();
        game::CityData::resetForTests();
        game::ItemInfoData::resetForTests();
        game::ShopInfoData::resetForTests();
        engine::AutoRelease::resetForTests();
        DialogFixture::TearDown();
    }
    // The item row below refers to its name and description by these keys; the dialogs show the
    // texts behind them.
    std::string names() const override { return "<n><i1>Banner</i1><i2>Raises morale</i2></n>"; }

    // Each owned piece is a separate stack of amount 1 with its own id, so a shown count of 3
    // proves that stacks are added up. Tests call this repeatedly for the same item with other
    // sources and rely on the newest row being the one used.
    void item(const std::string& from, uint32_t owned = 0) {
        game::ItemCfgVo row;
        row.id = ITEM;
        row.name = "i1";
        row.des = "i2";
        row.catalog = "item";
        row.icon = 7;
        row.from = from;
        data->item.add(ITEM, row);
        for (uint32_t i = 0; i < owned; ++i) {
            game::ItemVo stack;
            stack.id = game::UInt64(i + 1, 0);
            stack.itemType = ITEM;
            stack.amount = 1;
            game::ItemInfoData::getInstance().addItemVo(stack);
        }
    }
    // Uses the same shop and item type that openPrompt passes, so the prompt can find this entry.
    // Without this call the item has no price at all.
    void goods(uint32_t price) {
        game::GoodsVo vo;
        vo.nItemType = ITEM;
        vo.sBuyAmount = 1;
        vo.sShopType = GOLD_SHOP;
        vo.index = game::GoodsVo::makeIndex(GOLD_SHOP, ITEM, 0, 0, 1);
        vo.setPrice(price);
        game::ShopInfoData::getInstance().addGoodsVo(vo);
    }
    void openDetail(RenderParams params) {
        detail = std::make_shared<ItemDefaultRender>();
        // Listening starts before the dialog is shown, so that no close is missed. The single
        // listener slot is reused, so only the dialog opened last is recorded.
        closes = recordCloses(*detail, flags);
        driver.stage()->addChild(detail);
        detail->showRender(params);
    }
    void openPrompt(std::any closeParam = {}) {
        prompt = std::make_shared<UseItenPrompt>();
        closes = recordCloses(*prompt, flags);
        driver.stage()->addChild(prompt);
        RenderParams params{{"type", ITEM},
                            {"effect1", 0u},
                            {"effect2", 0u},
                            {"BuyType", GOLD_SHOP},
                            {"title", std::string("Recall")},
                            {"renderHeight", 330.0},
                            {"closeFunc", UseItenPrompt::CloseFunc([this](const std::any& p) {
                                 events.push_back("func");
                                 given = p;
                             })}};
        // The key is left out entirely when no argument was given, which is a different case from
        // passing an empty one.
        if (closeParam.has_value()) params.set("closeParam", closeParam);
        prompt->showRender(params);
    }
    std::vector<std::string> rowTexts() const {
        std::vector<std::string> texts;
        for (const auto& row : detail->list()->items()) {
            auto& title = *row->title();
            // In a row's title, child 1 is the text and child 2 the button. The cast to a
            // reference throws if that order ever changes, rather than reading the wrong object.
            texts.push_back(dynamic_cast<engine::JTextField&>(*title.getChildAt(1)).text());
        }
        return texts;
    }
    // Every row holds a button, even one that offers nothing, so visibility is what tells them
    // apart.
    std::vector<bool> rowButtons() const {
        std::vector<bool> shown;
        for (const auto& row : detail->list()->items())
            shown.push_back(row->title()->getChildAt(2)->visible());
        return shown;
    }
    // Takes the bounds in stage coordinates and taps their middle, so the object must be on the
    // stage and laid out.
    void tap(const rt::DisplayObject& object) {
        rt::Rectangle at = object.getBounds(driver.stage().get());
        driver.tap(at.x + at.width / 2, at.y + at.height / 2);
    }

    enginetest::ItemFolder folder;
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    std::shared_ptr<game::MyStaticData> data;
    testsupport::TouchDriver driver;
    std::shared_ptr<ItemDefaultRender> detail;
    std::shared_ptr<UseItenPrompt> prompt;
    // Members are destroyed in reverse order, so the listener goes before the dialogs it was
    // attached to.
    rt::ScopedListener closes;
    std::vector<uint32_t> flags;
    std::vector<std::string> events;
    std::any given;
};

TEST_F(ItemDialogsTest, TheDetailShowsTheItemAndHowManyThePlayerOwns) {
    item("3", 3);
    openDetail(RenderParams{{"itemType", ITEM}, {"title", std::string("ignored")}});
    // The title passed in has no effect here, unlike in the prompt, which shows the one it is
    // given.
    EXPECT_EQ(detail->title2()->text(), "itemDorp.dropTitle");
    EXPECT_EQ(detail->nameLabel()->text(), "Banner");
    EXPECT_EQ(detail->desLabel()->text(), "Raises morale");
    EXPECT_EQ(detail->countLabel()->text(), "Owned:3");
    // Built from the row's catalog and icon number.
    EXPECT_EQ(detail->cell()->url(), "item/7.img");
    EXPECT_DOUBLE_EQ(detail->contentWidth(), detail->viewRectWidth() - 30.0);
    EXPECT_DOUBLE_EQ(detail->renderWidth(), 0.95 * 1136);
}

TEST_F(ItemDialogsTest, NoSourcesLeaveTheFirstLayout) {
    for (const std::string from : {"0", ""}) {
        // An item type without a row serves as the yardstick: a dialog whose item has no sources
        // must be exactly as high as this one.
        auto unknown = std::make_shared<ItemDefaultRender>();
        unknown->showRender(RenderParams{{"itemType", 99u}});  // no row: frame and title only
        item(from);
        openDetail(RenderParams{{"itemType", ITEM}});
        EXPECT_TRUE(detail->list()->items().empty()) << from;
        EXPECT_DOUBLE_EQ(detail->renderHeight(), unknown->renderHeight()) << from;
        EXPECT_EQ(unknown->nameLabel()->text(), "");
        unknown->dispose();
        detail->removeFromParent(true);
    }
    // A dialog that was never put on the stage must also accept an empty parameter.
    ItemDefaultRender bare;
    EXPECT_NO_THROW(bare.showRender(std::any{}));
}

TEST_F(ItemDialogsTest, SourceRowsNameTheirWaysAndOnlyTheShopBuys) {
    struct Case {
        std::string from;
        bool withCall;
        std::vector<std::string> texts;
        std::vector<bool> buttons;
    };
    // Sources are numbers joined by underscores, one row each. Only source 5 can show a button,
    // and only if a callback was passed. An unknown source such as 9 keeps its row, with an empty
    // text.
    const Case cases[] = {
        {"3_5", true, {"from3", "from5"}, {false, true}},
        {"5", false, {"from5"}, {false}},
        {"9_1", true, {"", "from1"}, {false, false}},
    };
    for (const auto& c : cases) {
        item(c.from);
        RenderParams params{{"itemType", ITEM}};
        if (c.withCall) params.set("call", ItemDefaultRender::Call([](const std::vector<std::any>&) {}));
        openDetail(params);
        EXPECT_EQ(rowTexts(), c.texts) << c.from;
        EXPECT_EQ(rowButtons(), c.buttons) << c.from;
        detail->removeFromParent(true);
    }
    // Twelve sources are given; the list stops at ten.
    item("1_2_3_4_5_1_2_3_4_5_1_2");
    openDetail(RenderParams{{"itemType", ITEM}});
    EXPECT_EQ(detail->list()->items().size(), 10u);
}

TEST_F(ItemDialogsTest, MoreThanOneRowMakesTheDialogTwentyHigher) {
    item("3_5");
    openDetail(RenderParams{{"itemType", ITEM}});
    // The frame's own step: at least as high as title, content and the bottom gap, plus 30.
    double before = detail->renderHeight();
    double frame = std::max(detail->title2()->height() + detail->content2()->height() + 45, before) + 30;
    // Runs the layout step directly. Starting from the old height, the frame adds its 30 and the
    // second row a further 20.
    detail->advanceJudgeSizeLayout();
    EXPECT_DOUBLE_EQ(detail->renderHeight(), frame + 20);
    EXPECT_DOUBLE_EQ(detail->bg()->height(), detail->renderHeight());
}

TEST_F(ItemDialogsTest, TheShopButtonClosesTheDialogAndThenBuys) {
    item("3_5");
    std::vector<std::any> seen;
    openDetail(RenderParams{{"itemType", ITEM},
                            {"callParam", std::vector<std::any>{std::string("buy"), 2}},
                            {"call", ItemDefaultRender::Call([&](const std::vector<std::any>& args) {
                                 // The event's name depends on whether a close flag has already
                                 // arrived, so the comparison below fails if the callback runs
                                 // before the dialog closes.
                                 events.push_back(flags.empty() ? "call before close" : "call");
                                 seen = args;
                             })}});
    // Row 1 belongs to source 5, the only one here with a visible button.
    tap(*detail->list()->items()[1]->title()->getChildAt(2));
    EXPECT_EQ(flags, std::vector<uint32_t>{0});
    EXPECT_EQ(events, std::vector<std::string>{"call"});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(seen[0]), "buy");

    // The close button never buys.
    events.clear();
    flags.clear();
    openDetail(RenderParams{
        {"itemType", ITEM},
        {"call", ItemDefaultRender::Call([&](const std::vector<std::any>&) { events.push_back("call"); })}});
    tap(*detail->closeBtn());
    // Closing gives the same flag 0 as buying does, so the flag alone cannot tell the two apart;
    // only the callback can.
    EXPECT_EQ(flags, std::vector<uint32_t>{0});
    EXPECT_TRUE(events.empty());
}

TEST_F(ItemDialogsTest, APromptWithoutGoodsOnlyShowsItsFrame) {
    item("0", 1);
    // The player owns the item, yet without a shop entry there is no confirm button, so even using
    // it is not offered.
    openPrompt();
    EXPECT_EQ(prompt->confirmButton(), nullptr);
    EXPECT_EQ(prompt->title2()->text(), "Recall");
    tap(*prompt->closeBtn());
    EXPECT_EQ(flags, std::vector<uint32_t>{0});
    EXPECT_TRUE(events.empty());
}

TEST_F(ItemDialogsTest, AnOwnedItemIsUsedAtOnce) {
    item("0", 2);
    goods(150);
    // The value does not fit into 32 bits, so it also shows that the argument arrives unshortened.
    // It must come back as exactly uint64_t, or the any_cast below throws.
    openPrompt(uint64_t{123456789012});
    EXPECT_EQ(prompt->confirmButton()->textField()->text(), "Use");
    EXPECT_EQ(prompt->priceText(), nullptr);
    // Although the shop asks 150, an owned item costs nothing and no price is shown.
    EXPECT_EQ(prompt->price(), 0u);
    EXPECT_EQ(prompt->countLabel()->text(), "Have2");
    EXPECT_EQ(prompt->nameLabel()->text(), "Banner");
    tap(*prompt->confirmButton());
    EXPECT_EQ(events, std::vector<std::string>{"func"});
    EXPECT_EQ(std::any_cast<uint64_t>(given), 123456789012u);
    EXPECT_EQ(flags, std::vector<uint32_t>{0});
}

TEST_F(ItemDialogsTest, AMissingItemCostsItsPriceInGold) {
    item("0");
    goods(150);
    openPrompt();
    EXPECT_EQ(prompt->confirmButton()->textField()->text(), "Buy\n ");
    ASSERT_NE(prompt->priceText(), nullptr);
    EXPECT_EQ(prompt->priceText()->value(), 150u);
    EXPECT_EQ(prompt->price(), 150u);
    EXPECT_DOUBLE_EQ(prompt->confirmButton()->width(), prompt->renderWidth() / 2);
    EXPECT_DOUBLE_EQ(prompt->confirmButton()->height(), 70);

    // A refused purchase leaves the prompt open with neither callback nor close flag, so the same
    // prompt can be confirmed again once there is enough gold.
    prompt->onConfirm();  // 100 gold: the gold dialog opens above the prompt
    EXPECT_EQ(JAlert::openAlerts().size(), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(flags.empty());

    // 200 covers the price of 150, so this time the callback runs and the prompt closes.
    game::CityData::player->cash = 200;
    prompt->onConfirm();
    EXPECT_EQ(events, std::vector<std::string>{"func"});
    EXPECT_FALSE(given.has_value());  // no closeParam: no argument
    EXPECT_EQ(flags, std::vector<uint32_t>{0});
}

}  // namespace
