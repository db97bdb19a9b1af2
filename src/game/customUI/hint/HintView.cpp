/*
 * Drives all overlays from one static state. Text toasts pass through `showToast`, `fadeToast` and
 * `endToast`, which takes the next waiting one; item lists pass through `startItems` and
 * `playNextItem`, which schedules itself until the lists run out. The two chains have a queue and
 * a flag each, so a toast and an item list can play together. What is asked of `hint` without a
 * layer waits for `initLay`, while the grid, the general card and resource flights are logged and
 * dropped.
 */
#include "game/customUI/hint/HintView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/Centering.h"
#include "engine/display/JTextField.h"
#include "engine/particle/ParticleBase.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/particle/ParticleManager.h"
#include "game/customUI/hint/Announcement.h"
#include "game/customUI/hint/CityHint.h"
#include "game/customUI/hint/HintBg.h"
#include "game/customUI/hint/ItemHintView.h"
#include "game/customUI/hint/OverlayJuggler.h"
#include "game/customUI/hint/ParticleHint.h"
#include "game/customUI/hint/ResourceHint.h"
#include "game/data/HeartBeat.h"
#include "game/data/datas/ChatData.h"
#include "game/data/type/ChatType.h"
#include "game/data/type/EventType.h"
#include "game/data/type/ResourceType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IChat.h"
#include "game/interfaces/ToastHooks.h"
#include "game/sound/SoundManager.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/app/Log.h"
#include "runtime/app/Random.h"
#include "runtime/app/Timer.h"
#include "runtime/codec/Value.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

struct HintView::State {
    Layer lay;
    Layer resLay;

    bool playing = false;
    std::deque<HintRequest> saveArray;
    std::shared_ptr<HintView> view;
    // Exists from the start with no target, so the toast code can reset it without a null check.
    // It serves both the rise and the fade of a toast.
    std::shared_ptr<rt::Tween> tween = std::make_shared<rt::Tween>(nullptr, 0);

    bool itemPlaying = false;
    std::deque<HintRequest> saveItems;
    // The side of the next item flight: true for left, false for right.
    bool l = true;
    std::vector<HintIcon> items;
    // Index of the next entry of `items` to start; the entries before it have already been
    // started.
    size_t nextItem = 0;
    std::shared_ptr<rt::DelayedCall> itemCall;

    std::shared_ptr<rt::Sprite> itemLay;
    std::shared_ptr<engine::ParticleBase> effect;
    std::shared_ptr<rt::Tween> itemTween;
    std::unique_ptr<rt::Timer> effectid;
    // Declared after the timer, so it is destroyed before the timer it listens to.
    rt::ScopedListener effectListener;
    std::vector<std::shared_ptr<ItemHint>> cells;

    std::shared_ptr<Announcement> ament;
};

namespace {

// Never destroyed, so no overlay is torn down at exit after the services it uses.
template <typename State>
std::unique_ptr<State>& stateSlot() {
    // The slot lives for ever but the state in it can be replaced, as `resetForTests` does, so a
    // reference to the state must not be kept across that.
    static auto* slot = new std::unique_ptr<State>(std::make_unique<State>());
    return *slot;
}

}  // namespace

