#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace game {

class AlertRender;
class TitleRed;

// What the campaign's stage dialogs share: the scale-9 background with the
// dialog frame and the inner frame over it, the title ribbon and the close
// button at the top right.
class CheckPointFrame {
public:
    struct Parts {
        std::shared_ptr<TitleRed> title;
        rt::ScopedListener closeListener;
    };
    static constexpr double TITLE_Y = 18;

    static Parts build(AlertRender& dialog, double width, double height, const std::string& title,
                       std::function<void()> onClose);
    // A dialog taller than the stage is scaled down to fit it; its size
    // becomes the scaled one, where the dialog layer centres it.
    static void fitToStage(AlertRender& dialog, double width, double height);
};

}  // namespace game
