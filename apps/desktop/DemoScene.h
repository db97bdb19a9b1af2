#pragma once

#include <memory>

#include "runtime/display/Sprite.h"

namespace rt {
class Juggler;
}

// A small scene shown until the game's main class is handed to the app: it
// shows that drawing, text, touches and the frame juggler work.
class DemoScene : public rt::Sprite {
public:
    DemoScene(double stageWidth, double stageHeight, rt::Juggler& juggler);
};
