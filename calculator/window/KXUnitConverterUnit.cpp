#include "calculator/window/KXUnitConverterUnit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "calculator/CalculatorText.h"
#include "calculator/MemoryObject.h"
#include "calculator/window/CalculatorQt.h"
#include "calculator/window/RestoreDlg.h"
#include "core/SysUtils.h"

namespace {
void Fill(QComboBox* Box, const kx::TStrings& Items) {
    Box->clear();
    for (std::int32_t i = 0; i < Items.Count(); ++i) Box->addItem(ToQString(Items[i]));
    Box->setCurrentIndex(-1);
}
QToolButton* FlatButton(QWidget* Parent, const char* Name, const char* Text) {
    auto* b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setText(Text);
    b->setToolTip(Text);
    b->setAutoRaise(true);
    return b;
}
}  // namespace

TUnitConversionDialog::TUnitConversionDialog(QWidget* Owner, const kx::TPropertyList& Properties,
                                             std::function<void()> MemoryChanged)
    : QDialog(Owner), Properties(Properties), MemoryChanged(std::move(MemoryChanged)) {
    setObjectName("UnitConversionDialog");
    setWindowTitle("Unit Conversion Dialog");
    auto named = [this](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    ValueLbl = new QLabel("Value", this);
    ValueEdit = named(new QLineEdit(this), "ValueEdit");
    ValueUnitLbl = named(new QLabel(this), "ValueUnitLbl");
    VPasteBtn = FlatButton(this, "VPasteBtn", "Paste");
    VRestoreBtn = FlatButton(this, "VRestoreBtn", "Restore");
    PropertyLbl = new QLabel("Property", this);
    PropertyNameList = named(new QComboBox(this), "PropertyNameList");
    UnitLbl = new QLabel("Unit", this);
    UnitNameList = named(new QComboBox(this), "UnitNameList");
    ConvertToLbl = new QLabel("Convert To", this);
    ConvertToList = named(new QComboBox(this), "ConvertToList");
    ConvertedValueLbl = new QLabel("Converted Value", this);
    ConvertedValueEdit = named(new QLineEdit(this), "ConvertedValueEdit");
    ConvertedValueEdit->setReadOnly(true);
    ConvertedValueUnitLbl = named(new QLabel(this), "ConvertedValueUnitLbl");
    CCopyBtn = FlatButton(this, "CCopyBtn", "Copy");
    CStoreBtn = FlatButton(this, "CStoreBtn", "Store");
    OkBtn = named(new QPushButton("OK", this), "OkBtn");
    CaBtn = named(new QPushButton("Cancel", this), "CaBtn");

    // Three frames: the value, the property and its units, the result.
    auto* v = new QVBoxLayout(this);
    auto frame = [&](std::initializer_list<std::initializer_list<QWidget*>> rows) {
        auto* box = new QGroupBox(this);
        auto* g = new QGridLayout(box);
        int r = 0;
        for (auto row : rows) {
            int c = 0;
            for (QWidget* w : row) {
                if (w) g->addWidget(w, r, c);
                ++c;
            }
            ++r;
        }
        g->setColumnStretch(1, 1);
        v->addWidget(box);
    };
    frame({{ValueLbl, ValueEdit, ValueUnitLbl, VPasteBtn, VRestoreBtn}});
    frame({{PropertyLbl, PropertyNameList}, {UnitLbl, UnitNameList}, {ConvertToLbl, ConvertToList}});
    frame({{ConvertedValueLbl, ConvertedValueEdit, ConvertedValueUnitLbl, CCopyBtn, CStoreBtn}});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CaBtn);
    v->addLayout(buttons);
    ValueUnitLbl->setMinimumWidth(80);
    ConvertedValueUnitLbl->setMinimumWidth(80);

    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CaBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(PropertyNameList, &QComboBox::currentIndexChanged, this, [this] { PropertyNameListChange(); });
    connect(ValueEdit, &QLineEdit::textChanged, this, [this] { UnitNameListChange(ValueEdit); });
    connect(UnitNameList, &QComboBox::currentIndexChanged, this, [this] { UnitNameListChange(UnitNameList); });
    connect(ConvertToList, &QComboBox::currentIndexChanged, this, [this] { UnitNameListChange(ConvertToList); });
    connect(VPasteBtn, &QToolButton::clicked, ValueEdit, &QLineEdit::paste);
    connect(VRestoreBtn, &QToolButton::clicked, this, [this] { VRestoreBtnClick(); });
    connect(CStoreBtn, &QToolButton::clicked, this, [this] { CStoreBtnClick(); });
    connect(CCopyBtn, &QToolButton::clicked, this, [this] {
        if (ConvertedValueEdit->hasSelectedText()) ConvertedValueEdit->copy();
        else QApplication::clipboard()->setText(ConvertedValueEdit->text());
    });
}

void TUnitConversionDialog::showEvent(QShowEvent* Event) {
    if (Startup) {
        kx::TStrings names;
        Properties.CreatePropertyList(names);
        const QSignalBlocker block(PropertyNameList);
        Fill(PropertyNameList, names);
        PropertyNameList->setCurrentIndex(0);
        PropertyNameListChange();
        Startup = false;
    }
    QDialog::showEvent(Event);
}

void TUnitConversionDialog::PropertyNameListChange() {
    kx::TStrings units;
    Properties.CreateUnitListFromPropertyName(units, FromQString(PropertyNameList->currentText()));
    {
        const QSignalBlocker b1(UnitNameList), b2(ConvertToList);
        Fill(UnitNameList, units);
        Fill(ConvertToList, units);
    }
    ValueUnitLbl->clear();
    ConvertedValueUnitLbl->clear();
    ConvertedValueEdit->clear();
}

void TUnitConversionDialog::UnitNameListChange(QObject* Sender) {
    if (Sender == UnitNameList) ValueUnitLbl->setText(UnitNameList->currentText());
    if (Sender == ConvertToList) ConvertedValueUnitLbl->setText(ConvertToList->currentText());
    if (UnitNameList->currentIndex() < 0 || ConvertToList->currentIndex() < 0) return;
    double v = 0;
    if (!TryStrToFloat(FromQString(ValueEdit->text()), v)) {
        ConvertedValueEdit->clear();
        return;
    }
    const double r = Properties.Convert(v, FromQString(UnitNameList->currentText()),
                                        FromQString(ConvertToList->currentText()));
    ConvertedValueEdit->setText(ToQString(kx::FloatToStr(r)));
}

void TUnitConversionDialog::VRestoreBtnClick() {
    TRestoreDialog dlg(this);
    if (dlg.exec() == QDialog::Accepted) ValueEdit->setText(dlg.SelectedValue());
}

void TUnitConversionDialog::CStoreBtnClick() {
    double v = 0;
    if (!TryStrToFloat(FromQString(ConvertedValueEdit->text()), v)) {
        ShowErrorBox(this, "Error during storage in Memory.");
        return;
    }
    if (Memory) Memory->AddToMemory(v);
    if (MemoryChanged) MemoryChanged();
}
