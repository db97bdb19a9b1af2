/*
 * Drives the hint overlays through HintView's static calls and checks what stands on the two
 * layers after a stretch of simulated time. A test asks for hints, advances the frames with run()
 * and reads positions, alpha, queues and pool sizes, so the order of these calls is the timeline
 * under test. HintView, the view pools and the log carry over from step to step within a test, and
 * later expectations build on that. For times on the 1/64 s grid, run(x - STEP) followed by
 * run(STEP) pins an event to one frame; for others, such as 0.7 s, the checks stand on the frames
 * either side.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Centering.h"
#include "engine/display/JTextField.h"
#include "engine/particle/ParticleBase.h"
#include "engine/particle/ParticleEmitter.h"
#include "game/customUI/hint/Announcement.h"
#include "game/customUI/hint/HintBg.h"
#include "game/customUI/hint/HintFixture.h"
#include "game/customUI/hint/ItemHint.h"
#include "game/customUI/hint/ItemHintView.h"
#include "game/customUI/hint/ParticleHint.h"
#include "game/customUI/hint/ResourceHint.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/type/EventType.h"
#include "game/data/type/ResourceType.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IChat.h"
#include "runtime/codec/Value.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

using game::HintView;
using hinttest::STAGE_H;
using hinttest::STAGE_W;
using hinttest::STEP;

namespace {

// Leaves the optional extra number unset, as the list tests need just an icon and an amount.
HintView::HintIcon entry(const std::string& icon, int64_t num) {
    return {icon, num, std::nullopt};
}

// Hands HintView both layers before the test body runs, so that a hint starts at once. Tests of
// the state without layers undo this with HintView::resetForTests().
class HintViewTest : public hinttest::HintFixture {
protected:
    // The base must run first: it creates layer and resLayer, and its own
    // HintView::resetForTests() would otherwise undo initLay().
    void SetUp() override {
        HintFixture::SetUp();
        HintView::initLay(layer, resLayer);
    }

    // Needs a toast to have been shown before, since the view is dereferenced unchecked. After a
    // toast has ended the view still holds its last text.
    static std::string toastText() { return HintView::toastView()->message()->text(); }
    // Being on screen means having a parent: the view object outlives its toast, so a non-null
    // view alone proves nothing.
    static bool toastShown() {
        auto view = HintView::toastView();
        return view && view->parent() != nullptr;
    }
    // The y an ordinary toast rises to.
    static double ordinaryY() { return engine::halfShift(STAGE_H - HintView::toastView()->viewHeight()); }
    // Fetches the texture of a named piece to compare with the one a band shows. The comparison
    // relies on images made from the same piece sharing one texture.
    static rt::TexturePtr background(const char* name) {
        return engine::Pools::swfAssetsManager->createS9Image(name)->texture();
    }
    // The item views on the layer in child order, so the one added last is at the back. The cast
    // skips other children, such as the toast band.
    std::vector<std::shared_ptr<game::ItemHintView>> flights() const {
        std::vector<std::shared_ptr<game::ItemHintView>> out;
        for (int i = 0; i < layer->numChildren(); ++i)
            if (auto view = std::dynamic_pointer_cast<game::ItemHintView>(layer->getChildAt(i)))
                out.push_back(view);
        return out;
    }
};

// --- text toasts ---

TEST_F(HintViewTest, OrdinaryToastsShowOneAfterAnotherAndOnlyTheFirstSounds) {
    // The first call finds nothing showing and starts at once, so two of the three wait. Equal
    // texts are not merged: the second "same" keeps its own place in the queue.
    HintView::hint("same");
    HintView::hint("same");
    HintView::hint("last");
    EXPECT_EQ(sounds(), 1u);
    EXPECT_EQ(toastText(), "same");
    ASSERT_EQ(HintView::saveArray().size(), 2u);
    // Taken while the first toast shows, and still valid for the second, whose equal text gives
    // the band the same height.
    const double target = ordinaryY();
    EXPECT_EQ(HintView::toastView()->y(), target + 30);
    EXPECT_EQ(HintView::toastView()->x(), 0);

    // An ordinary toast takes 1.5 s: 0.5 s rising 30 px to its target, 0.5 s standing, 0.5 s
    // fading.
    run(0.5);
    EXPECT_EQ(HintView::toastView()->y(), target);
    EXPECT_EQ(HintView::toastView()->alpha(), 1);
    run(0.5);
    EXPECT_EQ(HintView::toastView()->alpha(), 1) << "it stays half a second";
    // Stops at 95 of the 96 frames that make 1.5 s, so the fade is all but done and the queue must
    // still be untouched.
    run(0.5 - STEP);
    EXPECT_GT(HintView::toastView()->alpha(), 0);
    EXPECT_LT(HintView::toastView()->y(), target - 25) << "fading while it rises 30 px more";
    EXPECT_EQ(HintView::saveArray().size(), 2u);

    // 1.5 s after the first, the same text again, without sound.
    run(STEP);
    // The next toast starts in the very frame that ends the last one, with y and alpha set back to
    // their starting values.
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(toastText(), "same");
    EXPECT_EQ(HintView::saveArray().size(), 1u);
    EXPECT_EQ(HintView::toastView()->y(), target + 30);
    EXPECT_EQ(HintView::toastView()->alpha(), 1);
    run(1.5);
    EXPECT_EQ(toastText(), "last");
    EXPECT_TRUE(HintView::saveArray().empty());
    run(1.5);
    EXPECT_FALSE(toastShown());
    EXPECT_FALSE(HintView::playing());
    EXPECT_EQ(sounds(), 1u);

    // Idle again: the next one sounds.
    HintView::hint("again");
    EXPECT_EQ(sounds(), 2u);
}

TEST_F(HintViewTest, TopToastCutsTheShowingOneShortAndTheQueueFollowsIt) {
    // "cut" is showing and "queued" waits when the top toast arrives a quarter of a second later.
    // The 1 as fourth argument is what makes a toast a top one.
    HintView::hint("cut");
    HintView::hint("queued");
    run(0.25);
    HintView::hint("top", {}, "title", 1);
    EXPECT_EQ(sounds(), 1u) << "cutting in is silent";
    EXPECT_EQ(toastText(), "top");
    EXPECT_EQ(HintView::toastView()->bg()->background()->texture(), background("s9_HintBg2"));
    EXPECT_EQ(HintView::toastView()->y(), HintView::TOP_Y + 30);
    // Still just "queued": the top toast went straight to the screen without passing through the
    // queue.
    EXPECT_EQ(HintView::saveArray().size(), 1u);

    HintView::hint("waits");  // an ordinary toast waits for the top one
    EXPECT_EQ(toastText(), "top");
    // A top toast lasts 3.5 s in all: the 2.5 s rise and one more second, checked below to the
    // frame.
    run(2.5);
    EXPECT_EQ(HintView::toastView()->y(), HintView::TOP_Y) << "a top toast rises over 2.5 s";
    run(1.0 - STEP);
    EXPECT_EQ(toastText(), "top");
    run(STEP);
    EXPECT_EQ(toastText(), "queued") << "the cut toast is not shown again";
    EXPECT_EQ(HintView::toastView()->bg()->background()->texture(), background("s9_HintBg"));
    EXPECT_EQ(HintView::toastView()->y(), ordinaryY() + 30);
    run(1.5);
    EXPECT_EQ(toastText(), "waits");
    run(1.5);
    EXPECT_FALSE(toastShown());
    // The screen was never idle from the first toast to the last, so the single sound of "cut"
    // covers the four of them.
    EXPECT_EQ(sounds(), 1u);
}

TEST_F(HintViewTest, ToastBandCentresItsMessageAndGrowsWithIt) {
    std::string longWords;
    for (int i = 0; i < 80; ++i) longWords += "word ";
    // The two extremes of height: an empty text, which the view replaces with a single space, and
    // 400 characters that must wrap.
    for (const std::string& words : {std::string(), longWords}) {
        HintView::hint(words);
        const auto& view = HintView::toastView();
        const auto& message = view->message();
        const auto& bg = view->bg();
        SCOPED_TRACE(message->text().size());
        EXPECT_EQ(message->text(), words.empty() ? " " : words);
        EXPECT_EQ(message->width(), 757);
        EXPECT_EQ(message->color(), 0xFFE09Cu);
        // Message and content area grow together. For a message 20 px high the band is 156, the
        // content 156 - 125 = 31, and the lower line stands at 60 + 31 = 91, which leaves 65 px
        // below it.
        EXPECT_EQ(view->viewHeight(), message->height() + 136);
        EXPECT_EQ(bg->background()->height(), view->viewHeight());
        EXPECT_EQ(bg->background()->width(), STAGE_W);
        const rt::Rectangle& content = bg->contentRect();
        EXPECT_EQ(content.x, 50);
        EXPECT_EQ(content.y, 60);
        EXPECT_EQ(content.width, STAGE_W - 100);
        EXPECT_EQ(content.height, std::trunc(view->viewHeight() - 125));
        // The shift drops the half pixel: 1036 - 757 = 279, half of it is cut to 139, so x is 189.
        EXPECT_EQ(message->x(), 50 + ((1036 - 757) >> 1));
        EXPECT_EQ(message->y(), 60 + engine::halfShift(content.height - message->height()));
        EXPECT_EQ(bg->upLine()->y(), 55);
        EXPECT_EQ(bg->downLine()->y(), 60 + content.height);
        EXPECT_EQ(bg->upLine()->x(), (1136 - 600) >> 1);
        EXPECT_FALSE(view->touchable());
        // Lets the toast end, so that the next text is shown at once instead of joining the queue.
        run(1.5);
    }
    EXPECT_GT(HintView::toastView()->message()->height(), 100) << "the long text wrapped onto more lines";
}

TEST_F(HintViewTest, ToastsAndListsAskedForBeforeAnyLayerStartWithTheLayer) {
    // Takes away the layers that SetUp() gave, so both requests can only be stored, and without a
    // sound.
    HintView::resetForTests();
    HintView::hint("early");
    HintView::hint("", {entry("item/1.img", 2)});
    EXPECT_EQ(HintView::saveArray().size(), 1u);
    EXPECT_EQ(HintView::saveItems().size(), 1u);
    EXPECT_EQ(sounds(), 0u);

    // Texts and item lists have separate queues, so both start here side by side, and each makes
    // its own sound.
    HintView::initLay(layer, resLayer);
    EXPECT_TRUE(toastShown());
    EXPECT_EQ(toastText(), "early");
    EXPECT_EQ(flights().size(), 1u);
    EXPECT_TRUE(HintView::saveArray().empty() && HintView::saveItems().empty());
    EXPECT_EQ(sounds(), 2u);
}

// --- item lists ---

TEST_F(HintViewTest, ItemListsFlyLeftAndRightHalfASecondApartAndWaitForEachOther) {
    // A list that is given takes precedence over the words: the call starts flights and leaves the
    // toast idle.
    HintView::hint("not shown", {entry("item/1.img", 5), entry("item/2.img", 5), entry("item/3.img", 5)},
                   "nor this");
    EXPECT_EQ(sounds(), 1u);
    EXPECT_FALSE(HintView::playing()) << "the words are not shown";
    // Each view is 52 x 48: a 48 px icon and "+5" beginning at its middle.
    const double left = STAGE_W / 6, right = STAGE_W * 5 / 6 - 52;
    // These are the heights the flights rise to: 296 - 48 - 100 = 148 on the left and 296 - 24 -
    // 100 = 172 on the right. Each flight begins 30 px lower, at 178 and 202.
    const double leftY = ((640 - 48) >> 1) - 48 - 100, rightY = ((640 - 48) >> 1) - 24 - 100;
    auto now = flights();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]->width(), 52);
    EXPECT_EQ(now[0]->x(), left);
    EXPECT_EQ(now[0]->y(), leftY + 30);

    run(0.25);
    HintView::hint("", {entry("item/4.img", 7)});  // waits for the first list
    EXPECT_EQ(HintView::saveItems().size(), 1u);
    run(0.25);
    now = flights();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[1]->x(), right);
    EXPECT_EQ(now[1]->y(), rightY + 30);
    run(0.5);
    now = flights();
    ASSERT_EQ(now.size(), 3u) << "each flight lasts 1.5 s, so they overlap";
    EXPECT_EQ(now[2]->x(), left);
    EXPECT_EQ(now[2]->y(), leftY + 30);
    // Kept to recognise the view later: the flight of 0 s ends at 1.5 s, the very frame in which
    // the waiting list needs a view.
    const auto first = now[0];

    // The waiting list starts 0.5 s after the last flight, silently, centred,
    // in the view the first flight has just given back.
    run(0.5 - STEP);
    EXPECT_EQ(flights().size(), 3u);
    // The count stays at 3 because one view leaves and comes back in this frame. The flight that
    // ended must be pooled before the new one asks for a view, or a fourth would be created.
    run(STEP);
    now = flights();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now.back(), first) << "a pooled view is reused";
    EXPECT_EQ(now.back()->alpha(), 0) << "and fades in from where its last flight ended";
    // A list of one entry flies in the middle, not on the left: (1136 - 52) / 2 = 542.
    EXPECT_EQ(now.back()->x(), (1136 - 52) >> 1);
    EXPECT_EQ(now.back()->y(), leftY + 30);
    EXPECT_EQ(now.back()->wordClip()->numb(), "+7");
    EXPECT_EQ(sounds(), 1u);
    EXPECT_TRUE(HintView::saveItems().empty());

    // Covers the last flight, which runs from 1.5 s to 3 s.
    run(2.0);
    EXPECT_TRUE(flights().empty());
    EXPECT_FALSE(HintView::itemPlaying());
    EXPECT_EQ(game::ItemHintView::poolSize(), 3u) << "the pool grows to the most views on screen at once";
}

TEST_F(HintViewTest, DynamicEntriesGiveWholeAmountsAndAMissingEntryEndsTheList) {
    // An undefined argument leaves its key out of the entry, while a null one is stored. That
    // tells the "no amount" case from an extra number that is present but unusable.
    auto item = [](rt::Value num, rt::Value data = {}) {
        rt::Value entry = rt::Value::object();
        entry.set("icon", "item/1.img");
        if (!num.isUndefined()) entry.set("num", std::move(num));
        if (!data.isUndefined()) entry.set("data", std::move(data));
        return entry;
    };
    struct Case {
        const char* label;
        rt::Value entry;
        int64_t num;
        std::optional<int64_t> data;
        const char* shown;
    };
    // Amounts are cut toward zero, and whatever gives no usable whole number becomes 0, which is
    // shown as "+1". The extra number is cut the same way, 3.5 to 3, but stays unset when it is
    // not a number.
    const Case cases[] = {
        {"a part amount is cut", item(12.7), 12, std::nullopt, "+12"},
        {"a loss is cut toward zero", item(-5.9), -5, std::nullopt, "-5"},
        {"no amount", item({}), 0, std::nullopt, "+1"},
        {"an amount that is not a number", item("many"), 0, std::nullopt, "+1"},
        {"the text of a number", item("40"), 40, std::nullopt, "+40"},
        {"an amount beyond any whole number", item(1e300), 0, std::nullopt, "+1"},
        {"an extra number", item(2, 3.5), 2, 3, "+2"},
        {"an extra number that is not one", item(2, rt::Value::null()), 2, std::nullopt, "+2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const HintView::HintIcon icon = HintView::iconFromValue(c.entry);
        EXPECT_EQ(icon.icon, "item/1.img");
        EXPECT_EQ(icon.num, c.num);
        EXPECT_EQ(icon.data, c.data);
        EXPECT_EQ(game::ItemHintView::amountText(icon.num), c.shown);
    }

    EXPECT_FALSE(HintView::IconList::fromValue(rt::Value::null()).given()) << "no list: a text toast";
    EXPECT_FALSE(HintView::IconList::fromValue(rt::Value()).given());
    // Flights start at 0 s and 0.5 s. At 1 s the null entry is reached and ends the list, so the
    // item(3) after it does not fly.
    rt::Value list = rt::Value::array({item(1), item(2), rt::Value::null(), item(3)});
    HintView::hint("", HintView::IconList::fromValue(list));
    run(1);
    EXPECT_FALSE(HintView::itemPlaying()) << "the missing entry ended the list after two flights";
    EXPECT_EQ(flights().size(), 2u);
    run(1);
    EXPECT_EQ(game::ItemHintView::poolSize(), 2u);
    // An empty array still counts as a given list, unlike null or undefined, so hint() treats it
    // as an item list and not as a text toast.
    HintView::IconList empty = HintView::IconList::fromValue(rt::Value::array());
    EXPECT_TRUE(empty.given());
    EXPECT_TRUE(empty.icons().empty());
}

TEST_F(HintViewTest, AnEmptyItemListOnlySoundsAndTheNextListFollowsAtOnce) {
    // The first list is over 0.5 s after its only flight. In that frame the empty list is passed
    // over and the third one starts, while the first flight is still on screen until 1.5 s.
    HintView::hint("", {entry("item/1.img", 1)});
    HintView::hint("", std::vector<HintView::HintIcon>{});
    HintView::hint("", {entry("item/2.img", 2)});
    run(0.5);
    EXPECT_EQ(flights().size(), 2u) << "the empty list took no time";
    EXPECT_FALSE(HintView::playing()) << "nor did it show its words";

    HintView::resetForTests();
    HintView::initLay(layer, resLayer);
    // The log keeps the sounds of the first half of the test, as HintView::resetForTests() does
    // not clear it, so the new sound is counted from here.
    const size_t before = sounds();
    HintView::hint("words", std::vector<HintView::HintIcon>{});
    EXPECT_EQ(sounds(), before + 1);
    EXPECT_FALSE(HintView::itemPlaying());
    EXPECT_FALSE(HintView::playing());
}

// --- the general card ---

TEST_F(HintViewTest, GeneralCardBouncesInAndSpinsAwayToTheBottom) {
    int ended = 0;
    // The callback must run once, when the card leaves at 1.5 s. The second card passes nullptr
    // and must end in the same frame without one.
    HintView::showGeneral("hero/1.img", [&] { ++ended; });
    HintView::showGeneral("hero/2.img", nullptr);  // several run at once
    auto cards = flights();
    ASSERT_EQ(cards.size(), 2u);
    const auto& card = cards[0];
    // Placed from the 52 x 48 view with "+1", then the amount is dropped and
    // the icon shown at full size around the view's origin.
    EXPECT_EQ(card->wordClip(), nullptr);
    // In numbers, x is 542 + 48 = 590 and y is 148 + 48 = 196. The icon is 96 px wide, so its own
    // x of -48 puts its middle on the view's origin, the point the card scales around.
    EXPECT_EQ(card->x(), ((1136 - 52) >> 1) + 48);
    EXPECT_EQ(card->y(), ((640 - 48) >> 1) - 48 - 100 + 48);
    EXPECT_EQ(card->scaleX(), 0.2);
    EXPECT_EQ(card->icon()->x(), -48);
    EXPECT_EQ(card->icon()->scaleX(), 1);

    run(0.5);
    EXPECT_EQ(card->scaleX(), 2);
    EXPECT_EQ(card->alpha(), 1);
    run(1.0 - STEP);
    EXPECT_EQ(ended, 0);
    run(STEP);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(card->x(), ((1136 - 52) >> 1) + 48 + 80);
    EXPECT_EQ(card->y(), STAGE_H - 100);
    EXPECT_EQ(card->parent(), nullptr);
    // The card goes back to the pool emptied and with scale and rotation reset, since the pool
    // also serves the item flights, which would otherwise start out distorted.
    EXPECT_EQ(card->numChildren(), 0);
    EXPECT_EQ(card->scaleX(), 1);
    EXPECT_EQ(card->rotation(), 0);
    EXPECT_TRUE(game::ItemHintView::inPool(card.get()));
}

// --- resource flights ---

TEST_F(HintViewTest, ResourceFlightsStartAThirdOfASecondApartFromJitteredPoints) {
    // The sequence repeats, so each of the eight flights draws the same pair: 100 + 25 = 125 and
    // 200 - 25 = 175.
    rt::Random::useSequence({0.25, 0.75});  // every start offset by (+25, -25)
    std::vector<uint32_t> landed;
    // The numbers are start x and y, end x and y, and the count of flights. The views are added to
    // the layer together at the call; what is staggered is when they appear.
    HintView::showResource(game::ResourceType::WOOD, {100, 200, 500, 20, 8},
                           [&](uint32_t kind) { landed.push_back(kind); }, {std::any(7)});
    ASSERT_EQ(resLayer->numChildren(), 8);
    std::vector<std::shared_ptr<rt::DisplayObject>> views;
    for (int i = 0; i < 8; ++i) {
        views.push_back(resLayer->getChildAt(i));
        EXPECT_EQ(views[i]->x(), 125);
        EXPECT_EQ(views[i]->y(), 175);
        EXPECT_FALSE(views[i]->visible());
    }
    // The delay is 0.3 s a flight, which falls between frames. 18 frames (0.28125 s) are just
    // short of it and 20 frames (0.3125 s) just past it.
    run(0.28125);
    EXPECT_TRUE(views[0]->visible());
    EXPECT_FALSE(views[1]->visible()) << "hidden until its delay has run out";
    run(0.03125);
    EXPECT_TRUE(views[1]->visible());
    EXPECT_FALSE(views[2]->visible());

    // Up to 0.6875 s, frame 44. The flight takes 0.7 s, so it lands in frame 45, at 0.703125 s.
    run(0.6875 - 0.3125);
    EXPECT_TRUE(landed.empty());
    run(STEP);
    EXPECT_EQ(landed, std::vector<uint32_t>{game::ResourceType::WOOD}) << "the kind alone, after 0.7 s";
    EXPECT_EQ(views[0]->x(), 500);
    EXPECT_EQ(views[0]->y(), 20);
    EXPECT_EQ(views[0]->parent(), nullptr);

    // The last flight starts at 7 x 0.3 = 2.1 s and lands at 2.8 s, inside the 2.9 s reached here.
    run(2.2);
    EXPECT_EQ(landed, std::vector<uint32_t>(8, game::ResourceType::WOOD));
    EXPECT_EQ(resLayer->numChildren(), 0);
    EXPECT_EQ(game::ResourceHint::poolSize(), 8u);

    HintView::showResource(game::ResourceType::COIN, {0, 0, 10, 10});
    EXPECT_EQ(game::ResourceHint::poolSize(), 7u) << "taken from the pool";
    auto reused = std::dynamic_pointer_cast<game::ResourceHint>(resLayer->getChildAt(0));
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->type(), game::ResourceType::COIN);
    // The wood icon is 22 px wide and the coin 20, so a pooled view that kept its old image would
    // show here.
    EXPECT_EQ(reused->image()->width(), 20) << "the coin's small icon replaced the wood's";
    EXPECT_EQ(reused->numChildren(), 1);
}

TEST_F(HintViewTest, ResourceFlightsWithoutFourNumbersAKnownKindOrTheirLayerShowNothing) {
    struct Case {
        const char* label;
        uint32_t kind;
        std::vector<double> poss;
        int flights;
        bool refused;
    };
    // Too few numbers or a count that is not above 0 shows nothing and logs nothing, while an
    // unknown kind is logged as an error. A count of 2.5 gives flights 0, 1 and 2, the indexes
    // below it.
    const Case cases[] = {
        {"three numbers", game::ResourceType::WOOD, {1, 2, 3}, 0, false},
        {"four numbers: one flight", game::ResourceType::GOLD_2, {1, 2, 3, 4}, 1, false},
        {"a count of 0", game::ResourceType::WOOD, {1, 2, 3, 4, 0}, 0, false},
        {"a negative count", game::ResourceType::WOOD, {1, 2, 3, 4, -3}, 0, false},
        {"a count that is not a number", game::ResourceType::WOOD, {1, 2, 3, 4, std::nan("")}, 0, false},
        {"a part count starts a last flight", game::ResourceType::WOOD, {1, 2, 3, 4, 2.5}, 3, false},
        {"an unknown kind", 999, {1, 2, 3, 4}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Needed in each round, or an error logged by an earlier case would count for this one.
        log.clear();
        int calls = 0;
        HintView::showResource(c.kind, c.poss, [&](uint32_t) { ++calls; });
        EXPECT_EQ(resLayer->numChildren(), c.flights);
        EXPECT_EQ(log.contains("[ERROR] "), c.refused);
        // Long enough for the largest case: its third flight starts at 0.6 s and lands at 1.3 s.
        // The layer must be empty again before the next case counts its children.
        run(2);
        EXPECT_EQ(calls, c.flights);
        EXPECT_EQ(resLayer->numChildren(), 0);
    }

    // Leaving out the second argument drops the resource layer set before. The flights are then
    // refused with an error and do not fall back to the ordinary layer.
    HintView::initLay(layer);  // no resource layer
    log.clear();
    HintView::showResource(game::ResourceType::WOOD, {1, 2, 3, 4});
    EXPECT_TRUE(log.contains("[ERROR] "));
    EXPECT_EQ(layer->numChildren(), 0);
}

// --- the reward grid ---

TEST_F(HintViewTest, RewardGridLaysRowsOfFourAndCentresAShortLastRow) {
    // Cells are 96 px at scale 0.7 (67.2 px) around their centres, 87.2 px apart.
    struct Case {
        int count;
        // Centres of the cells. In the row of two, a full row is 3 x 87.2 + 67.2 = 328.8 wide and
        // the short one 154.4; half the difference, 87.2, is cut to 87, so the cells stand at 87
        // and 174.2.
        std::vector<std::pair<double, double>> at;
        double lineY;
    };
    // The counts must rise from case to case: the pool is kept between them, and its size equals
    // the count below only if no earlier grid was larger.
    const Case cases[] = {
        {3, {{0, 0}, {87.2, 0}, {174.4, 0}}, 0},
        {6, {{0, 0}, {87.2, 0}, {174.4, 0}, {261.6, 0}, {87, 87.2}, {174.2, 87.2}}, 87.2},
        {8,
         {{0, 0}, {87.2, 0}, {174.4, 0}, {261.6, 0}, {0, 87.2}, {87.2, 87.2}, {174.4, 87.2}, {261.6, 87.2}},
         174.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<game::ItemHint::Item> items;
        for (int i = 0; i < c.count; ++i) items.push_back("item/" + std::to_string(i) + ".img");
        HintView::hintItems(items);
        const auto& cells = HintView::gridCells();
        ASSERT_EQ(cells.size(), c.at.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_NEAR(cells[i]->x(), c.at[i].first, 1e-9) << i;
            EXPECT_NEAR(cells[i]->y(), c.at[i].second, 1e-9) << i;
        }
        const auto grid = HintView::itemLay();
        ASSERT_EQ(grid->parent(), layer.get());
        const double width = grid->width();
        const auto effect = HintView::gridEffect();
        EXPECT_EQ(grid->getChildIndex(effect.get()), grid->numChildren() - 1) << "the line above the cells";
        EXPECT_EQ(effect->x(), engine::halfShift(width) - 40);
        // The line moves down one pitch of 87.2 for each full row: 0 for 3 items, 87.2 for 6 and
        // 174.4 for 8, where it lies below both rows.
        EXPECT_NEAR(effect->y(), c.lineY, 1e-9);
        ASSERT_NE(effect->ps(), nullptr);
        EXPECT_NEAR(effect->ps()->emitterXVariance(), width / 2, 1e-9);
        // Cells are placed by their centres, so the grid reaches 33.6 px to the left of its
        // origin. The 40 px added here are taken off again in the effect's own x.
        EXPECT_EQ(grid->x(), engine::halfShift(STAGE_W - width) + 40);
        const double y = engine::halfShift(STAGE_H - grid->height());
        EXPECT_EQ(grid->y(), y);

        // 25 frames, one short of the first frame past 0.4 s, which is frame 26 at 0.40625 s.
        run(0.390625);
        EXPECT_FALSE(effect->ps()->isEmitting()) << "the line starts 400 ms later";
        run(STEP);
        EXPECT_TRUE(effect->ps()->isEmitting());
        // Brings the total to 0.5 s, the moment the fade starts; the times below count from there.
        run(0.5 - 0.40625);
        EXPECT_EQ(grid->alpha(), 1);
        run(0.375);
        EXPECT_NEAR(grid->alpha(), 1 - 0.375 / 0.7, 1e-9) << "a linear fade over 0.7 s";
        EXPECT_NEAR(grid->y(), y - 30 * 0.375 / 0.7, 1e-9);
        // 24 + 21 = 45 frames into the fade, or 0.703125 s, the first frame past its 0.7 s.
        run(0.328125);
        EXPECT_EQ(grid->alpha(), 0);
        EXPECT_EQ(grid->numChildren(), 1) << "the cells went back; the line stays";
        EXPECT_TRUE(HintView::gridCells().empty());
        EXPECT_EQ(game::ItemHint::poolSize(), size_t(c.count));
        run(1);  // the line's particles die out
    }
}

TEST_F(HintViewTest, ANewRewardGridEndsTheShowingOneAndReusesItsCells) {
    HintView::hintItems({std::string("item/1.img"), std::string("item/2.img"), std::string("item/3.img")});
    // A copy of the list, since the next grid replaces the cells that gridCells() returns.
    const auto first = HintView::gridCells();
    run(0.75);
    EXPECT_LT(HintView::itemLay()->alpha(), 1);
    // Replaces a grid 0.25 s into its fade. The old fade must stop with it, or it would go on
    // dimming the new grid, which has to start at full alpha.
    HintView::hintItems({std::string("item/4.img")});
    EXPECT_EQ(HintView::itemLay()->alpha(), 1);
    ASSERT_EQ(HintView::gridCells().size(), 1u);
    EXPECT_EQ(HintView::gridCells()[0], first.back()) << "the last cell given back is taken first";
    // Three cells went back and one was taken out again, which leaves two. The grid then holds
    // that one cell and the line effect.
    EXPECT_EQ(game::ItemHint::poolSize(), 2u);
    EXPECT_EQ(HintView::itemLay()->numChildren(), 2);
    run(1.2);
    EXPECT_EQ(game::ItemHint::poolSize(), 3u);
}

TEST_F(HintViewTest, WithoutTheParticleConfigurationsTheGridAndTheBurstsStillShow) {
    // Must come before the first effect is asked for, while the configurations have not yet been
    // read.
    std::filesystem::remove_all(app.path() + "/assets/particle");
    HintView::hintItems({std::string("item/1.img"), std::string("item/2.img")});
    game::ParticleHint::instance().showRectBoom({0, 0, 100, 100}, 2);
    EXPECT_EQ(log.count("[ERROR] particle effect"), 2u) << "each effect logged";
    EXPECT_EQ(HintView::gridCells().size(), 2u);
    EXPECT_EQ(HintView::gridEffect()->ps(), nullptr);
    run(1.5);
    EXPECT_TRUE(HintView::gridCells().empty()) << "the grid faded and gave its cells back";
    // The bursts are still held at 1.5 s and gone by 6.5 s, so their removal does not depend on an
    // effect having loaded.
    EXPECT_EQ(game::ParticleHint::instance().bursts().size(), 2u);
    run(5);
    EXPECT_TRUE(game::ParticleHint::instance().bursts().empty());
}

// --- announcements ---

TEST_F(HintViewTest, AnnouncementsStandFourSecondsFadeInTwoAndFollowEachOther) {
    HintView::showAnnouncement("<b>first</b>");
    // The same view serves both announcements, so this one handle follows the first text, the
    // second and the final removal.
    const auto ament = HintView::announcement();
    ASSERT_NE(ament, nullptr);
    EXPECT_EQ(ament->parent(), layer.get());
    EXPECT_EQ(ament->x(), (1136 - 700) >> 1);
    EXPECT_EQ(ament->y(), ((640 - 300) >> 1) - 115);
    EXPECT_EQ(ament->text()->htmlText(), "<b>first</b>");
    EXPECT_EQ(ament->text()->x(), 70);
    EXPECT_EQ(ament->text()->y(), 120);
    // The text keeps 70 px free on both sides of the 700 px background, 700 - 2 x 70 = 560, and
    // reaches down to its lower edge, 120 + 180 = 300.
    EXPECT_EQ(ament->text()->width(), 560);
    EXPECT_EQ(ament->text()->height(), 180);

    // The second text comes halfway through the first one's 4 s and must neither replace it nor
    // shorten its time.
    run(2);
    HintView::showAnnouncement("second");
    EXPECT_EQ(ament->text()->htmlText(), "<b>first</b>");
    EXPECT_EQ(ament->waiting().size(), 1u);
    run(2);
    EXPECT_EQ(ament->alpha(), 1);
    run(1);
    EXPECT_NEAR(ament->alpha(), 0.5, 1e-9);
    run(1 - STEP);
    EXPECT_EQ(ament->text()->htmlText(), "<b>first</b>");
    run(STEP);
    EXPECT_EQ(ament->text()->htmlText(), "second") << "6 s after the first began";
    EXPECT_EQ(ament->alpha(), 1);
    EXPECT_EQ(ament->x(), (1136 - 700) >> 1);
    EXPECT_EQ(ament->y(), ((640 - 300) >> 1) - 115);
    EXPECT_TRUE(ament->waiting().empty());
    run(6);
    EXPECT_EQ(ament->parent(), nullptr);
    EXPECT_FALSE(ament->playing());
}

// Records the arguments of each update in order, so a test can check which channel was announced
// and how often.
class ChatListener : public game::IChat {
public:
    void update(uint32_t type, uint32_t id) override { calls.emplace_back(type, id); }
    std::vector<std::pair<uint32_t, uint32_t>> calls;
};

TEST_F(HintViewTest, EveryAnnouncementGoesIntoWorldChatAtOnce) {
    // The time is set in milliseconds and chat entries carry whole seconds, so the 456 ms are cut
    // off below.
    game::HeartBeat::getInstance().setSeverTime(1'700'000'123'456);
    ChatListener chat;
    game::InterFaceManager::getInstance().add(&chat);
    int updates = 0;
    auto listener = engine::Pools::eventDispatcher->addEventListener(game::EventType::UPDATE_CHAT,
                                                                     [&](rt::Event&) { ++updates; });
    HintView::showAnnouncement("one");
    HintView::showAnnouncement("two");  // still waiting on screen
    // The manager was given a pointer to a local object, so it has to be removed before the test's
    // scope ends.
    game::InterFaceManager::getInstance().remove(&chat);

    // Held by reference, so the third announcement further down shows up in it without asking
    // again.
    const auto& world = game::ChatData::getInstance().getListData(0, 1);
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[0]->szContents, "one");
    EXPECT_EQ(world[1]->szContents, "two");
    for (const auto& vo : world) {
        EXPECT_EQ(vo->nId, 5001u);
        EXPECT_TRUE(vo->isSystem());
        EXPECT_EQ(vo->nSendTime, 1'700'000'123u);
        EXPECT_EQ(vo->lookFace, 0u);
        // The sender's name comes from the language tree that the fixture sets up.
        EXPECT_EQ(vo->szName, "System");
        EXPECT_EQ(vo->type, 1u);
        EXPECT_EQ(vo->roomId, 0u);
    }
    EXPECT_EQ(game::ChatData::getInstance().getUnreadNum(1), 0u);
    EXPECT_EQ(chat.calls, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}, {1, 0}}));
    EXPECT_EQ(updates, 2);

    // Without a layer it is refused on screen, yet kept in chat.
    HintView::resetForTests();
    // The reset of HintView leaves ChatData as it is, so this entry joins the two already in the
    // list.
    HintView::showAnnouncement("three");
    EXPECT_TRUE(log.contains("[ERROR] "));
    EXPECT_EQ(HintView::announcement(), nullptr);
    ASSERT_EQ(world.size(), 3u);
    EXPECT_EQ(world[2]->szContents, "three");
}

}  // namespace
