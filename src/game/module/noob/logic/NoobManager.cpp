/*
 * Presents the tutorial step held in NoobData::index and moves it on. Views register themselves as
 * targets, and showStep asks the newest one serving the step, then falls back to specialCase and
 * the step's dialog text. finishStep either raises the index at once or hands the next step to
 * NoobNetLogic, whose answer sets the index and calls showStep again. The progress lives in
 * NoobData's static fields, so the manager itself holds just the target list and the reminder
 * callback.
 */
#include "game/module/noob/logic/NoobManager.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "game/core/UiLogic.h"
#include "game/customUI/loading/LoginLoading.h"
#include "game/data/CityData.h"
#include "game/data/CountryData.h"
#include "game/data/datas/TechInfoData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/EventType.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/interfaces/INoob.h"
#include "game/module/noob/logic/NoobNetLogic.h"
#include "game/module/noob/view/NoobView.h"
#include "game/module/noob/view/NoobZero.h"
#include "game/net/manager/ReplyView.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

namespace {

// Steps whose special cases look at the city or the player.
constexpr uint32_t FIRST_FARM_STEP = 6, FIRST_FARM_SLOT = 30;
constexpr uint32_t CITY_HALL_STEP = 11, CITY_HALL_SLOT = 1, CITY_HALL_LEVEL = 2;
constexpr uint32_t RESEARCH_STEP = 207, NO_ALLIANCE_STEP = 209, FIRST_TECH = 10;
constexpr uint32_t SIGN_IN_STEP = 28;
constexpr uint32_t WORLD_MAP_STEP = 108, WORLD_MAP_SEQUENCE = 500;
constexpr uint32_t PASS_MAP_STEP = 503;
// The step a finished first battle goes on from.
constexpr uint32_t BATTLE_STEP = 511;

void dispatch(const std::string& type) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type);
}

void run(const std::function<void()>& hook) {
    if (hook) hook();
}

// A slot of the city, as the special cases read it.
const BuildDataVo* slotRecord(uint32_t index) {
    // Null while the city data is not loaded; the special cases then leave the step as it is.
    return CityData::cityDataFull ? CityData::cityDataFull->getBuildByIndex(index) : nullptr;
}

void hideViews() {
    NoobView::hideAll();
    NoobZero::hideAll();
}

std::unique_ptr<NoobManager>& slot() {
    static std::unique_ptr<NoobManager> instance;
    return instance;
}

}  // namespace

NoobManager& NoobManager::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new NoobManager());
    return *instance;
}

void NoobManager::resetForTests() {
    // Stops a running save timer first, so its time-out cannot call showStep on a manager built
    // later.
    NoobNetLogic::reset();
    slot().reset();
}

// The list holds plain pointers and owns nothing, so a target must call remove before it is
// destroyed. Null and repeated registrations are ignored.
void NoobManager::add(INoob* target) {
    if (target && !has(target)) _targets.push_back(target);
}

void NoobManager::remove(INoob* target) {
    _targets.erase(std::remove(_targets.begin(), _targets.end(), target), _targets.end());
}

bool NoobManager::has(const INoob* target) const {
    return std::find(_targets.begin(), _targets.end(), target) != _targets.end();
}

INoob* NoobManager::findTarget(uint32_t step) const {
    const std::string name = NoobData::stepName(step);
    // Walks backwards so that the latest registration wins when two views name the same step;
    // autoDoStep walks forwards and takes the oldest.
    for (auto it = _targets.rbegin(); it != _targets.rend(); ++it)
        if ((*it)->noobId() == name) return *it;
    return nullptr;
}

void NoobManager::showStep() {
    using D = NoobData;
    uint32_t s = D::index;
    if (s == D::ZERO) {
        // The intro needs the screen clear of the loading scene; it reveals nothing itself.
        LoginLoading::hideIfShown();
    } else if (!D::initUIed) {
        dispatch(EventType::SHOW_INIT_NOOB_VIEW);
        D::initUIed = true;
    }
    hideViews();
    // Reached with 1000, for example, which applyProgress sets when the login's first answer is a
    // refusal. Step 999 itself passes on and runs showSignIn at the end.
    if (s > D::OVER) {
        D::isInNoob = false;
        dispatch(EventType::BE_IN_NOOB);
        run(showSignIn);
        return;
    }

    bool shown = false;
    // Only the newest target serving the step is asked, whatever it answers.
    if (INoob* target = findTarget(s)) {
        // This must come before startStep, or the highlight could land on a view that is about to
        // close. The check after it compares pointers without dereferencing them, so a target
        // destroyed meanwhile is not touched.
        if (!target->isPanel()) UiLogic::closeUI();
        // Closing the panels may have disposed it.
        if (has(target)) shown = target->startStep(D::getInstance().getRectByIndex(s));
    }
    if (!shown) {
        // specialCase takes s by reference, so the texts below belong to the step it may have
        // moved to. When it returns false, isInNoob, the step name in NoobView and the event are
        // left alone here.
        if (!specialCase(s)) return;
        const std::optional<std::string> words = D::getInstance().getWordByIndex(s);
        if (words && !words->empty()) {
            shown = true;
            if (s == D::ZERO && !D::zeroed)
                NoobZero::doStep();
            else
                NoobView::show(*words, D::getNoobIconUrl(s));
        }
    }
    D::notGoCity = s == 511;
    D::isInNoob = shown;
    // Nothing shows this step: the tutorial rests until the next login, which resumes at the saved step.
    if (!shown) D::index = s = D::OVER;
    NoobView::setNoobId(D::stepName(s));
    dispatch(EventType::BE_IN_NOOB);
    // Also covers a step turned into 999 just above or by specialCase, not only one that arrived
    // as 999.
    if (D::index == D::OVER) run(showSignIn);
}

