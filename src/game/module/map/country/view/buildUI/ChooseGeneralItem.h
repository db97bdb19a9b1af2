#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/ViewBaseSkin.h"
#include "game/net/core/UInt64.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace rt {
class Image;
class Quad;
}  // namespace rt

namespace game {

class GeneralUnit;
class RedButton;

// The general slot of a march: the chosen general's portrait, name and
// bonus lines, or the default portrait when empty. The portrait opens the
// general picker, the remove button empties the slot; both dispatch
// "change". Once covered (`masked`) a veil takes every tap and the slot
// stays as it is. Make it with `ViewBaseSkin::create<ChooseGeneralItem>(w, h)`.
class ChooseGeneralItem : public engine::ViewBaseSkin {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* DEFAULT_PORTRAIT = "military/default.img";

    ChooseGeneralItem(double width, double height) : ViewBaseSkin(width, height) {}
    ~ChooseGeneralItem() override;

    const std::optional<UInt64>& generalsId() const { return _generalsId; }
    uint32_t generalsTypeId() const { return _generalsTypeId; }
    uint32_t lev() const { return _lev; }
    bool masked() const { return _masked; }
    void setMasked(bool value);
    // The dialog's title and text keys when no general is free.
    void setNoGeneralTexts(std::string titleKey, std::string textKey);
    // Without removal the remove button never shows.
    void setRemovable(bool value);

    // Opens the picker, or tells that no general is free.
    void onTj();
    // The picker's choice: the general of that type takes the slot (none
    // without its record or its "generals" row).
    void updateInfo(uint32_t typeId);
    void onRemove();
    void updateInfomation();

    const std::shared_ptr<GeneralUnit>& icon() const { return _icon; }
    // The portrait's turned plate, when the pack has its picture.
    const std::shared_ptr<rt::Image>& plate() const { return _plate; }
    const std::shared_ptr<engine::JTextField>& nameText() const { return _nameText; }
    const std::shared_ptr<engine::JList>& addList() const { return _addList; }
    const std::shared_ptr<RedButton>& removeButton() const { return _removeBtn; }
    const std::shared_ptr<rt::Quad>& veil() const { return _veil; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::optional<UInt64> _generalsId;
    uint32_t _generalsTypeId = 0;
    uint32_t _lev = 0;
    bool _masked = false;
    bool _removable = true;
    std::string _noGeneralTitle = "chooseMilitary.tips1", _noGeneralText = "chooseMilitary.tipsDes1";
    std::shared_ptr<GeneralUnit> _icon;
    std::shared_ptr<rt::Image> _plate;
    std::shared_ptr<engine::JTextField> _nameText;
    std::shared_ptr<engine::JList> _addList;
    std::shared_ptr<RedButton> _removeBtn;
    std::shared_ptr<rt::Quad> _veil;
    std::shared_ptr<engine::JTextField> _veilText;
    std::vector<rt::ScopedListener> _listeners;
};

}  // namespace game
