/*
 * Shows one equipment piece as a header row above two columns of attribute lines. The fixed parts
 * are laid out once in initilize, which also records where the lines start; update then looks the
 * piece up by id, finds its configuration row and rebuilds the lines. Each line goes into the
 * economy or war column by its effect number, and the column's current length gives its height on
 * the page. The lines are kept in _columns so that the next update can remove them.
 */
#include "game/module/hero/view/heroEquip/HeroEquipDeatilPage.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/type/EquipColorType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/hero/view/heroEquip/AttributeEntry.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

constexpr double EDGE = 10, LINE_MARGIN = 15;
// The level text takes what its words need on one line, up to this part of the left half; the name's
// ribbon has the rest.
constexpr double MOST_LEVEL_SHARE = 0.6, LEVEL_PADDING = 8, LEVEL_SIZE = 18;
// The widest level text: a level of two digits.
constexpr const char* WIDEST_LEVEL = "99";

std::shared_ptr<engine::JTextField> words(double width, double height, const std::string& text) {
    auto field = std::make_shared<engine::JTextField>(width, height, text, 0xFFFFFF);
    field->setTouchable(false);
    return field;
}

// Dividing by 100 drops the last two digits: 2015 gives 20 and 2301 gives 23, both economy, while
// 2101 gives 21 and counts as war.
bool isEconomy(uint32_t effectType) {
    const uint32_t range = effectType / 100;
    return range == 20 || range == 23;
}

}  // namespace

HeroEquipDeatilPage::HeroEquipDeatilPage(double width, double height) : engine::ViewBaseSkin(width, height) {}

void HeroEquipDeatilPage::initilize() {
    const double half = _viewWidth / 2;
    // A throwaway field, never added to the page, measures the widest level text so the split
    // between ribbon and level needs no later change. With a half of 300 and words 70 wide, the
    // level gets min(180, 78) = 78 and the ribbon 222.
    auto widest = words(half, RIBBON_HEIGHT, languageText("tempWord142") + WIDEST_LEVEL);
    widest->setFontSize(LEVEL_SIZE);
    // Wrapping has to be off, or the measured width would be that of a broken line.
    widest->setWordWrap(false);
    const double levelWidth = std::min(half * MOST_LEVEL_SHARE, widest->textWidth() + LEVEL_PADDING);
    widest->dispose();
    const double ribbon = half - levelWidth;
    _ribbon = std::make_shared<TitleRed>(languageText("tempWord140"), ribbon, ribbon);
    addChild(_ribbon);
    _level = words(levelWidth, RIBBON_HEIGHT, "lv");
    _level->setFontSize(LEVEL_SIZE);
    _level->setX(ribbon);
    addChild(_level);
    if (auto box = engine::SkinAssets::s9("s9_titleBg", half, RIBBON_HEIGHT)) {
        box->setX(half);
        box->setTouchable(false);
        addChild(box);
    }
    _quality =
        words(half, RIBBON_HEIGHT, languageText("heroAndSkill.hero.quality") + languageText("tempWord141"));
    _quality->setX(half);
    addChild(_quality);
    const char* captions[2] = {"heroAndSkill.hero.economicsAdd", "heroAndSkill.hero.warAdd"};
    for (size_t i = 0; i < 2; ++i) {
        auto caption = words(half, CAPTION_HEIGHT, languageText(captions[i]));
        caption->setX(double(i) * half);
        caption->setY(RIBBON_HEIGHT + EDGE);
        addChild(caption);
    }
    // Ribbon, gap and captions make 50 + 10 + 36 = 96; the frame and the attribute lines both
    // start from here.
    _linesTop = RIBBON_HEIGHT + EDGE + CAPTION_HEIGHT;
    if (auto frame =
            engine::SkinAssets::s9("s9_FrameRect", _viewWidth, std::max(1.0, _viewHeight - _linesTop))) {
        frame->setY(_linesTop);
        frame->setTouchable(false);
        addChild(frame);
    }
}

void HeroEquipDeatilPage::update(const std::string& id) {
    // Old lines go first, so an id without a piece or row leaves both columns empty.
    clearLines();
    auto piece = EquipInfoData::getInstance().getEquipInfoVo(id);
    auto row = piece ? ForgeLogic::getEquipIdVo(piece->idEquipType) : nullptr;
    if (!row || !_ribbon) return;
    _ribbon->setText(TypeTexts::dbName(row->tpeyName));
    _quality->setText(languageText("heroAndSkill.hero.quality") + EquipColorType::getEquipColor(row->color));
    _level->setText(languageText("tempWord142") + std::to_string(row->limit_lev));
    const double half = _viewWidth / 2, width = std::max(1.0, half - 2 * LINE_MARGIN);
    for (const auto& [effect, value] : ForgeLogic::getEquipIncrement(*row)) {
        const size_t which = isEconomy(effect) ? 0 : 1;
        auto line = attributeEntry(width, LINE_HEIGHT, effect, value);
        // The column's size before the push is the line's position in it. The third war line has
        // which 1 and size 2, so it sits at x = half + 15 and y = 96 + 10 + 2 * 30 = 166.
        line->setX(double(which) * half + LINE_MARGIN);
        line->setY(_linesTop + EDGE + double(_columns[which].size()) * LINE_HEIGHT);
        addChild(line);
        _columns[which].push_back(line);
    }
}

// Takes the lines off the page as well as out of the vectors; emptying the vectors alone would
// leave them on display as children.
void HeroEquipDeatilPage::clearLines() {
    for (auto& column : _columns) {
        for (auto& line : column) line->removeFromParent(true);
        column.clear();
    }
}

void HeroEquipDeatilPage::dispose() {
    clearLines();
    _ribbon.reset();
    _quality.reset();
    _level.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
