#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"

namespace engine {
class JOpenList;
class JTextField;
}  // namespace engine

namespace game {

class TitleRed;

// The general detail page of a building or technology: its introduction,
// the table of its figures by level with the current level marked, the
// special figures when the page has them, and for the prison the figures
// by range of levels. Built once.
class DeatilInfoPage : public engine::JScrollContainer {
public:
    DeatilInfoPage(double width, double height, uint32_t subject, uint32_t level, uint32_t bot = 0);

    const std::shared_ptr<engine::JTextField>& intro() const { return _intro; }
    const std::shared_ptr<engine::JOpenList>& levelTable() const { return _levelTable; }
    const std::shared_ptr<engine::JOpenList>& specialTable() const { return _specialTable; }
    const std::shared_ptr<engine::JOpenList>& rangeTable() const { return _rangeTable; }
    const std::vector<std::shared_ptr<engine::JTextField>>& headings() const { return _headings; }

    void dispose() override;

private:
    double heading(const std::string& text, double x, double width, double y, bool centred);
    void rule(double x, double top, double bottom);

    double _width;
    std::shared_ptr<engine::JTextField> _intro;
    std::shared_ptr<engine::JOpenList> _levelTable;
    std::shared_ptr<engine::JOpenList> _specialTable;
    std::shared_ptr<engine::JOpenList> _rangeTable;
    std::vector<std::shared_ptr<engine::JTextField>> _headings;
};

}  // namespace game
