// The task window over the sample UI pack and the sample's words: a few
// "task" rows of every kind and category (the sample app's own), VIP levels
// of 100 experience each, and helpers to hold tasks, open the window and
// read the requests the client wrote.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/configs/database/vo/taskVo.h"
#include "game/core/CoolDownLogic.h"
#include "game/data/CityData.h"
#include "game/data/TimeQueueType.h"
#include "game/data/vo/PlayerVo.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/Itask.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "game/module/task/TaskSampleRows.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/data/TaskCompleteData.h"
#include "game/module/task/data/TaskVo.h"
#include "game/module/task/view/TaskMediator.h"
#include "game/module/task/view/TaskSkin.h"
#include "game/utils/CoolDownUtil.h"
#include "support/TestPaths.h"

namespace tasktest {

// The sample's task rows: main 1001 (development, a building's picture) to
// 1006, daily 2001 to 2003, alliance 3001 and 3002, VIP 4001 and 4002.
constexpr uint32_t MAIN_DEV = 1001, MAIN_BUILD = 1002, MAIN_MILITARY = 1003, MAIN_WAR = 1004,
                   MAIN_OTHER = 1005, MAIN_MILITARY2 = 1006, DAY_A = 2001, DAY_B = 2002, DAY_C = 2003,
                   ALLI_A = 3001, ALLI_B = 3002, VIP_A = 4001, VIP_B = 4002;

inline std::string sampleNamesXml() {
    std::ifstream file(testsupport::sourceDir() + "/tools/sample-content/locale/zh-CN/databasename.xml");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class TaskFixture : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        game::CustomTaskDate::resetForTests();
        engine::ButtonCoolDownManager::resetForTests();
        // The claim cool-down starts afresh: the clock of each test begins at 0.
        game::CoolDownUtil::getIntance().resetForTests();
        game::CoolDownLogic::getInstance().initialize();
        for (const TaskRow& r :
             {TaskRow{MAIN_DEV, "3", 2, 1, 1, 3, 100, 300}, TaskRow{MAIN_BUILD, "1", 3, 1, 2, 2, 80, 0},
              TaskRow{MAIN_MILITARY, "task", 1, 1, 3, 4, 120, 500},
              TaskRow{MAIN_WAR, "task", 2, 1, 0, 5, 150, 0},
              TaskRow{MAIN_OTHER, "task", 3, 1, 0, 6, 60, 0, false},
              TaskRow{MAIN_MILITARY2, "task", 4, 1, 0, 4, 90, 200}, TaskRow{DAY_A, "task", 1, 2, 0, 0, 50, 0},
              TaskRow{DAY_B, "task", 2, 2, 0, 0, 60, 400}, TaskRow{DAY_C, "task", 3, 2, 0, 0, 70, 400},
              TaskRow{ALLI_A, "task", 2, 3, 0, 0, 0, 0}, TaskRow{ALLI_B, "task", 4, 3, 0, 0, 10, 0},
              TaskRow{VIP_A, "task", 3, 4, 0, 0, 200, 0}, TaskRow{VIP_B, "task", 4, 4, 0, 0, 0, 150}})
            addTaskRow(*store, r);
        for (uint32_t level = 1; level <= 10; ++level) {
            game::VipCfgVo vip;
            vip.id = level;
            vip.lev = level;
            vip.exp = 100;
            store->vip.add(level, vip);
        }
        game::CustomTaskDate::Stance().taskData.emplace();
    }
    void TearDown() override {
        game::CustomTaskDate::resetForTests();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    std::string namesXml() const override { return sampleNamesXml(); }

    // Holds a task as a list record brings it.
    static void hold(uint64_t id, uint32_t configId, uint32_t status, uint32_t total = 0) {
        game::TaskVo task;
        task.idTask = game::UInt64(uint32_t(id), 0);
        task.idConfigTask = configId;
        task.nStatus = status;
        task.nTotalTime = total;
        game::CustomTaskDate::Stance().updateTaskData(task);
    }
    static void changed() { game::InterFaceManager::getInstance().update(&game::Itask::update); }
    // VIP active at that level (0: no VIP; -1: expired).
    static void vip(int level) {
        auto& player = *game::CityData::player;
        player.vipEndTime = level > 0   ? uint32_t(citypanel::kNow + 3600)
                            : level < 0 ? uint32_t(citypanel::kNow - 60)
                                        : 0;
        player.vipExp = level > 0 ? uint32_t(level * 100 - 50) : 0;
    }
    static void member(bool value) { game::CityData::player->allianceId = value ? 7 : 0; }

    std::shared_ptr<game::TaskMediator> openWindow(std::optional<uint32_t> subType = std::nullopt) {
        auto window = engine::Mediator::create<game::TaskMediator>();
        if (subType) window->setSubType(*subType);
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          std::static_pointer_cast<engine::Mediator>(window));
        frame();
        return openPanel<game::TaskMediator>();
    }
    // The 5012 actions the client wrote, waiting for `count` frames.
    static std::vector<uint32_t> taskActions(const nettest::LoopbackGameConnection& server, size_t count) {
        std::vector<uint32_t> out;
        for (auto [protocol, action] : requests(server, count))
            if (protocol == 5012) out.push_back(action);
        return out;
    }
    // A task queue of the task, begun `ran` seconds ago and lasting `total`.
    static void taskQueue(uint64_t taskId, uint32_t total, uint32_t ran) {
        auto vo = std::make_shared<game::TimeQueueVo>();
        vo->id = game::UInt64(uint32_t(900 + taskId), 0);
        vo->type = game::TimeQueueType::TASK;
        vo->targetId = game::UInt64(uint32_t(taskId), 0);
        vo->startTime = uint32_t(citypanel::kNow - ran);
        vo->endTime = int32_t(citypanel::kNow - ran + total);
        game::TimeQueueData::getInstance().timeList()->push_back(vo);
    }
};

}  // namespace tasktest
