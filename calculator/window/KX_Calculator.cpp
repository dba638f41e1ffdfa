// The program KX_Calculator: the unit initialisations, the application
// titled "KorvexCalc", the main window, the message loop.
#include <QApplication>
#include <QLocale>

#include "calculator/KXCalculatorModule.h"
#include "calculator/KX_Libraries_Object.h"
#include "calculator/MemoryObject.h"
#include "calculator/window/CalculatorQt.h"
#include "calculator/window/KXCalculatorUnit.h"
#include "calculator/window/MemoryDlg.h"

int main(int argc, char** argv) {
    const TKXCalculatorModule module;
    QApplication app(argc, argv);
    QApplication::setApplicationName("KorvexCalc");
    UseLocaleNumbers(QLocale::system());
    MemoryEditor = EditMemoryEntry;
    TKXCalculatorForm form(*KXLibraries, ConfigurationPathOfUser());
    form.show();
    return app.exec();
}