namespace {

// A number, or the text of one, cut to a whole number; nothing for anything else.
std::optional<int64_t> wholeNumber(const rt::Value& value) {
    double number = 0;
    if (value.isInt()) return value.asInt();
    if (value.isDouble()) {
        number = value.asDouble();
    } else if (value.isString()) {
        const std::string& text = value.asString();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text has to be a number: "12.7" passes and is later cut to 12, while "12px",
        // "12 " and "+12" give nothing.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Converting a double outside the range of int64_t is undefined, so the limit lies just under
    // 2^63, about 9.22e18. Texts such as "inf" and "nan" do parse, and are turned away here.
    if (!std::isfinite(number) || std::fabs(number) >= 9.2e18) return std::nullopt;
    return static_cast<int64_t>(number);
}

}  // namespace

namespace {

// The ground's toasts come to this view: set as the program starts, before any reply can arrive.
[[maybe_unused]] const bool toastHooksSet = [] {
    ToastHooks::hintHook() = [](const std::string& words, std::optional<std::vector<ToastHooks::Icon>> icons,
                                const std::string& title, uint32_t type) {
        // Having no list and having an empty one stay distinct here: the first becomes a text
        // toast, the second an item list with nothing to fly.
        HintView::hint(words, icons ? HintView::IconList(std::move(*icons)) : HintView::IconList(), title,
                       type);
    };
    ToastHooks::announcementHook() = [](const std::string& text) { HintView::showAnnouncement(text); };
    return true;
}();

}  // namespace

HintView::HintIcon HintView::iconFromValue(const rt::Value& entry) {
    HintIcon icon;
    icon.icon = entry["icon"].asString();
    // An unreadable amount becomes 0, but an unreadable `data` stays absent and is passed on that
    // way to the flight.
    icon.num = wholeNumber(entry["num"]).value_or(0);
    icon.data = wholeNumber(entry["data"]);
    return icon;
}

HintView::IconList HintView::IconList::fromValue(const rt::Value& list) {
    if (!list.isArray()) return {};
    std::vector<HintIcon> icons;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].isNull() || list[i].isUndefined()) break;
        icons.push_back(iconFromValue(list[i]));
    }
    return IconList(std::move(icons));
}

HintView::State& HintView::state() {
    return *stateSlot<State>();
}

HintView::HintView(double width, double height) : engine::ViewBaseSkin(width, height) {}

void HintView::initilize() {
    setTouchable(false);
    setName("hintToast");  // for the desktop's control input
    _bg = engine::ViewBaseSkin::create<HintBg>(_viewWidth, _viewHeight);
    addChild(_bg);
    _message = std::make_shared<engine::JTextField>(std::trunc(_viewWidth * 2 / 3), 22, " ", 0xFFE09C);
    _message->setFontSize(20);
    // The width is fixed at two thirds of the view and the height grows with the words;
    // `showToast` sizes the band from that height.
    _message->setAutoSize(rt::AutoSize::Vertical);
    addChild(_message);
}

void HintView::playSound() {
    SoundManager::getInstance().playSound(SOUND);
}

std::deque<HintView::HintRequest>& HintView::saveArray() {
    return state().saveArray;
}

std::deque<HintView::HintRequest>& HintView::saveItems() {
    return state().saveItems;
}

bool HintView::playing() {
    return state().playing;
}

bool HintView::itemPlaying() {
    return state().itemPlaying;
}

std::shared_ptr<HintView> HintView::toastView() {
    return state().view;
}

std::shared_ptr<Announcement> HintView::announcement() {
    return state().ament;
}

std::shared_ptr<rt::Sprite> HintView::itemLay() {
    return state().itemLay;
}

std::shared_ptr<engine::ParticleBase> HintView::gridEffect() {
    return state().effect;
}

const std::vector<std::shared_ptr<ItemHint>>& HintView::gridCells() {
    return state().cells;
}

void HintView::dropWaiting() {
    State& s = state();
    s.saveArray.clear();
    s.saveItems.clear();
    // Cuts off only entries not yet started. With 5 icons and `nextItem` at 2, three go and two
    // stay; the pending call of `playNextItem` then finds the end and closes the run, so the flag
    // need not be touched here.
    s.items.resize(std::min(s.items.size(), s.nextItem));
}

void HintView::initLay(Layer value, Layer value2) {
    State& s = state();
    s.lay = value;
    s.resLay = std::move(value2);
    ParticleHint::setLay(value);
    CityHint::setLay(value);
    if (!s.lay) return;
    // Only an idle chain needs a push. One that is playing takes its next entry by itself and puts
    // it on the new layer.
    if (!s.playing && !s.saveArray.empty()) {
        HintRequest next = std::move(s.saveArray.front());
        s.saveArray.pop_front();
        showToast(next, true);
    }
    if (!s.itemPlaying && !s.saveItems.empty()) {
        HintRequest next = std::move(s.saveItems.front());
        s.saveItems.pop_front();
        startItems(std::move(next.icons), true);
    }
}

