// The unit conversion dialog: a value converted live between two units of
// one property, with the clipboard and the memory at hand.
#pragma once

#include <QDialog>
#include <functional>

#include "core/PropertyListObject.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TUnitConversionDialog : public QDialog {
public:
    // Converts with the main window's table; MemoryChanged refreshes the
    // main window's memory grid after a store.
    TUnitConversionDialog(QWidget* Owner, const kx::TPropertyList& Properties, std::function<void()> MemoryChanged);

    QLabel *ValueLbl, *ValueUnitLbl, *PropertyLbl, *UnitLbl, *ConvertToLbl, *ConvertedValueLbl, *ConvertedValueUnitLbl;
    QLineEdit *ValueEdit, *ConvertedValueEdit;
    QComboBox *PropertyNameList, *UnitNameList, *ConvertToList;
    QToolButton *VPasteBtn, *VRestoreBtn, *CCopyBtn, *CStoreBtn;
    QPushButton *OkBtn, *CaBtn;

    void PropertyNameListChange();
    void UnitNameListChange(QObject* Sender);
    void VRestoreBtnClick();
    void CStoreBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;  // the first activation

private:
    const kx::TPropertyList& Properties;
    std::function<void()> MemoryChanged;
    bool Startup = true;
};
