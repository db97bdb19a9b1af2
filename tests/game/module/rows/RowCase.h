// One row class of the client as the row test walks it: how it is made, what
// the stores must hold for a value it shows, and the values it cannot show.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/data/MyStaticData.h"
#include "runtime/display/DisplayObject.h"

namespace rowcontract {

// What the cases reach of the bench: the configuration store, and callbacks
// for the rows' holders that count their calls (a row that calls one acts).
class Bench {
public:
    virtual ~Bench() = default;
    virtual game::MyStaticData& config() = 0;

    template <typename... Args>
    std::function<void(Args...)> callback() {
        return [this](Args...) { ++callbacks; };
    }
    int callbacks = 0;
};

// Where the row stands as the client shows it: the accordion list, the
// virtual list, the tiled list of page renderers, or alone (a card filled
// through its own call, `give`).
enum class Holder { OpenList, VirtualList, RendererList, Alone };

// A case states only what it needs: every member it leaves out has its default.
struct RowCase {
    std::string className;
    // Told apart in the test's name when a class has more than one case.
    std::string variant{};
    std::function<rt::DisplayObjectPtr(Bench&)> make;
    // Puts the records the values name, and their configuration rows, in the stores.
    std::function<void(Bench&)> records{};
    std::any shown{};
    // Values naming a record the stores lack, or one whose configuration row is missing.
    std::vector<std::any> unshowable{};
    Holder holder = Holder::OpenList;
    std::function<void(rt::DisplayObject&, const std::any&)> give{};
    // No value at all is one it cannot show (a card filled only by its own call may have none).
    bool noValue = true;
    // The ids the row would act on that it keeps off display ("" for none).
    std::function<std::vector<std::string>(const rt::DisplayObject&)> ids{};
    // Puts back the page settings `records` set.
    std::function<void()> undo{};
    // A row without its record is a free slot the player may fill, or a record
    // it shows blank: its taps act on the holder's own state or on that record
    // (they are not checked).
    bool blankActs = false;
};

// The class's name in a test's report.
inline void PrintTo(const RowCase& row, std::ostream* out) {
    *out << row.className << row.variant;
}

// The row classes of each part of the client.
std::vector<RowCase> allianceRows();
std::vector<RowCase> cityRows();
std::vector<RowCase> generalRows();
std::vector<RowCase> mapRows();
std::vector<RowCase> shopRows();
std::vector<RowCase> socialRows();
std::vector<RowCase> otherRows();

// Base classes that only their derived rows show (each has a derived row in the table).
std::vector<std::string> rowBases();
// Row classes that take no data value (the test checks that they declare no `setData`).
std::vector<std::string> rowsWithoutData();

}  // namespace rowcontract
