#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/JOpenListItem.h"
#include "runtime/display/Quad.h"

namespace listtest {

// A data value that sets the height of a row's title.
struct Height {
    double value;
};

// A row 200 wide whose title is a quad of the given height (or of the
// height its data names) and whose content is 30 high. It counts what the
// lists do to it.
class SizedRow : public engine::JOpenListItem {
public:
    explicit SizedRow(double titleHeight = 40, std::vector<std::string>* log = nullptr)
        : _titleHeight(titleHeight), _log(log) {}

    void initUI() override {
        engine::JOpenListItem::initUI();
        _bar = _title->addChild(std::make_shared<rt::Quad>(200, _titleHeight));
        _content->addChild(std::make_shared<rt::Quad>(200, 30));
    }
    void setData(const std::any& value) override {
        engine::JOpenListItem::setData(value);
        ++dataSets;
        const int* number = std::any_cast<int>(&value);
        calls.push_back(number ? "set " + std::to_string(*number) : "set");
        if (const Height* height = std::any_cast<Height>(&value)) {
            _bar->readjustSize(200, height->value);
            reBoundViewRect();
        }
    }
    void clear() override {
        calls.push_back("clear");
        engine::JOpenListItem::clear();
    }
    void onClick() override {
        if (_log) _log->push_back("row " + std::to_string(index()));
    }
    int value() const {
        const int* v = std::any_cast<int>(&data());
        return v ? *v : -1;
    }

    int dataSets = 0;
    // "clear" and "set <value>" in the order the lists called them.
    std::vector<std::string> calls;

private:
    double _titleHeight;
    std::vector<std::string>* _log;
    std::shared_ptr<rt::Quad> _bar;
};

inline std::vector<std::any> numbers(int count, int from = 0) {
    std::vector<std::any> values;
    for (int i = 0; i < count; ++i) values.emplace_back(from + i);
    return values;
}

}  // namespace listtest
