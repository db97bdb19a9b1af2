#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

class ItemUnit;

// A row of the titles list for one title id: its icon, the holder (or the
// title's name while nobody holds it), the title under a held one, and its
// bonuses. A tap on a held title opens the holder's information page.
class HolyLandItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 150;
    // The row width, given by the list that makes the row.
    explicit HolyLandItem(double width) : _w(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;
    double getWidth() const override { return _w; }
    double getHeight() const override { return ROW_HEIGHT; }

    const std::shared_ptr<engine::JTextField>& nameLine() const { return _name; }
    const std::shared_ptr<engine::JTextField>& titleLine() const { return _titleLine; }
    const std::shared_ptr<engine::JTextField>& effectsLine() const { return _effects; }
    const rt::DisplayObjectPtr& arrow() const { return _arrow; }
    const std::optional<uint32_t>& holder() const { return _holder; }

    // "[" + initials + "]" + name, or the name alone, escaped for markup.
    static std::string holderMarkup(const std::string& initials, const std::string& name);

private:
    double _w;
    std::shared_ptr<ItemUnit> _icon;
    std::shared_ptr<engine::JTextField> _name, _titleLine, _effects;
    rt::DisplayObjectPtr _arrow;
    std::optional<uint32_t> _holder;
};

}  // namespace game
