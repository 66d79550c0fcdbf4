#pragma once

#include "member/feedback/WritingPage.h"

/// Writes a reply into the thread of one complaint.
class ZQRevertViewController : public WritingPage {
    Q_OBJECT

public:
    /// The complaint's id; set before the push.
    qint64 value = 0;

    void buttonAction() override;

protected:
    void viewDidLoad() override { createRevertView(); }

private:
    void createRevertView();
};
