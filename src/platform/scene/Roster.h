#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one kind, in the order in which they joined, for a system that walks them all.
// They Add themselves in OnEnable and Remove themselves in OnDisable, which is safe in the middle of a walk.
template <class T>
class Roster {
public:
    void Add(T& member) {
        members.push_back(&member);
        ++count;
    }

    void Remove(T& member) {
        const auto place = std::find(members.rbegin(), members.rend(), &member);
        if (place == members.rend()) return;
        *place = nullptr;
        --count;
        CloseGaps();
    }

    // Members that join during the walk are left for the next one.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(*this);
        for (size_t i = 0, end = members.size(); i < end; ++i) {
            if (members[i]) visit(*members[i]);
        }
    }

    size_t Size() const { return count; }

private:
    struct Walk {
        explicit Walk(Roster& roster) : roster(roster) { ++roster.walks; }
        ~Walk() {
            --roster.walks;
            roster.CloseGaps();
        }
        Roster& roster;
    };

    void CloseGaps() {
        if (walks == 0 && members.size() != count) std::erase(members, nullptr);
    }

    std::vector<T*> members;
    size_t count = 0;
    int walks = 0;
};

}  // namespace engine
