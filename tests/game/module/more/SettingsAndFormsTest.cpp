// The settings panel over the local store and the recording sound device,
// and the error report and gift-code forms.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "game/common/LocalStore.h"
#include "game/common/SettingLogic.h"
#include "game/common/SettingType.h"
#include "game/configs/AssetsPathConfig.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/type/TypeTexts.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/ISetting.h"
#include "game/module/mainUI/view/MainUiBottom.h"
#include "game/module/more/MorePanelFixture.h"
#include "game/module/more/view/changeCode/ChangeCodeMediator.h"
#include "game/module/more/view/changeCode/ChangeCodeSkin.h"
#include "game/module/more/view/errorReport/ErrorReportMediator.h"
#include "game/module/more/view/errorReport/ErrorReportSkin.h"
#include "game/module/more/view/setting/SettingItem.h"
#include "game/module/more/view/setting/SettingMediator.h"
#include "game/module/more/view/setting/SettingSkin.h"
#include "game/net/core/Protocol.h"
#include "game/sound/SoundManager.h"
#include "game/utils/WordUtils.h"
#include "runtime/audio/AudioSystem.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/codec/XmlTree.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/FileIo.h"

namespace {

using game::LocalStore;
using game::SettingItem;
using game::SettingType;

// The switch a row tells is heard by the HUD's bottom bar through the one
// interface both see: this file sees the panel's and the HUD's side at once.
static_assert(std::is_base_of_v<game::ISetting, game::MainUiBottom>);

// Keeps each key in the order told, repeats included, so a test can check both which switch was
// told and how often.
struct SettingListener : game::ISetting {
    std::vector<std::string> heard;
    void updateSetting(const std::string& key) override { heard.push_back(key); }
};

class SettingsAndFormsTest : public moretest::MorePanelFixture {
protected:
    void SetUp() override {
        MorePanelFixture::SetUp();
        // GTEST_SKIP leaves just the function it stands in, so after a skip in the base this
        // function has to ask and stop by itself.
        if (IsSkipped()) return;
        // The path is a static shared by the whole test program, so its value is kept here and put
        // back in TearDown. The slash is added because the path is used as a prefix to the file
        // name.
        _soundPath = game::AssetsPathConfig::SOUND_PATH;
        game::AssetsPathConfig::SOUND_PATH = sounds.path() + "/";
        // The file is named after the track "1001" that the music test opens. Its content is no
        // real audio; the tests look at which path the device was asked to play.
        sounds.write("1001.mp3", std::string("data"));
        device = std::make_shared<rt::RecordingAudioDevice>();
        rt::AudioSystem::getInstance().useDevice(device);
        // Comes after the path and the device are in place, so that the sound manager starts anew
        // on both, with no track or switch of an earlier test.
        game::SoundManager::resetForTests();
        // Registered by address. The listener is a member of the fixture, so TearDown must remove
        // it before the fixture is destroyed.
        game::InterFaceManager::getInstance().add(&listener);
    }
    void TearDown() override {
        // The listener is removed first, so that nothing the following resets do can be told to
        // it. The base fixture goes last because SetUp started with it.
        game::InterFaceManager::getInstance().remove(&listener);
        game::SoundManager::resetForTests();
        rt::AudioSystem::getInstance().resetForTests();
        rt::FileIo::resetForTests();
        game::AssetsPathConfig::SOUND_PATH = _soundPath;
        game::WordUtils::resetForTests();
        engine::Pools::languageWord.reset();
        MorePanelFixture::TearDown();
    }
    // Looks the open panel up on each call, so after closing and reopening it returns the row of
    // the new panel. It gives null when the panel is not open or the item is of another type; a
    // row pointer must not be kept across a reopening.
    SettingItem* row(size_t i) {
        auto settings = openPanel<game::SettingMediator>();
        return settings ? dynamic_cast<SettingItem*>(settings->skin()->list()->items().at(i).get()) : nullptr;
    }
    void soundFrame() {
        // The order matters: loading has to end, then FileIo hands over what it loaded, and then
        // the audio system can act on it. The assertion leaves this helper and not the test that
        // called it, which still runs on after a failure.
        ASSERT_TRUE(rt::FileIo::waitIdle());
        rt::FileIo::poll();
        rt::AudioSystem::getInstance().poll();
    }
    bool musicSounding() const {
        // Goes by the file behind each sounding voice, since other sounds may be playing. A voice
        // with no recorded play is passed over.
        for (uint64_t voice : device->sounding())
            if (device->playOf(voice) && device->playOf(voice)->path == sounds.file("1001.mp3")) return true;
        return false;
    }

