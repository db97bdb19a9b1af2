// Every row class of the client, in the holder the client shows it in: filled
// with a record, then given a value it cannot show (none, a record its store
// lacks, a record whose configuration row is missing). Nothing the record put
// on display may stay (no text, picture address, picture or name, the names
// carrying the ids the desktop's control input presses), and no tap on the
// row or on a button or cell it still shows may act: no request, dialog,
// panel or call of its holder's. A scan of the sources finds every class
// deriving from the kit's row bases, so a new row class not in the table
// fails here.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "../city/panel/CityPanelFixture.h"
#include "RowCase.h"
#include "RowParts.h"
#include "engine/display/JAlert.h"
#include "engine/display/JList.h"
#include "engine/display/JOpenList.h"
#include "engine/manager/PanelManager.h"
#include "game/common/ViewManager.h"
#include "game/net/manager/SendActionManager.h"
#include "runtime/controls/IListItemRenderer.h"
#include "runtime/controls/List.h"
#include "support/TestPaths.h"
#include "support/TouchDriver.h"

namespace {

using rowcontract::Holder;
using rowcontract::RowCase;

// The size of the stage and of the lists put on it. The test also uses it to leave out tap places
// that fall outside.
constexpr double STAGE_WIDTH = 1136, STAGE_HEIGHT = 640;

// Joins the tables of all the parts into one. Both the parameterised test and the scan of the
// sources call it, so a new part has to be listed here to be seen by either.
std::vector<RowCase> everyRow() {
    std::vector<RowCase> all;
    for (auto part :
         {rowcontract::allianceRows, rowcontract::cityRows, rowcontract::generalRows, rowcontract::mapRows,
          rowcontract::shopRows, rowcontract::socialRows, rowcontract::otherRows})
        for (RowCase& row : part()) all.push_back(std::move(row));
    return all;
}

// What a tap may have done.
struct Acts {
    // Packages counted by SendActionManager, used to notice a request.
    uint32_t frames = 0;
    size_t dialogs = 0;
    int panels = 0;
    // Requests to open a panel, counted from the ADD_PANEL event. They are kept apart from
    // `panels`, so that a request shows even when the number of panels stays the same.
    size_t panelsAsked = 0;
    int callbacks = 0;
    // Compares every field, so a counter added to this struct takes part in the test at once.
    // describe() has to be extended by hand to print it.
    bool operator==(const Acts&) const = default;
};

std::string describe(const Acts& acts) {
    return std::to_string(acts.frames) + " frames, " + std::to_string(acts.dialogs) + " dialogs, " +
           std::to_string(acts.panels) + " panels (" + std::to_string(acts.panelsAsked) + " asked), " +
           std::to_string(acts.callbacks) + " calls of the holder's";
}

// The fixture is also the Bench that the cases' functions receive: `make` and `records` are called
// with *this and reach the configuration through config(). Each test gets a new fixture, and the
// stores outside it are emptied in TearDown().
class EveryRowTest : public citypanel::CityPanelFixture,
                     public rowcontract::Bench,
                     public ::testing::WithParamInterface<RowCase> {
public:
    game::MyStaticData& config() override { return *store; }

protected:
    // Adds two names to the fixture's text resources by cutting off the closing tag and writing it
    // again after them. This needs the base text to end in exactly "</names>", with nothing after
    // it.
    std::string namesXml() const override {
        std::string xml = CityPanelFixture::namesXml();
        xml.resize(xml.size() - std::string("</names>").size());
        return xml + "<rowName>Shown name</rowName><rowDes>Shown about</rowDes></names>";
    }
    void SetUp() override {
        CityPanelFixture::SetUp();
        // The base may skip the test during its own set-up. Nothing more is prepared then, and the
        // listener stays unset.
        if (IsSkipped()) return;
        _asked = engine::Pools::eventDispatcher->addEventListener(game::ViewManager::ADD_PANEL,
                                                                  [this](rt::Event&) { ++_panelsAsked; });
    }
    void TearDown() override {
        // The case's own undo comes first, while stores and holders are still in place. The base
        // class is torn down last, after the holders are off the stage and disposed of.
        if (GetParam().undo) GetParam().undo();
        // Stores the fixture does not reset itself (the marches', the map's) empty as on a logout.
        storetest::logout();
        _asked.reset();
        for (const auto& holder : _held) {
            holder->removeFromParent();
            holder->dispose();
        }
        _held.clear();
        CityPanelFixture::TearDown();
    }

    // Builds a row that stands in no list. construct() is called here by hand for the list rows;
    // the factories in hold() leave that call out.
    rt::DisplayObjectPtr made(const RowCase& row) {
        rt::DisplayObjectPtr part = row.make(*this);
        if (auto listRow = std::dynamic_pointer_cast<engine::JOpenListItem>(part)) listRow->construct();
        return part;
    }

    // A holder of the row on the stage: `give` hands it a value, `row` is the row showing it.
    struct Held {
        rt::DisplayObjectPtr holder;
        // The functions share ownership of the holder, so they stay usable for as long as this
        // struct lives.
        std::function<void(const std::any&)> give;
        // Looks the row up anew on each call, so the test can see whether the holder kept the same
        // object after a new value.
        std::function<rt::DisplayObjectPtr()> row;
    };

    // Puts the row in the kind of holder the case names and hides their differences behind `give`
    // and `row`. The lambdas keep a reference to the case, so it must outlive the holder; the test
    // passes its parameter, which does.
    Held hold(const RowCase& row) {
        auto factory = [this, &row] {
            return std::dynamic_pointer_cast<engine::JOpenListItem>(row.make(*this));
        };
        Held held;
        switch (row.holder) {
            case Holder::OpenList: {
                auto list = std::make_shared<engine::JOpenList>(factory);
                list->setSize(STAGE_WIDTH, STAGE_HEIGHT);
                // Each list gets exactly one entry, so index 0 is the row under test.
                held = {list, [list](const std::any& value) { list->setDatas({value}); },
                        [list] { return rt::DisplayObjectPtr(list->itemAt(0)); }};
                break;
            }
            case Holder::VirtualList: {
                auto list = std::make_shared<engine::JList>(STAGE_WIDTH, STAGE_HEIGHT, factory);
                held = {list, [list](const std::any& value) { list->setDatas({value}); },
                        [list] { return rt::DisplayObjectPtr(list->getItemByIndex(0)); }};
                break;
            }
            case Holder::RendererList: {
                auto list = std::make_shared<rt::List>();
                list->setItemRendererFactory([this, &row] {
                    return std::dynamic_pointer_cast<rt::IListItemRenderer>(row.make(*this));
                });
                list->setSize(STAGE_WIDTH, STAGE_HEIGHT);
                held = {list,
                        [list](const std::any& value) {
                            list->setDataProvider({value});
                            // Applies the new data at once, so that the row can be asked for
                            // straight after the value is given.
                            list->validate();
                        },
                        [list]() -> rt::DisplayObjectPtr {
                            // The list hands out a bare interface pointer. It is turned into an
                            // owning pointer to the display object, or into null when there is no
                            // renderer, which the test reports as a failure.
                            auto* renderer = dynamic_cast<rt::DisplayObject*>(list->itemRendererAt(0));
                            return renderer ? renderer->shared_from_this() : nullptr;
                        }};
                break;
            }
            case Holder::Alone: {
                // A card is its own holder: the same object goes on the stage and is read as the
                // row, and the case's `give` function fills it in place of a list.
                rt::DisplayObjectPtr card = made(row);
                held = {card, [card, &row](const std::any& value) { row.give(*card, value); },
                        [card] { return card; }};
                break;
            }
        }
        driver.stage()->addChild(held.holder);
        // Every holder put on the stage is noted here, which is how TearDown() finds it and how
        // the test hides the ones made by blank().
        _held.push_back(held.holder);
        return held;
    }

    // What the row shows before any record: a new row given no value as its holder gives it
    // (its place's number and bands included), or a new card.
    std::set<std::string> blank(const RowCase& row) {
        // A case that cannot take "no value" is measured as a new card that was never given one.
        // That card is neither put on the stage nor noted in `_held`.
        if (!row.noValue) return parts(row, *made(row));
        Held fresh = hold(row);
        fresh.give(std::any());
        const rt::DisplayObjectPtr shown = fresh.row();
        return shown ? parts(row, *shown) : std::set<std::string>{};
    }

    // Collects the row's visible parts as a set of strings. Ids the case reports are added with
    // the prefix "id ", so the id 201 becomes "id 201" and is not confused with a text "201".
    // Empty ids mean there is none and are left out.
    std::set<std::string> parts(const RowCase& row, const rt::DisplayObject& shown) const {
        std::set<std::string> out = rowcontract::shownParts(shown);
        if (row.ids)
            for (const std::string& id : row.ids(shown))
                if (!id.empty()) out.insert("id " + id);
        return out;
    }

    // Takes all the counters at one moment. The test looks at the difference between two such
    // readings, so they need not start at zero.
    Acts acts() const {
        return {game::SendActionManager::getInstance().sendPackageCount, engine::JAlert::openAlerts().size(),
                engine::PanelManager::instance().getPanelNumb(), _panelsAsked, callbacks};
    }

    testsupport::TouchDriver driver{STAGE_WIDTH, STAGE_HEIGHT};
    std::vector<rt::DisplayObjectPtr> _held;

private:
    rt::ScopedListener _asked;
    size_t _panelsAsked = 0;
};

// For each value the row cannot show, the row is first filled with the record and then given the
// value. What it shows afterwards is compared with a row that never had a record, and then the
// places that can be tapped are tried one by one.
TEST_P(EveryRowTest, AValueItCannotShowLeavesNothingOfTheRecordBefore) {
    const RowCase& row = GetParam();
    nettest::LoopbackGameConnection server;
    // The records come before blank(), so the empty row is measured with the same stores and
    // configuration as the filled one.
    if (row.records) row.records(*this);
    const std::set<std::string> fresh = blank(row);
    for (const auto& holder : _held) holder->setVisible(false);  // out of the way of the taps
    Held held = hold(row);

    std::vector<std::pair<std::string, std::any>> values;
    if (row.noValue) values.emplace_back("no value", std::any());
    // Numbered from 1, so "unshowable value 1" in a failure is the first entry of the case's list.
    for (size_t k = 0; k < row.unshowable.size(); ++k)
        values.emplace_back("unshowable value " + std::to_string(k + 1), row.unshowable[k]);
    ASSERT_FALSE(values.empty()) << "the case names no value the row cannot show";

    for (const auto& [what, value] : values) {
        SCOPED_TRACE(what);
        // The record is given again before each value. Without this, the second value would meet a
        // row that the first one had already emptied.
        held.give(row.shown);
        const rt::DisplayObjectPtr shown = held.row();
        ASSERT_TRUE(shown);
        const std::set<std::string> filled = parts(row, *shown);
        // Guards against an empty test: if the record adds nothing to what a blank row shows, the
        // check for leftovers below could never fail.
        ASSERT_FALSE(rowcontract::leftOver(fresh, filled, filled).empty())
            << "the record the case shows puts nothing of its own on display";

        held.give(value);
        // A holder that built a new row would pass the next check without the old row ever being
        // emptied, so it must be the same object.
        ASSERT_EQ(held.row(), shown) << "the holder reuses the row";
        EXPECT_THAT(rowcontract::leftOver(fresh, filled, parts(row, *shown)), ::testing::IsEmpty());

        // For rows that may act when empty the taps are left out, but the check for leftovers
        // above still applies.
        if (row.blankActs) continue;
        // Read after the value was given, so anything that giving it set off is not blamed on a
        // tap.
        const Acts before = acts();
        for (const rt::Point& place : rowcontract::tapPlaces(*shown, *driver.stage())) {
            // The far edges are outside: x may run from 0 to just under 1136 and y from 0 to just
            // under 640.
            if (place.x < 0 || place.y < 0 || place.x >= STAGE_WIDTH || place.y >= STAGE_HEIGHT) continue;
            driver.tap(place.x, place.y);
            frame();
            // Stops at the first tap that acts, since a dialog or panel it opened could change
            // what later taps meet.
            ASSERT_EQ(acts(), before) << "a tap at (" << place.x << ", " << place.y
                                      << ") acted: " << describe(acts()) << " after " << describe(before);
        }
    }
}

// The cases' names become the test names, which must be unique, so two cases of one class need
// different variants. The table is built when the tests are registered, before any fixture exists,
// which is why the cases hold functions for whatever needs the bench.
INSTANTIATE_TEST_SUITE_P(EveryRow, EveryRowTest, ::testing::ValuesIn(everyRow()),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             return info.param.className + info.param.variant;
                         });

