/*
 * Builds the pop-over for one skill and keeps it current while it is open. showRender() reads the
 * skill id and texts from the parameters, creates the widgets from top to bottom, each placed from
 * the one above, and registers for notifications last. Afterwards update() re-reads the learned
 * level and redraws the bonus boxes, while updateLev() looks only at the points left in the
 * skill's tree. Both rely on _row, _node and _max as set by showRender(), and dispose() undoes the
 * registration before it releases the widgets.
 */
#include "game/module/skill/view/HeroDeatialSuspend.h"

#include <algorithm>
#include <charconv>

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/particle/ParticleBase.h"
#include "engine/particle/ParticleManager.h"
#include "game/configs/database/vo/SkillCfgVo.h"
#include "game/core/playerstate/SmallAction.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/others/TitleText.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/hero/logic/SkillLogic.h"
#include "game/module/hero/logic/SkillNetLogic.h"
#include "game/module/skill/view/SkillDetailItem.h"

namespace game {

namespace {

constexpr double BOX_HEIGHT = 50, BUTTON_WIDTH = 330, BUTTON_HEIGHT = 65, EFFECT_SECONDS = 0.5;
constexpr uint32_t HERO_TREE = 1;
constexpr uint32_t RED = 0xB02418;
// Dark on the pop-over's light ground.
constexpr uint32_t DES_COLOUR = 0x49200C;
// Dark on the pop-over's light background.

std::string number(double value) {
    // to_chars writes the shortest form that reads back as the same double, so 3.0 gives "3" and
    // 2.5 gives "2.5", with no trailing zeros. That form fits well within 64 characters.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// Class 1 reads the common points and every other class the monster points; without a player there
// are none to spend.
uint32_t treePoints(uint32_t skillClass) {
    if (!CityData::player) return 0;
    return skillClass == HERO_TREE ? CityData::player->hero.commonSkillPoint
                                   : CityData::player->hero.monsterSkillPoint;
}

}  // namespace

HeroDeatialSuspend::HeroDeatialSuspend(double viewWidth, double viewHeight)
    : SuspendRender(viewWidth, viewHeight) {
    _suspendId = SUSPEND_ID;
}

HeroDeatialSuspend::~HeroDeatialSuspend() = default;

std::string HeroDeatialSuspend::bonusText(const std::string& key, uint32_t level) const {
    // With a table value of 2.5 the result is the key's text followed by "2.5%".
    return TypeTexts::word(key) + number(SkillLogic::getInstance().getSkillTreeCommCfgVo(_skillId, level)) +
           "%";
}

void HeroDeatialSuspend::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    // Without parameters nothing is built or registered, and the null checks on _node and _row
    // make later notifications do nothing.
    if (!params) return;
    _skillId = uint32_t(params->number("techId"));
    auto store = MyStaticData::current();
    _row = store ? store->skilltype.get(_skillId) : nullptr;
    const bool lineBo = params->flag("lineBo", false);
    const double vx = viewRectX(), vy = viewRectY(), vw = viewRectWidth(), vh = viewRectHeight();

    auto title = std::make_shared<TitleRed>(params->text("name"), vw / 2, vw / 2, -0.4, false);
    title->setX(vx + (vw - title->width()) / 2);
    title->setY(vy - 10);
    addChild(title);
    auto line = std::make_shared<Jline>(vw);
    line->setX(vx);
    // Under the title, never through it.
    line->setY(std::max(2 * vy, title->y() + title->height() + 2));
    addChild(line);

    _node = engine::JUnit::create<SkillDetailItem>(params->text("catalog"),
                                                   uint32_t(params->number("iconNum")), params->text("name"));
    // The maximum must be set before setId(), which uses it for the gauge and the max-level mark.
    _node->maximum = _row ? _row->maxlevel : 0;
    _node->setId(_skillId);
    _node->setX(vx + 30);
    _node->setY(vy + 40);
    _node->setTouchable(false);
    addChild(_node);
    // Read after setId(), which loads the level. Without a skill row the node never counts as
    // being at its maximum.
    _max = _row && _node->level() == _row->maxlevel;

