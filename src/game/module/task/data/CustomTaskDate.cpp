#include "game/module/task/data/CustomTaskDate.h"

#include <algorithm>

#include "game/configs/database/vo/taskVo.h"
#include "game/customUI/hint/HintView.h"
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

const std::vector<std::string> kNoIds;

// One entry of a task's award: its picture and amount.
HintView::HintIcon award(const std::string& catalog, const std::string& icon, int64_t num) {
    HintView::HintIcon entry;
    entry.icon = catalog + "/" + icon + ".img";
    entry.num = num;
    return entry;
}

// The award item's picture, from the gold shop's goods of it; none when the shop lists none.
void addItemAward(std::vector<HintView::HintIcon>& out, int32_t itemType, int32_t data1, int32_t data2,
                  int32_t count) {
    if (itemType <= 0 || count == 0) return;
    auto goods = ShopInfoData::getInstance().getGoodsVoByData(
        ShopType::SHOP_ENUM_VAS, static_cast<uint32_t>(itemType), static_cast<uint32_t>(data1),
        static_cast<uint32_t>(data2));
    auto row = goods ? goods->staticVo() : nullptr;
    if (row) out.push_back(award(row->catalog, std::to_string(row->icon), count));
}

}  // namespace

CustomTaskDate& CustomTaskDate::Stance() {
    auto& instance = slot();
    if (!instance) {
        instance.reset(new CustomTaskDate());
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

std::vector<std::string>* CustomTaskDate::listOf(const TaskVo& task) {
    auto row = getCfgTaskVo(task.idConfigTask);
    if (!row || row->type < static_cast<int32_t>(TYPE_MAIN) || row->type > static_cast<int32_t>(TYPE_VIP))
        return nullptr;
    return &_lists[static_cast<uint32_t>(row->type)];
}

void CustomTaskDate::updateTaskData(const TaskVo& task) {
    std::vector<std::string>* list = listOf(task);
    if (!list) return;
    const std::string id = task.idTask.toString();
    if (std::find(list->begin(), list->end(), id) == list->end()) list->push_back(id);
    _dic[id] = std::make_shared<TaskVo>(task);
}

void CustomTaskDate::AddTask(const TaskVo& task) {
    if (!taskData) taskData.emplace();
    std::vector<std::string>* list = listOf(task);
    if (!list) return;
    const std::string id = task.idTask.toString();
    if (std::find(list->begin(), list->end(), id) != list->end()) return;
    updateTaskData(task);
    if (getCfgTaskVo(task.idConfigTask)->type == static_cast<int32_t>(TYPE_MAIN) &&
        task.nStatus == TaskVo::COMPLETE)
        completionToast(task);
}

void CustomTaskDate::dellTask(const TaskVo& task) {
    if (!taskData) return;
    const std::string id = task.idTask.toString();
    auto held = _dic.find(id);
    if (held == _dic.end()) return;
    const std::shared_ptr<TaskVo> removed = held->second;
    _dic.erase(held);
    for (auto& [type, list] : _lists) list.erase(std::remove(list.begin(), list.end(), id), list.end());
    if (removed->idConfigTask == 0) return;
    if (removed->nStatus == TaskVo::COMPLETE || task.nStatus == TaskVo::AWARD_TAKEN)
        awardToast(removed->idConfigTask);
}

void CustomTaskDate::RefrshState(const TaskVo& task) {
    if (!taskData) return;
    _dic[task.idTask.toString()] = std::make_shared<TaskVo>(task);
    auto row = getCfgTaskVo(task.idConfigTask);
    if (!row) return;
    const bool main = row->type == static_cast<int32_t>(TYPE_MAIN);
    if (!main && row->type <= static_cast<int32_t>(TYPE_VIP) && task.nStatus == TaskVo::COMPLETE)
        completionToast(task);
    if (main && task.nStatus == TaskVo::AWARD_TAKEN) awardToast(task.idConfigTask);
}

void CustomTaskDate::clearTask(uint32_t type) {
    if (type != TYPE_DAY && type != TYPE_ALLIANCE && type != TYPE_VIP) return;
    for (const std::string& id : _lists[type]) _dic.erase(id);
    _lists[type].clear();
}

std::shared_ptr<const TaskVo> CustomTaskDate::getOneVo(const std::string& id) const {
    auto held = _dic.find(id);
    return held == _dic.end() ? nullptr : held->second;
}

uint32_t CustomTaskDate::getMainRecommend() {
    auto data = MyStaticData::current();
    if (!data) return 0;
    std::vector<std::shared_ptr<const taskVo>> rows;
    for (const auto& entry : data->task)
        if (entry.row->type == int32_t(TYPE_MAIN) && entry.row->recommend > 0) rows.push_back(entry.row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->recommend < b->recommend; });
    const std::vector<uint32_t>& done = TaskCompleteData::getInstance().completeList();
    for (const auto& row : rows)
        if (std::find(done.begin(), done.end(), uint32_t(row->id)) == done.end()) return uint32_t(row->id);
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
    return list == _lists.end() ? kNoIds : list->second;
}

void CustomTaskDate::completionToast(const TaskVo& task) const {
    auto row = getCfgTaskVo(task.idConfigTask);
    if (!row) return;
    const std::string words = TypeTexts::dbName(row->name) + TypeTexts::word("task.task1");
    ReplyView::show("task toast", [&] { HintView::hint(words); });
}

void CustomTaskDate::awardToast(uint32_t configId) const {
    auto row = getCfgTaskVo(configId);
    if (!row) return;
    std::vector<HintView::HintIcon> icons;
    const std::pair<int32_t, std::pair<const char*, const char*>> fixed[] = {
        {row->awardexp, {"pic", "2207"}},     {row->awardpower, {"pic", "power"}},
        {row->awardmoney, {"item", "30005"}}, {row->awardstone, {"item", "30001"}},
        {row->awardwood, {"item", "30002"}},  {row->awardmine, {"item", "30003"}},
        {row->awardfood, {"item", "30004"}}};
    for (const auto& [num, picture] : fixed)
        if (num > 0) icons.push_back(award(picture.first, picture.second, num));
    addItemAward(icons, row->awarditemtype1, row->awarditem1data1, row->awarditem1data2,
                 row->awarditem1count);
    addItemAward(icons, row->awarditemtype2, row->awarditem2data1, row->awarditem2data2,
                 row->awarditem2count);
    if (row->awardhonor > 0) icons.push_back(award("alliance", "honor", row->awardhonor));
    if (row->awardloyalty > 0) icons.push_back(award("alliance", "loyal", row->awardloyalty));
    std::erase_if(icons, [](const HintView::HintIcon& entry) { return entry.num <= 0; });
    ReplyView::show("task award", [&] { HintView::hint("", std::move(icons)); });
}

void CustomTaskDate::dataDispose() {
    _lists.clear();
    _dic.clear();
}

}  // namespace game
