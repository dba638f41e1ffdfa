// The main window: start-up, a property with its units, the keypad, the
// memory, the unit-conversion mode and the configuration file on close.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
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

// A folder that cannot be made (its parent is a file): the window closes at
// once and says nothing.
TEST_F(Window, ClosesQuietlyWhenTheConfigurationCannotBeWritten) {
    std::ofstream(dir_ / "a-file") << "x";
    TKXCalculatorForm f(*KXLibraries, (dir_ / "a-file" / "KorvexCalc.Cfg").string());
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ErrorBoxes::shown.isEmpty()) << ErrorBoxes::shown.join("; ").toStdString();
}

// Both settings come back after a restart, from a folder that the first
// run had to make; engineering units then are the default units.
TEST_F(Window, ConfigurationSurvivesARestart) {
    const std::string path = (dir_ / "config" / "KorvexCalc.Cfg").string();
    {
        TKXCalculatorForm first(*KXLibraries, path);
        first.show();
        QApplication::processEvents();
        UnitSystemSetting = 1;
        SteamLibrarySetting = 0;
        first.close();
    }
    UnitSystemSetting = 0;
    SteamLibrarySetting = 1;
    TKXCalculatorForm second(*KXLibraries, path);
    second.show();
    QApplication::processEvents();
    EXPECT_EQ(UnitSystemSetting, 1);
    EXPECT_EQ(SteamLibrarySetting, 0);
    EXPECT_EQ(second.Argument1UnitList->currentText(), QString::fromUtf8("\u00B0F"));
    EXPECT_EQ(second.ResultUnitList->currentText(), "psi(a)");
    UnitSystemSetting = 0;
    SteamLibrarySetting = 1;
    second.close();
    EXPECT_TRUE(ErrorBoxes::shown.isEmpty());
}