    const double desX = _node->x() + _node->getWidth() + 10;
    // The description fills the space right of the node and keeps the node's margin of 30 on the
    // far side. With a view 400 wide and a node 100 wide it is 230 wide, from vx + 140 to vx +
    // 370. The bound of 1 keeps the width positive in a narrow view.
    auto des = std::make_shared<engine::JTextField>(
        std::max(1.0, vx + vw - 2 * _node->x() + vx - _node->getWidth() - 10), _node->getHeight(),
        _row ? TypeTexts::dbName(_row->des) : "", DES_COLOUR);
    des->setFontSize(18);
    des->setX(desX);
    des->setY(_node->y());
    des->setTouchable(false);
    addChild(des);

    const double nodeBottom = _node->y() + _node->getHeight();
    // One quarter of the height left under the node after a box and a button, cut to a whole
    // number. With 235 below the node this is (235 - 115) / 4 = 30, so the boxes start 10 under
    // it.
    const double s = std::trunc((vy + vh - nodeBottom - (BOX_HEIGHT + BUTTON_HEIGHT)) / 4);
    // Two boxes, a gap of 30 and a margin of 30 on each side make up the view width: 490 gives
    // boxes of 200.
    const double boxWidth = (vw - 90) / 2;
    const double boxY = nodeBottom + s - 20;
    _current = std::make_shared<TitleText>(boxWidth, BOX_HEIGHT);
    _current->setY(boxY);
    addChild(_current);
    _next = std::make_shared<TitleText>(boxWidth, BOX_HEIGHT);
    _next->setY(boxY);
    addChild(_next);
    for (const auto& box : {_current, _next}) {
        box->txt->setColor(0xFFFFFF);
        box->txt->setBold(true);
        box->txt->setFontSize(engine::JTextField::defaultFontSize(BOX_HEIGHT) - 4);
    }
    auto line2 = std::make_shared<Jline>(vw);
    line2->setX(vx);
    line2->setY(boxY + BOX_HEIGHT + 10);
    addChild(line2);

    _pre = std::make_shared<engine::JTextField>(vw, 60, "", RED);
    _pre->setFontSize(engine::JTextField::defaultFontSize(60) - 5);
    _pre->setX(vx);
    _pre->setY(line2->y() + 10);
    _pre->setTouchable(false);
    addChild(_pre);
    // When the check fails, the text lists the prerequisites named in the row, including those
    // already met.
    if (_row && !SkillLogic::getInstance().judgePre(_skillId)) {
        auto name = [&](uint32_t id) {
            auto other = store ? store->skilltype.get(id) : nullptr;
            // A skill that has no row is shown by its id number.
            return other ? SkillDetailItem::rowText(other->name) : std::to_string(id);
        };
        std::string text = TypeTexts::word("heroAndSkill.hero.request") + name(_row->pretype1) +
                           TypeTexts::word("heroAndSkill.hero.lev") + std::to_string(_row->prelev1);
        // The second and third prerequisites are optional, and type 0 marks an unused slot; the
        // first is written without such a test.
        for (auto [type, level] :
             {std::pair{_row->pretype2, _row->prelev2}, std::pair{_row->pretype3, _row->prelev3}})
            if (type != 0)
                text += "," + name(type) + TypeTexts::word("heroAndSkill.hero.lev") + std::to_string(level);
        _pre->setText(text);
    }

