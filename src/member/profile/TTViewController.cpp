#include "member/profile/TTViewController.h"

#include "foundation/account/UserModel.h"
#include "member/form/Form.h"
#include "member/form/LengthLimit.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/TextField.h"

namespace {

constexpr int accountTop = 10;
constexpr int passwordTop = 78;
constexpr int captionWidth = 50;
constexpr qsizetype lengthLimit = 50;

} // namespace

TTViewController::TTViewController()
    : ProfileEditor("12306帐号")
{
}

void TTViewController::viewDidLoad()
{
    m_contactTextField = addField(accountTop, "账户:", value);
    m_contactTextField->setObjectName("contactTextField");
    m_contactTextField2 = addField(passwordTop, "密码:", {});
    m_contactTextField2->setObjectName("contactTextField2");
    m_contactTextField2->setSecure(true);
    addSaveItem({this, &TTViewController::save});
}

TextField* TTViewController::addField(int top, const QString& caption, const QString& text)
{
    TextField* field = Form::addRow(this, top, {caption, captionWidth});
    field->setText(text);
    LengthLimit::apply(field, lengthLimit);
    return field;
}

void TTViewController::save()
{
    const QString account = m_contactTextField->text();
    const QString password = m_contactTextField2->text();
    if (account.isEmpty() || password.isEmpty())
        return StatusOverlay::showError("请输入完整信息");
    const auto store = [account, password](UserModel& member) {
        member.ttName = account;
        member.ttPs = password;
    };
    send({.changes = {{"ttName", account}, {"ttPs", password}}, .rowText = account, .store = store});
}
