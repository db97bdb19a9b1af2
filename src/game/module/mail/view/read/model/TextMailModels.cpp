/*
 * Builds the text blocks of a mail: plain text, titled markup, a titled list of effect lines, and
 * a picture with a line over it. The heirs reuse one text field made by TextMailModel::initilize
 * and move, hide or recolour it. The frame's height follows the content through textSteps, except
 * in the picture block, which takes it from the loaded picture. A list has to be in place before
 * the titled fill runs, as that is where the block is measured.
 */
#include "game/module/mail/view/read/model/TextMailModels.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JImage.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mail/view/read/model/MItem.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

TextMailModel::TextMailModel(double viewWidth, std::string dir, bool left)
    : MailModel(viewWidth, std::move(dir)), _left(left) {}

void TextMailModel::initilize() {
    MailModel::initilize();
    _text = std::make_shared<engine::JTextField>(std::max(1.0, viewWidth() - 2 * INSET), 10);
    _text->setFontSize(16);
    _text->setAutoSize(rt::AutoSize::Vertical);
    _text->setHAlign(_left ? rt::HAlign::Left : rt::HAlign::Center);
    _text->setX(INSET);
    _text->setY(INSET);
    _text->setTouchable(false);
    addChild(_text);
}

void TextMailModel::textSteps(const MailBlockData* data) {
    autoHeight();
    // Height already counts the frame that autoHeight has just set: an extent of 40 with no preset
    // gives a frame of 50, and INSET is added to that.
    frame()->setHeight(height() + INSET);
    if (data && !data->content.empty()) _text->setText(data->content);
}

void TextMailModel::fill(const MailBlockData* data) {
    textSteps(data);
}

void TitleTxtMailModel::initilize() {
    TextMailModel::initilize();
    _ribbon = std::make_shared<TitleRed>("", viewWidth(), viewWidth() / 2);
    addChild(_ribbon);
    // Moves the text below the ribbon; the heir's list later takes its y from here.
    _text->setY(_ribbon->height() + INSET);
}

void TitleTxtMailModel::fill(const MailBlockData* data) {
    if (data) {
        _ribbon->setText(data->title);
        _text->setHtmlText(data->contents);
    }
    if (data && data->warning) {
        _warning = engine::ViewBaseSkin::create<MWarning>(viewWidth() - 2 * INSET);
        _warning->setX(INSET);
        _warning->content()->setHAlign(rt::HAlign::Center);
        _warning->content()->setText(TypeTexts::word("mail.mail24"));
        addChild(_warning);
    }
    // Passes no data on purpose: plain content would otherwise overwrite the markup set above.
    textSteps(nullptr);
    // SkillMailModel hides the text before coming here, so its list gets no plate.
    if (_text->visible())
        putTextOnPlate();
    else if (_plate)
        _plate->setVisible(false);
    if (_warning) _warning->setY(_text->y() + INSET);
    // The block covers the strip.
    frame()->setHeight(std::max(frame()->height(), height()));
}

void TitleTxtMailModel::putTextOnPlate() {
    // The text's own colours (a bright green among them) read on a dark plate, not on the paper.
    if (!_plate) {
        _plate = engine::SkinAssets::s9("s9_bgSekuai", 1, 1);
        // Without a plate the text keeps its colour, as TEXT_ON_PLATE is chosen to be read on the
        // dark ground.
        if (!_plate) return;
        _plate->setTouchable(false);
        // Inserted at the text's own index, which pushes the text one up and leaves the plate
        // directly beneath it.
        addChildAt(_plate, getChildIndex(_text.get()));
    }
    _plate->setVisible(true);
    _text->setColor(TEXT_ON_PLATE);
    // Shifted out by one margin and enlarged by two, so the plate stands out equally on the four
    // sides.
    _plate->setX(_text->x() - PLATE_MARGIN);
    _plate->setY(_text->y() - PLATE_MARGIN);
    _plate->setWidth(_text->width() + 2 * PLATE_MARGIN);
    _plate->setHeight(_text->height() + 2 * PLATE_MARGIN);
}

// Puts the list in the text's place, then lets the titled fill do the ribbon, the warning and the
// height. Without data three blank rows hold the place; with data but no list the rows are empty.
void SkillMailModel::fill(const MailBlockData* data) {
    MailRows rows;
    if (data && data->data)
        rows = *data->data;
    else if (!data)
        rows = {MailEffectRow{" ", false, false}, MailEffectRow{" ", true, false},
                MailEffectRow{" ", false, false}};
    _list = MItem::makeList(viewWidth(), MItem::TEXT, rows, this, {0, _text->y()});
    followList(_list);
    _text->setVisible(false);
    TitleTxtMailModel::fill(data);
}

PicMailModel::PicMailModel(double viewWidth, std::string dir)
    : TextMailModel(viewWidth, std::move(dir), false) {}

void PicMailModel::initilize() {
    TextMailModel::initilize();
    // Holds a provisional height until the picture's size is known.
    frame()->setHeight(START_HEIGHT);
    _picture = std::make_shared<engine::JImage>();
    _picture->setTouchable(false);
    // Index 0 is the frame, so the picture lies above it and below the text, which is drawn over
    // it.
    addChildAt(_picture, 1);
    // The picture belongs to this block, so a strong pointer in its callback would keep both alive
    // for good. The block must already be held by a shared pointer here, so this cannot run from
    // the constructor.
    std::weak_ptr<PicMailModel> weak = std::static_pointer_cast<PicMailModel>(shared_from_this());
    _picture->setCompleteFun([weak] {
        if (auto self = weak.lock()) self->onPicture();
    });
}

void PicMailModel::fill(const MailBlockData* data) {
    if (!data) return;
    // An address already loaded or loading is not set again; an empty one leaves the picture as it
    // is.
    if (!data->url.empty() && data->url != _picture->url()) _picture->setUrl(data->url);
    _text->setHtmlText(data->word);
}

void PicMailModel::onPicture() {
    const double w = _picture->width(), h = _picture->height();
    // Without a real size the provisional layout stays; written this way, the test also turns away
    // NaN.
    if (!(w > 0 && h > 0)) return;
    // In a view of 600, a picture 400 by 200 goes to x 100; a text 300 by 40 is centred on it at x
    // 150, y 80, and the frame becomes 200. A picture 700 wide gets x -50 and sticks out equally
    // on both sides.
    _picture->setX(std::floor((viewWidth() - w) / 2));
    _text->setX(_picture->x() + std::floor((w - _text->width()) / 2));
    _text->setY(std::floor((h - _text->height()) / 2));
    frame()->setHeight(h);
}

}  // namespace game
