#pragma once

#include <any>

#include "engine/display/BaseSprite.h"
#include "runtime/controls/IListItemRenderer.h"

namespace engine {

// The page a page turner shows when its owner gives no renderer: it keeps
// what the list hands it and draws nothing.
class JTurnPageRender : public BaseSprite, public rt::IListItemRenderer {
public:
    const std::any& data() const override { return _data; }
    void setData(const std::any& data) override { _data = data; }
    int index() const override { return _index; }
    void setIndex(int index) override { _index = index; }
    rt::List* owner() const override { return _owner; }
    void setOwner(rt::List* owner) override { _owner = owner; }
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override { _isSelected = value; }

    void dispose() override;

private:
    std::any _data;
    int _index = -1;
    rt::List* _owner = nullptr;
    bool _isSelected = false;
};

}  // namespace engine