    testsupport::TempDir sounds;
    std::shared_ptr<rt::RecordingAudioDevice> device;
    SettingListener listener;
    std::string _soundPath;
};

TEST_F(SettingsAndFormsTest, AFreshStoreGetsEverySwitchOnAndEachRowEnablesTheButtonThatChangesIt) {
    // No key exists before the panel is opened, so the zeros found below were written by opening
    // it.
    for (const std::string& key : SettingType::TypeArr) EXPECT_FALSE(LocalStore::has(key));
    ASSERT_TRUE(open<game::SettingMediator>());
    for (size_t i = 0; i < SettingType::TypeArr.size(); ++i) {
        // 0 means on, and 1, as the tap test shows, means off.
        EXPECT_EQ(LocalStore::get(SettingType::TypeArr[i]), rt::Value(0));
        ASSERT_TRUE(row(i));
        EXPECT_EQ(row(i)->key(), SettingType::TypeArr[i]);
        EXPECT_FALSE(row(i)->caption()->text().empty());
        // The button of the present state is disabled and the other is enabled, so just the tap
        // that changes something is possible.
        EXPECT_FALSE(row(i)->onButton()->enabled());
        EXPECT_TRUE(row(i)->offButton()->enabled());
    }
}

TEST_F(SettingsAndFormsTest, ATapIsWrittenThroughToldOnceAndSurvivesARestart) {
    ASSERT_TRUE(open<game::SettingMediator>());
    // Unlike the tests that dispatch the event themselves, this one presses through the windows,
    // so the button must really be reachable. The callback lets the finger run frames.
    citypanel::PanelFinger finger(windows, alerts, [this] { frame(); });
    finger.settle();
    // The button's name is made of "settingOff_" and the key of the switch, which belongs to row
    // 3.
    EXPECT_TRUE(finger.press("settingOff_buyRemindOpen"));
    EXPECT_EQ(LocalStore::get("buyRemindOpen"), rt::Value(1));
    // Heard once, with the key and without the value; a listener reads the new state from the
    // store.
    EXPECT_EQ(listener.heard, std::vector<std::string>{"buyRemindOpen"});
    EXPECT_TRUE(row(3)->onButton()->enabled());
    EXPECT_FALSE(row(3)->offButton()->enabled());
    // A new run of the app reads the same switch.
    closeAll();
    // Drops the state held in memory, so the value read after reopening has to come from what the
    // tap wrote through. Without this reset the test would pass even if nothing had been saved.
    LocalStore::resetForTests();
    ASSERT_TRUE(open<game::SettingMediator>());
    EXPECT_TRUE(row(3)->onButton()->enabled());
    // Row 0 was not touched. Its off button is still enabled, so the restart kept it on and the
    // change stayed with its own key.
    EXPECT_TRUE(row(0)->offButton()->enabled());
}

TEST_F(SettingsAndFormsTest, TheStateASwitchIsInReadsAsChosenAndTheFiveRowsFitTheShortestStage) {
    // True when the mark is visible and lies wholly inside the button. Each rectangle is measured
    // in the coordinates of its own parent, so the comparison holds for a mark and a button placed
    // in the same parent.
    const auto markOn = [](const SettingItem& item, const engine::JButton& button) {
        rt::Rectangle mark = item.chosenMark()->getBounds(item.chosenMark()->parent());
        rt::Rectangle box = button.getBounds(button.parent());
        return item.chosenMark()->visible() && mark.x >= box.x && mark.right() <= box.right() &&
               mark.y >= box.y && mark.bottom() <= box.bottom();
    };
    // Set before the panel is opened, so that the panel is laid out for this stage from the start.
    useAspect(citypanel::aspectOf("32"));
    ASSERT_TRUE(open<game::SettingMediator>());
    // The first opening gave the store its switches; this writes one of them past its row. The
    // panel is then closed and opened again, so the rows checked are built from the stored value.
    LocalStore::put("buyRemindOpen", 1);
    closeAll();
    ASSERT_TRUE(open<game::SettingMediator>());
    auto settings = openPanel<game::SettingMediator>();
    const auto& list = *settings->skin()->list();
    // The five rows whole inside the list at 960 x 640.
    EXPECT_LE(list.maxVisibleHeight(), list.viewRect().height);
    for (size_t i = 0; i < SettingType::TypeArr.size(); ++i) {
        SettingItem& item = *row(i);
        // Row 3 is buyRemindOpen, the one switched off above; the other four are on.
        const bool on = i != 3;
        // The chosen button is the disabled one, drawn in its own colour, not in the grey of the unavailable.
        const engine::JButton& chosen = on ? static_cast<const engine::JButton&>(*item.onButton())
                                           : static_cast<const engine::JButton&>(*item.offButton());
        const engine::JButton& other = on ? static_cast<const engine::JButton&>(*item.offButton())
                                          : static_cast<const engine::JButton&>(*item.onButton());
        EXPECT_FALSE(chosen.enabled()) << i;
        EXPECT_TRUE(markOn(item, chosen)) << i;
        EXPECT_FALSE(markOn(item, other)) << i;
        // What makes the chosen button keep its colour is that its disabled skin uses the very
        // texture of its normal skin. The casts give null for any other kind of skin, so they are
        // asserted before the textures are compared.
        auto* skin = dynamic_cast<rt::Scale9Image*>(chosen.disabledSkin().get());
        auto* own = dynamic_cast<rt::Scale9Image*>(chosen.skin().get());
        ASSERT_TRUE(skin && own) << i;
        EXPECT_EQ(skin->texture(), own->texture()) << i;
    }
    // The mark must move at once on the row that is open, with no reopening.
    row(3)->onButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    EXPECT_TRUE(markOn(*row(3), *row(3)->onButton()));
}

TEST_F(SettingsAndFormsTest, MusicOffStopsTheSceneTrackAndOnStartsItAgain) {
    auto& sound = game::SoundManager::getInstance();
    sound.openSceneSound("1001");
    // The track is loaded from a file, so it cannot sound until the load has ended and been handed
    // over.
    soundFrame();
    ASSERT_TRUE(musicSounding());
    ASSERT_TRUE(open<game::SettingMediator>());
    row(1)->offButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    soundFrame();
    EXPECT_FALSE(musicSounding());
    EXPECT_FALSE(sound.sceneSoundSwitch());
    // The number of plays so far. Switching on must add a new one, which tells a fresh start from
    // a silenced voice made audible again.
    const size_t plays = device->plays().size();
    row(1)->onButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    soundFrame();
    EXPECT_TRUE(musicSounding());
    EXPECT_GT(device->plays().size(), plays);
    EXPECT_EQ(device->plays().back().startMs, 0) << "from its beginning";
    // Told for the tap off and again for the tap on, with the same key both times.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"musicopen2", "musicopen2"}));
}

TEST_F(SettingsAndFormsTest, AMissingSwitchLeavesItsRowBlankAndItsTapsChangeNothing) {
    // All switches are written first and one is then taken out. Opening the panel does not fill
    // such a gap, so row 2 finds no value for its key.
    game::SettingLogic::getInstance().initSwitches();
    LocalStore::del("upLvRemindOpen");
    ASSERT_TRUE(open<game::SettingMediator>());
    EXPECT_EQ(row(2)->caption()->text(), "");
    row(2)->offButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    // The tap must not create the missing key, and with nothing changed there is nothing to tell
    // either.
    EXPECT_FALSE(LocalStore::has("upLvRemindOpen"));
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(SettingsAndFormsTest, TheReportCountsEnablesRefusesListedWordsAndEmptiesOnSend) {
    // A word list with the single word "bad". It has to be in place before analysisWord() reads
    // it, and both are reset in TearDown so that later tests do not refuse the word.
    engine::Pools::languageWord = std::make_shared<rt::XmlTree>(rt::XmlTree::parse("<w><a>bad</a></w>"));
    game::WordUtils::analysisWord();
    auto report = open<game::ErrorReportMediator>();
    ASSERT_TRUE(report);
    auto& form = *report->skin();
    EXPECT_EQ(form.titleText()->text(), game::TypeTexts::word("more.errorReport"));
    EXPECT_EQ(form.counter()->text(), "0/150");
    EXPECT_FALSE(form.sendButton()->enabled());
    EXPECT_TRUE(form.input()->hasFocus());
    // One character more than fits: 150 are kept and the counter shows 150/150.
    form.input()->insertText(std::string(151, 'x'));
    EXPECT_EQ(form.counter()->text(), "150/150") << "a 151st character cannot be typed";
    EXPECT_TRUE(form.sendButton()->enabled());
    // The listed word is in small letters, so this also shows that the check ignores case.
    form.input()->setText("a BAD button");
    form.sendButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    EXPECT_EQ(form.input()->text(), "a BAD button") << "refused, the text stays";
    EXPECT_TRUE(server.received().empty());
    // Three spaces count as text, so the button is enabled and the report is sent; the form asks
    // for length, not for visible characters.
    form.input()->setText("   ");
    form.sendButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    // One request in all, with action 3, which also shows that the refused text above sent
    // nothing.
    EXPECT_EQ(requests(server, 1),
              (std::vector<std::pair<uint32_t, uint32_t>>{{game::Protocol::MINI_ITEMS, 3}}));
    // Sending empties the field, and counter and button follow as if the form had just been
    // opened.
    EXPECT_EQ(form.input()->text(), "");
    EXPECT_EQ(form.counter()->text(), "0/150");
    EXPECT_FALSE(form.sendButton()->enabled());
}

TEST_F(SettingsAndFormsTest, TheGiftCodeTakesEighteenCodeCharactersAndStaysOpenAfterASend) {
    auto code = open<game::ChangeCodeMediator>();
    ASSERT_TRUE(code);
    auto& form = *code->skin();
    EXPECT_EQ(form.titleText()->text(), game::TypeTexts::word("more.code"));
    // The line that counts characters in the report form shows a hint here while the field is
    // empty.
    EXPECT_EQ(form.counter()->text(), game::TypeTexts::word("more.inputCode"));
    EXPECT_FALSE(form.sendButton()->enabled());
    // Filtered character by character: of the seven typed, the underscore and the space are
    // dropped and five stay. Small letters, digits and the hyphen are accepted.
    form.input()->insertText("ab_ C-9");
    EXPECT_EQ(form.input()->text(), "abC-9") << "no underscore, no space";
    // Emptied so that the five characters already in the field do not count towards the limit
    // tested next.
    form.input()->setText("");
    form.input()->insertText("ABCDEFGHIJ-1234567XYZ");
    // Ten letters, the hyphen and seven digits make 18, so XYZ is cut off. The hyphen counts like
    // any other character.
    EXPECT_EQ(form.input()->text(), "ABCDEFGHIJ-1234567");
    EXPECT_TRUE(form.sendButton()->enabled());
    form.sendButton()->dispatchEventWith(rt::PackButton::TRIGGERED, true);
    // The pair is the message id and its action, 1 for handing in a code.
    EXPECT_EQ(requests(server, 1),
              (std::vector<std::pair<uint32_t, uint32_t>>{{game::Protocol::NEW_PLAYER_CARD, 1}}));
    EXPECT_EQ(form.input()->text(), "");
    EXPECT_FALSE(form.sendButton()->enabled());
    // The form clears itself but is not closed, so another code can be entered straight away.
    EXPECT_TRUE(openPanel<game::ChangeCodeMediator>());
}

}  // namespace