// Writes the index and the caller's copy together so that both stay equal. Nothing is saved here
// for a moved step. With a farm in slot 30, step 6 becomes 7 and showStep goes on with the dialog
// text of 7, without searching for a target again.
bool NoobManager::specialCase(uint32_t& step) {
    using D = NoobData;
    if (step == FIRST_FARM_STEP) {
        const BuildDataVo* farm = slotRecord(FIRST_FARM_SLOT);
        if (farm && farm->type == BuildType::FARM) D::index = step = FIRST_FARM_STEP + 1;
    } else if (step == CITY_HALL_STEP) {
        const BuildDataVo* hall = slotRecord(CITY_HALL_SLOT);
        if (hall && hall->level >= CITY_HALL_LEVEL) D::index = step = CITY_HALL_STEP + 1;
    }
    if (step == RESEARCH_STEP || step == NO_ALLIANCE_STEP) {
        const auto tech = TechInfoData::getInstance().getItem(FIRST_TECH);
        // Step 207 with the technology at level 1 and status 0 becomes 999; at level 0 and with no
        // alliance it becomes 209. With an alliance and the technology not there yet, the step
        // stays.
        if (tech && tech->level >= 1 && tech->status == 0)
            D::index = step = D::OVER;
        else if (!CityData::player || CityData::player->allianceId == 0)
            D::index = step = NO_ALLIANCE_STEP;
    }
    switch (step) {
        case SIGN_IN_STEP:
            // The sign-in logic finishes the step at once or when its dialog closes.
            UiLogic::closeUI();
            run(showSignIn);
            return false;
        case WORLD_MAP_STEP:
            // Sends 499, the step less 1; the index stays 108 until an answer holding 499 turns it
            // into 500. The mark set next is what lets battleOver react later.
            NoobNetLogic::setNoobStep(WORLD_MAP_SEQUENCE);
            D::overIndex = D::FIRST_BATTLE;
            return false;
        case PASS_MAP_STEP:
            run(leadToPassMap);
            return false;
        default:
            return true;
    }
}

void NoobManager::battleOver() {
    if (NoobData::overIndex != NoobData::FIRST_BATTLE) return;
    ReplyView::show("closing the dialogs", [] { UiLogic::closeAlertUI(); });
    // Clearing the mark makes a second report of the same battle do nothing.
    NoobData::overIndex = 0;
    // finishStep ignores a name that is not the current step's, so the index has to be 511 before
    // the call; the tutorial then goes on to 512.
    NoobData::index = BATTLE_STEP;
    finishStep(NoobData::stepName(BATTLE_STEP));
    if (!CountryData::getInstance().countrying) dispatch(EventType::CHANGE_SCREEN_2_COUNTRY);
}

void NoobManager::finishStep(const std::string& stepName) {
    // The views hide even for a name that is out of date; the check below then keeps a late call
    // from moving the tutorial.
    hideViews();
    if (stepName != NoobData::stepName(NoobData::index)) return;
    const uint32_t next = NoobData::index + 1;
    // A skipped step is presented without a save, so a new login resumes from the last step that
    // was saved.
    if (NoobData::eliminate(next)) {
        NoobData::index = next;
        showStep();
    } else {
        // The step moves on when the server's answer to the save comes.
        NoobNetLogic::setNoobStep(next);
    }
}

void NoobManager::clearHide() {
    hideViews();
    // Stops the save timer, whose time-out would otherwise present a step after the logout.
    NoobNetLogic::reset();
    // With inited cleared, the next stored step counts as the first of a login again. The event
    // goes out last so that its listeners read the cleared state.
    NoobData::zeroed = NoobData::inited = NoobData::initUIed = false;
    NoobData::isInNoob = true;
    NoobData::resetStep();
    dispatch(EventType::BE_IN_NOOB);
}

void NoobManager::autoDoStep() {
    const std::string name = NoobData::stepName(NoobData::index);
    for (INoob* target : _targets) {
        if (target->noobId() != name) continue;
        target->doStep();
        // Leaves at once, because doStep may add or remove targets and so invalidate the loop's
        // iterators.
        return;
    }
    NoobView::autoDoStep();
}

void NoobManager::noobCheak(int mode) {
    if (_tipsChecker) _tipsChecker(mode);
}

}  // namespace game
