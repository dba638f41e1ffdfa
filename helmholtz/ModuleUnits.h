// Module start and end of a deliverable: the unit initialisations run in
// the given order when the object is made, the finalisations in the reverse
// order when it goes. One such object per deliverable (or test program)
// is the one place where that order is written down.
#pragma once

#include <cstddef>
#include <initializer_list>

struct TModuleUnit {
    void (*Initialize)();
    void (*Finalize)();
};

class TModuleUnits {
public:
    TModuleUnits(std::initializer_list<TModuleUnit> units) {
        for (const TModuleUnit& u : units) {
            if (count_ == kMax) break;
            units_[count_++] = u;
            u.Initialize();
        }
    }
    ~TModuleUnits() {
        while (count_ > 0) units_[--count_].Finalize();
    }
    TModuleUnits(const TModuleUnits&) = delete;
    TModuleUnits& operator=(const TModuleUnits&) = delete;

private:
    static constexpr std::size_t kMax = 32;
    TModuleUnit units_[kMax] = {};
    std::size_t count_ = 0;
};
