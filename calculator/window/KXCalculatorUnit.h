// The main window "Korvex Calculator": a keypad calculator whose display
// holds an expression, a property calculator over the registered libraries
// with a unit-conversion mode, and the memory of named values in a grid.
// Its logic lives in TKXCalculatorModel; the window copies its controls into
// the model, runs the change, and shows the result.
#pragma once

#include <QWidget>
#include <string>

#include "calculator/KXCalculatorModel.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTableWidget;
class QToolButton;

class TKXCalculatorForm : public QWidget {
public:
    TKXCalculatorForm(const TKXLibraries& Registry, std::string ConfigurationPath, QWidget* Parent = nullptr);

    TKXCalculatorModel Model;

    QToolButton *CutBtn, *CopyBtn, *PasteBtn;
    QLineEdit* Display;
    QFrame *FunctionPanel, *ButtonPanel, *LibraryPanel, *ResultPanel;
    QPushButton *ClearBtn, *StoreBtn, *ExecuteBtn;
    QTableWidget* MemoryGrid;
    QMenu* MemoryPopupMenu;
    QAction *RestoreItem, *AddItem, *ClearItem, *ClearAllItem;
    QLabel *ModeLbl, *LibraryLbl, *FunctionLbl, *Argument1Lbl, *Argument2Lbl, *PropertyLbl, *ValueLbl, *ResultLbl,
        *ErrorMsgLbl;
    QComboBox *ModeList, *LibraryList, *FunctionList, *PropList;
    QComboBox *Argument1UnitList, *Argument2UnitList, *ResultUnitList, *UnitList, *ConvertToList;
    QLineEdit *Argument1Edit, *Argument2Edit, *ValueEdit, *ResultEdit;
    QToolButton *PasteArgument1Btn, *RestoreArgument1Btn, *PasteArgument2Btn, *RestoreArgument2Btn;
    QToolButton *PasteValueBtn, *RestoreValueBtn, *CopyResultBtn, *StoreResultBtn;

    // A key of the keypad or the function keys by its name ("TwoBtn").
    QPushButton* Key(const char* Name) const;

    // Puts Text on the clipboard and pastes it into the display at the
    // caret (replacing a selection).
    void InsertText(const QString& Text);
    void UpdateStoreButton();
    void UpdateMemoryGrid();
    // The two dialogs that no control opens (kept for their handlers).
    void UnitsBtnClick();
    void OptionsBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    bool Startup = true;
    bool Syncing = false;

    void BuildControls();
    void Activate();
    void Execute();
    // Shows what the model holds: lists, captions, rows, result, error.
    void ShowModel();
    // Runs a model step on the window's current selections and shows the outcome.
    template <class Step>
    void Run(Step&& S);
    void ReadSelections();
    int MemoryRow() const;
    void RestoreInto(QLineEdit* Field);
    void StoreText(const QString& Text);
};
