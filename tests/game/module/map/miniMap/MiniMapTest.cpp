// The mini map: where tiles stand on its picture, which taps jump where,
// the opening and closing zoom, the 10 px rule; and the go-to dialog's
// digit fields.

#include <gtest/gtest.h>

#include "engine/display/JAlert.h"
#include "engine/display/JScrollContainer.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/CloseButton.h"
#include "game/module/map/country/events/CountryMarchEvent.h"
#include "game/module/map/country/view/MarchSetUpFixture.h"
#include "game/module/map/miniMap/logic/MiniMapGeometry.h"
#include "game/module/map/miniMap/view/MapSearchAlertRender.h"
#include "game/module/map/miniMap/view/MiniMapMediator.h"
#include "game/module/map/miniMap/view/MiniMapSkin.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Image.h"

namespace {

using game::MiniMapGeometry;

// Drives the mini map panel and the go-to dialog the way a player would and checks what both
// finally send, a GOTO_ISO_POS event carrying a tile. The fixture listens for that event and keeps
// its points in jumps, so a test can show that a jump came, that it came once, or that none came.
// Zooms take several frames, so tests step frame() between a touch and its outcome. The conversion
// between tiles, map and picture is also tested directly, without a panel.
class MiniMapTest : public marchsetup::MarchSetUpFixture {
protected:
    void SetUp() override {
        MarchSetUpFixture::SetUp();
        if (IsSkipped()) return;
        // The marker is expected at this tile: 90, 360 converts to 553, 553 on the picture, the
        // point the zoom test measures it against.
        game::CityData::player->sPosX = 90;
        game::CityData::player->sPosY = 360;
        _on = engine::Pools::eventDispatcher->addEventListener(
            game::CountryMarchEvent::GOTO_ISO_POS, [this](rt::Event& e) {
                // The pointer form of any_cast gives null for another payload type instead of
                // throwing, so an event without a point is passed over.
                if (auto* p = std::any_cast<rt::Point>(&e.data())) jumps.push_back(*p);
            });
    }
    void TearDown() override {
        // Assigning an empty listener unsubscribes before the base fixture tears down, so no late
        // event reaches jumps.
        _on = rt::ScopedListener();
        MarchSetUpFixture::TearDown();
    }
    // Returns null when the panel did not open or has another skin, so callers assert the result
    // before using it.
    std::shared_ptr<game::MiniMapSkin> openMiniMap() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::MiniMapMediator>());
        auto open = openPanel<game::MiniMapMediator>();
        return open ? std::dynamic_pointer_cast<game::MiniMapSkin>(open->skin()) : nullptr;
    }
    // A touch on the picture at a point of the picture, moved by (dx, dy) before it ends.
    static void touch(game::MiniMapSkin& skin, const rt::Point& picture, double dx = 0, double dy = 0) {
        // Converts from the parent's space, not the picture's own, so the picture's zoom scale
        // does not shift the point.
        const rt::Point stage = skin.picture()->parent()->localToGlobal(picture);
        skin.touchBegan(stage);
        skin.touchMoved({stage.x + dx, stage.y + dy});
        skin.touchEnded({stage.x + dx, stage.y + dy});
    }
    std::shared_ptr<game::MapSearchAlertRender> openSearch() {
        engine::JAlert::showRender<game::MapSearchAlertRender>();
        auto alert = engine::JAlert::getAlertById(game::MapSearchAlertRender::RENDER_ID);
        return alert ? std::dynamic_pointer_cast<game::MapSearchAlertRender>(alert->itemRender()) : nullptr;
    }

    std::vector<rt::Point> jumps;

private:
    rt::ScopedListener _on;
};

TEST_F(MiniMapTest, TilesAndTapsConvertWithTheCountryMapsTileHeight) {
    EXPECT_EQ(MiniMapGeometry::mapToPicture(MiniMapGeometry::tileToMap(90, 360)), (rt::Point{553, 553}));
    // Row 5 is odd and its tile is expected half a tile to the right: x is 3 * 256 + 128 = 896, y
    // is 5 * 64 = 320.
    EXPECT_EQ(MiniMapGeometry::tileToMap(3, 5), (rt::Point{3 * 256 + 128, 5 * 64}));
    struct Case {
        rt::Point tap;
        std::optional<rt::Point> tile;
    };
    // The accepted area runs from 40 to 1066 inclusive: those corners give the first and last
    // tiles, while 39 and 1067 give no tile at all. The centre square begins at 466.
    const std::vector<Case> cases = {
        {{500, 620}, rt::Point{89, 359}},  // the centre square: the world's centre
        {{466, 466}, rt::Point{89, 359}},
        {{465, 500}, MiniMapGeometry::tapTarget({465, 500})},  // on its edge: not the centre
        {{40, 40}, rt::Point{0, 1}},
        {{1066, 1066}, rt::Point{179, 719}},
        {{39, 500}, std::nullopt},
        {{500, 1067}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tap.x) + "," + std::to_string(c.tap.y));
        EXPECT_EQ(MiniMapGeometry::tapTarget(c.tap), c.tile);
    }
    // The edge row in the table takes its expected value from tapTarget itself, so this check is
    // what proves that 465 lies outside the centre square.
    EXPECT_NE(MiniMapGeometry::tapTarget({465, 500}), (std::optional<rt::Point>{rt::Point{89, 359}}));
}

