#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/JOpenList.h"

namespace game {

class AcademyUplevItem;
class TechTreeUplevCfgVo;

// The research panel's list of row codes (requirements while unmet, else
// costs), as high as its rows; refilled on every evaluation, reusing rows.
class AcademyUplevList : public engine::JOpenList {
public:
    explicit AcademyUplevList(double rowWidth);

    void setRows(const std::vector<int64_t>& codes, const TechTreeUplevCfgVo& row);
    const std::vector<int64_t>& codes() const { return _codes; }
    std::vector<std::shared_ptr<AcademyUplevItem>> rows() const;

private:
    double _rowWidth;
    std::vector<int64_t> _codes;
};

}  // namespace game
