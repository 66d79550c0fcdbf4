#pragma once

#include "member/binding/BindResultPage.h"

/// Says that the binding failed, and leads back to the form.
class BindFailViewController : public BindResultPage {
    Q_OBJECT

public:
    void bundle() override { dismiss(); }

protected:
    void viewDidLoad() override;
};
