#pragma once

#include <memory>

#include "game/module/centralCity/view/CentralDeatialFightListItem.h"

namespace game {

class TitleYellow;

// A row of the detail panel's second and third sections: a middle text
// from a third cell, and a yellow band behind the odd rows.
class CentralDeatialMyFightListItem : public CentralDeatialFightListItem {
public:
    using CentralDeatialFightListItem::CentralDeatialFightListItem;

    void initUI() override;
    void setData(const std::any& value) override;
    void clear() override;
    void setIndex(int value) override;

    const std::shared_ptr<engine::JTextField>& midTxt() const { return _midTxt; }
    const std::shared_ptr<TitleYellow>& band() const { return _band; }

    void dispose() override;

private:
    std::shared_ptr<engine::JTextField> _midTxt;
    std::shared_ptr<TitleYellow> _band;
};

}  // namespace game
