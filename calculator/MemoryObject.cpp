#include "calculator/MemoryObject.h"

#include <memory>

TMemoryEditor MemoryEditor = nullptr;
TMemory* Memory = nullptr;

std::int32_t TMemoryElement::Edit() {
    std::string name = Name;
    double value = Value;
    if (!MemoryEditor || !MemoryEditor(name, value)) return 0;
    Name = name;
    Value = value;
    return 1;
}

void TMemory::AddToMemory(double Value) {
    auto e = std::make_unique<TMemoryElement>();
    e->Value = Value;
    if (e->Edit() == 1) items_.push_back(std::move(e));
}

void TMemory::ClearMemory() {
    while (!items_.empty()) items_.pop_back();
}

void TMemory::Delete(std::int32_t Position) {
    if (Position < 0 || Position >= Count()) return;
    items_.erase(items_.begin() + Position);
}

void MemoryObject_Initialize() { Memory = new TMemory(); }

void MemoryObject_Finalize() {
    delete Memory;
    Memory = nullptr;
}
