/*
 * Keeps the player's tasks as they are reported and answers questions about them. _dic holds the
 * records by task id, and _lists holds the ids per task type; a task's type, name and awards come
 * from its static row, found by config id. A store limit may refuse a record, so an id is listed
 * after its record was kept. dellTask and RefrshState do nothing until startFullList or AddTask
 * has filled taskData. dataDispose sets the refresh times aside, and the next setRefreshTimes
 * gives them back to the same player.
 */
#include "game/module/task/data/CustomTaskDate.h"

#include <algorithm>

#include "game/configs/database/vo/taskVo.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/type/ShopType.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/task/data/TaskCompleteData.h"
#include "game/net/manager/ReplyView.h"

namespace game {

namespace {

std::unique_ptr<CustomTaskDate>& slot() {
    static std::unique_ptr<CustomTaskDate> instance;
    return instance;
}

// taskList returns a reference, so a type without a list needs an empty one that outlives the
// call.
const std::vector<std::string> kNoIds;

uint32_t signedInPlayer() {
    return CityData::player ? CityData::player->id : 0;
}

bool completed(uint32_t configId) {
    const std::vector<uint32_t>& done = TaskCompleteData::getInstance().completeList();
    return std::find(done.begin(), done.end(), configId) != done.end();
}

}  // namespace

CustomTaskDate& CustomTaskDate::Stance() {
    auto& instance = slot();
    if (!instance) {
        instance.reset(new CustomTaskDate());
        // The manager is handed a plain pointer; the slot remains the owner.
        InterFaceManager::getInstance().add(instance.get());
    }
    return *instance;
}

void CustomTaskDate::resetForTests() {
    slot().reset();
    DayRefreshTime = AlliRefreshTime = VipRefreshTime = 0;
}

std::shared_ptr<const taskVo> CustomTaskDate::getCfgTaskVo(uint32_t configId) {
    auto store = MyStaticData::current();
    return store ? store->task.get(configId) : nullptr;
}

// Picks the list by the static row's type and creates it on first use. The result is null when the
// row is missing or its type is out of range; comparing as signed numbers turns a type of -1 away
// before it could become a huge key.
OrderedKeys<std::string>* CustomTaskDate::listOf(const TaskVo& task) {
    auto row = getCfgTaskVo(task.idConfigTask);
    if (!row || row->type < static_cast<int32_t>(TYPE_MAIN) || row->type > static_cast<int32_t>(TYPE_VIP))
        return nullptr;
    return &_lists[static_cast<uint32_t>(row->type)];
}

bool CustomTaskDate::store(const std::string& id, const TaskVo& task) {
    // Files a copy, so the caller's object need not live on; every outcome but REFUSED counts as
    // kept.
    return _limit.file(_dic, id, std::make_shared<TaskVo>(task)) != StoreLimit::Filed::REFUSED;
}

void CustomTaskDate::updateTaskData(const TaskVo& task) {
    OrderedKeys<std::string>* list = listOf(task);
    if (!list) return;
    const std::string id = task.idTask.toString();
    // Listing follows storing, so a refused task leaves no id without a record.
    if (store(id, task)) list->add(id);
}

void CustomTaskDate::AddTask(const TaskVo& task) {
    // A single task that arrives before a full list also opens the gate that dellTask and
    // RefrshState check.
    if (!taskData) taskData.emplace();
    OrderedKeys<std::string>* list = listOf(task);
    if (!list) return;
    const std::string id = task.idTask.toString();
    // A task already listed is left as it is, with neither an update nor a toast.
    if (list->contains(id)) return;
    updateTaskData(task);
    if (!list->contains(id)) return;  // refused
    // The row needs no null check, as listOf has already found it. A main task can arrive complete
    // and is announced here; the timed kinds are announced from RefrshState.
    if (getCfgTaskVo(task.idConfigTask)->type == static_cast<int32_t>(TYPE_MAIN) &&
        task.nStatus == TaskVo::COMPLETE)
        completionToast(task);
}

void CustomTaskDate::dellTask(const TaskVo& task) {
    if (!taskData) return;
    const std::string id = task.idTask.toString();
    auto held = _dic.find(id);
    if (held == _dic.end()) return;
    // This pointer keeps the record alive past the erase, since its config id and status are still
    // read below.
    const std::shared_ptr<TaskVo> removed = held->second;
    _dic.erase(held);
    // The id is taken out of every list, so removal works without looking up the task's type.
    for (auto& [type, list] : _lists) list.remove(id);
    if (removed->idConfigTask == 0) return;
    // The award shows if the held copy was complete or the incoming one says it was taken; a task
    // removed while still running goes silently.
    if (removed->nStatus == TaskVo::COMPLETE || task.nStatus == TaskVo::AWARD_TAKEN)
        awardToast(removed->idConfigTask);
}

void CustomTaskDate::RefrshState(const TaskVo& task) {
    if (!taskData) return;
    // Replaces the record but leaves _lists alone. A refused record ends the call, so nothing is
    // announced for it.
    if (!store(task.idTask.toString(), task)) return;
    auto row = getCfgTaskVo(task.idConfigTask);
    if (!row) return;
    const bool main = row->type == static_cast<int32_t>(TYPE_MAIN);
    // Only the timed kinds (daily, alliance, VIP) are toasted here; a row of no kind is not.
    const bool timed =
        row->type > static_cast<int32_t>(TYPE_MAIN) && row->type <= static_cast<int32_t>(TYPE_VIP);
    if (timed && task.nStatus == TaskVo::COMPLETE) completionToast(task);
    if (main && task.nStatus == TaskVo::AWARD_TAKEN) awardToast(task.idConfigTask);
}

void CustomTaskDate::clearTask(uint32_t type) {
    if (type != TYPE_DAY && type != TYPE_ALLIANCE && type != TYPE_VIP) return;
    // The records are erased while the list still names them; clearing the list first would leave
    // them behind in _dic.
    for (const std::string& id : _lists[type].keys()) _dic.erase(id);
    _lists[type].clear();
}

std::shared_ptr<const TaskVo> CustomTaskDate::getOneVo(const std::string& id) const {
    auto held = _dic.find(id);
    return held == _dic.end() ? nullptr : held->second;
}

// Returns the config id of the unfinished main task with the lowest positive recommend value, or 0
// if there is none. With values 0, 2 and 1, the first row is left out, the one with 1 wins, and
// the one with 2 follows once that is completed. Ties keep table order.
uint32_t CustomTaskDate::getMainRecommend() {
    auto data = MyStaticData::current();
    if (!data) return 0;
    std::vector<std::shared_ptr<const taskVo>> rows;
    for (const auto& entry : data->task)
        if (entry.row->type == int32_t(TYPE_MAIN) && entry.row->recommend > 0) rows.push_back(entry.row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->recommend < b->recommend; });
    for (const auto& row : rows)
        if (!completed(uint32_t(row->id))) return uint32_t(row->id);
    return 0;
}

