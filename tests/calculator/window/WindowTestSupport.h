// One QApplication on the offscreen platform for the window tests, and a
// recorder for the error message boxes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <ostream>

#include "calculator/window/CalculatorQt.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }

// The application of the test program: made before the first test and
// destroyed after the last, while Qt's own globals still exist.
class QtEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    int argc_ = 1;
    char name_[32] = "calculator_window_tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

inline void App() { ASSERT_NE(QApplication::instance(), nullptr); }

// The message boxes shown since the last Reset.
struct ErrorBoxes {
    static inline QStringList shown;
    static void Record(QWidget*, const QString& Text) { shown << Text; }
    static void Install() {
        shown.clear();
        ErrorBox = Record;
    }
};

// Runs Action once the next modal dialog is up (from inside its event loop).
inline void WhenModal(std::function<void(QWidget*)> Action) {
    QTimer::singleShot(0, [Action] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        Action(w);
    });
}
