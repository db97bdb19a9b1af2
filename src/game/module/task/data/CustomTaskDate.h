#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/datas/OrderedKeys.h"
#include "game/data/datas/StoreLimit.h"
#include "game/interfaces/IDataDispose.h"
#include "game/module/task/data/TaskVo.h"

namespace game {

class taskVo;

// The player's tasks: the ids of the main, daily, alliance and VIP tasks in
// order of first arrival (the kind is the `type` of the task's "task" row),
// and the current record of each id. Until the store is loaded (the first
// full list, or the first task added) list records are dropped and
// removals and state changes do nothing. A logout empties the lists and
// records; the loaded mark and the refresh times stay. A player has a few
// dozen tasks: records beyond `MAX_TASKS` are refused, one line a burst.
class CustomTaskDate : public IDataDispose {
public:
    static constexpr uint32_t TYPE_MAIN = 1;
    static constexpr uint32_t TYPE_DAY = 2;
    static constexpr uint32_t TYPE_ALLIANCE = 3;
    static constexpr uint32_t TYPE_VIP = 4;
    // How many open main tasks a category lists.
    static constexpr size_t TaskLen = 5;
    // The most task records held, of all kinds together.
    static constexpr size_t MAX_TASKS = StoreLimit::PAGE;

    // One entry of a task's award: its text, amount and picture (`catalog`/`icon`.img).
    struct AwardEntry {
        std::string name;
        int64_t num = 0;
        std::string icon;
        std::string catalog;
        bool operator==(const AwardEntry&) const = default;
    };

    static CustomTaskDate& Stance();
    static void resetForTests();

    // The next renewal of the daily, alliance and VIP tasks, seconds of the server clock.
    static inline uint32_t DayRefreshTime = 0;
    static inline uint32_t AlliRefreshTime = 0;
    static inline uint32_t VipRefreshTime = 0;
    // A list head's refresh times: the first head after a logout brings back the times set aside
    // when it comes to the same player; then each positive one is stored, a 0 leaves the time held.
    void setRefreshTimes(uint32_t day, uint32_t alliance, uint32_t vip);

    // The loaded mark: none until set; no operation puts records into it.
    std::optional<std::vector<TaskVo>> taskData;

    // A record of a task list: its id is listed in its kind (once) and the record stored.
    void updateTaskData(const TaskVo& task);
    // A task the server added: marks the store loaded; a task already listed
    // stays as it is; a new one is filed, and a main task that arrives
    // complete is toasted.
    void AddTask(const TaskVo& task);
    // A task the server removed: forgotten, with the award toast when it was
    // complete or the removal says its award is taken.
    void dellTask(const TaskVo& task);
    // A task's new state: the record is stored (the lists stay); a timed task
    // now complete is toasted, a main task whose award is taken shows the award.
    void RefrshState(const TaskVo& task);
    // Drops every daily (2), alliance (3) or VIP (4) task; any other kind, nothing.
    void clearTask(uint32_t type);
    // The head of a full list: everything held goes (tasks dropped while the
    // player was away must not survive a reconnection) and the store is loaded.
    void startFullList();

    std::shared_ptr<const TaskVo> getOneVo(const std::string& id) const;
    const std::vector<std::string>& taskList(uint32_t type) const;
    static std::shared_ptr<const taskVo> getCfgTaskVo(uint32_t configId);

    // The id of the recommended main quest: the first "task" row of the main
    // kind with `recommend` above 0, in ascending `recommend`, that is not
    // completed; 0 when all are.
    static uint32_t getMainRecommend();
    // The player's main quests that are complete with their award waiting, in list order.
    std::vector<std::shared_ptr<const TaskVo>> getCanGetMainTask() const;
    // The ids of one kind in the order the pages show them: for timed kinds
    // the running task, then the claimable ones by config id descending,
    // then the rest by config id ascending; main tasks by config id ascending.
    std::vector<std::string> getTypeTaskRankList(uint32_t type) const;
    // A task of that kind runs (it leads the ranked list).
    bool HaveSpeedTask(uint32_t type) const;
    // Up to `TaskLen` "task" rows of main tasks of one category not yet completed, by id.
    static std::vector<std::shared_ptr<const taskVo>> getSomeTask(int32_t targettype);
    // The award entries of a "task" row, in the fixed order of the award columns.
    static std::vector<AwardEntry> GetAward(uint32_t configId);
    void dataDispose() override;

private:
    CustomTaskDate() = default;

    // The kind's list of a task with a row of type 1 to 4, else null.
    OrderedKeys<std::string>* listOf(const TaskVo& task);
    // Stores the record under its id: a held id is replaced, a new one taken while there is room.
    bool store(const std::string& id, const TaskVo& task);
    void clearRecords();
    void completionToast(const TaskVo& task) const;
    void awardToast(uint32_t configId) const;

    // Every listed id has its record, so the lists stay within the records' limit.
    std::map<uint32_t, OrderedKeys<std::string>> _lists;
    std::unordered_map<std::string, std::shared_ptr<TaskVo>> _dic;
    StoreLimit _limit{"task store", MAX_TASKS};
    // The refresh times a logout set aside, with the id of the player they belong to.
    struct KeptTimes {
        uint32_t player = 0, day = 0, alliance = 0, vip = 0;
    };
    std::optional<KeptTimes> _kept;
};

}  // namespace game
