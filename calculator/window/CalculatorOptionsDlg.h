// The options dialog: the unit system and the steam library as two radio
// groups; the caller reads the checked items after OK.
#pragma once

#include <QDialog>

class QButtonGroup;
class QPushButton;

class TCalculatorOptionsDialog : public QDialog {
public:
    explicit TCalculatorOptionsDialog(QWidget* Owner);

    QButtonGroup* UnitGrp;      // "SI Units" (0), "Engineering Units" (1)
    QButtonGroup* SteamLibGrp;  // "IFC 1967" (0), "IFC 1997" (1)
    QPushButton* OkBtn;
    QPushButton* CaBtn;
};
