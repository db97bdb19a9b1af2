#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JTextField.h"
#include "runtime/anim/IAnimatable.h"

namespace rt {
class Juggler;
}

namespace engine {

// A text field that alternates between two colours while started, on the
// framework's frame juggler (which it joins and leaves itself). Owned by a
// std::shared_ptr, as every display node.
class JFlashText : public JTextField, public rt::IAnimatable {
public:
    JFlashText(double width, double height, const std::string& text, uint32_t color = 0, bool bold = false);

    uint32_t defuaultColor = 0xFFFFFF;
    uint32_t flashColor = 0xFF0000;
    // Seconds a colour stands.
    double speed = 0.5;

    // Joins the frame juggler once.
    void start();
    // Leaves it and zeroes the elapsed time; the colour stays as it is.
    void stop();
    bool starting() const { return _starting; }

    // Switches the colour once `speed` has passed; the time beyond it is dropped.
    void advanceTime(double time) override;
    void dispose() override;

private:
    double _passTime = 0;
    bool _starting = false;
    std::weak_ptr<rt::Juggler> _juggler;
};

}  // namespace engine
