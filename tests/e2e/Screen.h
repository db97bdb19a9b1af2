#pragma once

#include <ostream>

namespace e2e {

// A window size the client is started at, named for the test's name and pictures.
struct Screen {
    const char* name;
    int width, height;
    // Of its aspect class: the stage the game lays out in is the window divided by it.
    double scale = 1;
    double stageWidth() const { return width / scale; }
    double stageHeight() const { return height / scale; }
};

inline void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

}  // namespace e2e
