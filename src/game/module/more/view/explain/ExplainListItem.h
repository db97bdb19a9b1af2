#pragma once

#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

// One help page in the list: its icon (when the row has one), its name and
// an arrow; a tap opens the page. Its data is the page's position in its kind.
class ExplainListItem : public engine::JOpenListItem {
public:
    // The row width and the kind of help pages listed, given by the list that makes the row.
    ExplainListItem(double width, uint32_t kind) : _w(width), _kind(kind) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _w; }
    double getHeight() const override { return _height; }
    void onClick() override;

    const std::shared_ptr<engine::JTextField>& caption() const { return _caption; }
    // Null for a row without an icon.
    const std::shared_ptr<engine::JIcon>& icon() const { return _icon; }

    void dispose() override;

private:
    double _w;
    uint32_t _kind;
    double _height = 100;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _caption;
};

}  // namespace game