TEST_F(MiniMapTest, ItZoomsOutFromTheMarkerThenATapJumpsThereAndCloses) {
    auto skin = openMiniMap();
    ASSERT_TRUE(skin);
    const auto& marker = skin->marker();
    EXPECT_DOUBLE_EQ(marker->x() + marker->width() / 2, 553);
    // The marker is centred across the tile's point, but its bottom edge sits 8 px below it.
    EXPECT_DOUBLE_EQ(marker->y() + marker->height(), 553 + 8);
    EXPECT_FALSE(marker->visible());
    EXPECT_FALSE(skin->labels()->visible());
    EXPECT_DOUBLE_EQ(skin->picture()->scaleX(), 3);
    EXPECT_FALSE(skin->acceptsTaps());
    touch(*skin, {500, 620});
    EXPECT_TRUE(jumps.empty()) << "no taps while it opens";
    // Three frames are enough to finish the opening zoom from scale 3 to 1; only then do the
    // marker and taps come on.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_DOUBLE_EQ(skin->picture()->scaleX(), 1);
    EXPECT_TRUE(marker->visible());
    EXPECT_TRUE(skin->acceptsTaps());

    touch(*skin, {20, 500});  // the margin
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(jumps.empty());
    // 11 px on either axis alone, in either direction, is past the limit.
    touch(*skin, {300, 300}, 11, 0);  // a drag
    touch(*skin, {300, 300}, 0, -11);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(jumps.empty());
    EXPECT_TRUE(openPanel<game::MiniMapMediator>());

    // The limit holds for each axis separately: 10 and -10 make a diagonal of about 14 px, yet
    // this still counts as a tap.
    touch(*skin, {500, 620}, 10, -10);  // 10 px is still a tap
    EXPECT_FALSE(marker->visible());
    frame();
    EXPECT_GT(skin->picture()->scaleX(), 1);
    // The jump and the closing wait for the zoom back in. The size check also catches a jump sent
    // twice.
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0], (rt::Point{89, 359}));
    EXPECT_FALSE(openPanel<game::MiniMapMediator>());
}

TEST_F(MiniMapTest, ItsCloseButtonAtTheTopRightClosesItWithoutAJump) {
    auto skin = openMiniMap();
    ASSERT_TRUE(skin);
    const auto& close = skin->closeButton();
    ASSERT_TRUE(close);
    const rt::Rectangle box = close->getBounds(nullptr);
    EXPECT_LE(box.right(), engine::StageConstants::stageWidth);
    EXPECT_GE(box.top(), 0);
    EXPECT_LT(box.bottom(), engine::StageConstants::stageHeight / 4);
    // No frame has run since opening, so the button must work even while the opening zoom is under
    // way and map taps are refused.
    close->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    frame();
    EXPECT_FALSE(openPanel<game::MiniMapMediator>());
    EXPECT_TRUE(jumps.empty());
}

TEST_F(MiniMapTest, ClosedWhileItZoomsItDoesNothingMore) {
    auto skin = openMiniMap();
    ASSERT_TRUE(skin);
    // The local skin pointer keeps the skin alive after its panel is removed. Five frames outlast
    // the three the opening needs, so a leftover zoom step would have time to act.
    engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::REMOVE_ALL_PANEL);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(jumps.empty());
}

TEST_F(MiniMapTest, TheGoToDialogTakesFourDigitsEachAndNeedsBoth) {
    game::CountryData::getInstance().curServerGroup = 9;  // a foreign kingdom on view
    auto dialog = openSearch();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->kingdomInput()->text(), "9");
    EXPECT_FALSE(dialog->kingdomInput()->isEditable());
    EXPECT_EQ(dialog->xInput()->text(), "");
    std::shared_ptr<game::JAlertBg> background;
    for (int i = 0; i < dialog->numChildren() && !background; ++i)
        background = std::dynamic_pointer_cast<game::JAlertBg>(dialog->getChildAt(i));
    ASSERT_TRUE(background);
    EXPECT_GT(background->numChildren(), 0) << "the dialog's background has its pieces";

    dialog->xInput()->insertText("12");
    tap(dialog->searchButton());
    EXPECT_TRUE(jumps.empty());
    EXPECT_TRUE(engine::JAlert::getAlertById(game::MapSearchAlertRender::RENDER_ID)) << "an empty Y";

    // Emptied first, because the 12 left from the failed search would use up two of the four
    // places.
    dialog->xInput()->setText("");
    // The letter, hyphen and space are dropped, leaving 0089. The field is then full, so the 77
    // adds nothing.
    dialog->xInput()->insertText("0a0-8 9");
    dialog->xInput()->insertText("77");
    EXPECT_EQ(dialog->xInput()->text(), "0089");
    dialog->yInput()->insertText("359");
    tap(dialog->searchButton());
    ASSERT_EQ(jumps.size(), 1u);
    // The typed 0089 is read as the decimal number 89.
    EXPECT_EQ(jumps[0], (rt::Point{89, 359}));
    EXPECT_FALSE(engine::JAlert::getAlertById(game::MapSearchAlertRender::RENDER_ID));

    dialog = openSearch();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->xInput()->text(), "") << "each opening starts empty";
    // The fifth 9 in Y is cut off. The dialog sends the numbers as typed, without limiting them to
    // tiles the picture can give, whose far corner is 179, 719.
    dialog->xInput()->insertText("9999");
    dialog->yInput()->insertText("99999");
    tap(dialog->searchButton());
    ASSERT_EQ(jumps.size(), 2u);
    EXPECT_EQ(jumps[1], (rt::Point{9999, 9999}));

    dialog = openSearch();
    tap(dialog->cancelButton());
    EXPECT_FALSE(engine::JAlert::getAlertById(game::MapSearchAlertRender::RENDER_ID));
    EXPECT_EQ(jumps.size(), 2u);
}

}  // namespace
