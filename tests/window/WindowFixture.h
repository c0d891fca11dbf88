#pragma once

#include "converter/Unit1.h"
#include "vcl/Application.h"
#include "vcl/backends/qt/Natives.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// The widget of a form, or of a control placed on a form.
inline QWidget* widgetOf(const TForm* form) {
    return form->Peer().Native().Widget();
}
inline QWidget* widgetOf(const TControl* control) {
    return control->PlacedPeer()->Native().Widget();
}
inline QLineEdit* lineEditOf(const TEdit* edit) {
    return static_cast<QLineEdit*>(widgetOf(edit));
}
inline QLabel* labelOf(const TLabel* label) {
    return static_cast<QLabel*>(widgetOf(label));
}

// What a message box showed while it was open.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    Qt::TextFormat format;
    QStringList buttons;
    bool modal;
    QWidget* focusBefore;
    QRect frame;       // on the screen, the window's frame included
    QRect firstButton; // on the screen
    QRect screen;      // the part of the box's screen that windows may use
};

// A fresh converter window, shown and active, made the way the program makes it.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm<TForm1>(&Form1);
        Form1->Show();
        QWidget* window = widgetOf(Form1);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
    }

    // The control of the window whose widget has the keyboard focus, if any.
    TControl* focused() const {
        for (TControl* control : Form1->Controls()) {
            if (widgetOf(control) == QApplication::focusWidget()) {
                return control;
            }
        }
        return nullptr;
    }

    // Runs action; the first modal box it opens is recorded and closed with its first button.
    std::optional<SeenBox> whileBoxOpen(const std::function<void()>& action) {
        std::optional<SeenBox> seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || seen) {
                return;
            }
            QStringList captions;
            for (QAbstractButton* button : box->buttons()) {
                captions << button->text();
            }
            QAbstractButton* first = box->buttons().first();
            seen = SeenBox{box->windowTitle(),
                           box->text(),
                           box->icon(),
                           box->textFormat(),
                           captions,
                           box->isModal(),
                           nullptr,
                           box->frameGeometry(),
                           QRect(first->mapToGlobal(QPoint(0, 0)), first->size()),
                           box->screen()->availableGeometry()};
            box->buttons().first()->click();
        });
        poll.start(10);
        action();
        poll.stop();
        return seen;
    }
};

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
