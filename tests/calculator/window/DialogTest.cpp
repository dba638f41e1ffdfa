// The memory, restore, unit conversion and options dialogs.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "calculator/KXCalculatorModel.h"
#include "calculator/MemoryObject.h"
#include "calculator/window/CalculatorOptionsDlg.h"
#include "calculator/window/KXUnitConverterUnit.h"
#include "calculator/window/MemoryDlg.h"
#include "calculator/window/RestoreDlg.h"
#include "tests/calculator/window/WindowTestSupport.h"

namespace {

class Dialogs : public testing::Test {
protected:
    void SetUp() override {
        App();
        ErrorBoxes::Install();
        Memory->ClearMemory();
    }
    void TearDown() override { Memory->ClearMemory(); }
};

TEST_F(Dialogs, MemoryDialogClosesOnlyOnANumber) {
    TMemoryDialog d(nullptr);
    d.show();
    d.NameEdit->setText(QString(30, 'n'));
    EXPECT_EQ(d.NameEdit->text().size(), 20);
    d.ValueEdit->setText("abc");
    d.CaBtn->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(ErrorBoxes::shown.size(), 1);
    EXPECT_EQ(ErrorBoxes::shown[0], "Value is not a valid Floating Point Number");
    d.ValueEdit->setText("1.5");
    d.OkBtn->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(Dialogs, RestoreDialogListsTheMemory) {
    {
        TRestoreDialog d(nullptr);
        d.show();
        EXPECT_FALSE(d.MemoryGrid->isEnabled());
        EXPECT_EQ(d.MemoryGrid->rowCount(), 1);
        EXPECT_EQ(d.SelectedValue(), "");
    }
    const TMemoryEditor saved = MemoryEditor;
    MemoryEditor = [](std::string& Name, double&) {
        Name = "x";
        return true;
    };
    Memory->AddToMemory(1e20);
    Memory->AddToMemory(0.1 + 0.2);
    MemoryEditor = saved;
    TRestoreDialog d(nullptr);
    d.show();
    EXPECT_TRUE(d.MemoryGrid->isEnabled());
    EXPECT_EQ(d.MemoryGrid->rowCount(), 2);
    EXPECT_EQ(d.MemoryGrid->item(0, 2)->text(), "1E20");
    d.MemoryGrid->setCurrentCell(1, 0);
    EXPECT_EQ(d.SelectedValue(), "0.3");
}

TEST_F(Dialogs, UnitConversionDialog) {
    kx::TPropertyList table;
    int refreshed = 0;
    TUnitConversionDialog d(nullptr, table, [&refreshed] { ++refreshed; });
    d.show();
    EXPECT_EQ(d.PropertyNameList->currentIndex(), 0);
    EXPECT_EQ(d.UnitNameList->currentIndex(), -1);
    EXPECT_EQ(d.ConvertedValueEdit->text(), "");
    d.PropertyNameList->setCurrentIndex(d.PropertyNameList->findText("Temperature"));
    d.ValueEdit->setText("100");
    EXPECT_EQ(d.ConvertedValueEdit->text(), "");  // no units chosen yet
    d.UnitNameList->setCurrentIndex(d.UnitNameList->findText(QString::fromUtf8("\u00B0C")));
    d.ConvertToList->setCurrentIndex(d.ConvertToList->findText(QString::fromUtf8("\u00B0F")));
    EXPECT_EQ(d.ConvertedValueEdit->text(), "212");
    EXPECT_EQ(d.ConvertedValueUnitLbl->text(), QString::fromUtf8("\u00B0F"));
    d.ValueEdit->clear();
    EXPECT_EQ(d.ConvertedValueEdit->text(), "");
    d.CStoreBtn->click();
    ASSERT_EQ(ErrorBoxes::shown.size(), 1);
    EXPECT_EQ(ErrorBoxes::shown[0], "Error during storage in Memory.");
    EXPECT_EQ(Memory->Count(), 0);
    // Another property empties the result and both unit captions.
    d.ValueEdit->setText("100");
    d.PropertyNameList->setCurrentIndex(d.PropertyNameList->findText("Enthalpy"));
    EXPECT_EQ(d.ConvertedValueEdit->text(), "");
    EXPECT_EQ(d.ValueUnitLbl->text(), "");
    EXPECT_EQ(d.UnitNameList->currentIndex(), -1);
}

TEST_F(Dialogs, OptionsDialogGroups) {
    TCalculatorOptionsDialog d(nullptr);
    EXPECT_EQ(d.windowTitle(), "Options Dialog");
    EXPECT_EQ(d.UnitGrp->button(1)->text(), "Engineering Units");
    EXPECT_EQ(d.SteamLibGrp->button(1)->text(), "IFC 1997");
}

}  // namespace
