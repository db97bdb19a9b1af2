#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "game/data/vo/map/PosCollectInfoVo.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class RedButton;

// One bookmark row: the kind's icon, the name, the address and, on a band at
// the bottom, delete, edit and go. Its data is the bookmark's key text; a
// key the store does not hold leaves the row empty and its buttons idle.
class PosCollectShowPageItem : public engine::JOpenListItem {
public:
    static constexpr double ROW_HEIGHT = 190;
    static constexpr double ICON_SIZE = 90;
    static constexpr double BUTTON_WIDTH = 140, BUTTON_HEIGHT = 50;
    // What the page tells its rows: its tab index, which picks the icon and
    // which the page's tabs change while the rows live.
    struct Settings {
        size_t _type = 0;
    };

    PosCollectShowPageItem(double width, std::shared_ptr<const Settings> settings);
    ~PosCollectShowPageItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return ROW_HEIGHT; }

    void onDelete();
    void onEdit();
    void onGo();

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& addressLine() const { return _address; }
    const std::shared_ptr<engine::JIcon>& icon() const { return _icon; }

    void dispose() override;

private:
    std::shared_ptr<PosCollectInfoVo> bookmark() const;
    void showNothing();

    double _width;
    std::shared_ptr<const Settings> _settings;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _name, _address;
    std::shared_ptr<RedButton> _delete;
    std::shared_ptr<GreenButton> _edit, _go;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
