/*
 * Writes the bonus list as rows of fixed height from top to bottom. `heading` and `line` place
 * their texts at `_bottom` and then push it down, so the order of calls in `fill` is the order on
 * the screen and nothing is moved afterwards. `fill` asks each source in turn; gems, skills and
 * researches are looked up by the effect types named in the army row, while the VIP and building
 * sections don't use them.
 */
#include "game/module/barback/view/BarbackSummonAttDeatilPage.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/display/JTextField.h"
#include "game/configs/database/vo/ArmyTypeCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/type/BuildType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/logic/AcademyLogic.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/forge/logic/GemLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double LINE_HEIGHT = 24;
constexpr double HEADING_HEIGHT = 28;
constexpr double GAP = 5;
constexpr double FONT = 16;
constexpr uint32_t HEADING_COLOUR = 0xFEE9BC;
constexpr uint32_t LINE_COLOUR = 0x49200C;
constexpr uint32_t VALUE_COLOUR = 0x21682E;
constexpr uint32_t WALL_UNITS = 4;

// Splits `showrate` at the underscores and drops empty parts: "3__7_" gives "3" and "7", and an
// empty text gives no types.
std::vector<std::string> effectTypes(const ArmyTypeCfgVo& row) {
    std::vector<std::string> types;
    std::stringstream in(row.showrate);
    for (std::string part; std::getline(in, part, '_');)
        if (!part.empty()) types.push_back(part);
    return types;
}

// Default stream formatting leaves out trailing zeros, so 5 reads "+5%" and 12.5 reads "+12.5%".
std::string percent(double value) {
    std::ostringstream out;
    out << "+" << value << "%";
    return out.str();
}

}  // namespace

BarbackSummonAttDeatilPage::BarbackSummonAttDeatilPage(double width, double height,
                                                       std::shared_ptr<const ArmyTypeCfgVo> row)
    : engine::JScrollContainer(width, height), _row(std::move(row)), _width(width) {
    _title = std::make_shared<TitleRed>(TypeTexts::word("barBackSkin.add"), std::min(width, 300.0),
                                        std::min(width, 300.0));
    _title->setX((width - _title->width()) / 2);
    addChild(_title);
    // The first row starts 10 below the ribbon. This has to be set before `fill` runs, as its rows
    // are placed from here.
    _bottom = _title->height() + 10;
    _registration = InterFaceRegistration(this);
    if (EquipInfoData::getInstance().isGetListBo) fill();
}

void BarbackSummonAttDeatilPage::update() {
    fill();
}

// From a page width of 480 on the names get the full 350. A width of 400 leaves 400 - 30 - 100 =
// 270, and the value column moves left with it.
double BarbackSummonAttDeatilPage::lineWidth() const {
    // A narrow list keeps the value column inside it.
    return std::max(1.0, std::min(LINE_WIDTH, _width - LEFT - VALUE_WIDTH));
}

// The strip spans the name and value columns and is added before the text, so the text is drawn
// over it. A heading uses up 33 of height with its gap.
void BarbackSummonAttDeatilPage::heading(const std::string& key) {
    auto strip = std::make_shared<rt::Quad>(lineWidth() + VALUE_WIDTH, HEADING_HEIGHT, 0x5A2A10);
    strip->setX(LEFT);
    strip->setY(_bottom);
    strip->setTouchable(false);
    addChild(strip);
    auto text = std::make_shared<engine::JTextField>(lineWidth(), HEADING_HEIGHT, TypeTexts::word(key),
                                                     HEADING_COLOUR);
    text->setFontSize(FONT);
    text->setHAlign(rt::HAlign::Left);
    text->setX(LEFT + 10);
    text->setY(_bottom);
    text->setTouchable(false);
    addChild(text);
    _texts.push_back(text);
    _bottom += HEADING_HEIGHT + GAP;
}

