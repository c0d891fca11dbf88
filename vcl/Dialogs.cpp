#include "Dialogs.h"

#include "Forms.h"
#include "MessageText.h"
#include "backend/Peers.h"

namespace {

struct ButtonKind {
    TMsgDlgBtn button;
    const char16_t* caption;
    int result;
};

constexpr ButtonKind buttonKinds[] = {
    {mbYes, u"Да", mrYes},
    {mbNo, u"Нет", mrNo},
    {mbOK, u"OK", mrOk},
    {mbCancel, u"Отмена", mrCancel},
    {mbAbort, u"Прервать", mrAbort},
    {mbRetry, u"Повторить", mrRetry},
    {mbIgnore, u"Пропустить", mrIgnore},
    {mbAll, u"Все", mrAll},
    {mbNoToAll, u"Нет для всех", mrNoToAll},
    {mbYesToAll, u"Да для всех", mrYesToAll},
    {mbHelp, u"Справка", mrHelp},
    {mbClose, u"Закрыть", mrClose},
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
    for (const auto& kind : buttonKinds) {
        if (Buttons.Contains(kind.button)) {
            buttons.push_back({kind.caption, kind.result});
        }
    }
    if (buttons.empty()) {
        buttons.push_back({u"OK", mrOk});
    }
    // Escape or the window's close button give Cancel when there is one, otherwise the only
    // button's result.
    if (!Buttons.Contains(mbCancel)) {
        escapeResult = buttons.size() == 1 ? buttons.front().result : mrNone;
    }
    return TheMessageBoxPeer().Show(titleOf(DlgType), FitMessageText(Msg), iconOf(DlgType), buttons,
                                    escapeResult);
}
