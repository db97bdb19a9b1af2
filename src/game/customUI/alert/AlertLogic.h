#pragma once

#include <memory>

namespace rt {
class DisplayObjectContainer;
}

namespace game {

// Dresses the dialog manager in the game's look at start-up: the JAlertBg
// background, the CloseButton, the AlertDefaultRender of every standard
// dialog and the four button flags with their labels.
class AlertLogic {
public:
    // Once, with the top alert layer, after the UI pack and the texts have loaded.
    static void initilize(std::shared_ptr<rt::DisplayObjectContainer> layer);
};

}  // namespace game
