#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class Scale9Image;
}  // namespace rt

namespace game {

// A research category in the academy's list: its picture and name and,
// while the city hall is below the level that opens it, a red line saying
// which level that is. A tap opens the category's tree (nothing while a
// tree is open); the list then makes the row dispatch "triggered".
class AcdemyListItem : public engine::JOpenListItem {
public:
    static constexpr const char* TRIGGERED = "triggered";

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void onClick() override;
    // An odd row stands on two striped halves.
    void setIndex(int value) override;
    uint32_t category() const { return _category; }
    bool closed() const { return _closed; }

    double getWidth() const override;
    double getHeight() const override;
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& conditionText() const { return _condition; }
    const std::vector<std::shared_ptr<rt::Scale9Image>>& stripes() const { return _stripes; }

    // Opens the tree of a category (shaded while `noOpen`); nothing while one is open.
    static void openTree(uint32_t category, bool noOpen);

    void dispose() override;

private:
    uint32_t _category = 0;
    bool _closed = false;
    void showStripes();

    std::shared_ptr<rt::Image> _bg;
    std::vector<std::shared_ptr<rt::Scale9Image>> _stripes;
    std::shared_ptr<engine::JIcon> _icon;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _condition;
};

}  // namespace game