void HintView::hint(const std::string& words, IconList icons, const std::string& title, uint32_t type) {
    State& s = state();
    if (icons.given()) {
        // Lists have no kind that cuts in: `type` is stored with a waiting list but does not
        // change its turn.
        if (s.itemPlaying || !s.lay)
            s.saveItems.push_back(HintRequest{words, std::move(icons.icons()), title, type});
        else
            startItems(std::move(icons.icons()), true);
        return;
    }
    HintRequest request{words, {}, title, type};
    // Without a layer a top toast has to wait as well; its kind travels in the request, so it
    // still appears as a top toast later.
    if (!s.lay || (s.playing && type == 0)) {
        s.saveArray.push_back(std::move(request));
        return;
    }
    if (s.playing) {
        // A top toast cuts the one on screen short; it is not shown again.
        OverlayJuggler::get()->remove(s.tween);
        s.tween->reset(nullptr, 0);
        s.view->removeFromParent();
        // Silent, like the toasts that `endToast` takes from the queue: the sound marks a start
        // from idle.
        showToast(request, false);
        return;
    }
    showToast(request, true);
}

// Needs a layer, which the callers check. It fills the one shared view again, so no other toast
// may still be running in it.
void HintView::showToast(const HintRequest& request, bool sound) {
    State& s = state();
    s.playing = true;
    // The height of 300 is provisional; each toast sets its own below.
    if (!s.view) s.view = engine::ViewBaseSkin::create<HintView>(engine::StageConstants::stageWidth, 300);
    HintView& view = *s.view;
    const bool top = request.type != 0;
    view._bg->changeBg(top ? 1 : 0);
    view._message->setText(request.words.empty() ? " " : request.words);
    // The order matters: the words decide the message's height, that decides the band's, and
    // `setHeight2` recomputes the content rectangle in which the message is then centred. A
    // message 24 high gives a band of 160 and a content height of 35, always 11 more than the
    // message when its height is whole.
    const double messageHeight = view._message->height();
    const double viewHeight = messageHeight + 136;
    view.setViewHeight(viewHeight);
    view._bg->setHeight2(viewHeight);
    const rt::Rectangle& content = view._bg->contentRect();
    view._message->setX(content.x + engine::halfShift(content.width - view._message->width()));
    view._message->setY(content.y + engine::halfShift(content.height - messageHeight));

    const double targetY = top ? TOP_Y : engine::halfShift(engine::StageConstants::stageHeight - viewHeight);
    s.lay->addChild(s.view);
    view.setX(0);
    view.setY(targetY + 30);
    // The fade of the toast before left the shared view at alpha 0.
    view.setAlpha(1);
    // Both kinds rise 30 px, a top toast in 2.5 s and an ordinary one in 0.5 s. With the 0.5 s
    // pause and 0.5 s fade that follow, they last 3.5 s and 1.5 s.
    s.tween->reset(s.view, top ? 2.5 : 0.5, "easeOut");
    s.tween->animate("y", targetY).setOnComplete([targetY] { fadeToast(targetY); });
    OverlayJuggler::get()->add(s.tween);
    if (sound) playSound();
}

void HintView::fadeToast(double targetY) {
    State& s = state();
    // Uses the same tween as the rise, so `hint` has a single tween to remove when it cuts a toast
    // short in either phase.
    s.tween->reset(s.view, 0.5, "easeOut");
    s.tween->setDelay(0.5).animate("alpha", 0).animate("y", targetY - 30).setOnComplete([] { endToast(); });
    OverlayJuggler::get()->add(s.tween);
}

