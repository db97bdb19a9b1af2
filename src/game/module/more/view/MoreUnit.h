#pragma once

#include <memory>
#include <string>

#include "engine/display/JIcon.h"

namespace engine {
class JTextField;
}

namespace game {

// One cell of the menu: its icon, by address, centred on the icon ground
// and its caption under the ground; it fires "triggered" when tapped.
class MoreUnit : public engine::JIcon {
public:
    static constexpr double CAPTION_HEIGHT = 30;
    static constexpr double CAPTION_SIZE = 18;

    MoreUnit();

    void setText(const std::string& value);
    const std::shared_ptr<engine::JTextField>& caption() const { return _caption; }
    double cellWidth() const;
    // The ground and the caption.
    double cellHeight() const;

    void dispose() override;

protected:
    void initilize() override;

private:
    std::shared_ptr<engine::JTextField> _caption;
};

}  // namespace game
