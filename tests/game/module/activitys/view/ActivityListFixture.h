// The activity list over the sample UI pack and the sample's words: the
// `activities` rows of the types 1002 to 1008 as the sample app names them,
// windows stored as the 5013 reader stores them, and the list opened
// through the panel switchboard.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Pools.h"
#include "engine/display/JList.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/activitiesvo.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/datas/ActivityData.h"
#include "game/data/vo/activity/ActivityTimeVo.h"
#include "game/module/activitys/view/ActivityItem.h"
#include "game/module/activitys/view/ActivitysMediator.h"
#include "game/module/activitys/view/ActivitysSkin.h"
#include "game/module/city/panel/CityPanelFixture.h"
#include "support/TestPaths.h"

namespace activitytest {

inline std::string sampleNames() {
    std::ifstream file(testsupport::sourceDir() + "/tools/sample-content/locale/zh-CN/databasename.xml");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ActivityListFixture : public citypanel::CityPanelFixture {
protected:
    void SetUp() override {
        CityPanelFixture::SetUp();
        if (IsSkipped()) return;
        game::HintView::resetForTests();
        for (int32_t type = 1002; type <= 1008; ++type) {
            game::activitiesvo row;
            row.id = type;
            row.type = type;
            row.comment = "activityName" + std::to_string(type);
            row.catalog = "activity";
            row.icon = type;
            store->activities.add(type, row);
        }
    }
    void TearDown() override {
        game::HintView::resetForTests();
        CityPanelFixture::TearDown();
    }
    std::string languageXml() const override { return citypanel::sampleTextXml(); }
    std::string namesXml() const override { return sampleNames(); }

    // A window as a 5013 reply stores it, seconds relative to the test's now.
    static void window(uint32_t type, int64_t prepare, int64_t start, int64_t end) {
        auto vo = std::make_shared<game::ActivityTimeVo>();
        vo->nType = type;
        vo->nPrepareTime = uint32_t(citypanel::kNow + prepare);
        vo->nStartTime = uint32_t(citypanel::kNow + start);
        vo->nEndTime = uint32_t(citypanel::kNow + end);
        game::ActivityData::getInstance().addTimeVo(vo);
    }
    std::shared_ptr<game::ActivitysMediator> openList() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::ViewManager::ADD_PANEL, false,
                                                          game::PanelClass::of<game::ActivitysMediator>());
        frame();
        return openPanel<game::ActivitysMediator>();
    }
    static std::shared_ptr<game::ActivityItem> row(const game::ActivitysMediator& list, int index) {
        return std::dynamic_pointer_cast<game::ActivityItem>(list.skin()->list()->getItemByIndex(index));
    }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& request : game::HintView::saveArray()) out.push_back(request.words);
        return out;
    }
    // Tells every row of the list that a second has passed.
    static void tick() {
        engine::Pools::eventDispatcher->dispatchEventWith(game::EventType::TIME_UP_ONE_SECOUND);
    }
};

}  // namespace activitytest
