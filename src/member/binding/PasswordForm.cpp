#include "member/binding/PasswordForm.h"

#include "member/form/Form.h"
#include "member/form/LengthLimit.h"
#include "platform/ui/Button.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/TextField.h"

namespace {

constexpr int rowPitch = Form::rowHeight + 20;
constexpr int captionWidth = 69;
constexpr int captionGap = 10;

} // namespace

PasswordForm::PasswordForm(int firstRowTop)
    : m_firstRowTop(firstRowTop)
{
    setTitle("修改卡密");
}

void PasswordForm::viewDidLoad()
{
    setBackgroundColor(Form::background);
    m_contactTextField = addField(0, "旧卡密:", "contactTextField");
    m_contactTextField2 = addField(1, "新卡密:", "contactTextField2");
    m_contactTextField3 = addField(2, "确认卡密:", "contactTextField3");

    Button* saveItem = Form::saveItem("保存");
    connect(saveItem, &Button::clicked, this, &PasswordForm::save);
    setRightBarItem(saveItem);
}

TextField* PasswordForm::addField(int row, const QString& caption, const QString& name)
{
    TextField* field = Form::addRow(this, m_firstRowTop + row * rowPitch,
                                    {caption, captionWidth, Qt::AlignRight, captionGap});
    field->setObjectName(name);
    field->setSecure(true);
    LengthLimit::apply(field, longest);
    connect(field, &TextField::returnPressed, &PhoneWindow::shared(), &PhoneWindow::endEditing);
    return field;
}

void PasswordForm::save()
{
    if (!check())
        return;
    m_request.send(KAPIServiceExtension::changePassword,
                   {{"oldPs", m_contactTextField->text()}, {"newPs", m_contactTextField2->text()}},
                   {this, &PasswordForm::finish});
}

bool PasswordForm::check() const
{
    const QString oldPassword = m_contactTextField->text();
    const QString newPassword = m_contactTextField2->text();
    const QString confirmation = m_contactTextField3->text();
    if (oldPassword.isEmpty() || newPassword.isEmpty() || confirmation.isEmpty())
        StatusOverlay::showError("请输入完整信息");
    else if (newPassword != confirmation)
        StatusOverlay::showError("新卡密两次输入不一致");
    else if (newPassword.size() < shortest)
        StatusOverlay::showError(wrongLengthText);
    else if (newPassword == oldPassword)
        StatusOverlay::showInfo("新卡密与旧卡密一致,\n请重新修改");
    else
        return true;
    return false;
}
