#pragma once

#include "platform/ui/NavigationController.h"

class Button;

/// A navigation stack whose back buttons are a plain arrow, and which drops pushes and back actions while a
/// transition is running, so that a double tap acts once.
class PLDNavControllerViewController : public NavigationController {
    Q_OBJECT

public:
    explicit PLDNavControllerViewController(ViewController* root = nullptr);

    /// False while a transition is running.
    bool flag = true;
    /// Whether going back from the only screen dismisses the stack.
    bool qmrWantDissmiss = false;

    /// A screen whose push is dropped is deleted.
    void pushViewController(ViewController* screen, bool animated = true) override;
    void popself();

protected:
    void viewDidLoad() override;
    bool gestureRecognizerShouldBegin() const override;

private:
    Button* createBackButton(const QString& title);
    void didShow(const ViewController* screen);
};
