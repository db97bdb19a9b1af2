#include "game/module/mainUI/view/activityInfo/SignAwardPage.h"

#include "engine/display/JIcon.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/ItemCfgLogic.h"
#include "game/data/MyStaticData.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "runtime/app/Log.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double CELL = 100 * 0.8;
constexpr uint32_t ACER = 300006;
constexpr uint32_t OWN_NAME_GROUP = 73;

}  // namespace

SignAwardPage::SignAwardPage(double width, double height) : _width(width) {
    auto header = std::make_shared<engine::JImage>();
    header->setUrl(HudSupport::word("activityInfo.signAwardPage.signAward"));
    header->setY(8);
    addChild(header);
    const double top = 8 + 165;
    const double listHeight = height - 16 - 165;
    // Rows past the page's height wait for the list to scroll; they are built all the same.
    for (uint32_t i = 0; i < ROWS; ++i) {
        const double y = top + i * ROW_HEIGHT;
        const int before = numChildren();
        addRow(i, y);
        if (y + ROW_HEIGHT > top + listHeight)
            for (int c = before; c < numChildren(); ++c) getChildAt(c)->setVisible(false);
    }
    rt::tracef("the sign-in awards are shown from day {}", DayLoginData::getInstance().totalDay);
}

void SignAwardPage::addRow(uint32_t index, double y) {
    Row row;
    const double w = _width - 12;
    auto bg = engine::SkinAssets::s9("s9_mailListBg1", w, ROW_HEIGHT - 4);
    bg->setX(6);
    bg->setY(y);
    addChild(bg);
    row.title = HudSupport::word("activityInfo.signAwardPage.currentAward" + std::to_string(index));
    auto title = HudSupport::label(w - 16, 26, row.title, 18, 0xFFE9BC);
    title->setX(14);
    title->setY(y + 8);
    addChild(title);
    auto data = MyStaticData::current();
    const uint32_t day = DayLoginData::getInstance().totalDay + index;
    size_t k = 0;
    for (const CfgItemTypeNum& prize : DayLoginLogic::getCurrentNextDay(day)) {
        const size_t place = k++;
        std::string icon, label;
        bool glows = false;
        if (auto item = ItemCfgLogic::getItemCfgVoByVimmoId(prize.itemType)) {
            icon = ItemCfgLogic::iconUrl(*item);
            if (prize.itemType / 10000 == OWN_NAME_GROUP) {
                label = HudSupport::name(item->name);
                glows = true;
            } else {
                label = HudSupport::word(prize.itemType == ACER ? "activityInfo.signAwardPage.acer"
                                                                : "activityInfo.signAwardPage.prop");
            }
        } else if (auto equip = data ? data->equipment.get(prize.itemType) : nullptr) {
            icon = equip->catalog + "/" + std::to_string(equip->icon) + ".img";
            label = HudSupport::name(equip->tpeyName);
            glows = true;
        } else {
            continue;  // the place stays empty
        }
        row.glow = row.glow || glows;
        row.labels.push_back(label);
        const double x = 20 + (CELL + 20) * place;
        auto cell = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"));
        cell->setScaleX(0.8);
        cell->setScaleY(0.8);
        cell->setUrl(icon);
        cell->setX(x);
        cell->setY(y + 38);
        addChild(cell);
        auto name = HudSupport::label(CELL + 16, 20, label, 14, 0xFFE9BC);
        name->setHAlign(rt::HAlign::Center);
        name->setX(x - 8);
        name->setY(y + 38 + CELL - 20);
        addChild(name);
    }
    _rows.push_back(row);
}

}  // namespace game
