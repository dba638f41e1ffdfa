// The memory of named values kept for the length of a run: the elements in
// the order stored, names free (empty and repeated ones allowed).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The naming dialog: shows Name and Value for editing and answers true when
// the user confirms (Name and Value then hold the edited entries). The
// window layer installs the real dialog; without one nothing is stored.
using TMemoryEditor = bool (*)(std::string& Name, double& Value);
extern TMemoryEditor MemoryEditor;

class TMemoryElement {
public:
    std::string Name;  // Windows-1252
    double Value = 0;

    // Opens the naming dialog on this element: 1 after OK (name and value
    // taken over), 0 otherwise (element unchanged).
    std::int32_t Edit();
};

// The list owns its elements.
class TMemory {
public:
    TMemory() = default;
    TMemory(const TMemory&) = delete;
    TMemory& operator=(const TMemory&) = delete;
    ~TMemory() { ClearMemory(); }

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    // The element at Position (from 0); the caller keeps 0 <= Position < Count().
    const TMemoryElement& Items(std::int32_t Position) const { return *items_[static_cast<std::size_t>(Position)]; }

    // Asks for a name (and a corrected value) and appends the element only
    // when the dialog ends with OK.
    void AddToMemory(double Value);
    // Frees every element, from the last to the first.
    void ClearMemory();
    // Removes and frees the element at Position (from 0); other positions
    // are ignored.
    void Delete(std::int32_t Position);

private:
    std::vector<std::unique_ptr<TMemoryElement>> items_;
};

// The program's one memory: created by the initialisation, freed (with its
// elements) by the finalisation.
extern TMemory* Memory;
void MemoryObject_Initialize();
void MemoryObject_Finalize();
