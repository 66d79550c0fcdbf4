#pragma once

#include "platform/ui/ViewController.h"

#include <optional>

/// The web page of one pushed message, to be presented inside a navigation controller.
class NewMsgViewController : public ViewController {
    Q_OBJECT

public:
    QString opTitle;
    QString opId;                   ///< The address, which is loaded without anything of the session.
    std::optional<QString> opParam; ///< With one, nothing is loaded.

protected:
    void viewDidLoad() override;

private:
    void setUpBar();
    void goBackAction() { dismiss(); }
};
