#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JScrollContainer.h"

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

// The barracks' detail page: the player's troops with their upkeep, each
// troop type with its count and upkeep, the barracks' figures by level with
// the current level marked, the training figures and the special figures.
// Built once; its fixed texts come from the language node "Barback".
class DeatilBarrackInfoPage : public engine::JScrollContainer {
public:
    DeatilBarrackInfoPage(double width, double height, uint32_t subject, uint32_t level, uint32_t bot = 0);

    const std::shared_ptr<engine::JTextField>& intro() const { return _intro; }
    // The figure lines (troops, upkeep, then the training lines), label and figure.
    const std::vector<std::shared_ptr<engine::JTextField>>& lines() const { return _lines; }
    const std::shared_ptr<engine::JOpenList>& troopList() const { return _troopList; }
    const std::shared_ptr<engine::JOpenList>& levelTable() const { return _levelTable; }
    const std::shared_ptr<engine::JOpenList>& specialTable() const { return _specialTable; }

    // The training bonus, kept in hundredths of a percent: 1550 reads "15.5%".
    static std::string bonusText(uint32_t trainArmyAdd);
    // The share of training time the bonus saves: 1500 reads "-13%", 0 "-0%".
    static std::string savedText(uint32_t trainArmyAdd);

    void dispose() override;

private:
    double ribbon(const std::string& text, double y);
    double line(const std::string& label, const std::string& figure, double y, int band);

    double _width;
    std::shared_ptr<engine::JTextField> _intro;
    std::vector<std::shared_ptr<engine::JTextField>> _lines;
    std::shared_ptr<engine::JOpenList> _troopList;
    std::shared_ptr<engine::JOpenList> _levelTable;
    std::shared_ptr<engine::JOpenList> _specialTable;
};

}  // namespace game
