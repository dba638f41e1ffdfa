// The dialog in which a value is named (and its value corrected) before it
// goes into the memory. It closes, by OK, Cancel or its close box, only
// while the value field holds a number.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TMemoryDialog : public QDialog {
public:
    explicit TMemoryDialog(QWidget* Owner);

    QLabel* NameLbl;
    QLineEdit* NameEdit;  // at most 20 characters
    QLabel* ValueLbl;
    QLineEdit* ValueEdit;
    QPushButton* OkBtn;
    QPushButton* CaBtn;

    // The close query: every way of closing ends here.
    void done(int Result) override;
};

// The naming dialog of the memory (installed as MemoryEditor by the
// program): owned by the active window, shown modally.
bool EditMemoryEntry(std::string& Name, double& Value);
