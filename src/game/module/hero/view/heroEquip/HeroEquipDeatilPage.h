#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/ViewBaseSkin.h"

namespace engine {
class JTextField;
}

namespace game {

class TitleRed;

// The selected piece: its name, quality and required hero level, and its
// attributes in two columns, economy (effects of the 20xx and 23xx ranges)
// on the left and war on the right.
class HeroEquipDeatilPage : public engine::ViewBaseSkin {
public:
    static constexpr double RIBBON_HEIGHT = 50, CAPTION_HEIGHT = 36, LINE_HEIGHT = 30;

    HeroEquipDeatilPage(double width, double height);

    void update(const std::string& id);

    const std::shared_ptr<TitleRed>& ribbon() const { return _ribbon; }
    const std::shared_ptr<engine::JTextField>& quality() const { return _quality; }
    const std::shared_ptr<engine::JTextField>& level() const { return _level; }
    // The attribute lines of each column: economy 0, war 1.
    const std::vector<std::shared_ptr<rt::DisplayObject>>& column(size_t which) const {
        return _columns[which];
    }

    void dispose() override;

protected:
    void initilize() override;

private:
    void clearLines();

    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<engine::JTextField> _quality, _level;
    std::vector<std::shared_ptr<rt::DisplayObject>> _columns[2];
    double _linesTop = 0;
};

}  // namespace game