// --- the table holds every row class --------------------------------------------------------

// A class of the headers: the classes it derives from and its body.
struct Declared {
    // Plain names without namespace or template arguments, the same form as the keys of the map,
    // so a base can be looked up directly.
    std::vector<std::string> bases;
    std::string body;
};

// The part of `source` from the brace at `open` to its match.
std::string braced(const std::string& source, size_t open) {
    // Counts the open braces and stops where the count is back at 0: in "{a{b}c}" it goes 1, 2, 1,
    // 0 and the whole text is returned. If the match is never found, the rest of the source is
    // returned.
    int depth = 0;
    for (size_t at = open; at < source.size(); ++at) {
        if (source[at] == '{') ++depth;
        if (source[at] == '}' && --depth == 0) return source.substr(open, at - open + 1);
    }
    return source.substr(open);
}

// The classes of the headers below `folder`.
std::map<std::string, Declared> declaredClasses(const std::filesystem::path& folder) {
    std::map<std::string, Declared> classes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        // The search moves on by 6, the length of "class ", so classes nested in the body of
        // another are found as well.
        for (size_t at = source.find("class "); at != std::string::npos; at = source.find("class ", at + 6)) {
            // Skips places where "class " is the end of a longer word, such as "subclass ".
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_'))
                continue;
            // The head runs up to the first of these characters. A brace means a definition; a
            // semicolon, as in a forward declaration, or a parenthesis means there is no body to
            // read here.
            const size_t end = source.find_first_of("{;()", at);
            if (end == std::string::npos || source[end] != '{') continue;
            std::istringstream head(source.substr(at + 6, end - at - 6));
            std::string name, word;
            head >> name;
            if (name.empty() || name == "final") continue;
            Declared declared;
            bool listing = false;
            while (head >> word) {
                // Words count as bases only after the colon. From "Row final : public
                // engine::JOpenListItem, private Other<int>" the name is "Row", the keywords are
                // passed over, and the bases become "JOpenListItem" and "Other".
                if (word.front() == ':') listing = true;
                if (!listing || word == ":" || word == "public" || word == "protected" || word == "private" ||
                    word == "virtual" || word == "final")
                    continue;
                std::string base = word;
                // Takes off a colon written right against the base, then the comma that separates
                // it from the next one.
                if (base.front() == ':') base.erase(0, 1);
                if (!base.empty() && base.back() == ',') base.pop_back();
                if (const size_t colons = base.rfind("::"); colons != std::string::npos)
                    base = base.substr(colons + 2);
                if (const size_t angle = base.find('<'); angle != std::string::npos)
                    base = base.substr(0, angle);
                if (!base.empty()) declared.bases.push_back(base);
            }
            declared.body = braced(source, end);
            classes[name] = std::move(declared);
        }
    }
    return classes;
}

