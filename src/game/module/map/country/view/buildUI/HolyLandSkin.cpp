/*
 * Lays out the king's block with the titles list under it once, and fills both on every update.
 * initialize asks for the holders, builds the children and registers the view at the end. update
 * reads the configuration and the title store afresh, so it can run any number of times. dispose
 * starts by ending the registration.
 */
#include "game/module/map/country/view/buildUI/HolyLandSkin.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/TitleOperationCfgVo.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/TitleOperationInfoData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/view/buildUI/HolyLandItem.h"
#include "game/module/titleOperation/logic/TitleOperationLogic.h"
#include "game/module/titleOperation/logic/TitleOperationNetLogic.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PAD = 16, KING_BLOCK = 190;
// Light text: the panel's ground is dark.
constexpr uint32_t LIGHT = 0xF1E4C4;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

}  // namespace

HolyLandSkin::HolyLandSkin() = default;

void HolyLandSkin::initialize() {
    PanelBaseSkin::initialize();
    TitleOperationNetLogic::quertTitle();
    const double width = containerViewWidth();
    const double height = containerViewHeight();
    centreContainer();
    _container->addChild(engine::SkinAssets::s9("s9_bgSekuai", width, height));

    // Centres a ribbon of two thirds of the width: at a width of 600 it is 400 wide and starts at
    // 100.
    auto heading = [&](const std::string& text, double y) {
        auto ribbon = std::make_shared<TitleRed>(text, width * 2 / 3, width / 2);
        ribbon->setX(width / 6);
        ribbon->setY(y);
        ribbon->setTouchable(false);
        _container->addChild(ribbon);
        return ribbon;
    };
    _kingHeading = heading(word("map.word49"), 8);
    // With a KING_BLOCK of 190 the frame is 130 high and spans 52 to 182, which leaves 12 before
    // the list's heading at 194. The icon below is centred in the same span.
    if (auto frame = engine::SkinAssets::s9("s9_FrameRect", width - 2 * PAD, KING_BLOCK - 60)) {
        frame->setX(PAD);
        frame->setY(52);
        _container->addChild(frame);
    }
    _kingIcon = engine::JUnit::create<ItemUnit>();
    _kingIcon->setX(2 * PAD);
    _kingIcon->setY(52 + (KING_BLOCK - 60 - _kingIcon->height()) / 2);
    _container->addChild(_kingIcon);
    const double textX = 3 * PAD + _kingIcon->width();
    _kingHolder = std::make_shared<engine::JTextField>(width - textX - 2 * PAD, 40, "", LIGHT);
    _kingHolder->setFontSize(26);
    _kingHolder->setHAlign(rt::HAlign::Left);
    _kingHolder->setX(textX);
    _kingHolder->setY(62);
    _container->addChild(_kingHolder);
    _kingEffects = std::make_shared<engine::JTextField>(width - textX - 2 * PAD, 70, "", LIGHT);
    _kingEffects->setFontSize(18);
    _kingEffects->setHAlign(rt::HAlign::Left);
    _kingEffects->setVAlign(rt::VAlign::Top);
    _kingEffects->setX(textX);
    _kingEffects->setY(106);
    _container->addChild(_kingEffects);

    _listHeading = heading(word("map.holyLandName"), KING_BLOCK + 4);
    const double listY = KING_BLOCK + 50;
    // The list takes what is left under its heading: a height of 800 gives 800 - 240 - 16 = 544.
    // The lower bound of 1 keeps its size positive in a container that is too small.
    _list = std::make_shared<engine::JList>(width - 2 * PAD, std::max(1.0, height - listY - PAD),
                                            engine::rowClass<HolyLandItem>(std::max(1.0, width - 2 * PAD)));
    _list->setGap(0);
    _list->setX(PAD);
    _list->setY(listY);
    _container->addChild(_list);
    setConnerUp();
    // Comes last, when all the children that update touches exist.
    _registration = InterFaceRegistration(this);
}

void HolyLandSkin::update() {
    // The list is created after the king's fields and is null again after dispose, so this one
    // test also covers the king's pointers used below.
    if (!_list) return;
    std::vector<uint32_t> ids = TitleOperationLogic::getList();
    // Each id is boxed as a uint32_t, the exact type HolyLandItem::setData casts to; boxed as
    // another integer type, the rows would come out empty.
    _list->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
    std::shared_ptr<const TitleOperationCfgVo> king = TitleOperationLogic::getKingCfgVo();
    // Without a king's row the block keeps its bare heading.
    if (!king) return;
    _kingIcon->setUrl(king->catalog + "/" + std::to_string(king->icon) + ".img");
    auto holder = TitleOperationLogic::isHasUser(TitleOperationLogic::KING)
                      ? TitleOperationInfoData::getInstance().getVo(TitleOperationLogic::KING)
                      : nullptr;
    if (holder) {
        _kingHolder->setHtmlText(HolyLandItem::holderMarkup(holder->szInitials, holder->szOwnerName));
        // The heading carries the name without the initials, the line beside the icon carries
        // both.
        _kingHeading->setText(word("map.word49") + holder->szOwnerName);
    } else {
        _kingHolder->setText(TypeTexts::dbName(king->name));
        _kingHeading->setText(word("map.word49"));
    }
    _kingEffects->setText(word("map.word47") + TitleOperationLogic::workText(TitleOperationLogic::KING));
}

void HolyLandSkin::dispose() {
    // Ended first, so that the view is no longer registered while its parts go. Resetting the list
    // makes a later update return at once.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
