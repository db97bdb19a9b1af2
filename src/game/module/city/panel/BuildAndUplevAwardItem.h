#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class BuildUplevCfgVo;

// A cell of the build panel's award grid: an icon loaded by address and a
// text, for an effect type of the level row, hero experience (-1) or score (-2).
class BuildAndUplevAwardItem : public rt::Sprite {
public:
    static constexpr int32_t HERO_EXP = -1;
    static constexpr int32_t SCORE = -2;
    static constexpr double HEIGHT = 56;
    static constexpr double ICON_SIZE = 52;

    BuildAndUplevAwardItem(double width, int32_t entry);

    void setStaticVo(const BuildUplevCfgVo& row);
    const std::shared_ptr<engine::JTextField>& text() const { return _text; }
    const std::string& iconUrl() const { return _iconUrl; }
    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }
    int32_t entry() const { return _entry; }

    void dispose() override;

private:
    double _width;
    int32_t _entry;
    std::string _iconUrl;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _text;
};

}  // namespace game
