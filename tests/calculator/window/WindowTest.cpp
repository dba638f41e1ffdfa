// The main window: start-up, a property with its units, the keypad, the
// memory, the unit-conversion mode and the configuration file on close.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <memory>

#include "calculator/KX_Libraries_Object.h"
#include "calculator/MemoryObject.h"
#include "calculator/window/CalculatorOptionsDlg.h"
#include "calculator/window/KXCalculatorUnit.h"
#include "calculator/window/MemoryDlg.h"
#include "tests/calculator/window/WindowTestSupport.h"

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] testing::Environment* const kQt = testing::AddGlobalTestEnvironment(new QtEnvironment);

class Window : public testing::Test {
protected:
    void SetUp() override {
        App();
        ErrorBoxes::Install();
        MemoryEditor = EditMemoryEntry;
        Memory->ClearMemory();
        dir_ = fs::temp_directory_path() / ("kxwin-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        form_ = std::make_unique<TKXCalculatorForm>(*KXLibraries, (dir_ / "KorvexCalc.Cfg").string());
        form_->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        form_.reset();
        Memory->ClearMemory();
        fs::remove_all(dir_);
    }
    static void Choose(QComboBox* Box, const QString& Text) {
        const int i = Box->findText(Text);
        ASSERT_GE(i, 0) << Text.toStdString();
        Box->setCurrentIndex(i);
    }
    static void Type(QLineEdit* Edit, const QString& Text) {
        Edit->clear();
        QTest::keyClicks(Edit, Text);
    }
    void Click(const char* Key) { form_->Key(Key)->click(); }

    fs::path dir_;
    std::unique_ptr<TKXCalculatorForm> form_;
};

TEST_F(Window, StartsOnTheFirstFunctionAndWritesTheConfigurationOnClose) {
    TKXCalculatorForm& f = *form_;
    EXPECT_EQ(f.windowTitle(), "Korvex Calculator");
    EXPECT_EQ(f.ModeList->currentText(), "Properties");
    EXPECT_EQ(f.LibraryList->count(), 15);
    EXPECT_EQ(f.LibraryList->currentText(), "KX_WS_IF97");
    EXPECT_EQ(f.FunctionList->currentText(), "KX_WS_IF97_PsatT");
    EXPECT_EQ(f.Argument1Lbl->text(), "Temperature");
    EXPECT_EQ(f.Argument1UnitList->currentText(), QString::fromUtf8("\u00B0C"));
    EXPECT_TRUE(f.Argument1Edit->isVisible());
    EXPECT_FALSE(f.Argument2Edit->isVisible());
    EXPECT_EQ(f.ResultLbl->text(), "Pressure");
    EXPECT_EQ(f.ResultUnitList->currentText(), "bar(a)");
    EXPECT_TRUE(f.ErrorMsgLbl->isVisible());
    EXPECT_EQ(f.ErrorMsgLbl->text(), "Invalid value for Temperature");
    EXPECT_FALSE(f.PropList->isVisible());
    EXPECT_FALSE(f.MemoryGrid->isEnabled());
    EXPECT_EQ(f.MemoryGrid->horizontalHeaderItem(2)->text(), "Value");
    f.close();
    std::ifstream in(dir_ / "KorvexCalc.Cfg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1\r\n0\r\n");
    EXPECT_TRUE(ErrorBoxes::shown.isEmpty());
}

TEST_F(Window, ClosesEvenWhenTheConfigurationCannotBeWritten) {
    TKXCalculatorForm f(*KXLibraries, (dir_ / "no-such-folder" / "KorvexCalc.Cfg").string());
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(ErrorBoxes::shown.size(), 1);
    EXPECT_TRUE(ErrorBoxes::shown[0].startsWith("Cannot write the configuration file")) << ErrorBoxes::shown[0].toStdString();
}

TEST_F(Window, EnthalpyOfSteamInTwoUnitSystems) {
    TKXCalculatorForm& f = *form_;
    Choose(f.LibraryList, "KX_WS_IF97");
    Choose(f.FunctionList, "KX_WS_IF97_HPT");
    EXPECT_TRUE(f.Argument2Edit->isVisible());
    EXPECT_EQ(f.Argument1Lbl->text(), "Pressure");
    EXPECT_EQ(f.Argument2Lbl->text(), "Temperature");
    Type(f.Argument1Edit, "10");
    Type(f.Argument2Edit, "200");
    EXPECT_EQ(f.ResultEdit->text(), "2828.3");
    EXPECT_EQ(f.ResultUnitList->currentText(), "kJ/kg");
    EXPECT_FALSE(f.ErrorMsgLbl->isVisible());

    // The unit of argument 2 alone changes the result at once.
    Choose(f.Argument2UnitList, QString::fromUtf8("\u00B0F"));
    EXPECT_EQ(f.ResultEdit->text(), "391.7");  // 200 °F: liquid water
    Choose(f.Argument1UnitList, "psi(a)");
    Type(f.Argument1Edit, "145.0377377");
    Type(f.Argument2Edit, "392");
    Choose(f.ResultUnitList, "BTU/lb");
    EXPECT_EQ(f.ResultEdit->text(), "1215.9");

    // Another library: the function list and units follow.
    Choose(f.LibraryList, "KX_R134a_FE");
    EXPECT_EQ(f.FunctionList->currentText(), "KX_R134a_FE_PsatT");
    EXPECT_EQ(f.FunctionList->count(), 35);
    EXPECT_EQ(f.Argument1UnitList->currentText(), QString::fromUtf8("\u00B0C"));
}

TEST_F(Window, KeypadWritesThroughTheClipboard) {
    TKXCalculatorForm& f = *form_;
    Click("TwoBtn");
    Click("PlusBtn");
    Click("ThreeBtn");
    EXPECT_EQ(QApplication::clipboard()->text(), "3");
    EXPECT_EQ(f.Display->text(), "2+3");
    EXPECT_FALSE(f.StoreBtn->isEnabled());
    Click("ExecuteBtn");
    EXPECT_EQ(f.Display->text(), "5");
    EXPECT_TRUE(f.StoreBtn->isEnabled());
    Click("ClearBtn");
    for (const char* k : {"LogBtn", "OneBtn", "ZeroBtn", "ZeroBtn", "RBraceBtn", "TimesBtn", "PiBtn"}) Click(k);
    EXPECT_EQ(f.Display->text(), "Log(100)*pi");
    Click("ExecuteBtn");
    EXPECT_EQ(f.Display->text(), "6.28318530717959");
    Click("ClearBtn");
    for (const char* k : {"OneBtn", "PeriodBtn", "FiveBtn", "DivideBtn", "ZeroBtn"}) Click(k);
    Click("ExecuteBtn");
    EXPECT_EQ(f.Display->text(), "Error");
    // Typed and evaluated with Enter.
    f.Display->clear();
    QTest::keyClicks(f.Display, "sqrt(16)+A1");
    QTest::keyClick(f.Display, Qt::Key_Return);
    EXPECT_EQ(f.Display->text(), "Error");  // a cell reference is no value here
    f.Display->clear();
    QTest::keyClicks(f.Display, "2^10");
    QTest::keyClick(f.Display, Qt::Key_Return);
    EXPECT_EQ(f.Display->text(), "1024");
    // A key replaces the selection at the caret.
    f.Display->setText("1+9");
    f.Display->setSelection(2, 1);
    Click("SinBtn");
    EXPECT_EQ(f.Display->text(), "1+Sin(");
}

TEST_F(Window, ClipboardButtons) {
    TKXCalculatorForm& f = *form_;
    QClipboard* clip = QApplication::clipboard();
    f.Display->setText("12+34");
    f.Display->setSelection(0, 2);
    f.CutBtn->click();  // the selection only
    EXPECT_EQ(clip->text(), "12");
    EXPECT_EQ(f.Display->text(), "+34");
    f.CutBtn->click();  // no selection: the whole text
    EXPECT_EQ(clip->text(), "+34");
    EXPECT_EQ(f.Display->text(), "");
    f.Display->setText("7");
    f.CopyBtn->click();
    EXPECT_EQ(clip->text(), "7");
    // A paste into an argument evaluates; the result's copy takes it all.
    f.PasteArgument1Btn->click();
    EXPECT_EQ(f.Argument1Edit->text(), "7");
    EXPECT_EQ(f.ResultEdit->text(), "0.010021");  // saturation pressure at 7 °C
    f.CopyResultBtn->click();
    EXPECT_EQ(clip->text(), "0.010021");
    f.PasteBtn->click();
    EXPECT_EQ(f.Display->text(), "70.010021");
}

TEST_F(Window, MemoryStoreAndRestore) {
    TKXCalculatorForm& f = *form_;
    f.Display->setText("5");
    WhenModal([](QWidget* w) {
        auto* d = static_cast<TMemoryDialog*>(w);
        EXPECT_EQ(d->ValueEdit->text(), "5");
        QTest::keyClicks(d->NameEdit, "five");
        d->OkBtn->click();
    });
    f.StoreBtn->click();
    ASSERT_EQ(Memory->Count(), 1);
    EXPECT_TRUE(f.MemoryGrid->isEnabled());
    EXPECT_EQ(f.MemoryGrid->item(0, 1)->text(), "five");
    EXPECT_EQ(f.MemoryGrid->item(0, 2)->text(), "5");

    // "Add" and Cancel: nothing stored.
    WhenModal([](QWidget* w) { static_cast<TMemoryDialog*>(w)->CaBtn->click(); });
    f.AddItem->trigger();
    EXPECT_EQ(Memory->Count(), 1);

    f.MemoryGrid->setCurrentCell(0, 0);
    f.RestoreArgument1Btn->click();
    EXPECT_EQ(f.Argument1Edit->text(), "5");
    EXPECT_EQ(f.ResultEdit->text(), "0.0087257");  // saturation pressure at 5 °C
    f.Display->clear();
    f.RestoreItem->trigger();
    EXPECT_EQ(f.Display->text(), "5");
    f.ClearItem->trigger();
    EXPECT_EQ(Memory->Count(), 0);
    EXPECT_FALSE(f.MemoryGrid->isEnabled());
    // An empty memory restores the empty text.
    f.RestoreArgument1Btn->click();
    EXPECT_EQ(f.Argument1Edit->text(), "");

    // A result field without a number stores nothing.
    f.StoreResultBtn->click();
    EXPECT_EQ(Memory->Count(), 0);
    ASSERT_EQ(ErrorBoxes::shown.size(), 1);
    EXPECT_EQ(ErrorBoxes::shown[0], "'' is not a valid floating point value");
}

TEST_F(Window, UnitConversionMode) {
    TKXCalculatorForm& f = *form_;
    Choose(f.ModeList, "Unit Conversion");
    EXPECT_FALSE(f.LibraryList->isVisible());
    EXPECT_FALSE(f.Argument1Edit->isVisible());
    EXPECT_TRUE(f.PropList->isVisible());
    EXPECT_TRUE(f.ConvertToList->isVisible());
    EXPECT_EQ(f.ResultLbl->text(), "Result");
    Choose(f.PropList, "Temperature");
    EXPECT_EQ(f.UnitList->currentIndex(), -1);
    Type(f.ValueEdit, "100");
    EXPECT_EQ(f.ErrorMsgLbl->text(), "No unit selected for Temperature");
    Choose(f.UnitList, QString::fromUtf8("\u00B0C"));
    Choose(f.ConvertToList, QString::fromUtf8("\u00B0F"));
    EXPECT_EQ(f.ResultEdit->text(), "212");
    EXPECT_FALSE(f.ErrorMsgLbl->isVisible());
    Choose(f.ModeList, "Properties");
    EXPECT_EQ(f.FunctionList->currentText(), "KX_WS_IF97_PsatT");
    EXPECT_TRUE(f.Argument1Edit->isVisible());
}

// At its smallest size, in both modes, no control covers another and each
// keeps the room its text needs.
TEST_F(Window, NoOverlapAtTheSmallestSize) {
    TKXCalculatorForm& f = *form_;
    for (int mode : {0, 1}) {
        f.ModeList->setCurrentIndex(mode);
        if (mode == 0) Choose(f.FunctionList, "KX_WS_IF97_HPT");
        f.resize(f.minimumSizeHint());
        QApplication::processEvents();
        EXPECT_LE(f.width(), 1600);
        EXPECT_LE(f.height(), 900);
        QList<QWidget*> controls;
        for (QWidget* w : f.findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                                 qobject_cast<QLineEdit*>(w) || (qobject_cast<QLabel*>(w) && !w->objectName().isEmpty()) ||
                                 w == f.MemoryGrid;
            if (!control || !w->isVisibleTo(&f) || w->parentWidget() == nullptr) continue;
            if (w->parentWidget()->inherits("QAbstractScrollArea") || w->parentWidget()->inherits("QComboBox")) continue;
            if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
            controls << w;
        }
        ASSERT_GT(controls.size(), 40);
        for (QWidget* w : controls) {
            QSize need = w->minimumSizeHint();
            if (auto* b = qobject_cast<QAbstractButton*>(w))  // the caption, not the style's preferred width
                need.setWidth(b->fontMetrics().horizontalAdvance(b->text()) + 6);
            EXPECT_GE(w->width(), need.width()) << w->objectName().toStdString();
            EXPECT_GE(w->height(), need.height()) << w->objectName().toStdString();
        }
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                const QRect a(controls[i]->mapTo(&f, QPoint(0, 0)), controls[i]->size());
                const QRect b(controls[j]->mapTo(&f, QPoint(0, 0)), controls[j]->size());
                EXPECT_FALSE(a.intersects(b))
                    << controls[i]->objectName().toStdString() << " covers " << controls[j]->objectName().toStdString();
            }
    }
}

TEST_F(Window, OptionsDialogChangesTheSettingsOnlyOnOk) {
    UnitSystemSetting = 0;
    SteamLibrarySetting = 1;
    WhenModal([](QWidget* w) {
        auto* d = static_cast<TCalculatorOptionsDialog*>(w);
        EXPECT_TRUE(d->UnitGrp->button(0)->isChecked());
        EXPECT_TRUE(d->SteamLibGrp->button(1)->isChecked());
        d->UnitGrp->button(1)->setChecked(true);
        d->CaBtn->click();
    });
    form_->OptionsBtnClick();
    EXPECT_EQ(UnitSystemSetting, 0);
    WhenModal([](QWidget* w) {
        auto* d = static_cast<TCalculatorOptionsDialog*>(w);
        d->UnitGrp->button(1)->setChecked(true);
        d->OkBtn->click();
    });
    form_->OptionsBtnClick();
    EXPECT_EQ(UnitSystemSetting, 1);
    EXPECT_EQ(SteamLibrarySetting, 1);
    UnitSystemSetting = 0;
}

}  // namespace
