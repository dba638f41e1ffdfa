// The memory of named values: every store goes through the naming dialog.
#include <gtest/gtest.h>

#include <string>

#include "calculator/MemoryObject.h"

namespace {

// A naming dialog that the test answers.
struct Dialog {
    // The answers are static, so they keep their values from one test to the next. SetUp resets
    // only shown; a test has to set ok, name and value itself.
    static inline bool ok = true;
    static inline std::string name;
    static inline double value = 0;
    static inline int shown = 0;
    static inline double offered = 0;
    static bool Edit(std::string& Name, double& Value) {
        ++shown;
        // Recorded before Value is overwritten, so a test can check the number AddToMemory
        // proposed.
        offered = Value;
        if (!ok) {
            Name = "changed";  // a cancelled dialog changes nothing
            return false;
        }
        Name = name;
        Value = value;
        return true;
    }
};

// Puts Dialog::Edit in the global MemoryEditor for each test and restores the previous editor
// afterwards, so later tests do not inherit the fake.
class MemoryFixture : public testing::Test {
protected:
    void SetUp() override {
        saved_ = MemoryEditor;
        MemoryEditor = Dialog::Edit;
        Dialog::shown = 0;
    }
    void TearDown() override { MemoryEditor = saved_; }
    TMemory memory_;
    TMemoryEditor saved_ = nullptr;
};

TEST_F(MemoryFixture, AddThenCancelLeavesTheMemoryUnchanged) {
    Dialog::ok = true, Dialog::name = "a", Dialog::value = 1.5;
    memory_.AddToMemory(1.5);
    Dialog::ok = false;
    // Edit writes "changed" into the name before it refuses; neither that name nor the 7 may reach
    // the stored entries.
    memory_.AddToMemory(7);
    EXPECT_EQ(Dialog::shown, 2);
    EXPECT_EQ(Dialog::offered, 7);
    ASSERT_EQ(memory_.Count(), 1);
    EXPECT_EQ(memory_.Items(0).Name, "a");
    EXPECT_EQ(memory_.Items(0).Value, 1.5);
}

TEST_F(MemoryFixture, OkTakesTheEditedEntriesAndKeepsOrderAndRepeatedNames) {
    Dialog::ok = true;
    Dialog::name = "x", Dialog::value = 2;
    // The 0 is only the proposal: the entry takes the 2 that the dialog returns.
    memory_.AddToMemory(0);
    Dialog::name = "x", Dialog::value = 3;
    memory_.AddToMemory(0);
    Dialog::name = "", Dialog::value = 4;
    memory_.AddToMemory(0);
    ASSERT_EQ(memory_.Count(), 3);
    EXPECT_EQ(memory_.Items(1).Value, 3);
    EXPECT_EQ(memory_.Items(2).Name, "");
    // Removing position 0 leaves 3 and 4, with 3 moved to the front. The two calls after it must
    // leave both entries alone.
    memory_.Delete(0);
    memory_.Delete(5);   // no such position
    memory_.Delete(-1);
    ASSERT_EQ(memory_.Count(), 2);
    EXPECT_EQ(memory_.Items(0).Value, 3);
    memory_.ClearMemory();
    EXPECT_EQ(memory_.Count(), 0);
}

TEST(Memory, WithoutADialogNothingIsStored) {
    // No fixture here, so the test saves and restores the global editor itself.
    const TMemoryEditor saved = MemoryEditor;
    MemoryEditor = nullptr;
    TMemory m;
    m.AddToMemory(1);
    EXPECT_EQ(m.Count(), 0);
    MemoryEditor = saved;
}

}  // namespace
