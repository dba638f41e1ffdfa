// Our stand-ins for the class library's list classes: the owning object list
// behind the unit, property, vector and x-y lists, and the string list that
// the property table fills for the front ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/SysString.h"

namespace kx {

// An ordered list that owns its objects, positions from 0. Clear (and the
// destructor) frees them from the last to the first; a list that must free
// them the other way round calls ClearFirstToLast in its own destructor.
template <class T>
class TObjectList {
public:
    TObjectList() = default;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;
    ~TObjectList() { Clear(); }

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    // The object at Position; the caller keeps 0 <= Position < Count().
    T* Items(std::int32_t Position) const { return items_[static_cast<std::size_t>(Position)].get(); }
    // Appends and returns the new position.
    std::int32_t Add(std::unique_ptr<T> Item) {
        items_.push_back(std::move(Item));
        return Count() - 1;
    }
    void Exchange(std::int32_t A, std::int32_t B) {
        std::swap(items_[static_cast<std::size_t>(A)], items_[static_cast<std::size_t>(B)]);
    }
    void Clear() {
        while (!items_.empty()) items_.pop_back();
    }

protected:
    void ClearFirstToLast() {
        for (auto& item : items_) item.reset();
        items_.clear();
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};

// The string list a front end hands over to be filled (combo boxes, lists).
class TStrings {
public:
    void Clear() { items_.clear(); }
    std::int32_t Add(const ShortString& S) {
        items_.push_back(S);
        return Count() - 1;
    }
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    // The caller keeps 0 <= Index < Count().
    const ShortString& operator[](std::int32_t Index) const { return items_[static_cast<std::size_t>(Index)]; }

private:
    std::vector<ShortString> items_;
};

}  // namespace kx
