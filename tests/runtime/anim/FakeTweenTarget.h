#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/anim/ITweenTarget.h"

namespace animtest {

// A tween target with a fixed set of named properties, all starting at 0.
class FakeTweenTarget : public rt::ITweenTarget {
public:
    FakeTweenTarget() {
        for (const char* name : {"x", "y", "alpha", "scaleX", "scaleY", "rotation"}) values[name] = 0;
    }
    bool getTweenProperty(std::string_view name, double& value) const override {
        const auto found = values.find(std::string(name));
        if (found == values.end()) return false;
        value = found->second;
        return true;
    }
    bool setTweenProperty(std::string_view name, double value) override {
        const auto found = values.find(std::string(name));
        if (found == values.end()) return false;
        found->second = value;
        return true;
    }
    double operator[](const std::string& name) const { return values.at(name); }

    std::map<std::string, double> values;
};

}  // namespace animtest
