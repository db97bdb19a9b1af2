// The sizes every view of the gallery is drawn at, and the sample texts its
// views read.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/module/city/panel/CityPanelFixture.h"
#include "support/TestPaths.h"

namespace gallery {

struct Size {
    const char* label;  // the page's column
    citypanel::Aspect aspect;
};
inline const std::vector<Size> kSizes = {
    {"4:3", citypanel::kAspects[0]},   {"3:2", citypanel::kAspects[1]},
    {"16:10", citypanel::kAspects[2]}, {"15:9", citypanel::kAspects[3]},
    {"16:9", citypanel::kAspects[4]},  {"upright phone", citypanel::kUprightPhone},
};

inline std::vector<std::string> sizeLabels() {
    std::vector<std::string> labels;
    for (const Size& size : kSizes) labels.push_back(size.label);
    return labels;
}

// The size's label as a part of a file name.
inline std::string fileLabel(const Size& size) {
    std::string label = size.label;
    for (char& c : label)
        if (c == ':' || c == ' ') c = '-';
    return label;
}

// A test's name for the size of a size-parameterised gallery test.
inline std::string sizeTestName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name = fileLabel(kSizes[info.param]);
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A language table of the sample: "text.xml", "databasename.xml".
inline std::string sampleLocale(const char* file) {
    return readText(testsupport::sourceDir() + std::string("/tools/sample-content/locale/zh-CN/") + file);
}

}  // namespace gallery
