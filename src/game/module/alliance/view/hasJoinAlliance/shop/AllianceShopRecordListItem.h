#pragma once

#include <any>
#include <array>
#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

// One line of a shop record in three columns: a member's contribution
// (kind 1, data: the line's key) or a purchase (kind 2, data: its position).
class AllianceShopRecordListItem : public engine::JOpenListItem {
public:
    static constexpr int CONTRIBUTION = 1;
    static constexpr int PURCHASE = 2;
    static constexpr double HEIGHT = 40;

    AllianceShopRecordListItem(int kind, double width) : _kind(kind), _width(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    const std::array<std::shared_ptr<engine::JTextField>, 3>& columns() const { return _columns; }

    void dispose() override;

private:
    int _kind;
    double _width;
    std::array<std::shared_ptr<engine::JTextField>, 3> _columns;
};

}  // namespace game
