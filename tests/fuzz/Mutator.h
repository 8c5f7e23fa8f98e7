#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/monkey/Dice.h"
#include "platform/storage/Json.h"

namespace velmora::fuzz {

// Damages sound input. Most changes keep its shape, so that they get past the parser and into the game.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : dice(seed) {}

    std::string Bytes(std::string text);
    // Changes up to that many values anywhere in the document; now and then its bytes as well.
    std::string Document(engine::Json document, std::size_t changes);
    std::string Text(std::string text);
    std::string RichText();

    Dice dice;
    // Texts that mean something to the target, such as uids.
    std::vector<std::string> words;

private:
    void Change(engine::Json& value);
    engine::Json Number(double near);
};

}  // namespace velmora::fuzz
