#pragma once

#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Event.h"

namespace velmora {

// A wallet: a big number that announces its changes and never goes below zero.
// `isNoInvoke` keeps a change quiet, for rewards whose counter catches up as their coins fly in.
class Currency : public SuperBigFloat {
public:
    // The new balance, the amount added or taken, and which of the two it was.
    engine::Event<const SuperBigFloat&, const SuperBigFloat&, MathType> onChangeValue;

    // False, with nothing changed or announced, when the balance is short.
    bool Spend(SuperBigFloat amount, bool isNoInvoke = false);
    void Earn(SuperBigFloat amount, bool isNoInvoke = false);

    void Add(const SuperBigFloat& amount, bool isNoInvoke = false) { Earn(amount, isNoInvoke); }
    void Deduct(const SuperBigFloat& amount, bool isNoInvoke = false) { Spend(amount, isNoInvoke); }
};

}  // namespace velmora