// The file lies in the user's configuration folder of the program.
TEST(WindowConfiguration, LiesInTheUsersConfigurationFolder) {
    App();
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const QString name = QApplication::applicationName();
    qputenv("XDG_CONFIG_HOME", "/tmp/kx-config-home");
    QApplication::setApplicationName("KorvexCalc");
    const std::string path = ConfigurationPathOfUser();
    QApplication::setApplicationName(name);
    if (saved.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_EQ(path, "/tmp/kx-config-home/KorvexCalc/KorvexCalc.Cfg");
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

// In a German locale the keypad, the display and the fields all use the
// comma: a result shown in the display is read again.
TEST(WindowLocale, CommaLocaleReadsWhatItShows) {
    App();
    ErrorBoxes::Install();
    UseLocaleNumbers(QLocale(QLocale::German, QLocale::Germany));
    const fs::path dir = fs::temp_directory_path() / ("kxwin-" + std::to_string(::getpid()) + "-locale");
    {
        TKXCalculatorForm f(*KXLibraries, (dir / "KorvexCalc.Cfg").string());
        f.show();
        QApplication::processEvents();
        auto enter = [&](const QString& Text) {
            QTest::keyClicks(f.Display, Text);
            QTest::keyClick(f.Display, Qt::Key_Return);
            return f.Display->text();
        };
        EXPECT_EQ(f.Key("PeriodBtn")->text(), ",");
        EXPECT_EQ(enter("1,5*2"), "3");
        f.Display->clear();
        EXPECT_EQ(enter("1,5/2"), "0,75");
        EXPECT_EQ(enter("*2"), "1,5");
        f.Display->clear();
        for (const char* k : {"OneBtn", "PeriodBtn", "FiveBtn", "PlusBtn", "OneBtn"}) f.Key(k)->click();
        EXPECT_EQ(enter(""), "2,5");
        f.Display->clear();
        EXPECT_EQ(enter("1.5"), "Error");  // a point groups digits here
        QTest::keyClicks(f.Argument1Edit, "10,5");
        EXPECT_EQ(f.ResultEdit->text(), "0,012699");  // saturation pressure at 10.5 °C, bar(a)
        f.close();
    }
    UseLocaleNumbers(QLocale::c());
    fs::remove_all(dir);
    EXPECT_TRUE(ErrorBoxes::shown.isEmpty());
}

// A value stays with its property when the function changes, in the unit
// the new row starts on; where the new argument is another property the
// field starts empty.
TEST_F(Window, SwitchingFunctionKeepsOnlyValuesOfTheSameProperty) {
    TKXCalculatorForm& f = *form_;
    Type(f.Argument1Edit, "100");  // PsatT: 100 °C
    Choose(f.FunctionList, "KX_WS_IF97_TsatP");
    EXPECT_EQ(f.Argument1Lbl->text(), "Pressure");
    EXPECT_EQ(f.Argument1Edit->text(), "");
    EXPECT_EQ(f.ErrorMsgLbl->text(), "Invalid value for Pressure");
    Type(f.Argument1Edit, "10");
    Choose(f.FunctionList, "KX_WS_IF97_HPT");  // the pressure stays in row 1
    EXPECT_EQ(f.Argument1Edit->text(), "10");
    EXPECT_EQ(f.Argument2Edit->text(), "");
    Choose(f.Argument2UnitList, QString::fromUtf8("\u00B0F"));
    Type(f.Argument2Edit, "392");
    Choose(f.FunctionList, "KX_WS_IF97_PsatT");  // the temperature moves to row 1, in °C
    EXPECT_EQ(f.Argument1UnitList->currentText(), QString::fromUtf8("\u00B0C"));
    EXPECT_EQ(f.Argument1Edit->text(), "200");
    EXPECT_EQ(f.ResultEdit->text(), "15.547");
    Choose(f.FunctionList, "KX_WS_IF97_MM");
    Choose(f.FunctionList, "KX_WS_IF97_PsatT");  // nothing carried through a constant
    EXPECT_EQ(f.Argument1Edit->text(), "");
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
    // A result with all its digits shows from its first one.
    Choose(f.PropList, "Absolute Pressure");
    Type(f.ValueEdit, "1");
    Choose(f.UnitList, "bar(a)");
    Choose(f.ConvertToList, "psi(a)");
    EXPECT_EQ(f.ResultEdit->text(), "14.5037728137605");
    EXPECT_EQ(f.ResultEdit->cursorPosition(), 0);
    Choose(f.ModeList, "Properties");
    EXPECT_EQ(f.FunctionList->currentText(), "KX_WS_IF97_PsatT");
    EXPECT_TRUE(f.Argument1Edit->isVisible());
}

// At its smallest size and at the size of a 1366 x 768 screen, in both
// modes, no control covers a sibling and every caption has the room its
// text needs; the smallest size leaves a title bar and frame room on that
// screen.
TEST_F(Window, NothingOverlapsOrIsCutFromTheSmallestSizeUp) {
    TKXCalculatorForm& f = *form_;
    for (int mode : {0, 1})
        for (bool smallest : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << (smallest ? ", smallest" : ", 1366 x 768"));
            f.ModeList->setCurrentIndex(mode);
            if (mode == 0) Choose(f.FunctionList, "KX_WS_IF97_HPT");
            QApplication::processEvents();
            EXPECT_EQ(f.minimumSize(), f.minimumSizeHint());
            EXPECT_LE(f.minimumSize().width(), 1366 - 16);
            EXPECT_LE(f.minimumSize().height(), 768 - 48);
            f.resize(smallest ? QSize(1, 1) : QSize(1366, 768));  // held at the minimum
            QApplication::processEvents();
            EXPECT_EQ(f.size(), smallest ? f.minimumSize() : QSize(1366, 768));
            QList<QWidget*> controls;
            for (QWidget* w : f.findChildren<QWidget*>()) {
                const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                                     qobject_cast<QLineEdit*>(w) ||
                                     (qobject_cast<QLabel*>(w) && !w->objectName().isEmpty()) || w == f.MemoryGrid ||
                                     qobject_cast<QFrame*>(w) == f.FunctionPanel ||
                                     qobject_cast<QFrame*>(w) == f.ButtonPanel || qobject_cast<QFrame*>(w) == f.LibraryPanel;
                if (!control || !w->isVisibleTo(&f) || w->parentWidget() == nullptr) continue;
                if (w->parentWidget()->inherits("QAbstractScrollArea") || w->parentWidget()->inherits("QComboBox")) continue;
                if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
                controls << w;
            }
            ASSERT_GT(controls.size(), 40);
            for (QWidget* w : controls) {
                const std::string name = w->objectName().toStdString();
                QSize need = w->minimumSizeHint();
                if (auto* b = qobject_cast<QAbstractButton*>(w))  // the caption, not the style's preferred width
                    need.setWidth(b->fontMetrics().horizontalAdvance(b->text()) + 6);
                if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
                    need.setWidth(l->fontMetrics().horizontalAdvance(l->text()) + l->indent());
                EXPECT_GE(w->width(), need.width()) << name;
                EXPECT_GE(w->height(), need.height()) << name;
            }
            for (int i = 0; i < controls.size(); ++i)
                for (int j = i + 1; j < controls.size(); ++j) {
                    if (controls[i]->parentWidget() != controls[j]->parentWidget()) continue;
                    EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                        << controls[i]->objectName().toStdString() << " covers "
                        << controls[j]->objectName().toStdString();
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
