#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JImage;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;
class JSrocllText;

// An alliance offered for joining (data: its id in the alliance-list
// store, or in the search store while the join tab searches): emblem, initials and name, leader, kills, gift
// level, members of its limit and power, and one button that joins an open alliance at once or applies to a
// closed one. An application made waits disabled for the alliance's answer.
class AllianceJoinListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 130;
    static constexpr double BUTTON_WIDTH = 130;
    static constexpr double BUTTON_HEIGHT = 50;
    static constexpr const char* BUTTON_PREFIX = "alliance:join";

    explicit AllianceJoinListItem(double width) : _width(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    void onJoin();

    int32_t allianceId() const { return _id; }
    const std::shared_ptr<GreenButton>& joinButton() const { return _join; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& membersText() const { return _members; }
    const std::shared_ptr<engine::JTextField>& killsText() const { return _kills; }
    const std::shared_ptr<engine::JTextField>& powerText() const { return _power; }
    const std::shared_ptr<engine::JImage>& emblem() const { return _icon; }
    const std::shared_ptr<JSrocllText>& headline() const { return _headline; }

    void dispose() override;

private:
    struct Shown;
    static std::optional<Shown> recordOf(int32_t id);

    double _width;
    int32_t _id = 0;
    std::shared_ptr<engine::JImage> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _leader;
    std::shared_ptr<engine::JTextField> _kills;
    std::shared_ptr<engine::JTextField> _giftLevel;
    std::shared_ptr<engine::JTextField> _members;
    std::shared_ptr<engine::JTextField> _power;
    std::shared_ptr<JSrocllText> _headline;
    std::shared_ptr<GreenButton> _join;
    rt::ScopedListener _joinListener;
};

}  // namespace game
