/*
 * Gives dialog tests a known setting held in static engine and game state. Before a test it fills
 * the shared pools with a sample pack and freshly parsed tables, fixes the stage size and clears
 * the word and toast state; afterwards it resets them, so one test's tables don't reach the next.
 * Two helpers read back what a dialog did: the toasts it queued and the close events it sent.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/configs/StageConstants.h"
#include "engine/core/Pools.h"
#include "engine/display/IAlertRender.h"
#include "game/customUI/hint/HintView.h"
#include "game/utils/WordUtils.h"
#include "runtime/assetpack/AssetPackRegistry.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/controls/TextInputMethod.h"
#include "support/UiPackSupport.h"

namespace widgettest {

// Dialog contents over the sample UI pack on a 1136-wide stage, with
// language tables whose texts are their own key paths and a word list.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Pools::swfAssetsManager = testsupport::sampleUiPack();
        // The skip returns from SetUp at once, so the tables below stay unset, but the test body
        // does not run either. TearDown still does.
        if (!engine::Pools::swfAssetsManager) GTEST_SKIP() << "no sample app folder";
        engine::StageConstants::stageWidth = 1136;
        engine::StageConstants::stageHeight = 640;
        engine::Pools::language = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(language()));
        engine::Pools::languageDataBaseName = std::make_shared<rt::XmlTree>(rt::XmlTree::parse(names()));
        engine::Pools::languageWord =
            std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<words><w>BadWord</w><w>坏词</w></words>"));
        game::WordUtils::resetForTests();
        game::HintView::resetForTests();
    }
    void TearDown() override {
        game::HintView::resetForTests();
        game::WordUtils::resetForTests();
        engine::StageConstants::resetForTests();
        engine::Pools::resetForTests();
    }

    // Virtual so that a derived fixture can supply its own name table; SetUp runs after
    // construction, so the override is the one called.
    virtual std::string names() const { return "<names/>"; }
    static std::string language() {
        std::string xml = "<texts><alliance><hasJoinAlliance>";
        for (const char* key : {"confirmApply", "allianceError", "confirmTextError"})
            xml += std::string("<") + key + ">alliance.hasJoinAlliance." + key + "</" + key + ">";
        xml += "</hasJoinAlliance></alliance>";
        for (const char* key : {"tempWord20", "tempWord347"})
            xml += std::string("<") + key + ">" + key + "</" + key + ">";
        xml += "<itemDorp><dropTitle>itemDorp.dropTitle</dropTitle>";
        // For i = 1 this adds itemDorpFrom1 with the text from1, and so on up to from5.
        for (int i = 1; i <= 5; ++i)
            xml += "<itemDorpFrom" + std::to_string(i) + ">from" + std::to_string(i) + "</itemDorpFrom" +
                   std::to_string(i) + ">";
        xml += "</itemDorp><shopBag><owner>Owned</owner><useItem>Use</useItem></shopBag>";
        xml += "<ChangeNameView><have>Have</have><buttonDes>Buy</buttonDes></ChangeNameView>";
        xml += "<alert><title><hint>Hint</hint></title></alert>";
        return xml + "</texts>";
    }
    // The words of the text toasts waiting, oldest first.
    static std::vector<std::string> toasts() {
        std::vector<std::string> words;
        for (const auto& request : game::HintView::saveArray()) words.push_back(request.words);
        return words;
    }
    // Counts the close events of a render, keeping their flags.
    rt::ScopedListener recordCloses(engine::IAlertRender& render, std::vector<uint32_t>& flags) {
        // Throws std::bad_cast when the render is not also an event dispatcher. The listener holds
        // flags by reference, so the vector must outlive it.
        auto& dispatcher = dynamic_cast<rt::EventDispatcher&>(render);
        return dispatcher.addEventListener(engine::IAlertRender::CLOSE, [&flags](rt::Event& e) {
            // A close event that carries no uint32_t adds nothing to the vector.
            if (const auto* flag = e.dataAs<uint32_t>()) flags.push_back(*flag);
        });
    }
};

}  // namespace widgettest
