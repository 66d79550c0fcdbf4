#pragma once

#include "foundation/api/SingleRequest.h"
#include "platform/ui/ViewController.h"

class TextView;

/// A page of text with a "提交" button. It pops itself once the server has taken the text.
class WritingPage : public ViewController {
    Q_OBJECT

public:
    /// Receives the text that was sent, also when the member has gone back meanwhile.
    Callback<const QString&> sendValue;

    virtual void buttonAction() = 0;

protected:
    /// Fills the page with the text view and starts the editing.
    void setUp(TextView* textView, const QString& placeholder);
    TextView* textView() const { return m_textView; }
    /// Sends the text as "content", beside the parameters.
    void submit(KAPIServiceExtension::Call& call, ApiParameters parameters, const QString& failureText);

    void viewWillAppear() override;

private:
    TextView* m_textView = nullptr;
    SingleRequest m_request;
};
