/*
 * Builds one table row out of the entry list handed over at construction, with the row's index
 * choosing the entry. setIndex does all the drawing: it removes the old cells and background,
 * makes new ones for the entry, sizes the background to the tallest cell and adds everything to
 * the title. The title is used unchecked, so it must exist before a valid index arrives.
 */
#include "game/module/deatilInfopage/generalpage/DeatilInfoListItem.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/Quad.h"

namespace game {
namespace {

constexpr double ROW_HEIGHT = 34;
constexpr double TEXT_SIZE = 18;
constexpr uint32_t GREEN = 0x2E7D45;

}  // namespace

// At least one part is kept because setIndex divides the width by this number.
DeatilInfoListItem::DeatilInfoListItem(double width, uint32_t currentLevel,
                                       std::vector<BuildDetailLogic::Entry> entries, uint32_t parts,
                                       bool isCenter)
    : _width(width),
      _currentLevel(currentLevel),
      _entries(std::move(entries)),
      _parts(std::max(1u, parts)),
      _center(isCenter) {}

// Once a "|" is found, every piece gets a line break, the last one included: "a|b" becomes "a",
// break, "b", break. A text without "|" comes back unchanged, with no break added.
std::string DeatilInfoListItem::figureText(const std::string& key) {
    std::string text = TypeTexts::dbName(key);
    if (text.find('|') == std::string::npos) return text;
    std::string lines;
    size_t start = 0;
    for (size_t bar = text.find('|');; bar = text.find('|', start)) {
        lines += text.substr(start, bar == std::string::npos ? std::string::npos : bar - start) + "\n";
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return lines;
}

void DeatilInfoListItem::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    for (const auto& cell : _cells) cell->removeFromParent(true);
    _cells.clear();
    if (_bg) _bg->removeFromParent(true);
    _bg.reset();
    // An index outside the entries leaves the row without cells or background.
    if (value < 0 || size_t(value) >= _entries.size()) return;
    const BuildDetailLogic::Entry& entry = _entries[size_t(value)];
    const double levelWidth = _width / _parts;
    auto level = std::make_shared<engine::JTextField>(levelWidth, ROW_HEIGHT, entry.level, 0xFFFFFF);
    level->setFontSize(TEXT_SIZE);
    _cells.push_back(level);
    // At width 400 with four parts the level cell takes 100, so three figures get 100 each and two
    // get 150 each. An entry without figures keeps just its level cell and skips the division by
    // zero.
    const double share = entry.figures.empty() ? 0 : (_width - levelWidth) / double(entry.figures.size());
    double height = ROW_HEIGHT;
    for (size_t i = 0; i < entry.figures.size(); ++i) {
        auto cell =
            std::make_shared<engine::JTextField>(share, ROW_HEIGHT, figureText(entry.figures[i]), 0xFFFFFF);
        cell->setFontSize(TEXT_SIZE);
        cell->setHAlign(_center ? rt::HAlign::Center : rt::HAlign::Left);
        cell->setAutoSize(rt::AutoSize::Vertical);
        cell->setX(levelWidth + share * double(i));
        // The cell grows vertically with its text, so its height is read after the text and
        // auto-size are set; ROW_HEIGHT is the minimum.
        height = std::max(height, cell->height());
        _cells.push_back(cell);
    }
    // The levels are compared as text, so a range label such as "6~10" is never marked.
    _marked = _parts == 4 && entry.level == std::to_string(_currentLevel);
    if (_marked)
        _bg = std::make_shared<rt::Quad>(_width, height, GREEN);
    else {
        _bg = std::make_shared<rt::Quad>(_width, height, value % 2 == 0 ? 0xFFFFFF : 0x808080);
        _bg->setAlpha(value % 2 == 0 ? 0.1 : 0.3);
    }
    // The background goes in first so that the cells are drawn over it.
    _title->addChild(_bg);
    for (const auto& cell : _cells) _title->addChild(cell);
    reBoundViewRect();
}

void DeatilInfoListItem::dispose() {
    _cells.clear();
    _bg.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
