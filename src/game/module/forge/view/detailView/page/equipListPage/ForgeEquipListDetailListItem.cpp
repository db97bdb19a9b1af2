/*
 * Shows one catalogue kind as a list row and opens its bands on a tap. initUI() has to come first,
 * as it makes the children the other methods fill. setIndex() must precede setData(), because the
 * words depend on the lock it works out. The layout is finished in onPicture(), once the picture's
 * size is known.
 */
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailListItem.h"

#include <string>

#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeCatalogue.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr double PICTURE_X = 30, LOCK_SIZE = 100;

}  // namespace

void ForgeEquipListDetailListItem::initUI() {
    engine::JOpenListItem::initUI();
    // The row's own size, even on rows without a stripe.
    auto ground = std::make_shared<rt::Quad>(_width, HEIGHT, 0x000000);
    ground->setAlpha(0);
    _title->addChild(ground);
    _picture = std::make_shared<engine::JImage>();
    _picture->setTouchable(false);
    _picture->setX(PICTURE_X);
    _picture->setCompleteFun([this] { onPicture(); });
    _title->addChild(_picture);
    _label = std::make_shared<engine::JTextField>(_width / 2, HEIGHT, "", 0xFFE27A, true);
    _label->setHAlign(rt::HAlign::Left);
    _label->setTouchable(false);
    // Hidden until the picture is complete, because the label's x depends on the picture's width.
    _label->setVisible(false);
    _title->addChild(_label);
}

void ForgeEquipListDetailListItem::setIndex(int value) {
    engine::JOpenListItem::setIndex(value);
    // The lock goes by the row's index, not its data. The two agree as long as the list holds the
    // types 0 to 6 in order.
    _locked = value == int(ForgeCatalogue::TALLY) && !ForgeCatalogue::tallyOpen();
    if (value % 2 == 0 && !_stripe && _title) {
        _stripe = std::make_shared<TitleYellow>(_width, HEIGHT);
        _stripe->setAlpha(ForgeCatalogue::STRIPE_ALPHA);
        _stripe->setTouchable(false);
        // Place 1 lies above the clear ground at 0 and below the picture and the label.
        _title->addChildAt(_stripe, 1);
    }
}

void ForgeEquipListDetailListItem::setData(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing. The match is
    // exact: a plain int would clear the row.
    const auto* type = std::any_cast<uint32_t>(&value);
    if (!type || *type >= ForgeCatalogue::TYPES || !_label) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _type = *type;
    setName("forgeKind" + std::to_string(_type));
    const std::string label = languageText(ForgeCatalogue::label(_type));
    // The condition in a light red: pure red is hard to read on the dark row (2.7 : 1).
    if (_locked)
        _label->setHtmlText(label + "\n<font color='#ff6b5b'>" + languageText("forge.hufuOpenCondition") +
                            "</font>");
    else
        _label->setText(label);
    _picture->setUrl(ForgeCatalogue::picture(_type));
}

// Centres the picture in the row and sets the label 20 to its right: a picture 120 wide and 80
// high stands at y 10, with the label at x 30 + 120 + 20 = 170.
void ForgeEquipListDetailListItem::onPicture() {
    if (!_picture || !_label) return;
    _picture->setY((HEIGHT - _picture->height()) / 2);
    _label->setX(_picture->x() + _picture->width() + 20);
    _label->setVisible(true);
    // Asked again rather than taken from _locked, so the padlock follows the forge level at the
    // time the picture is complete.
    const bool lockShown = index() == int(ForgeCatalogue::TALLY) && !ForgeCatalogue::tallyOpen();
    if (lockShown && !_padlock) {
        _padlock = engine::SkinAssets::image("img_artifactLock");
        if (_padlock) {
            _padlock->setWidth(LOCK_SIZE);
            _padlock->setHeight(LOCK_SIZE);
            _padlock->setTouchable(false);
            _title->addChild(_padlock);
        }
    }
    // A padlock once made is kept and only hidden or shown. It is centred on the picture: for one
    // 120 wide, x is 30 + (120 - 100) / 2 = 40.
    if (_padlock) {
        _padlock->setVisible(lockShown);
        _padlock->setX(_picture->x() + (_picture->width() - LOCK_SIZE) / 2);
        _padlock->setY(_picture->y() + (_picture->height() - LOCK_SIZE) / 2);
    }
}

// setData() also comes here when _label is still null, so that is tested; the test covers _picture
// too, since initUI() makes both. Type 0 is a real kind, which is why onClick() asks hasData()
// instead of reading _type.
void ForgeEquipListDetailListItem::clear() {
    _type = 0;
    setName("");
    if (_label) {
        _label->setText("");
        _picture->setUrl("");
    }
    engine::JOpenListItem::clear();
}

void ForgeEquipListDetailListItem::onClick() {
    if (_locked || !hasData()) return;
    openForgePanel(engine::Mediator::create<ForgeEquipListDetailSubMediator>(_type, _line));
}

// With the pointers gone, a picture completing while the row object still exists ends at the null
// test in onPicture().
void ForgeEquipListDetailListItem::dispose() {
    _stripe.reset();
    _picture.reset();
    _label.reset();
    _padlock.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
