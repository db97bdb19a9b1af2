#pragma once

#include <memory>
#include <string>

#include "engine/display/BaseSprite.h"

namespace engine {
class JTextField;
}

namespace game {

// The dark cover laid over the wounded list while a treatment runs: black
// at alpha 0.8 with one white text, at first `hospital.curing`.
class HospitalCuringPage : public engine::BaseSprite {
public:
    HospitalCuringPage(double width, double height);

    void setText(const std::string& value);
    const std::shared_ptr<engine::JTextField>& textField() const { return _text; }

    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> _text;
};

}  // namespace game