TEST(EveryRowClass, IsInTheRowTable) {
    const std::string source = testsupport::sourceDir();
    if (source.empty()) GTEST_SKIP() << "no source tree";
    const std::map<std::string, Declared> classes = declaredClasses(source + "/src/game");
    // The kit's row bases: the list row and the page turner's page.
    std::set<std::string> rows, kit = {"JOpenListItem", "JTurnPageRender"};
    // Repeats until a pass adds nothing, because the map is in order of names and a class may come
    // before its base. With A deriving from B and B from JOpenListItem, the first pass adds B, the
    // second adds A and the third ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, declared] : classes)
            for (const std::string& base : declared.bases)
                if ((kit.contains(base) || rows.contains(base)) && rows.insert(name).second) grew = true;
    }
    // If the scan found nothing, the check for missing rows would pass without testing anything,
    // so a minimum number of classes is required.
    ASSERT_GT(rows.size(), 50u) << "the scan found the row classes";

    std::set<std::string> table;
    // Cards shown alone are left out, as they need not derive from the kit's row bases and would
    // be reported as stale.
    for (const RowCase& row : everyRow())
        if (row.holder != Holder::Alone) table.insert(row.className);
    for (const std::string& base : rowcontract::rowBases()) table.insert(base);
    // Classes listed as taking no data need no case, but the claim is checked: the class must
    // exist in the headers, and its own body must not mention setData(.
    for (const std::string& name : rowcontract::rowsWithoutData()) {
        table.insert(name);
        const auto found = classes.find(name);
        ASSERT_NE(found, classes.end()) << name;
        EXPECT_EQ(found->second.body.find("setData("), std::string::npos) << name << " takes a data value";
    }
    std::vector<std::string> missing, stale;
    // std::set_difference needs sorted input, which the sets provide. It is run both ways: a row
    // class without an entry is reported as missing, and an entry that matches no row class as
    // stale.
    std::set_difference(rows.begin(), rows.end(), table.begin(), table.end(), std::back_inserter(missing));
    std::set_difference(table.begin(), table.end(), rows.begin(), rows.end(), std::back_inserter(stale));
    EXPECT_THAT(missing, ::testing::IsEmpty()) << "row classes the row table lacks";
    EXPECT_THAT(stale, ::testing::IsEmpty()) << "table entries that are no row class";
}

}  // namespace
