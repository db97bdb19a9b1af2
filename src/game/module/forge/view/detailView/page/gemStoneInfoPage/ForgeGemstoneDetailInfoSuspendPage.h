#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/customUI/alert/AlertDefaultRender.h"

namespace engine {
class JTextField;
}

namespace game {

// The dialog of a held gem (parameter "id", its bag id): its name, and a
// row per attribute bonus with the effect's name and its value
// ("+2.5%"). A gem no longer in the bag shows its frame alone.
class ForgeGemstoneDetailInfoSuspendPage : public AlertDefaultRender {
public:
    static constexpr double RENDER_WIDTH = 540, RENDER_HEIGHT = 480;
    static constexpr double NAME_HEIGHT = 50, ROW_HEIGHT = 44, TEXT_SIZE = 16;

    void showRender(const std::any& data) override;

    const std::shared_ptr<engine::JTextField>& nameText() const { return _name; }
    // Each attribute row's effect name and value text.
    const std::vector<std::pair<std::shared_ptr<engine::JTextField>, std::shared_ptr<engine::JTextField>>>&
    rows() const {
        return _rows;
    }

    void dispose() override;

private:
    void addRow(double y, const std::string& effect, const std::string& value);

    std::shared_ptr<engine::JTextField> _name;
    std::vector<std::pair<std::shared_ptr<engine::JTextField>, std::shared_ptr<engine::JTextField>>> _rows;
};

}  // namespace game