    _learn = std::make_shared<GreenButton>(TypeTexts::word("heroAndSkill.hero.payPoint"), BUTTON_WIDTH,
                                           BUTTON_HEIGHT);
    _learn->setName("btn_learn");
    _learn->setX(vx + (vw - BUTTON_WIDTH) / 2);
    _learn->setY(_pre->y() + _pre->height());
    addChild(_learn);
    // The handler captures this, so dispose() resets the listener before the button is released.
    _learnTap = _learn->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onLearn(); });

    _close = std::make_shared<CloseButton>();
    _close->setName("btn_close");
    _close->setX(renderWidth() - _close->width() + 10);
    _close->setY(-18);
    addChild(_close);
    _closeTap = _close->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { dispatchClose(); });

    showBoxes();
    if (_max) {
        // Replaces any prerequisite text written above, since the two share one field.
        _pre->setText(TypeTexts::word("heroAndSkill.hero.maxLev"));
        _learn->setEnabled(false);
        _node->setGuy(false);
    } else {
        // Below the maximum the button follows lineBo and setGuy() gets the opposite value.
        _learn->setEnabled(lineBo);
        _node->setGuy(!lineBo);
        // Having no points overrides lineBo, so the button stays disabled even when the caller
        // passed true.
        if (treePoints(_row ? _row->skilltype : HERO_TREE) == 0) {
            _learn->setEnabled(false);
            _node->setGuy(true);
        }
    }
    // Registered last, when the widgets that update() and updateLev() touch already exist.
    _registration = InterFaceRegistration(this);
}

// Relies on _max and the node's level being up to date, so callers refresh both first.
void HeroDeatialSuspend::showBoxes() {
    const double vx = viewRectX(), vw = viewRectWidth();
    const uint32_t level = _node->level();
    if (_max) {
        _next->setVisible(false);
        // Centres the single box with the same width formula as in showRender(): a view 490 wide
        // puts it 145 from the left edge.
        _current->setX(vx + (vw - (vw - 90) / 2) / 2);
        _current->setWord(bonusText("heroAndSkill.hero.currentLevelAdd", level));
        return;
    }
    _current->setX(_node->x());
    _current->setWord(bonusText("heroAndSkill.hero.currentLevelAdd", level));
    _next->setVisible(true);
    _next->setX(_node->x() + (vw - 90) / 2 + 30);
    // Reached only when _max is false, so a skill at its maximum does not ask for the bonus of a
    // level beyond it.
    _next->setWord(bonusText("heroAndSkill.hero.nextLevelAdd", level + 1));
}

void HeroDeatialSuspend::update() {
    if (!_node) return;
    ++_plays;
    // The particle is fetched once and kept, so later level-ups restart the same one; if none is
    // available, the rest of the update still runs.
    if (!_effect) _effect = engine::ParticleManager::getInstance().getParticle(ADD_EFFECT);
    if (_effect) {
        _effect->setX(_node->x() + _node->getWidth() / 2);
        _effect->setY(_node->y() + _node->getHeight() / 2);
        addChild(_effect);
        _effect->start(EFFECT_SECONDS);
    }
    // The id is unchanged; setting it again reloads the learned level, which _max and the boxes
    // below depend on.
    _node->setId(_skillId);
    _max = _row && _node->level() == _row->maxlevel;
    showBoxes();
    if (_max) {
        _pre->setText(TypeTexts::word("heroAndSkill.hero.maxLev"));
        _learn->setEnabled(false);
    }
}

void HeroDeatialSuspend::updateLev(const SmallActionReceiveVo& vo) {
    // Five values are required because index 4 is read for trees other than the hero tree.
    if (!_row || vo.nParam.size() < 5) return;
    const uint32_t points = _row->skilltype == HERO_TREE ? vo.nParam[3] : vo.nParam[4];
    // This only ever disables: with points left, the button keeps the state it had.
    if (points != 0) return;
    _learn->setEnabled(false);
    _node->setGuy(true);
}

void HeroDeatialSuspend::onLearn() {
    SkillNetLogic::levelUp(_skillId);
}

void HeroDeatialSuspend::dispose() {
    // Notifications and taps are cut off first, so no handler runs while the widgets are being
    // released.
    _registration.reset();
    _learnTap.reset();
    _closeTap.reset();
    if (_node) _node->dispose();
    _node.reset();
    _learn.reset();
    _close.reset();
    if (_effect) {
        _effect->removeFromParent();
        // The particle came from the manager, so it is detached and handed back instead of being
        // disposed here.
        engine::ParticleManager::getInstance().putParticel(_effect);
    }
    _effect.reset();
    SuspendRender::dispose();
}

}  // namespace game
