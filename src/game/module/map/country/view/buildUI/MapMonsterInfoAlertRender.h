#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace rt {
class Image;
}

namespace game {

class ModeBody;
class TitleRed;

// The information dialog of a monster on the map (opened with its id as
// decimal text): its name, its animated figure on the monster backdrop, its
// description and the fixed explanation of monster hunting. An id that is
// no longer a monster leaves only the fixed texts.
class MapMonsterInfoAlertRender : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "MapMonsterInfoAlertRender";
    // 740 high rather than 800, so that it stands whole on a 768-high stage.
    static constexpr double WIDTH = 600, HEIGHT = 740;
    static constexpr double DEFAULT_TALL = 150;
    static constexpr double FIGURE_FPS = 6;

    MapMonsterInfoAlertRender();

    void showRender(const std::any& data) override;
    void dispose() override;

    const std::shared_ptr<TitleRed>& title() const { return _title; }
    const std::shared_ptr<engine::JTextField>& description() const { return _des; }
    const std::shared_ptr<ModeBody>& figure() const { return _figure; }

private:
    void build();

    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<rt::DisplayObject> _backdrop;
    std::shared_ptr<ModeBody> _figure;
    rt::ScopedListener _closeListener, _figureListener;
};

}  // namespace game
