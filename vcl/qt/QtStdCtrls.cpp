/*
 * Gives the label, edit and button controls their Qt widgets. Each control's constructor hands its
 * base class a native object that makes the widget and reads and writes its text through a typed
 * cast; edits and buttons also pass their control on to the widget. A click travels from the
 * button's signal to the control's Click.
 */
#include "EditWidget.h"
#include "Native.h"

#include "vcl/StdCtrls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

struct LabelNative : TControl::Native {
    LabelNative() : Native(new QLabel) {
        label()->setTextFormat(Qt::PlainText); // a caption is never markup
        label()->setWordWrap(false);
        label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label()->setFocusPolicy(Qt::NoFocus);
    }
    QLabel* label() const { return static_cast<QLabel*>(widget.data()); }
    QString text() const override { return label()->text(); }
    void setText(const QString& text) override { label()->setText(text); }
};

struct EditNative : TControl::Native {
    explicit EditNative(TEdit* edit) : Native(new EditWidget(edit)) {
        widget->setFocusPolicy(Qt::StrongFocus);
    }
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget.data()); }
    QString text() const override { return edit()->text(); }
    void setText(const QString& text) override { edit()->setText(text); }
};

// A push button that Enter clicks as well as Space, as buttons do on Windows.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(TButton* button) {
        setFocusPolicy(Qt::StrongFocus);
        // Left on, a QDialog could make this button its default, and Enter pressed in another
        // field would click it.
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, [button] { button->Click(); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Enter on the numeric keypad arrives with KeypadModifier set, so that flag is dropped
        // before the test; Ctrl+Enter still goes to the base class.
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            modifiers == Qt::NoModifier) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

struct ButtonNative : TControl::Native {
    explicit ButtonNative(TButton* button) : Native(new ButtonWidget(button)) {}
    QPushButton* button() const { return static_cast<QPushButton*>(widget.data()); }
    QString text() const override { return button()->text(); }
    void setText(const QString& text) override { button()->setText(text); }
};

} // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, std::make_unique<LabelNative>()) {}

void TLabel::TextChanged() {
    // Without autosize the label keeps the size it has, whatever the length of its new text.
    if (autoSize_) {
        GetNative().widget->adjustSize();
    }
}

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<EditNative>(this)) {}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<ButtonNative>(this)) {}
