#include "calculator/window/CalculatorOptionsDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TCalculatorOptionsDialog::TCalculatorOptionsDialog(QWidget* Owner) : QDialog(Owner) {
    setObjectName("CalculatorOptionsDialog");
    setWindowTitle("Options Dialog");
    auto* v = new QVBoxLayout(this);
    auto group = [&](const char* caption, const char* item0, const char* item1) {
        auto* box = new QGroupBox(caption, this);
        auto* bl = new QVBoxLayout(box);
        auto* g = new QButtonGroup(this);
        int id = 0;
        for (const char* text : {item0, item1}) {
            auto* r = new QRadioButton(text, box);
            g->addButton(r, id++);
            bl->addWidget(r);
        }
        v->addWidget(box);
        return g;
    };
    UnitGrp = group("Units", "SI Units", "Engineering Units");
    SteamLibGrp = group("Steam Library", "IFC 1967", "IFC 1997");
    OkBtn = new QPushButton("OK", this);
    CaBtn = new QPushButton("Cancel", this);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CaBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(OkBtn);
    h->addWidget(CaBtn);
    v->addLayout(h);
}
