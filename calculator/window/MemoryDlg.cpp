#include "calculator/window/MemoryDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculator/CalculatorText.h"
#include "calculator/window/CalculatorQt.h"
#include "core/SysUtils.h"

TMemoryDialog::TMemoryDialog(QWidget* Owner) : QDialog(Owner) {
    setObjectName("MemoryDialog");
    setWindowTitle("Memory Dialog");
    NameLbl = new QLabel("Name", this);
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName("NameEdit");
    NameEdit->setMaxLength(20);
    ValueLbl = new QLabel("Value", this);
    ValueEdit = new QLineEdit(this);
    ValueEdit->setObjectName("ValueEdit");
    OkBtn = new QPushButton("OK", this);
    OkBtn->setObjectName("OkBtn");
    OkBtn->setDefault(true);
    CaBtn = new QPushButton("Cancel", this);
    CaBtn->setObjectName("CaBtn");
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CaBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(NameLbl, 0, 0);
    grid->addWidget(NameEdit, 0, 1);
    grid->addWidget(ValueLbl, 1, 0);
    grid->addWidget(ValueEdit, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CaBtn);
    grid->addLayout(buttons, 2, 0, 1, 2);
    NameEdit->setMinimumWidth(QFontMetrics(NameEdit->font()).averageCharWidth() * 24);
}

void TMemoryDialog::done(int Result) {
    double v = 0;
    if (!TryStrToFloat(FromQString(ValueEdit->text()), v)) {
        ShowErrorBox(this, "Value is not a valid Floating Point Number");
        return;  // stays open
    }
    QDialog::done(Result);
}

bool EditMemoryEntry(std::string& Name, double& Value) {
    TMemoryDialog dlg(QApplication::activeWindow());
    dlg.NameEdit->setText(ToQString(Name));
    dlg.ValueEdit->setText(ToQString(kx::FloatToStr(Value)));
    if (dlg.exec() != QDialog::Accepted) return false;
    Name = FromQString(dlg.NameEdit->text());
    return TryStrToFloat(FromQString(dlg.ValueEdit->text()), Value);
}
