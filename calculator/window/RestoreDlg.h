// The dialog that lists the memory for choosing one value; after OK the
// caller takes the value text of the selected row.
#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

class TRestoreDialog : public QDialog {
public:
    explicit TRestoreDialog(QWidget* Owner);

    QTableWidget* MemoryGrid;
    QPushButton* OkBtn;
    QPushButton* CaBtn;

    // The value text of the selected row (empty for an empty memory).
    QString SelectedValue() const;

protected:
    void showEvent(QShowEvent* Event) override;  // fills the grid
};
