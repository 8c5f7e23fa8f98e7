#pragma once

#include <functional>
#include <set>
#include <string>

namespace velmora {

// Looks for what must never be, whatever the player does: an error line, a missing term or picture, a wallet that is
// negative or no number, a label that shows a raw parameter. While it lives, it takes the game's log.
class Inspector {
public:
    using Report = std::function<void(const std::string& fault)>;

    explicit Inspector(Report report);
    ~Inspector();
    Inspector(const Inspector&) = delete;
    Inspector& operator=(const Inspector&) = delete;

    // Of the game as it stands. Error lines are reported as they come.
    void Inspect();

private:
    void InspectWallets() const;
    void InspectScreen();

    Report report;
    std::set<std::string> knownPictures;
    std::set<std::string> emptyIcons;  // at the last inspection
};

}  // namespace velmora
