/*
 * Carries out one line of text on the Driver and answers in JSON. RunCommand cuts off the name,
 * finds its row in kCommands, has Arguments read the rest of the line against the row's usage, and
 * then calls the row's function with a Call that ties the three together. The usage string does
 * three jobs: it names the command, steers the parsing and is the error message for a bad line. A
 * new command is therefore one more row. Errors thrown on the way become an answer with ok set to
 * false.
 */
#include "app/drive/Commands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/drive/Driver.h"
#include "platform/storage/Json.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace velmora {
using engine::Json;
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr double kLargestNumber = 1e10;

// The arguments of one command, read against its usage ("hold PATH SECONDS") before anything is done. They are
// numbers, apart from a leading PATH, FILE, TEXT or choice, which may hold spaces.
class Arguments {
public:
    Arguments(std::string_view usage, std::string_view line) : text(line), usage(usage) {
        std::string_view names = usage;
        // Names and words are both taken from the right, which lets a leading path hold spaces:
        // for "hold PATH SECONDS", the text "Park/big wheel 2" gives 2 seconds and the path
        // "Park/big wheel".
        for (auto space = names.rfind(' '); space != std::string_view::npos; space = names.rfind(' ')) {
            const std::string_view name = names.substr(space + 1);
            names = names.substr(0, space);
            if (name == "PATH" || name == "FILE" || name == "TEXT") {
                Require(!text.empty());
                // Free text takes all that is left, so it can only be the first argument in a
                // usage.
                return;
            }
            // A name in small letters is not a placeholder but the literal words allowed, such as
            // "back" or "true|false".
            if (!std::isupper(name.front())) {
                RequireOneOf(name);
                return;
            }
            // Put in front, because the numbers are read backwards: "30 40" for X and Y ends up as
            // 30, 40.
            numbers.insert(numbers.begin(), TakeLastNumber());
        }
        // Words left over here are more arguments than the usage has.
        Require(text.empty());
    }

    double Number(std::size_t index = 0) const { return numbers[index]; }
    // The index is the number's place in the usage, not counting a leading path. A negative time
    // is refused here, before the driver is called.
    double Seconds(std::size_t index = 0) const {
        Require(numbers[index] >= 0);
        return numbers[index];
    }
    int Count() const {
        // The upper bound keeps the cast to int defined. A fraction is cut off, so 2.7 counts as
        // 2.
        Require(numbers[0] >= 1 && numbers[0] <= std::numeric_limits<int>::max());
        return static_cast<int>(numbers[0]);
    }
    // The index is that of X, with Y right after it. A drag has its points at 0 and 2, and its
    // seconds at 4.
    engine::Vec2 Point(std::size_t index = 0) const { return {numbers[index], numbers[index + 1]}; }

    // What remains once the numbers are taken off: the path, file, free text or choice. It is a
    // view into the line, so it must not outlive the command.
    std::string_view text;

private:
    void Require(bool isSound) const {
        if (!isSound) throw DriveError(fmt::format("usage: {}", usage));
    }

    void RequireOneOf(std::string_view choices) const {
        // The bars on both sides make it match whole choices: "tru" is not found in
        // "|true|false|". The first test refuses "true|false" itself, which would otherwise be
        // found.
        Require(text.find('|') == text.npos &&
                fmt::format("|{}|", choices).find(fmt::format("|{}|", text)) != std::string::npos);
    }

    double TakeLastNumber() {
        // With a single word left, the search finds no space and npos + 1 wraps to 0, so the whole
        // text is taken.
        const std::size_t start = text.find_last_of(kSpaces) + 1;
        const auto number = engine::ParseDouble(text.substr(start));
        // A comparison with NaN is false, so this refuses NaN along with numbers that are too
        // large.
        Require(number && std::abs(*number) <= kLargestNumber);
        text = engine::Trimmed(text.substr(0, start));
        return *number;
    }

    std::string_view usage;
    std::vector<double> numbers;
};

// What a command has to work with.
struct Call {
    Driver& driver;
    Arguments args;
    Json& answer;
};

Json WidgetList(const std::vector<Driver::Widget>& widgets) {
    Json list = Json::array();
    for (const auto& [path, text, rect] : widgets) {
        list.push_back({{"path", path}, {"text", text}, {"rect", {rect[0], rect[1], rect[2], rect[3]}}});
    }
    return list;
}

