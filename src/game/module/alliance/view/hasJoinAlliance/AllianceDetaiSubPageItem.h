#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"

namespace rt {
class Image;
}

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class JTips;

// One hub menu row. Its data is its entry number, which is also its place
// in the menu and the page type it opens: icon, label, arrow and the badge
// of the war, comment and help rows. A tap opens the page, asks for the
// management settings (whose reply opens that page) or confirms leaving.
class AllianceDetaiSubPageItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 64;
    static constexpr const char* NAME_PREFIX = "alliance:hub";
    // What the menu tells its rows: their width, and the labels of the menu
    // as its last update made them.
    struct Settings {
        double _w = 600;
        std::vector<std::string> _arr;
    };

    explicit AllianceDetaiSubPageItem(std::shared_ptr<const Settings> settings)
        : _settings(std::move(settings)), _w(_settings->_w) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _w; }
    double getHeight() const override { return HEIGHT; }
    void onClick() override;

    // The entry number, or -1 before a row has one.
    int32_t entry() const { return _entry; }
    const std::shared_ptr<engine::JTextField>& label() const { return _label; }
    const std::shared_ptr<JTips>& badge() const { return _badge; }
    const std::shared_ptr<engine::JImage>& icon() const { return _icon; }

    // The badge count of an entry: the war, comment and help rows show theirs.
    static uint32_t badgeOf(int32_t entry);
    // The leave dialog; its OK sends the request.
    static void confirmQuit();

    void dispose() override;

private:
    std::shared_ptr<const Settings> _settings;
    double _w;
    int32_t _entry = -1;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _label;
    std::shared_ptr<rt::Image> _arrow;
    std::shared_ptr<JTips> _badge;
};

}  // namespace game
