/*
 * Checks the panel frame built by PanelBaseSkin: its layout on lying and upright stages, its cash
 * figure, the swap of its gold button, its corner ornaments and its failure on incomplete layouts.
 * A test first sets the aspect code and, where it matters, the stage size, because both are static
 * state the skin is built from, and then creates the skin. Cash reaches the frame through a
 * broadcast by the interface manager, with which a live frame is registered until it is disposed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/GameConfig.h"
#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/PurpleButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/button/YellowButton.h"
#include "game/data/CityData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/display/Stage.h"
#include "support/RenderTestSupport.h"
#include "support/UiPackSupport.h"

using engine::GameConfig;
using engine::Pools;
using engine::SkinBase;
using game::PanelBaseSkin;

namespace {

// The stage of each aspect code, as the sample pack lays its layouts out.
const std::map<std::string, std::pair<double, double>> kStages = {{"43", {1024, 768}},
                                                                  {"32", {960, 640}},
                                                                  {"1610", {1024, 640}},
                                                                  {"159", {1066, 640}},
                                                                  {"169", {1136, 640}}};

// Loads the sample pack, starts from aspect code 169 and gives each test its own player, so cash
// set in one test is not seen by another. The stage size is left alone here; tests that depend on
// it set it themselves.
class PanelBaseSkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pools::swfAssetsManager = testsupport::sampleUiPack();
        if (!Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        GameConfig::WIDTH_HEIGHT_RATIO = "169";
        game::CityData::player = std::make_shared<game::PlayerVo>();
    }
    void TearDown() override {
        engine::StageConstants::resetForTests();
        game::CityData::resetForTests();
        GameConfig::resetForTests();
        Pools::resetForTests();
    }
    static bool broadcastResources() {
        // Passes the method to call as a member pointer, and the manager calls it on what is
        // registered. The cash test expects true here while a frame is alive.
        return game::InterFaceManager::getInstance().update(&game::IResource::updateResource);
    }
};

TEST_F(PanelBaseSkinTest, TheContentAreaFollowsTheAspectCode) {
    for (const auto& [code, stage] : kStages) {
        SCOPED_TRACE("aspect " + code);
        GameConfig::WIDTH_HEIGHT_RATIO = code;
        auto skin = SkinBase::create<PanelBaseSkin>();
        ASSERT_NE(skin->btn_back, nullptr);
        ASSERT_NE(skin->btn_gold, nullptr);
        EXPECT_EQ(skin->containerViewWidth(), code == "43" ? 766u : 638u);
        // The content area is 142 lower than the stage: 768 - 142 = 626 at code 43, and 640 - 142
        // = 498 at the other codes.
        EXPECT_EQ(skin->containerViewHeight(), static_cast<uint32_t>(stage.second - 142));
        EXPECT_DOUBLE_EQ(skin->container()->y(), 140);
        EXPECT_EQ(skin->container()->parent(), skin->show().get());

        // The title spans from x 80 to the gold button; the cash figure rides in the button.
        const auto& gold = skin->btn_gold;
        EXPECT_DOUBLE_EQ(skin->titleText()->x(), 80);
        EXPECT_DOUBLE_EQ(skin->titleText()->width(), gold->x() - 80);
        EXPECT_DOUBLE_EQ(skin->titleText()->fontSize(), 32);
        EXPECT_FALSE(skin->titleText()->touchable());
        // The text is a child of the button's content, so the 50 and 22 below are measured inside
        // the button, not in the frame.
        EXPECT_EQ(skin->moneyText()->parent(), gold->content().get());
        EXPECT_DOUBLE_EQ(skin->moneyText()->x(), 50);
        EXPECT_DOUBLE_EQ(skin->moneyText()->y(), 22);
        EXPECT_DOUBLE_EQ(skin->moneyText()->width(), gold->buttonWidth());
        EXPECT_EQ(skin->moneyText()->hAlign(), rt::HAlign::Left);
        skin->setTitle("商店");
        EXPECT_EQ(skin->titleText()->text(), "商店");
        skin->dispose();
    }
}

// Held upright, the stage is the layout's short side wide and its long side high: the frame takes the
// stage's shape, its right-hand buttons keep to its right edge and the content area runs down its height.
TEST_F(PanelBaseSkinTest, OnAnUprightStageTheFrameTakesTheStagesShape) {
    for (const auto& [code, stage] : kStages) {
        SCOPED_TRACE("aspect " + code + " upright");
        GameConfig::WIDTH_HEIGHT_RATIO = code;
        // The pair is swapped: code 169 lists 1136 by 640, so the upright stage is 640 wide and
        // 1136 high.
        const double width = stage.second, height = stage.first;
        engine::StageConstants::stageWidth = stage.first;
        engine::StageConstants::stageHeight = stage.second;
        // Built while the stage constants still hold the lying size, as the reference for where
        // the children stand. The constants must change between the two create calls, or both
        // skins would come out the same.
        auto lying = SkinBase::create<PanelBaseSkin>();
        engine::StageConstants::stageWidth = width;
        engine::StageConstants::stageHeight = height;
        auto skin = SkinBase::create<PanelBaseSkin>();
        const auto bg = skin->show()->getChildByName("bg");
        ASSERT_NE(bg, nullptr);
        // The stage's shape, a little wider than the content column with room on both sides.
        const double frameWidth = bg->width();
        EXPECT_GE(frameWidth, width);
        // This is the tighter of the two lower bounds at each code. A 638 column needs at least
        // 662 on a 640 stage, and the 766 column of code 43 needs 790 on a 768 stage, so the frame
        // is wider than the stage in its own units.
        EXPECT_GE(frameWidth, skin->containerViewWidth() + 24.0);
        EXPECT_LT(frameWidth, stage.first);
        // The height grows by the same factor as the width. A frame 662 wide on a 640 by 1136
        // stage would be 1136 * 662 / 640, about 1175 high.
        EXPECT_DOUBLE_EQ(bg->height(), height * frameWidth / width);
        EXPECT_DOUBLE_EQ(skin->show()->getChildByName("titleBar")->width(), frameWidth);
        // The upright height need not be whole, and the cast drops the fraction: 1175.05 - 142
        // gives 1033.
        EXPECT_EQ(skin->containerViewHeight(), static_cast<uint32_t>(bg->height() - 142));
        // The right-hand children keep their distance from the right edge, the left-hand ones their place.
        for (const char* name : {"btn_gold", "rightC"})
            EXPECT_DOUBLE_EQ(frameWidth - skin->show()->getChildByName(name)->x(),
                             stage.first - lying->show()->getChildByName(name)->x())
                << name;
        for (const char* name : {"btn_back", "leftC"})
            EXPECT_DOUBLE_EQ(skin->show()->getChildByName(name)->x(),
                             lying->show()->getChildByName(name)->x())
                << name;
        // The content column stands in the frame's middle, whatever the corner ornaments hang past it;
        // the frame says it was fitted and how much room it leaves beside the column.
        EXPECT_FALSE(lying->fittedUpright());
        // At code 169 this is (1136 - 638) / 2 = 249 on each side, at code 43 (1024 - 766) / 2 =
        // 129.
        EXPECT_DOUBLE_EQ(lying->roomBesideColumn(), (stage.first - lying->containerViewWidth()) / 2);
        EXPECT_TRUE(skin->fittedUpright());
        EXPECT_DOUBLE_EQ(skin->frameWidth(), frameWidth);
        // The container's x is checked after this call, which is what puts the column in the
        // middle.
        skin->centreContainer();
        const double column = skin->containerViewWidth();
        EXPECT_NEAR(skin->container()->x() + column / 2, frameWidth / 2, 0.5);
        // Both sides and the column together make up the frame; the tolerance of 1 allows each
        // side to be off by half a unit.
        EXPECT_NEAR(2 * skin->roomBesideColumn() + column, frameWidth, 1);
        lying->dispose();
        // The gold button has moved with the right edge, so the title's width has to follow its
        // new place, not the one in the lying layout.
        EXPECT_DOUBLE_EQ(skin->titleText()->width(), skin->btn_gold->x() - 80);
        skin->dispose();
    }
    // Lying down, the frame keeps the layout's size.
    engine::StageConstants::stageWidth = 1136;
    // The map sorts its codes as text, so the loop ends on 43 with the stage left at 768 by 1024.
    // Size and code are both set again before the next skin is made.
    engine::StageConstants::stageHeight = 640;
    GameConfig::WIDTH_HEIGHT_RATIO = "169";
    auto skin = SkinBase::create<PanelBaseSkin>();
    EXPECT_DOUBLE_EQ(skin->show()->getChildByName("bg")->width(), 1136);
    EXPECT_EQ(skin->containerViewHeight(), 640u - 142);
    skin->dispose();
}

TEST_F(PanelBaseSkinTest, TheCashFollowsResourceBroadcastsWhileTheFrameLives) {
    game::CityData::player->cash = 1234;
    auto skin = SkinBase::create<PanelBaseSkin>();
    // Creating the frame does not read the player's cash, although 1234 is already set; the figure
    // changes with the first broadcast.
    EXPECT_EQ(skin->moneyText()->text(), "0") << "until the first refresh";
    EXPECT_TRUE(broadcastResources());
    EXPECT_EQ(skin->moneyText()->text(), "1234");

    // Larger than 2147483647, the highest signed 32-bit value, so a figure passed through a signed
    // int would not read 4000000000.
    game::CityData::player->cash = 4000000000u;
    broadcastResources();
    EXPECT_EQ(skin->moneyText()->text(), "4000000000");

    // Taken before dispose and used just to ask the manager about this observer. The cast gives
    // the base class pointer that contains is asked with.
    auto* observer = static_cast<game::IBaseInterFace*>(skin.get());
    skin->dispose();
    EXPECT_FALSE(game::InterFaceManager::getInstance().contains(observer));
    // After dispose the skin object still exists through the test's pointer, but its layout and
    // cash text are null, so neither may be used any more.
    EXPECT_EQ(skin->show(), nullptr);
    EXPECT_EQ(skin->moneyText(), nullptr);
    broadcastResources();  // reaches nothing of the closed frame
}

TEST_F(PanelBaseSkinTest, TheGoldButtonGivesWayToAColouredButton) {
    struct Case {
        std::string colour;
        const std::type_info& made;
    };
    // Four colours have a class of their own. An unknown name such as Blue and the empty name both
    // end in a green button.
    const std::vector<Case> cases = {
        {"Red", typeid(game::RedButton)},       {"Yellow", typeid(game::YellowButton)},
        {"Purple", typeid(game::PurpleButton)}, {"Green", typeid(game::GreenButton)},
        {"Blue", typeid(game::GreenButton)},    {"", typeid(game::GreenButton)}};
    for (const Case& c : cases) {
        SCOPED_TRACE("colour '" + c.colour + "'");
        auto skin = SkinBase::create<PanelBaseSkin>();
        // A copy, not a reference to the member, so it still points at the old button once the
        // skin has swapped it out. Place and size are read now, before that button is disposed.
        auto gold = skin->btn_gold;
        const double x = gold->x(), y = gold->y(), w = gold->buttonWidth(), h = gold->buttonHeight();
        auto button = skin->changeGoldBtn("领取", c.colour);
        ASSERT_NE(button, nullptr);
        // typeid on a reference to a polymorphic object gives its dynamic type, so this names the
        // button class really made and not the declared return type.
        const auto& made = *button;
        EXPECT_EQ(typeid(made), c.made);
        EXPECT_EQ(button->text(), "领取");
        EXPECT_DOUBLE_EQ(button->x(), x);
        EXPECT_DOUBLE_EQ(button->y(), y);
        // The new button keeps the gold button's place and height but is 50 narrower.
        EXPECT_DOUBLE_EQ(button->width(), w - 50);
        EXPECT_DOUBLE_EQ(button->height(), h);
        EXPECT_EQ(skin->show()->getChildIndex(button.get()), skin->show()->numChildren() - 1) << "on top";
        EXPECT_EQ(gold->parent(), nullptr);
        EXPECT_TRUE(gold->isDisposed());
        EXPECT_EQ(skin->moneyText(), nullptr) << "no cash figure any more";
        // The cash text went away with the gold button, so this refresh has no text to write to
        // and must get through without one.
        broadcastResources();

        auto second = skin->changeGoldBtn("再来");  // the gold button is gone already
        // The second button still lands at the gold button's x, although that button no longer
        // stands in the layout. The colour is left to its default.
        EXPECT_DOUBLE_EQ(second->x(), x);
        skin->dispose();
        EXPECT_TRUE(button->isDisposed()) << "released with the layout";
    }
}

TEST_F(PanelBaseSkinTest, CornersCanLieOverLaterContentOrHide) {
    auto skin = SkinBase::create<PanelBaseSkin>();
    auto& layout = *skin->show();
    auto left = layout.getChildByName("leftC");
    auto right = layout.getChildByName("rightC");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    skin->container()->addChild(std::make_shared<rt::Sprite>());
    skin->setConnerUp();
    // Raising puts the left ornament second from the top and the right one on top: among 10
    // children they would have the indices 8 and 9.
    EXPECT_EQ(layout.getChildIndex(left.get()), layout.numChildren() - 2);
    EXPECT_EQ(layout.getChildIndex(right.get()), layout.numChildren() - 1);
    // Once raised, the ornaments lie over the content, so they must not take the taps meant for
    // it.
    EXPECT_FALSE(left->touchable());
    EXPECT_FALSE(right->touchable());
    skin->setConnerVisible(false);
    EXPECT_FALSE(left->visible());
    EXPECT_FALSE(right->visible());
    skin->setConnerVisible(true);
    EXPECT_TRUE(right->visible());
    skin->dispose();
}

// The two corner ornaments, at every aspect code and whether or not a panel raises them: a tap on
// one goes to what lies under it, and each is its corner's ornament, a bracket along the frame's
// top and its own side, mirrored, not a disc.
TEST_F(PanelBaseSkinTest, TheCornerOrnamentsTakeNoTapsAndHugTheirCorners) {
    for (const auto& [code, size] : kStages) {
        SCOPED_TRACE(code);
        GameConfig::WIDTH_HEIGHT_RATIO = code;
        engine::StageConstants::stageWidth = size.first;
        engine::StageConstants::stageHeight = size.second;
        auto skin = SkinBase::create<PanelBaseSkin>();
        auto stage = std::make_shared<rt::Stage>(int(size.first), int(size.second), 0x000000);
        stage->addChild(skin->show());
        struct Corner {
            const char* name;
            bool left;
        };
        for (const Corner& corner : {Corner{"leftC", true}, Corner{"rightC", false}}) {
            SCOPED_TRACE(corner.name);
            auto ornament = skin->show()->getChildByName(corner.name);
            ASSERT_NE(ornament, nullptr);
            // Bounds are taken in the stage's coordinates, so the same numbers serve for the hit
            // test and for reading pixels below.
            const rt::Rectangle at = ornament->getBounds(stage.get());
            const rt::Point middle{at.x + at.width / 2, at.y + at.height / 2};
            EXPECT_FALSE(ornament->touchable());
            // The hit may be a child deep inside the ornament, so the walk goes up through the
            // parents to the root. If nothing is hit, the loop does not run and the check passes.
            for (rt::DisplayObject* hit = stage->hitTest(middle); hit; hit = hit->parent())
                EXPECT_NE(hit, ornament.get()) << "the ornament takes the tap";

            // Where the frame drawn with the ornament differs from the frame drawn without it.
            testsupport::OffscreenRender with(int(size.first), int(size.second));
            testsupport::OffscreenRender without(int(size.first), int(size.second));
            with.render(*stage);
            ornament->setVisible(false);
            without.render(*stage);
            // Shown again before the next corner is looked at, so that its two pictures differ by
            // that corner's ornament alone.
            ornament->setVisible(true);
            // Offsets count from the ornament's top left corner and are cut to whole pixels. A
            // point counts as drawn when the two pictures differ there.
            const auto opaque = [&](double dx, double dy) {
                const int x = int(at.x + dx), y = int(at.y + dy);
                return with.pixel(x, y) != without.pixel(x, y);
            };
            // Its outer corner and the arm along its own side are drawn; its inner corner shows
            // what lies under it.
            const double outer = corner.left ? 3 : at.width - 4, inner = corner.left ? at.width - 4 : 3;
            // For an ornament 60 wide the outer probe is at 3 and the inner one at 56 on the left
            // side, and the other way round on the right, which is how the mirroring is tested.
            EXPECT_TRUE(opaque(outer, 3)) << "the outer corner";
            EXPECT_TRUE(opaque(outer, at.height - 14)) << "the arm down its side";
            EXPECT_FALSE(opaque(inner, at.height - 4)) << "the inner corner";
        }
        skin->dispose();
    }
}

// Uses plain TEST with a small pack of its own instead of the fixture, so it must reset the config
// and the pools itself at the end.
TEST(PanelBaseSkinLayoutTest, ALayoutMissingAtTheCodeOrWithoutItsButtonsStopsTheFrame) {
    testsupport::FlatPack pack(R"(
        "img_red": {"texture": "red"},
        "btn_red": {"normal": "img_red"},
        "spr_NoGold169": {"children": [{"name": "btn_back", "kind": "button", "element": "btn_red"}]},
        "spr_NoBack169": {"children": [{"name": "btn_gold", "kind": "button", "element": "btn_red"}]})");
    Pools::swfAssetsManager = pack.load();
    // Makes sure the pack itself was loaded, so that the exceptions below come from its layouts
    // and not from an absent pack.
    ASSERT_TRUE(Pools::swfAssetsManager->hasPack("UiAssets"));
    GameConfig::WIDTH_HEIGHT_RATIO = "169";
    // Counted before the failed builds and compared after them: a frame that registered and then
    // threw would leave the manager with an entry for an object that is gone.
    const size_t registered = game::InterFaceManager::getInstance().size();
    // Written out instead of EXPECT_THROW because the message is checked too: it has to name the
    // button that the layout lacks.
    try {
        SkinBase::create<PanelBaseSkin>("spr_NoGold");
        ADD_FAILURE() << "built without a gold button";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("btn_gold"), std::string::npos) << e.what();
    }
    EXPECT_THROW(SkinBase::create<PanelBaseSkin>("spr_NoBack"), std::runtime_error);
    EXPECT_THROW(SkinBase::create<PanelBaseSkin>(), std::runtime_error) << "no spr_MainBase169 in this pack";
    EXPECT_EQ(game::InterFaceManager::getInstance().size(), registered)
        << "nothing half-made stays registered";
    GameConfig::resetForTests();
    Pools::resetForTests();
}

}  // namespace
