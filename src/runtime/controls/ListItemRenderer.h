#pragma once

#include <any>

#include "runtime/controls/IListItemRenderer.h"
#include "runtime/display/Sprite.h"

namespace rt {

// A renderer that keeps what the list gives it and draws nothing: the
// default of a list, and a base for renderers that show their item by
// overriding `setData`.
class ListItemRenderer : public Sprite, public IListItemRenderer {
public:
    const std::any& data() const override { return _data; }
    void setData(const std::any& data) override { _data = data; }
    int index() const override { return _index; }
    void setIndex(int index) override { _index = index; }
    List* owner() const override { return _owner; }
    void setOwner(List* owner) override { _owner = owner; }
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override { _isSelected = value; }

    void dispose() override {
        _owner = nullptr;
        _data.reset();
        Sprite::dispose();
    }

private:
    std::any _data;
    int _index = -1;
    List* _owner = nullptr;
    bool _isSelected = false;
};

}  // namespace rt
