#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/JOpenListItem.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JButton;
class JImage;
class JTextField;
}  // namespace engine

namespace game {

// One member (data: the user id): name, power and rank icon in three
// columns, and a button at the right end: the member actions in the own
// alliance, a mail to the member in another alliance's list or one reached
// through a profile. The player's own row has no button.
class AllianceMemberListItem : public engine::JOpenListItem {
public:
    static constexpr const char* BUTTON_PREFIX = "alliance:member";
    static constexpr double BUTTON_WIDTH = 110;
    // The row's size and its columns' width, given by the list that makes the row.
    AllianceMemberListItem(double width, double columnsWidth, double height)
        : _width(width), _columnsWidth(columnsWidth), h(height) {}

    // Rows for the mail, not the member actions: another alliance's list, or one seen through a profile.
    static bool mailMode();

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return h; }

    void setText1(const std::string& text);
    void setText2(const std::string& text);
    void setText3(const std::string&) {}
    void onButton();

    uint32_t memberId() const { return _id; }
    // Whether the row shows that member's record as the store holds it now, in the rows' mode.
    bool showsMember(uint32_t id) const;
    bool mailShown() const { return _mail; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    const std::shared_ptr<engine::JTextField>& powerText() const { return _power; }
    const std::shared_ptr<engine::JImage>& rankIcon() const { return _rank; }
    const std::shared_ptr<engine::JButton>& button() const { return _button; }

    void dispose() override;

private:
    void setMail(bool mail);

    double _width;
    double _columnsWidth;
    double h;
    uint32_t _id = 0;
    // What the row was filled from: the record's rank, power and name.
    uint32_t _rankShown = 0;
    uint64_t _powerShown = 0;
    std::string _nameShown;
    bool _mail = false;
    std::shared_ptr<engine::JTextField> _name;
    std::shared_ptr<engine::JTextField> _power;
    std::shared_ptr<engine::JImage> _rank;
    std::shared_ptr<engine::JButton> _button;
    rt::ScopedListener _buttonListener;
};

}  // namespace game
