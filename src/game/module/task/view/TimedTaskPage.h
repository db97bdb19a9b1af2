#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/Itask.h"
#include "game/module/task/view/TaskTabPage.h"
#include "game/module/task/view/mainTaskView/taskItem2.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Scale9Image;
}

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class VipTaskShowPage;

// A page of timed tasks of one kind: their rows in the order of the store's
// ranked list, and a bar at its foot counting down to the next renewal of
// the kind. The daily, alliance and VIP pages differ only by their values.
class TimedTaskPage : public TaskTabPage<engine::ViewBaseSkin>, public Itask {
public:
    static constexpr double BAR_HEIGHT = 50;

    // What sets one page apart.
    struct Kind {
        uint32_t type;
        uint32_t* refreshTime;
        const char* emptyKey;
        // The key of the prompt to a player the page does not serve ("" for none).
        const char* promptKey;
    };
    static const Kind DAY;
    static const Kind ALLIANCE;
    static const Kind VIP;

    TimedTaskPage(const Kind& kind, double width, double height);

    void update() override;
    void dispose() override;

    // The countdown text: hh:mm:ss to the renewal, then `task.des1`.
    std::string ChangeTimer() const;

    const Kind& kind() const { return _kind; }
    const std::shared_ptr<engine::JOpenList>& list() const { return _itemList; }
    const std::shared_ptr<engine::JTextField>& desTx() const { return _desTx; }
    const std::shared_ptr<engine::JTextField>& noTask() const { return _noTask; }
    const std::shared_ptr<engine::JTextField>& prompt() const { return _prompt; }
    const std::shared_ptr<VipTaskShowPage>& vipPage() const { return _vipPage; }
    bool served() const { return _served; }
    bool listensToClock() const { return _listening; }

private:
    void showServed(bool served);
    void listenToClock();
    void onTick();

    Kind _kind;
    // What this page's rows read, whenever they are filled.
    std::shared_ptr<taskItem2::Settings> _rowSettings;
    std::shared_ptr<engine::JOpenList> _itemList;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<engine::JTextField> _desTx;
    std::shared_ptr<engine::JTextField> _noTask;
    std::shared_ptr<engine::JTextField> _prompt;
    std::shared_ptr<VipTaskShowPage> _vipPage;
    bool _served = true;
    bool _listening = false;
    rt::ScopedListener _clock;
    InterFaceRegistration _registration;
};

// The daily tasks, for every player.
class DayTaskPage : public TimedTaskPage {
public:
    DayTaskPage(double width, double height) : TimedTaskPage(DAY, width, height) {}
};

// The alliance tasks, for a member of an alliance (judged when the page is built).
class AliiTaskPage : public TimedTaskPage {
public:
    AliiTaskPage(double width, double height) : TimedTaskPage(ALLIANCE, width, height) {}
};

// The VIP tasks while the VIP is active; the VIP offer otherwise (judged at every update).
class VipTaskPage : public TimedTaskPage {
public:
    VipTaskPage(double width, double height) : TimedTaskPage(VIP, width, height) {}
};

}  // namespace game
