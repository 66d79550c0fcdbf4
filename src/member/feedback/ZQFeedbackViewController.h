#pragma once

#include "member/feedback/WritingPage.h"

/// Writes a new complaint or suggestion.
class ZQFeedbackViewController : public WritingPage {
    Q_OBJECT

public:
    void buttonAction() override;

protected:
    void viewDidLoad() override { createFeedbackView(); }

private:
    void createFeedbackView();
    /// Makes the text view end where the keyboard begins; an empty frame lets it fill the page.
    void followKeyboard(const QRect& frame);
};