void BarbackSummonAttDeatilPage::line(const std::string& name, const std::string& value) {
    auto text = std::make_shared<engine::JTextField>(lineWidth(), LINE_HEIGHT, name, LINE_COLOUR);
    text->setFontSize(FONT);
    text->setHAlign(rt::HAlign::Left);
    text->setX(LEFT);
    text->setY(_bottom);
    text->setTouchable(false);
    addChild(text);
    _texts.push_back(text);
    // An entry without a value gets no second field. Where there is one it is stored right after
    // its name, which gives `texts` its reading order.
    if (!value.empty()) {
        auto number = std::make_shared<engine::JTextField>(VALUE_WIDTH, LINE_HEIGHT, value, VALUE_COLOUR);
        number->setFontSize(FONT);
        number->setX(LEFT + lineWidth());
        number->setY(_bottom);
        number->setTouchable(false);
        addChild(number);
        _texts.push_back(number);
    }
    _bottom += LINE_HEIGHT + GAP;
}

void BarbackSummonAttDeatilPage::fill() {
    if (_filled || !_row) return;
    // Set before the rows are made: every later `update` returns at once instead of adding the
    // list a second time. Without an army row the flag stays clear and the list stays empty.
    _filled = true;
    const std::vector<std::string> types = effectTypes(*_row);
    const std::vector<int32_t> gems = EquipInfoData::getInstance().getAllStore(types);
    if (!gems.empty()) {
        heading("barBackSkin.storeAdd");
        for (int32_t gem : gems) {
            auto item = GemLogic::getItemCfgVo(uint32_t(gem));
            // A gem with no item row is shown by its number, so the line is never dropped.
            line(item ? TypeTexts::dbName(item->name) : std::to_string(gem));
        }
    }
    const auto skills = HeroLogic::getAllSkill(types);
    if (!skills.empty()) {
        heading("barBackSkin.heroAdd");
        for (const auto& skill : skills) line(TypeTexts::dbName(skill.name), percent(double(skill.value)));
    }
    const auto researches = AcademyLogic::getAllArmyUp(types);
    if (!researches.empty()) {
        heading("barBackSkin.techAdd");
        for (const auto& research : researches)
            line(TypeTexts::dbName(research.name), percent(research.value));
    }
    // These texts come ready made and go in without a value.
    if (VIPLogic::getInstance().isVip()) {
        heading("barBackSkin.vipAdd");
        for (const std::string& text : VIPLogic::getInstance().getAllArmyUp()) line(text);
    }
    // The manor and wall lines belong to this section, so they also need the barracks at level 5,
    // besides their own building at level 21. The wall line is further limited to army rows whose
    // `original_type` is 4. The lines name the building and the effect and give no amount.
    if (CityLogic::isHaveBuild(BuildType::BARRACKS, BARRACKS_LEVEL)) {
        heading("barBackSkin.buildAdd");
        line(BuildType::getName(BuildType::BARRACKS) + " " + TypeTexts::word("barBackSkin.armyDef"));
        if (CityLogic::isHaveBuild(BuildType::MANOR, HIGH_LEVEL))
            line(BuildType::getName(BuildType::MANOR) + " " + TypeTexts::word("barBackSkin.armyAtt"));
        if (_row->original_type == WALL_UNITS && CityLogic::isHaveBuild(BuildType::WALL, HIGH_LEVEL))
            line(BuildType::getName(BuildType::WALL) + " " + TypeTexts::word("barBackSkin.warAtt"));
    }
}

std::vector<std::string> BarbackSummonAttDeatilPage::texts() const {
    std::vector<std::string> all;
    for (const auto& text : _texts) all.push_back(text->text());
    return all;
}

void BarbackSummonAttDeatilPage::dispose() {
    // Released first, so that an equipment change can't call `update` while the list is being
    // taken down. The fields and the title are only let go here; the rest is left to the base.
    _registration.reset();
    _texts.clear();
    _title.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
