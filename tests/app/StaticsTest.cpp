// One process may start the game again, so every static that holds game state goes back to its first value on
// shutdown. This reads the sources: a static added without a reset fails here, not in a second start much later.

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/storage/Files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names that a header and its source hand to a ResetOnShutdown, or name in a reset registered by hand.
std::set<std::string> ResetNames(const std::string& text) {
    static const std::regex listed(R"(ResetOnShutdown\s+\w+\s*\{([^}]*)\})");
    static const std::regex registered(R"(ResetOnShutdown::Register\(([^;]*;){1,12})");
    static const std::regex word(R"(\w+)");
    std::set<std::string> names;
    for (const std::regex* form : {&listed, &registered}) {
        for (std::sregex_iterator match(text.begin(), text.end(), *form), end; match != end; ++match) {
            const std::string inside = (*match)[1];
            for (std::sregex_iterator name(inside.begin(), inside.end(), word); name != end; ++name) {
                names.insert(name->str());
            }
        }
    }
    return names;
}

// Refs test false once their target is gone, rosters and events empty themselves as their members go, and the
// engine's own statics are set by whoever starts it.
bool KeepsItself(const std::string& type, const std::string& name) {
    static const std::regex selfKept(R"(Ref<|Roster<|Event|^On)");
    return std::regex_search(type, selfKept) || name.starts_with("on") || name.starts_with("On");
}

TEST(Statics, EveryOneThatHoldsGameStateIsResetOnShutdown) {
    const fs::path src =
        fs::canonical(engine::Files::BakedPath().parent_path() / "fixtures").parent_path().parent_path() / "src";
    static const std::regex declaration(
        R"(^\s*static inline (?!const\b|constexpr\b)(.+?)\s+(\w+)\s*(=[^;]*|\{[^;]*\})?;)");
    std::vector<std::string> unreset;
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& header = entry.path();
        if (header.extension() != ".h" || *fs::relative(header, src).begin() == "platform") continue;
        const std::string text = Read(header);
        fs::path source = header;
        source.replace_extension(".cpp");
        const auto resets = ResetNames(text + (fs::exists(source) ? Read(source) : ""));
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, declaration)) continue;
            ++seen;
            if (KeepsItself(match[1], match[2]) || resets.contains(match[2])) continue;
            unreset.push_back(
                fmt::format("{}:{}: {}", fs::relative(header, src.parent_path()).string(), number, match[2].str()));
        }
    }
    EXPECT_GT(seen, 20) << "no statics found under " << src;
    EXPECT_THAT(unreset, testing::IsEmpty()) << "list them in a ResetOnShutdown beside their declaration";
}

}  // namespace
}  // namespace velmora
