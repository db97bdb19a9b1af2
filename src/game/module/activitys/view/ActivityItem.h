#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/display/JOpenListItem.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/activitys/interfaces/IactivityDefail.h"
#include "game/module/activitys/interfaces/IactivityTime.h"
#include "game/module/activitys/logic/ActivityLogic.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JTextField;
class Mediator;
}  // namespace engine

namespace rt {
class Image;
}

namespace game {

class ActivityTimeVo;

// One activity of the list (data: its type): the phase badge, the icon, the
// name, the phase text and the countdown to the phase's end. A tap opens
// the activity's detail window.
class ActivityItem : public engine::JOpenListItem, public IactivityTime, public IactivityDefail {
public:
    static constexpr double HEIGHT = 150;
    static constexpr uint32_t ALLIANCE_ACTIVITY = 1004;
    static constexpr const char* TEXTS = "activity.activityItem.";

    // How a row shows a phase: its badge, its texts (when the row gets its
    // type, and on every later refresh), and its countdown colour (none:
    // the colour stays).
    struct Look {
        const char* badge;
        const char* firstText;
        const char* laterText;
        std::optional<uint32_t> colour;
    };
    static const Look& lookOf(ActivityLogic::Phase phase);
    // The second the phase counts down to.
    static uint32_t targetOf(const ActivityTimeVo& window, ActivityLogic::Phase phase);

    // The row width, given by the list that makes the row.
    explicit ActivityItem(double itemW = 638);

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _itemW; }
    double getHeight() const override { return HEIGHT; }
    void onClick() override;

    void updateActivityTime() override;
    void updateDefail() override {}

    // The type shown, or none.
    std::optional<uint32_t> type() const { return _type; }
    const std::shared_ptr<rt::Image>& badge() const { return _badge; }
    const char* badgeName() const { return _badgeName; }
    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& phaseText() const { return _phase; }
    const std::shared_ptr<engine::JTextField>& countdownText() const { return _countdown; }
    bool listensToClock() const { return _ticking; }

    void dispose() override;

private:
    enum class Refresh { Received, Tick, Pushed };
    double _itemW;
    void refresh(Refresh when);
    void setBadge(const char* name);
    void placeIcon();

    std::optional<uint32_t> _type;
    std::shared_ptr<rt::Image> _bg;
    std::shared_ptr<rt::Image> _badge;
    const char* _badgeName = nullptr;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _phase;
    std::shared_ptr<engine::JTextField> _countdown;
    std::shared_ptr<rt::Image> _arrow;
    rt::ScopedListener _tick;
    bool _ticking = false;
    InterFaceRegistration _registration;
};

}  // namespace game
