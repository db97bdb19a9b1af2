/*
 * Builds the gem dialog from top to bottom with a running y: name, short line, two column
 * headings, one striped row per bonus and a closing line. The base class draws the frame from the
 * parameters first, and the rest is placed against the width and top line it leaves.
 */
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneDetailInfoSuspendPage.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/others/Jline.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/type/BuildEffectType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/forge/logic/GemLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// Margin on either side, the amount by which the line under the name is shorter than the content,
// and the height of the column headings.
constexpr double SIDE = 30, LINE_LESS = 200, HEAD_HEIGHT = 36;
constexpr uint32_t DIVIDER_COLOUR = 0x8A7650;

// Makes a text that ignores touches; the width is held to at least 1.
std::shared_ptr<engine::JTextField> text(double width, double height, const std::string& value, double size,
                                         uint32_t color = 0xFFFFFF) {
    auto field = std::make_shared<engine::JTextField>(std::max(1.0, width), height, value, color);
    field->setFontSize(size);
    field->setTouchable(false);
    return field;
}

}  // namespace

void ForgeGemstoneDetailInfoSuspendPage::showRender(const std::any& data) {
    engine::RenderParams params;
    // Works on a copy, so the caller's parameters keep their own title and size. Data of another
    // type leaves the set empty.
    if (const auto* given = engine::RenderParams::from(data)) params = *given;
    const std::string id = params.text("id");
    params.set("title", languageText("forge.gemstone"));
    params.set("renderWidth", RENDER_WIDTH);
    params.set("renderHeight", RENDER_HEIGHT);
    // Title and size have to be set before this call, as the base reads them from the parameters
    // it is given.
    AlertDefaultRender::showRender(params);

    auto item = ItemInfoData::getInstance().getItemVoById(id);
    const uint32_t type = item ? uint32_t(item->itemType) : 0;
    // Both the item and its config row may be absent; the name is then an empty text that still
    // takes its height.
    auto row = item ? GemLogic::getItemCfgVo(type) : nullptr;
    // Content starts 6 below the frame's top line, or at 50 when there is no such line.
    double y = _lineTop ? _lineTop->y() + 6 : 50;
    const double width = _renderWidth - 2 * SIDE;
    _name = text(width, NAME_HEIGHT, row ? TypeTexts::dbName(row->name) : std::string(), 24, 0xFFE27A);
    _name->setX(SIDE);
    _name->setY(y);
    addChild(_name);
    y += NAME_HEIGHT;
    auto line = std::make_shared<Jline>(std::max(1.0, width - LINE_LESS));
    // Half of the shortening goes to each side, which centres the line: with a render width of 540
    // the content is 480 wide, and the line is 280 long from x 130 to 410.
    line->setX(SIDE + LINE_LESS / 2);
    line->setY(y);
    addChild(line);
    y += 6;
    const char* heads[2] = {"forge.addType", "forge.addTypeNum"};
    for (int i = 0; i < 2; ++i) {
        auto head = text(width / 2, HEAD_HEIGHT, languageText(heads[i]), 20, 0xFFE27A);
        head->setX(SIDE + width / 2 * i);
        head->setY(y);
        addChild(head);
    }
    y += HEAD_HEIGHT;
    // For a gem that has left the bag the dialog ends here, with the headings but no bonus rows.
    if (!item) return;
    // One row per effect and value pair, 44 apart, so with three bonuses the closing line lies 132
    // below the first row's top.
    for (const auto& [effect, value] : GemLogic::getTypeId(id, GemLogic::GEM_KIND)) {
        addRow(y, BuildEffectType::getEffectTypeDes(effect, 0, false), value);
        y += ROW_HEIGHT;
    }
    auto last = std::make_shared<Jline>(std::max(1.0, width));
    last->setX(SIDE);
    last->setY(y);
    addChild(last);
}

// Draws one bonus row at y and records its two texts. The backgrounds are added before the texts
// so that the texts lie over them.
void ForgeGemstoneDetailInfoSuspendPage::addRow(double y, const std::string& effect,
                                                const std::string& value) {
    const double width = _renderWidth - 2 * SIDE;
    auto top = std::make_shared<Jline>(width);
    top->setX(SIDE);
    top->setY(y);
    addChild(top);
    const char* halves[2] = {"s9_titleYellowLeft", "s9_titleYellowRight"};
    for (int i = 0; i < 2; ++i) {
        // A half whose skin cannot be had is left out; the row still gets its divider and texts.
        if (auto half = engine::SkinAssets::s9(halves[i], width / 2, ROW_HEIGHT - 2)) {
            half->setX(SIDE + width / 2 * i);
            half->setY(y + 2);
            half->setTouchable(false);
            addChild(half);
        }
    }
    auto divider = std::make_shared<rt::Quad>(2, ROW_HEIGHT - 2, DIVIDER_COLOUR);
    divider->setTouchable(false);
    // Moved left by 1 so that the divider, 2 wide, straddles the middle: for a content width of
    // 480 it covers x 269 to 271.
    divider->setX(SIDE + width / 2 - 1);
    divider->setY(y + 2);
    addChild(divider);
    auto name = text(width / 2, ROW_HEIGHT - 2, effect, TEXT_SIZE);
    auto amount = text(width / 2, ROW_HEIGHT - 2, value, TEXT_SIZE);
    name->setX(SIDE);
    amount->setX(SIDE + width / 2);
    for (const auto& field : {name, amount}) {
        field->setY(y + 2);
        addChild(field);
    }
    _rows.emplace_back(name, amount);
}

void ForgeGemstoneDetailInfoSuspendPage::dispose() {
    // These are extra references to children of the dialog; they are let go before the base class
    // tears it down.
    _rows.clear();
    _name.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
