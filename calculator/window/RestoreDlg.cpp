#include "calculator/window/RestoreDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calculator/window/CalculatorQt.h"

TRestoreDialog::TRestoreDialog(QWidget* Owner) : QDialog(Owner) {
    setObjectName("RestoreDialog");
    setWindowTitle("RestoreDialog");
    setSizeGripEnabled(true);
    MemoryGrid = new QTableWidget(this);
    MemoryGrid->setObjectName("MemoryGrid");
    MemoryGrid->verticalHeader()->hide();
    MemoryGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    MemoryGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    MemoryGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OkBtn = new QPushButton("OK", this);
    OkBtn->setObjectName("OkBtn");
    CaBtn = new QPushButton("Cancel", this);
    CaBtn->setObjectName("CaBtn");
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CaBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(MemoryGrid, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    auto* v = new QVBoxLayout(this);
    v->addWidget(MemoryGrid);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(OkBtn);
    h->addWidget(CaBtn);
    v->addLayout(h);
    resize(520, 300);
}

void TRestoreDialog::showEvent(QShowEvent* Event) {
    FillMemoryGrid(MemoryGrid);
    QDialog::showEvent(Event);
}

QString TRestoreDialog::SelectedValue() const {
    const int row = MemoryGrid->currentRow();
    const QTableWidgetItem* item = row >= 0 ? MemoryGrid->item(row, 2) : nullptr;
    return item ? item->text() : QString();
}
