/*
 * Lets the player choose a held gem and mount it into one slot of a piece. showRender reads the
 * piece id and slot, then stacks title, gem page, line, preview and buttons. A tap on the page
 * arrives as a report of grid positions, which is turned into an item type, kept in _gemType and
 * shown in the preview. onMount checks that type against the piece as it is then, sends the
 * request if allowed, and closes the chooser in every case.
 */
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSuspender.h"

#include <algorithm>

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/datas/ItemInfoData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/vo/ItemVo.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/forge/logic/GemLogic.h"
#include "game/module/hero/logic/HeroEquipLogic.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSuspenderIncrePage.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneSuspenderPage.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double GAP = 10;
constexpr uint32_t SLOTS = 4;

}  // namespace

EquipGemstoneSuspender::EquipGemstoneSuspender() {
    _suspendId = SUSPEND_ID;
}

void EquipGemstoneSuspender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    if (const auto* params = engine::RenderParams::from(data)) {
        _pieceId = params->text("type");
        // Clamped while still a double, so that -1 becomes slot 0 and 7 becomes slot 3; a negative
        // number must not reach the unsigned cast.
        _slot = uint32_t(std::clamp(params->number("index"), 0.0, double(SLOTS - 1)));
    }
    const double left = viewRectX(), top = viewRectY(), width = viewRectWidth();
    const double bottom = top + viewRectHeight();

    _title = std::make_shared<TitleRed>(languageText("heroAndSkill.hero.gemstone"), width, width / 2);
    _title->setX(left + (width - _title->width()) / 2);
    _title->setY(top);
    addChild(_title);

    // Heights are worked out from the bottom up, and the gem page gets what remains. With the view
    // from 0 to 850 the buttons start at 780, the line lies at 680, the preview runs from 690 to
    // 780 and the page ends at 670.
    const double buttonY = bottom - BOTTOM - BUTTON_HEIGHT;
    const double gap = std::max(0.0, (width - 2 * BUTTON_WIDTH) / 3);
    _mount = std::make_shared<GreenButton>(languageText("heroAndSkill.hero.mountgemstone"), BUTTON_WIDTH,
                                           BUTTON_HEIGHT);
    _mount->setName(MOUNT_NAME);
    _mount->setX(left + gap);
    _mount->setY(buttonY);
    // Off until the page reports a gem with isCan set; nothing here turns it off again afterwards.
    _mount->setEnabled(false);
    addChild(_mount);
    _cancel =
        std::make_shared<RedButton>(languageText("heroAndSkill.hero.cancle"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _cancel->setName(CANCEL_NAME);
    _cancel->setX(left + 2 * gap + BUTTON_WIDTH);
    _cancel->setY(buttonY);
    addChild(_cancel);

    const double lineY = buttonY - PREVIEW_HEIGHT;
    _line = std::make_shared<Jline>(width);
    _line->setX(left);
    _line->setY(lineY);
    addChild(_line);

    const double pageTop = _title->y() + _title->height() + GAP;
    // The gem rows are drawn for the forge's dark ground.
    if (auto ground = engine::SkinAssets::s9("s9_bgSekuai", width, std::max(1.0, lineY - GAP - pageTop))) {
        ground->setX(left);
        ground->setY(pageTop);
        ground->setTouchable(false);
        addChild(ground);
    }
    // Covers the same rectangle as the ground and is added after it, so the gem rows are drawn on
    // top.
    _page = std::make_shared<EquipGemstoneSuspenderPage>(width, std::max(1.0, lineY - GAP - pageTop));
    _page->setX(left);
    _page->setY(pageTop);
    addChild(_page);
    _preview = std::make_shared<EquipGemstoneSuspenderIncrePage>(width, std::max(1.0, buttonY - lineY - GAP));
    _preview->setX(left);
    _preview->setY(lineY + GAP);
    addChild(_preview);

    _listeners.emplace_back(_page->addEventListener(GemstoneCompossDetailPage::CHANGE, [this](rt::Event& e) {
        const auto* report = std::any_cast<GemTapReport>(&e.data());
        if (!report) return;
        if (report->isCan && _mount) _mount->setEnabled(true);
        // The report holds positions, not a gem: dataIndex is the row and id the place in that
        // row. They are looked up in the grid of the page's current subType, so both must refer to
        // the same category.
        const auto rows = GemLogic::equipListDataArray(_page->subType());
        // Negative values are tested before the casts to size_t, which would turn -1 into a huge
        // index. A position outside the grid leaves the earlier choice and preview as they were.
        if (report->dataIndex < 0 || size_t(report->dataIndex) >= rows.size() || report->id < 0 ||
            size_t(report->id) >= rows[size_t(report->dataIndex)].size())
            return;
        auto gem =
            ItemInfoData::getInstance().getItemVoById(rows[size_t(report->dataIndex)][size_t(report->id)]);
        if (!gem) return;
        _gemType = uint32_t(gem->itemType);
        _preview->update(*_gemType);
    }));
    _listeners.emplace_back(
        _mount->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onMount(); }));
    _listeners.emplace_back(
        _cancel->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { dispatchClose(); }));
}

void EquipGemstoneSuspender::onMount() {
    auto piece = EquipInfoData::getInstance().getEquipInfoVo(_pieceId);
    // The piece may have left the bag while the chooser was open, or no gem type may have been
    // stored; then it closes without a request.
    if (!piece || !_gemType) {
        dispatchClose();
        return;
    }
    // A refusal shows a hint and sends nothing. The chooser closes too, so another try starts
    // again from the slot's button.
    if (!HeroEquipLogic::canMount(*piece, int32_t(*_gemType))) {
        engine::JAlert::show(languageText("alert.title.hint"), languageText("tempWord135"),
                             engine::JAlert::OK);
        dispatchClose();
        return;
    }
    // The request counts slots from 1, as the removal request does: slot 3 is sent as 4.
    ForgeNetLogic::embedGem(piece->i64ID, *_gemType, _slot + 1);
    dispatchClose();
}

void EquipGemstoneSuspender::dispose() {
    // The handlers use this, the page and the preview, so they are dropped before any of those.
    _listeners.clear();
    // Loops over the addresses of the members, so that reset empties the members themselves and
    // not copies.
    for (auto* button : {&_mount, &_cancel}) {
        if (*button) (*button)->dispose();
        button->reset();
    }
    if (_page) _page->dispose();
    _page.reset();
    if (_preview) _preview->dispose();
    _preview.reset();
    _line.reset();
    _title.reset();
    SuspendRender::dispose();
}

}  // namespace game
