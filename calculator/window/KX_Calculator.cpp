// The program KX_Calculator: the unit initialisations, the application
// titled "KorvexCalc", the main window, the message loop.
#include <QApplication>
#include <QLocale>

#include "calculator/KXCalculatorModel.h"
#include "calculator/KXCalculatorModule.h"
#include "calculator/KX_Libraries_Object.h"
#include "calculator/MemoryObject.h"
#include "calculator/window/KXCalculatorUnit.h"
#include "calculator/window/MemoryDlg.h"
#include "core/SysUtils.h"

int main(int argc, char** argv) {
    const TKXCalculatorModule module;
    QApplication app(argc, argv);
    QApplication::setApplicationName("KorvexCalc");
    // Numbers in the fields follow the user's locale (its decimal separator);
    // the keypad's expressions always use ".".
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80) kx::FormatSettings.DecimalSeparator = point[0].toLatin1();
    MemoryEditor = EditMemoryEntry;
    TKXCalculatorForm form(*KXLibraries, ConfigurationPathNextToProgram());
    form.show();
    return app.exec();
}
