/*
 * Joins the rows of the static menu table to panel openers by class name. `moreInfomationArr`
 * looks up an opener for each row but opens nothing; the panel appears when the caller runs the
 * entry's function. Most openers go through `add`, which dispatches `ADD_PANEL`, while the player
 * page uses a hook and the daily login an alert.
 */
#include "game/module/more/logic/MoreLogic.h"

#include <utility>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/Mediator.h"
#include "game/common/PanelClass.h"
#include "game/common/PlayerPageHook.h"
#include "game/common/ViewManager.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/module/dayLogin/view/DayLoginAlertRender.h"
#include "game/module/more/logic/ExplainLogic.h"
#include "game/module/more/view/RankMediator.h"
#include "game/module/more/view/changeCode/ChangeCodeMediator.h"
#include "game/module/more/view/errorReport/ErrorReportMediator.h"
#include "game/module/more/view/explain/ExplainMediator.h"
#include "game/module/more/view/search/SearchMediator.h"
#include "game/module/more/view/setting/SettingMediator.h"

namespace game {

namespace {

// `panel` holds either a panel class or a finished mediator. Without an event dispatcher the
// request is dropped.
void add(std::any panel) {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::ADD_PANEL, false, std::move(panel));
}

template <typename Panel>
std::function<void()> byClass() {
    // The panel class is looked up when the opener runs, not when the opener list is built.
    return [] { add(PanelClass::of<Panel>()); };
}

void ownInformation() {
    // Does nothing until the hook is set. Without full city data the page is asked for with id 0.
    if (PlayerPageHook::open)
        PlayerPageHook::open(CityData::cityDataFull ? CityData::cityDataFull->cityId : 0);
}

void strategy() {
    // `std::any` is unpacked by its exact stored type, so the pointer is cast to the base mediator
    // before it is stored.
    add(std::static_pointer_cast<engine::Mediator>(
        engine::Mediator::create<ExplainMediator>(ExplainLogic::STRATEGY)));
}

struct Opener {
    const char* className;
    std::function<void()> open;
};

// The panel list, then the strategy pages, which open an explanation panel of their own kind.
const std::vector<Opener>& openers() {
    // Built on the first call and kept. The order here is the order `panelNames` reports, and each
    // name must equal a row's `className` exactly.
    static const std::vector<Opener> list = {
        {"RankMediator", byClass<RankMediator>()},
        {"SettingMediator", byClass<SettingMediator>()},
        {"ExplainMediator", byClass<ExplainMediator>()},
        {"ErrorReportMediator", byClass<ErrorReportMediator>()},
        {"InformationMediator", ownInformation},
        {"SearchMediator", byClass<SearchMediator>()},
        {"ChangeCodeMediator", byClass<ChangeCodeMediator>()},
        {"DayLoginAlertRender", [] { engine::JAlert::showRender<DayLoginAlertRender>(); }},
        {"StrategyMediator", strategy},
    };
    return list;
}

}  // namespace

MoreLogic& MoreLogic::getInstance() {
    static MoreLogic instance;
    return instance;
}

std::vector<MoreLogic::Row> MoreLogic::moreInfomation() const {
    std::vector<Row> rows;
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->moreInfomation) rows.push_back(entry.row);
    return rows;
}

std::function<void()> MoreLogic::openerNamed(const std::string& className) {
    for (const Opener& opener : openers())
        if (className == opener.className) return opener.open;
    return {};
}

std::vector<std::string> MoreLogic::panelNames() {
    std::vector<std::string> names;
    for (const Opener& opener : openers()) names.emplace_back(opener.className);
    return names;
}

std::vector<MoreLogic::Entry> MoreLogic::moreInfomationArr() const {
    std::vector<Entry> entries;
    // A row with an unknown name keeps its place with an empty `open`. Test it before calling,
    // since calling an empty `std::function` throws.
    for (const Row& row : moreInfomation()) entries.push_back({row, openerNamed(row->className)});
    return entries;
}

}  // namespace game
