#pragma once

#include "platform/core/Callback.h"

#include <QWidget>

class Button;

/// The tabs "常用位置" and "当前位置", which slide a page sideways.
class PlaceTabStrip : public QWidget {
public:
    /// `alertDelegate` gets the answer to the alert that the second tab raises when positioning is refused.
    PlaceTabStrip(QWidget* page, const Callback<int>& alertDelegate, QWidget* parent);

private:
    Button* addTab(const QString& name, const QString& title, int index);
    void buttonClick();
    void buttonClick1();
    void select(int index, const Callback<>& done = {});
    void checkAuthorization();

    QWidget* m_page;
    Callback<int> m_alertDelegate;
    Button* m_aftenBtn;
    Button* m_nowBtn;
    QWidget* m_myView;
};
