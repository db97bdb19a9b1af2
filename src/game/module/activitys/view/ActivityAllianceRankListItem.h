#pragma once

#include <memory>

#include "engine/display/JOpenListItem.h"

namespace engine {
class JTextField;
}

namespace game {

// One place of the alliance ranking, 60 high on a yellow frame; its data is
// the place (u32), whose stored line it shows, or nothing without one.
class ActivityAllianceRankListItem : public engine::JOpenListItem {
public:
    static constexpr double HEIGHT = 60;

    explicit ActivityAllianceRankListItem(double width) : _width(width) {}

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    double getWidth() const override { return _width; }
    double getHeight() const override { return HEIGHT; }

    const std::shared_ptr<engine::JTextField>& text(int i) const { return _texts[i]; }

    void dispose() override;

private:
    double _width;
    std::shared_ptr<engine::JTextField> _texts[3];
};

}  // namespace game
