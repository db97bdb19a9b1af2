#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "game/customUI/suspend/SuspendRender.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Sprite;
class TextField;
}  // namespace rt

namespace engine {
class JImage;
}

namespace game {

class CloseButton;
class TitleRed;

// The pop-over that explains the world map once, after the world-map part
// of the tutorial: a title and three rows of a picture, a caption and a
// description. A tap outside it or on its close button closes it.
class NoobFristMapSuspendRender : public SuspendRender {
public:
    static constexpr const char* SUSPEND_ID = "NoobFristMapSuspendRender";
    static constexpr double CONTENT_WIDTH = 550;
    static constexpr double RENDER_HEIGHT = 700;
    static constexpr double ROW_STEP = 218;

    // Opens it as a pop-over whose backdrop takes the taps (so one outside closes it).
    static void open();

    NoobFristMapSuspendRender();
    ~NoobFristMapSuspendRender() override;

    // Its parameters are its own; those given are ignored.
    void showRender(const std::any& data) override;
    void dispose() override;

    struct Row {
        std::shared_ptr<engine::JImage> picture;
        std::shared_ptr<rt::TextField> caption;
        std::shared_ptr<rt::TextField> description;
    };
    const std::array<Row, 3>& rows() const { return _rows; }
    const std::shared_ptr<TitleRed>& title() const { return _title; }
    const std::shared_ptr<rt::Sprite>& content() const { return _content; }

private:
    void initDisplayContent();

    std::shared_ptr<TitleRed> _title;
    std::shared_ptr<CloseButton> _close;
    std::shared_ptr<rt::Sprite> _content;
    std::array<Row, 3> _rows;
    rt::ScopedListener _closeListener;
};

}  // namespace game
