#pragma once

#include "platform/ui/ViewController.h"

class Button;

/// A black screen without a navigation bar: a picture, and below it a way back and a way on.
class DarkroomController : public ViewController {
    Q_OBJECT

public:
    bool goBack() override;

signals:
    void finished(const QImage& picture);
    void cancelled();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

    virtual void backTapped() { emit cancelled(); }
    virtual void doneTapped() = 0;

    static QRect pictureFrame();
    static QRect barFrame();
    Button* backButton() const { return m_back; }
    Button* doneButton() const { return m_done; }

private:
    Button* addButton(const QString& name, int x, Qt::Alignment side);

    Button* m_back = nullptr;
    Button* m_done = nullptr;
};
