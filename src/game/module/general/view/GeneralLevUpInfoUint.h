#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace engine {
class JTextField;
}

namespace game {

// The title band of congratulation dialogs: a large caption (by default the
// congratulations text) over a line of text, on the band picture.
class GeneralLevUpInfoUint : public rt::Sprite {
public:
    static constexpr double WIDTH = 580, HEIGHT = 150;

    GeneralLevUpInfoUint();

    void setDesTextValue(const std::string& value);
    void setInfoTextValue(const std::string& value);
    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JTextField>& infoText() const { return _info; }

private:
    std::shared_ptr<engine::JTextField> _des, _info;
};

}  // namespace game
