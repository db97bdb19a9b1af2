/*
 * Lays out one icon-and-text row per figure of a building kind and fills the rows with current
 * values. The constructor only stores its arguments; the first initLevel() with a non-zero level
 * calls build(), and later calls rewrite the texts of the same rows. The kind's rows, _rows and
 * _values run in parallel, so one index means the same figure in all three.
 */
#include "game/module/resourceBuildings/view/ResourcePage.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/customUI/others/LightTitleIconText.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/resourceBuildings/view/ResourceKind.h"
#include "game/utils/HundredthsText.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double ROW_WIDTH_SHARE = 0.6;
// Together with the width share this centres the rows: a page 500 wide gets rows 300 wide starting
// at 100, which leaves 100 on the right.
constexpr double ROW_LEFT_SHARE = 0.2;
constexpr double TOP = 20;
constexpr const char* ROW_BG = "s9_bgNongchangshuju";
constexpr const char* ROW_ICON = "img_RType_";

// The title of a row: the bonus row drops the first "%" of its effect text.
std::string titleOf(const ResourceRow& row) {
    std::string title = TypeTexts::word(row.titleKey);
    if (row.source == ResourceRow::Source::TRAIN_BONUS) {
        const size_t percent = title.find('%');
        // Only the first percent sign goes, and a title without one is left as it is.
        if (percent != std::string::npos) title.erase(percent, 1);
    }
    return title;
}

}  // namespace

ResourcePage::ResourcePage(const ResourceKind& kind, double width, double height)
    : engine::JScrollContainer(width, height), _kind(kind), _width(width) {}

void ResourcePage::build() {
    const double rowWidth = _width * ROW_WIDTH_SHARE;
    // The rows take their height from their icon: the first row's picture (a small HUD icon) is drawn at
    // the size of the others' so that its title and value read at the same size as theirs.
    const auto standard = engine::SkinAssets::image(ROW_ICON);
    double y = TOP;
    for (size_t i = 0; i < _kind.rows.size(); ++i) {
        const ResourceRow& spec = _kind.rows[i];
        auto row =
            std::make_shared<TitleIconText>(rowWidth, 0, titleOf(spec), std::string(ROW_ICON), ROW_BG, false);
        if (i == 0) {
            // Only the first row swaps in its own icon factory, and it does so before
            // initialize(). The name and the standard image are captured by value, so the function
            // does not depend on this loop's variables. Without a usable standard size the icon
            // keeps its own.
            row->defatultIconCreateFunc = [name = std::string(spec.image), standard] {
                auto icon = engine::SkinAssets::image(name);
                if (standard && standard->width() > 0 && standard->height() > 0) {
                    icon->setWidth(standard->width());
                    icon->setHeight(standard->height());
                }
                return icon;
            };
        }
        row->initialize();
        if (i > 0) row->setUrl(spec.image);
        lightenTitleIconText(*row);
        row->setX(_width * ROW_LEFT_SHARE);
        row->setY(y);
        addChild(row);
        // The next position uses the row's real height: a first row 40 high at 20 puts the second
        // at 20 + 40 + 30 = 90.
        y += row->height() + ROW_GAP;
        _rows.push_back(row);
    }
}

void ResourcePage::initLevel(uint32_t level) {
    // Level 0 changes nothing: no rows are built, and rows already shown keep their last texts.
    if (level == 0) return;
    if (_rows.empty()) build();
    const auto player = CityData::player;
    // Old texts are cleared first, so _values has one entry for each row of the kind before the
    // loop fills them.
    _values.assign(_kind.rows.size(), std::string());
    for (size_t i = 0; i < _kind.rows.size() && i < _rows.size(); ++i) {
        const ResourceRow& spec = _kind.rows[i];
        TitleIconText& row = *_rows[i];
        switch (spec.source) {
            case ResourceRow::Source::OUTPUT: {
                const auto levelRow = CityLogic::getBuildLevelData(_kind.type, level);
                // A level without a data row shows 0.
                _values[i] = std::to_string(levelRow ? levelRow->effectvalue2 : 0);
                break;
            }
            case ResourceRow::Source::ATTRIBUTE:
                _values[i] = std::to_string(player ? player->userAtts.get(spec.attribute) : 0);
                break;
            case ResourceRow::Source::ARMY_USE: {
                const std::string use = player ? player->armyUse.toString() : std::string("0");
                // The plain text goes to _values and the coloured markup to the row: a use of
                // "120" is stored as "-120" and shown in red, while "0" gets neither sign nor
                // colour.
                _values[i] = use == "0" ? use : "-" + use;
                if (use == "0")
                    row.setHtmlValue(use);
                else
                    row.setHtmlValue("<font color='#ff0000'>-" + use + "</font>");
                // Skips the shared setHtmlValue() after the switch, which would replace the red
                // markup with the plain text.
                continue;
            }
            case ResourceRow::Source::TRAIN_BONUS:
                _values[i] = HundredthsText::percent(player ? player->trainArmyAdd : 0);
                break;
        }
        // Numbers come from whole figures: the text form prints the same digits.
        row.setHtmlValue(_values[i]);
    }
}

void ResourcePage::dispose() {
    _rows.clear();
    engine::JScrollContainer::dispose();
}

}  // namespace game
