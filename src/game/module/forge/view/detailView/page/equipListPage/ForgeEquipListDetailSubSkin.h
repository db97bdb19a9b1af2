#pragma once

#include <cstdint>
#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/module/forge/logic/ForgeLogic.h"

namespace engine {
class JOpenList;
}

namespace game {

class TitleRed;

// The pieces of one kind and line in bands of ten hero levels, a row for
// each band that holds a piece. It makes its kind the one the order screen
// reads.
class ForgeEquipListDetailSubSkin : public PanelBaseSkin {
public:
    ForgeEquipListDetailSubSkin(uint32_t type, uint32_t line) : _type(type), _line(line) {}

    void update();
    const std::shared_ptr<engine::JOpenList>& list() const { return _list; }
    uint32_t bandCount() const { return uint32_t(_bands.size()); }

    void dispose() override;

protected:
    void initialize() override;

private:
    uint32_t _type;
    uint32_t _line;
    ForgeLogic::BandList _bands;
    std::shared_ptr<TitleRed> _ribbon;
    std::shared_ptr<engine::JOpenList> _list;
    double _listHeight = 0;
};

}  // namespace game
