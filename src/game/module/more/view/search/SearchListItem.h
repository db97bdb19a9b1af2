#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class RedButton;

// One search result, 120 high: a player (portrait, name, signature, power
// and kills, with a comment and a view button) or an alliance (emblem,
// "[initials]name", headline, power and kills, with a view button). Its data
// is the player's or the alliance's id; without a record it stays blank.
class SearchListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 120;
    static constexpr double BUTTON_WIDTH = 110;
    static constexpr double BUTTON_HEIGHT = 46;
    static constexpr const char* COMMENT_BUTTON = "searchCommentButton";
    static constexpr const char* VIEW_BUTTON = "searchViewButton";
    // What the page tells its rows: their width, and their kind, 0 players or
    // 1 alliances, which the page's tabs change while the rows live.
    struct Settings {
        double _w = 600;
        int _type = 0;
    };

    explicit SearchListItem(std::shared_ptr<const Settings> settings)
        : _settings(std::move(settings)), _w(_settings->_w) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _w; }
    double getHeight() const override { return HEIGHT; }

    uint32_t id() const { return _id; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& lineText() const { return _line; }
    const std::shared_ptr<engine::JTextField>& powerText() const { return _power; }
    const std::shared_ptr<engine::JTextField>& killText() const { return _kill; }
    const std::shared_ptr<GreenButton>& commentButton() const { return _comment; }
    const std::shared_ptr<RedButton>& viewButton() const { return _view; }

    void dispose() override;

private:
    // No id, no texts, no buttons: a recycled row, or one without a record.
    void blank();
    void showPlayer(uint32_t id);
    void showAlliance(uint32_t id);
    void setIcon(const std::string& url, double scale);
    void onComment();
    void onView();

    std::shared_ptr<const Settings> _settings;
    double _w;
    uint32_t _id = 0;
    int _shownType = 0;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _line;
    std::shared_ptr<engine::JTextField> _power;
    std::shared_ptr<engine::JTextField> _kill;
    std::shared_ptr<GreenButton> _comment;
    std::shared_ptr<RedButton> _view;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
