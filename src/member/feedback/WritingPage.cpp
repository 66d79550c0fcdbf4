#include "member/feedback/WritingPage.h"

#include "member/form/Form.h"
#include "platform/ui/Button.h"
#include "platform/ui/StatusOverlay.h"
#include "platform/ui/TextView.h"

#include <QCoreApplication>

namespace {

constexpr QColor placeholderColor(212, 212, 212);
constexpr int fontSize = 16;
constexpr int textMargin = 10;

} // namespace

void WritingPage::setUp(TextView* textView, const QString& placeholder)
{
    m_textView = textView;
    textView->setObjectName("textView");
    textView->setGeometry(rect());
    textView->document()->setDocumentMargin(textMargin);
    textView->setFontSize(fontSize);
    textView->setTextColor(Qt::black);
    textView->setPlaceholderText(placeholder);
    textView->setPlaceholderColor(placeholderColor);

    Button* submitItem = Form::saveItem("提交");
    connect(submitItem, &Button::clicked, this, &WritingPage::buttonAction);
    setRightBarItem(submitItem);
}

void WritingPage::viewWillAppear()
{
    m_textView->setFocus();
}

void WritingPage::submit(KAPIServiceExtension::Call& call, ApiParameters parameters,
                         const QString& failureText)
{
    const QString text = m_textView->text();
    if (text.isEmpty())
        return StatusOverlay::showError("请您输入完整信息");
    parameters.insert("content", text);
    const auto taken = [text, handBack = sendValue, page = QPointer(this)] {
        handBack(text);
        if (page)
            page->pop();
    };
    m_request.send(call, parameters, {qApp, taken},
                   {qApp, [failureText] { StatusOverlay::showInfo(failureText); }});
}