void HintView::endToast() {
    State& s = state();
    s.view->removeFromParent();
    // If the layer was taken away meanwhile, the queue is kept and the flag cleared, which lets
    // the next `initLay` with a layer resume it.
    if (s.saveArray.empty() || !s.lay) {
        s.playing = false;
        return;
    }
    HintRequest next = std::move(s.saveArray.front());
    s.saveArray.pop_front();
    // `playing` has stayed true throughout, so an ordinary toast asked for between two queued ones
    // joins the end of the queue.
    showToast(next, false);
}

void HintView::startItems(std::vector<HintIcon> icons, bool sound) {
    State& s = state();
    s.itemPlaying = true;
    // Each list begins on the left, whatever side the last flight used.
    s.l = true;
    s.items = std::move(icons);
    s.nextItem = 0;
    // Comes before the first entry is looked at, so an empty list sounds too; `playNextItem` then
    // ends it at once.
    if (sound) playSound();
    playNextItem();
}

void HintView::playNextItem() {
    State& s = state();
    // The call stored here has either fired or was never made, so its handle is of no more use.
    s.itemCall.reset();
    // This end is reached one spacing after the last entry started, so lists follow each other at
    // the same pace as entries. Three icons start at 0, 0.5 and 1 s, and the next list at 1.5 s.
    if (s.nextItem >= s.items.size() || !s.lay) {
        s.items.clear();
        if (s.saveItems.empty() || !s.lay) {
            s.itemPlaying = false;
            return;
        }
        HintRequest next = std::move(s.saveItems.front());
        s.saveItems.pop_front();
        // Calls back into this method, so empty lists waiting in the queue are passed over without
        // a pause.
        startItems(std::move(next.icons), false);
        return;
    }
    const HintIcon entry = s.items[s.nextItem++];
    // Tests the length of the whole list, not what is left of it, so the last of several entries
    // still goes to its side.
    hintItem(entry.icon, entry.num, entry.data, s.items.size() == 1);
    s.itemCall = OverlayJuggler::get()->delayCall([] { playNextItem(); }, ITEM_SPACING);
}

void HintView::hintItem(const std::string& icon, int64_t word, std::optional<int64_t> data, bool mid) {
    State& s = state();
    if (!s.lay) {
        rt::traceError("HintView: no layer for item flights");
        return;
    }
    auto view = ItemHintView::getItemHint(icon, word, data);
    const double w = view->width(), h = view->height();
    const double stageWidth = engine::StageConstants::stageWidth;
    const double centreY = engine::halfShift(engine::StageConstants::stageHeight - h);
    double x, targetY;
    if (mid) {
        x = engine::halfShift(stageWidth - w);
        targetY = centreY - h - 100;
    } else if (s.l) {
        // On a stage 960 wide, a view 100 wide stands at x = 160 on the left, or at 800 - 100 =
        // 700 on the right, which leaves a sixth of the stage free at either edge.
        x = stageWidth / 6;
        targetY = centreY - h - 100;
    } else {
        x = stageWidth * 5 / 6 - w;
        // Half a view lower than the left one, so flights that follow each other are staggered.
        targetY = centreY - h / 2 - 100;
    }
    // Flips after a middle flight too, which does no harm within lists because `startItems` sets
    // it back.
    s.l = !s.l;
    s.lay->addChild(view);
    view->setX(x);
    view->setY(targetY + 30);
    view->start(targetY);
}

void HintView::showAnnouncement(const std::string& value) {
    // Into world chat first, so that the text is kept even when the view cannot be shown.
    auto vo = std::make_shared<ChatVo>();
    // The clamp comes before the cast, as a negative time would wrap round to a huge unsigned
    // number. The division drops the rest: 1999 becomes 1.
    vo->nSendTime = static_cast<uint32_t>(std::max<int64_t>(HeartBeat::getInstance().systemDate(), 0) / 1000);
    vo->nId = ChatVo::SYSTEM_ID;
    vo->lookFace = 0;
    vo->szContents = value;
    vo->szName = TypeTexts::word("tempWord244");
    vo->type = ChatType::WOD;
    vo->roomId = 0;
    ChatData::getInstance().update(vo, true);
    InterFaceManager::getInstance().update(&IChat::update, ChatType::WOD, 0u);
    // The dispatcher may be unset; the chat entry is already stored by then, so only the event is
    // left out.
    if (engine::Pools::eventDispatcher)
        engine::Pools::eventDispatcher->dispatchEventWith(EventType::UPDATE_CHAT);

    State& s = state();
    if (!s.lay) {
        rt::traceError("HintView: no layer for announcements");
        return;
    }
    if (!s.ament) s.ament = std::make_shared<Announcement>();
    // The text goes in before the width and height are read for centring below.
    s.ament->setText(value);
    s.lay->addChild(s.ament);
    s.ament->show(engine::halfShift(engine::StageConstants::stageWidth - s.ament->width()),
                  engine::halfShift(engine::StageConstants::stageHeight - s.ament->height()) - 115);
}

