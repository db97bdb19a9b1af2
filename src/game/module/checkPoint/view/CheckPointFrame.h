#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class DisplayObjectContainer;
}  // namespace rt

namespace engine {
class JButton;
class JTextField;
}  // namespace engine

namespace game {

class AlertRender;
class ChooseGeneralItem;
class TitleRed;

// What the campaign's stage dialogs share: the scale-9 background with the
// dialog frame and the inner frame over it, the title ribbon and the close
// button at the top right; and the parts of the attack and the sweep: the
// general band, the dark ribbons and the cost labels of the start button.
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

    // The band with the chosen general, or with how to choose one; it
    // cannot be emptied once a general is in it.
    static std::shared_ptr<ChooseGeneralItem> generalBand(AlertRender& dialog, double x, double y,
                                                          double width, double height);
    // A light label on a dark ribbon; returns the label.
    static std::shared_ptr<engine::JTextField> ribbon(rt::DisplayObjectContainer& into, double x, double y,
                                                      double width, double height,
                                                      const std::string& text = "");

    // One cost on a start button's lower half: its icon's and its text's x, the text's width and first text.
    struct CostLabel {
        double iconX, textX, width;
        std::string text;
    };
    struct CostLabels {
        std::shared_ptr<engine::JTextField> energy, time;
    };
    // The energy and the march time a start costs, each after its icon, on `button` (`buttonHeight` high).
    static CostLabels costLabels(engine::JButton& button, double buttonHeight, const CostLabel& energy,
                                 const CostLabel& time);
};

}  // namespace game
