#pragma once

#include <memory>
#include <string>

#include "engine/display/ViewBaseSkin.h"
#include "runtime/anim/IAnimatable.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Juggler;
class Scale9Image;
class TouchEvent;
}  // namespace rt

namespace engine {
class JTextField;
}

namespace game {

// A one-line marquee: the text scrolls to the left inside a clipped box and
// comes again every P pixels (the larger of its width and the box's), moving
// speed ÷ 8 pixels a frame rounded up to whole pixels. A touch that began on
// it dispatches "triggered" (not bubbling) when it ends, wherever. It starts
// stopped; `start` puts it on the framework's frame juggler. Make it with
// `ViewBaseSkin::create`.
class JSrocllText : public engine::ViewBaseSkin, public rt::IAnimatable {
public:
    static constexpr double MARGIN = 5;

    JSrocllText(double viewWidth, double viewHeight, double speed = 1,
                const std::string& url = "s9_shuzhixianshi");
    ~JSrocllText() override;

    void setText(const std::string& value);
    // Both labels take the size; the period waits for the next text.
    void setFontsize(double size);
    // The background shows; the text takes touches only without it.
    void setShowBg(bool value);
    void start();
    void stop();
    bool running() const { return _running; }
    double width() const override { return _viewWidth; }
    double period() const { return _period; }
    const std::shared_ptr<engine::JTextField>& lead() const { return _lead; }
    const std::shared_ptr<engine::JTextField>& follower() const { return _follower; }

    // One frame's step (the passed time is not used).
    void advanceTime(double seconds) override;
    void dispose() override;

protected:
    void initilize() override;

private:
    void onTouch(const rt::TouchEvent& event);
    void measure();

    double _speed;
    std::string _url;
    std::shared_ptr<rt::Scale9Image> _bg;
    std::shared_ptr<rt::Sprite> _box;
    std::shared_ptr<engine::JTextField> _lead, _follower;
    double _period = 0;
    // The touch that pressed the text, -1 when none.
    int _touchId = -1;
    bool _running = false;
    std::weak_ptr<rt::Juggler> _juggler;
    rt::ScopedListener _touchListener;
};

}  // namespace game
