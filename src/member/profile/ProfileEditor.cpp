#include "member/profile/ProfileEditor.h"

#include "foundation/account/UserModel.h"
#include "member/form/Form.h"
#include "platform/ui/Button.h"

#include <QCoreApplication>

ProfileEditor::ProfileEditor(const QString& title)
{
    setTitle(title);
    setBackgroundColor(Form::background);
}

ApiParameters ProfileEditor::withIdentity(const ApiParameters& changes)
{
    const UserModel& member = UserModel::shareManager();
    ApiParameters parameters{
        {"name", member.name}, {"identityCard", member.identityCard}, {"phone", member.phone}};
    parameters.insert(changes);
    return parameters;
}

void ProfileEditor::addSaveItem(const Callback<>& action)
{
    Button* item = Form::saveItem("保存");
    connect(item, &Button::clicked, this, [action] { action(); });
    setRightBarItem(item);
}

void ProfileEditor::send(const Edit& edit, const ApiFailure& failure)
{
    const auto accepted = [edit, handBack = m_backBlock, editor = QPointer(this)] {
        edit.store(UserModel::shareManager());
        handBack(edit.rowText);
        if (editor)
            editor->pop();
    };
    m_request.send(KAPIServiceExtension::updateUserInfoFor, withIdentity(edit.changes), {qApp, accepted},
                   failure);
}
