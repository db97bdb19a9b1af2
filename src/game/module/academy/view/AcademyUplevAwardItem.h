#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

// One award of a research level: a 52 × 52 picture by address and its text.
class AcademyUplevAwardItem : public rt::Sprite {
public:
    static constexpr double HEIGHT = 56, ICON_SIZE = 52;

    AcademyUplevAwardItem(double width, const std::string& text, const std::string& iconUrl);

    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    const std::string& iconUrl() const { return _iconUrl; }

    void dispose() override;

private:
    std::string _iconUrl;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _text;
};

}  // namespace game
