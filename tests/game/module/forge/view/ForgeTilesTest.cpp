// The equipment and gem tiles, and the forge's exact figures: prices, forge
// time and artifact life in whole hundredths of a percent.

#include <gtest/gtest.h>

#include <string>

#include "ForgeViewFixture.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/type/EquipColorType.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/equip/EquipInfoVo.h"
#include "game/module/forge/view/EquipGemstoneUint.h"
#include "game/module/forge/view/ForgeFigures.h"
#include "game/module/forge/view/ForgeUint.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"

namespace {

using game::ForgeFigures;

// Checks the forge's whole-number arithmetic and then its tiles one at a time, without opening a
// window. Tiles are made directly, given a colour, sockets, a life or a count, and read back
// through their getters. The clock stands still unless a test calls setNow, and a countdown is
// moved on by dispatching the one-second event, so the two go in that order. Several tests use one
// tile again for another piece, because what was left over from the earlier use is part of what
// they check.
class ForgeTilesTest : public forgetest::ForgeViewFixture {};

// Needs no stage or sample data, so it is a plain test without the fixture.
TEST(ForgeFiguresTest, PricesTimesAndLivesAreExact) {
    struct Case {
        const char* what;
        uint64_t got, want;
    };
    // Rates are hundredths of a percent, 10000 being the whole. A reduction multiplies by what is
    // left: 1000 * 9300 / 10000 = 930. A speed bonus divides: 86400 * 10000 / 13500 = 64000, where
    // taking 35 % off would give 56160. A longer life multiplies: 86400 * 11500 / 10000 = 99360.
    const Case cases[] = {
        {"1000 less 7 %", ForgeFigures::less(1000, 700), 930},
        {"1000 less 15 %", ForgeFigures::less(1000, 1500), 850},
        {"2000 less 10 %", ForgeFigures::less(2000, 1000), 1800},
        {"no reduction", ForgeFigures::less(2000, 0), 2000},
        {"a reduction past 100 % is free, not a wrap", ForgeFigures::less(2000, 12000), 0},
        {"86400 s at +35 %", ForgeFigures::faster(86400, 3500), 64000},
        {"3600 s at +20 %", ForgeFigures::faster(3600, 2000), 3000},
        {"no speed bonus", ForgeFigures::faster(3600, 0), 3600},
        {"86400 s of life at +15 %", ForgeFigures::longer(86400, 1500), 99360},
        {"86400 s of life at +10 %", ForgeFigures::longer(86400, 1000), 95040},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
    // Sums of hundredths come back whole from their percent form.
    EXPECT_EQ(ForgeFigures::hundredths(7.0), 700);
    // A percent held as a double can lie a hair below its written value, so cutting off the
    // fraction could lose a hundredth. 35.07 has to give 3507 and not 3506.
    EXPECT_EQ(ForgeFigures::hundredths(0.15 * 100), 1500);
    EXPECT_EQ(ForgeFigures::hundredths(35.07), 3507);
}

TEST_F(ForgeTilesTest, FramesAndTheFourthGemSlotLock) {
    struct Case {
        const char* what;
        uint32_t colour, kind;
        // strip says whether the case goes on to the sockets or ends with the frame. fourthOpen is
        // the research flag, and own tells whether that flag or the gem decides.
        bool strip, fourthOpen, own;
        int32_t fourthGem;
        std::string frame;
        bool fourthOpened;
    };
    // On one's own piece the research flag decides the fourth socket, on another's the gem in it
    // does. The last two cases set the flag against the result: true without a gem stays locked,
    // false with a gem opens.
    const Case cases[] = {
        {"grade 0 of the tally: its empty slot", 0, 17, false, false, true, 0, "img_equiphufu", false},
        {"grade 6: the orange frame", 6, 0, false, false, true, 0,
         game::EquipColorType::getEquipColorSkinName(6, 0), false},
        {"own piece, research done", 3, 0, true, true, true, 0,
         game::EquipColorType::getEquipColorSkinName(3, 0), true},
        {"own piece, research not done", 3, 0, true, false, true, 0,
         game::EquipColorType::getEquipColorSkinName(3, 0), false},
        {"another's piece without a fourth gem", 3, 0, true, true, false, 0,
         game::EquipColorType::getEquipColorSkinName(3, 0), false},
        {"another's piece with a fourth gem", 3, 0, true, false, false, 200101,
         game::EquipColorType::getEquipColorSkinName(3, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tile = engine::JUnit::create<game::HeroEquipUnit>();
        tile->upEquipColor(c.colour, c.kind);
        EXPECT_EQ(tile->colourFrameName(), c.frame);
        // Without a strip there are no sockets to ask, so only the frame is checked.
        if (!c.strip) continue;
        tile->addXiaoIcon(false);
        EXPECT_FALSE(tile->socketOpen(3)) << "locked at first";
        game::EquipInfoVo piece;
        // The gem under test goes in the fourth place; the first three sockets stay empty.
        piece.nGemType = {0, 0, 0, c.fourthGem};
        tile->upDateXiaoIcon(piece, c.fourthOpen, c.own);
        EXPECT_EQ(tile->socketOpen(3), c.fourthOpened);
        // A tile reused for a piece of another kind opens or locks the socket again.
        const auto skin = tile->iconVec()[3]->skin();
        // Flipped from whatever state the case ended in, so the table tries both opening and
        // locking. The old skin is still held, so a new one cannot turn up at the same address and
        // look unchanged.
        tile->setFourthSocketOpen(!c.fourthOpened);
        EXPECT_EQ(tile->socketOpen(3), !c.fourthOpened);
        EXPECT_NE(tile->iconVec()[3]->skin(), skin) << "the socket's picture changed with it";
        tile->dispose();
    }
}

// The equipment tile's background, its pressed highlight only when made with
// it, both the tile's size; the life box along the bottom with its red line
// 5 px above the box's bottom; and a clear that leaves the arrow as it was.
TEST_F(ForgeTilesTest, TheEquipmentTilesSkinsLifeBoxAndClear) {
    // Pictures are matched by their texture, since two separate images can show the same one.
    // Anything that is not an image gives null.
    auto texture = [](const rt::DisplayObjectPtr& shown) {
        auto image = std::dynamic_pointer_cast<rt::Image>(shown);
        return image ? image->texture() : nullptr;
    };
    const auto background = engine::SkinAssets::image("img_equipUint");
    const auto pressed = engine::SkinAssets::image("img_choose");
    ASSERT_TRUE(background) << "the sample pack's tile background";
    ASSERT_TRUE(pressed);
    // The flag given at creation decides only the highlight; background and size are the same
    // either way.
    for (bool bo : {true, false}) {
        SCOPED_TRACE(bo);
        auto tile = engine::JUnit::create<game::HeroEquipUnit>(bo);
        ASSERT_TRUE(tile->skin());
        EXPECT_EQ(texture(tile->skin()), background->texture());
        EXPECT_EQ(tile->skin()->width(), game::HeroEquipUnit::SIZE);
        EXPECT_EQ(tile->skin()->height(), game::HeroEquipUnit::SIZE);
        if (bo) {
            ASSERT_TRUE(tile->selectSkin());
            EXPECT_EQ(texture(tile->selectSkin()), pressed->texture());
            EXPECT_EQ(tile->selectSkin()->width(), tile->skin()->width());
            EXPECT_EQ(tile->selectSkin()->height(), tile->skin()->height());
        } else {
            EXPECT_FALSE(tile->selectSkin()) << "no pressed highlight";
        }
        tile->dispose();
    }
    EXPECT_TRUE(engine::JUnit::create<game::HeroEquipUnit>()->selectSkin()) << "made with it by default";

    struct Case {
        const char* what;
        bool strip;
        // The box is 100 wide, so without a strip it starts at half of what the tile leaves over:
        // on a tile 120 wide, that would be 10.
        double boxX;
    };
    for (const Case& c : {Case{"without a gem strip: centred", false, (game::HeroEquipUnit::SIZE - 100) / 2},
                          Case{"with a gem strip: at the left edge", true, 0}}) {
        SCOPED_TRACE(c.what);
        auto tile = engine::JUnit::create<game::HeroEquipUnit>();
        // The strip goes on before the life box, because the box's place depends on whether there
        // is one.
        if (c.strip) tile->addXiaoIcon();
        tile->addTime(3600);
        ASSERT_TRUE(tile->lifeBox());
        // Measured in the tile's own coordinates, so the edges can be compared with SIZE directly.
        const rt::Rectangle box = tile->lifeBox()->getBounds(tile.get());
        EXPECT_EQ(box.width, 100);
        EXPECT_EQ(box.height, 88);
        EXPECT_EQ(box.x, c.boxX);
        EXPECT_EQ(box.y + box.height, game::HeroEquipUnit::SIZE) << "along the bottom";
        const auto& line = *tile->lifeText();
        EXPECT_EQ(line.width(), 100);
        EXPECT_EQ(line.height(), 30);
        EXPECT_EQ(line.color(), 0xFF0000u);
        // The line is 30 high and ends 5 above the box's bottom, which puts its top at SIZE - 35.
        EXPECT_EQ(line.getBounds(tile.get()).y + 30, box.y + box.height - 5) << "5 px above the bottom";
        tile->dispose();
    }

    // A clear gives the arrow back its plus but neither hides nor shows it.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        auto tile = engine::JUnit::create<game::HeroEquipUnit>();
        tile->addXiaoIcon();
        // UP differs from the plus expected after the clear, so the reset can be seen. Both
        // visibilities are tried, since a clear that forced one of them would pass by chance with
        // the other.
        tile->setArrowSkin(game::HeroEquipUnit::UP);
        tile->setArrowBo(shown);
        // Gives the clear a life box to take away.
        tile->addTime(60);
        tile->clear();
        EXPECT_EQ(tile->arrowSkin(), game::HeroEquipUnit::PLUS);
        EXPECT_EQ(tile->arrowBo(), shown);
        EXPECT_FALSE(tile->lifeBox());
        EXPECT_EQ(tile->iconVec().size(), 4u) << "the strip stays";
        tile->dispose();
    }
}

TEST_F(ForgeTilesTest, LifeBoxes) {
    const int64_t now = citypanel::kNow;
    auto tile = engine::JUnit::create<game::HeroEquipUnit>();
    // Three days: the day count, the day word and a blank, then the clock.
    tile->addTime(3 * 86400);
    ASSERT_TRUE(tile->lifeText());
    const std::string threeDays = tile->lifeText()->text();
    // addTime takes seconds and showTime milliseconds, hence the factor of 1000 here and below.
    EXPECT_EQ(threeDays, engine::TimerUtils::showTime(3.0 * 86400 * 1000));
    // One digit and the nine characters of the blank and the clock make 10, so anything longer
    // leaves room for the day word between them.
    ASSERT_GT(threeDays.size(), 10u);
    EXPECT_EQ(threeDays.front(), '3');
    EXPECT_EQ(threeDays.substr(threeDays.size() - 9), " 00:00:00");
    // 86400 s at +15 % computed as a product of fractions lands on its second.
    tile->addTime(86400 * (1 + 0.15));
    // The product may come out a hair below 99360; cutting it off instead of rounding would then
    // show a second too few.
    EXPECT_EQ(tile->lifeText()->text(), engine::TimerUtils::showTime(99360.0 * 1000));

    struct Case {
        const char* what;
        int64_t end;
        std::string text;
        bool counting;
    };
    const Case cases[] = {
        {"an end already past", now - 5, game::HeroEquipUnit::PAST, false},
        {"an end an hour ahead", now + 3600, "01:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // updateTime takes the moment of the end, where addTime takes a length of time. The tile
        // is the same in both cases, so the second also shows that one stopped at a past end
        // counts again.
        tile->updateTime(double(c.end));
        EXPECT_EQ(tile->lifeText()->text(), c.text);
        EXPECT_EQ(tile->counting(), c.counting);
    }
    // The hour counted down to its end, one second at a time, then stopped.
    for (int64_t left : {3599, 1, 0}) {
        // The clock is set to the moment with this many seconds left: 3599 gives now + 1, and 0
        // gives now + 3600. Three events cover the whole hour, so the tile has to work out the
        // rest from the clock; taking off one second per event would leave 00:59:57.
        setNow(now + 3600 - left);
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    }
    EXPECT_EQ(tile->lifeText()->text(), "00:00:00");
    // At the end itself the text reads zero; that the count has stopped is checked one second
    // later.
    setNow(now + 3601);
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_FALSE(tile->counting());
    // Reused for an artifact not yet started: its full life, not the old countdown.
    setNow(now);
    tile->updateTime(double(now + 600));
    // The countdown must really be running here, or the clear below would have nothing to stop and
    // the test would prove nothing.
    ASSERT_TRUE(tile->counting());
    tile->clear();
    EXPECT_FALSE(tile->counting());
    tile->addTime(86400);
    EXPECT_EQ(tile->lifeText()->text(), engine::TimerUtils::showTime(86400.0 * 1000));
    // If the clear had left the old countdown running, this event would write its remaining time
    // over the full life.
    engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    EXPECT_EQ(tile->lifeText()->text(), engine::TimerUtils::showTime(86400.0 * 1000));
    tile->dispose();
}

TEST_F(ForgeTilesTest, GemTileLabelsAndTheCatalogueTileCaption) {
    // Made without arguments, this tile has no labels, and its setters then leave the stored count
    // and level at 0 too.
    auto plain = engine::JUnit::create<game::EquipGemstoneUint>();
    plain->changeTnNum(5);
    plain->setLev(3);
    EXPECT_EQ(plain->num(), 0u) << "no count label: nothing changes";
    EXPECT_EQ(plain->lev(), 0u);
    EXPECT_FALSE(plain->numText());

    auto gem = engine::JUnit::create<game::EquipGemstoneUint>("img_gemshowbg", true, 3, 7);
    ASSERT_TRUE(gem->levText() && gem->numText());
    EXPECT_EQ(gem->levText()->text(), game::languageText("Z_LV") + "3");
    EXPECT_TRUE(gem->levText()->visible());
    EXPECT_EQ(gem->numText()->text(), "7");
    gem->setLev(0);
    EXPECT_FALSE(gem->levText()->visible()) << "level 0 hides the label";
    gem->changeTnNum(11);
    EXPECT_EQ(gem->num(), 11u);
    ASSERT_TRUE(gem->skin());
    // Checked after the count has grown from 7 to 11, so a place worked out for one digit would no
    // longer end at the tile's right edge.
    EXPECT_DOUBLE_EQ(gem->numText()->x() + gem->numText()->width(), gem->skin()->width()) << "bottom right";

    auto tile = engine::JUnit::create<game::ForgeUint>();
    // The name is long so that it can be wider than the tile. Centring must then let it stand out
    // evenly on both sides: a text 160 wide over a tile 100 wide would start at -30.
    tile->addText("a long name for a piece of equipment");
    ASSERT_TRUE(tile->txt() && tile->skin());
    EXPECT_DOUBLE_EQ(tile->txt()->x() + tile->txt()->width() / 2, tile->skin()->width() / 2) << "centred";
    EXPECT_DOUBLE_EQ(tile->txt()->y(), tile->skin()->height()) << "under the tile";
    // The three tiles are of different types, so they are cast to their common base to fit in one
    // list.
    for (auto& each :
         {std::static_pointer_cast<engine::JUnit>(plain), std::static_pointer_cast<engine::JUnit>(gem),
          std::static_pointer_cast<engine::JUnit>(tile)})
        each->dispose();
}

}  // namespace
