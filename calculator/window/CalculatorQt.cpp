#include "calculator/window/CalculatorQt.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTableWidget>

#include "calculator/CalculatorText.h"
#include "calculator/MemoryObject.h"
#include "core/SysUtils.h"

QString ToQString(std::string_view Text) {
    QString r;
    r.reserve(static_cast<qsizetype>(Text.size()));
    for (unsigned char c : Text) r.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(c))));
    return r;
}

std::string FromQString(const QString& Text) {
    std::string r;
    for (char32_t c : Text.toUcs4()) r += UnicodeToCp1252(c);
    return r;
}

namespace {
void MessageBoxError(QWidget* Parent, const QString& Text) { QMessageBox::critical(Parent, "Error", Text); }
}  // namespace

TErrorBox ErrorBox = MessageBoxError;

void FillMemoryGrid(QTableWidget* Grid) {
    Grid->setColumnCount(3);
    Grid->setHorizontalHeaderLabels({"Index", "Name", "Value"});
    const QFontMetrics fm(Grid->font());
    Grid->verticalHeader()->setDefaultSectionSize(fm.height() + 4);
    Grid->setColumnWidth(0, 8 * fm.averageCharWidth());
    Grid->setColumnWidth(1, 30 * fm.averageCharWidth());
    Grid->horizontalHeader()->setStretchLastSection(true);
    const int n = Memory ? Memory->Count() : 0;
    Grid->setRowCount(n == 0 ? 1 : n);
    for (int c = 0; c < 3; ++c) Grid->setItem(0, c, new QTableWidgetItem(QString()));
    for (int i = 0; i < n; ++i) {
        const TMemoryElement& e = Memory->Items(i);
        Grid->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        Grid->setItem(i, 1, new QTableWidgetItem(ToQString(e.Name)));
        Grid->setItem(i, 2, new QTableWidgetItem(ToQString(kx::FloatToStr(e.Value))));
    }
    Grid->setEnabled(n > 0);
    if (Grid->currentRow() < 0 || Grid->currentRow() >= Grid->rowCount()) Grid->setCurrentCell(0, 0);
    if (n == 0) Grid->clearSelection();  // the blank row is current, not highlighted
}

void UseLocaleNumbers(const QLocale& Locale) {
    const QString point = Locale.decimalPoint();
    kx::FormatSettings.DecimalSeparator =
        point.size() == 1 && point[0].unicode() < 0x80 ? point[0].toLatin1() : '.';
}

std::string ConfigurationPathOfUser() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return (folder + "/KorvexCalc.Cfg").toStdString();
}
