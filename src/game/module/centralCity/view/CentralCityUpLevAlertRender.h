#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertRender.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace rt {
class Sprite;
}

namespace game {

class CloseButton;
class YellowButton;

// The dialog of a city-hall level-up, 600 x 700: under the red title, the
// level chest, the buildings the level opens and the hero experience and
// score it awards, with a button that closes it. It reads the city state
// itself when it is shown, so it is opened without parameters, and it plays
// the chest as an item flight.
class CentralCityUpLevAlertRender : public AlertRender {
public:
    static constexpr const char* RENDER_ID = "CentralCityUpLevAlertRender";
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 700;

    // One row: an icon in its frame and its text (a count at the right for the chest).
    struct Row {
        std::shared_ptr<engine::JIcon> icon;
        std::shared_ptr<engine::JTextField> text;
    };

    CentralCityUpLevAlertRender();
    ~CentralCityUpLevAlertRender() override;

    void showRender(const std::any& data) override;
    void dispose() override;

    // The city hall's level as the dialog read it (the highest of type 1).
    uint32_t level() const { return _level; }
    // The chest's icon path, empty without an item row for it.
    const std::string& chestUrl() const { return _chestUrl; }
    const Row& chest() const { return _chest; }
    const std::shared_ptr<engine::JTextField>& chestCount() const { return _chestCount; }
    // The opened buildings' rows; empty with `noBuild` shown instead.
    const std::vector<Row>& builds() const { return _builds; }
    const std::shared_ptr<engine::JTextField>& noBuild() const { return _noBuild; }
    // Hero experience, then score.
    const std::vector<Row>& awards() const { return _awards; }
    const std::shared_ptr<YellowButton>& button() const { return _button; }
    const std::shared_ptr<CloseButton>& closeButton() const { return _close; }

private:
    double addSection(const std::string& titleKey, double y);
    Row addRow(const std::string& url, const std::string& text, double y);

    uint32_t _level = 0;
    std::string _chestUrl;
    std::shared_ptr<rt::Sprite> _frame;
    std::shared_ptr<engine::JTextField> _title;
    Row _chest;
    std::shared_ptr<engine::JTextField> _chestCount;
    std::vector<Row> _builds;
    std::shared_ptr<engine::JTextField> _noBuild;
    std::vector<Row> _awards;
    std::vector<std::shared_ptr<engine::JTextField>> _sectionTitles;
    std::shared_ptr<YellowButton> _button;
    std::shared_ptr<CloseButton> _close;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