void ReportUi(Call& call) {
    call.answer["windows"] = call.driver.Windows();
    // Made an object at once, so that a screen without frames answers {} rather than null.
    Json& frames = call.answer["frames"] = Json::object();
    for (const auto& [name, rect] : call.driver.Frames()) frames[name] = {rect[0], rect[1], rect[2], rect[3]};
    call.answer["texts"] = WidgetList(call.driver.Texts());
    call.answer["buttons"] = WidgetList(call.driver.Buttons());
}

void ReportStats(Call& call) {
    const Driver::Stats stats = call.driver.GetStats();
    // Merged into the answer, which keeps the ok that is already there.
    call.answer.update({{"guests", stats.guests},
                        {"objects", stats.objects},
                        {"routines", stats.routines},
                        {"handlers", stats.handlers},
                        {"errors", stats.errors},
                        {"triangles", stats.triangles},
                        {"drawCalls", stats.drawCalls}});
}

struct Command {
    std::string_view usage;
    // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
    // in the Call.
    void (*run)(Call&);

    // A usage without a space is all name, as find then gives npos.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

// The functions can rely on arguments that fit the usage. "online", for one, tests for "true"
// alone, since the parser lets through nothing but "true" or "false".
constexpr Command kCommands[] = {
    {"boot", [](Call& c) { c.driver.Boot(); }},
    {"step SECONDS", [](Call& c) { c.driver.Step(c.args.Seconds()); }},
    {"tap PATH", [](Call& c) { c.driver.Tap(c.args.text); }},
    {"hold PATH SECONDS", [](Call& c) { c.driver.Hold(c.args.text, c.args.Seconds()); }},
    {"touch X Y", [](Call& c) { c.driver.Touch(c.args.Point()); }},
    {"drag X1 Y1 X2 Y2 SECONDS", [](Call& c) { c.driver.Drag(c.args.Point(0), c.args.Point(2), c.args.Seconds(4)); }},
    {"pinch FACTOR", [](Call& c) { c.driver.Pinch(static_cast<float>(c.args.Number())); }},
    {"twist DEGREES", [](Call& c) { c.driver.Twist(static_cast<float>(c.args.Number())); }},
    {"key back", [](Call& c) { c.driver.Back(); }},
    {"type TEXT", [](Call& c) { c.driver.Type(c.args.text); }},
    {"reveal PATH", [](Call& c) { c.driver.Reveal(c.args.text); }},
    {"away SECONDS", [](Call& c) { c.driver.Away(c.args.Number()); }},
    {"online true|false", [](Call& c) { c.driver.SetOnline(c.args.text == "true"); }},
    {"ui", ReportUi},
    {"save", [](Call& c) { c.answer["save"] = engine::ParseJson(c.driver.SaveText()); }},
    {"stats", ReportStats},
    {"shot FILE", [](Call& c) { c.driver.Shot(c.args.text); }},
    {"draw FRAMES", [](Call& c) { c.answer["medianMs"] = c.driver.Draw(c.args.Count()); }},
};

const Command& CommandNamed(std::string_view name) {
    const auto command = std::ranges::find(kCommands, name, &Command::Name);
    if (command != std::end(kCommands)) return *command;

    std::vector<std::string_view> names;
    std::ranges::transform(kCommands, std::back_inserter(names), &Command::Name);
    // The message lists the names from the table, so it stays right when a row is added.
    throw DriveError(fmt::format("unknown command \"{}\"; the commands are {}", name, fmt::join(names, ", ")));
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    line = engine::Trimmed(line);
    // An empty line gives an empty name, which is answered as an unknown command.
    const std::string_view name = line.substr(0, line.find_first_of(kSpaces));
    Json answer{{"ok", true}};
    try {
        const Command& command = CommandNamed(name);
        // The arguments are read in full before run is called, so a line that does not fit the
        // usage leaves the game untouched.
        Call call{driver, Arguments(command.usage, engine::Trimmed(line.substr(name.size()))), answer};
        command.run(call);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so that what a command had filled in before it failed is
        // dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return engine::JsonText(answer);
}

}  // namespace velmora
