#pragma once

#include <any>
#include <vector>

#include "engine/display/JOpenList.h"

namespace game {

// The lines of the comment dialog, with a visible scroll bar.
class InformCommentWriteList : public engine::JOpenList {
public:
    static constexpr uint32_t LINES_AT_A_TIME = 100;

    InformCommentWriteList(double width, double height);

    void setDatas(std::vector<std::any> values) override;
    // Scrolls to the last line.
    void goBottom();

private:
    double _width, _height;
};

}  // namespace game