std::vector<std::shared_ptr<const TaskVo>> CustomTaskDate::getCanGetMainTask() const {
    std::vector<std::shared_ptr<const TaskVo>> out;
    for (const std::string& id : taskList(TYPE_MAIN))
        if (auto task = getOneVo(id); task && task->nStatus == TaskVo::COMPLETE) out.push_back(task);
    return out;
}

const std::vector<std::string>& CustomTaskDate::taskList(uint32_t type) const {
    auto list = _lists.find(type);
    return list == _lists.end() ? kNoIds : list->second.keys();
}

void CustomTaskDate::completionToast(const TaskVo& task) const {
    auto row = getCfgTaskVo(task.idConfigTask);
    if (!row) return;
    const std::string words = TypeTexts::dbName(row->name) + TypeTexts::word("task.task1");
    // The lambda borrows the local text by reference, so it relies on being run before
    // ReplyView::show returns.
    ReplyView::show("task toast", [&] { HintView::hint(words); });
}

void CustomTaskDate::awardToast(uint32_t configId) const {
    std::vector<HintView::HintIcon> icons;
    for (const AwardEntry& entry : GetAward(configId)) {
        // GetAward drops item awards with a count of 0 but lets negative ones through, so they are
        // filtered out here.
        if (entry.num <= 0) continue;
        HintView::HintIcon icon;
        icon.icon = entry.catalog + "/" + entry.icon + ".img";
        icon.num = entry.num;
        icons.push_back(std::move(icon));
    }
    if (!getCfgTaskVo(configId)) return;
    ReplyView::show("task award", [&] { HintView::hint("", std::move(icons)); });
}

std::vector<CustomTaskDate::AwardEntry> CustomTaskDate::GetAward(uint32_t configId) {
    std::vector<AwardEntry> out;
    auto row = getCfgTaskVo(configId);
    if (!row) return out;
    auto fixed = [&out](int32_t num, const char* key, const char* icon, const char* catalog) {
        if (num > 0) out.push_back({TypeTexts::word(key), num, icon, catalog});
    };
    // The item's row comes from the gold shop's goods of it; none when the shop lists none.
    auto item = [&out](int32_t itemType, int32_t data1, int32_t data2, int32_t count) {
        if (itemType <= 0 || count == 0) return;
        auto goods = ShopInfoData::getInstance().getGoodsVoByData(ShopType::SHOP_ENUM_VAS, uint32_t(itemType),
                                                                  uint32_t(data1), uint32_t(data2));
        auto staticRow = goods ? goods->staticVo() : nullptr;
        if (staticRow)
            out.push_back({TypeTexts::dbName(staticRow->name), count, std::to_string(staticRow->icon),
                           staticRow->catalog});
    };
    // The order of these calls is the order of the entries, and so of the icons in awardToast.
    fixed(row->awardexp, "task.awarddes1", "2207", "pic");
    fixed(row->awardpower, "task.awarddes2", "power", "pic");
    fixed(row->awardmoney, "task.awarddes3", "30005", "item");
    fixed(row->awardstone, "task.awarddes4", "30001", "item");
    fixed(row->awardwood, "task.awarddes5", "30002", "item");
    fixed(row->awardmine, "task.awarddes6", "30003", "item");
    fixed(row->awardfood, "task.awarddes7", "30004", "item");
    item(row->awarditemtype1, row->awarditem1data1, row->awarditem1data2, row->awarditem1count);
    item(row->awarditemtype2, row->awarditem2data1, row->awarditem2data2, row->awarditem2count);
    fixed(row->awardhonor, "task.awarddes10", "honor", "alliance");
    fixed(row->awardloyalty, "task.awarddes11", "loyal", "alliance");
    return out;
}