void HintView::showGeneral(const std::string& iconUrl, std::function<void()> onComplete) {
    State& s = state();
    // Returning here does not run `onComplete`, so a caller must not rely on it when no layer has
    // been set.
    if (!s.lay) {
        rt::traceError("HintView: no layer for the general card");
        return;
    }
    auto view = ItemHintView::getItemHint(iconUrl);
    const double w = view->width(), h = view->height();
    const double x = engine::halfShift(engine::StageConstants::stageWidth - w);
    // The same height as a lone item flight in `hintItem`: one view height and 100 px above the
    // centred place.
    const double y = engine::halfShift(engine::StageConstants::stageHeight - h) - h - 100;
    s.lay->addChild(view);
    view->setCallBack(std::move(onComplete));
    view->starGeneral(x, y);
}

void HintView::showResource(uint32_t type, const std::vector<double>& poss,
                            std::function<void(uint32_t)> onComplete, std::vector<std::any> onCompleParam) {
    (void)onCompleParam;  // the landing callback gets the kind alone
    // The first four numbers are read by index below, so this check must stay ahead of them.
    if (poss.size() < 4) return;
    State& s = state();
    if (!s.resLay) {
        rt::traceError("HintView: no layer for resource flights");
        return;
    }
    if (ResourceType::getNameByType(type, false).empty()) {
        rt::traceError("HintView: no resource icon for kind " + std::to_string(type));
        return;
    }
    double wanted = poss.size() > 4 ? poss[4] : 1;
    // Infinity and NaN count as 0, not as the cap, so neither starts a flight.
    if (!std::isfinite(wanted) || wanted < 0) wanted = 0;
    const auto count =
        static_cast<int64_t>(std::ceil(std::min(wanted, double(std::numeric_limits<int32_t>::max()))));
    ResourceHint::CallBack landed;
    // Stays empty when the caller gave no callback, so that an empty function is never wrapped in
    // a callable one.
    if (onComplete) landed = [onComplete](uint32_t kind, const std::vector<std::any>&) { onComplete(kind); };
    for (int64_t i = 0; i < count; ++i) {
        auto view = ResourceHint::getItemHint(type);
        s.resLay->addChild(view);
        view->setCallBack(landed);
        // Drawn anew for each flight, so a group starts scattered but converges on one shared end
        // point.
        const double dx = 50 - rt::Random::next() * 100;
        const double dy = 50 - rt::Random::next() * 100;
        view->start(poss[0] + dx, poss[1] + dy, poss[2], poss[3], static_cast<double>(i) * 0.3);
    }
}

// Runs when the fade ends, before a new grid and on reset. Clearing the list at the end keeps a
// second run from putting the same cells into the pool twice.
void HintView::finishGrid() {
    State& s = state();
    for (const auto& cell : s.cells) {
        cell->removeFromParent();
        cell->putPool();
    }
    s.cells.clear();
}

