#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

// A row of the management menu (data: its position): the entry's icon,
// label and arrow, striped on even positions; a tap opens the entry's page
// in the management host, or asks whether to dismiss the alliance.
class AllianceManagePageItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 80;
    // Control name prefix, followed by the page type.
    static constexpr const char* NAME_PREFIX = "allianceManage:";
    // What the menu page tells its rows: their width, and the rank the menu
    // was last built for, which a leader transfer changes while the rows live.
    struct Settings {
        double _w = 600;
        int32_t rankLevel = 0;
    };

    explicit AllianceManagePageItem(std::shared_ptr<const Settings> settings)
        : _settings(std::move(settings)), _width(_settings->_w) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    // A tap on the row.
    void onClick() override;

    uint32_t pageType() const { return _type; }
    const std::shared_ptr<engine::JTextField>& labelText() const { return _label; }
    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }

    void dispose() override;

private:
    std::shared_ptr<const Settings> _settings;
    double _width;
    uint32_t _type = 0;
    bool _filled = false;
    std::shared_ptr<rt::DisplayObject> _stripe;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _label;
};

}  // namespace game
