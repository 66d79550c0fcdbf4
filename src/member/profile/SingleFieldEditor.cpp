#include "member/profile/SingleFieldEditor.h"

#include "member/form/Form.h"
#include "member/form/LengthLimit.h"
#include "platform/ui/TextField.h"

namespace {

constexpr int bandTop = 12;
constexpr int fontSize = 17;

} // namespace

SingleFieldEditor::SingleFieldEditor(const Field& field)
    : ProfileEditor(field.title)
    , m_field(field)
{
}

void SingleFieldEditor::viewDidLoad()
{
    m_textField = new TextField(Form::addBand(this, bandTop));
    m_textField->setObjectName("textField");
    m_textField->setGeometry(Form::margin, 0, width() - Form::margin, Form::rowHeight);
    m_textField->setFontSize(fontSize);
    m_textField->setInputMethodHints(m_field.keyboard);
    m_textField->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    m_textField->setText(value);
    LengthLimit::apply(m_textField, m_field.limit);
    addSaveItem({this, &SingleFieldEditor::saveBarButtonItemAction});
}

void SingleFieldEditor::viewWillAppear()
{
    m_textField->setFocus();
}

void SingleFieldEditor::saveBarButtonItemAction()
{
    const QString text = m_textField->text();
    if (!canSave(text))
        return;
    send({.changes = {{m_field.key, text}},
          .rowText = text,
          .store = [field = m_field.member, text](UserModel& member) { member.*field = text; }});
}
