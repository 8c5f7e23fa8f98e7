#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace velmora {

// Looks for what must never be, whatever the player does: an error line, a missing term or picture, a wallet that is
// negative or no number, a label that shows a raw parameter, a ride or a pier that has seized up.
// While it lives, it takes the game's log.
class Inspector {
public:
    using Report = std::function<void(const std::string& fault)>;

    explicit Inspector(Report report);
    ~Inspector();
    Inspector(const Inspector&) = delete;
    Inspector& operator=(const Inspector&) = delete;

    // Of the game as it stands. Error lines are reported as they come.
    void Inspect();
    // Reports whatever the player has less of after `absence` than before it.
    void ExpectNoLossFrom(std::string_view name, const std::function<void()>& absence) const;

private:
    // How a structure that ought to be busy looked, and since when.
    struct Sighting {
        std::string state;
        double since = 0;
    };

    void InspectWallets() const;
    void InspectScreen();
    void InspectStructures();

    Report report;
    std::map<std::string, Sighting> sightings;  // by uid
    std::set<std::string> knownPictures;
    std::set<std::string> emptyIcons;  // at the last inspection
};

}  // namespace velmora