// Ranks one type's tasks by config id, then lifts running and complete ones to the front for the
// timed types. Take configs 1 complete, 2 running, 3 complete and 4 in another state: the list
// grows as 1, then 2 1, then 2 3 1, and ends as 2 3 1 4. Complete tasks thus stand in falling
// config order behind the running one, while main tasks simply stay in config order.
std::vector<std::string> CustomTaskDate::getTypeTaskRankList(uint32_t type) const {
    std::vector<std::pair<uint32_t, std::string>> kept;
    for (const std::string& id : taskList(type)) {
        auto task = getOneVo(id);
        auto row = task ? getCfgTaskVo(task->idConfigTask) : nullptr;
        // Ids without a record or a matching row are left out here, which is why the lookups below
        // are used without a null check.
        if (row && row->type == int32_t(type)) kept.emplace_back(task->idConfigTask, id);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    const bool timed = type != TYPE_MAIN;
    for (const auto& [configId, id] : kept) {
        const uint32_t status = getOneVo(id)->nStatus;
        const bool frontRuns = !out.empty() && getOneVo(out.front())->nStatus == TaskVo::RUNNING;
        if (timed && status == TaskVo::RUNNING)
            out.insert(out.begin(), id);
        else if (timed && status == TaskVo::COMPLETE)
            out.insert(out.begin() + (frontRuns ? 1 : 0), id);
        else
            out.push_back(id);
    }
    return out;
}

// For the timed types a running task ranks first, so the front alone tells. For main tasks the
// front is just the lowest config id.
bool CustomTaskDate::HaveSpeedTask(uint32_t type) const {
    const std::vector<std::string> ranked = getTypeTaskRankList(type);
    return !ranked.empty() && getOneVo(ranked.front())->nStatus == TaskVo::RUNNING;
}

std::vector<std::shared_ptr<const taskVo>> CustomTaskDate::getSomeTask(int32_t targettype) {
    std::vector<std::shared_ptr<const taskVo>> rows;
    auto data = MyStaticData::current();
    if (!data) return rows;
    for (const auto& entry : data->task)
        if (entry.row->type == int32_t(TYPE_MAIN) && entry.row->targettype == targettype &&
            !completed(uint32_t(entry.row->id)))
            rows.push_back(entry.row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    // Cut after filtering and sorting, so completed tasks take up no places and the lowest ids
    // remain.
    if (rows.size() > TaskLen) rows.resize(TaskLen);
    return rows;
}

// A zero argument means no new time and leaves the current one standing. If a day time of 500 was
// set aside, the same player's next call with day 0 brings back 500, while one with day 900 ends
// at 900.
void CustomTaskDate::setRefreshTimes(uint32_t day, uint32_t alliance, uint32_t vip) {
    // The first head after a logout: the times set aside come back only to their own player.
    if (_kept && _kept->player == signedInPlayer()) {
        DayRefreshTime = _kept->day;
        AlliRefreshTime = _kept->alliance;
        VipRefreshTime = _kept->vip;
    }
    // Dropped even when the player differs, so the old times cannot come back in a later call.
    _kept.reset();
    if (day > 0) DayRefreshTime = day;
    if (alliance > 0) AlliRefreshTime = alliance;
    if (vip > 0) VipRefreshTime = vip;
}

void CustomTaskDate::startFullList() {
    clearRecords();
    taskData.emplace();
}

// Lists and records go together, so neither names a task the other has lost; the refresh times are
// not touched.
void CustomTaskDate::clearRecords() {
    _lists.clear();
    _dic.clear();
}

void CustomTaskDate::dataDispose() {
    clearRecords();
    // Set aside, not shown meanwhile: the next account may be another player. A second
    // broadcast before a list head keeps what the first set aside.
    if (!_kept) _kept = KeptTimes{signedInPlayer(), DayRefreshTime, AlliRefreshTime, VipRefreshTime};
    DayRefreshTime = AlliRefreshTime = VipRefreshTime = 0;
}

}  // namespace game
