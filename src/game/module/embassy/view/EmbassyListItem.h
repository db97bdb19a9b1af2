#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class GreenButton;

// One reinforcement stationed in the city, 130 high: the sender's portrait,
// who sent it to which city, its troops, and a button that shows its troops.
// Its data is the march id as decimal text; without the record it stays blank.
class EmbassyListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 130;
    static constexpr const char* LOOK_BUTTON = "embassyLookButton";

    EmbassyListItem(double width, std::function<void(const std::string&)> onLook);
    ~EmbassyListItem() override;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& desText() const { return _des; }
    const std::shared_ptr<engine::JTextField>& armyText() const { return _army; }
    const std::shared_ptr<GreenButton>& lookButton() const { return _look; }

    void dispose() override;

private:
    void blank();

    double _width;
    std::function<void(const std::string&)> _onLook;
    std::string _id;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _des;
    std::shared_ptr<engine::JTextField> _army;
    std::shared_ptr<GreenButton> _look;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
