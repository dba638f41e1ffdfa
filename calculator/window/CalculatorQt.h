// The window layer's bridge to Qt: the system's Windows-1252 texts to and
// from QString, and the error message box (replaceable, so that tests can
// answer it).
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "core/SysString.h"

class QLocale;
class QWidget;
class QTableWidget;

QString ToQString(std::string_view Text);
inline QString ToQString(const kx::ShortString& Text) { return ToQString(Text.view()); }
inline QString ToQString(const std::string& Text) { return ToQString(std::string_view(Text)); }
std::string FromQString(const QString& Text);

// A message box of the error kind with one OK button.
using TErrorBox = void (*)(QWidget* Parent, const QString& Text);
extern TErrorBox ErrorBox;
inline void ShowErrorBox(QWidget* Parent, const QString& Text) { ErrorBox(Parent, Text); }

// Fills a three-column grid ("Index", "Name", "Value") from the memory: one
// row per element with its position from 1, its name and its value with 15
// digits; an empty memory gives one blank row and a disabled grid. Column 0
// is 8 average characters wide, column 1 30, column 2 takes the rest.
void FillMemoryGrid(QTableWidget* Grid);

// Numbers in every field, in the display and in the keypad's expressions
// take the decimal separator of Locale (one that the code page holds; any
// other leaves the point).
void UseLocaleNumbers(const QLocale& Locale);

// "KorvexCalc.Cfg" in the user's configuration folder for this program, as
// the desktop's standard paths give it; the program's own folder is not
// writable for a user of an installed copy.
std::string ConfigurationPathOfUser();
