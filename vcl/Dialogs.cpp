#include "Dialogs.h"

#include "Application.h"
#include "MessageText.h"
#include "contract/Peers.h"

namespace {

struct DialogButton {
    TMsgDlgBtn button;
    ButtonKind kind;
    const char16_t* caption;
    int result;
};

// MessageDlg walks these rows in order, so a TMsgDlgBtn value without a row here would be passed
// over without an error.
constexpr DialogButton dialogButtons[] = {
    {mbYes, ButtonKind::Yes, u"Да", mrYes},
    {mbNo, ButtonKind::No, u"Нет", mrNo},
    {mbOK, ButtonKind::Ok, u"OK", mrOk},
    {mbCancel, ButtonKind::Cancel, u"Отмена", mrCancel},
    {mbAbort, ButtonKind::Abort, u"Прервать", mrAbort},
    {mbRetry, ButtonKind::Retry, u"Повторить", mrRetry},
    {mbIgnore, ButtonKind::Ignore, u"Пропустить", mrIgnore},
    {mbAll, ButtonKind::All, u"Все", mrAll},
    {mbNoToAll, ButtonKind::NoToAll, u"Нет для всех", mrNoToAll},
    {mbYesToAll, ButtonKind::YesToAll, u"Да для всех", mrYesToAll},
    {mbHelp, ButtonKind::Help, u"Справка", mrHelp},
    {mbClose, ButtonKind::Close, u"Закрыть", mrClose},
};

UnicodeString titleOf(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return u"Предупреждение";
    case mtError:
        return u"Ошибка";
    case mtInformation:
        return u"Информация";
    case mtConfirmation:
        return u"Подтверждение";
    case mtCustom:
        break;
    }
    // A custom box carries the application's title, or an empty one while there is no application
    // object.
    return Application != nullptr ? Application->Title : UnicodeString();
}

MessageIcon iconOf(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return MessageIcon::Warning;
    case mtError:
        return MessageIcon::Error;
    case mtInformation:
        return MessageIcon::Information;
    case mtConfirmation:
        return MessageIcon::Question;
    case mtCustom:
        break;
    }
    return MessageIcon::None;
}

} // namespace

int MessageDlg(const UnicodeString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
               int /*HelpCtx*/) {
    std::vector<MessageButton> buttons;
    int escapeResult = mrCancel;
    for (const auto& button : dialogButtons) {
        if (Buttons.Contains(button.button)) {
            buttons.push_back({button.kind, button.caption, button.result});
        }
    }
    // An empty set still gets an OK button; the rule below then makes Escape return mrOk.
    if (buttons.empty()) {
        buttons.push_back({ButtonKind::Ok, u"OK", mrOk});
    }
    // Escape or the window's close button give Cancel when there is one, otherwise the only
    // button's result.
    if (!Buttons.Contains(mbCancel)) {
        // For example, {mbOK} gives mrOk (1), while {mbYes, mbNo} gives mrNone (0).
        escapeResult = buttons.size() == 1 ? buttons.front().result : mrNone;
    }
    return TheBackend().MessageBoxes().Show(titleOf(DlgType), FitMessageText(Msg), iconOf(DlgType),
                                            buttons, escapeResult);
}
