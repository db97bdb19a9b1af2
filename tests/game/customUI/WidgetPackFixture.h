#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Pools.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "support/SizedPack.h"

namespace widgettest {

// Puts a pack of the given pieces in the registry's place for one test.
class WidgetPackFixture : public ::testing::Test {
protected:
    explicit WidgetPackFixture(const std::vector<testsupport::SizedPack::Piece>& pieces) : _pack(pieces) {}
    void SetUp() override {
        engine::Pools::swfAssetsManager = _pack.load();
        ASSERT_TRUE(engine::Pools::swfAssetsManager->hasPack("UiAssets"));
    }
    void TearDown() override { engine::Pools::resetForTests(); }

private:
    testsupport::SizedPack _pack;
};

}  // namespace widgettest