void HintView::hintItems(const std::vector<ItemHint::Item>& items) {
    State& s = state();
    if (!s.lay) {
        rt::traceError("HintView: no layer for the reward grid");
        return;
    }
    if (!s.itemLay) {
        s.itemLay = std::make_shared<rt::Sprite>();
        s.itemLay->setTouchable(false);
        s.effect = engine::ParticleManager::getInstance().getParticle("Line");
        s.itemLay->addChild(s.effect);
        s.itemTween = std::make_shared<rt::Tween>(s.itemLay, 0.7);
    } else {
        // A new grid does not wait: it takes over the sprite of the old one. The old tween has to
        // go first, or it would keep fading the sprite and clear the new cells when it completes.
        OverlayJuggler::get()->remove(s.itemTween);
        finishGrid();
        s.itemTween->reset(s.itemLay, 0.7);
        s.itemLay->setAlpha(1);
    }
    s.lay->addChild(s.itemLay);

    double x = 0, y = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        auto cell = ItemHint::getItemHint(items[i]);
        s.itemLay->addChild(cell);
        s.cells.push_back(cell);
        cell->setX(x);
        cell->setY(y);
        x += cell->width() + 20;
        if ((i + 1) % 4 != 0) continue;
        y += cell->height() + 20;
        // With cells 100 wide in a sprite 460 wide, 3 left over need 3 * 120 - 20 = 340, so their
        // row moves in by half of the remaining 120. When none are left the result is not used. A
        // grid of fewer than 4 never gets here and is centred only as a whole.
        const size_t remaining = items.size() - (i + 1);
        x = remaining >= 4
                ? 0
                : engine::halfShift(s.itemLay->width() - (double(remaining) * (cell->width() + 20) - 20));
    }

    const double width = s.itemLay->width();
    s.itemLay->addChild(s.effect);  // above the cells
    s.effect->setX(engine::halfShift(width) - 40);
    s.effect->setY(y);
    // Spreads the particles by half the grid's width to either side of the emitter.
    if (const auto& emitter = s.effect->ps()) emitter->setEmitterXVariance(width / 2);
    if (!s.effectid) {
        s.effectid = std::make_unique<rt::Timer>(400, 1);
        s.effectListener = s.effectid->addEventListener(rt::Timer::TIMER, [](rt::Event&) {
            // Looks the effect up when the timer fires, so the listener holds no reference to it.
            if (auto effect = state().effect) effect->start(0.5);
        });
    }
    // Reset before start, so a grid that replaces another within 400 ms gets its full delay before
    // the line plays.
    s.effectid->reset();
    s.effectid->start();

    s.itemLay->setX(engine::halfShift(engine::StageConstants::stageWidth - s.itemLay->width()) + 40);
    s.itemLay->setY(engine::halfShift(engine::StageConstants::stageHeight - s.itemLay->height()));
    // The end of the rise is taken from the y just set, so the placing must come first. After the
    // 0.5 s wait the fade takes 0.7 s, and the cells go back to the pool 1.2 s after the grid
    // appeared.
    s.itemTween->setDelay(0.5).animate("alpha", 0).animate("y", s.itemLay->y() - 30);
    s.itemTween->setOnComplete([] { finishGrid(); });
    OverlayJuggler::get()->add(s.itemTween);
}

void HintView::resetForTests() {
    State& s = state();
    for (const auto& tween : {s.tween, s.itemTween})
        if (tween) tween->reset(nullptr, 0);
    if (s.itemCall) s.itemCall->cancel();
    if (s.effectid) s.effectid->reset();
    // Works on the current state, so it has to run before that is replaced below.
    finishGrid();
    if (s.effect) engine::ParticleManager::getInstance().putParticel(s.effect);
    for (const rt::DisplayObjectPtr& view :
         {rt::DisplayObjectPtr(s.view), rt::DisplayObjectPtr(s.itemLay), rt::DisplayObjectPtr(s.ament)})
        if (view) view->removeFromParent();
    // Destroys the state that `s` refers to; nothing after this line may use `s`.
    stateSlot<State>() = std::make_unique<State>();
    ItemHintView::resetForTests();
    ResourceHint::resetForTests();
    ItemHint::resetForTests();
    ParticleHint::resetForTests();
    CityHint::resetForTests();
}

}  // namespace game
